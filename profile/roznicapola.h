#pragma once

#include "poleprofilu.h"

#include <QJsonValue>
#include <QString>
#include <QVector>

class DaneKonfiguracji;
class ProfilKonfiguracji;

// One field whose value in a profile differs from the transmitter's.
class RoznicaPola
{
public:
    PoleProfilu pole;
    QJsonValue nadajnik; // the transmitter's value, in the profile's JSON form
    QJsonValue profil;   // the profile's value

    // One line: `recipients[2].number: "+48600100200" -> "+48600100300"`,
    // the transmitter's value first.
    QString linia() const;

    // The fields the profile holds whose value differs from `nadajnik`, in the
    // stable field order. Texts are compared as the transmitter returns them
    // (PoleProfilu::zgodne), so a text that cannot be stored any closer is
    // not a difference, and every text the tool writes verifies. After a
    // write, an empty result verifies it.
    static QVector<RoznicaPola> porownaj(const ProfilKonfiguracji &profil, const DaneKonfiguracji &nadajnik);
};
