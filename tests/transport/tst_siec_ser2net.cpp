// The worker through a real serial device server (ser2net) in front of a
// pseudo-terminal whose far end the test plays byte for byte: each kind of
// network port carries every byte value both ways and applies the line
// settings; each way an opening can fail gives its reason within the time
// limit with nothing sent; a server that dies or stalls is handled like a
// pulled-out adapter or a silent device.
#include "ser2netharness.h"
#include "ctransportsieciowy.h"
#include "stanowisko.h"

#include <QElapsedTimer>
#include <QtTest>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

Q_DECLARE_METATYPE(Ser2netHarness::Rodzaj)

namespace
{
// The speed the server's own configuration sets the device to is 115200:
// what the tool asks for must replace it.
constexpr int kPredkosc = 19200;

// The speed the pseudo-terminal is set to now (its master shares the slave's settings).
speed_t predkoscLinii(const QString &sciezka)
{
    const int fd = ::open(QFile::encodeName(sciezka).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return 0;
    termios t{};
    const speed_t s = ::tcgetattr(fd, &t) == 0 ? cfgetospeed(&t) : 0;
    ::close(fd);
    return s;
}
} // namespace

class TestSiecSer2net : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void bajtyWObieStrony_data();
    void bajtyWObieStrony();
    void bledyOtwarcia_data();
    void bledyOtwarcia();
    void zaufanyOdcisk();
    void serwerZabityWTrakcieOdpowiedzi_data();
    void serwerZabityWTrakcieOdpowiedzi();
    void serwerWstrzymany();
    void ponowneOtwarcie();
};

void TestSiecSer2net::initTestCase()
{
    qRegisterMetaType<Rozstrzygniecie>();
}

void TestSiecSer2net::bajtyWObieStrony_data()
{
    QTest::addColumn<Ser2netHarness::Rodzaj>("rodzaj");
    QTest::addColumn<bool>("tls");
    QTest::newRow("rfc2217") << Ser2netHarness::Rfc2217 << false;
    QTest::newRow("socket") << Ser2netHarness::Surowy << false;
    QTest::newRow("rfc2217+ssl") << Ser2netHarness::Rfc2217 << true;
    QTest::newRow("socket+ssl") << Ser2netHarness::Surowy << true;
}

// 0xFF ("ÿ" in Latin-1) is Telnet's escape: it must reach the device as one
// byte and come back as itself, like every other byte value.
void TestSiecSer2net::bajtyWObieStrony()
{
    QFETCH(Ser2netHarness::Rodzaj, rodzaj);
    QFETCH(bool, tls);
    Stanowisko s;
    Ser2netHarness serwer;
    QVERIFY2(serwer.start(s.pty.slavePath(), rodzaj, tls), qPrintable(serwer.errorText()));
    RSInit init = parametryPortu(serwer.url());
    init.baudRate = kPredkosc;
    QVERIFY2(s.otworzICzekaj(init) == RSPortOtwarty, qPrintable(s.gdaka.ostatniPowodOtwarcia()));
    QVERIFY(s.gdaka.czyPolaczony());
    const QStringList postep = Stanowisko::wartosci<QString>(s.dobryLog);
    QVERIFY(postep.first().startsWith(QStringLiteral("Łączenie z localhost:")));
    if (rodzaj == Ser2netHarness::Rfc2217) {
        // The server's answer is shown, and the device runs at the speed asked for.
        QVERIFY2(postep.last().startsWith(QStringLiteral("Serwer ustawił port: 19200 8N1")),
                 qPrintable(postep.last()));
        QCOMPARE(predkoscLinii(s.pty.slavePath()), speed_t(B19200));
    }
    if (tls)
        QVERIFY(postep.join('\n').contains(QStringLiteral("TLS ustanowiony")));

    QByteArray wszystkie;
    for (int i = 1; i < 256; ++i)
        if (i != '\r' && i != '\n')
            wszystkie.append(char(i));
    const TestoweWsk p = polecenie("I1\x1c" + wszystkie + "\xff\xff\x1e\r");
    s.gdaka.pognaj(p);
    QVERIFY(s.pty.waitFor("\x1e\r"));
    QCOMPARE(s.pty.take(), p->rozkaz);
    // Bytes that would be Telnet commands on the wire come back as text.
    QVERIFY(s.pty.write("\xff\xfb\x01\xff\xff\r\nOK\r\n"));
    QVERIFY(s.czekajNaWyniki(1));
    QCOMPARE(s.wynik(0)->odpowiedz, QStringLiteral("\u00ff\u00fb\u0001\u00ff\u00ff\r\nOK\r\n"));
}

void TestSiecSer2net::bledyOtwarcia_data()
{
    QTest::addColumn<Ser2netHarness::Rodzaj>("rodzaj");
    QTest::addColumn<bool>("tls");
    QTest::addColumn<QString>("nazwa"); // {port} the server's port, {ca} the test CA file
    QTest::addColumn<QString>("powod");
    QTest::addColumn<RodzajBleduPortu>("blad");
    QTest::addColumn<bool>("nicNieWyslane");

    QTest::newRow("refused") << Ser2netHarness::Rfc2217 << false << "rfc2217://127.0.0.1:1"
                             << "Serwer 127.0.0.1:1 odmówił połączenia" << BPOdmowa << true;
    QTest::newRow("unresolvable") << Ser2netHarness::Rfc2217 << false << "rfc2217://vrm4-brak.invalid:{port}"
                                  << "Nie znaleziono hosta „vrm4-brak.invalid”" << BPNieIstnieje << true;
    QTest::newRow("malformed") << Ser2netHarness::Rfc2217 << false << "rfc2217://127.0.0.1:{port}?tls"
                               << "nieznana opcja „tls”" << BPNieIstnieje << true;
    // The client offers its options first, as the user named the kind: a
    // raw port passes them on to the device, then the limit tells.
    QTest::newRow("raw where telnet expected")
        << Ser2netHarness::Surowy << false << "rfc2217://127.0.0.1:{port}"
        << "nie rozpoczął negocjacji Telnet" << BPProtokol << false;
    QTest::newRow("telnet where raw expected")
        << Ser2netHarness::Rfc2217 << false << "socket://127.0.0.1:{port}" << "mówi protokołem Telnet"
        << BPProtokol << true;
    QTest::newRow("tls wrong host name")
        << Ser2netHarness::Rfc2217 << true << "rfc2217://127.0.0.1:{port}?cafile={ca}"
        << "certyfikat nie jest wystawiony na nazwę 127.0.0.1" << BPTls << true;
    QTest::newRow("tls unknown CA") << Ser2netHarness::Rfc2217 << true << "rfc2217://localhost:{port}?ssl"
                                    << "certyfikat wystawił nieznany urząd certyfikacji" << BPTls << true;
    // A pinned fingerprint is required even where the authority vouches.
    QTest::newRow("tls valid but another pin")
        << Ser2netHarness::Rfc2217 << true << "rfc2217://localhost:{port}?cafile={ca}&sha256={inny}"
        << "nie jest tym zaufanym w nazwie portu" << BPTls << true;
    // A TLS client speaks first: its greeting reaches a raw port's device.
    QTest::newRow("tls to a plain server")
        << Ser2netHarness::Surowy << false << "socket://localhost:{port}?ssl"
        << "uzgadnianie TLS (serwer nie odpowiada" << BPTls << false;
    QTest::newRow("plain to a tls server") << Ser2netHarness::Rfc2217 << true << "rfc2217://localhost:{port}"
                                           << "zamknął połączenie podczas otwierania" << BPOdmowa << true;
    QTest::newRow("CA file missing") << Ser2netHarness::Rfc2217 << true
                                     << "rfc2217://localhost:{port}?cafile={ca}.brak"
                                     << "Nie można wczytać certyfikatów CA" << BPTls << true;
}

void TestSiecSer2net::bledyOtwarcia()
{
    QFETCH(Ser2netHarness::Rodzaj, rodzaj);
    QFETCH(bool, tls);
    QFETCH(QString, nazwa);
    QFETCH(QString, powod);
    QFETCH(RodzajBleduPortu, blad);
    QFETCH(bool, nicNieWyslane);
    Stanowisko s;
    Ser2netHarness serwer;
    QVERIFY2(serwer.start(s.pty.slavePath(), rodzaj, tls), qPrintable(serwer.errorText()));
    QElapsedTimer czas;
    czas.start();
    nazwa.replace(QLatin1String("{port}"), QString::number(serwer.port()));
    nazwa.replace(QLatin1String("{ca}"), serwer.plikCA());
    // Another certificate's fingerprint: this one's with its first digit changed
    // (a server without TLS has none).
    QString inny = serwer.odcisk();
    if (!inny.isEmpty())
        inny[0] = inny.at(0) == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
    nazwa.replace(QLatin1String("{inny}"), inny);
    QCOMPARE(s.otworzICzekaj(parametryPortu(nazwa)), RSPortNieotwarty);
    QVERIFY2(czas.elapsed() <= CTransportSieciowy::kLimitOtwarciaMs + 1000,
             qPrintable(QString::number(czas.elapsed())));
    QVERIFY2(s.gdaka.ostatniPowodOtwarcia().contains(powod), qPrintable(s.gdaka.ostatniPowodOtwarcia()));
    QCOMPARE(s.gdaka.ostatniRodzajBleduOtwarcia(), blad);
    QVERIFY(!s.gdaka.czyPolaczony());
    // Nothing reached the device, and a command now is refused, not queued.
    const TestoweWsk p = polecenie("AT\r");
    s.gdaka.pognaj(p);
    QVERIFY(!s.gdaka.czyPolaczony());
    if (nicNieWyslane) {
        QVERIFY(!s.pty.waitForBytes(1, 300));
        QCOMPARE(s.pty.received(), QByteArray());
    }
}

// A certificate the user has pinned by its fingerprint is trusted whatever
// its issuer and names; any other fingerprint changes nothing.
void TestSiecSer2net::zaufanyOdcisk()
{
    Stanowisko s;
    Ser2netHarness serwer;
    QVERIFY2(serwer.start(s.pty.slavePath(), Ser2netHarness::Rfc2217, true), qPrintable(serwer.errorText()));
    const QString nazwa = QStringLiteral("rfc2217://127.0.0.1:%1?sha256=%2").arg(serwer.port());
    QString inny = serwer.odcisk();
    inny[0] = inny[0] == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
    QCOMPARE(s.otworzICzekaj(parametryPortu(nazwa.arg(inny))), RSPortNieotwarty);
    QVERIFY(s.gdaka.ostatniPowodOtwarcia().contains(QStringLiteral("Odcisk SHA-256 certyfikatu")));
    QVERIFY2(s.otworzICzekaj(parametryPortu(nazwa.arg(serwer.odcisk()))) == RSPortOtwarty,
             qPrintable(s.gdaka.ostatniPowodOtwarcia()));
    QVERIFY(Stanowisko::wartosci<QString>(s.dobryLog)
                .join('\n')
                .contains(QStringLiteral("zgadza się z zaufanym")));
}

void TestSiecSer2net::serwerZabityWTrakcieOdpowiedzi_data()
{
    QTest::addColumn<Ser2netHarness::Rodzaj>("rodzaj");
    QTest::addColumn<bool>("tls");
    QTest::newRow("rfc2217") << Ser2netHarness::Rfc2217 << false;
    QTest::newRow("socket+ssl") << Ser2netHarness::Surowy << true;
}

// The server dies with half a reply sent: the port is lost once, with its
// reason, the waiting command ends unanswered and the queued one unsent.
void TestSiecSer2net::serwerZabityWTrakcieOdpowiedzi()
{
    QFETCH(Ser2netHarness::Rodzaj, rodzaj);
    QFETCH(bool, tls);
    Stanowisko s;
    QSignalSpy rozstrzygniete(&s.gdaka, &CGdaka::rozstrzygnieto);
    Ser2netHarness serwer;
    QVERIFY2(serwer.start(s.pty.slavePath(), rodzaj, tls), qPrintable(serwer.errorText()));
    QVERIFY2(s.otworzICzekaj(parametryPortu(serwer.url())) == RSPortOtwarty,
             qPrintable(s.gdaka.ostatniPowodOtwarcia()));
    const TestoweWsk czeka = polecenie("CONFIG;", 20000);
    const TestoweWsk wKolejce = polecenie("KODY;");
    s.gdaka.pognaj(czeka);
    s.gdaka.pognaj(wKolejce);
    QVERIFY(s.pty.waitFor("CONFIG;"));
    QVERIFY(s.pty.write("TEL1:486001"));
    QVERIFY(s.czekajNaOdebrane(QStringLiteral("TEL1:486001")));
    serwer.zabij();
    QVERIFY(s.utracono.wait(5000));
    QVERIFY2(s.utracono.at(0).at(0).toString().contains(QStringLiteral("127.0.0.1")) ||
                 s.utracono.at(0).at(0).toString().contains(QStringLiteral("localhost")),
             qPrintable(s.utracono.at(0).at(0).toString()));
    QVERIFY(!s.gdaka.czyPolaczony());
    QCOMPARE(rozstrzygniecie(rozstrzygniete, czeka), int(RBezOdpowiedzi));
    QCOMPARE(rozstrzygniecie(rozstrzygniete, wKolejce), int(RNiewyslane));
    QVERIFY(!s.utracono.wait(300));
    QCOMPARE(s.utracono.count(), 1);
}

// A stalled server (the process stopped) breaks nothing: the command's own
// time limit ends it, the connection stays, and works again once the server goes on.
void TestSiecSer2net::serwerWstrzymany()
{
    Stanowisko s;
    QSignalSpy rozstrzygniete(&s.gdaka, &CGdaka::rozstrzygnieto);
    Ser2netHarness serwer;
    QVERIFY2(serwer.start(s.pty.slavePath(), Ser2netHarness::Rfc2217), qPrintable(serwer.errorText()));
    QVERIFY2(s.otworzICzekaj(parametryPortu(serwer.url())) == RSPortOtwarty,
             qPrintable(s.gdaka.ostatniPowodOtwarcia()));
    serwer.wstrzymaj();
    const TestoweWsk p = polecenie("AT\r", 400);
    s.gdaka.pognaj(p);
    QTRY_COMPARE_WITH_TIMEOUT(rozstrzygniecie(rozstrzygniete, p), int(RBezOdpowiedzi), 5000);
    QVERIFY(s.gdaka.czyPolaczony());
    QCOMPARE(s.utracono.count(), 0);
    serwer.wznow();
    QVERIFY(s.pty.waitFor("AT\r"));
    s.pty.take();
    const TestoweWsk drugie = polecenie("AT+CSQ\r");
    s.gdaka.pognaj(drugie);
    QVERIFY(s.pty.waitFor("AT+CSQ\r"));
    QVERIFY(s.pty.write("\r\nOK\r\n"));
    QTRY_COMPARE_WITH_TIMEOUT(rozstrzygniecie(rozstrzygniete, drugie), int(RPotwierdzone), 5000);
}

// Closing and opening again reaches the same device with a fresh connection.
void TestSiecSer2net::ponowneOtwarcie()
{
    Stanowisko s;
    Ser2netHarness serwer;
    QVERIFY2(serwer.start(s.pty.slavePath(), Ser2netHarness::Rfc2217, true), qPrintable(serwer.errorText()));
    for (int i = 0; i < 3; ++i) {
        QVERIFY2(s.otworzICzekaj(parametryPortu(serwer.url())) == RSPortOtwarty,
                 qPrintable(s.gdaka.ostatniPowodOtwarcia()));
        const TestoweWsk p = polecenie("AT\r");
        s.gdaka.pognaj(p);
        QVERIFY(s.pty.waitFor("AT\r"));
        s.pty.take();
        QVERIFY(s.pty.write("\r\nOK\r\n"));
        QVERIFY(s.czekajNaWyniki(i + 1));
        s.gdaka.zabijPort();
        QVERIFY(!s.gdaka.czyPolaczony());
    }
    QCOMPARE(s.utracono.count(), 0);
}

QTEST_GUILESS_MAIN(TestSiecSer2net)
#include "tst_siec_ser2net.moc"
