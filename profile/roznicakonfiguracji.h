#pragma once

#include "roznicapola.h"

#include <QByteArray>
#include <QVector>

// The fields in which two recorded configurations (profile JSON) differ, in
// the stable field order: `nadajnik` holds the first one's value, `profil`
// the second's. A configuration that cannot be read counts as empty.
class RoznicaKonfiguracji
{
public:
    static QVector<RoznicaPola> porownaj(const QByteArray &pierwsza, const QByteArray &druga);
};
