// The connection controller's state machine: each transition as one row,
// with everything the controller emits on the way, in order.
#include "covermind.h"
#include "rejestrator.h"

#include <QTest>
#include <QTimer>

#include <memory>

namespace
{

// What a transition's state entry emits for the idle state.
QStringList wejscieBezczynny(const QString &tekst)
{
    return {"stan:" + tekst, "dobry:Bezczynny", "guzik:Połącz", "guzikUst:Próbuj połączyć",
            "glowny:1",      "ustawien:1",      "panele:0",     "log:Bezczynny",
            "zamknij"};
}

// Entry of a state of the connected road: its status text, "Rozłącz" on both
// buttons, the buttons' lock and the panels, then the state's own actions.
QStringList wejsciePolaczone(const QString &tekst, bool zablokowane, bool panele, const QStringList &dalej)
{
    // A locked entry disables both buttons ("0"), so the user cannot press them while that state's
    // command is pending.
    const QString guziki = zablokowane ? QStringLiteral("0") : QStringLiteral("1");
    return QStringList{"stan:" + tekst,    "guzik:Rozłącz",      "guzikUst:Rozłącz",
                       "glowny:" + guziki, "ustawien:" + guziki, panele ? "panele:1" : "panele:0"} +
           dalej;
}

// State 3: buttons free and panels off. The log comes first, then the bar and then the AT command,
// whose CR the recorder shows escaped.
QStringList wejscieAT(const QString &tekst)
{
    return wejsciePolaczone(tekst, false, false,
                            {"log:Otworzono port, wysyłanie komendy AT", "pasek:1", "polecenie:AT\\r"});
}

// State 7: buttons locked and panels on. Here the command comes before the bar, the reverse of
// state 3.
QStringList wejscieCPIN(const QString &tekst)
{
    return wejsciePolaczone(tekst, true, true,
                            {"log:WERSJA zwrócnona, wysyłanie CPIN", "polecenie:AT+CPIN?\\r", "pasek:1"});
}

// The version request carries no CR, unlike the AT commands.
QStringList wejscieWersja(const QString &tekst)
{
    return wejsciePolaczone(tekst, false, false,
                            {"log:Komenda AT OK, wysyłanie WERSJA", "polecenie:WERSJA;", "pasek:1"});
}

// State 8 sends no command of its own; its polling comes from the CSQ timer.
QStringList wejscieCSQ(const QString &tekst)
{
    return wejsciePolaczone(tekst, false, true, {"log:CPIN odebrane prawidłowo, start CSQ"});
}

QStringList wejsciePortu(const QString &tekst)
{
    // The opening may take seconds (a network port): "Rozłącz" calls it off.
    return {"stan:" + tekst,
            "guzik:Rozłącz",
            "guzikUst:Rozłącz",
            "glowny:1",
            "ustawien:1",
            "panele:0",
            "log:Próba otwarcia portu",
            "dobry:Próba otwarcia portu szeregowego...",
            "laczGdake"};
}

// One fixed result with the given code and value, carrying kBezKomunikatu as its third field.
PolecenieWsk wynik(KodWyniku kod, const QString &wartosc = QString())
{
    return CStalyWynik::z({WynikPolecenia(wartosc, kod, kBezKomunikatu)});
}

} // namespace

class TestCOvermind : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void przejscia_data();
    void przejscia();
    void stanSpozaTabeliNieZatrzymujeOdpytywania();
    void guzikiPaneliWKolejnosci();
    void odpytywanieCSQ();
    void odpytywanieWlaczaSieZnowuWStanie7();
    void timerCSQTyka();
    void utraconyPortKonczyWBezczynnym();
    void wygasniecieDostepuNieZmieniaStanu();

private:
    // Plays the main window's port-open handler, run synchronously inside
    // state 2: the port opens or it does not.
    void podlaczOtwieraniePortu();

    std::unique_ptr<COvermind> overmind;
    std::unique_ptr<Rejestrator> rej;
    // Read by the port-open handler at the moment laczGdake fires, so a row sets it after
    // preparation and before the transition.
    bool portWolny = true;
};

// A fresh controller and recorder for every row. The recorder connects to laczGdake before the
// port handler does, so "laczGdake" is recorded before the nested transition that the handler
// starts.
void TestCOvermind::init()
{
    overmind = std::make_unique<COvermind>();
    rej = std::make_unique<Rejestrator>(overmind.get());
    portWolny = true;
    podlaczOtwieraniePortu();
}

void TestCOvermind::cleanup()
{
    // The recorder goes first, so its connections are gone before the controller is destroyed.
    rej.reset();
    overmind.reset();
}

void TestCOvermind::podlaczOtwieraniePortu()
{
    // A direct connection in one thread: the nested napedzStan runs inside the laczGdake emission,
    // so entering state 2 leads on to 3 or 9 before the outer call returns.
    connect(overmind.get(), &COvermind::laczGdake, overmind.get(), [this] {
        if (portWolny)
            overmind->napedzStan(SPWysylanieAT, QStringLiteral("Port otwarty..."));
        else
            overmind->napedzStan(SPBezczynny, QStringLiteral("Bezczynny - port już otwarty"));
    });
}

void TestCOvermind::przejscia_data()
{
    // Each row either drives a state with a text or delivers one result. The expected list covers
    // only what follows the preparation step, since the recorder is cleared after it.
    QTest::addColumn<int>("przed");         // state driven to first (-1: none), its output not checked
    QTest::addColumn<bool>("autokonektWl"); // the autoconnect box, -
    QTest::addColumn<bool>("wolny");        // whether the port opens
    QTest::addColumn<int>("doStanu");       // napedzStan with this state ...
    QTest::addColumn<QString>("tekst");     // ... and text; or, when doStanu < 0:
    QTest::addColumn<KodWyniku>("kod");     // a delivered result with this code
    QTest::addColumn<int>("stanPo");
    QTest::addColumn<bool>("timerCSQ");
    QTest::addColumn<QStringList>("oczekiwane");

    const QString sprawdzanie = QStringLiteral("Sprawdzanie opcji automatycznego łączenia");
    // State 0 reads the autoconnect box: off leads to idle 9 with "Maszyna jest gotowa", on leads
    // to 1 with the same text and nothing more.
    QTest::newRow("0 autoconnect off -> 9")
        << -1 << false << true << 0 << sprawdzanie << KRBrak << 9 << false
        << (QStringList{"stan:" + sprawdzanie} + wejscieBezczynny("Maszyna jest gotowa"));
    QTest::newRow("0 autoconnect on -> 1") << -1 << true << true << 0 << sprawdzanie << KRBrak << 1 << false
                                           << QStringList{"stan:" + sprawdzanie, "stan:Maszyna jest gotowa"};
    QTest::newRow("1 entry does nothing")
        << -1 << false << true << 1 << "x" << KRBrak << 1 << false << QStringList{"stan:x"};
    // Preparation puts the controller in state 1. Driving 5 then passes through 2, which opens the
    // port, and ends in 3 or 9 depending on `wolny`.
    QTest::newRow("5 port free -> 2 -> 3")
        << 1 << true << true << 5 << "Czytanie ustawień..." << KRBrak << 3 << false
        << (QStringList{"stan:Czytanie ustawień..."} + wejsciePortu("Wysyłanie AT") +
            wejscieAT("Port otwarty..."));
    QTest::newRow("5 port busy -> 2 -> 9")
        << 1 << true << false << 5 << "Czytanie ustawień..." << KRBrak << 9 << false
        << (QStringList{"stan:Czytanie ustawień..."} + wejsciePortu("Wysyłanie AT") +
            wejscieBezczynny("Bezczynny - port już otwarty"));
    QTest::newRow("9 connect, port opened -> 3") << 9 << false << true << 3 << "Port otwarty..." << KRBrak
                                                 << 3 << false << wejscieAT("Port otwarty...");
    QTest::newRow("9 connect, not opened -> 9")
        << 9 << false << true << 9 << "Bezczynny - niepowodzenie" << KRBrak << 9 << false
        << wejscieBezczynny("Bezczynny - niepowodzenie");
    // Preparing state 8 started the CSQ timer; entering 9 must leave it stopped.
    QTest::newRow("8 disconnect -> 9 stops polling")
        << 8 << false << true << 9 << "Bezczynny - rozłączono" << KRBrak << 9 << false
        << wejscieBezczynny("Bezczynny - rozłączono");
    QTest::newRow("4 entry asks for the password")
        << 3 << false << true << 4 << "Uzyskiwanie dostępu..." << KRBrak << 4 << false
        << QStringList{"stan:Uzyskiwanie dostępu...", "log:Wpisywanie hasła...", "odblokowanie"};
    QTest::newRow("result 40 -> 4") << 3 << false << true << -1 << "" << KRModemOdpowiada << 4 << false
                                    << QStringList{"stan:Uzyskiwanie dostępu...",
                                                   "log:Wpisywanie hasła...", "odblokowanie"};
    QTest::newRow("result 41 (silent modem) -> 4")
        << 3 << false << true << -1 << "" << KRModemMilczy << 4 << false
        << QStringList{"stan:Uzyskiwanie dostępu...", "log:Wpisywanie hasła...", "odblokowanie"};
    QTest::newRow("result 57 -> cfg on, 7") << 4 << false << true << -1 << "" << KRHasloPrzyjete << 7 << false
                                            << (QStringList{"cfg:1"} + wejscieCPIN("Hasło OK"));
    // On a refused password the cfg flag is switched off after the idle entry, while an accepted
    // one switches it on before entering 7.
    QTest::newRow("result 56 -> 9, cfg off")
        << 4 << false << true << -1 << "" << KRHasloOdrzucone << 9 << false
        << (wejscieBezczynny("Hasło nieprawidłowe") + QStringList{"cfg:0"});
    QTest::newRow("result 37 -> 6") << 7 << false << true << -1 << "" << KRSimGotowa << 6 << false
                                    << wejscieWersja("Karta SIM OK");
    QTest::newRow("result 35 -> 6, not stopping") << 7 << false << true << -1 << "" << KRSimNiegotowa << 6
                                                  << false << wejscieWersja("Karta SIM niegotowa");
    QTest::newRow("result 33 -> version label, 8")
        << 6 << false << true << -1 << "2.10" << KRWersja << 8 << true
        << (QStringList{"wersja:Wersja skryptu: 2.10"} + wejscieCSQ("Odpytywanie CSQ"));
    // Unlike code 33, the state 8 entry comes before the version label, and the result's value
    // follows "nieodczytana" with no separator. The timer started in 8 is still running in 7.
    QTest::newRow("result 34 -> 8 then 7 again")
        << 6 << false << true << -1 << "BŁAD WERSJI" << KRBrakWersji << 7 << true
        << (wejscieCSQ("Odpytywanie CSQ") + QStringList{"wersja:Wersja skryptu: nieodczytanaBŁAD WERSJI"} +
            wejscieCPIN("Bezczynny - nie odczytano wersji"));
    QTest::newRow("result 57 while connected runs 7 again")
        << 8 << false << true << -1 << "" << KRHasloPrzyjete << 7 << true
        << (QStringList{"cfg:1"} + wejscieCPIN("Hasło OK"));
    // State 42 is not handled: the controller stores it, turns the panels off, restores the
    // connect buttons and closes the port, without writing a log entry.
    QTest::newRow("other value -> safe, port closed")
        << 3 << false << true << 42 << "dziwny" << KRBrak << 42 << false
        << QStringList{"stan:dziwny", "panele:0",   "guzik:Połącz", "guzikUst:Próbuj połączyć",
                       "glowny:1",    "ustawien:1", "zamknij"};
}

void TestCOvermind::przejscia()
{
    QFETCH(int, przed);
    QFETCH(bool, autokonektWl);
    QFETCH(bool, wolny);
    QFETCH(int, doStanu);
    QFETCH(QString, tekst);
    QFETCH(KodWyniku, kod);
    QFETCH(int, stanPo);
    QFETCH(bool, timerCSQ);
    QFETCH(QStringList, oczekiwane);

    // Set before the preparation and the transition, since entering state 0 reads it.
    overmind->ustawAutokonekt(autokonektWl);
    if (przed >= 0)
        overmind->napedzStan(StanProgramu(przed), QStringLiteral("przygotowanie"));
    // Set after preparation, so the preparation step runs with the port free as `init` left it.
    portWolny = wolny;
    rej->wyczysc();

    if (doStanu >= 0)
        overmind->napedzStan(StanProgramu(doStanu), tekst);
    else
        overmind->odbierzWynik(wynik(kod, tekst));

    QCOMPARE(rej->zdarzenia, oczekiwane);
    QCOMPARE(int(overmind->dawajStan()), stanPo);
    QCOMPARE(overmind->czyTimerCSQAktywny(), timerCSQ);
}

void TestCOvermind::stanSpozaTabeliNieZatrzymujeOdpytywania()
{
    overmind->napedzStan(SPOdpytywanieCSQ, QStringLiteral("Odpytywanie CSQ"));
    QVERIFY(overmind->czyTimerCSQAktywny());
    rej->wyczysc();
    // 10 is outside the handled states, yet the timer keeps running and no log entry is written.
    overmind->napedzStan(StanProgramu(10), QStringLiteral("poza"));
    QVERIFY(overmind->czyTimerCSQAktywny());
    QVERIFY(!rej->zdarzenia.join('|').contains("log:"));
}

void TestCOvermind::guzikiPaneliWKolejnosci()
{
    overmind->aktivovatGuziki(true);
    overmind->aktivovatGuziki(false);
    // Each aktivovatGuziki call emits the five panel signals in this fixed order.
    QCOMPARE(rej->panele, (QStringList{"ogolne:1", "sms:1", "inne:1", "tresci:1", "dostep:1", "ogolne:0",
                                       "sms:0", "inne:0", "tresci:0", "dostep:0"}));
}

// A tick sends only when polling is on and the worker is idle; a busy tick is lost.
void TestCOvermind::odpytywanieCSQ()
{
    // Polling is off at start, so a tick sends nothing until state 7 turns it on.
    QVERIFY(!overmind->czyOdpytywacCSQ());
    overmind->timerCSQtrigger();
    QVERIFY2(rej->polecenia.isEmpty(), "polling is off until state 7");

    overmind->napedzStan(SPWysylanieCPIN, QStringLiteral("Hasło OK"));
    overmind->napedzStan(SPOdpytywanieCSQ, QStringLiteral("Odpytywanie CSQ"));
    rej->wyczysc();

    // With the worker busy, a tick sends nothing and nothing is queued: the next idle tick sends
    // exactly one command.
    overmind->zbierzZajetosc(true);
    overmind->timerCSQtrigger();
    QCOMPARE(rej->zdarzenia, QStringList());

    overmind->zbierzZajetosc(false);
    overmind->timerCSQtrigger();
    QCOMPARE(rej->zdarzenia, QStringList{"polecenie:AT+CSQ\\r"});

    // Toggled off, two ticks add nothing (still 1); toggled back on, the next tick sends the
    // second command.
    overmind->togglujOdpytywanieCSQBoWkurza();
    overmind->timerCSQtrigger();
    overmind->timerCSQtrigger();
    QCOMPARE(rej->polecenia.size(), 1);

    overmind->togglujOdpytywanieCSQBoWkurza();
    overmind->timerCSQtrigger();
    QCOMPARE(rej->polecenia.size(), 2);
    // Every poll is its own command; none is shared with an earlier one.
    QVERIFY(rej->polecenia.at(0) != rej->polecenia.at(1));
    // The poll command does not ask to keep access alive.
    QVERIFY(!rej->polecenia.at(0)->podtrzymujDostep);
}

void TestCOvermind::odpytywanieWlaczaSieZnowuWStanie7()
{
    overmind->napedzStan(SPWysylanieCPIN, QStringLiteral("Hasło OK"));
    // The user switches polling off in state 7, then disconnects; entering 7 again switches it
    // back on.
    overmind->togglujOdpytywanieCSQBoWkurza();
    overmind->napedzStan(SPBezczynny, QStringLiteral("Bezczynny - rozłączono"));
    QVERIFY2(!overmind->czyOdpytywacCSQ(), "state 9 leaves the flag as it was");
    overmind->napedzStan(SPWysylanieCPIN, QStringLiteral("Hasło OK"));
    QVERIFY(overmind->czyOdpytywacCSQ());
}

// The real 3000 ms timer drives the same tick (3 s is short enough to wait for).
void TestCOvermind::timerCSQTyka()
{
    // The test takes the first QTimer child of the controller as the CSQ timer: it repeats every
    // 3000 ms and is idle before state 8.
    auto *timer = overmind->findChild<QTimer *>();
    QVERIFY(timer);
    QCOMPARE(timer->interval(), 3000);
    QVERIFY(!timer->isSingleShot());
    QVERIFY(!timer->isActive());

    overmind->napedzStan(SPWysylanieCPIN, QStringLiteral("Hasło OK"));
    // The worker is marked idle so the first real tick is not dropped as busy.
    overmind->zbierzZajetosc(false);
    overmind->napedzStan(SPOdpytywanieCSQ, QStringLiteral("Odpytywanie CSQ"));
    rej->wyczysc();
    // Allows up to 10 s for a 3 s tick.
    QTRY_COMPARE_WITH_TIMEOUT(rej->polecenia.size(), 1, 10000);
    QCOMPARE(rej->zdarzenia.first(), QStringLiteral("polecenie:AT+CSQ\\r"));
}

void TestCOvermind::utraconyPortKonczyWBezczynnym()
{
    overmind->napedzStan(SPWysylanieCPIN, QStringLiteral("Hasło OK"));
    overmind->napedzStan(SPOdpytywanieCSQ, QStringLiteral("Odpytywanie CSQ"));
    rej->wyczysc();

    // The reason goes out through the "dobry" log first. Then the idle entry follows with its own
    // fixed text, and the timer is stopped.
    overmind->utraconoPort(QStringLiteral("urządzenie odłączone"));

    QCOMPARE(overmind->dawajStan(), SPBezczynny);
    QVERIFY(!overmind->czyTimerCSQAktywny());
    QCOMPARE(rej->zdarzenia, QStringList{"dobry:Utracono połączenie z portem: urządzenie odłączone"} +
                                 wejscieBezczynny("Bezczynny - utracono port"));
}

void TestCOvermind::wygasniecieDostepuNieZmieniaStanu()
{
    overmind->napedzStan(SPWysylanieCPIN, QStringLiteral("Hasło OK"));
    overmind->napedzStan(SPOdpytywanieCSQ, QStringLiteral("Odpytywanie CSQ"));
    rej->wyczysc();

    // Empties the quality bar and sets the status and quality texts without changing state. The
    // timer keeps ticking, but polling is switched off, so a tick sends nothing.
    overmind->wygasDostep(QStringLiteral("Bezczynny"), QStringLiteral("Jakość sygnału: ?"));

    QCOMPARE(rej->zdarzenia, (QStringList{"jakoscPasek:0", "stan:Bezczynny", "jakosc:Jakość sygnału: ?"}));
    QCOMPARE(overmind->dawajStan(), SPOdpytywanieCSQ);
    QVERIFY(overmind->czyTimerCSQAktywny());
    QVERIFY(!overmind->czyOdpytywacCSQ());
    overmind->timerCSQtrigger();
    QVERIFY(rej->polecenia.isEmpty());
}

QTEST_GUILESS_MAIN(TestCOvermind)
#include "tst_covermind.moc"
