#pragma once

#include "wizyta.h"

#include <QByteArray>
#include <QString>

// One visit as the register holds it, for a site's history: the visit as it
// was recorded (its site as the register names it), and what the register
// made of it.
struct WpisWizyty : Wizyta {
    qint64 id = 0;
    QString odcisk;            // SHA-256 (hex) of the canonical JSON
    QByteArray konfiguracjaPo; // the state left: the read with the successful writes applied
    bool dryf = false;
};
