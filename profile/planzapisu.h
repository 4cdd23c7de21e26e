#pragma once

#include "cabspolecenie.h"
#include "danekonfiguracji.h"

#include <QString>
#include <QVector>

class ProfilKonfiguracji;

// The commands that bring a transmitter from a configuration just read from it
// to what a profile says: only the commands of the fields that differ, or of
// every field the profile holds. Fields the profile leaves out are never
// written; where one command carries several fields (the telephone carries the
// activity and the input flags, the limit carries the period), the fields the
// profile leaves out travel with the transmitter's own values.
class PlanZapisu
{
public:
    struct Krok {
        PolecenieWsk polecenie;
        int adresat; // 1..5; 0 for the SMS limit
    };

    // Builds the plan into `plan`. Returns empty, or the status-log line of a
    // text that would break its frame (then `plan` holds no step).
    static QString zbuduj(const ProfilKonfiguracji &profil, const DaneKonfiguracji &nadajnik, bool wszystko,
                          PlanZapisu *plan);

    QVector<Krok> kroki;
    DaneKonfiguracji docelowa; // what the transmitter holds once the plan is through

    QVector<PolecenieWsk> polecenia() const;
    // Steps of one recipient (1..5; 0 the limit), for progress per recipient.
    int liczbaKrokow(int adresat) const;
};
