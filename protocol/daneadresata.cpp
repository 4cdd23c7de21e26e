/*
 * Gives a new recipient its defaults and renders its input flags as wire text.
 */
#include "daneadresata.h"

#include "zdarzenie.h"

DaneAdresata::DaneAdresata()
    : tel(QStringLiteral("00000000000")), zdarzenia(kLiczbaZdarzen, QLatin1Char('0')),
      czyIOaktywny(kLiczbaWejsc, false), trescIOsmsa(kLiczbaWejsc)
{
}

QString DaneAdresata::tekstIO() const
{
    QString io;
    for (bool wlaczone : czyIOaktywny) {
        // For example, the flags true, false, true, false, false give "10100".
        io.append(wlaczone ? QLatin1Char('1') : QLatin1Char('0'));
    }
    return io;
}
