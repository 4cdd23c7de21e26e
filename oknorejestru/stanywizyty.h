#pragma once

#include "wpiswizyty.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The two configurations a visit holds, as the register window compares and
// loads them: the one it found (read at its start) and the one it left (the
// found one with its confirmed writes applied).
class StanyWizyty
{
public:
    enum Stan { Zastany, Pozostawiony };

    // The visit's configuration in state `stan`; a visit stored before the
    // state left was kept gives the one it found.
    static QByteArray konfiguracja(const WpisWizyty &wizyta, Stan stan);
    // The field values of a configuration in PoleProfilu::wszystkie()'s
    // order, as compact JSON; empty when it cannot be read.
    static QStringList wartosci(const QByteArray &konfiguracja);
    // The recipients (1-based, joined by ", ") with a number in what the
    // `najnowsza` visit left but none in `wczytywana`: writing `wczytywana`
    // would erase them.
    static QString usuwaniAdresaci(const QByteArray &wczytywana, const WpisWizyty &najnowsza);
};
