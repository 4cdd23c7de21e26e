#include "csesjacli.h"

#include "c_dost_haslo.h"
#include "cgdaka.h"
#include "ckrokipolaczenia.h"
#include "covermind.h"
#include "cpollat.h"
#include "csladcli.h"
#include "kodwyjscia.h"
#include "przerwaniecli.h"
#include "znaczeniebledu.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace
{
// The whole connection sequence: AT, the password, SIM state and version,
// each with its own limit of up to 10 s.
constexpr int kLimitPolaczeniaMs = 60000;
// Beyond the commands' own limits, for the worker's bookkeeping.
constexpr int kZapasMs = 5000;
// An interrupted session's end: the command in flight and the farewell, each
// answered within the worker's own 2 s, and a margin.
constexpr int kLimitPozegnaniaMs = 6000;
} // namespace

CSesjaCli::CSesjaCli(CSladCli *_slad, QObject *parent) : QObject(parent), slad(_slad)
{
    gdaka = new CGdaka(this);
    overmind = new COvermind(this);
    kroki = new CKrokiPolaczenia(gdaka, overmind, this);

    // The window's wiring, less its widgets.
    connect(gdaka, &CGdaka::spawnujZajetosc, overmind, &COvermind::zbierzZajetosc);
    connect(overmind, &COvermind::rnijWGdakePolecenie, this, &CSesjaCli::pognaj);
    connect(overmind, &COvermind::zamknijPortGdaki, gdaka, &CGdaka::zabijPort);
    connect(gdaka, &CGdaka::przetoczWynik, overmind, &COvermind::odbierzWynik);
    connect(overmind, &COvermind::przekazanoWynik, this, &CSesjaCli::wynik);
    connect(gdaka, &CGdaka::utraconoPort, overmind, &COvermind::utraconoPort);
    connect(gdaka, &CGdaka::utraconoPort, this, [this](const QString &powod) {
        portUtracony = true;
        blad = QStringLiteral("the port was lost: %1").arg(powod);
        obudz();
    });
    connect(gdaka, &CGdaka::zakonczonoOtwieranie, this, &CSesjaCli::obudz);
    connect(overmind, &COvermind::rnijNowyStanWLabelOdEwidentnieStanu, this, &CSesjaCli::obudz);
    connect(kroki, &CKrokiPolaczenia::portOtwarty, this, [this] { portOtwarty = true; });
    connect(overmind, &COvermind::zmienStanCfg, gdaka, [this](bool stan) { gdaka->trybKonfiguracji = stan; });
    connect(overmind, &COvermind::laczGdake, this,
            [this] { kroki->otworzPort(parametry, COvermind::tr("Bezczynny")); });
    connect(overmind, &COvermind::zapodajOdblokowanie, this, [this] {
        if (const PolecenieWsk p = kroki->polecenieHasla(true, haslo, 1))
            pognaj(p);
        else
            hasloOdrzucone = true;
    });
    connect(overmind, &COvermind::odpalF2CMGS, this, [this] {
        if (drugaFaza)
            pognaj(drugaFaza);
        drugaFaza.clear();
    });
    connect(overmind, &COvermind::cpnijWDobryLog, this, &CSesjaCli::dobryLog);
    connect(gdaka, &CGdaka::rnijWDobryLog, this, &CSesjaCli::dobryLog);
    connect(kroki, &CKrokiPolaczenia::cpnijWDobryLog, this, &CSesjaCli::dobryLog);
    connect(overmind, &COvermind::rnijLog, this, &CSesjaCli::wpisLogu);
    connect(gdaka, &CGdaka::rnijWLog, this, &CSesjaCli::wpisLogu);
}

CSesjaCli::~CSesjaCli()
{
    // The worker first: nothing it reports may reach a controller being torn down.
    delete gdaka;
    gdaka = nullptr;
}

void CSesjaCli::pognaj(const PolecenieWsk &p)
{
    if (!p)
        return;
    sledz(p);
    gdaka->pognaj(p);
}

void CSesjaCli::sledz(const PolecenieWsk &p)
{
    sledzone.append(p);
    // The wait looks again when one of its commands is settled, and only then.
    p->poRozstrzygnieciu(this, [this](const PolecenieWsk &, Rozstrzygniecie) { obudz(); });
}

void CSesjaCli::obudz()
{
    if (petla)
        petla->quit();
}

bool CSesjaCli::bezOdpowiedzi(const CAbsPolecenie &p)
{
    return p.czyRozstrzygniete() &&
           (p.jakRozstrzygniete() == RBezOdpowiedzi || p.jakRozstrzygniete() == RNiewyslane);
}

bool CSesjaCli::odrzucone(const CAbsPolecenie &p)
{
    return p.czyRozstrzygniete() && p.jakRozstrzygniete() == ROdrzucone;
}

void CSesjaCli::dobryLog(const QString &tekst)
{
    log.append(tekst);
    if (slad)
        slad->uwaga(tekst);
    emit komunikat(tekst);
}

void CSesjaCli::wpisLogu(const WpisRuchu &wpis)
{
    if (slad)
        slad->zapisz(wpis);
}

void CSesjaCli::wynik(const WynikPolecenia &w)
{
    obudz();
    switch (w.kod) {
    case KRModemOdpowiada:
        modemOK = true;
        break;
    case KRWersja:
    case KRBrakWersji:
        wersjaAplikacji = w.kod == KRWersja ? w.wartosc : QString();
        sekwencjaGotowa = true;
        break;
    case KRStanSim:
        odpowiedzSim = w.wartosc;
        break;
    case KRHasloOdrzucone:
        hasloOdrzucone = true;
        break;
    default:
        break;
    }
    zebrane.append(w);
}

// A script asks once and gets one answer: the window's three-second signal
// poll would only mix extra exchanges into the traffic.
void CSesjaCli::wyciszOdpytywanie()
{
    if (overmind->czyOdpytywacCSQ())
        overmind->togglujOdpytywanieCSQBoWkurza();
}

// Sleeps on the event loop until something it waits on happens: a command
// settled, a result dispatched, the controller's state, the port opened or
// lost, a signal, or the limit. Nothing is looked at in between.
bool CSesjaCli::czekaj(const std::function<bool()> &gotowe, int limitMs, bool przerywalne)
{
    QElapsedTimer zegar;
    zegar.start();
    QEventLoop czekanie;
    QTimer limit;
    limit.setSingleShot(true);
    connect(&limit, &QTimer::timeout, &czekanie, &QEventLoop::quit);
    if (przerywalne && PrzerwanieCli::instancja())
        connect(PrzerwanieCli::instancja(), &PrzerwanieCli::przerwano, &czekanie, &QEventLoop::quit);
    QEventLoop *zewnetrzna = petla;
    petla = &czekanie;
    bool wCzasie = true;
    while (!gotowe()) {
        const qint64 zostalo = limitMs - zegar.elapsed();
        if (zostalo <= 0 || (przerywalne && PrzerwanieCli::sygnal() != 0)) {
            wCzasie = false;
            break;
        }
        limit.start(int(zostalo));
        czekanie.exec();
    }
    petla = zewnetrzna;
    return wCzasie;
}

bool CSesjaCli::przerwana()
{
    if (PrzerwanieCli::sygnal() == 0)
        return false;
    blad = PrzerwanieCli::opis();
    return true;
}

int CSesjaCli::polacz(const RSInit &init, const QString &_haslo)
{
    parametry = init;
    haslo = _haslo;
    portOtwarty = false;
    overmind->napedzStan(SPLaczenie, QStringLiteral("Łączenie"));
    // A network port opens on the event loop, within its own limit.
    czekaj([this] { return !gdaka->czyOtwierany(); }, kLimitPolaczeniaMs);
    if (gdaka->czyOtwierany()) {
        gdaka->zabijPort();
        if (przerwana())
            return KWPrzerwano;
    }
    if (!portOtwarty) {
        blad =
            QStringLiteral("cannot open %1: %2").arg(init.nazwaPortu, log.isEmpty() ? QString() : log.last());
        return KWPort;
    }
    const auto ktoresBezOdpowiedzi = [this] {
        for (const PolecenieWsk &p : sledzone) {
            // An unanswered "AT" does not stop the sequence: the password goes out anyway.
            if (bezOdpowiedzi(*p) && !dynamic_cast<const CPollAT *>(p.data()))
                return true;
        }
        return false;
    };
    const auto dostepOdrzucony = [this] {
        for (const PolecenieWsk &p : sledzone) {
            if (odrzucone(*p) && dynamic_cast<const C_DOST_Haslo *>(p.data()))
                return true;
        }
        return false;
    };
    const bool wCzasie = czekaj(
        [&] {
            return sekwencjaGotowa || hasloOdrzucone || portUtracony || ktoresBezOdpowiedzi() ||
                   dostepOdrzucony() || overmind->dawajStan() == SPBezczynny;
        },
        kLimitPolaczeniaMs);
    wyciszOdpytywanie();
    if (przerwana())
        return KWPrzerwano;
    if (portUtracony)
        return KWBrakOdpowiedzi;
    if (hasloOdrzucone || dostepOdrzucony()) {
        blad = QStringLiteral("the transmitter refused the access password");
        return KWDostepOdmowiony;
    }
    if (modemOK && hasloBezOdpowiedzi()) {
        // The modem answered "AT" and only the application is silent: it
        // is stopped, and only modem commands (its start among them) work.
        urzadzenieOdpowiada = false;
        blad = QStringLiteral("the transmitter application does not answer (most likely stopped, as after "
                              "\"app stop\" or \"factory-reset\"): start it with \"vrm4-cli app start\"");
        return KWAplikacjaZatrzymana;
    }
    if (!wCzasie || ktoresBezOdpowiedzi() || !sekwencjaGotowa) {
        urzadzenieOdpowiada = false;
        blad = QStringLiteral("no answer from the transmitter on %1").arg(init.nazwaPortu);
        return KWBrakOdpowiedzi;
    }
    sledzone.clear();
    return KWGotowe;
}

bool CSesjaCli::hasloBezOdpowiedzi() const
{
    for (const PolecenieWsk &p : sledzone) {
        if (bezOdpowiedzi(*p) && dynamic_cast<const C_DOST_Haslo *>(p.data()))
            return true;
    }
    return false;
}

int CSesjaCli::wykonaj(const QVector<PolecenieWsk> &polecenia, const std::function<void(int)> &postep)
{
    wyciszOdpytywanie();
    sledzone.clear();
    if (przerwana())
        return KWPrzerwano;
    if (portUtracony) {
        return KWBrakOdpowiedzi;
    }
    for (const PolecenieWsk &p : polecenia)
        pognaj(p);
    return poczekaj(polecenia, postep);
}

int CSesjaCli::poczekaj(const QVector<PolecenieWsk> &polecenia, const std::function<void(int)> &postep)
{
    int limit = kZapasMs;
    for (const PolecenieWsk &p : polecenia)
        limit += qMax(p->czasOczekiwania, 0);
    int zrobione = 0;
    PolecenieWsk bezOdpowiedzi;
    PolecenieWsk odmowa;
    const bool wCzasie = czekaj(
        [&] {
            int gotowe = 0;
            for (const PolecenieWsk &p : polecenia) {
                if (!p->czyRozstrzygniete())
                    break;
                ++gotowe;
                if (!bezOdpowiedzi && CSesjaCli::bezOdpowiedzi(*p))
                    bezOdpowiedzi = p;
                if (!odmowa && odrzucone(*p))
                    odmowa = p;
            }
            if (gotowe != zrobione) {
                zrobione = gotowe;
                if (postep)
                    postep(zrobione);
            }
            return zrobione == polecenia.size() || bezOdpowiedzi || portUtracony;
        },
        limit);
    if (portUtracony)
        return KWBrakOdpowiedzi;
    if (!wCzasie && przerwana())
        return KWPrzerwano;
    if (!wCzasie || bezOdpowiedzi) {
        urzadzenieOdpowiada = false;
        blad = bezOdpowiedzi ? QStringLiteral("no answer from the transmitter to %1")
                                   .arg(CGdaka::opisPolecen({bezOdpowiedzi}))
                             : QStringLiteral("no answer from the transmitter");
        return KWBrakOdpowiedzi;
    }
    if (odmowa) {
        // The command as the traffic shows it (secrets masked) and the device's words.
        slowaOdmowy = ZnaczenieBledu::slowaUrzadzenia(odmowa->odmowa);
        blad =
            QStringLiteral("the transmitter refused %1: %2").arg(CGdaka::opisPolecen({odmowa}), slowaOdmowy);
        return KWOdmowa;
    }
    return KWGotowe;
}

void CSesjaCli::odczekaj(int ms)
{
    czekaj([] { return false; }, ms);
}

void CSesjaCli::rozlacz()
{
    // The farewell's answer is waited for while the device is answering at
    // all: closed earlier, the port would keep that "OK" for the next program
    // to open it, where it would pass for the answer to its own password.
    if (overmind->dawajStan() != SPBezczynny && !portUtracony) {
        if (const PolecenieWsk wyjscie = kroki->polecenieHasla(false, haslo, 0)) {
            if (PrzerwanieCli::sygnal() != 0) {
                // Interrupted: a command may still wait for its answer. The
                // worker lets it finish (briefly), says the farewell, reads
                // its answer and closes the port, as the window's disconnect.
                // Not cut short by the signal: a second one exits at once.
                sledz(wyjscie);
                gdaka->pozegnajIZamknij(wyjscie);
                czekaj([&] { return wyjscie->czyRozstrzygniete(); }, kLimitPozegnaniaMs, false);
            } else if (urzadzenieOdpowiada) {
                wykonaj({wyjscie});
            } else {
                pognaj(wyjscie);
            }
        }
    }
    gdaka->zabijPort();
    overmind->napedzStan(SPBezczynny, COvermind::tr("Bezczynny"));
}
