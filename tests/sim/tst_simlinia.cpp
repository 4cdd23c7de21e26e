// The line's behaviour: echo, latency, chunked and lost replies, a wrong
// confirmation, unsolicited lines, and garbage or floods that never crash the
// device nor touch its state.

#include "liniasymulatora.h"
#include "wzorceurzadzenia.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSerialPort>
#include <QtTest>

#include <memory>

class TstSimLinia : public QObject, protected LiniaSymulatora
{
    Q_OBJECT

private slots:
    void cleanup();

    void echoTylkoPolecenAt();
    void porcjeIOpoznienieNieZmieniajaOdpowiedzi();
    void pominietaOdpowiedzAleZapisWykonany();
    void odwroconaFlagaKoduNiePasuje();
    void odmowaBezSkutku();
    void niezamawianeNiePasujaDoZadnegoWzorca();
    void smiec_data();
    void smiec();
    void smiecPrzedZadaniemDostajeSwojError();
    void odpowiedzDlaZamknietegoPortuPrzepada();
};

// QTest calls cleanup after every test function and data row. Each case therefore gets its own
// simulator from uruchom, and a failed case is reported before its port closes.
void TstSimLinia::cleanup()
{
    zamknij();
}

void TstSimLinia::echoTylkoPolecenAt()
{
    QVERIFY(uruchom({QStringLiteral("--echo")}));
    QByteArray odp = wymien("AT+CSQ\r", wzorce::csq);
    QVERIFY2(odp.startsWith("AT+CSQ\r\r\n+CSQ: "), odp.constData());
    QVERIFY(pasuje(wzorce::csq, odp));
    // The application's commands are not the modem's: no echo.
    odp = wymien("WERSJA;", wzorce::wersja);
    QVERIFY2(odp.startsWith("Wersja aplikacji: "), odp.constData());
    // ATE0 comes back echoed, but the AT after it does not. The echo setting therefore changes
    // from the next command onward.
    QCOMPARE(wymien("ATE0\r", wzorce::ok), QByteArray("ATE0\r\r\nOK\r\n"));
    QCOMPARE(wymien("AT\r", wzorce::ok), QByteArray("\r\nOK\r\n"));
}

void TstSimLinia::porcjeIOpoznienieNieZmieniajaOdpowiedzi()
{
    // The first run, on a plain line, gives the reference CONFIG reply. A second uruchom replaces
    // sim with a fresh simulator that has the new options.
    QVERIFY(uruchom({}));
    QVERIFY(pasuje(wzorce::ok, wymien("DOST:1,tajne;", wzorce::ok)));
    const QByteArray wzorcowa = wymien("CONFIG", wzorce::config());
    QVERIFY(pasuje(wzorce::config(), wzorcowa));
    port.close();

    // Seven-byte pieces are sent 1 ms apart after 120 ms of latency. The timer starts after DOST,
    // so the elapsed time covers only CONFIG. That reply must take at least the latency and still
    // equal the reference byte for byte.
    QVERIFY(uruchom({"--chunk", "7", "--chunk-pause", "1", "--latency", "120"}));
    QVERIFY(pasuje(wzorce::ok, wymien("DOST:1,tajne;", wzorce::ok)));
    QElapsedTimer czas;
    czas.start();
    const QByteArray porcjami = wymien("CONFIG", wzorce::config());
    QVERIFY(czas.elapsed() >= 120);
    QCOMPARE(porcjami, wzorcowa);
}

void TstSimLinia::pominietaOdpowiedzAleZapisWykonany()
{
    // --drop is given twice, once for CONFIG and once for the TEL1: prefix. Each dropped request
    // gets nothing within 500 ms. Even so, the TEL1 write reaches the state on disk, where the
    // number is kept without its plus.
    QVERIFY(uruchom({"--drop", "CONFIG", "--drop", "TEL1:"}));
    QVERIFY(pasuje(wzorce::ok, wymien("DOST:1,tajne;", wzorce::ok)));
    port.write("CONFIG");
    QCOMPARE(SimHarness::collect(port, 500), QByteArray());
    port.write("TEL1:+48111222333,AKT:1,IO:00001;");
    QCOMPARE(SimHarness::collect(port, 500), QByteArray());
    QCOMPARE(sim->stateOnDisk().adresaci[0].tel, QStringLiteral("48111222333"));
    // Other requests are answered as usual.
    QVERIFY(pasuje(wzorce::kody(), wymien("KODY", wzorce::kody())));
    QVERIFY(pasuje(wzorce::zapisTelefonu, wymien("TEL2:+1,AKT:0,IO:00000;", wzorce::zapisTelefonu)));
}

// A refused request is answered with the refusal, byte for byte, and changes
// nothing; requests that do not start with the prefix are answered as usual.
void TstSimLinia::odmowaBezSkutku()
{
    // The refusal reply is passed with escaped \r\n, and the compare shows it arrives as real CR
    // LF. The pattern used to end the wait escapes the plus.
    QVERIFY(uruchom({"--refuse", "TEL1:", "--refuse-reply", "\\r\\n+CMS ERROR: 321\\r\\n"}));
    QVERIFY(pasuje(wzorce::ok, wymien("DOST:1,tajne;", wzorce::ok)));
    const QString odmowa = QStringLiteral("\r\n\\+CMS ERROR: 321\r\n");
    QCOMPARE(wymien("TEL1:+48111222333,AKT:1,IO:00001;", odmowa), QByteArray("\r\n+CMS ERROR: 321\r\n"));
    // state() is used, not stateOnDisk(), so the number must be absent from the simulator's
    // current state as well.
    QVERIFY(sim->state().adresaci[0].tel != QStringLiteral("48111222333"));
    QVERIFY(pasuje(wzorce::zapisTelefonu, wymien("TEL2:+1,AKT:0,IO:00000;", wzorce::zapisTelefonu)));
}

void TstSimLinia::odwroconaFlagaKoduNiePasuje()
{
    // The request sends flag 1 for code 015. Under --flip-code-flag the confirmation matches the
    // pattern built with '0' and not the one built with '1'.
    QVERIFY(uruchom({"--flip-code-flag"}));
    QVERIFY(pasuje(wzorce::ok, wymien("DOST:1,tajne;", wzorce::ok)));
    const QByteArray odp = wymien("TEL1,015,1;", wzorce::zapisKodu('0'));
    QVERIFY2(pasuje(wzorce::zapisKodu('0'), odp), odp.constData());
    QVERIFY(!pasuje(wzorce::zapisKodu('1'), odp));
}

void TstSimLinia::niezamawianeNiePasujaDoZadnegoWzorca()
{
    // With --unsolicited 1, a +CREG line arrives within 2.5 s without any request being sent.
    QVERIFY(uruchom({"--unsolicited", "1"}));
    const QByteArray linia = SimHarness::collect(port, 2500);
    QVERIFY2(linia.contains("+CREG: "), linia.constData());
    // Text between exchanges counts toward the next reply: it must complete
    // or refuse nothing, and must not feed the signal-quality numbers.
    const QStringList wzory = {wzorce::ok,      wzorce::blad,  wzorce::bladCme,     wzorce::cme,
                               wzorce::cpin,    wzorce::csq,   wzorce::wersja,      wzorce::jezyki,
                               wzorce::wylacz,  wzorce::cmgl,  wzorce::cmgsZacheta, wzorce::escriptPytanie,
                               wzorce::lscript, "\\+CMGL: ",   "([0-9]*),([0-9]+)", "SIM",
                               "EOF",           "Konfiguracja"};
    // Each pattern is checked on its own, so a failure message names the pattern that matched.
    for (const QString &w : wzory)
        QVERIFY2(!pasuje(w, linia), qPrintable(w));
    QVERIFY(pasuje(wzorce::ok, wymien("AT\r", wzorce::ok)));
}

// Rows marked true must draw exactly one \r\nERROR\r\n and leave the state file unchanged byte for
// byte. The random row may draw several replies, so it is only checked for some ERROR and a state
// file that still reads. Seed 4242 makes the random bytes the same on every run.
void TstSimLinia::smiec_data()
{
    QTest::addColumn<QByteArray>("bajty");
    QTest::addColumn<bool>("jedenError");

    QByteArray losowe(10 * 1024, '\0');
    QRandomGenerator los(4242);
    for (char &c : losowe)
        c = char(los.bounded(256));
    QTest::newRow("NUL byte") << QByteArray(1, '\0') << true;
    QTest::newRow("letters") << QByteArray("xyz") << true;
    QTest::newRow("10 KB of one letter") << QByteArray(10 * 1024, 'x') << true;
    QTest::newRow("10 KB AT line without CR") << QByteArray("AT") + QByteArray(10 * 1024, 'A') << true;
    QTest::newRow("10 KB TEL without ;") << QByteArray("TEL1:+") + QByteArray(10 * 1024, '1') << true;
    QTest::newRow("10 KB input text without end")
        << QByteArray("I11\x1c") + QByteArray(10 * 1024, 'a') << true;
    QTest::newRow("10 KB random bytes") << losowe << false;
}

void TstSimLinia::smiec()
{
    QFETCH(QByteArray, bajty);
    QFETCH(bool, jedenError);

    QVERIFY(uruchom({}));
    // The state file is read before the garbage is sent. If it cannot be opened, the compare is
    // made against an empty array.
    const QByteArray plikPrzed = [&] {
        QFile f(sim->statePath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // The wait ends at the first match of blad, within 5 s. The 600 ms collect afterwards gathers
    // any further replies, so the exact compare sees all of them.
    QByteArray odp = wymien(bajty, wzorce::blad, 5000);
    odp += SimHarness::collect(port, 600);
    QVERIFY2(odp.contains("ERROR"), odp.toHex().constData());
    if (jedenError)
        QCOMPARE(odp, QByteArray("\r\nERROR\r\n"));
    // Still alive and answering, its state untouched.
    QVERIFY(pasuje(wzorce::ok, wymien("AT\r", wzorce::ok)));
    QFile f(sim->statePath());
    QVERIFY(f.open(QIODevice::ReadOnly));
    if (jedenError)
        QCOMPARE(f.readAll(), plikPrzed);
    // stateOnDisk reports through ok whether the file could be read. This is checked for every
    // row, random bytes included.
    bool ok = false;
    sim->stateOnDisk(&ok);
    QVERIFY(ok);
}

void TstSimLinia::smiecPrzedZadaniemDostajeSwojError()
{
    QVERIFY(uruchom({}));
    // The two leading # bytes and AT go out in one write. The ERROR for the garbage must come
    // before the OK for AT.
    const QByteArray odp = wymien("##AT\r", wzorce::ok);
    QVERIFY2(odp.indexOf("ERROR") >= 0 && odp.indexOf("ERROR") < odp.indexOf("OK"), odp.constData());
}

void TstSimLinia::odpowiedzDlaZamknietegoPortuPrzepada()
{
    // The port closes 60 ms after the write, but the reply takes 200 ms. So it falls due while the
    // port is closed, and the port is reopened about 400 ms later.
    QVERIFY(uruchom({"--latency", "200"}));
    port.write("AT\r");
    QTest::qWait(60);
    port.close();
    QTest::qWait(400);
    // A real port loses what arrives while it is closed; the next program
    // must not find an old reply waiting for it.
    QVERIFY(sim->openPort(port));
    QCOMPARE(SimHarness::collect(port, 400), QByteArray());
    QVERIFY(pasuje(wzorce::ok, wymien("AT\r", wzorce::ok)));
}

QTEST_GUILESS_MAIN(TstSimLinia)
#include "tst_simlinia.moc"
