#pragma once

#include <QString>

// The access password the window remembered ("Zapamiętaj hasło"), for
// vrm4-cli --remembered-password. The window keeps one access password, not
// one per port: in the desktop keyring while one answers, else scrambled in
// its settings file. This only reads: neither the file nor the keyring
// changes, and the password is never printed.
class ZapamietaneHasloCli
{
public:
    // The remembered access password into *haslo. False with the reason in
    // *blad when the window remembers none (the box is off, or the entry is
    // empty) or the keyring does not answer.
    static bool wczytaj(const QString &plikUstawien, QString *haslo, QString *blad);
};
