#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>

class QTranslator;

// The seventeen fire-alarm-panel events a recipient's filter selects. The value
// is the position in the filter text, in the code list and in the name list.
// Its type is fixed so that any int is a value of it: a number read from
// outside is checked against the range after the conversion, which without a
// fixed type would already be undefined for a value past the enumerators.
enum Zdarzenie : int {
    ZBrakAlarmuPozarowego = 0,
    ZAlarmPozarowy = 1,
    ZNiewysterowany = 2,
    ZWysterowany = 3,
    ZBrakTestu = 4,
    ZTest = 5,
    ZOdblokowanie = 6,
    ZBlokowanie = 7,
    ZBrakAlarmuTechnicznego = 8,
    ZAlarmTechniczny = 9,
    ZBrakUszkodzenia = 10,
    ZUszkodzenie = 11,
    ZBrakUszkodzeniaNiemaskowalnego = 12,
    ZUszkodzenieNiemaskowalne = 13,
    ZAlarmPozarowyIIStopnia = 14,
    ZKasowanie = 15,
    ZPotwierdzenie = 16,
};

constexpr int kLiczbaZdarzen = 17;

// The three-digit wire codes, "008" … "215", in Zdarzenie order.
QStringList kodyZdarzen();

// The event names in the current language, in Zdarzenie order.
QStringList nazwyZdarzen();
// The event names through one given translator only (none: Polish), for a
// document whose language need not be the interface's.
QStringList nazwyZdarzen(const QTranslator *tlumacz);

// The wire code of one event; empty outside 0..16.
QString kodZdarzenia(int indeks);

Q_DECLARE_METATYPE(Zdarzenie)
