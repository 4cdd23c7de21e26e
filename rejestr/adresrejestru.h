#pragma once

#include <QCoreApplication>
#include <QString>

// Where a register lives: an SQLite file (the default, in the user's data
// folder) or a PostgreSQL database named by libpq's URI form
// "postgresql://user@host:port/db?sslmode=require" (the host may be a socket
// folder given as "?host=/path"). A URI never carries a password: libpq finds
// it in its own password file (~/.pgpass, PGPASSFILE).
class AdresRejestru
{
    Q_DECLARE_TR_FUNCTIONS(AdresRejestru)

public:
    enum Rodzaj { SQLite, PostgreSQL };

    // libpq's connect_timeout when the URI gives none, and the longest one
    // taken: 0 (libpq's "wait for ever") is never passed on.
    static constexpr int kCzasPolaczeniaS = 10;
    static constexpr int kNajdluzszyCzasPolaczeniaS = 60;

    AdresRejestru() = default;

    // The default register: $XDG_DATA_HOME/vrm4/rejestr.sqlite.
    static AdresRejestru domyslny();
    static QString domyslnaSciezka();
    static AdresRejestru plik(const QString &sciezka);

    // Reads a setting or option: empty gives the default file, a
    // "postgresql://" (or "postgres://") URI a PostgreSQL register, anything
    // else a file path. False, with the reason in *blad, for a URI that cannot
    // be used (a password in it, an unknown or unsafe parameter). A
    // connect_timeout of 0 or less takes the default, a longer one than
    // kNajdluzszyCzasPolaczeniaS that much.
    static bool zTekstu(const QString &tekst, AdresRejestru *adres, QString *blad);

    Rodzaj rodzaj() const { return rodzajAdresu; }
    bool czySQLite() const { return rodzajAdresu == SQLite; }
    QString sciezka() const { return sciezkaPliku; } // SQLite
    QString host() const { return hostBazy; }        // PostgreSQL: name, address or socket folder
    int port() const { return portBazy; }            // -1: libpq's default
    QString baza() const { return nazwaBazy; }
    QString uzytkownik() const { return uzytkownikBazy; }
    // libpq parameters passed through (sslmode ...), "key=value" joined by ';'
    // as QPSQL's connect options take them.
    QString opcje() const { return opcjePolaczenia; }

    // For messages: the file path or the URI (never a password).
    QString opis() const;

private:
    Rodzaj rodzajAdresu = SQLite;
    QString sciezkaPliku;
    QString hostBazy;
    int portBazy = -1;
    QString nazwaBazy;
    QString uzytkownikBazy;
    QString opcjePolaczenia;
};
