/*
 * Reads a profile file into bytes and passes them to CzytnikProfilu for checking, or writes a
 * profile's JSON through ZapisWlasny.
 */
#include "plikprofilu.h"

#include "czytnikprofilu.h"
#include "odczytpliku.h"
#include "profilkonfiguracji.h"
#include "zapiswlasny.h"

QStringList PlikProfilu::czytaj(const QString &sciezka, ProfilKonfiguracji *profil)
{
    QByteArray json;
    QString blad;
    // A file that cannot be read yields its reason as a one-item list, so callers handle it like
    // any refusal.
    if (!OdczytPliku::czytaj(sciezka, &json, &blad))
        return {blad};
    return CzytnikProfilu::czytaj(json, profil);
}

QString PlikProfilu::zapisz(const QString &sciezka, const ProfilKonfiguracji &profil)
{
    // The recipients' numbers are personal data: owner-only, never through a link.
    const QString powod = ZapisWlasny::zapisz(sciezka, profil.doJson());
    if (!powod.isEmpty())
        return tr("Nie można zapisać pliku %1: %2").arg(sciezka, powod);
    return {};
}
