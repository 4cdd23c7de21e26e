// The worker's port: opening, closing and reopening, a long queue, and a
// port that dies while open.

#include "stanowisko.h"

#include <QSerialPort>
#include <QWeakPointer>

#include <QtTest>
#include <memory>

class TstCGdakaPort : public QObject
{
    Q_OBJECT
private slots:
    void otwarcieNieudaneNieKolejkuje();
    void bezPolaczeniaNicNieCzeka_data();
    void bezPolaczeniaNicNieCzeka();
    void zamykanieIOtwieranieRazPoRazie();
    void zabijPortPorzucaPrace();
    void likwidacjaKolejkiZostawiaAktualne();
    void odpowiedzBezKoncaOgraniczona();
    void wpisyNazywajaPolecenieNumerem();
    void zamkniecieWypychaOstatniRozkaz();
    void dlugaKolejka_data();
    void dlugaKolejka();
    void utraconyPort_data();
    void utraconyPort();
    void zniszczenieZwalniaPolecenia();
};

// A port that cannot be opened gives the system's reason and leaves the worker
// busy and unconnected: what is submitted meanwhile is dropped, never kept
// for the next opening.
void TstCGdakaPort::otwarcieNieudaneNieKolejkuje()
{
    Stanowisko s;
    RSInit zly = s.parametry();
    zly.nazwaPortu = QStringLiteral("/dev/nie-ma-takiego-portu");
    QCOMPARE(s.gdaka.probojOtworzycPort(zly), RSPortNieotwarty);
    QVERIFY(!s.gdaka.ostatniPowodOtwarcia().isEmpty());
    QCOMPARE(s.gdaka.ostatniRodzajBleduOtwarcia(), BPNieIstnieje);
    QVERIFY(s.ostatnioZajety());
    QVERIFY(!s.gdaka.czyPolaczony());
    QCOMPARE(s.gdaka.numerPolaczenia(), quint64(0));

    s.gdaka.pognaj(polecenie("Q"));
    QCOMPARE(Stanowisko::wartosci<QString>(s.dobryLog), QStringList{"Nie połączono - nie wysłano: Q"});

    QVERIFY(s.otworz());
    QVERIFY(s.gdaka.ostatniPowodOtwarcia().isEmpty());
    QCOMPARE(s.gdaka.ostatniRodzajBleduOtwarcia(), BPBrak);
    QVERIFY(!s.ostatnioZajety());
    QVERIFY(s.gdaka.czyPolaczony());

    auto nowy = polecenie("N");
    s.gdaka.pognaj(nowy);
    QVERIFY(s.pty.waitFor("N"));
    s.pty.write("\r\nOK\r\n");
    QVERIFY(s.czekajNaWyniki(1));
    QTRY_VERIFY(!s.ostatnioZajety());
    QCOMPARE(s.pty.received(), QByteArray("N"));
    QCOMPARE(s.wynik(0), PolecenieWsk(nowy));

    // Opening a port that is already open fails, with the reason kept.
    QCOMPARE(s.gdaka.probojOtworzycPort(s.parametry()), RSPortNieotwarty);
    QCOMPARE(s.gdaka.ostatniRodzajBleduOtwarcia(), BPZajety);
}

// However the connection ended, nothing submitted before or after its end is
// ever written after the next opening: each command submitted while closed is
// dropped at once with one status-log line naming it, secrets masked.
void TstCGdakaPort::bezPolaczeniaNicNieCzeka_data()
{
    QTest::addColumn<QString>("koniec");
    QTest::addColumn<QByteArray>("rozkaz");
    QTest::addColumn<QString>("wLogu");

    QTest::newRow("never opened") << "none" << QByteArray("WYLACZ") << "WYLACZ";
    QTest::newRow("closed") << "close" << QByteArray("AT#FILEPWD=1,\"tajne\"\r") << "AT#FILEPWD=1,***";
    QTest::newRow("closed with commands waiting")
        << "close-queue" << QByteArray("DOST:1,tajne;") << "DOST:1,***;";
    QTest::newRow("port lost") << "lost" << QByteArray("AT#DSCRIPT=\"kody.txt\"\r")
                               << "AT#DSCRIPT=\"kody.txt\"";
    QTest::newRow("long text cut") << "close"
                                   << QByteArray("Bardzo dluga tresc wiadomosci SMS do odbiorcy\x1A")
                                   << QStringLiteral("Bardzo dluga tresc wiadomosci SMS do odb\u2026");
}

void TstCGdakaPort::bezPolaczeniaNicNieCzeka()
{
    QFETCH(QString, koniec);
    QFETCH(QByteArray, rozkaz);
    QFETCH(QString, wLogu);

    Stanowisko s;
    PtyPair *urzadzenie = &s.pty;
    std::unique_ptr<PtyPair> drugi;
    quint64 stare = 0;
    if (koniec != QLatin1String("none")) {
        QVERIFY(s.otworz());
        stare = s.gdaka.numerPolaczenia();
        QVERIFY(stare != 0);
        if (koniec == QLatin1String("close-queue")) {
            s.gdaka.pognaj(polecenie("A"));
            s.gdaka.pognaj(polecenie("B"));
            QVERIFY(s.pty.waitFor("A"));
        }
        if (koniec == QLatin1String("lost")) {
            s.pty.closeMaster();
            QVERIFY(QTest::qWaitFor([&] { return s.utracono.count() == 1; }, 5000));
            // The device comes back on a new line.
            drugi = std::make_unique<PtyPair>();
            urzadzenie = drugi.get();
        } else {
            s.gdaka.zabijPort();
        }
    }
    QVERIFY(!s.gdaka.czyPolaczony());
    QCOMPARE(s.gdaka.numerPolaczenia(), quint64(0));
    urzadzenie->take();

    s.gdaka.pognaj(polecenie(rozkaz));
    QCOMPARE(Stanowisko::wartosci<QString>(s.dobryLog), QStringList{"Nie połączono - nie wysłano: " + wLogu});

    // The next connection writes only what is submitted on it.
    QCOMPARE(s.gdaka.probojOtworzycPort(parametryPortu(urzadzenie->slavePath())), RSPortOtwarty);
    QVERIFY(s.gdaka.numerPolaczenia() != stare);
    auto nowy = polecenie("N");
    s.gdaka.pognaj(nowy);
    QVERIFY(urzadzenie->waitFor("N"));
    urzadzenie->write("\r\nOK\r\n");
    QVERIFY(s.czekajNaWyniki(1));
    QTRY_VERIFY(!s.ostatnioZajety());
    QCOMPARE(urzadzenie->received(), QByteArray("N"));
    QCOMPARE(s.wynik(0), PolecenieWsk(nowy));
    QCOMPARE(s.dobryLog.count(), 1);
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
    QCOMPARE(s.niepowodzenia(), 3);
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

    QVERIFY(s.otworz());
    s.pty.take();
    s.pty.write("\r\nOK\r\n");
    QVERIFY(s.czekajNaOdebrane("\r\nOK\r\n"));
    QCOMPARE(s.wyniki.count(), 0);

    auto n = polecenie("N");
    s.gdaka.pognaj(n);
    QVERIFY(s.pty.waitFor("N"));
    // The old "OK" came before N was written, so it does not settle N; B is gone.
    s.pty.write("\n");
    QVERIFY(s.czekajNaOdebrane("\r\nOK\r\n\n"));
    QCOMPARE(s.wyniki.count(), 0);
    s.pty.write("\r\nOK\r\n");
    QVERIFY(s.czekajNaWyniki(1));
    QCOMPARE(n->odpowiedz, QStringLiteral("\n\r\nOK\r\n"));
    QTRY_VERIFY(!s.ostatnioZajety());
    QCOMPARE(s.pty.received(), QByteArray("N"));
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

// The queue is dropped, the command on the line goes on; each dropped one is
// settled as never sent, so its sender does not wait for it for ever.
void TstCGdakaPort::likwidacjaKolejkiZostawiaAktualne()
{
    qRegisterMetaType<Rozstrzygniecie>();
    Stanowisko s;
    QSignalSpy rozstrzygniete(&s.gdaka, &CGdaka::rozstrzygnieto);
    QVERIFY(s.otworz());
    auto a = polecenie("A");
    auto b = polecenie("B");
    auto c = polecenie("C");
    s.gdaka.pognaj(a);
    s.gdaka.pognaj(b);
    s.gdaka.pognaj(c);
    QList<Rozstrzygniecie> uslyszane;
    b->poRozstrzygnieciu(this, [&](const PolecenieWsk &, Rozstrzygniecie jak) { uslyszane << jak; });
    s.gdaka.likwiduj_kolejke();
    QCOMPARE(rozstrzygniecie(rozstrzygniete, b), int(RNiewyslane));
    QCOMPARE(rozstrzygniecie(rozstrzygniete, c), int(RNiewyslane));
    QVERIFY(uslyszane.size() == 1 && uslyszane.first() == RNiewyslane);
    QCOMPARE(rozstrzygniecie(rozstrzygniete, a), -1);
    QVERIFY(s.pty.waitFor("A"));
    s.pty.write("\r\nOK\r\n");
    QVERIFY(s.czekajNaWyniki(1));
    QCOMPARE(s.wynik(0), PolecenieWsk(a));
    QVERIFY(QTest::qWaitFor([&] { return !s.ostatnioZajety(); }, 5000));
    QCOMPARE(s.pty.received(), QByteArray("A"));
}

// A device that never ends its reply cannot make the worker keep all of it:
// the reply that finally closes is judged on its last 64 KiB.
void TstCGdakaPort::odpowiedzBezKoncaOgraniczona()
{
    Stanowisko s;
    QVERIFY(s.otworz());
    const TestoweWsk p = polecenie("CONFIG;", 60000);
    s.gdaka.pognaj(p);
    QVERIFY(s.pty.waitFor("CONFIG;"));
    const QByteArray kawalek(64 * 1024, 'x');
    for (int i = 0; i < 32; ++i) {
        QVERIFY(s.pty.write(kawalek));
        QVERIFY(QTest::qWaitFor([&] { return s.odebrane().size() >= (i + 1) * kawalek.size(); }, 5000));
    }
    QVERIFY(s.pty.write("\r\nOK\r\n"));
    QVERIFY(s.czekajNaWyniki(1));
    QVERIFY2(p->odpowiedz.size() <= SedziaOdpowiedzi::kLimitZnakow,
             qPrintable(QString::number(p->odpowiedz.size())));
    QVERIFY(p->odpowiedz.endsWith(QStringLiteral("x\r\nOK\r\n")));
}

// The traffic record names its command by number, never by the command
// itself (which holds secrets in clear): two commands of one kind differ.
void TstCGdakaPort::wpisyNazywajaPolecenieNumerem()
{
    Stanowisko s;
    QVERIFY(s.otworz());
    const TestoweWsk a = polecenie("DOST:1,tajne;");
    const TestoweWsk b = polecenie("DOST:1,tajne;");
    s.gdaka.pognaj(a);
    s.gdaka.pognaj(b);
    QVERIFY(s.pty.waitFor("DOST:1,tajne;"));
    s.pty.take();
    QVERIFY(s.pty.write("\r\nOK\r\n"));
    QVERIFY(s.pty.waitFor("DOST:1,tajne;"));
    QVERIFY(s.pty.write("\r\nOK\r\n"));
    QVERIFY(s.czekajNaWyniki(2));
    const QVector<WpisRuchu> wyslane = s.wpisy(RWWyslane);
    QCOMPARE(wyslane.size(), 2);
    QVERIFY(a->numer != 0 && a->numer != b->numer);
    QCOMPARE(wyslane.at(0).numerPolecenia, a->numer);
    QCOMPARE(wyslane.at(1).numerPolecenia, b->numer);
    for (const WpisRuchu &w : wyslane)
        QCOMPARE(w.tekst, QStringLiteral("DOST:1,***;"));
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

    // Busy and closed: what is submitted now is dropped and said so.
    s.gdaka.pognaj(polecenie("X"));
    QCOMPARE(s.utracono.count(), 1);
    QCOMPARE(Stanowisko::wartosci<QString>(s.dobryLog), QStringList{"Nie połączono - nie wysłano: X"});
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
