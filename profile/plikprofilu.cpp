#include "plikprofilu.h"

#include "czytnikprofilu.h"
#include "odczytpliku.h"
#include "profilkonfiguracji.h"

#include <QSaveFile>

QStringList PlikProfilu::czytaj(const QString &sciezka, ProfilKonfiguracji *profil)
{
    QByteArray json;
    QString blad;
    if (!OdczytPliku::czytaj(sciezka, &json, &blad))
        return {blad};
    return CzytnikProfilu::czytaj(json, profil);
}

QString PlikProfilu::zapisz(const QString &sciezka, const ProfilKonfiguracji &profil)
{
    QSaveFile plik(sciezka);
    if (!plik.open(QIODevice::WriteOnly) || plik.write(profil.doJson()) < 0 || !plik.commit())
        return tr("Nie można zapisać pliku %1: %2").arg(sciezka, plik.errorString());
    return {};
}
