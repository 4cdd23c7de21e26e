/*
 * Builds a SIM command (a state query, a PIN, or a PUK with a PIN) and turns the modem's reply
 * into result items. rozbierzOdpowiedz reduces the reply to a verdict text, a ready flag and the
 * reply without line breaks. dawajWyniki makes a SIM-state item from these, whose code depends on
 * the ready flag and on reczne, followed by an item that carries the stripped reply.
 */
#include "cdawajcpin.h"

#include "wzorcewyniku.h"

namespace
{
QString bezZnakowKoncaLinii(QString tekst, bool tezCR)
{
    tekst.remove(QLatin1Char('\n'));
    if (tezCR)
        tekst.remove(QLatin1Char('\r'));
    return tekst;
}
} // namespace

CDawajCPIN::CDawajCPIN(const QString &pin, const QString &puk, bool _reczne, QObject *parent)
    : QObject(parent), reczne(_reczne)
{
    // Empty PIN and PUK give the plain query. A PIN alone goes in the "PIN:...;" form with no CR.
    // A PUK goes with the PIN in one AT+CPIN write.
    if (puk.isEmpty() && pin.isEmpty())
        rozkaz = QByteArrayLiteral("AT+CPIN?\r");
    else if (puk.isEmpty())
        rozkaz = (QStringLiteral("PIN:") + pin + QLatin1Char(';')).toLatin1();
    else
        rozkaz = (QStringLiteral("AT+CPIN=") + puk + QLatin1Char(',') + pin + QLatin1Char('\r')).toLatin1();
    czasOczekiwania = 10000;
    kluczAkceptacji = QStringLiteral("SIM not inserted|READY|%1").arg(WzorceWyniku::kOK);
    kluczBledu = QStringLiteral("CME ERROR: .*?\r\n");
    podtrzymujDostep = true;
    przetoczPoBledzie = true;
}

QStringList CDawajCPIN::rozbierzOdpowiedz()
{
    QStringList lista;
    // A bare OK also matches the acceptance pattern, so a reply with neither READY nor a SIM text
    // gets no verdict pair, and the list holds only the stripped reply.
    if (!WzorceWyniku::dopasowanie(odpowiedz, kluczAkceptacji).isEmpty()) {
        if (odpowiedz.contains(QLatin1String("READY"))) {
            lista << QStringLiteral("CPIN OK") << QStringLiteral("1");
        } else {
            const QStringList sim = WzorceWyniku::dopasowanie(odpowiedz, QStringLiteral("(SIM.*?)"));
            if (!sim.isEmpty())
                lista << sim.first() << QStringLiteral("0");
        }
    } else {
        lista << QStringLiteral("CPIN ERROR") << QStringLiteral("0");
    }
    lista << bezZnakowKoncaLinii(odpowiedz, true);
    return lista;
}

QVector<WynikPolecenia> CDawajCPIN::dawajWyniki(const QStringList &lista)
{
    QVector<WynikPolecenia> wyniki;
    // A one-item list skips the verdict item, and only the raw-state item follows.
    if (lista.size() == 3) {
        const bool gotowa = lista.at(1).toInt() == 1;
        // Example: reczne false and "1" as the ready flag give 37.
        const int kod = reczne ? (gotowa ? 38 : 36) : (gotowa ? 37 : 35);
        // Only line feeds are removed here, so carriage returns stay, unlike in the list's last
        // item.
        wyniki << WynikPolecenia(bezZnakowKoncaLinii(odpowiedz, false), kod,
                                 gotowa ? QStringLiteral("CPIN OK.") : QStringLiteral("CPIN ERROR."));
    }
    const QString stan = lista.isEmpty() ? QString() : lista.constLast();
    wyniki << WynikPolecenia(stan, 50, QStringLiteral("CPIN: %1.").arg(stan));
    return wyniki;
}
