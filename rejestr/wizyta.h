#pragma once

#include "raportwizyty.h"
#include "zapiswizyty.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVector>

#include <optional>

// What one connection that read the configuration leaves in the register.
// The configuration is the profile document (ProfilKonfiguracji::doJson),
// which never holds a password, PIN or PUK. A visit with no serial number
// is recorded under its site alone; one with neither goes under no site.
struct Wizyta {
    QDateTime czas;       // UTC; an invalid time means "now"
    QString obiekt;       // the site's name as typed; empty: the transmitter's current site
    QString numerSeryjny; // the modem's IMEI, empty when it gave none
    QString instalator;
    QString wersjaNarzedzia;
    QString port;
    QString wersjaAplikacji;
    QString stanSim;
    std::optional<int> sygnal; // signal level in dBm as the tool shows it; none when not measured
    QByteArray konfiguracja;   // profile JSON as read; anything else is not kept
    QVector<ZapisWizyty> zapisy;
    QVector<RaportWizyty> raporty;
};
