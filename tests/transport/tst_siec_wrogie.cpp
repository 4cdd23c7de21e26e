// The worker's network port against servers of the test's own on 127.0.0.1:
// a polite RFC 2217 server that waits for the client to speak (at once, or
// only seconds after accepting), one that sets the line otherwise than
// asked, and hostile ones that never stop sending or stop reading. The
// opening never holds the caller, can be called off, and nothing a server
// sends grows without bound.
#include "serwerwrogi.h"
#include "stanowisko.h"

#include "ctransportsieciowy.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <sys/stat.h>

Q_DECLARE_METATYPE(SerwerWrogi::Zachowanie)

namespace
{
// Bytes of every received entry of the traffic record.
qint64 bajtyRuchu(const Stanowisko &s)
{
    qint64 n = 0;
    for (const WpisRuchu &w : s.wpisy(RWOdebrane))
        n += w.bajty.size();
    return n;
}
} // namespace

class TestSiecWrogie : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void serwerCzekaNaKlienta_data();
    void serwerCzekaNaKlienta();
    void inneUstawieniaOdrzucone();
    void wrogiSerwer_data();
    void wrogiSerwer();
    void serwerNieCzyta();
    void otwieraniePrzerwane_data();
    void otwieraniePrzerwane();
    void plikCA_data();
    void plikCA();
};

void TestSiecWrogie::initTestCase()
{
    qRegisterMetaType<Rozstrzygniecie>();
}

void TestSiecWrogie::serwerCzekaNaKlienta_data()
{
    QTest::addColumn<int>("opoznienie");
    QTest::newRow("silent until the client speaks") << 0;
    // A redirector whose previous connection is still winding down.
    QTest::newRow("answers only after 3 s") << 3000;
}

// The client offers its options first and waits the whole opening limit:
// the opening goes on while the caller's event loop runs, the line settings
// are confirmed, and the server's device gets what the worker writes.
void TestSiecWrogie::serwerCzekaNaKlienta()
{
    QFETCH(int, opoznienie);
    SerwerWrogi serwer(SerwerWrogi::Rfc2217);
    serwer.ustawOpoznienie(opoznienie);
    QVERIFY(serwer.start());
    Stanowisko s;
    QCOMPARE(s.gdaka.probojOtworzycPort(parametryPortu(serwer.url())), RSPortOtwierany);
    QVERIFY(s.gdaka.czyOtwierany());
    QVERIFY(s.otwieranie.wait(CTransportSieciowy::kLimitOtwarciaMs + 2000));
    QCOMPARE(s.otwieranie.at(0).at(0).value<RSStanPortu>(), RSPortOtwarty);
    QVERIFY2(s.gdaka.czyPolaczony(), qPrintable(s.gdaka.ostatniPowodOtwarcia()));
    QVERIFY(serwer.odebrane().startsWith(QByteArray("\xff\xfb\x00", 3)));

    const TestoweWsk p = polecenie("AT\r");
    s.gdaka.pognaj(p);
    QTRY_COMPARE_WITH_TIMEOUT(serwer.daneUrzadzenia(), QByteArray("AT\r"), 5000);
    serwer.wyslij("\r\nOK\r\n");
    QVERIFY(s.czekajNaWyniki(1));
    // The worker drops stale input on opening and after each reply: the
    // server is told to drop what it holds too.
    QVERIFY(serwer.czyszczono());
}

// 115200 7E2 confirmed for 9600 8N1: the password would go out at the wrong
// framing, so the opening is refused with both settings named.
void TestSiecWrogie::inneUstawieniaOdrzucone()
{
    SerwerWrogi serwer(SerwerWrogi::InneUstawienia);
    QVERIFY(serwer.start());
    Stanowisko s;
    RSInit init = parametryPortu(serwer.url());
    init.baudRate = 9600;
    QCOMPARE(s.otworzICzekaj(init), RSPortNieotwarty);
    const QString powod = s.gdaka.ostatniPowodOtwarcia();
    QVERIFY2(powod.contains(QStringLiteral("115200 7E2")) && powod.contains(QStringLiteral("9600 8N1")),
             qPrintable(powod));
    QCOMPARE(s.gdaka.ostatniRodzajBleduOtwarcia(), BPProtokol);
    QVERIFY(!s.gdaka.czyPolaczony());
    QCOMPARE(serwer.daneUrzadzenia(), QByteArray());
}

void TestSiecWrogie::wrogiSerwer_data()
{
    QTest::addColumn<SerwerWrogi::Zachowanie>("zachowanie");
    QTest::addColumn<QString>("powod");
    QTest::addColumn<RodzajBleduPortu>("rodzaj"); // of a failed opening

    QTest::newRow("endless subnegotiation")
        << SerwerWrogi::NiekonczacaPodopcja << "podopcję Telnet dłuższą niż 64 bajty" << BPProtokol;
    QTest::newRow("data flood") << SerwerWrogi::Zalew << "więcej danych, niż port szeregowy" << BPProtokol;
    QTest::newRow("option asked for ever")
        << SerwerWrogi::PowtarzaneZadanie << "więcej danych, niż port szeregowy" << BPProtokol;
    QTest::newRow("data instead of negotiation")
        << SerwerWrogi::DaneZamiastNegocjacji << "nie mówi protokołem Telnet" << BPProtokol;
    QTest::newRow("silent") << SerwerWrogi::Milczy << "nie rozpoczął negocjacji Telnet" << BPProtokol;
}

// Each ends the connection with its reason, whether during the opening or
// once open (a lost port), within seconds and with the traffic record
// bounded; nothing is answered more than once.
void TestSiecWrogie::wrogiSerwer()
{
    QFETCH(SerwerWrogi::Zachowanie, zachowanie);
    QFETCH(QString, powod);
    QFETCH(RodzajBleduPortu, rodzaj);
    SerwerWrogi serwer(zachowanie);
    QVERIFY(serwer.start());
    Stanowisko s;
    QElapsedTimer czas;
    czas.start();
    const RSStanPortu stan = s.otworzICzekaj(parametryPortu(serwer.url()));
    QString koniec;
    if (stan == RSPortOtwarty) {
        QVERIFY(s.utracono.wait(5000));
        koniec = s.utracono.at(0).at(0).toString();
        QVERIFY(!s.gdaka.czyPolaczony());
    } else {
        QCOMPARE(stan, RSPortNieotwarty);
        koniec = s.gdaka.ostatniPowodOtwarcia();
        QCOMPARE(s.gdaka.ostatniRodzajBleduOtwarcia(), rodzaj);
    }
    QVERIFY2(koniec.contains(powod), qPrintable(koniec));
    QVERIFY2(czas.elapsed() < CTransportSieciowy::kLimitOtwarciaMs + 3000,
             qPrintable(QString::number(czas.elapsed())));
    QVERIFY2(bajtyRuchu(s) < 1024 * 1024, qPrintable(QString::number(bajtyRuchu(s))));
    QVERIFY(serwer.odebrane().count(QByteArray("\xff\xfc\x18", 3)) <= 1);
    QTRY_VERIFY_WITH_TIMEOUT(serwer.zamknieta(), 5000);
}

// A server that stops reading: what waits to be written is bounded, and the
// line is lost with its reason rather than kept growing.
void TestSiecWrogie::serwerNieCzyta()
{
    SerwerWrogi serwer(SerwerWrogi::NieCzyta);
    QVERIFY(serwer.start());
    Stanowisko s;
    QCOMPARE(s.otworzICzekaj(parametryPortu(serwer.url())), RSPortOtwarty);
    const QByteArray duzy(256 * 1024, 'x');
    for (int i = 0; i < 200 && s.utracono.isEmpty(); ++i) {
        s.gdaka.pognaj(polecenie(duzy, 0));
        QTest::qWait(1);
    }
    QTRY_VERIFY_WITH_TIMEOUT(!s.utracono.isEmpty(), 10000);
    QVERIFY2(s.utracono.at(0).at(0).toString().contains(QStringLiteral("nie odbiera danych")),
             qPrintable(s.utracono.at(0).at(0).toString()));
}

void TestSiecWrogie::otwieraniePrzerwane_data()
{
    QTest::addColumn<bool>("zniszczenie");
    QTest::newRow("disconnect") << false;
    QTest::newRow("worker destroyed (window closed)") << true;
}

// A server that never answers holds nothing: "Rozłącz" (zabijPort) or the
// end of the worker calls the opening off at once, and the server sees the
// connection go.
void TestSiecWrogie::otwieraniePrzerwane()
{
    QFETCH(bool, zniszczenie);
    SerwerWrogi serwer(SerwerWrogi::Milczy);
    QVERIFY(serwer.start());
    auto gdaka = std::make_unique<CGdaka>();
    QSignalSpy koniec(gdaka.get(), &CGdaka::zakonczonoOtwieranie);
    QCOMPARE(gdaka->probojOtworzycPort(parametryPortu(serwer.url())), RSPortOtwierany);
    QTRY_COMPARE_WITH_TIMEOUT(serwer.polaczen(), 1, 5000);
    if (zniszczenie) {
        gdaka.reset();
    } else {
        gdaka->zabijPort();
        QCOMPARE(koniec.count(), 1);
        QCOMPARE(koniec.at(0).at(0).value<RSStanPortu>(), RSPortNieotwarty);
        QCOMPARE(gdaka->ostatniRodzajBleduOtwarcia(), BPPrzerwano);
        QVERIFY(!gdaka->czyOtwierany());
    }
    QTRY_VERIFY_WITH_TIMEOUT(serwer.zamknieta(), 5000);
    if (gdaka) {
        // Nothing more is heard from the opening called off.
        QTest::qWait(CTransportSieciowy::kLimitOtwarciaMs + 200);
        QCOMPARE(koniec.count(), 1);
    }
}

void TestSiecWrogie::plikCA_data()
{
    QTest::addColumn<QString>("plik"); // {dir} a temporary folder
    QTest::addColumn<QString>("powod");
    QTest::newRow("endless device") << "/dev/zero"
                                    << "nie jest zwykłym plikiem";
    QTest::newRow("pipe without a writer") << "{dir}/fifo"
                                           << "nie jest zwykłym plikiem";
    QTest::newRow("too large") << "{dir}/duzy.pem"
                               << "za duży";
    QTest::newRow("missing") << "{dir}/brak.pem"
                             << "Nie można odczytać pliku";
}

// The CA file is read like any file the user names: at once, bounded, and a
// pipe or a device is refused instead of hanging or eating memory.
void TestSiecWrogie::plikCA()
{
    QFETCH(QString, plik);
    QFETCH(QString, powod);
    QTemporaryDir katalog;
    QVERIFY(katalog.isValid());
    QVERIFY(::mkfifo(QFile::encodeName(katalog.filePath(QStringLiteral("fifo"))).constData(), 0600) == 0);
    QFile duzy(katalog.filePath(QStringLiteral("duzy.pem")));
    QVERIFY(duzy.open(QIODevice::WriteOnly));
    QVERIFY(duzy.resize(8 * 1024 * 1024));
    duzy.close();
    plik.replace(QLatin1String("{dir}"), katalog.path());

    SerwerWrogi serwer(SerwerWrogi::Milczy);
    QVERIFY(serwer.start());
    Stanowisko s;
    QElapsedTimer czas;
    czas.start();
    QCOMPARE(s.otworzICzekaj(parametryPortu(serwer.url() + QStringLiteral("?cafile=") + plik)),
             RSPortNieotwarty);
    QVERIFY2(czas.elapsed() < 2000, qPrintable(QString::number(czas.elapsed())));
    QVERIFY2(s.gdaka.ostatniPowodOtwarcia().contains(powod), qPrintable(s.gdaka.ostatniPowodOtwarcia()));
    QCOMPARE(s.gdaka.ostatniRodzajBleduOtwarcia(), BPTls);
    QCOMPARE(serwer.polaczen(), 0);
}

QTEST_GUILESS_MAIN(TestSiecWrogie)
#include "tst_siec_wrogie.moc"
