#pragma once

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>

// The register's schema: a version row and the ordered migrations that bring
// an older register (or an empty database) to the program's version. The
// same statements run on SQLite and PostgreSQL; the one dialect difference,
// the self-numbering key, is filled in per database.
class SchematRejestru
{
    Q_DECLARE_TR_FUNCTIONS(SchematRejestru)

public:
    static constexpr int kWersja = 2;
    // The name in the version row that tells a register from any other database.
    static QString znacznik(); // "vrm4-rejestr"

    enum Stan { Pusty, Rejestr, Obcy, Uszkodzony };

    // What the database holds, read without changing anything; the version
    // found in *wersja, the reason of Obcy/Uszkodzony in *powod, and the
    // database's own error in *blad when a read failed (its kind may say the
    // file is sound but cannot be read here: a folder, a disk, a server).
    static Stan rozpoznaj(QSqlDatabase &db, int *wersja, QString *powod, QSqlError *blad = nullptr);

    // The statements of the migration to version `doWersji`, for db's dialect.
    static QStringList migracja(int doWersji, bool postgres);
};
