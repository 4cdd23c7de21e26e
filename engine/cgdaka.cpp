#include "cgdaka.h"

#include "c_porzuczachete.h"
#include "maskowanie.h"

#include <QMetaObject>

namespace
{
// A queue longer than this is worth a warning; it is never trimmed.
constexpr int kDlugaKolejka = 69;
// A command named in the status log is cut to this many characters.
constexpr int kDlugoscOpisu = 40;
} // namespace

CGdaka::CGdaka(QObject *parent) : QObject(parent)
{
    qRegisterMetaType<PolecenieWsk>();
    qRegisterMetaType<PolecenieWsk>("PolecenieWsk");
    qRegisterMetaType<WpisRuchu>();
    qRegisterMetaType<WpisRuchu>("WpisRuchu");
    qRegisterMetaType<RSStanPortu>();

    tajmer.setSingleShot(true);
    // A coarse timer may fire up to 5 % early and cut off a reply still in time.
    tajmer.setTimerType(Qt::PreciseTimer);
    // A local port's line until a port is named: never without one.
    wezTransport(QString());
    connect(&tajmer, &QTimer::timeout, this, &CGdaka::uplynalCzas);
    // Connected first, so each command's sender hears its outcome before any
    // other listener of the settling.
    connect(this, &CGdaka::rozstrzygnieto, this, &CAbsPolecenie::rozstrzygnij);
    limitPozegnania.setSingleShot(true);
    limitPozegnania.setTimerType(Qt::PreciseTimer);
    connect(&limitPozegnania, &QTimer::timeout, this, &CGdaka::uplynalLimitPozegnania);
    for (QTimer *t : {&cisza, &limitCiszy}) {
        t->setSingleShot(true);
        connect(t, &QTimer::timeout, this, &CGdaka::koniecCiszy);
    }

    emit spawnujZajetosc(true);
}

CGdaka::~CGdaka()
{
    // Nobody listens any more: a port error raised while closing must not be reported.
    portCzynny = false;
    disconnect(port, nullptr, this, nullptr);
    otwierany = false;
    dopiszPozegnania(pozegnanie);
    zamknijFizycznie();
}

void CGdaka::pognaj(QSharedPointer<CAbsPolecenie> polecenie)
{
    if (!polecenie)
        return;
    // Never kept for a later opening: it could reach another transmitter, or
    // this one in another state, long after the user meant it.
    if (!sprawdzPolaczenie({polecenie})) {
        emit rozstrzygnieto(polecenie, RNiewyslane);
        return;
    }
    if (zajety) {
        // The text for an open prompt goes before anything already waiting,
        // which the modem would otherwise take into the message.
        if (zachetaCzeka && polecenie->odpowiadaNaZachete) {
            zachetaCzeka = false;
            kolejka.prepend(polecenie);
            return;
        }
        kolejka.append(polecenie);
        return;
    }
    aktualne = polecenie;
    if (!wyslij(polecenie))
        nastepne();
}

bool CGdaka::sprawdzPolaczenie(const QVector<PolecenieWsk> &polecenia)
{
    if (portCzynny)
        return true;
    if (!polecenia.isEmpty())
        emit rnijWDobryLog(tr("Nie połączono - nie wysłano: %1").arg(opisPolecen(polecenia)));
    return false;
}

QString CGdaka::opisPolecen(const QVector<PolecenieWsk> &polecenia)
{
    if (polecenia.isEmpty() || !polecenia.first())
        return QString();
    QString tekst = zamaskujSekrety(QString::fromLatin1(polecenia.first()->rozkaz));
    for (QChar &znak : tekst) {
        if (znak.unicode() < 0x20 || znak.unicode() == 0x7F)
            znak = QLatin1Char(' ');
    }
    tekst = tekst.simplified();
    if (tekst.size() > kDlugoscOpisu)
        tekst = tekst.left(kDlugoscOpisu) + QChar(0x2026);
    if (polecenia.size() > 1)
        tekst += QStringLiteral(" (+%1)").arg(polecenia.size() - 1);
    return tekst;
}

void CGdaka::zabijPort()
{
    przerwijOtwieranie();
    // A farewell still being answered closes the port when it ends.
    zakonczSesje(pozegnanie.isEmpty());
}

void CGdaka::zakonczSesje(bool zamknij)
{
    ++sesja;
    portCzynny = false;
    zachetaCzeka = false;
    przerwijCisze();
    zajety = true;
    emit spawnujZajetosc(true);
    // A limit still running would otherwise fire against a command written
    // after the next opening.
    const bool czekalo = aktualne && tajmer.isActive();
    tajmer.stop();
    if (zamknij)
        zamknijFizycznie();
    // Written and waiting: unanswered; queued: never sent.
    const PolecenieWsk bezOdpowiedzi = czekalo ? aktualne : PolecenieWsk();
    const QList<PolecenieWsk> niewyslane = kolejka;
    kolejka.clear();
    aktualne.clear();
    if (bezOdpowiedzi)
        emit rozstrzygnieto(bezOdpowiedzi, RBezOdpowiedzi);
    for (const PolecenieWsk &p : niewyslane)
        emit rozstrzygnieto(p, RNiewyslane);
}

void CGdaka::likwiduj_kolejke()
{
    // Every command is settled once: its sender must not wait for it for ever.
    const QList<PolecenieWsk> niewyslane = kolejka;
    kolejka.clear();
    for (const PolecenieWsk &p : niewyslane)
        emit rozstrzygnieto(p, RNiewyslane);
}

// Writes the current command. Returns true when the worker now has to wait
// (for the reply, or because the port was closed meanwhile), false when it
// should move on to the next command at once.
bool CGdaka::wyslij(PolecenieWsk p)
{
    const quint64 s = sesja;
    p->czasStartu = CAbsPolecenie::terazNs();
    logujWyslane(p);
    if (p->podtrzymujDostep && trybKonfiguracji)
        emit popedzTajmerAktywnosci(true);
    zajety = true;
    emit spawnujZajetosc(true);
    if (s != sesja)
        return true;

    // Only what comes after the command can answer it: text from before
    // (unsolicited, or later than its own command could wait for) is dropped.
    sedzia.wyczysc();
    if (!port->zapisz(p->rozkaz)) {
        // Nothing was sent, so nothing can answer it: it is dropped undelivered.
        if (aktualne == p)
            aktualne.clear();
        emit achtungErrorRS(p);
        emit rozstrzygnieto(p, RNiewyslane);
        return s != sesja;
    }
    if (p->czasOczekiwania > 0) {
        tajmer.start(p->czasOczekiwania);
        return true;
    }
    // Not waiting: the command stays current, so a late reply is still judged against it.
    return false;
}

void CGdaka::nastepne()
{
    const quint64 s = sesja;
    for (;;) {
        if (kolejka.size() > kDlugaKolejka)
            emit achtungKolejka(kolejka.size());
        if (s != sesja)
            return;
        if (kolejka.isEmpty()) {
            zajety = false;
            emit spawnujZajetosc(false);
            return;
        }
        aktualne = kolejka.takeFirst();
        if (wyslij(aktualne))
            return;
    }
}

void CGdaka::odebranoReadyRead()
{
    sedzia.dopisz(odbierz());

    // While an ended connection's last words are answered, nothing else is judged.
    if (!pozegnanie.isEmpty()) {
        osadzPozegnanie();
        return;
    }
    // Whatever comes after a time-out, before the line goes quiet, answers
    // the command that timed out: shown in the traffic window, judged never.
    if (czekaNaCisze) {
        przedluzCisze();
        return;
    }
    if (!aktualne)
        return;
    // Keep our own reference: a slot reached from here may replace or clear the current command.
    const PolecenieWsk p = aktualne;
    const quint64 s = sesja;

    const SedziaOdpowiedzi::Werdykt werdykt = sedzia.osadz(p->kluczAkceptacji, p->kluczBledu);
    bool przyjete = false;
    if (werdykt.przyjeta) {
        p->odpowiedz = werdykt.odpowiedz;
        p->czasKonca = CAbsPolecenie::terazNs();
        port->wyczyscWejscie();
        tajmer.stop();
        przyjete = true;
    }

    if (werdykt.odrzucona) {
        const bool swoje = wlasne(p);
        if (!swoje)
            emit cpajPasekZaglady(false);
        tajmer.stop();
        if (!swoje && p->przetoczPoBledzie)
            emit przetoczWynik(p);
        p->czasKonca = CAbsPolecenie::terazNs();
        p->odmowa = werdykt.odrzucony;
        logujOdrzucone(p, werdykt.odrzucony);
        emit rozstrzygnieto(p, ROdrzucone);
        // The port was closed, or a command submitted from a slot took over the idle worker.
        if (s != sesja || aktualne != p)
            return;
        aktualne.clear();
        nastepne();
        return;
    }

    if (przyjete) {
        if (wlasne(p)) {
            aktualne.clear();
            nastepne();
            return;
        }
        // Whoever handles the delivery answers the prompt now (the command
        // goes first in the queue) or never.
        zachetaCzeka = p->zostawiaZachete;
        emit przetoczWynik(p);
        emit cpajPasekZaglady(true);
        const bool nieodpowiedziana = zachetaCzeka;
        zachetaCzeka = false;
        emit rozstrzygnieto(p, RPotwierdzone);
        if (s != sesja || aktualne != p)
            return;
        if (nieodpowiedziana)
            porzucZachete();
        nastepne();
    }
}

// The modem waits at its prompt with nobody to answer it: ESC, written before
// anything else, or every later command would become message text.
void CGdaka::porzucZachete()
{
    kolejka.prepend(PolecenieWsk(new C_PorzucZachete));
}

bool CGdaka::wlasne(const PolecenieWsk &p)
{
    return dynamic_cast<const C_PorzucZachete *>(p.data()) != nullptr;
}

void CGdaka::uplynalCzas()
{
    if (!aktualne)
        return;
    const PolecenieWsk p = aktualne;
    const quint64 s = sesja;

    if (wlasne(p)) {
        // Some modems say nothing to the cancel; whatever came instead is nobody's reply.
        aktualne.clear();
        sedzia.wyczysc();
        nastepne();
        return;
    }

    // Named, so the installer knows which command got no answer.
    emit rnijWDobryLog(tr("Timeout. Brak odpowiedzi na: %1").arg(opisPolecen({p})));
    emit cpajPasekZaglady(false);
    logujBrakOdpowiedzi(p, p->czasOczekiwania);
    if (p->brakOdpowiedziToWynik) {
        emit cpajPasekZaglady(true);
        emit przetoczWynik(p);
    }
    if (p->przetoczPoTimeoucie)
        emit przetoczWynik(p);
    emit rozstrzygnieto(p, RBezOdpowiedzi);
    if (s != sesja || aktualne != p)
        return;
    if (!p->przetoczPoTimeoucie)
        aktualne.clear();
    // The prompt may have come late, or the text never ended: leave it.
    if (p->zostawiaZachete || p->odpowiadaNaZachete)
        porzucZachete();
    przeczekajSpoznione();
}

void CGdaka::bladPortu(const QString &powod)
{
    if (padl || !port->czyOtwarty() || (!portCzynny && pozegnanie.isEmpty()))
        return;
    // Reported once. The close itself is left to the event loop, since
    // closing from inside the port's own notification is unsafe.
    padl = true;
    const bool bylaSesja = portCzynny;
    portCzynny = false;
    const quint64 s = sesja;
    QMetaObject::invokeMethod(
        this,
        [this, s, powod, bylaSesja] {
            // Nothing more will be heard: a farewell still waiting ends here.
            przerwijPozegnanie();
            if (s != sesja)
                return;
            zabijPort();
            if (bylaSesja)
                emit utraconoPort(powod);
        },
        Qt::QueuedConnection);
}
