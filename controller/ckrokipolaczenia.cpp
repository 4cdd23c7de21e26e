#include "ckrokipolaczenia.h"

#include "adressieciowy.h"
#include "c_dost_haslo.h"
#include "cgdaka.h"
#include "covermind.h"
#include "kontrolaramki.h"

CKrokiPolaczenia::CKrokiPolaczenia(CGdaka *_gdaka, COvermind *_overmind, QObject *parent)
    : QObject(parent), gdaka(_gdaka), overmind(_overmind)
{
}

bool CKrokiPolaczenia::otworzPort(const RSInit &init, const QString &tekstPorazki)
{
    if (!gdaka || !overmind)
        return false;
    if (gdaka->probojOtworzycPort(init) == RSPortOtwarty) {
        emit portOtwarty(init);
        overmind->napedzStan(SPWysylanieAT, tr("Port otwarty..."));
        return true;
    }
    // A port that is gone (an adapter pulled out) is not "in use", nor is a
    // network port, whose own reason says what went wrong: the state and the
    // log say the same thing as that reason.
    const bool niemaPortu = gdaka->ostatniKodBleduOtwarcia() == QSerialPort::DeviceNotFoundError;
    overmind->napedzStan(SPBezczynny, niemaPortu ? tr("Bezczynny - port nie istnieje") : tekstPorazki);
    if (!niemaPortu && !AdresSieciowy::czySieciowy(init.nazwaPortu))
        emit cpnijWDobryLog(tr("Prawdopodobnie port już jest w użyciu"));
    emit cpnijWDobryLog(gdaka->ostatniPowodOtwarcia());
    return false;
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
