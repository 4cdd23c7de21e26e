// The three modem handshake commands through the real worker against the
// simulated transmitter, for each state its SIM card can be in: the worker's
// verdict and the result items the controller then receives.

#include "cdawajcpin.h"
#include "cjakoscsygnalu.h"
#include "cpollat.h"
#include "gdakasymulatora.h"

#include <QSignalSpy>
#include <QTest>

Q_DECLARE_METATYPE(StanKartySim)

class TestHandshakeSim : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void zapytanieOKarte_data();
    void zapytanieOKarte();
    void pollATiJakosc_data();
    void pollATiJakosc();
    void zEchemBajtPoBajcie();

private:
    GdakaSymulatora linia;
};

void TestHandshakeSim::init()
{
    QString blad;
    QVERIFY2(linia.uruchom({}, &blad), qPrintable(blad));
}

void TestHandshakeSim::cleanup()
{
    linia.zamknij();
}

void TestHandshakeSim::zapytanieOKarte_data()
{
    QTest::addColumn<StanKartySim>("karta");
    QTest::addColumn<KodWyniku>("pierwszyKod");
    QTest::addColumn<QString>("komunikat");
    QTest::addColumn<QString>("wStanie");

    QTest::newRow("karta gotowa") << StanKartySim::Gotowa << KRSimGotowa << "CPIN OK."
                                  << "+CPIN: READY";
    QTest::newRow("czeka na PIN") << StanKartySim::CzekaNaPin << KRSimNiegotowa << "CPIN ERROR."
                                  << "+CPIN: SIM PIN";
    // The modem reports a pulled card as a CME error; the acceptance pattern
    // takes it through the SIM branch, so the user is told what is wrong.
    QTest::newRow("brak karty") << StanKartySim::Brak << KRSimNiegotowa << "CPIN ERROR."
                                << "SIM not inserted";
}

void TestHandshakeSim::zapytanieOKarte()
{
    QFETCH(StanKartySim, karta);
    QFETCH(KodWyniku, pierwszyKod);
    QFETCH(QString, komunikat);
    QFETCH(QString, wStanie);

    linia.sim->setSimCard(karta);
    bool dostarczone = false;
    const QVector<WynikPolecenia> w =
        linia.wykonaj(PolecenieWsk(new CDawajCPIN(QString(), QString(), false)), &dostarczone);
    QVERIFY(dostarczone);
    QCOMPARE(w.size(), 2);
    QCOMPARE(w.at(0).kod, pierwszyKod);
    QCOMPARE(w.at(0).komunikat, komunikat);
    QCOMPARE(w.at(1).kod, KRStanSim);
    QVERIFY2(w.at(1).wartosc.contains(wStanie), qPrintable(w.at(1).wartosc));
    // The state text the "Inne" panel shows carries no line breaks.
    QVERIFY(!w.at(1).wartosc.contains(QLatin1Char('\r')) && !w.at(1).wartosc.contains(QLatin1Char('\n')));
}

void TestHandshakeSim::pollATiJakosc_data()
{
    QTest::addColumn<int>("rssi");
    QTest::addColumn<QString>("poziom");

    QTest::newRow("rssi 21") << 21 << "-71 dBm  ";
    QTest::newRow("rssi 0") << 0 << "-113 dBm  ";
    QTest::newRow("rssi 31") << 31 << "-51 dBm  ";
}

void TestHandshakeSim::pollATiJakosc()
{
    QFETCH(int, rssi);
    QFETCH(QString, poziom);

    bool dostarczone = false;
    const QVector<WynikPolecenia> at = linia.wykonaj(PolecenieWsk(new CPollAT), &dostarczone);
    QVERIFY(dostarczone);
    QCOMPARE(at.size(), 1);
    QCOMPARE(at.at(0).kod, KRModemOdpowiada);

    linia.sim->setSignal(rssi);
    const QVector<WynikPolecenia> csq = linia.wykonaj(PolecenieWsk(new CjakoscSygnalu), &dostarczone);
    QVERIFY(dostarczone);
    QCOMPARE(csq.size(), 2);
    QCOMPARE(csq.at(0).kod, KRPoziomSygnalu);
    QCOMPARE(csq.at(0).wartosc, poziom);
    QCOMPARE(csq.at(1).kod, KRJakoscSurowa);
    QCOMPARE(csq.at(1).wartosc, QString::number(rssi));
}

void TestHandshakeSim::zEchemBajtPoBajcie()
{
    // A modem with echo on, its replies arriving one byte at a time: the echo
    // never reaches the SIM state shown, and every reply is judged whole.
    QString blad;
    QVERIFY2(linia.uruchom({QStringLiteral("--echo"), QStringLiteral("--chunk"), QStringLiteral("1")}, &blad),
             qPrintable(blad));

    bool dostarczone = false;
    QCOMPARE(linia.wykonaj(PolecenieWsk(new CPollAT), &dostarczone).value(0).kod, KRModemOdpowiada);
    const QVector<WynikPolecenia> cpin =
        linia.wykonaj(PolecenieWsk(new CDawajCPIN(QString(), QString(), false)), &dostarczone);
    QVERIFY(dostarczone);
    QCOMPARE(cpin.size(), 2);
    QCOMPARE(cpin.at(0).kod, KRSimGotowa);
    QCOMPARE(cpin.at(1).wartosc, QStringLiteral("+CPIN: READYOK"));
    QCOMPARE(cpin.at(1).komunikat, QStringLiteral("CPIN: +CPIN: READYOK."));

    linia.sim->setSignal(21);
    const QVector<WynikPolecenia> csq = linia.wykonaj(PolecenieWsk(new CjakoscSygnalu), &dostarczone);
    QVERIFY(dostarczone);
    QCOMPARE(csq.value(0).wartosc, QStringLiteral("-71 dBm  "));
    QCOMPARE(csq.value(1).wartosc, QStringLiteral("21"));
}

QTEST_GUILESS_MAIN(TestHandshakeSim)
#include "tst_handshake_sim.moc"
