// The worker's port: opening, closing and reopening, a long queue, and a
// port that dies while open.

#include "stanowisko.h"

#include <QWeakPointer>
#include <QtTest>

class TstCGdakaPort : public QObject
{
    Q_OBJECT
private slots:
    void otwarcieNieudaneKolejkuje();
    void zamykanieIOtwieranieRazPoRazie();
    void zabijPortPorzucaPrace();
    void likwidacjaKolejkiZostawiaAktualne();
    void zamkniecieWypychaOstatniRozkaz();
    void dlugaKolejka_data();
    void dlugaKolejka();
    void utraconyPort_data();
    void utraconyPort();
    void zniszczenieZwalniaPolecenia();
};

// A port that cannot be opened gives the system's reason and leaves the worker
// busy: what is submitted meanwhile waits, and runs after the next command
// submitted once the port is open.
void TstCGdakaPort::otwarcieNieudaneKolejkuje()
{
    Stanowisko s;
    RSInit zly = s.parametry();
    zly.nazwaPortu = QStringLiteral("/dev/nie-ma-takiego-portu");
    QCOMPARE(s.gdaka.probojOtworzycPort(zly), RSPortNieotwarty);
    QVERIFY(!s.gdaka.ostatniBladOtwarcia().isEmpty());
    QCOMPARE(s.gdaka.ostatniKodBleduOtwarcia(), QSerialPort::DeviceNotFoundError);
    QVERIFY(s.ostatnioZajety());

    auto czekajacy = polecenie("Q");
    s.gdaka.pognaj(czekajacy);

    QVERIFY(s.otworz());
    QVERIFY(s.gdaka.ostatniBladOtwarcia().isEmpty());
    QCOMPARE(s.gdaka.ostatniKodBleduOtwarcia(), QSerialPort::NoError);
    QVERIFY(!s.ostatnioZajety());

    auto nowy = polecenie("N");
    s.gdaka.pognaj(nowy);
    QVERIFY(s.pty.waitFor("N"));
    QCOMPARE(s.pty.take(), QByteArray("N"));
    s.pty.write("\r\nOK\r\n");
    QVERIFY(s.pty.waitFor("Q"));
    s.pty.write("\r\nOK\r\n");
    QVERIFY(s.czekajNaWyniki(2));
    QCOMPARE(s.wynik(0), PolecenieWsk(nowy));
    QCOMPARE(s.wynik(1), PolecenieWsk(czekajacy));

    // Opening a port that is already open fails, with the reason kept.
    QCOMPARE(s.gdaka.probojOtworzycPort(s.parametry()), RSPortNieotwarty);
    QCOMPARE(s.gdaka.ostatniKodBleduOtwarcia(), QSerialPort::OpenError);
}

// The connections are made once: after every reopening each arrival and each
// time-out is handled exactly once, and a limit left running by the close
// does not fire against a later command.
void TstCGdakaPort::zamykanieIOtwieranieRazPoRazie()
{
    Stanowisko s;
    for (int i = 1; i <= 3; ++i) {
        QVERIFY(s.otworz());
        s.gdaka.pognaj(polecenie("A"));
        QVERIFY(s.pty.waitFor("A"));
        s.pty.write("\r\nOK\r\n");
        QVERIFY(s.czekajNaWyniki(i));

        s.gdaka.pognaj(polecenie("B", 100));
        QVERIFY(QTest::qWaitFor([&] { return s.dobryLog.count() == i; }, 5000));

        // Closed while its limit runs; the next opening starts a command that does not wait.
        s.gdaka.pognaj(polecenie("C", 150));
        s.gdaka.zabijPort();
        QVERIFY(s.ostatnioZajety());
        s.pty.take();
    }
    QVERIFY(s.otworz());
    s.gdaka.pognaj(polecenie("D", 0));
    QVERIFY(s.pty.waitFor("D"));
    QTest::qWait(400); // longer than C's limit: it must stay silent

    QCOMPARE(s.wyniki.count(), 3);
    QCOMPARE(s.dobryLog.count(), 3);
    QCOMPARE(s.odebrane(), QStringLiteral("\r\nOK\r\n").repeated(3));
    QCOMPARE(s.linie(LKCzerwony).count(), 3);
}

void TstCGdakaPort::zabijPortPorzucaPrace()
{
    Stanowisko s;
    QVERIFY(s.otworz());
    auto wLocie = polecenie("A");
    s.gdaka.pognaj(wLocie);
    s.gdaka.pognaj(polecenie("B"));
    QVERIFY(s.pty.waitFor("A"));
    s.gdaka.zabijPort();
    QVERIFY(s.ostatnioZajety());

    // Submitted while closed: kept until the next opening and the next submission.
    s.gdaka.pognaj(polecenie("Z"));
    QVERIFY(s.otworz());
    s.pty.take();
    s.pty.write("\r\nOK\r\n");
    QVERIFY(s.czekajNaOdebrane("\r\nOK\r\n"));
    QCOMPARE(s.wyniki.count(), 0);

    s.gdaka.pognaj(polecenie("N"));
    QVERIFY(s.pty.waitFor("N"));
    // The old "OK" is still in the buffer, so the first byte settles N; Z follows.
    s.pty.write("\n");
    QVERIFY(s.pty.waitFor("Z"));
    QCOMPARE(s.pty.received(), QByteArray("NZ"));
    QCOMPARE(s.wyniki.count(), 1);
}

void TstCGdakaPort::zamkniecieWypychaOstatniRozkaz()
{
    // A disconnect writes its farewell command and closes at once, in the same
    // event-loop pass: the bytes must reach the device all the same.
    Stanowisko s;
    QVERIFY(s.otworz());
    s.gdaka.pognaj(polecenie("DOST:0,x;", 0));
    s.gdaka.zabijPort();
    QVERIFY(s.pty.waitFor("DOST:0,x;"));
}

void TstCGdakaPort::likwidacjaKolejkiZostawiaAktualne()
{
    Stanowisko s;
    QVERIFY(s.otworz());
    auto a = polecenie("A");
    s.gdaka.pognaj(a);
    s.gdaka.pognaj(polecenie("B"));
    s.gdaka.pognaj(polecenie("C"));
    s.gdaka.likwiduj_kolejke();
    QVERIFY(s.pty.waitFor("A"));
    s.pty.write("\r\nOK\r\n");
    QVERIFY(s.czekajNaWyniki(1));
    QCOMPARE(s.wynik(0), PolecenieWsk(a));
    QVERIFY(QTest::qWaitFor([&] { return !s.ostatnioZajety(); }, 5000));
    QCOMPARE(s.pty.received(), QByteArray("A"));
}

// A long queue is reported when the next command is taken, never trimmed.
void TstCGdakaPort::dlugaKolejka_data()
{
    QTest::addColumn<int>("czekajacych");
    QTest::addColumn<QList<int>>("ostrzezenia");

    QTest::newRow("69 waiting") << 69 << QList<int>{};
    QTest::newRow("70 waiting") << 70 << QList<int>{70};
    QTest::newRow("71 waiting") << 71 << QList<int>{71, 70};
}

void TstCGdakaPort::dlugaKolejka()
{
    QFETCH(int, czekajacych);
    QFETCH(QList<int>, ostrzezenia);

    Stanowisko s;
    QSignalSpy kolejka(&s.gdaka, &CGdaka::achtungKolejka);
    QVERIFY(s.otworz());
    s.gdaka.pognaj(polecenie("0"));
    for (int i = 1; i <= czekajacych; ++i)
        s.gdaka.pognaj(polecenie(QByteArray(1, char('A' + (i - 1) % 26))));
    QVERIFY(s.pty.waitFor("0"));
    // Each answer takes the next one; two answers take two.
    s.pty.write("\r\nOK\r\n");
    QVERIFY(s.pty.waitFor("0A"));
    s.pty.write("\r\nOK\r\n");
    QVERIFY(s.pty.waitFor("0AB"));
    QCOMPARE(Stanowisko::wartosci<int>(kolejka), ostrzezenia);
    s.gdaka.zabijPort();
}

// The far end of the pseudo-terminal hangs up: the worker reports the loss
// once, with the system's reason, and ends closed and busy, without spinning.
void TstCGdakaPort::utraconyPort_data()
{
    QTest::addColumn<bool>("poleceniePrzed");
    QTest::addColumn<bool>("poleceniePo");

    QTest::newRow("idle") << false << false;
    QTest::newRow("waiting for a reply") << true << false;
    QTest::newRow("write after hang-up") << false << true;
}

void TstCGdakaPort::utraconyPort()
{
    QFETCH(bool, poleceniePrzed);
    QFETCH(bool, poleceniePo);

    Stanowisko s;
    QVERIFY(s.otworz());
    qRegisterMetaType<QSerialPort::SerialPortError>();
    auto *port = s.gdaka.findChild<QSerialPort *>();
    QVERIFY(port);
    QSignalSpy bledy(port, &QSerialPort::errorOccurred);

    auto przed = polecenie("A", 300);
    if (poleceniePrzed) {
        s.gdaka.pognaj(przed);
        QVERIFY(s.pty.waitFor("A"));
    }
    s.pty.closeMaster();
    if (poleceniePo)
        s.gdaka.pognaj(polecenie("P"));

    QVERIFY(QTest::qWaitFor([&] { return s.utracono.count() == 1; }, 5000));
    const QString powod = s.utracono.at(0).at(0).toString();
    QVERIFY2(powod.startsWith(QStringLiteral("Błąd odczytu z urządzenia")) ||
                 powod.startsWith(QStringLiteral("Urządzenie zniknęło z systemu")),
             qPrintable(powod));
    QVERIFY(s.ostatnioZajety());
    QVERIFY(!port->isOpen());

    const int bledowPrzyUtracie = bledy.count();
    QTest::qWait(400); // the closed port must stay quiet, and the dropped command's limit must not fire
    QCOMPARE(bledy.count(), bledowPrzyUtracie);
    QVERIFY(bledowPrzyUtracie < 1000);
    QCOMPARE(s.utracono.count(), 1);
    QCOMPARE(s.dobryLog.count(), 0);
    QCOMPARE(s.wyniki.count(), 0);

    // Busy and closed: what is submitted now only waits.
    s.gdaka.pognaj(polecenie("X"));
    QCOMPARE(s.utracono.count(), 1);
}

// Commands are owned by their shared pointers alone; the worker's queue and
// current command die with it.
void TstCGdakaPort::zniszczenieZwalniaPolecenia()
{
    QWeakPointer<CAbsPolecenie> aktualne;
    QWeakPointer<CAbsPolecenie> czekajace;
    {
        Stanowisko s;
        QVERIFY(s.otworz());
        auto a = polecenie("A");
        auto b = polecenie("B");
        aktualne = a;
        czekajace = b;
        s.gdaka.pognaj(a);
        s.gdaka.pognaj(b);
        QVERIFY(s.pty.waitFor("A"));
        s.wyniki.clear();
    }
    QVERIFY(aktualne.isNull());
    QVERIFY(czekajace.isNull());
}

QTEST_GUILESS_MAIN(TstCGdakaPort)
#include "tst_cgdaka_port.moc"
