/*
 * Builds per-field differences between a profile and a transmitter's configuration, and renders
 * each one as a single "path: transmitter -> profile" line in PoleProfilu's JSON text form.
 */
#include "roznicapola.h"

#include "profilkonfiguracji.h"

QString RoznicaPola::linia() const
{
    return QStringLiteral("%1: %2 -> %3")
        .arg(pole.sciezka(), PoleProfilu::tekstJson(nadajnik), PoleProfilu::tekstJson(profil));
}

QVector<RoznicaPola> RoznicaPola::porownaj(const ProfilKonfiguracji &profil, const DaneKonfiguracji &nadajnik)
{
    QVector<RoznicaPola> roznice;
    for (const PoleProfilu &pole : profil.pola()) {
        // Only fields the profile holds are visited, since pola() lists just those; each mismatch
        // stores the transmitter's value first, then the profile's.
        if (!pole.zgodne(profil.dane(), nadajnik))
            roznice.append({pole, pole.wartosc(nadajnik), pole.wartosc(profil.dane())});
    }
    return roznice;
}
