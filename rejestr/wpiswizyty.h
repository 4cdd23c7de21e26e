#pragma once

#include "raportwizyty.h"
#include "zapiswizyty.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVector>

// One visit as the register holds it, for a site's history.
struct WpisWizyty {
    qint64 id = 0;
    QDateTime czas; // UTC
    QString obiekt;
    QString numerSeryjny;
    QString instalator;
    QString wersjaNarzedzia;
    QString port;
    QString wersjaAplikacji;
    QString stanSim;
    int sygnal = -1;
    QByteArray konfiguracja;   // profile JSON as read
    QString odcisk;            // SHA-256 (hex) of the canonical JSON
    QByteArray konfiguracjaPo; // the state left: the read with the successful writes applied
    bool dryf = false;
    QVector<ZapisWizyty> zapisy;
    QVector<RaportWizyty> raporty;
};
