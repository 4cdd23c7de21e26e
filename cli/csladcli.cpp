#include "csladcli.h"

#include "plikwlasny.h"
#include "tekstruchu.h"

bool CSladCli::otworz(const QString &sciezka, QString *blad)
{
    // Owner-only from its first byte, even masked the traffic is the site's
    // configuration: an earlier trace of the user's own is replaced, never a
    // symbolic link followed or someone else's file written into.
    QString powod;
    if (!PlikWlasny::zastap(plik, sciezka, &powod)) {
        *blad = QStringLiteral("cannot write the trace file %1").arg(powod);
        return false;
    }
    return true;
}

void CSladCli::zapisz(const WpisRuchu &wpis)
{
    if (!plik.isOpen())
        return;
    const QByteArray bajty = (TekstRuchu::liniaPliku(wpis) + QLatin1Char('\n')).toUtf8();
    if (plik.write(bajty) != bajty.size() || !plik.flush())
        zapisanyCaly = false;
}

void CSladCli::uwaga(const QString &tekst)
{
    zapisz(WpisRuchu::uwaga(tekst));
}

QString CSladCli::zamknij()
{
    if (!plik.isOpen())
        return QString();
    const QString sciezka = plik.fileName();
    plik.close();
    if (zapisanyCaly && plik.error() == QFileDevice::NoError)
        return QString();
    return QStringLiteral("the trace file %1 was not written whole: %2").arg(sciezka, plik.errorString());
}
