#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QString>

// The one way the tool writes a file the user names (a profile, a report, an
// export, a saved traffic log, the signal CSV), window and command line alike.
// Written whole into a new owner-only (0600) file beside the given path, then
// renamed onto it: a failed write leaves the old file as it was, nobody else
// can open the file meanwhile, and a symbolic link at the path is refused,
// never resolved (as root it could otherwise replace any file). Someone
// else's file, a folder or a device at the path are refused too.
class ZapisWlasny
{
    Q_DECLARE_TR_FUNCTIONS(ZapisWlasny)

public:
    explicit ZapisWlasny(const QString &sciezka);
    // An uncommitted temporary file goes with the writer.
    ~ZapisWlasny();
    ZapisWlasny(const ZapisWlasny &) = delete;
    ZapisWlasny &operator=(const ZapisWlasny &) = delete;

    // Judges the path and creates the temporary file. Reasons here and below
    // do not name the path: the caller does, as it names what it saved.
    bool otworz(QString *blad);
    // What to write into, open once otworz succeeded.
    QFile &plik() { return tymczasowy; }
    // Writes what is left out to the disk and renames the file onto the path.
    bool zatwierdz(QString *blad);

    // The whole job for content already in memory: empty on success,
    // otherwise the reason.
    static QString zapisz(const QString &sciezka, const QByteArray &tresc);

private:
    void bezSciezki(QString *blad) const;
    void porzuc();

    QString sciezka;
    QString sciezkaTymczasowa;
    QFile tymczasowy;
};
