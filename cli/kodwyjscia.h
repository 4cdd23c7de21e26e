#pragma once

#include "rodzajbledurejestru.h"

// Exit statuses of vrm4-cli; scripts rely on the numbers.
enum KodWyjscia : int {
    KWGotowe = 0,              // done; diff: no difference; write: written and verified
    KWOdmowa = 1,              // the transmitter refused, diff found differences, or verification failed
    KWUzycie = 2,              // usage or profile error
    KWPort = 3,                // the port cannot be opened
    KWBrakOdpowiedzi = 4,      // no answer, or the port was lost
    KWDostepOdmowiony = 5,     // the access password was refused
    KWBrakZapamietanego = 6,   // --remembered-password: none remembered, or the keyring did not answer
    KWWyjscie = 7,             // the output (standard output, -o FILE, --trace FILE) was not written whole
    KWRejestr = 8,             // the site register is busy, locked or unreachable (or another failure)
    KWAplikacjaZatrzymana = 9, // the modem answers, the transmitter application does not (stopped)
    KWRejestrDoOdczytu = 10,   // the site register cannot be written: read-only, full disk, newer schema
    KWRejestrNieuzywalny = 11, // not a register this tool can use: damaged, or another program's
    // Interrupted by a signal, after the farewell: 128 + the signal's number
    // (129 SIGHUP, 130 SIGINT, 143 SIGTERM; see PrzerwanieCli::kodWyjscia).
    KWPrzerwano = 130,
};

// The exit status for a register failure of that kind: whether trying again
// later may help (8), the machine must be set right first (10), or the file is
// not one to use (11).
inline int kodRejestru(RodzajBleduRejestru rodzaj)
{
    switch (rodzaj) {
    case RodzajBleduRejestru::TylkoDoOdczytu:
    case RodzajBleduRejestru::Pelny:
    case RodzajBleduRejestru::NowszySchemat:
        return KWRejestrDoOdczytu;
    case RodzajBleduRejestru::Uszkodzony:
    case RodzajBleduRejestru::Obcy:
        return KWRejestrNieuzywalny;
    default:
        return KWRejestr;
    }
}
