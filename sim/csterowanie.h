#pragma once

#include <QString>

class CSymulator;

// Control lines typed on the simulator's standard input: the events a trainer
// plays on the device (an SMS arrives, the signal fades, the SIM card is
// pulled, the cable is unplugged).
class CSterowanie
{
public:
    explicit CSterowanie(CSymulator &symulator) : sym(symulator) {}

    // Runs one line; returns what to show the operator.
    QString wykonaj(const QString &linia);
    bool koniec() const { return zakonczono; }

    static QString pomoc();

private:
    QString sms(const QString &reszta);

    CSymulator &sym;
    bool zakonczono = false;
};
