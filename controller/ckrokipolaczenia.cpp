#include "ckrokipolaczenia.h"

#include "c_dost_haslo.h"
#include "cgdaka.h"
#include "covermind.h"
#include "kontrolaramki.h"

CKrokiPolaczenia::CKrokiPolaczenia(CGdaka *_gdaka, COvermind *_overmind, QObject *parent)
    : QObject(parent), gdaka(_gdaka), overmind(_overmind)
{
    if (gdaka)
        connect(gdaka, &CGdaka::zakonczonoOtwieranie, this, &CKrokiPolaczenia::zakonczonoOtwieranie);
}

bool CKrokiPolaczenia::otworzPort(const RSInit &init, const QString &_tekstPorazki, bool _logujSukces)
{
    if (!gdaka || !overmind)
        return false;
    // The opening state's entry asks for the opening that led to it: it goes on.
    if (wchodziDoOtwierania)
        return true;
    otwierany = init;
    tekstPorazki = _tekstPorazki;
    logujSukces = _logujSukces;
    const RSStanPortu stan = gdaka->probojOtworzycPort(init);
    if (stan != RSPortOtwierany)
        return wynikOtwarcia(stan);
    // It takes seconds: the controller waits in its opening state, where
    // "Rozłącz" calls it off.
    if (overmind->dawajStan() != SPOtwieraniePortu) {
        wchodziDoOtwierania = true;
        overmind->napedzStan(SPOtwieraniePortu, tr("Łączenie..."));
        wchodziDoOtwierania = false;
    }
    return true;
}

void CKrokiPolaczenia::zakonczonoOtwieranie(RSStanPortu stan)
{
    if (!gdaka || !overmind)
        return;
    // Opened after the controller had moved on: nobody waits for it.
    if (stan == RSPortOtwarty && overmind->dawajStan() != SPOtwieraniePortu) {
        gdaka->zabijPort();
        return;
    }
    wynikOtwarcia(stan);
}

bool CKrokiPolaczenia::wynikOtwarcia(RSStanPortu stan)
{
    if (stan == RSPortOtwarty) {
        emit portOtwarty(otwierany);
        overmind->napedzStan(SPWysylanieAT, tr("Port otwarty..."));
        if (logujSukces)
            emit cpnijWDobryLog(tr("Port otwarty..."));
        return true;
    }
    const RodzajBleduPortu rodzaj = gdaka->ostatniRodzajBleduOtwarcia();
    // Called off by whoever ended the connection: they set the state.
    if (rodzaj != BPPrzerwano) {
        overmind->napedzStan(SPBezczynny, tekstStanu(rodzaj));
        if (rodzaj == BPZajety || rodzaj == BPInny)
            emit cpnijWDobryLog(tr("Prawdopodobnie port już jest w użyciu"));
    }
    emit cpnijWDobryLog(gdaka->ostatniPowodOtwarcia());
    return false;
}

// The state line says what happened: a port in use only where that is the
// likely cause, never for a port that is gone or a server that refused.
QString CKrokiPolaczenia::tekstStanu(RodzajBleduPortu rodzaj) const
{
    switch (rodzaj) {
    case BPNieIstnieje:
        return tr("Bezczynny - port nie istnieje");
    case BPBrakUprawnien:
        return tr("Bezczynny - brak uprawnień do portu");
    case BPZajety:
    case BPInny:
        return tekstPorazki;
    default:
        return tr("Bezczynny - nie połączono z serwerem");
    }
}

PolecenieWsk CKrokiPolaczenia::polecenieHasla(bool wejscie, const QString &haslo, int trybWyniku)
{
    const QString powod = KontrolaRamki::sprawdzHaslo(haslo, tr("Hasło dostępu"));
    if (!powod.isEmpty()) {
        emit cpnijWDobryLog(powod);
        return {};
    }
    PolecenieWsk polecenie(new C_DOST_Haslo(wejscie, haslo, trybWyniku));
    // While the connection waits for access, a refused password ends the
    // attempt with its own result ("Hasło nieprawidłowe") rather than leaving
    // it waiting with no word to the user. Once access was granted, a refused
    // retry leaves that access, and the connection, as they are.
    if (wejscie && overmind && overmind->dawajStan() == SPWpisywanieHasla)
        polecenie->przetoczPoBledzie = true;
    return polecenie;
}
