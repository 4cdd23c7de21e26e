// The worker's part in the traffic record: every step on the line goes out
// as one entry, made here and nowhere else, so the command as sent, the text
// as received, a refusal and a time-out are masked and decoded the same way
// on every path (the farewell's too).
#include "cgdaka.h"

#include <QObject>

namespace
{
// The command's class, so a record can say which command a line belongs to.
QString nazwa(const PolecenieWsk &p)
{
    const QObject *o = dynamic_cast<const QObject *>(p.data());
    return o ? QString::fromLatin1(o->metaObject()->className()) : QString();
}
} // namespace

QString CGdaka::odbierz()
{
    QByteArray surowe = port->czytajWszystko();
    const int nul = surowe.indexOf('\0');
    if (nul >= 0)
        surowe.truncate(nul);
    const PolecenieWsk p = !pozegnanie.isEmpty() ? pozegnanie.first().polecenie : aktualne;
    WpisRuchu wpis = strumien.wpis(surowe, nazwa(p));
    wpis.numerPolecenia = p ? p->numer : 0;
    if (!wpis.bajty.isEmpty())
        emit rnijWLog(wpis);
    return dekoder.dekoduj(surowe);
}

void CGdaka::logujWyslane(const PolecenieWsk &p)
{
    WpisRuchu wpis = WpisRuchu::wyslane(p->rozkaz, nazwa(p));
    wpis.numerPolecenia = p ? p->numer : 0;
    emit rnijWLog(wpis);
}

void CGdaka::logujOdrzucone(const PolecenieWsk &p, const QString &odpowiedz)
{
    WpisRuchu wpis = WpisRuchu::odrzucone(odpowiedz, p->kluczBledu, float(p->czasTrwaniaMs()), nazwa(p));
    wpis.numerPolecenia = p ? p->numer : 0;
    emit rnijWLog(wpis);
}

void CGdaka::logujBrakOdpowiedzi(const PolecenieWsk &p, int limitMs)
{
    WpisRuchu wpis = WpisRuchu::brakOdpowiedzi(p->rozkaz, limitMs, nazwa(p));
    wpis.numerPolecenia = p ? p->numer : 0;
    emit rnijWLog(wpis);
}
