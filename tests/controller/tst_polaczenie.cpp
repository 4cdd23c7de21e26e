// The whole connection sequence against the transmitter simulator over a real
// pseudo-terminal: the controller, the serial link worker and the access
// countdown wired as the main window wires them.
#include "cgdaka.h"
#include "ckrokipolaczenia.h"
#include "covermind.h"
#include "csymulator.h"
#include "ctimerdostepu.h"
#include "parametryportu.h"
#include "serwerwrogi.h"
#include "simharness.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace
{
const int kCzekaj = 20000; // generous: sanitizer builds are several times slower
const QString kHaslo = QStringLiteral("tajne7");
} // namespace

class TestPolaczenie : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pelnaSekwencja();
    void zleHasloKonczyProbe();
    void utraconyPortKonczyWBezczynnym();
    void brakWersjiPowtarzaCykl();
    void portKtoryNieOtwieraSieMowiDlaczego_data();
    void portKtoryNieOtwieraSieMowiDlaczego();
    void hasloLamiaceRamkeNieWychodzi_data();
    void hasloLamiaceRamkeNieWychodzi();

private:
    void polacz();
    void wyslijHaslo(const QString &haslo);
    // Commands as the worker wrote them, in order (the traffic window masks secrets, not the worker).
    QStringList wyslane() const;

    std::unique_ptr<SimHarness> sim;
    std::unique_ptr<CGdaka> gdaka;
    std::unique_ptr<COvermind> overmind;
    std::unique_ptr<CTimerDostepu> dostep;
    std::unique_ptr<CKrokiPolaczenia> kroki;
    QString sciezkaPortu; // empty: the simulator's
    QString hasloWPolu;   // the access panel's password field
    QStringList stany;    // status label texts
    QStringList dobryLog;
    QVector<WpisRuchu> ruch; // the traffic entries
    QStringList rozkazy;     // the commands as written, secrets masked
    int odmowy() const
    {
        return int(std::count_if(ruch.cbegin(), ruch.cend(),
                                 [](const WpisRuchu &w) { return w.rodzaj == RWOdrzucone; }));
    }
    QString odebrane() const
    {
        QString t;
        for (const WpisRuchu &w : ruch)
            t += w.rodzaj == RWWyslane ? QStringLiteral("\n> ") + w.tekst + QLatin1Char('\n') : w.tekst;
        return t;
    }
    QString jakosc;
    int pasekJakosci = -1;
    QString wersja;
};

void TestPolaczenie::init()
{
    sim = std::make_unique<SimHarness>();
    QVERIFY2(sim->start(SimHarness::realLine()), qPrintable(sim->errorText()));
    sim->setPassword(kHaslo);

    gdaka = std::make_unique<CGdaka>();
    overmind = std::make_unique<COvermind>();
    dostep = std::make_unique<CTimerDostepu>(overmind.get());
    kroki = std::make_unique<CKrokiPolaczenia>(gdaka.get(), overmind.get());
    sciezkaPortu.clear();
    hasloWPolu = kHaslo;
    stany.clear();
    dobryLog.clear();
    ruch.clear();
    rozkazy.clear();
    jakosc.clear();
    pasekJakosci = -1;
    wersja.clear();

    CGdaka *g = gdaka.get();
    COvermind *o = overmind.get();
    connect(g, &CGdaka::spawnujZajetosc, o, &COvermind::zbierzZajetosc);
    connect(o, &COvermind::cpnijWDobryLog, o, [this](QString s) { dobryLog << s; });
    connect(g, &CGdaka::rnijWDobryLog, o, [this](QString s) { dobryLog << s; });
    connect(g, &CGdaka::popedzTajmerAktywnosci, dostep.get(),
            qOverload<bool>(&CTimerDostepu::aktualizujZegar));
    connect(g, &CGdaka::rnijWLog, o, [this](const WpisRuchu &w) {
        ruch << w;
        // As the record has them, secrets masked: the simulator's state shows
        // whether the real password went out.
        if (w.rodzaj == RWWyslane)
            rozkazy << w.tekst;
    });
    connect(o, &COvermind::rnijWGdakePolecenie, g, &CGdaka::pognaj);
    connect(o, &COvermind::rnijWWidzetString, o, [this](QString s) { jakosc = s; });
    connect(o, &COvermind::zamknijPortGdaki, g, &CGdaka::zabijPort);
    connect(g, &CGdaka::przetoczWynik, o, &COvermind::odbierzWynik);
    // The connection steps the window and the command-line tool share.
    connect(o, &COvermind::laczGdake, o, [this] {
        // The simulator's port, unless a test names another one.
        const QString sciezka = sciezkaPortu.isEmpty() ? sim->slavePath() : sciezkaPortu;
        kroki->otworzPort(parametryPortu(sciezka), QStringLiteral("Bezczynny - port już otwarty"));
    });
    connect(kroki.get(), &CKrokiPolaczenia::cpnijWDobryLog, o, [this](QString s) { dobryLog << s; });
    connect(o, &COvermind::rnijNowyStanWLabelOdEwidentnieStanu, o, [this](QString s) { stany << s; });
    connect(o, &COvermind::rnijJakoscPasek, o, [this](int n) { pasekJakosci = n; });
    connect(o, &COvermind::rnijWersjaLabeLInne, o, [this](QString s) { wersja = s; });
    connect(o, &COvermind::zapodajOdblokowanie, o, [this] { wyslijHaslo(hasloWPolu); });
    connect(o, &COvermind::zmienStanCfg, o, [this](bool stan) { gdaka->trybKonfiguracji = stan; });
    connect(g, &CGdaka::utraconoPort, o, &COvermind::utraconoPort);

    dostep->odpalTimer1min();
    overmind->napedzStan(SPSprawdzAutokonekt, QStringLiteral("Sprawdzanie opcji automatycznego łączenia"));
}

void TestPolaczenie::cleanup()
{
    if (sim)
        sim->reportIfFailed();
    // The worker goes first: it must not report into a destroyed controller.
    gdaka.reset();
    kroki.reset();
    dostep.reset();
    overmind.reset();
    sim.reset();
}

void TestPolaczenie::wyslijHaslo(const QString &haslo)
{
    if (const PolecenieWsk p = kroki->polecenieHasla(true, haslo, 1))
        gdaka->pognaj(p);
}

void TestPolaczenie::polacz()
{
    overmind->napedzStan(SPLaczenie, QStringLiteral("Czytanie ustawień..."));
}

QStringList TestPolaczenie::wyslane() const
{
    return rozkazy;
}

void TestPolaczenie::pelnaSekwencja()
{
    QCOMPARE(overmind->dawajStan(), SPBezczynny);
    polacz();
    QTRY_COMPARE_WITH_TIMEOUT(overmind->dawajStan(), SPOdpytywanieCSQ, kCzekaj);

    QCOMPARE(stany, (QStringList{"Sprawdzanie opcji automatycznego łączenia", "Maszyna jest gotowa",
                                 "Czytanie ustawień...", "Wysyłanie AT", "Port otwarty...",
                                 "Uzyskiwanie dostępu...", "Hasło OK", "Karta SIM OK", "Odpytywanie CSQ"}));
    QCOMPARE(wyslane(), (QStringList{"AT\r", "DOST:1,***;", "AT+CPIN?\r", "WERSJA;"}));
    QVERIFY(sim->inConfigMode());
    QVERIFY(gdaka->trybKonfiguracji);
    QCOMPARE(wersja, QStringLiteral("Wersja skryptu: 2.10"));
    QVERIFY2(dobryLog.contains("AT OK.") && dobryLog.contains("Hasło zaakceptowane.") &&
                 dobryLog.contains("CPIN OK."),
             qPrintable(dobryLog.join(" | ") + "\n" + odebrane().replace("\r", "\\r")));
    // The SIM query and the version read prolonged access.
    QCOMPARE(dostep->dawajTekst(), QStringLiteral("Pozostało czasu: 14 min"));
    QVERIFY(overmind->czyTimerCSQAktywny());

    // One poll tick, called directly rather than waiting for the timer.
    sim->setSignal(21);
    overmind->timerCSQtrigger();
    QTRY_COMPARE_WITH_TIMEOUT(pasekJakosci, 21, kCzekaj);
    QCOMPARE(jakosc, QStringLiteral("Jakość sygnału: -71 dBm  "));
    QCOMPARE(wyslane().last(), QStringLiteral("AT+CSQ\r"));
}

// A password refused while the connection waits for access ends the attempt:
// idle, with the refusal in the status log, instead of waiting for ever in the
// password step. Once access is granted, a refused retry keeps the connection
// and the access it has.
void TestPolaczenie::zleHasloKonczyProbe()
{
    hasloWPolu = QStringLiteral("zle");
    polacz();
    QTRY_COMPARE_WITH_TIMEOUT(overmind->dawajStan(), SPBezczynny, kCzekaj);
    QCOMPARE(stany.last(), QStringLiteral("Hasło nieprawidłowe"));
    QVERIFY(dobryLog.contains(QStringLiteral("Nieprawidłowe hasło.")));
    QVERIFY(odmowy() > 0);
    QVERIFY(!sim->inConfigMode());
    QVERIFY(!gdaka->trybKonfiguracji);
    QVERIFY(!gdaka->czyPolaczony());
    QVERIFY(!wyslane().contains("AT+CPIN?\r"));

    // The user types the right password and connects again.
    hasloWPolu = kHaslo;
    polacz();
    QTRY_COMPARE_WITH_TIMEOUT(overmind->dawajStan(), SPOdpytywanieCSQ, kCzekaj);
    QVERIFY(sim->inConfigMode());

    const int odmow = odmowy();
    wyslijHaslo(QStringLiteral("zle"));
    QTRY_COMPARE_WITH_TIMEOUT(odmowy(), odmow + 1, kCzekaj);
    QCOMPARE(overmind->dawajStan(), SPOdpytywanieCSQ);
    QVERIFY(gdaka->czyPolaczony());
    QVERIFY(sim->inConfigMode());
}

// The device goes away while connected: the controller ends idle with the
// reason in the status log, and a new connection works once it is back.
void TestPolaczenie::utraconyPortKonczyWBezczynnym()
{
    polacz();
    QTRY_COMPARE_WITH_TIMEOUT(overmind->dawajStan(), SPOdpytywanieCSQ, kCzekaj);
    dobryLog.clear();

    sim->simulator()->odlacz();

    QTRY_COMPARE_WITH_TIMEOUT(overmind->dawajStan(), SPBezczynny, kCzekaj);
    QCOMPARE(stany.last(), QStringLiteral("Bezczynny - utracono port"));
    QVERIFY(!dobryLog.isEmpty());
    const QString linia = dobryLog.first();
    QVERIFY2(linia.startsWith("Utracono połączenie z portem: ") && linia.size() > 31, qPrintable(linia));
    QVERIFY(!overmind->czyTimerCSQAktywny());
    QCOMPARE(dobryLog.filter("Utracono połączenie").size(), 1);

    // Plugged in again: the connect action from the idle state.
    QString blad;
    QVERIFY2(sim->simulator()->podlacz(&blad), qPrintable(blad));
    overmind->napedzStan(SPOtwieraniePortu, QStringLiteral("Wysyłanie AT"));
    QTRY_COMPARE_WITH_TIMEOUT(overmind->dawajStan(), SPOdpytywanieCSQ, kCzekaj);
}

// A transmitter that never answers "WERSJA;": after the version's time limit
// the controller starts polling, goes back to the SIM query and asks for the
// version again (8 -> 7 -> 6 -> 8), and keeps polling meanwhile.
void TestPolaczenie::brakWersjiPowtarzaCykl()
{
    sim->stop();
    QVERIFY2(
        sim->start(SimHarness::realLine() + QStringList{QStringLiteral("--drop"), QStringLiteral("WERSJA;")}),
        qPrintable(sim->errorText()));
    sim->setPassword(kHaslo);

    polacz();
    QTRY_VERIFY_WITH_TIMEOUT(wyslane().count(QStringLiteral("WERSJA;")) >= 2, 40000);

    const QStringList cykl{"Karta SIM OK", "Odpytywanie CSQ", "Bezczynny - nie odczytano wersji",
                           "Karta SIM OK"};
    const int od = stany.indexOf(cykl.first());
    QVERIFY2(od >= 0 && stany.mid(od, cykl.size()) == cykl, qPrintable(stany.join(" | ")));
    const QStringList po = wyslane().mid(wyslane().indexOf(QStringLiteral("WERSJA;")));
    QCOMPARE(po.mid(0, 3), (QStringList{"WERSJA;", "AT+CPIN?\r", "WERSJA;"}));
    // The value is appended without a space, as the label has always shown it.
    QCOMPARE(wersja, QStringLiteral("Wersja skryptu: nieodczytanaBŁAD WERSJI"));
    QVERIFY(overmind->czyTimerCSQAktywny());
}

void TestPolaczenie::portKtoryNieOtwieraSieMowiDlaczego_data()
{
    QTest::addColumn<QString>("port"); // {serwer}: a raw server of the test's own
    QTest::addColumn<QString>("stan");
    QTest::addColumn<QString>("powod");
    QTest::newRow("missing device") << "/dev/nie-ma-takiego-portu"
                                    << "Bezczynny - port nie istnieje"
                                    << "Port nie istnieje";
    QTest::newRow("server refuses") << "rfc2217://127.0.0.1:1"
                                    << "Bezczynny - nie połączono z serwerem"
                                    << "Serwer 127.0.0.1:1 odmówił połączenia";
    QTest::newRow("raw server named as rfc2217") << "rfc2217://{serwer}"
                                                 << "Bezczynny - nie połączono z serwerem"
                                                 << "nie mówi protokołem Telnet";
}

// A port that does not open leaves the controller idle and sends nothing; the
// state and the status log both say what happened (a network port opens on
// the event loop), never that a port is "in use" when it is not.
void TestPolaczenie::portKtoryNieOtwieraSieMowiDlaczego()
{
    QFETCH(QString, port);
    QFETCH(QString, stan);
    QFETCH(QString, powod);
    SerwerWrogi surowy(SerwerWrogi::DaneZamiastNegocjacji);
    QVERIFY(surowy.start());
    sciezkaPortu = port.replace(QLatin1String("{serwer}"), QStringLiteral("127.0.0.1:%1").arg(surowy.port()));
    QSignalSpy otwarte(kroki.get(), &CKrokiPolaczenia::portOtwarty);
    polacz();
    QTRY_COMPARE_WITH_TIMEOUT(overmind->dawajStan(), SPBezczynny, kCzekaj);
    QCOMPARE(stany.last(), stan);
    QVERIFY(otwarte.isEmpty());
    QVERIFY(wyslane().isEmpty());
    QVERIFY2(dobryLog.filter(QStringLiteral("w użyciu")).isEmpty(), qPrintable(dobryLog.join(" | ")));
    QVERIFY2(dobryLog.last().contains(powod), qPrintable(dobryLog.last()));
}

void TestPolaczenie::hasloLamiaceRamkeNieWychodzi_data()
{
    QTest::addColumn<QString>("haslo");
    QTest::newRow("quote ends AT#FILEPWD's quoted value") << QStringLiteral("ab\"cd");
    QTest::newRow("semicolon ends the DOST frame") << QStringLiteral("ab;DOST:0,x");
    QTest::newRow("carriage return") << QStringLiteral("ab\rcd");
}

// The password goes inside "DOST:1,...;": one that would break the frame is
// not sent at all, the status log says why, and the sequence waits.
void TestPolaczenie::hasloLamiaceRamkeNieWychodzi()
{
    QFETCH(QString, haslo);
    hasloWPolu = haslo;
    polacz();
    QTRY_COMPARE_WITH_TIMEOUT(overmind->dawajStan(), SPWpisywanieHasla, kCzekaj);
    QTRY_VERIFY_WITH_TIMEOUT(dobryLog.join("|").contains(QStringLiteral("Hasło dostępu")), kCzekaj);
    QCOMPARE(wyslane(), QStringList{"AT\r"});
    QVERIFY(!sim->inConfigMode());
}

QTEST_GUILESS_MAIN(TestPolaczenie)
#include "tst_polaczenie.moc"
