#pragma once

#include "reakcja.h"
#include "stanurzadzenia.h"

#include <QString>

// The transmitter application running inside the modem: its text protocol
// for the configuration, guarded by the access password.
class CAplikacja
{
public:
    explicit CAplikacja(StanUrzadzenia &stan) : stan(stan) {}

    // One whole request as the tool sends it (no terminator of its own).
    // A stopped application answers nothing.
    Reakcja obsluz(const QByteArray &zadanie);

    bool trybKonfiguracji() const { return konfiguracja; }
    void zakonczSesje() { konfiguracja = false; }

    // Fault: confirm an event code with the other flag than the one sent.
    bool odwrocFlageKodu = false;

    // The event codes in filter order.
    static const QStringList &kodyZdarzen();

private:
    Reakcja odczytKonfiguracji() const;
    Reakcja odczytKodow() const;
    Reakcja zapisTelefonu(const QString &t);
    Reakcja zapisKodu(const QString &t);
    Reakcja zapisTekstu(const QByteArray &zadanie);
    Reakcja zapisLimitu(const QString &t);
    Reakcja zapisPinu(const QString &t);
    Reakcja dostep(const QString &t);
    Reakcja zmianaHasla(const QString &t);
    Reakcja listaJezykow() const;
    Reakcja wyborJezyka(const QString &t);
    Reakcja wylacz();
    // A configuration write brings the application's file back if it was deleted.
    void odtworzPlik(const QString &nazwa);

    StanUrzadzenia &stan;
    bool konfiguracja = false;
};
