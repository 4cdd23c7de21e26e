#pragma once

#include <QString>

class AdresRejestru;
class QSettings;

// Where the window's settings say the site register lives
// ("ustawienia/rejestr": empty for the default file, a file path, or a
// postgresql:// URI). The command-line tool reads the same key from the
// window's settings file unless --register names another, so both record
// into one register.
namespace UstawienieRejestru
{
QString klucz();
// False, with the reason in *blad, for an address that cannot be used.
bool adres(const QSettings &ustawienia, AdresRejestru *adres, QString *blad);
// `podany` (a --register value) when not empty, else the setting.
bool adres(const QString &podany, const QSettings &ustawienia, AdresRejestru *adres, QString *blad);
} // namespace UstawienieRejestru
