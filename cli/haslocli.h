#pragma once

#include <QString>

// Where vrm4-cli takes a password from: an environment variable, the first
// line of a file, or a prompt without echo when standard input is a terminal.
// Never from the command line, where every user of the machine could read it
// in the process list. An empty password is a valid one.
class HasloCli
{
public:
    // The access password: VRM4_PASSWORD, else the first line of `plik`
    // (when given), else a prompt. False with the reason in *blad when none of
    // them gives one (no variable, no file, standard input not a terminal).
    static bool dostepu(const QString &plik, QString *haslo, QString *blad);

    // The new password of a change: VRM4_NEW_PASSWORD, else the first line of
    // `plik`, else a prompt asked twice that must match.
    static bool nowe(const QString &plik, QString *haslo, QString *blad);

    // The access password handed over by the run that started this one
    // (through a pipe): dostepu() returns it before any other source.
    static void podaneZGory(const QString &haslo);

    // The first line of a file, without its line end. Only a regular file of
    // at most 1 MiB is read; one that others may read is used, with the
    // warning of uwagaOUprawnieniach on standard error.
    static bool pierwszaLinia(const QString &plik, QString *linia, QString *blad);
    // A warning when group or others may read the file; else empty.
    static QString uwagaOUprawnieniach(const QString &plik);

private:
    static bool zapytaj(const QString &pytanie, QString *haslo, QString *blad);
    static bool zeZrodla(const char *zmienna, const QString &plik, const QString &pytanie, bool dwaRazy,
                         QString *haslo, QString *blad);
};
