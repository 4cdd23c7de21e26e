#pragma once

#include "kodwyniku.h"

#include <QMetaType>
#include <QString>

// One result item of a command. The controller dispatches on `kod`;
// `komunikat` goes to the status log unless it is exactly "666".
struct WynikPolecenia {
    QString wartosc;
    KodWyniku kod = KRBrak;
    QString komunikat;

    WynikPolecenia() = default;
    WynikPolecenia(const QString &_wartosc, KodWyniku _kod, const QString &_komunikat)
        : wartosc(_wartosc), kod(_kod), komunikat(_komunikat)
    {
    }

    bool operator==(const WynikPolecenia &o) const
    {
        return wartosc == o.wartosc && kod == o.kod && komunikat == o.komunikat;
    }
};

// The status-log text that means "write no line".
inline const QString kBezKomunikatu = QStringLiteral("666");

Q_DECLARE_METATYPE(WynikPolecenia)
