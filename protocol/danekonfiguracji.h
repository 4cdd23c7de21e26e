#pragma once

#include "daneadresata.h"

#include <QByteArray>
#include <QString>

#include <array>

class QSettings;

// The transmitter configuration as the workstation holds it: what "CONFIG" and
// "KODY" fill, what the write commands send and what the settings file keeps.
// A plain value type, copied member by member.
class DaneKonfiguracji
{
public:
    static constexpr int kLiczbaAdresatow = 5;

    // Defaults, with the built-in scrambling key.
    DaneKonfiguracji();
    // Defaults, with the scrambling key the settings name (KluczeSzyfru).
    explicit DaneKonfiguracji(const QSettings *ustawienia);

    std::array<DaneAdresata, kLiczbaAdresatow> adresaci; // index 0 = recipient 1
    QByteArray genialneHaslo;                            // the access password, scrambled: 20 bytes or empty
    QByteArray kluczHasla;                               // scrambling key; never persisted
    int dlugoscHasla = 0;                                // characters of the plain password
    bool zapamietajHasloWPytaniu = false;
    bool wOgolePytajOHaslo = false; // mirrors "Zapamiętaj hasło"
    int ile = 25;                   // SMS messages allowed per window
    int okno = 1;                   // time-window number 1..6
    int listaNR = 0;                // selected row of the recipients list

    // Stores the password scrambled. Only its first 20 characters are kept
    // (the scrambled form has room for 20), and the length says so.
    void ustawHaslo(const QString &haslo);
    // The stored password as Latin-1 bytes.
    QByteArray dawajHaslo() const;
};
