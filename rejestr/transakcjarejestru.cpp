#include "transakcjarejestru.h"

#include "rejestr.h"

TransakcjaRejestru::TransakcjaRejestru(Rejestr &_rejestr) : rejestr(_rejestr), otwarta(rejestr.poczatek())
{
}

TransakcjaRejestru::~TransakcjaRejestru()
{
    // A register closed meanwhile (a refused opening) has ended it already.
    if (otwarta && rejestr.otwarty())
        rejestr.wycofaj();
}

bool TransakcjaRejestru::zatwierdz()
{
    if (!otwarta)
        return false;
    if (!rejestr.zatwierdz())
        return false;
    otwarta = false;
    return true;
}
