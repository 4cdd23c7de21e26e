// The end of a connection with a farewell. On a real line the device's answer
// to the last commands may still be on its way when the user disconnects and
// at once connects again; read on the new connection, that answer would pass
// for the reply to its first command (an old "OK" for the new "AT", then the
// "AT"'s own "OK" for a wrong password). So the worker keeps the port until
// the ended connection's last words are answered, or a short limit passes,
// and only then closes it or lets a new connection on the same port begin.
#include "cgdaka.h"

#include "c_porzuczachete.h"

namespace
{
// The longest wait for each last word. A transmitter answers the farewell at
// once; one that does not answer must not hold up a reconnection for long.
constexpr int kLimitPozegnaniaMs = 2000;
} // namespace

void CGdaka::pozegnajIZamknij(QSharedPointer<CAbsPolecenie> wyjscie)
{
    if (!wyjscie) {
        zabijPort();
        return;
    }
    if (!sprawdzPolaczenie({wyjscie})) {
        emit rozstrzygnieto(wyjscie, RNiewyslane);
        zabijPort();
        return;
    }
    // The command waiting for its answer is answered before the farewell is
    // written: a modem may abort a command that is interrupted, and its late
    // "OK" could pass for the farewell's.
    SlowoPozegnania czekajace;
    int zostalo = 0;
    if (aktualne && tajmer.isActive()) {
        czekajace.polecenie = aktualne;
        czekajace.wyslane = true;
        zostalo = tajmer.remainingTime();
    }
    zakonczSesje(false);

    const bool pierwsze = pozegnanie.isEmpty();
    if (czekajace.polecenie)
        pozegnanie << czekajace;
    SlowoPozegnania slowo;
    slowo.polecenie = wyjscie;
    slowo.rozliczane = true;
    pozegnanie << slowo;
    // A connection that took over a port still saying goodbye wrote nothing:
    // its farewell follows the earlier one.
    if (!pierwsze)
        return;
    if (czekajace.polecenie)
        limitPozegnania.start(qBound(1, zostalo, kLimitPozegnaniaMs));
    else
        wyslijPozegnanie();
}

void CGdaka::wyslijPozegnanie()
{
    if (pozegnanie.isEmpty())
        return;
    const PolecenieWsk p = pozegnanie.first().polecenie;
    p->czasStartu = CAbsPolecenie::terazNs();
    logujWyslane(p);
    if (pozegnanie.isEmpty() || pozegnanie.first().polecenie != p)
        return;
    if (!port->czyOtwarty() || !port->zapisz(p->rozkaz)) {
        emit achtungErrorRS(p);
        zakonczSlowo(RNiewyslane);
        return;
    }
    pozegnanie.first().wyslane = true;
    const int czas = p->czasOczekiwania > 0 ? p->czasOczekiwania : kLimitPozegnaniaMs;
    limitPozegnania.start(qMin(czas, kLimitPozegnaniaMs));
}

void CGdaka::osadzPozegnanie()
{
    if (pozegnanie.isEmpty() || !pozegnanie.first().wyslane)
        return;
    const PolecenieWsk p = pozegnanie.first().polecenie;
    const SedziaOdpowiedzi::Werdykt werdykt = sedzia.osadz(p->kluczAkceptacji, p->kluczBledu);
    if (!werdykt.przyjeta && !werdykt.odrzucona)
        return;
    p->czasKonca = CAbsPolecenie::terazNs();
    if (werdykt.odrzucona) {
        logujOdrzucone(p, werdykt.odrzucony);
        zakonczSlowo(ROdrzucone);
        return;
    }
    p->odpowiedz = werdykt.odpowiedz;
    zakonczSlowo(RPotwierdzone);
}

void CGdaka::uplynalLimitPozegnania()
{
    if (pozegnanie.isEmpty())
        return;
    const PolecenieWsk p = pozegnanie.first().polecenie;
    logujBrakOdpowiedzi(p, limitPozegnania.interval());
    if (pozegnanie.isEmpty() || pozegnanie.first().polecenie != p)
        return;
    // A partial answer is nobody's.
    sedzia.wyczysc();
    zakonczSlowo(RBezOdpowiedzi);
}

void CGdaka::zakonczSlowo(Rozstrzygniecie jak)
{
    limitPozegnania.stop();
    const SlowoPozegnania slowo = pozegnanie.takeFirst();
    const PolecenieWsk p = slowo.polecenie;
    // A prompt left open would take the farewell for message text: ESC first.
    const bool zacheta = (jak == RPotwierdzone && p->zostawiaZachete) ||
                         (jak == RBezOdpowiedzi && (p->zostawiaZachete || p->odpowiadaNaZachete));
    if (zacheta && !wlasne(p)) {
        SlowoPozegnania esc;
        esc.polecenie = PolecenieWsk(new C_PorzucZachete);
        pozegnanie.prepend(esc);
    }
    if (slowo.rozliczane) {
        emit cpajPasekZaglady(jak == RPotwierdzone);
        emit rozstrzygnieto(p, jak);
    }
    if (pozegnanie.isEmpty())
        koniecPozegnania();
    else if (!pozegnanie.first().wyslane)
        wyslijPozegnanie();
}

void CGdaka::koniecPozegnania()
{
    if (!pozegnanie.isEmpty() || !port->czyOtwarty())
        return;
    limitPozegnania.stop();
    // What is left came with the ended connection's answers.
    sedzia.wyczysc();
    if (portCzynny) {
        // A new connection on this port waited for the end: its commands go now.
        nastepne();
        return;
    }
    zamknijFizycznie();
}

// The port is going away (another port was asked for, or it failed): the
// farewells not written yet are written without waiting, where the port
// still works, and every farewell ends unanswered.
void CGdaka::przerwijPozegnanie()
{
    if (pozegnanie.isEmpty())
        return;
    limitPozegnania.stop();
    const QList<SlowoPozegnania> slowa = pozegnanie;
    pozegnanie.clear();
    const bool dziala = port->czyDziala();
    dopiszPozegnania(slowa);
    zamknijFizycznie();
    sedzia.wyczysc();
    for (const SlowoPozegnania &slowo : slowa) {
        if (!slowo.wyslane && dziala)
            logujWyslane(slowo.polecenie);
        if (!slowo.rozliczane)
            continue;
        emit cpajPasekZaglady(false);
        emit rozstrzygnieto(slowo.polecenie, slowo.wyslane || dziala ? RBezOdpowiedzi : RNiewyslane);
    }
}

// Last words not written yet go out without waiting for their answers: the
// transmitter must not stay in configuration mode.
void CGdaka::dopiszPozegnania(const QList<SlowoPozegnania> &slowa)
{
    if (!port->czyDziala())
        return;
    for (const SlowoPozegnania &slowo : slowa) {
        if (!slowo.wyslane)
            port->zapisz(slowo.polecenie->rozkaz);
    }
}

void CGdaka::zamknijFizycznie()
{
    const bool byl = port->czyOtwarty();
    port->zamknij();
    if (byl)
        emit portZwolniony();
}

bool CGdaka::tenSamPort(const RSInit &init) const
{
    return port->czyOtwarty() && init.nazwaPortu == otwarty.nazwaPortu && init.baudRate == otwarty.baudRate &&
           init.bityDanych == otwarty.bityDanych && init.parzystosc == otwarty.parzystosc &&
           init.bityStopu == otwarty.bityStopu && init.kontrolaPrzeplywu == otwarty.kontrolaPrzeplywu;
}
