#include "cdawajcpin.h"

#include "wzorcewyniku.h"

#include <QRegularExpression>

namespace
{
QString bezZnakowKoncaLinii(QString tekst, bool tezCR)
{
    tekst.remove(QLatin1Char('\n'));
    if (tezCR)
        tekst.remove(QLatin1Char('\r'));
    return tekst;
}

// The reply as the modem's own lines alone, framed as the modem frames
// them: the +CPIN line, an error line and the closing OK. The echo of the
// command and unsolicited lines (+CMTI, RING, +CREG) are left out, so they
// never reach a shown value.
QString wlasneLinie(const QString &odpowiedz)
{
    static const QRegularExpression wlasna(QStringLiteral("^(?:\\+CPIN: .*|OK|ERROR|\\+CME ERROR: .*)$"));
    QString wynik;
    for (const QString &l : WzorceWyniku::linie(odpowiedz)) {
        if (wlasna.match(l).hasMatch())
            wynik += QStringLiteral("\r\n") + l + QStringLiteral("\r\n");
    }
    return wynik;
}
} // namespace

CDawajCPIN::CDawajCPIN(const QString &pin, const QString &puk, bool _reczne, QObject *parent)
    : QObject(parent), reczne(_reczne)
{
    if (puk.isEmpty() && pin.isEmpty())
        rozkaz = QByteArrayLiteral("AT+CPIN?\r");
    else if (puk.isEmpty())
        rozkaz = (QStringLiteral("PIN:") + pin + QLatin1Char(';')).toLatin1();
    else
        rozkaz = (QStringLiteral("AT+CPIN=") + puk + QLatin1Char(',') + pin + QLatin1Char('\r')).toLatin1();
    czasOczekiwania = 10000;
    // The closing OK, which follows the +CPIN line, or the error that says
    // there is no card at all (reported as a SIM state, not as a refusal).
    kluczAkceptacji = QStringLiteral("\\r\\n(?:OK|\\+CME ERROR: SIM not inserted)\\r\\n");
    kluczBledu = WzorceWyniku::kBladCme;
    podtrzymujDostep = true;
    przetoczPoBledzie = true;
}

QStringList CDawajCPIN::rozbierzOdpowiedz()
{
    const QString wlasna = wlasneLinie(odpowiedz);
    QStringList lista;
    if (!WzorceWyniku::dopasowanie(wlasna, kluczAkceptacji).isEmpty()) {
        if (wlasna.contains(QLatin1String("READY"))) {
            lista << QStringLiteral("CPIN OK") << QStringLiteral("1");
        } else {
            const QStringList sim = WzorceWyniku::dopasowanie(wlasna, QStringLiteral("(SIM.*?)"));
            if (!sim.isEmpty())
                lista << sim.first() << QStringLiteral("0");
        }
    } else {
        lista << QStringLiteral("CPIN ERROR") << QStringLiteral("0");
    }
    lista << bezZnakowKoncaLinii(wlasna, true);
    return lista;
}

QVector<WynikPolecenia> CDawajCPIN::dawajWyniki(const QStringList &lista)
{
    QVector<WynikPolecenia> wyniki;
    if (lista.size() == 3) {
        const bool gotowa = lista.at(1).toInt() == 1;
        const KodWyniku kod = reczne ? (gotowa ? KRSimGotowaNaZadanie : KRSimNiegotowaNaZadanie)
                                     : (gotowa ? KRSimGotowa : KRSimNiegotowa);
        wyniki << WynikPolecenia(bezZnakowKoncaLinii(wlasneLinie(odpowiedz), false), kod,
                                 gotowa ? QStringLiteral("CPIN OK.") : QStringLiteral("CPIN ERROR."));
    }
    const QString stan = lista.isEmpty() ? QString() : lista.constLast();
    wyniki << WynikPolecenia(stan, KRStanSim, QStringLiteral("CPIN: %1.").arg(stan));
    return wyniki;
}
