// The serial link worker against the simulator: a modem that echoes and
// replies one byte at a time must still deliver whole replies.

#include "cgdaka.h"
#include "parametryportu.h"
#include "polecenietestowe.h"
#include "simharness.h"
#include "wzorceurzadzenia.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

namespace
{

// Each request in the case below is built the same way: the bytes and the two patterns go into a
// new PolecenieTestowe along with the fixed value 15000, and it is handed back as a PolecenieWsk.
PolecenieWsk zapytanie(const QByteArray &bajty, const QString &akceptacja, const QString &odmowa)
{
    return PolecenieWsk(new PolecenieTestowe(bajty, 15000, akceptacja, odmowa));
}

} // namespace

class TstSimGdaka : public QObject
{
    Q_OBJECT

private slots:
    void konfiguracjaDochodziCala_data();
    void konfiguracjaDochodziCala();
};

// Three line profiles, each passed straight to the simulator's start. The first echoes and sends
// one byte at a time with no pause. The second does the same with 1 ms between bytes. The third
// sends three bytes at a time after 40 ms of latency.
void TstSimGdaka::konfiguracjaDochodziCala_data()
{
    QTest::addColumn<QStringList>("opcje");
    QTest::newRow("echo, 1-byte chunks") << QStringList{"--echo", "--chunk", "1", "--chunk-pause", "0"};
    QTest::newRow("echo, 1-byte chunks, 1 ms apart")
        << QStringList{"--echo", "--chunk", "1", "--chunk-pause", "1"};
    QTest::newRow("3-byte chunks, latency") << QStringList{"--chunk", "3", "--latency", "40"};
}

void TstSimGdaka::konfiguracjaDochodziCala()
{
    QFETCH(QStringList, opcje);

    SimHarness sim;
    QVERIFY2(sim.start(opcje), qPrintable(sim.errorText()));
    // The state is read, changed and written back before the port opens. This makes the CONFIG
    // reply carry known values. Index 1 of adresaci is the recipient that the check below finds as
    // TEL2.
    StanUrzadzenia stan = sim.state();
    stan.haslo = QStringLiteral("tajne");
    stan.adresaci[1].tel = QStringLiteral("48600100200");
    stan.adresaci[1].aktywny = true;
    // Two-byte characters split across reads must arrive whole.
    stan.adresaci[1].teksty[2] = QStringLiteral("Pożar – strefa ż");
    sim.setState(stan);

    CGdaka gdaka;
    QSignalSpy wyniki(&gdaka, &CGdaka::przetoczWynik);
    QSignalSpy pasek(&gdaka, &CGdaka::cpajPasekZaglady);
    QCOMPARE(gdaka.probojOtworzycPort(parametryPortu(sim.slavePath())), RSPortOtwarty);

    // The three requests are queued one after another without waiting. The DOST password must
    // equal the haslo set above, or the CONFIG that follows is refused.
    gdaka.pognaj(zapytanie("AT\r", wzorce::ok, wzorce::blad));
    gdaka.pognaj(zapytanie("DOST:1,tajne;", wzorce::ok, wzorce::blad));
    gdaka.pognaj(zapytanie("CONFIG", wzorce::config(), wzorce::blad));
    // Waits up to 30 s for three przetoczWynik emissions, one per queued request. The third is the
    // CONFIG command, whose odpowiedz is read below.
    QTRY_COMPARE_WITH_TIMEOUT(wyniki.count(), 3, 30000);
    // Every cpajPasekZaglady emission seen so far must carry true as its first argument.
    for (const QList<QVariant> &p : qAsConst(pasek))
        QVERIFY(p.first().toBool()); // nothing refused, nothing timed out

    const QString konfiguracja = wyniki.at(2).first().value<PolecenieWsk>()->odpowiedz;
    QVERIFY(QRegularExpression(QLatin1Char('^') + wzorce::config() + QLatin1Char('$'))
                .match(konfiguracja)
                .hasMatch());
    QVERIFY(konfiguracja.contains(QStringLiteral("TEL2:+48600100200,AKT:1,IO:00000;")));
    QVERIFY(konfiguracja.contains(QStringLiteral("I32\x1cPożar – strefa ż\x1e")));
    QVERIFY(konfiguracja.contains(QStringLiteral("HASLO:tajne;\r\n")));
    // The port is closed explicitly before the CGdaka and SimHarness locals go out of scope.
    gdaka.zabijPort();
}

QTEST_GUILESS_MAIN(TstSimGdaka)
#include "tst_simgdaka.moc"
