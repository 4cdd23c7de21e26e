// Every connection to the worker is direct, so a receiver of a delivery may
// close the port or submit the next command before the worker's own step
// returns. The worker must then leave the state that slot created alone.

#include "stanowisko.h"

#include <QtTest>

class TstCGdakaSloty : public QObject
{
    Q_OBJECT
private slots:
    void zamkniecieZeSlotuWyniku_data();
    void zamkniecieZeSlotuWyniku();
    void polecenieZeSlotuGdyBezczynny_data();
    void polecenieZeSlotuGdyBezczynny();
};

void TstCGdakaSloty::zamkniecieZeSlotuWyniku_data()
{
    QTest::addColumn<QByteArray>("odpowiedzUrzadzenia");
    QTest::addColumn<bool>("przetoczPoBledzie");
    QTest::addColumn<bool>("przetoczPoTimeoucie");

    QTest::newRow("accepted") << QByteArray("\r\nOK\r\n") << false << false;
    QTest::newRow("refused") << QByteArray("\r\nERROR\r\n") << true << false;
    QTest::newRow("timed out") << QByteArray() << false << true;
}

// The controller closes the port when a delivered command tells it to: the
// worker must end closed and busy, not idle with the next command written.
void TstCGdakaSloty::zamkniecieZeSlotuWyniku()
{
    QFETCH(QByteArray, odpowiedzUrzadzenia);
    QFETCH(bool, przetoczPoBledzie);
    QFETCH(bool, przetoczPoTimeoucie);

    Stanowisko s;
    QVERIFY(s.otworz());
    connect(&s.gdaka, &CGdaka::przetoczWynik, &s.gdaka, &CGdaka::zabijPort);
    auto a = polecenie("A", 150);
    a->przetoczPoBledzie = przetoczPoBledzie;
    a->przetoczPoTimeoucie = przetoczPoTimeoucie;
    s.gdaka.pognaj(a);
    s.gdaka.pognaj(polecenie("B"));
    QVERIFY(s.pty.waitFor("A"));
    if (!odpowiedzUrzadzenia.isEmpty())
        s.pty.write(odpowiedzUrzadzenia);

    QVERIFY(s.czekajNaWyniki(1));
    QVERIFY(s.ostatnioZajety());
    QVERIFY(!s.gdaka.findChild<QSerialPort *>()->isOpen());
    QCOMPARE(s.wyniki.count(), 1);

    // Reopened, it takes only what is submitted now.
    QVERIFY(s.otworz());
    s.pty.take();
    s.gdaka.pognaj(polecenie("N", 0));
    QVERIFY(s.pty.waitFor("N"));
    QCOMPARE(s.pty.received(), QByteArray("N"));
}

void TstCGdakaSloty::polecenieZeSlotuGdyBezczynny_data()
{
    QTest::addColumn<QByteArray>("nieproszone");
    QTest::newRow("unsolicited acceptance") << QByteArray("\r\nOK\r\n");
    QTest::newRow("unsolicited refusal") << QByteArray("\r\nERROR\r\n");
}

// An accepted command stays current while the worker is idle; when unsolicited
// text delivers it again, the receiver may submit a new command, which is then
// written at once. That command must stay in flight and hold the worker busy.
void TstCGdakaSloty::polecenieZeSlotuGdyBezczynny()
{
    QFETCH(QByteArray, nieproszone);

    Stanowisko s;
    QVERIFY(s.otworz());
    auto a = polecenie("A");
    a->przetoczPoBledzie = true;
    s.gdaka.pognaj(a);
    QVERIFY(s.pty.waitFor("A"));
    s.pty.write("\r\nOK\r\n");
    QVERIFY(s.czekajNaWyniki(1));
    QVERIFY(QTest::qWaitFor([&] { return !s.ostatnioZajety(); }, 5000));

    auto b = polecenie("B");
    connect(&s.gdaka, &CGdaka::przetoczWynik, &s.gdaka, [&](const PolecenieWsk &p) {
        if (p == PolecenieWsk(a))
            s.gdaka.pognaj(b);
    });
    s.pty.write(nieproszone);
    QVERIFY(s.pty.waitFor("AB"));
    QCOMPARE(s.wyniki.count(), 2);
    QVERIFY(s.ostatnioZajety());

    // B is in flight: C waits for B's answer.
    s.gdaka.pognaj(polecenie("C"));
    s.pty.write("\r\nOK\r\n");
    QVERIFY(s.czekajNaWyniki(3));
    QCOMPARE(s.wynik(2), PolecenieWsk(b));
    QVERIFY(s.pty.waitFor("ABC"));
}

QTEST_GUILESS_MAIN(TstCGdakaSloty)
#include "tst_cgdaka_sloty.moc"
