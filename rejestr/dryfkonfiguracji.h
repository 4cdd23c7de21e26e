#pragma once

#include "roznicapola.h"

#include <QDateTime>
#include <QVector>

// Whether a transmitter's configuration read now differs from the one the
// register last recorded for it (the state its last visit left, its
// successful writes applied), and how.
struct DryfKonfiguracji {
    bool znany = false;           // the register knew the transmitter's last state
    bool zmieniona = false;       // and the read differs from it
    QDateTime odKiedy;            // the time of the visit that left that state (UTC)
    qint64 wizyta = 0;            // that visit's id
    QVector<RoznicaPola> roznice; // nadajnik: the recorded value, profil: the value read now
};
