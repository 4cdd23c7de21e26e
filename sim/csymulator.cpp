/*
 * Runs the simulated device on a pseudo-terminal or a serial line. Received bytes are buffered and
 * split into requests by DzielnikZadan, and each request goes to the device model. The model's
 * Reakcja triggers a state-file save when it says the state changed. Its echo and reply are queued
 * on CNadawanie with latency, chunking and, in the real-line mode, pauses, noise and unsolicited
 * lines from CLiniaRzeczywista. Timers end half-received input and the SMS prompt with ERROR and
 * produce unsolicited lines. Unplugging and plugging replace the line object and its symbolic
 * link.
 */
#include "csymulator.h"

#include "claczepty.h"
#include "claczeszeregowe.h"
#include "dzielnikzadan.h"
#include "plikstanu.h"
#include "reakcja.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace
{
constexpr int maksBufor = 4096; // longest request ("CONFIG" replies are sent, not received)
using wynikUrzadzenia::blad;

// An empty prefix list matches nothing, while an empty prefix in it would match every request.
bool zaczynaSieOd(const QByteArray &zadanie, const QList<QByteArray> &prefiksy)
{
    for (const QByteArray &prefiks : prefiksy)
        if (zadanie.startsWith(prefiks))
            return true;
    return false;
}
} // namespace

CSymulator::CSymulator(const OpcjeSymulatora &opcje, const StanUrzadzenia &stan, QObject *parent)
    : QObject(parent), opt(opcje), model(stan), nadawanie(this),
      ziarnoLosowania(opcje.podanoZiarno ? quint32(opcje.ziarno)
                                         : QRandomGenerator::system()->bounded(1u << 31)),
      linia(ziarnoLosowania)
{
    model.modem().echo = opt.echo;
    model.modem().imei = opt.imei;
    model.aplikacja().odwrocFlageKodu = opt.odwrocFlageKodu;
    nadawanie.ustawPorcje(opt.porcja, opt.przerwaPorcjiMs);
    nadawanie.ustawPredkosc(opt.predkoscLinii);
    // The silence, SMS and random timers fire once per start, while zegarNiezamawianych stays
    // repeating for the fixed period.
    for (QTimer *t : {&zegarCiszy, &zegarSms, &zegarLosowychNiezamawianych})
        t->setSingleShot(true);
    zegarCiszy.setInterval(opt.ciszaMs);
    zegarSms.setInterval(opt.ciszaSmsMs);
    connect(&zegarCiszy, &QTimer::timeout, this, &CSymulator::cisza);
    connect(&zegarSms, &QTimer::timeout, this, &CSymulator::ciszaSms);
    connect(&zegarNiezamawianych, &QTimer::timeout, this, &CSymulator::niezamawiane);
    connect(&zegarLosowychNiezamawianych, &QTimer::timeout, this, &CSymulator::niezamawianeLosowe);
}

CSymulator::~CSymulator()
{
    usunDowiazanie();
}

CSymulator *CSymulator::utworz(const OpcjeSymulatora &opcje, QString *blad, QObject *parent)
{
    StanUrzadzenia stan;
    // A state file that fails to load stops creation here, before anything is built or written.
    if (!opcje.plikStanu.isEmpty() && !PlikStanu(opcje.plikStanu).wczytaj(&stan, blad))
        return nullptr;
    auto *s = new CSymulator(opcje, stan, parent);
    // This is set before uruchom(), so a password taken from the options is saved to this file.
    s->ustawPlikStanu(opcje.plikStanu);
    if (!s->uruchom(blad)) {
        delete s;
        return nullptr;
    }
    return s;
}

bool CSymulator::uruchom(QString *blad)
{
    // The option's password replaces the stored one only when they differ, so an unchanged state
    // is not rewritten.
    if (opt.podanoHaslo && model.stan().haslo != opt.haslo) {
        model.stan().haslo = opt.haslo;
        zapiszStan();
    }
    if (!otworzLacze(blad))
        return false;
    // The option is in seconds, and this timer repeats for the whole run.
    if (opt.niezamawianeCoS > 0)
        zegarNiezamawianych.start(opt.niezamawianeCoS * 1000);
    if (opt.liniaRzeczywista)
        zegarLosowychNiezamawianych.start(linia.doNastepnejNiezamawianej());
    return true;
}

QString CSymulator::sciezka() const
{
    return lacze ? lacze->sciezka() : QString();
}

bool CSymulator::otworzLacze(QString *blad)
{
    if (!opt.urzadzenie.isEmpty()) {
        auto *l = new CLaczeSzeregowe(this);
        lacze = l;
        connect(l, &CLacze::polaczono, this, &CSymulator::polaczono);
        // On failure lacze goes back to null, so podlaczony() stays false and podlacz() can try
        // again.
        if (!l->otworz(opt.urzadzenie, opt.predkosc, blad)) {
            delete l;
            lacze = nullptr;
            return false;
        }
    } else {
        auto *l = new CLaczePty(this);
        if (!l->otworz(blad)) {
            delete l;
            return false;
        }
        lacze = l;
        connect(l, &CLacze::polaczono, this, &CSymulator::polaczono);
        // A link that cannot be made closes the new pseudo-terminal too.
        if (!ustawDowiazanie(blad)) {
            delete l;
            lacze = nullptr;
            return false;
        }
    }
    nadawanie.ustawLacze(lacze);
    connect(lacze, &CLacze::odebrano, this, &CSymulator::odebrano);
    connect(lacze, &CLacze::rozlaczono, this, &CSymulator::rozlaczono);
    return true;
}

void CSymulator::odlacz()
{
    if (!lacze)
        return;
    // The link goes first, while lacze still names the line whose path it is checked against.
    usunDowiazanie();
    CLacze *l = lacze;
    lacze = nullptr;
    nadawanie.ustawLacze(nullptr);
    l->zamknij();
    // deleteLater keeps the object alive until control returns to the event loop. rozlaczono()
    // then resets the receiving side as a hang-up would.
    l->deleteLater();
    rozlaczono();
}

bool CSymulator::podlacz(QString *blad)
{
    return lacze || otworzLacze(blad);
}

bool CSymulator::ustawDowiazanie(QString *blad)
{
    if (opt.dowiazanie.isEmpty())
        return true;
    const QFileInfo fi(opt.dowiazanie);
    // A regular file or a directory at the link path is never replaced.
    if (fi.exists() && !fi.isSymLink()) {
        *blad = QStringLiteral("%1 exists and is not a symbolic link; not replacing it").arg(opt.dowiazanie);
        return false;
    }
    // A new link under a temporary name, renamed over the old one: the path
    // never points nowhere and a stale link from a crashed run is replaced.
    const QByteArray cel = QFile::encodeName(lacze->sciezka());
    const QByteArray sciezka = QFile::encodeName(opt.dowiazanie);
    // The temporary name carries the process id, and a leftover of that name is removed first,
    // since symlink() fails on an existing path.
    const QByteArray tymczasowa = sciezka + ".tmp" + QByteArray::number(qint64(::getpid()));
    ::unlink(tymczasowa.constData());
    // The error text, with errno, is built before the cleanup unlink, which could change errno.
    if (::symlink(cel.constData(), tymczasowa.constData()) != 0 ||
        ::rename(tymczasowa.constData(), sciezka.constData()) != 0) {
        *blad = QStringLiteral("cannot make the link %1: %2")
                    .arg(opt.dowiazanie, QString::fromLocal8Bit(strerror(errno)));
        ::unlink(tymczasowa.constData());
        return false;
    }
    return true;
}

void CSymulator::usunDowiazanie()
{
    // Without a line there is no target to compare, so the link is left alone.
    if (opt.dowiazanie.isEmpty() || !lacze)
        return;
    // Only our own link: another simulator may have taken the path over.
    if (QFileInfo(opt.dowiazanie).symLinkTarget() == QFileInfo(lacze->sciezka()).absoluteFilePath())
        QFile::remove(opt.dowiazanie);
}

void CSymulator::zmienStan(const std::function<void(StanUrzadzenia &)> &zmiana)
{
    zmiana(model.stan());
    zapiszStan();
}

void CSymulator::ustawAplikacje(bool dziala)
{
    model.ustawAplikacje(dziala);
    zapiszStan();
}

void CSymulator::zapiszStan()
{
    QString powod;
    // Without a state file nothing is written. A failed write is only reported, and the in-memory
    // state keeps the change.
    if (!plikStanu.isEmpty() && !PlikStanu(plikStanu).zapisz(model.stan(), &powod))
        emit komunikat(QStringLiteral("State not saved: %1").arg(powod));
}

void CSymulator::polaczono()
{
    // A new connection starts with an empty buffer and no pending ERROR or flood, so older bytes
    // never join its first request.
    bufor.clear();
    smiec = odrzucanie = false;
    if (opt.slad)
        emit slad(QStringLiteral("-- line opened by the other end"));
}

void CSymulator::rozlaczono()
{
    // Queued replies are dropped, so nothing meant for the old peer reaches a new one, and an open
    // SMS prompt is abandoned.
    nadawanie.wyczysc();
    bufor.clear();
    smiec = odrzucanie = false;
    zegarCiszy.stop();
    zegarSms.stop();
    model.modem().przerwijTresc();
    if (opt.slad)
        emit slad(QStringLiteral("-- line closed"));
}

void CSymulator::odebrano(const QByteArray &bajty)
{
    // Every receipt restarts the silence timer, even during a flood, so odrzucanie ends only after
    // the sender has been quiet for ciszaMs.
    zegarCiszy.start();
    if (model.czekaNaTrescSms())
        zegarSms.start();
    if (odrzucanie)
        return;
    bufor += bajty;
    przetwarzaj();
    // This is checked after complete requests are taken out, so only an unfinished remainder
    // counts. 5000 bytes with no request end trip it, while 5000 bytes of short requests do not.
    if (bufor.size() > maksBufor) {
        // No request is this long: drop everything until the sender pauses.
        bufor.clear();
        smiec = odrzucanie = true;
        model.modem().przerwijTresc();
        zegarSms.stop();
        emit komunikat(QStringLiteral("Input flood: dropped until the line is quiet"));
    }
}

void CSymulator::przetwarzaj()
{
    for (;;) {
        // ocen() is told whether the modem waits for SMS text, because that text ends differently
        // from an AT line.
        const DzielnikZadan::Ocena o = DzielnikZadan::ocen(bufor, model.czekaNaTrescSms());
        if (o.rodzaj == DzielnikZadan::Zadanie) {
            const QByteArray zadanie = bufor.mid(o.pomin, o.dlugosc);
            bufor.remove(0, o.pomin + o.dlugosc);
            // Garbage seen before this request gets one ERROR, ahead of the request's own reply.
            if (smiec) {
                smiec = false;
                wyslij(blad);
            }
            obsluzZadanie(zadanie);
        } else if (o.rodzaj == DzielnikZadan::Smiec) {
            // The skipped bytes and the one bad byte are dropped, and the loop looks at what
            // follows.
            bufor.remove(0, o.pomin + 1);
            smiec = true;
        } else {
            // An incomplete request stays in the buffer for the next receipt or for the silence
            // timer.
            bufor.remove(0, o.pomin);
            return;
        }
    }
}

void CSymulator::obsluzZadanie(const QByteArray &zadanie)
{
    // This is decided before the model runs, as the request may open or close the SMS prompt. Text
    // typed at the prompt counts as modem traffic.
    const bool modemowa = model.czekaNaTrescSms() || zadanie.left(2).toUpper() == "AT";
    Reakcja r;
    // The refusal list is not checked at the prompt, so message text is never refused.
    if (!model.czekaNaTrescSms() && zaczynaSieOd(zadanie, opt.odmawiane)) {
        // Refused before it takes effect: the state stays as it was.
        r.odpowiedz = opt.odpowiedzOdmowy;
        if (modemowa && model.modem().echo)
            r.echo = zadanie;
    } else {
        r = model.obsluz(zadanie);
    }
    if (r.stanZmieniony)
        zapiszStan();
    // The prompt timer starts when a request opens the prompt and stops once the text closes it.
    if (model.czekaNaTrescSms())
        zegarSms.start();
    else
        zegarSms.stop();
    const bool pomin = zaczynaSieOd(zadanie, opt.pomijane);
    const bool szum = zaczynaSieOd(zadanie, opt.zaszumiane);
    if (opt.slad)
        emit slad(QStringLiteral("<- %1\n-> %2%3%4")
                      .arg(czytelnie(zadanie), czytelnie(r.echo + r.odpowiedz),
                           pomin ? QStringLiteral("  (dropped)") : QString(),
                           szum && !pomin ? QStringLiteral("  (with noise)") : QString()));
    wyslijOdpowiedz(r, modemowa, szum, pomin);
}

void CSymulator::wyslijOdpowiedz(const Reakcja &r, bool modemowa, bool zaszumiona, bool pominieta)
{
    if (!lacze || !lacze->polaczone())
        return;
    // Without the real-line mode or noise, echo and reply go out together as one piece after the
    // latency.
    if (!opt.liniaRzeczywista && !zaszumiona) {
        if (!pominieta)
            wyslij(r.echo + r.odpowiedz, modemowa);
        return;
    }
    // The echo comes as the characters arrive, even when the reply is lost.
    qint64 termin = nadawanie.koniecKolejki();
    // In the real-line mode the echo is queued on its own, followed by a pause. With noise alone,
    // the echo is put in front of the reply text below.
    if (!r.echo.isEmpty() && opt.liniaRzeczywista) {
        nadawanie.dodaj(r.echo, termin);
        termin += linia.przerwaPoEchu();
    }
    if (pominieta)
        return;
    QByteArray odpowiedz = r.odpowiedz;
    if (!opt.liniaRzeczywista)
        odpowiedz.prepend(r.echo);
    // Latency counts from now, not from the queue's end. With an empty queue at 1000 ms, latency
    // 50 and a 5 ms pause after the echo, the reply is due at max(1005, 1050) = 1050 ms.
    termin = std::max(termin, nadawanie.teraz() + opt.opoznienieMs);
    const QVector<CLiniaRzeczywista::Kawalek> kawalki =
        linia.kawalki(odpowiedz, modemowa, opt.liniaRzeczywista, zaszumiona);
    for (const CLiniaRzeczywista::Kawalek &k : qAsConst(kawalki)) {
        termin += k.przerwaMs;
        // Once a piece is refused, the later pieces of this reply are not queued either.
        if (!nadawanie.dodaj(k.bajty, termin)) {
            emit komunikat(QStringLiteral("Nobody reads the replies: one lost"));
            return;
        }
    }
}

void CSymulator::cisza()
{
    if (model.czekaNaTrescSms())
        return; // the prompt has a limit of its own
    // Silence ends a flood even when nothing is pending.
    odrzucanie = false;
    // Any unfinished request or unreported garbage gets one ERROR and is discarded.
    if (bufor.isEmpty() && !smiec)
        return;
    if (opt.slad)
        emit slad(QStringLiteral("<- %1 (garbage)\n-> %2").arg(czytelnie(bufor), czytelnie(blad)));
    bufor.clear();
    smiec = false;
    wyslij(blad);
}

void CSymulator::ciszaSms()
{
    if (!model.czekaNaTrescSms())
        return;
    // The prompt timed out: the message is abandoned, its partial text dropped and ERROR sent.
    model.modem().przerwijTresc();
    bufor.clear();
    wyslij(blad);
}

void CSymulator::wyslij(const QByteArray &bajty, bool modemowa)
{
    if (bajty.isEmpty() || !lacze || !lacze->polaczone())
        return;
    // In the real-line mode even these ERRORs go through the chunking and pauses of
    // wyslijOdpowiedz().
    if (opt.liniaRzeczywista) {
        wyslijOdpowiedz(Reakcja{bajty, false, {}}, modemowa, false, false);
        return;
    }
    if (!nadawanie.dodaj(bajty, nadawanie.teraz() + opt.opoznienieMs))
        emit komunikat(QStringLiteral("Nobody reads the replies: one lost"));
}

bool CSymulator::liniaBezczynna() const
{
    // Only between exchanges, never inside a reply or a half-received request.
    return lacze && lacze->polaczone() && nadawanie.pusta() && bufor.isEmpty() && !smiec &&
           !model.czekaNaTrescSms();
}

void CSymulator::niezamawiane()
{
    // A tick that finds the line busy is skipped, not made up later.
    if (!liniaBezczynna())
        return;
    if (opt.slad)
        emit slad(QStringLiteral("-> %1 (unsolicited)").arg(czytelnie(opt.tekstNiezamawiany)));
    nadawanie.dodaj(opt.tekstNiezamawiany, nadawanie.teraz());
}

void CSymulator::niezamawianeLosowe()
{
    // The timer is rearmed first, so random unsolicited lines go on even when this one is held
    // back.
    zegarLosowychNiezamawianych.start(linia.doNastepnejNiezamawianej());
    // Inside replies they come with the reply's pieces; a modem at its "> "
    // prompt holds them back.
    if (!lacze || !lacze->polaczone() || !nadawanie.pusta() || model.czekaNaTrescSms())
        return;
    const QByteArray tekst = linia.niezamawianaBezczynna();
    if (opt.slad)
        emit slad(QStringLiteral("-> %1 (unsolicited)").arg(czytelnie(tekst)));
    nadawanie.dodaj(tekst, nadawanie.teraz());
}

void CSymulator::nadeszloSms(int indeks)
{
    // Only the real-line mode announces new messages. At the prompt the announcement is dropped,
    // not delayed.
    if (!opt.liniaRzeczywista || indeks < 0 || !lacze || !lacze->polaczone() || model.czekaNaTrescSms())
        return;
    const QByteArray tekst = CLiniaRzeczywista::liniaCmti(indeks);
    if (opt.slad)
        emit slad(QStringLiteral("-> %1 (unsolicited)").arg(czytelnie(tekst)));
    // After whatever is on its way: a modem never cuts its own reply for it.
    nadawanie.dodaj(tekst, nadawanie.koniecKolejki());
}

QString CSymulator::czytelnie(const QByteArray &bajty)
{
    QString t = QString::fromUtf8(bajty);
    // Each pattern keeps its field name in group 1 and replaces the value up to the next ; or line
    // end with ***. The PIN pattern skips a PIN: preceded by a letter or +, so "PIN:1234;" becomes
    // "PIN:***;".
    static const QRegularExpression sekrety[] = {
        QRegularExpression(QStringLiteral("(DOST:[01],)[^;\\r\\n]*")),
        QRegularExpression(QStringLiteral("(HASLO:)[^;\\r\\n]*")),
        QRegularExpression(QStringLiteral("(?<![A-Za-z+])(PIN:)[^;\\r\\n]*")),
        QRegularExpression(QStringLiteral("(AT\\+CPIN=)[^\\r\\n]*"),
                           QRegularExpression::CaseInsensitiveOption),
        QRegularExpression(QStringLiteral("(AT#FILEPWD=[0-9]*,)[^\\r\\n]*"),
                           QRegularExpression::CaseInsensitiveOption),
    };
    for (const QRegularExpression &w : sekrety)
        t.replace(w, QStringLiteral("\\1***"));
    QString wynik;
    // Masking runs before escaping. CR and LF become \r and \n, and other control bytes and DEL
    // become \xHH, e.g. Ctrl-Z as \x1a.
    for (const QChar c : qAsConst(t)) {
        if (c == QLatin1Char('\r'))
            wynik += QLatin1String("\\r");
        else if (c == QLatin1Char('\n'))
            wynik += QLatin1String("\\n");
        else if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            wynik += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            wynik += c;
    }
    return wynik;
}
