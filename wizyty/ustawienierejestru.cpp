/*
 * Turns the register address into an AdresRejestru, taking an explicitly given value first and
 * otherwise the stored setting, with both parsed by AdresRejestru::zTekstu.
 */
#include "ustawienierejestru.h"

#include "adresrejestru.h"

#include <QSettings>

namespace UstawienieRejestru
{

QString klucz()
{
    return QStringLiteral("ustawienia/rejestr");
}

bool adres(const QSettings &ustawienia, AdresRejestru *adres, QString *blad)
{
    return AdresRejestru::zTekstu(ustawienia.value(klucz()).toString(), adres, blad);
}

bool adres(const QString &podany, const QSettings &ustawienia, AdresRejestru *adres, QString *blad)
{
    // An empty value counts as not given, so it falls back to the setting.
    if (podany.isEmpty())
        return UstawienieRejestru::adres(ustawienia, adres, blad);
    return AdresRejestru::zTekstu(podany, adres, blad);
}

} // namespace UstawienieRejestru
