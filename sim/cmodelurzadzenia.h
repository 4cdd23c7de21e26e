#pragma once

#include "caplikacja.h"
#include "cmodem.h"
#include "reakcja.h"
#include "stanurzadzenia.h"

// The whole device as the serial line sees it: AT lines go to the modem, the
// rest to the transmitter application, which answers only while it runs.
class CModelUrzadzenia
{
public:
    explicit CModelUrzadzenia(const StanUrzadzenia &poczatkowy = StanUrzadzenia())
        : stanUrzadzenia(poczatkowy), modemUrzadzenia(stanUrzadzenia), aplikacjaUrzadzenia(stanUrzadzenia)
    {
    }
    CModelUrzadzenia(const CModelUrzadzenia &) = delete;
    CModelUrzadzenia &operator=(const CModelUrzadzenia &) = delete;

    // One whole request, as DzielnikZadan cut it out.
    Reakcja obsluz(const QByteArray &zadanie);
    bool czekaNaTrescSms() const { return modemUrzadzenia.czekaNaTresc(); }

    StanUrzadzenia &stan() { return stanUrzadzenia; }
    const StanUrzadzenia &stan() const { return stanUrzadzenia; }
    CModem &modem() { return modemUrzadzenia; }
    CAplikacja &aplikacja() { return aplikacjaUrzadzenia; }
    const CAplikacja &aplikacja() const { return aplikacjaUrzadzenia; }

    // The application was started or stopped from outside (control line).
    void ustawAplikacje(bool dziala);

private:
    StanUrzadzenia stanUrzadzenia; // declared first: the two below keep a reference to it
    CModem modemUrzadzenia;
    CAplikacja aplikacjaUrzadzenia;
};
