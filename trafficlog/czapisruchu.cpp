/*
 * Keeps the entries in arrival order beside a parallel deque of their line counts, so trimming
 * subtracts each dropped entry's count without recounting; suma always equals the sum of
 * linieWpisow.
 */
#include "czapisruchu.h"

#include "cformaterruchu.h"

#include <QtGlobal>

CZapisRuchu::CZapisRuchu(int limitLinii) : limitLinii(qMax(1, limitLinii))
{
}

bool CZapisRuchu::dodaj(const WpisRuchu &wpis)
{
    const int n = CFormaterRuchu::liczbaLinii(wpis);
    lista.push_back(wpis);
    linieWpisow.push_back(n);
    suma += n;
    if (suma <= limitLinii)
        return false;
    // With the default limit of 5000, trimming goes down to 4500 lines.
    const int cel = limitLinii - limitLinii / 10;
    // The newest entry always stays, however long it is.
    while (suma > cel && lista.size() > 1) {
        suma -= linieWpisow.front();
        odrzucone += linieWpisow.front();
        lista.pop_front();
        linieWpisow.pop_front();
    }
    return true;
}

void CZapisRuchu::wyczysc()
{
    lista.clear();
    linieWpisow.clear();
    suma = 0;
    odrzucone = 0;
}
