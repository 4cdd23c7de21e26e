#include "plikprofilu.h"

#include "czytnikprofilu.h"
#include "profilkonfiguracji.h"

#include <QFile>
#include <QSaveFile>

QStringList PlikProfilu::czytaj(const QString &sciezka, ProfilKonfiguracji *profil)
{
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly))
        return {tr("Nie można odczytać pliku %1: %2").arg(sciezka, plik.errorString())};
    return CzytnikProfilu::czytaj(plik.readAll(), profil);
}

QString PlikProfilu::zapisz(const QString &sciezka, const ProfilKonfiguracji &profil)
{
    QSaveFile plik(sciezka);
    if (!plik.open(QIODevice::WriteOnly) || plik.write(profil.doJson()) < 0 || !plik.commit())
        return tr("Nie można zapisać pliku %1: %2").arg(sciezka, plik.errorString());
    return {};
}
