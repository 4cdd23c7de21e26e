// A device that answers after the time limit: its late answer must never be
// taken for the answer to the command written next. A slow modem answering
// "AT" a little late would otherwise accept the access password that follows,
// whatever it was.

#include "stanowisko.h"

#include <QElapsedTimer>
#include <QtTest>

class TstCGdakaSpoznione : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void spoznionaOdpowiedz_data();
    void spoznionaOdpowiedz();
    void ciszaNieNadchodzi();
    void zamkniecieWTrakcieCiszy();
};

void TstCGdakaSpoznione::initTestCase()
{
    qRegisterMetaType<Rozstrzygniecie>();
}

// The first command times out; the device then finishes its answer. The next
// command goes out only once the line is quiet, and only its own reply counts.
void TstCGdakaSpoznione::spoznionaOdpowiedz_data()
{
    QTest::addColumn<QByteArray>("pierwszy");
    QTest::addColumn<QString>("akceptacjaPierwszego");
    QTest::addColumn<QByteArray>("przedLimitem"); // sent before the first's limit ends
    QTest::addColumn<QByteArray>("poLimicie");    // sent 150 ms after it, in two pieces
    QTest::addColumn<QByteArray>("odpowiedzDrugiego");
    QTest::addColumn<int>("jakDrugi");

    const QString ok = QStringLiteral("\r\nOK\r\n");
    const QString csq = QStringLiteral("\r\n\\+CSQ: [0-9]+,[0-9]+\r\n\r\nOK\r\n");
    QTest::newRow("late OK, then the next is refused")
        << QByteArray("AT\r") << ok << QByteArray() << QByteArray("\r\nOK\r\n") << QByteArray("\r\nERROR\r\n")
        << int(ROdrzucone);
    QTest::newRow("late ERROR, then the next is confirmed")
        << QByteArray("AT+CMGD=1\r") << ok << QByteArray() << QByteArray("\r\nERROR\r\n")
        << QByteArray("\r\nOK\r\n") << int(RPotwierdzone);
    QTest::newRow("reply cut by the limit, its rest late")
        << QByteArray("AT+CSQ\r") << csq << QByteArray("\r\n+CSQ: 1") << QByteArray("5,99\r\n\r\nOK\r\n")
        << QByteArray("\r\nERROR\r\n") << int(ROdrzucone);
    QTest::newRow("nothing late") << QByteArray("AT\r") << ok << QByteArray() << QByteArray()
                                  << QByteArray("\r\nOK\r\n") << int(RPotwierdzone);
}

void TstCGdakaSpoznione::spoznionaOdpowiedz()
{
    QFETCH(QByteArray, pierwszy);
    QFETCH(QString, akceptacjaPierwszego);
    QFETCH(QByteArray, przedLimitem);
    QFETCH(QByteArray, poLimicie);
    QFETCH(QByteArray, odpowiedzDrugiego);
    QFETCH(int, jakDrugi);

    Stanowisko s;
    QSignalSpy rozstrzygniecia(&s.gdaka, &CGdaka::rozstrzygnieto);
    QVERIFY(s.otworz());
    const TestoweWsk p1(new PolecenieTestowe(pierwszy, 400, akceptacjaPierwszego));
    const QByteArray drugi("DOST:1,zle;");
    const TestoweWsk p2 = polecenie(drugi, 3000);
    s.gdaka.pognaj(p1);
    s.gdaka.pognaj(p2);
    QVERIFY(s.pty.waitFor(pierwszy));
    if (!przedLimitem.isEmpty())
        s.pty.write(przedLimitem);
    QTRY_COMPARE_WITH_TIMEOUT(rozstrzygniecie(rozstrzygniecia, p1), int(RBezOdpowiedzi), 3000);

    QTest::qWait(150);
    // Nothing new has gone out while the device may still be answering.
    QVERIFY2(!s.pty.received().contains(drugi), s.pty.received().constData());
    if (!poLimicie.isEmpty()) {
        const int pol = poLimicie.size() / 2;
        s.pty.write(poLimicie.left(pol));
        QTest::qWait(30);
        s.pty.write(poLimicie.mid(pol));
    }
    QElapsedTimer zegar;
    zegar.start();
    QVERIFY(s.pty.waitFor(drugi, 5000));
    // Once the line is quiet, the next command follows without a long wait.
    QVERIFY2(zegar.elapsed() < 2500, qPrintable(QString::number(zegar.elapsed())));
    s.pty.write(odpowiedzDrugiego);
    QTRY_COMPARE_WITH_TIMEOUT(rozstrzygniecie(rozstrzygniecia, p2), jakDrugi, 5000);
    // Delivered only when confirmed, and then with its own reply alone.
    bool doreczony = false;
    for (int i = 0; i < s.wyniki.count(); ++i)
        doreczony = doreczony || s.wynik(i) == p2;
    QCOMPARE(doreczony, jakDrugi == RPotwierdzone);
    if (doreczony)
        QCOMPARE(p2->odpowiedz, QString::fromLatin1(odpowiedzDrugiego));
}

// A line that never goes quiet (a modem ringing on) holds the next command
// back only for a bounded while.
void TstCGdakaSpoznione::ciszaNieNadchodzi()
{
    Stanowisko s;
    QSignalSpy rozstrzygniecia(&s.gdaka, &CGdaka::rozstrzygnieto);
    QVERIFY(s.otworz());
    const TestoweWsk p1 = polecenie("AT\r", 300);
    const TestoweWsk p2 = polecenie("AT+CSQ\r", 3000);
    s.gdaka.pognaj(p1);
    s.gdaka.pognaj(p2);
    QVERIFY(s.pty.waitFor("AT\r"));
    QTRY_COMPARE_WITH_TIMEOUT(rozstrzygniecie(rozstrzygniecia, p1), int(RBezOdpowiedzi), 3000);
    QElapsedTimer zegar;
    zegar.start();
    while (!s.pty.received().contains("AT+CSQ\r") && zegar.elapsed() < 8000) {
        s.pty.write("\r\nRING\r\n");
        QTest::qWait(100);
    }
    QVERIFY2(s.pty.received().contains("AT+CSQ\r"), "the next command never went out");
    QVERIFY2(zegar.elapsed() < 5000, qPrintable(QString::number(zegar.elapsed())));
    s.pty.write("\r\nOK\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(rozstrzygniecie(rozstrzygniecia, p2), int(RPotwierdzone), 3000);
}

// The connection ending while the worker waits for quiet: nothing queued
// before it is written afterwards, and a new opening works at once.
void TstCGdakaSpoznione::zamkniecieWTrakcieCiszy()
{
    Stanowisko s;
    QSignalSpy rozstrzygniecia(&s.gdaka, &CGdaka::rozstrzygnieto);
    QVERIFY(s.otworz());
    const TestoweWsk p1 = polecenie("AT\r", 300);
    const TestoweWsk p2 = polecenie("DOST:1,stare;", 3000);
    s.gdaka.pognaj(p1);
    s.gdaka.pognaj(p2);
    QTRY_COMPARE_WITH_TIMEOUT(rozstrzygniecie(rozstrzygniecia, p1), int(RBezOdpowiedzi), 3000);
    s.gdaka.zabijPort();
    QCOMPARE(rozstrzygniecie(rozstrzygniecia, p2), int(RNiewyslane));

    QVERIFY(s.otworz());
    const TestoweWsk p3 = polecenie("AT\r", 3000);
    s.gdaka.pognaj(p3);
    QVERIFY(s.pty.waitFor("AT\rAT\r", 1000));
    s.pty.write("\r\nOK\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(rozstrzygniecie(rozstrzygniecia, p3), int(RPotwierdzone), 3000);
    QTest::qWait(1200);
    QVERIFY(!s.pty.received().contains("DOST"));
}

QTEST_GUILESS_MAIN(TstCGdakaSpoznione)
#include "tst_cgdaka_spoznione.moc"
