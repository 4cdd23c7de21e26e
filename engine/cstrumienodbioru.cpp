/*
 * Masks each read using the state carried over from earlier reads, then decodes only the masked
 * bytes.
 */
#include "cstrumienodbioru.h"

WpisRuchu CStrumienOdbioru::wpis(const QByteArray &surowe, const QString &polecenie)
{
    const QByteArray zamaskowane = zamaskujBajty(surowe, &stan);
    return WpisRuchu::odebrane(zamaskowane, dekoder.dekoduj(zamaskowane), polecenie);
}

void CStrumienOdbioru::zeruj()
{
    stan = StanMaskowania();
    dekoder.zeruj();
}
