// Replies holding text that looks like the device's own lines, through the
// real worker on a pseudo-terminal, from the simulator with echo on and every
// reply written one byte at a time: the worker judges each piece as it comes.
// And the modem's serial number as the simulator gives it on the real line.

#include "c_at_cmgl.h"
#include "c_dost_haslo.h"
#include "cdawajkonfig.h"
#include "cdawajnumerseryjny.h"
#include "gdakasymulatora.h"
#include "opcjesymulatora.h"

#include <QSignalSpy>
#include <QTest>

class TstOdpowiedziSim : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test: starts the simulator with echo on and one-byte chunks, failing with
    // the text the harness reports.
    void init();
    void cleanup();
    void listaSmsZTekstamiJakLinieModemu();
    void konfiguracjaZTekstamiIHaslemError();
    void numerSeryjny_data();
    void numerSeryjny();

private:
    // Simulator harness: tests change its state through `sim` and run commands through `wykonaj`.
    GdakaSymulatora linia;
};

void TstOdpowiedziSim::init()
{
    QString blad;
    QVERIFY2(linia.uruchom({QStringLiteral("--echo"), QStringLiteral("--chunk"), QStringLiteral("1")}, &blad),
             qPrintable(blad));
}

// Runs after every test, closing the line that `init` or a test opened.
void TstOdpowiedziSim::cleanup()
{
    linia.zamknij();
}

void TstOdpowiedziSim::listaSmsZTekstamiJakLinieModemu()
{
    const QStringList teksty = {QStringLiteral("OK"), QStringLiteral("ERROR"), QStringLiteral("Alarm ACME"),
                                QStringLiteral("+CMS ERROR: 500")};
    // A negative return from `addSms` fails the test before any command runs.
    for (const QString &t : teksty)
        QVERIFY(linia.sim->addSms(QStringLiteral("+48600100200"), t) >= 0);

    bool dostarczone = false;
    // `wykonaj` returns the items and sets `dostarczone` to show whether the command was
    // delivered.
    const QVector<WynikPolecenia> w = linia.wykonaj(PolecenieWsk(new C_AT_CMGL), &dostarczone);
    QVERIFY(dostarczone);
    // One record per stored text, plus the closing listing item.
    QCOMPARE(w.size(), teksty.size() + 1);
    for (int i = 0; i < teksty.size(); ++i) {
        QCOMPARE(w.at(i).kod, KRSmsOdebrany);
        // Record fields are split on the separator: field 2 must be `1`, and field 1 must end with
        // CRLF, the text and CRLF.
        const QStringList pola = w.at(i).wartosc.split(QChar(0x15));
        QCOMPARE(pola.value(2), QStringLiteral("1"));
        QVERIFY2(pola.value(1).endsWith(QStringLiteral("\r\n") + teksty.at(i) + QStringLiteral("\r\n")),
                 qPrintable(pola.value(1)));
    }
    QCOMPARE(w.last().kod, KRListaSmsZakonczona);
}

// Sets a password of `ERROR` and two input texts that look like error lines, logs in with that
// password, then reads the configuration.
void TstOdpowiedziSim::konfiguracjaZTekstamiIHaslemError()
{
    StanUrzadzenia stan = linia.sim->state();
    stan.haslo = QStringLiteral("ERROR");
    stan.adresaci[0].teksty[0] = QStringLiteral("Alarm ERROR");
    stan.adresaci[4].teksty[4] = QStringLiteral("+CME ERROR: 3");
    linia.sim->setState(stan);

    bool dostarczone = false;
    // `value(0)` returns a default item on an empty result, so a missing item fails the comparison
    // rather than reading out of range.
    QCOMPARE(linia.wykonaj(PolecenieWsk(new C_DOST_Haslo(true, stan.haslo, 1)), &dostarczone).value(0).kod,
             KRHasloPrzyjete);
    const QVector<WynikPolecenia> w = linia.wykonaj(PolecenieWsk(new CdawajKonfig), &dostarczone);
    QVERIFY(dostarczone);
    // The 45 items match `konfiguracjaPelna`: 15 per-recipient items, then ILE, OKNO, language and
    // password (index 18). The first input text is index 19, and the last item carries I55.
    QCOMPARE(w.size(), 45);
    QCOMPARE(w.at(18).kod, KRHasloOdczytane);
    QCOMPARE(w.at(18).wartosc, QStringLiteral("ERROR"));
    QCOMPARE(w.at(19).wartosc,
             QStringLiteral("I11") + QChar(0x1C) + QStringLiteral("Alarm ERROR") + QChar(0x1E));
    QCOMPARE(w.last().wartosc,
             QStringLiteral("I55") + QChar(0x1C) + QStringLiteral("+CME ERROR: 3") + QChar(0x1E));
}

void TstOdpowiedziSim::numerSeryjny_data()
{
    QTest::addColumn<QStringList>("opcje");
    QTest::addColumn<QString>("numer");
    // Options that make the simulator behave like the real line; every row except the last adds
    // its own options to them.
    const QStringList rzeczywista = SimHarness::realLine();
    QTest::newRow("domyślny") << rzeczywista << OpcjeSymulatora::kDomyslnyImei;
    QTest::newRow("--imei") << rzeczywista + QStringList{"--imei", "490154203237518"}
                            << QStringLiteral("490154203237518");
    // Refused with ERROR: still delivered, with no number.
    QTest::newRow("--no-imei") << rzeczywista + QStringList{"--no-imei"} << QString();
    // The same refusal without the real-line options.
    QTest::newRow("--no-imei, grzeczna linia") << QStringList{"--no-imei"} << QString();
}

void TstOdpowiedziSim::numerSeryjny()
{
    QFETCH(QStringList, opcje);
    QFETCH(QString, numer);
    QString blad;
    // Starts the simulator with this row's options.
    QVERIFY2(linia.uruchom(opcje, &blad), qPrintable(blad));
    bool dostarczone = false;
    const QVector<WynikPolecenia> w = linia.wykonaj(PolecenieWsk(new CDawajNumerSeryjny), &dostarczone);
    QVERIFY(dostarczone);
    QCOMPARE(w.size(), 1);
    QCOMPARE(w.first().kod, KRNumerSeryjny);
    QCOMPARE(w.first().wartosc, numer);
}

QTEST_GUILESS_MAIN(TstOdpowiedziSim)
#include "tst_odpowiedzisim.moc"
