#pragma once

#include <QDateTime>
#include <QString>

// One report produced during a visit: the file written and when.
struct RaportWizyty {
    QString plik;
    QDateTime czas; // UTC
};
