/*
 * One class both queries and sets the modem's startup script. `pytaj` picks "AT#ESCRIPT?", which
 * expects a "#ESCRIPT: ..." line and then OK, or "AT#ESCRIPT=<name>", which expects a plain OK.
 */
#include "c_at_escript.h"

#include "transliteracja.h"
#include "wzorcewyniku.h"

C_AT_ESCRIPT::C_AT_ESCRIPT(const QString &nazwa, int _pytaj, QObject *parent) : QObject(parent), pytaj(_pytaj)
{
    if (pytaj != 0) {
        rozkaz = QByteArrayLiteral("AT#ESCRIPT?\r");
        kluczAkceptacji = WzorceWyniku::liniaIOK(QStringLiteral("#ESCRIPT: [^\\r\\n]*"));
    } else {
        rozkaz = Transliteracja::latin1(QStringLiteral("AT#ESCRIPT=") + nazwa + QLatin1Char('\r'));
        kluczAkceptacji = WzorceWyniku::kOK;
    }
    czasOczekiwania = 6000;
    podtrzymujDostep = true;
    kluczBledu = WzorceWyniku::kBlad;
}

QStringList C_AT_ESCRIPT::rozbierzOdpowiedz()
{
    // When the accepted pattern is not found, the list is empty, and dawajWyniki reads that as no
    // reply.
    return WzorceWyniku::dopasowanie(odpowiedz, kluczAkceptacji);
}

QVector<WynikPolecenia> C_AT_ESCRIPT::dawajWyniki(const QStringList &lista)
{
    // Both outcomes carry KRSkryptZatrzymany, so only the value and the message text tell a reply
    // from no reply.
    return WzorceWyniku::jedenZ(
        !lista.isEmpty(), {tr("Skrypt nieaktywny"), KRSkryptZatrzymany, tr("ESCRIPT OK. Skrypt nieaktywny.")},
        {QStringLiteral("BRAK ODPOWIEDZI ESCRIPT"), KRSkryptZatrzymany, tr("ESCRIPT brak odpowiedzi.")});
}
