#pragma once

#include "danekonfiguracji.h"

#include <QDateTime>
#include <QString>
#include <QVector>

// Everything a configuration report shows, gathered by whoever makes it (the
// window or vrm4-cli). Texts left empty are shown as unknown.
struct DaneRaportu {
    DaneKonfiguracji konfiguracja; // its password is never shown
    QString wersjaNarzedzia;       // this tool's version
    QDateTime kiedy;               // when the report was made
    QString obiekt;                // site name and address
    QString instalator;            // installer's name
    QString wersjaAplikacji;       // the transmitter application's version
    QString numerSeryjny;          // the modem's serial number (AT+CGSN), as the register keeps it
    QString stanSim;               // SIM state as the modem reported it
    int jezykSms = -1;             // index of the SMS language, -1 unknown
    QVector<int> sygnal;           // dBm of this connection's polls, oldest first; -999 = not known
};
