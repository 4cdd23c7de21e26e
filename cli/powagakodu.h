#pragma once

#include "kodwyjscia.h"

// The exit status of a run over several ports is the most serious of theirs.
// Most serious first: interrupted; no answer or port lost (a write may have
// been cut, leaving the transmitter half written); port cannot be opened;
// the transmitter application stopped; access refused; no remembered password; usage or profile error; output
// not written whole; the site register not written; refused, differences or verification failed; done.
namespace PowagaKodu
{
inline int ranga(int kod)
{
    switch (kod) {
    case KWGotowe:
        return 0;
    case KWOdmowa:
        return 1;
    case KWRejestr:
    case KWRejestrDoOdczytu:
    case KWRejestrNieuzywalny:
        return 2;
    case KWWyjscie:
        return 3;
    case KWUzycie:
        return 4;
    case KWBrakZapamietanego:
        return 5;
    case KWDostepOdmowiony:
        return 6;
    case KWAplikacjaZatrzymana:
        return 7;
    case KWPort:
        return 8;
    case KWBrakOdpowiedzi:
        return 9;
    default:
        return 10; // 128 + a signal, or a worker that crashed
    }
}

// The more serious of two statuses.
inline int powazniejszy(int a, int b)
{
    return ranga(b) > ranga(a) ? b : a;
}
} // namespace PowagaKodu
