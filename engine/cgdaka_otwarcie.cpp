// Opening the port. The factory makes the line from the port's name; a local
// port opens at once, a network connection on the event loop, so the window
// stays usable and "Rozłącz" (or closing the window) calls it off.
#include "cgdaka.h"

#include "fabrykatransportu.h"

void CGdaka::wezTransport(const QString &nazwaPortu)
{
    if (port && tenSamRodzajTransportu(nazwaPortu, nazwaTransportu))
        return;
    if (port) {
        zamknijFizycznie();
        disconnect(port, nullptr, this, nullptr);
        delete poprzedni;
        poprzedni = port;
    }
    port = utworzTransport(nazwaPortu, this);
    nazwaTransportu = nazwaPortu;
    // Made once for the life of the line, so reopening the port never
    // doubles the handling of an arrival or a time-out.
    connect(port, &CTransport::gotoweDoCzytania, this, &CGdaka::odebranoReadyRead);
    connect(port, &CTransport::utracono, this, &CGdaka::bladPortu);
    connect(port, &CTransport::postep, this, &CGdaka::rnijWDobryLog);
    connect(port, &CTransport::otwarto, this, &CGdaka::otwarto);
    connect(port, &CTransport::nieOtwarto, this, &CGdaka::nieOtwarto);
}

RSStanPortu CGdaka::probojOtworzycPort(RSInit init)
{
    przerwijOtwieranie();
    if (!pozegnanie.isEmpty() && !portCzynny) {
        // The answer to the last connection's farewell is still on its way:
        // the new connection takes the port as it is and its first command
        // waits for that answer. Another port lets the old one go now.
        if (tenSamPort(init) && !padl) {
            ++sesja;
            portCzynny = true;
            powodOtwarcia.clear();
            rodzajBleduOtwarcia = BPBrak;
            zajety = true;
            emit spawnujZajetosc(true);
            return RSPortOtwarty;
        }
        przerwijPozegnanie();
    }
    wezTransport(init.nazwaPortu);
    tajmer.setSingleShot(true);
    zajety = true;
    emit spawnujZajetosc(true);

    if (!port->otworz(init)) {
        powodOtwarcia = port->powodBledu();
        rodzajBleduOtwarcia = port->rodzajBledu();
        return RSPortNieotwarty;
    }
    otwierane = init;
    if (!port->czyOtwarty()) {
        otwierany = true;
        powodOtwarcia.clear();
        rodzajBleduOtwarcia = BPBrak;
        return RSPortOtwierany;
    }
    return poOtwarciu();
}

RSStanPortu CGdaka::poOtwarciu()
{
    powodOtwarcia.clear();
    rodzajBleduOtwarcia = BPBrak;
    ++sesja;
    portCzynny = true;
    padl = false;
    otwarty = otwierane;
    dekoder.zeruj();
    strumien.zeruj();
    // Whatever is left from an earlier connection, in our buffer or the
    // system's (or the server's), answers nothing this one asks.
    sedzia.wyczysc();
    port->odrzucZalegle();

    zajety = false;
    emit spawnujZajetosc(false);
    return RSPortOtwarty;
}

void CGdaka::otwarto()
{
    if (!otwierany)
        return;
    otwierany = false;
    emit zakonczonoOtwieranie(poOtwarciu());
}

void CGdaka::nieOtwarto()
{
    if (!otwierany)
        return;
    otwierany = false;
    powodOtwarcia = port->powodBledu();
    rodzajBleduOtwarcia = port->rodzajBledu();
    emit zakonczonoOtwieranie(RSPortNieotwarty);
}

void CGdaka::przerwijOtwieranie()
{
    if (!otwierany)
        return;
    otwierany = false;
    port->zamknij();
    powodOtwarcia = port->powodBledu();
    rodzajBleduOtwarcia = BPPrzerwano;
    emit zakonczonoOtwieranie(RSPortNieotwarty);
}
