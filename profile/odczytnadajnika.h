#pragma once

#include "danekonfiguracji.h"

#include <QStringList>

// The configuration a transmitter holds, from the values of its "CONFIG" and
// "KODY" replies (the lists of CdawajKonfig and CDawajKodyZdarzen
// rozbierzOdpowiedz). The password in the "CONFIG" reply is left out: the
// record made here feeds profiles, which never hold one.
class OdczytNadajnika
{
public:
    // False (and `dane` untouched) unless both lists are whole: 45 and 5 values.
    static bool zOdpowiedzi(const QStringList &konfig, const QStringList &kody, DaneKonfiguracji *dane);
};
