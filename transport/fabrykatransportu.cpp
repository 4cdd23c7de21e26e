/*
 * Both functions decide only by AdresSieciowy::czySieciowy, so any name it rejects becomes a
 * serial port, and two serial names always match.
 */
#include "fabrykatransportu.h"

#include "adressieciowy.h"
#include "ctransportsieciowy.h"
#include "ctransportszeregowy.h"

CTransport *utworzTransport(const QString &nazwaPortu, QObject *rodzic)
{
    if (AdresSieciowy::czySieciowy(nazwaPortu))
        return new CTransportSieciowy(rodzic);
    return new CTransportSzeregowy(rodzic);
}

bool tenSamRodzajTransportu(const QString &nazwa, const QString &innaNazwa)
{
    return AdresSieciowy::czySieciowy(nazwa) == AdresSieciowy::czySieciowy(innaNazwa);
}
