#pragma once

#include "danekonfiguracji.h"
#include "poleprofilu.h"

#include <QByteArray>
#include <QSet>
#include <QString>

// A transmitter's configuration as a profile holds it: the values, and which
// fields the profile holds at all. A field the profile leaves out is neither
// compared nor written, so one file can change a single number on many
// transmitters. A profile never holds a password, PIN or PUK.
class ProfilKonfiguracji
{
public:
    static constexpr int kWersja = 1;
    static QString format(); // "vrm4-profile"

    ProfilKonfiguracji() = default;

    // A profile holding every field of `dane` (a configuration read from the transmitter).
    static ProfilKonfiguracji pelny(const DaneKonfiguracji &dane);

    bool zawiera(const PoleProfilu &pole) const { return obecne.contains(pole.sciezka()); }
    // Sets one field and marks it held.
    void ustaw(const PoleProfilu &pole, const QJsonValue &wartosc);
    // The fields held, in the stable order of PoleProfilu::wszystkie().
    QVector<PoleProfilu> pola() const;
    bool pusty() const { return obecne.isEmpty(); }

    // The values; a field the profile does not hold keeps the record's default.
    const DaneKonfiguracji &dane() const { return wartosci; }

    // `baza` with every field the profile holds replaced by the profile's value:
    // what the transmitter holds after the profile is written onto `baza`.
    DaneKonfiguracji nalozNa(DaneKonfiguracji baza) const;

    // The profile file: indented JSON, recipients and inputs the profile leaves
    // out entirely as null.
    QByteArray doJson() const;

private:
    DaneKonfiguracji wartosci;
    QSet<QString> obecne; // paths of the fields held
};
