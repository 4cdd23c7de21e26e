// The real-line profile: replies cut into pieces with pauses, unsolicited
// lines only where a modem can send them, line noise that never reorders or
// loses a reply's own bytes, the echo before the reply, a message arrival
// announced, and a wire paced at its baud rate.

#include "cliniarzeczywista.h"
#include "csterowanie.h"
#include "liniasymulatora.h"
#include "wzorceurzadzenia.h"

#include <QElapsedTimer>
#include <QSerialPort>
#include <QtTest>

#include <memory>

namespace
{
const QByteArray kCreg = QByteArrayLiteral("\r\n+CREG: 1\r\n");
const QByteArray kRing = QByteArrayLiteral("\r\nRING\r\n");

bool niezamawiana(const QByteArray &bajty)
{
    return bajty == kCreg || bajty == kRing;
}

// Everything that arrives until the line has been quiet for a while, without
// the unsolicited lines an idle real line sends now and then.
QByteArray bezNiezamawianych(QByteArray bajty)
{
    bajty.replace(kCreg, QByteArray());
    bajty.replace(kRing, QByteArray());
    return bajty;
}
} // namespace

class TstSimLiniaRzeczywista : public QObject, protected LiniaSymulatora
{
    Q_OBJECT

private slots:
    void cleanup();

    void kawalkiSkladajaOdpowiedz_data();
    void kawalkiSkladajaOdpowiedz();
    void szumNieRuszaBajtowOdpowiedzi_data();
    void szumNieRuszaBajtowOdpowiedzi();
    void echoPrzedOdpowiedzia();
    void nadejscieSmsZapowiedziane();
    void tempoLinii();
    void szumIOpoznienieZLiniiSterujacej();
};

void TstSimLiniaRzeczywista::cleanup()
{
    zamknij();
}

void TstSimLiniaRzeczywista::kawalkiSkladajaOdpowiedz_data()
{
    QTest::addColumn<QByteArray>("odpowiedz");
    QTest::addColumn<bool>("modemowa");
    QTest::newRow("signal") << QByteArray("\r\n+CSQ: 21,99\r\n\r\nOK\r\n") << true;
    QTest::newRow("listing")
        << QByteArray("\r\n+CMGL: 1,\"REC READ\",\"+48600100200\",,\"26/12/13,01:00:00+04\"\r\nOK\r\n"
                      "+CMGL: 2,\"REC UNREAD\",\"+48600100201\",,\"26/12/13,01:00:01+04\"\r\nRING\r\n"
                      "\r\nOK\r\n")
        << true;
    QTest::newRow("configuration") << QByteArray("Aktualna konfiguracja: ") + QByteArray(900, 'x') + "\r\n"
                                   << false;
    QTest::newRow("one byte") << QByteArray(">") << true;
}

// Whatever the seed: the pieces hold the reply's bytes in order, 1 to 64 at a
// time with 0 to 20 ms before each; an unsolicited line comes whole, before
// the reply or, in a modem reply, after the end of a line that holds text,
// other than a listed message's header (its text line follows as part of one
// record), never between a result code's opening CR LF and the code.
void TstSimLiniaRzeczywista::kawalkiSkladajaOdpowiedz()
{
    QFETCH(QByteArray, odpowiedz);
    QFETCH(bool, modemowa);
    int niezamawianych = 0;
    for (quint32 ziarno = 0; ziarno < 200; ++ziarno) {
        CLiniaRzeczywista linia(ziarno);
        QByteArray zlozona;
        for (const CLiniaRzeczywista::Kawalek &k : linia.potnij(odpowiedz, modemowa)) {
            QVERIFY(k.przerwaMs >= 0 && k.przerwaMs <= 20);
            if (niezamawiana(k.bajty)) {
                ++niezamawianych;
                const bool naPoczatku = zlozona.isEmpty();
                QVERIFY2(naPoczatku || (modemowa && zlozona.endsWith("\r\n")), zlozona.constData());
                const QByteArray ostatniaLinia = zlozona.left(zlozona.size() - 2).split('\n').last();
                QVERIFY2(naPoczatku || !ostatniaLinia.startsWith("+CMGL:"), zlozona.constData());
                // Never inside the framing of a response: "\r\n" | "OK\r\n" is one result code.
                QVERIFY2(naPoczatku || !ostatniaLinia.isEmpty(), zlozona.constData());
                continue;
            }
            QVERIFY(k.bajty.size() >= 1 && k.bajty.size() <= 64);
            zlozona += k.bajty;
        }
        QCOMPARE(zlozona, odpowiedz);
    }
    // 15 % before each reply alone: 200 seeds without one would mean none is ever sent.
    QVERIFY(niezamawianych > 0);
}

void TstSimLiniaRzeczywista::szumNieRuszaBajtowOdpowiedzi_data()
{
    QTest::addColumn<QByteArray>("odpowiedz");
    QTest::newRow("configuration") << QByteArray("Aktualna konfiguracja: TEL1:+48600100200,AKT:1;\r\n");
    QTest::newRow("one byte") << QByteArray("K");
}

// Line noise comes as pieces of its own, each led (or, before the reply,
// followed) by a NUL; the pieces between them are the reply, complete.
void TstSimLiniaRzeczywista::szumNieRuszaBajtowOdpowiedzi()
{
    QFETCH(QByteArray, odpowiedz);
    for (quint32 ziarno = 0; ziarno < 100; ++ziarno) {
        CLiniaRzeczywista linia(ziarno);
        const QVector<CLiniaRzeczywista::Kawalek> kawalki = linia.zaszum(odpowiedz);
        QVERIFY(kawalki.first().bajty.contains('\0'));
        QVERIFY(kawalki.first().bajty.at(0) != '\0'); // garbage that reaches the reader comes first
        QByteArray zlozona;
        for (int i = 1; i < kawalki.size(); ++i) {
            if (kawalki.at(i).bajty.startsWith('\0'))
                continue;
            QVERIFY(!kawalki.at(i).bajty.contains('\0'));
            zlozona += kawalki.at(i).bajty;
        }
        QCOMPARE(zlozona, odpowiedz);
    }
}

// A modem's own echo precedes its reply; the transmitter application's
// replies carry none. The pieces and inserted lines change nothing else.
void TstSimLiniaRzeczywista::echoPrzedOdpowiedzia()
{
    QVERIFY(uruchom(SimHarness::realLine(3)));
    const QByteArray csq = bezNiezamawianych(SimHarness::exchange(port, "AT+CSQ\r", wzorce::csq));
    QVERIFY2(csq.startsWith("AT+CSQ\r\r\n+CSQ: "), csq.constData());
    QVERIFY(pasuje(wzorce::csq, csq));
    const QByteArray dost = bezNiezamawianych(SimHarness::exchange(port, "DOST:1,tajne;", wzorce::ok));
    QVERIFY2(dost.startsWith("\r\nOK") || dost.startsWith("OK"), dost.constData());
    const QByteArray config = bezNiezamawianych(SimHarness::exchange(port, "CONFIG", wzorce::config()));
    QVERIFY2(config.startsWith("Aktualna konfiguracja: "), config.constData());
    QVERIFY(pasuje(wzorce::config(), config));
}

void TstSimLiniaRzeczywista::nadejscieSmsZapowiedziane()
{
    QVERIFY(uruchom(SimHarness::realLine(4)));
    QVERIFY(pasuje(wzorce::ok, SimHarness::exchange(port, "AT\r", wzorce::ok)));
    const int indeks = sim->addSms(QStringLiteral("+48600100200"), QStringLiteral("Test"));
    const QByteArray cmti = "\r\n+CMTI: \"SM\"," + QByteArray::number(indeks) + "\r\n";
    QByteArray odebrane;
    QTRY_VERIFY_WITH_TIMEOUT((odebrane += port.readAll()).contains(cmti), 5000);

    // The polite line announces nothing.
    port.close();
    QVERIFY(uruchom({}));
    QVERIFY(pasuje(wzorce::ok, SimHarness::exchange(port, "AT\r", wzorce::ok)));
    sim->addSms(QStringLiteral("+48600100201"), QStringLiteral("Test 2"));
    QCOMPARE(SimHarness::collect(port, 300), QByteArray());
}

// At 9600 baud a byte takes about a millisecond on the wire: the configuration
// reply cannot arrive faster than its length allows.
void TstSimLiniaRzeczywista::tempoLinii()
{
    QVERIFY(uruchom({QStringLiteral("--wire-baud"), QStringLiteral("9600")}));
    QVERIFY(pasuje(wzorce::ok, SimHarness::exchange(port, "DOST:1,tajne;", wzorce::ok)));
    QElapsedTimer czas;
    czas.start();
    const QByteArray config = SimHarness::exchange(port, "CONFIG", wzorce::config(), 10000);
    const qint64 ms = czas.elapsed();
    QVERIFY(pasuje(wzorce::config(), config));
    QVERIFY2(ms >= config.size() * 10 * 1000 / 9600 - 5, qPrintable(QString::number(ms)));
}

void TstSimLiniaRzeczywista::szumIOpoznienieZLiniiSterujacej()
{
    QVERIFY(uruchom({}));
    CSterowanie ster(*sim->simulator());
    QVERIFY(pasuje(wzorce::ok, SimHarness::exchange(port, "DOST:1,tajne;", wzorce::ok)));
    const QByteArray czysta = SimHarness::exchange(port, "CONFIG", wzorce::config());

    QVERIFY(ster.wykonaj(QStringLiteral("noise CONFIG")).startsWith(QStringLiteral("Noise")));
    port.write("CONFIG");
    QTRY_VERIFY_WITH_TIMEOUT(port.bytesAvailable() > czysta.size(), 5000);
    QByteArray zaszumiona = port.readAll() + SimHarness::collect(port, 200);
    QVERIFY(zaszumiona.contains('\0'));
    QVERIFY(pasuje(wzorce::ok, SimHarness::exchange(port, "AT\r", wzorce::ok)));

    QVERIFY(ster.wykonaj(QStringLiteral("noise off")).startsWith(QStringLiteral("No noise")));
    QCOMPARE(SimHarness::exchange(port, "CONFIG", wzorce::config()), czysta);

    QVERIFY(ster.wykonaj(QStringLiteral("latency 150")).startsWith(QStringLiteral("Latency")));
    QElapsedTimer czas;
    czas.start();
    QVERIFY(pasuje(wzorce::ok, SimHarness::exchange(port, "AT\r", wzorce::ok)));
    QVERIFY(czas.elapsed() >= 150);
    QVERIFY(!ster.wykonaj(QStringLiteral("latency soon")).startsWith(QStringLiteral("Latency")));
    QVERIFY(!ster.wykonaj(QStringLiteral("noise")).startsWith(QStringLiteral("Noise")));
}

QTEST_MAIN(TstSimLiniaRzeczywista)
#include "tst_simliniarzeczywista.moc"
