// The configuration-access countdown, driven tick by tick (never by waiting).
#include "covermind.h"
#include "ctimerdostepu.h"
#include "rejestrator.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

// Tests drive the countdown by calling aktualizujZegar directly through tyknij, never by waiting
// on the real one-minute timer.
class TestTimerDostepu : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void poUtworzeniu();
    void odliczaniePietnastuMinut();
    void restartPrzyAktywnosci();
    void zabijTimer_data();
    void zabijTimer();
    void kazdyNaturalnyKoniecZglaszany_data();
    void kazdyNaturalnyKoniecZglaszany();
    void zabijTimerNaZakonczonymNieStartujeNowego_data();
    void zabijTimerNaZakonczonymNieStartujeNowego();
    void zabijTimerPrzedStartem();

private:
    void tyknij(int razy);
    // Returns the first QTimer child of the countdown, so its interval and remaining time can be
    // checked.
    QTimer *timer() const { return td->findChild<QTimer *>(); }

    std::unique_ptr<COvermind> overmind;
    std::unique_ptr<Rejestrator> rej;
    std::unique_ptr<CTimerDostepu> td;
};

void TestTimerDostepu::init()
{
    overmind = std::make_unique<COvermind>();
    rej = std::make_unique<Rejestrator>(overmind.get());
    td = std::make_unique<CTimerDostepu>(overmind.get());
    // Both connections use td as context, so they go away with it. They append to the recorder's
    // list, so countdown signals stay in order with the controller's events.
    connect(td.get(), &CTimerDostepu::czasMinal, td.get(), [this] { rej->zdarzenia << "czasMinal"; });
    connect(td.get(), &CTimerDostepu::wyszarzSignal, td.get(),
            [this](bool czy) { rej->zdarzenia << QStringLiteral("wyszarz:%1").arg(int(czy)); });
    // Connected and polling, as when the countdown normally runs out.
    overmind->napedzStan(SPWysylanieCPIN, QStringLiteral("Hasło OK"));
    overmind->napedzStan(SPOdpytywanieCSQ, QStringLiteral("Odpytywanie CSQ"));
    // Drops the events produced by the setup transitions.
    rej->wyczysc();
}

void TestTimerDostepu::cleanup()
{
    // Reverse of creation: the countdown and the recorder both hold the controller.
    td.reset();
    rej.reset();
    overmind.reset();
}

void TestTimerDostepu::tyknij(int razy)
{
    // One call without arguments counts as one elapsed minute.
    for (int i = 0; i < razy; ++i)
        td->aktualizujZegar();
}

// The expected end of a countdown: bar at 0, idle state text, unknown quality, czasMinal, then the
// panels un-greyed. The copy without czasMinal is for a quiet end.
const QStringList kKoniec{"jakoscPasek:0", "stan:Bezczynny", "jakosc:Jakość sygnału: ?", "czasMinal",
                          "wyszarz:0"};
const QStringList kKoniecBezZgloszenia{"jakoscPasek:0", "stan:Bezczynny", "jakosc:Jakość sygnału: ?",
                                       "wyszarz:0"};

void TestTimerDostepu::poUtworzeniu()
{
    QSignalSpy teksty(td.get(), &CTimerDostepu::zmienionoTekst);
    QCOMPARE(td->dawajTekst(), QStringLiteral("Tryb konfiguracji zablokowany"));
    QCOMPARE(CTimerDostepu::podpowiedz(),
             QStringLiteral("Czas pozostały do wyłączenia dostępu do konfiguracji"));
    // Starts at 15 minutes and is not counting until started.
    QCOMPARE(td->dawajPozostaloMinut(), 15);
    QVERIFY(!td->czyOdlicza());
    // The timer fires every minute and repeats.
    QCOMPARE(timer()->interval(), 60000);
    QVERIFY(!timer()->isSingleShot());

    // Starting the one-minute timer touches neither the minutes nor the text.
    td->odpalTimer1min();
    QVERIFY(td->czyOdlicza());
    QCOMPARE(td->dawajPozostaloMinut(), 15);
    QCOMPARE(td->dawajTekst(), QStringLiteral("Tryb konfiguracji zablokowany"));
    QVERIFY(teksty.isEmpty());
}

// 15 ticks count 14 .. 0; the 16th ends the countdown without touching the state.
void TestTimerDostepu::odliczaniePietnastuMinut()
{
    QSignalSpy teksty(td.get(), &CTimerDostepu::zmienionoTekst);
    td->odpalTimer1min();
    // Tick k leaves 15 − k minutes, and each tick emits exactly one text change. For example, the
    // fifth tick shows 10 min and makes five changes in total.
    for (int zostalo = 14; zostalo >= 0; --zostalo) {
        tyknij(1);
        QCOMPARE(td->dawajTekst(), QStringLiteral("Pozostało czasu: %1 min").arg(zostalo));
        // Every change reaches the view that shows it.
        QCOMPARE(teksty.size(), 15 - zostalo);
        QCOMPARE(teksty.last().at(0).toString(), td->dawajTekst());
    }
    // Reaching 0 min emits nothing to the controller; the end comes only on the next tick.
    QVERIFY(rej->zdarzenia.isEmpty());
    QVERIFY(overmind->czyOdpytywacCSQ());

    // The sixteenth tick ends the countdown.
    tyknij(1);
    QCOMPARE(rej->zdarzenia, kKoniec);
    QCOMPARE(td->dawajTekst(), QStringLiteral("Tryb konfiguracji niedostępny"));
    QCOMPARE(teksty.last().at(0).toString(), QStringLiteral("Tryb konfiguracji niedostępny"));
    QVERIFY(!td->czyOdlicza());
    QVERIFY(!overmind->czyOdpytywacCSQ());
    // Polling is switched off, but the controller's state itself is left as it was.
    QCOMPARE(overmind->dawajStan(), SPOdpytywanieCSQ);
    QVERIFY2(overmind->czyTimerCSQAktywny(), "the port stays open; the poll timer ticks on without effect");
}

void TestTimerDostepu::restartPrzyAktywnosci()
{
    td->odpalTimer1min();
    tyknij(10);
    QCOMPARE(td->dawajTekst(), QStringLiteral("Pozostało czasu: 5 min"));

    // With false, the call neither restarts the countdown nor counts down, so the minutes stay at
    // 5.
    td->aktualizujZegar(false);
    QCOMPARE(td->dawajPozostaloMinut(), 5);

    // Activity restarts the countdown, and the text immediately shows 14 minutes.
    td->aktualizujZegar(true);
    QCOMPARE(td->dawajTekst(), QStringLiteral("Pozostało czasu: 14 min"));
    QVERIFY(td->czyOdlicza());
    // A fresh minute shows that the timer itself was restarted, not just the text.
    QVERIFY(timer()->remainingTime() > 50000);

    // An ended countdown is brought back by activity too.
    tyknij(15);
    // From 14, 14 ticks reach 0 and the fifteenth ends the countdown.
    QCOMPARE(rej->zdarzenia, kKoniec);
    td->aktualizujZegar(true);
    QCOMPARE(td->dawajTekst(), QStringLiteral("Pozostało czasu: 14 min"));
    QVERIFY(td->czyOdlicza());
}

void TestTimerDostepu::zabijTimer_data()
{
    QTest::addColumn<bool>("reczne");
    QTest::addColumn<QStringList>("oczekiwane");
    // When true, the countdown is killed with czasMinal; when false, it ends the same way but
    // without czasMinal.
    QTest::newRow("disconnect: with czasMinal") << true << kKoniec;
    QTest::newRow("leave access: without czasMinal") << false << kKoniecBezZgloszenia;
}

void TestTimerDostepu::zabijTimer()
{
    QFETCH(bool, reczne);
    QFETCH(QStringList, oczekiwane);
    td->odpalTimer1min();
    tyknij(3);
    // Killing after three ticks gives the full end sequence and the "niedostępny" text.
    td->zabijTimer(reczne);
    QCOMPARE(rej->zdarzenia, oczekiwane);
    QCOMPARE(td->dawajTekst(), QStringLiteral("Tryb konfiguracji niedostępny"));
    QVERIFY(!td->czyOdlicza());
}

// Leaving access quietly decides for that end alone: a countdown started
// later (a new password) and left to run out reports its end, so that the
// transmitter is taken out of configuration mode.
void TestTimerDostepu::kazdyNaturalnyKoniecZglaszany_data()
{
    QTest::addColumn<bool>("reczne");
    QTest::newRow("after leaving access") << false;
    QTest::newRow("after a disconnect") << true;
}

void TestTimerDostepu::kazdyNaturalnyKoniecZglaszany()
{
    QFETCH(bool, reczne);
    td->odpalTimer1min();
    tyknij(2);
    td->zabijTimer(reczne);
    rej->wyczysc();

    // Activity starts a new countdown at 14, and that start records nothing.
    td->aktualizujZegar(true);
    tyknij(14);
    QVERIFY(rej->zdarzenia.isEmpty());
    tyknij(1);
    // However the previous countdown ended, this one runs out normally and reports czasMinal.
    QCOMPARE(rej->zdarzenia, kKoniec);

    // And again for the one after it.
    td->aktualizujZegar(true);
    // Clears the previous end, so only the second countdown's events are compared.
    rej->wyczysc();
    tyknij(15);
    QCOMPARE(rej->zdarzenia, kKoniec);
}

void TestTimerDostepu::zabijTimerNaZakonczonymNieStartujeNowego_data()
{
    QTest::addColumn<bool>("reczne");
    QTest::newRow("disconnect") << true;
    QTest::newRow("leave access") << false;
}

void TestTimerDostepu::zabijTimerNaZakonczonymNieStartujeNowego()
{
    QFETCH(bool, reczne);
    td->odpalTimer1min();
    // Sixteen ticks: the countdown has already ended on its own.
    tyknij(16);
    rej->wyczysc();

    // Killing an ended countdown emits nothing and starts no new one.
    td->zabijTimer(reczne);

    QVERIFY(rej->zdarzenia.isEmpty());
    QVERIFY(!td->czyOdlicza());
    QCOMPARE(td->dawajTekst(), QStringLiteral("Tryb konfiguracji niedostępny"));
}

void TestTimerDostepu::zabijTimerPrzedStartem()
{
    // Killing a countdown that was never started still emits the full end sequence, czasMinal
    // included.
    td->zabijTimer(true);
    QCOMPARE(rej->zdarzenia, kKoniec);
    QVERIFY(!td->czyOdlicza());
    QCOMPARE(td->dawajTekst(), QStringLiteral("Tryb konfiguracji niedostępny"));
}

QTEST_GUILESS_MAIN(TestTimerDostepu)
#include "tst_ctimerdostepu.moc"
