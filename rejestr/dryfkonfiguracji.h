#pragma once

#include "roznicapola.h"

#include <QDateTime>
#include <QMetaType>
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
// Handed across the register's thread in signals, so declared with the type:
// every file that names it in a signal then sees the same declaration first.
Q_DECLARE_METATYPE(DryfKonfiguracji)
