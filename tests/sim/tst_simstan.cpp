// What outlives the simulator: the state file (written after every change,
// read back after a restart, never damaged by a bad file or a crash), the
// command line and the control lines of the vrm4-sim program.

#include "csterowanie.h"
#include "csymulator.h"
#include "opcjesymulatora.h"
#include "plikstanu.h"
#include "simharness.h"
#include "wzorceurzadzenia.h"

#include <QFileInfo>
#include <QProcess>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QtTest>

namespace
{
// Returns an empty array both for an empty file and for one that cannot be opened, so callers
// comparing with empty content also need to check the file still exists, as
// zepsutyPlikNieJestRuszany does on its listing line.
QByteArray zawartosc(const QString &sciezka)
{
    QFile f(sciezka);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Truncate makes the file hold exactly `dane`, so an empty array gives a zero-length file. If the
// open fails, QVERIFY records the failure and returns from this helper only.
void zapiszPlik(const QString &sciezka, const QByteArray &dane)
{
    QFile f(sciezka);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(dane);
}
} // namespace

// Each private slot is one test; a slot ending in _data supplies the rows that QFETCH reads in the
// slot of the same name.
class TstSimStan : public QObject
{
    Q_OBJECT

private slots:
    void zapisPrzetrwaRestart_data();
    void zapisPrzetrwaRestart();
    void brakPlikuDajeStanFabryczny();
    void zepsutyPlikNieJestRuszany_data();
    void zepsutyPlikNieJestRuszany();
    void opcje_data();
    void opcje();
    void linieSterujace();
    void odlaczenieIPodlaczenie();
    void programPomocIBledy();
    void programPierwszaLiniaIDowiazanie();
};

void TstSimStan::zapisPrzetrwaRestart_data()
{
    // `zapis` is the command that changes the state and `potwierdzenie` the pattern its reply must
    // match. `odczyt` is the read command (CONFIG or KODY) whose reply must contain `widac`.
    QTest::addColumn<QByteArray>("zapis");
    QTest::addColumn<QString>("potwierdzenie");
    QTest::addColumn<QString>("hasloPo"); // the password that opens configuration after the restart
    QTest::addColumn<QByteArray>("odczyt");
    QTest::addColumn<QString>("widac");

    QTest::newRow("TEL") << QByteArray("TEL3:+48500600700,AKT:1,IO:01010;") << wzorce::zapisTelefonu
                         << "tajne" << QByteArray("CONFIG")
                         << QStringLiteral("TEL3:+48500600700,AKT:1,IO:01010;");
    // The stored bytes are compared one character per byte through fromLatin1, so this row checks
    // that non-ASCII and control bytes survive the file unchanged.
    QTest::newRow("input text") << QByteArray("I52\x1cZa\xbf\xf3\xb3\x1e") << wzorce::zapisTekstu << "tajne"
                                << QByteArray("CONFIG") << QStringLiteral("I52\x1cZa¿ó³\x1e");
    QTest::newRow("ILE OKNO") << QByteArray("ILE:120,OKNO:4;") << wzorce::zapisLimitu << "tajne"
                              << QByteArray("CONFIG") << QStringLiteral("ILE:120,OKNO:4;");
    // The leading ';' in the expected text ties the match to the start of a field, so a longer
    // field merely ending in JEZYK:2 would not count.
    QTest::newRow("JEZYK") << QByteArray("JEZYK:2;") << wzorce::ok << "tajne" << QByteArray("CONFIG")
                           << QStringLiteral(";JEZYK:2;");
    // The password itself changes here, so after the restart only `nowe1` opens configuration;
    // this is how the row proves the new password was saved.
    QTest::newRow("HASLO") << QByteArray("HASLO:tajne,nowe1;") << wzorce::ok << "nowe1"
                           << QByteArray("CONFIG") << QStringLiteral(";HASLO:nowe1;");
    // Setting event 009 of recipient 2 must leave its neighbours 008 and 010 at 0 after the
    // restart.
    QTest::newRow("event code") << QByteArray("TEL2,009,1;") << wzorce::zapisKodu('1') << "tajne"
                                << QByteArray("KODY") << QStringLiteral("TEL2:008-0,009-1,010-0");
}

void TstSimStan::zapisPrzetrwaRestart()
{
    QFETCH(QByteArray, zapis);
    QFETCH(QString, potwierdzenie);
    QFETCH(QString, hasloPo);
    QFETCH(QByteArray, odczyt);
    QFETCH(QString, widac);

    // The password is set to `tajne` before any port is opened, so the first DOST line of every
    // row logs in with it.
    SimHarness sim;
    QVERIFY2(sim.start(), qPrintable(sim.errorText()));
    sim.setPassword(QStringLiteral("tajne"));
    {
        // The first port lives only in this block and is closed before the restart; a fresh port
        // is opened on the new instance below.
        QSerialPort port;
        QVERIFY(sim.openPort(port));
        QVERIFY(pasuje(wzorce::ok, SimHarness::exchange(port, "DOST:1,tajne;", wzorce::ok)));
        QVERIFY(pasuje(potwierdzenie, SimHarness::exchange(port, zapis, potwierdzenie)));
    }
    // A new simulator object on the same file, as after a power cycle.
    QVERIFY(sim.restart());
    // Configuration access is not kept across a restart, so the test logs in again before reading.
    QVERIFY(!sim.inConfigMode());
    QSerialPort port;
    QVERIFY(sim.openPort(port));
    QVERIFY(pasuje(wzorce::ok, SimHarness::exchange(port, "DOST:1," + hasloPo.toLatin1() + ';', wzorce::ok)));
    // Only CONFIG and KODY occur as read commands, so any value other than CONFIG takes the KODY
    // reply pattern.
    const QString wzor = odczyt == "CONFIG" ? wzorce::config() : wzorce::kody();
    const QByteArray odp = SimHarness::exchange(port, odczyt, wzor);
    QVERIFY2(pasuje(wzor, odp), odp.constData());
    // The device returns the bytes it stores, one character per byte.
    QVERIFY2(QString::fromLatin1(odp).contains(widac), odp.constData());
}

void TstSimStan::brakPlikuDajeStanFabryczny()
{
    SimHarness sim;
    // The harness's state path must not exist yet; start() is what creates the file with factory
    // values.
    QVERIFY(!QFile::exists(sim.statePath()));
    QVERIFY(sim.start());
    bool ok = false;
    const StanUrzadzenia s = sim.stateOnDisk(&ok);
    QVERIFY(ok);
    QVERIFY(s.haslo.isEmpty()); // a newcomer gets in with an empty password
    // Indexes 0 and 4 are the first and last recipients: files with four are rejected elsewhere,
    // so five are kept, each with 17 event flags.
    QCOMPARE(s.adresaci[0].tel, QStringLiteral("00000000000"));
    QCOMPARE(s.adresaci[4].zdarzenia, QString(17, QLatin1Char('0')));
    QCOMPARE(s.ile, 25);
    QCOMPARE(s.okno, 1);
    QVERIFY(s.aplikacjaDziala);
    // The file holds the password, so neither group nor others may read it.
    QCOMPARE(QFileInfo(sim.statePath()).permissions() & (QFile::ReadOther | QFile::ReadGroup),
             QFile::Permissions());
}

void TstSimStan::zepsutyPlikNieJestRuszany_data()
{
    QTest::addColumn<QByteArray>("tresc");
    QTest::addColumn<QString>("powod"); // in the message

    // Each row is a malformed file and a word that must appear in the error text, naming the field
    // at fault.
    QTest::newRow("not JSON") << QByteArray("adresaci: 5") << "corrupt";
    QTest::newRow("cut short") << QByteArray("{\"ile\": 25, \"adresaci\": [") << "corrupt";
    QTest::newRow("empty") << QByteArray() << "corrupt";
    QTest::newRow("array") << QByteArray("[1, 2]") << "not a JSON object";
    QTest::newRow("okno text") << QByteArray("{\"okno\": \"x\"}") << "okno";
    QTest::newRow("okno 9") << QByteArray("{\"okno\": 9}") << "okno";
    QTest::newRow("ile fraction") << QByteArray("{\"ile\": 2.5}") << "ile";
    QTest::newRow("four recipients") << QByteArray("{\"adresaci\": [{},{},{},{}]}") << "adresaci";
    QTest::newRow("tel letters") << QByteArray("{\"adresaci\": [{\"tel\":\"48a\"},{},{},{},{}]}") << "tel";
    // Sixteen characters is one short of the 17 event flags each recipient has.
    QTest::newRow("filter 16 chars")
        << QByteArray("{\"adresaci\": [{},{},{\"zdarzenia\":\"0000000000000000\"},{},{}]}") << "zdarzenia";
    QTest::newRow("text with line break")
        << QByteArray("{\"adresaci\": [{\"teksty\":[\"a\\nb\",\"\",\"\",\"\",\"\"]},{},{},{},{}]}")
        << "teksty";
    QTest::newRow("password with ;") << QByteArray("{\"haslo\": \"a;b\"}") << "haslo";
    QTest::newRow("SIM state") << QByteArray("{\"kartaSim\": {\"stan\": \"broken\"}}") << "stan";
    QTest::newRow("rssi 40") << QByteArray("{\"sygnal\": {\"rssi\": 40}}") << "sygnal";
    // Two messages with the same index are rejected even though each one alone is valid.
    QTest::newRow("two SMS one index")
        << QByteArray("{\"sms\": [{\"indeks\":1,\"tekst\":\"a\"},{\"indeks\":1,\"tekst\":\"b\"}]}")
        << "indeks";
    QTest::newRow("language out of list") << QByteArray("{\"jezyk\": 5}") << "jezyk";
}

void TstSimStan::zepsutyPlikNieJestRuszany()
{
    QFETCH(QByteArray, tresc);
    QFETCH(QString, powod);

    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("stan.json"));
    zapiszPlik(plik, tresc);
    OpcjeSymulatora o;
    o.plikStanu = plik;
    QString blad;
    // utworz returns null on failure and puts the reason in `blad`; the test needs both to name
    // the file, so the user can tell which file to repair.
    CSymulator *sym = CSymulator::utworz(o, &blad);
    QVERIFY(!sym);
    QVERIFY2(blad.contains(plik) && blad.contains(powod), qPrintable(blad));
    // The bytes must be exactly as written: a rejected file is neither rewritten nor replaced with
    // factory state.
    QCOMPARE(zawartosc(plik), tresc);
    // Only the original file may exist in the directory, so nothing was written beside it either.
    QCOMPARE(QDir(katalog.path()).entryList(QDir::Files), QStringList{QStringLiteral("stan.json")});
}

void TstSimStan::opcje_data()
{
    QTest::addColumn<QStringList>("argumenty");
    QTest::addColumn<bool>("dobre");

    QTest::newRow("none") << QStringList() << true;
    // Every option given once with a valid value; two --drop flags must accumulate into a list,
    // checked in opcje().
    QTest::newRow("all") << QStringList{"--state",
                                        "s.json",
                                        "--link",
                                        "/tmp/x",
                                        "--password",
                                        "abc",
                                        "--echo",
                                        "--latency",
                                        "10",
                                        "--chunk",
                                        "1",
                                        "--chunk-pause",
                                        "0",
                                        "--unsolicited",
                                        "5",
                                        "--unsolicited-text",
                                        "\\r\\nRING\\r\\n",
                                        "--drop",
                                        "AT+CSQ",
                                        "--drop",
                                        "CONFIG",
                                        "--flip-code-flag",
                                        "--garbage-timeout",
                                        "200",
                                        "--trace"}
                         << true;
    QTest::newRow("unknown option") << QStringList{"--turbo"} << false;
    QTest::newRow("stray argument") << QStringList{"plik.json"} << false;
    QTest::newRow("latency not a number") << QStringList{"--latency", "dużo"} << false;
    QTest::newRow("chunk 0") << QStringList{"--chunk", "0"} << false;
    QTest::newRow("state without value") << QStringList{"--state"} << false;
    QTest::newRow("password with ,") << QStringList{"--password", "a,b"} << false;
    QTest::newRow("password too long") << QStringList{"--password", QString(21, QLatin1Char('p'))} << false;
    QTest::newRow("bad escape") << QStringList{"--drop", "\\q"} << false;
    // --link and --device together are refused.
    QTest::newRow("link with device") << QStringList{"--device", "/dev/ttyS0", "--link", "/tmp/x"} << false;
    QTest::newRow("real line") << QStringList{"--line",      "real", "--seed",  "42",
                                              "--wire-baud", "9600", "--noise", "CONFIG"}
                               << true;
    QTest::newRow("polite line") << QStringList{"--line", "polite"} << true;
    QTest::newRow("unknown line") << QStringList{"--line", "noisy"} << false;
    QTest::newRow("negative seed") << QStringList{"--seed", "-1"} << false;
    QTest::newRow("wire-baud 0") << QStringList{"--wire-baud", "0"} << false;
    QTest::newRow("noise without prefix") << QStringList{"--noise", ""} << false;
    QTest::newRow("refuse with its reply")
        << QStringList{"--refuse", "AT+CMGD", "--refuse-reply", "\\r\\n+CMS ERROR: 321\\r\\n"} << true;
    QTest::newRow("refuse without prefix") << QStringList{"--refuse", ""} << false;
    QTest::newRow("refuse-reply empty") << QStringList{"--refuse", "X", "--refuse-reply", ""} << false;
    QTest::newRow("imei") << QStringList{"--imei", "490154203237518"} << true;
    QTest::newRow("no-imei") << QStringList{"--no-imei"} << true;
    QTest::newRow("imei 14 digits") << QStringList{"--imei", "49015420323751"} << false;
    QTest::newRow("imei 16 digits") << QStringList{"--imei", "4901542032375180"} << false;
    QTest::newRow("imei letters") << QStringList{"--imei", "49015420323751x"} << false;
    // --imei and --no-imei exclude each other regardless of order.
    QTest::newRow("imei and no-imei") << QStringList{"--imei", "490154203237518", "--no-imei"} << false;
}

void TstSimStan::opcje()
{
    QFETCH(QStringList, argumenty);
    QFETCH(bool, dobre);

    OpcjeSymulatora o;
    QString blad;
    // The program name goes first, as in argv, so the parser skips element 0.
    QCOMPARE(OpcjeSymulatora::zArgumentow(QStringList{"vrm4-sim"} + argumenty, &o, &blad), dobre);
    // An error text is produced exactly when parsing fails, never alongside success.
    QCOMPARE(blad.isEmpty(), dobre);
    if (QTest::currentDataTag() == QLatin1String("all")) {
        QCOMPARE(o.pomijane, (QList<QByteArray>{"AT+CSQ", "CONFIG"}));
        // The backslash escapes given on the command line become real CR and LF bytes.
        QCOMPARE(o.tekstNiezamawiany, QByteArray("\r\nRING\r\n"));
        QVERIFY(o.podanoHaslo && o.echo && o.odwrocFlageKodu && o.slad);
        QCOMPARE(o.porcja, 1);
        // Without --line the line is not the real one.
        QVERIFY(!o.liniaRzeczywista);
    }
    if (QTest::currentDataTag() == QLatin1String("refuse with its reply")) {
        QCOMPARE(o.odmawiane, QList<QByteArray>{"AT+CMGD"});
        QCOMPARE(o.odpowiedzOdmowy, QByteArray("\r\n+CMS ERROR: 321\r\n"));
    }
    if (QTest::currentDataTag() == QLatin1String("real line")) {
        // A modem's echo is on unless it was switched off.
        QVERIFY(o.liniaRzeczywista && o.echo && o.podanoZiarno);
        QCOMPARE(o.ziarno, 42);
        QCOMPARE(o.predkoscLinii, 9600);
        QCOMPARE(o.zaszumiane, QList<QByteArray>{"CONFIG"});
    }
    if (QTest::currentDataTag() == QLatin1String("polite line"))
        QVERIFY(!o.liniaRzeczywista && !o.echo);
    if (QTest::currentDataTag() == QLatin1String("none")) {
        QCOMPARE(o.imei, OpcjeSymulatora::kDomyslnyImei);
        // A real IMEI: the last digit is the Luhn check digit of the other fourteen.
        int suma = 0;
        // Walks the 15 digits from the last one; every second digit from the right is doubled,
        // with 9 subtracted when the double exceeds 9. For the "imei" row's 490154203237518 the
        // sum is 60, and 60 % 10 == 0. The loop requires the IMEI to have at least 15 characters.
        for (int i = 0; i < 15; ++i) {
            int cyfra = o.imei.at(14 - i).digitValue();
            if (i % 2 == 1)
                cyfra = cyfra * 2 > 9 ? cyfra * 2 - 9 : cyfra * 2;
            suma += cyfra;
        }
        QCOMPARE(suma % 10, 0);
    }
    if (QTest::currentDataTag() == QLatin1String("imei"))
        QCOMPARE(o.imei, QStringLiteral("490154203237518"));
    if (QTest::currentDataTag() == QLatin1String("no-imei"))
        QVERIFY(o.imei.isEmpty());
}

void TstSimStan::linieSterujace()
{
    SimHarness sim;
    QVERIFY(sim.start());
    // CSterowanie acts directly on the harness's simulator object and returns a reply text for
    // each control line, empty for some successful ones.
    CSterowanie ster(*sim.simulator());
    QSerialPort port;
    QVERIFY(sim.openPort(port));

    QVERIFY(ster.wykonaj(QStringLiteral("sms +48600100200 Pożar w strefie 2"))
                .contains(QStringLiteral("index 1")));
    // A control-line SMS arrives as unread message 1 from the given number; the timestamp field is
    // matched by .* because it is not fixed.
    QVERIFY(pasuje(
        QStringLiteral("\\+CMGL: 1,\"REC UNREAD\",\"\\+48600100200\",\"\",\".*\"\r\nPożar w strefie 2\r\n"),
        SimHarness::exchange(port, "AT+CMGL=\"ALL\"\r", wzorce::cmgl)));
    ster.wykonaj(QStringLiteral("signal 5"));
    QVERIFY(pasuje(QStringLiteral("\\+CSQ: 5,99\r\n"), SimHarness::exchange(port, "AT+CSQ\r", wzorce::csq)));
    ster.wykonaj(QStringLiteral("sim absent"));
    QVERIFY(
        pasuje(QStringLiteral("SIM not inserted"), SimHarness::exchange(port, "AT+CPIN?\r", wzorce::cpin)));
    QVERIFY(ster.wykonaj(QStringLiteral("password tajne2")).contains(QStringLiteral("set")));
    QVERIFY(pasuje(wzorce::ok, SimHarness::exchange(port, "DOST:1,tajne2;", wzorce::ok)));
    ster.wykonaj(QStringLiteral("app off"));
    // With the application off the device stays silent: 400 ms of collecting must return nothing
    // at all.
    port.write("WERSJA;");
    QCOMPARE(SimHarness::collect(port, 400), QByteArray());
    // What the control lines changed is saved like any other change.
    const StanUrzadzenia naDysku = sim.stateOnDisk();
    QCOMPARE(naDysku.rssi, 5);
    QCOMPARE(naDysku.karta, StanKartySim::Brak);
    QCOMPARE(naDysku.haslo, QStringLiteral("tajne2"));
    QVERIFY(!naDysku.aplikacjaDziala);

    // Every bad line must return a non-empty error; the rssi check after the loop shows "signal
    // 40" left the saved value at 5.
    for (const char *zla : {"signal 40", "sim maybe", "sms 123", "password a;b", "app sometimes", "fly"})
        QVERIFY2(!ster.wykonaj(QLatin1String(zla)).isEmpty(), zla);
    QCOMPARE(sim.stateOnDisk().rssi, 5);
    QVERIFY(ster.wykonaj(QStringLiteral("help")).contains(QStringLiteral("unplug")));
    // koniec() only turns true after "quit", which is how the program's loop knows to stop.
    QVERIFY(!ster.koniec());
    ster.wykonaj(QStringLiteral("quit"));
    QVERIFY(ster.koniec());
}

void TstSimStan::odlaczenieIPodlaczenie()
{
    QTemporaryDir katalog;
    const QString dowiazanie = katalog.filePath(QStringLiteral("vrm4-link"));
    SimHarness sim;
    QVERIFY(sim.start({QStringLiteral("--link"), dowiazanie}));
    // --link makes a symlink whose target is the pty slave the port opens.
    QCOMPARE(QFileInfo(dowiazanie).symLinkTarget(), sim.slavePath());
    QSerialPort port;
    QVERIFY(sim.openPort(port));
    // A vanished device makes the port report errors in a loop until it is closed.
    bool zgubiony = false;
    // The lambda closes the port on the first real error, ending the error loop and marking the
    // device as lost. The port.isOpen() check makes it act only once.
    connect(&port, &QSerialPort::errorOccurred, this, [&](QSerialPort::SerialPortError e) {
        if (e != QSerialPort::NoError && port.isOpen()) {
            zgubiony = true;
            port.close();
        }
    });

    CSterowanie ster(*sim.simulator());
    ster.wykonaj(QStringLiteral("unplug"));
    QTRY_VERIFY_WITH_TIMEOUT(zgubiony, 5000);
    port.close();
    // While unplugged the link is removed, so nothing can open the vanished device through it.
    QVERIFY(!QFileInfo(dowiazanie).isSymLink());

    QVERIFY(ster.wykonaj(QStringLiteral("plug")).contains(QStringLiteral("Plugged in")));
    // Plugging back in recreates the link with the same slave path as before.
    QCOMPARE(QFileInfo(dowiazanie).symLinkTarget(), sim.slavePath());
    port.setPortName(dowiazanie);
    // The port is opened through the link this time, proving it leads to a working device.
    QVERIFY(port.open(QIODevice::ReadWrite));
    QVERIFY(pasuje(wzorce::ok, SimHarness::exchange(port, "AT\r", wzorce::ok)));
    port.close();
    // A regular stop also removes the link.
    sim.stop();
    QVERIFY(!QFileInfo(dowiazanie).isSymLink());
}

void TstSimStan::programPomocIBledy()
{
    QProcess p;
    // VRM4_SIM_BIN is the path of the built program; --help must exit 0 and list the options and
    // the control commands.
    p.start(QStringLiteral(VRM4_SIM_BIN), {QStringLiteral("--help")});
    QVERIFY(p.waitForFinished(10000));
    QCOMPARE(p.exitCode(), 0);
    const QString pomoc = QString::fromUtf8(p.readAllStandardOutput());
    for (const char *o :
         {"--state", "--link", "--device", "--baud", "--password", "--echo", "--latency", "--chunk",
          "--chunk-pause", "--unsolicited", "--drop", "--flip-code-flag", "sms", "signal", "unplug"})
        QVERIFY2(pomoc.contains(QLatin1String(o)), o);

    // An unknown option gives a non-zero exit and an error naming that option on stderr.
    p.start(QStringLiteral(VRM4_SIM_BIN), {QStringLiteral("--nonsense")});
    QVERIFY(p.waitForFinished(10000));
    QVERIFY(p.exitCode() != 0);
    QVERIFY(p.readAllStandardError().contains("nonsense"));

    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("stan.json"));
    zapiszPlik(plik, "{\"okno\": ");
    p.start(QStringLiteral(VRM4_SIM_BIN), {QStringLiteral("--state"), plik});
    QVERIFY(p.waitForFinished(10000));
    QVERIFY(p.exitCode() != 0);
    QVERIFY(p.readAllStandardError().contains("corrupt"));
    // Nothing is printed on stdout, so no pty path is announced when the state file is bad.
    QVERIFY(p.readAllStandardOutput().isEmpty());
    QCOMPARE(zawartosc(plik), QByteArray("{\"okno\": "));
}

void TstSimStan::programPierwszaLiniaIDowiazanie()
{
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("dane/stan.json"));
    const QString dowiazanie = katalog.filePath(QStringLiteral("link"));
    // The link already exists and points nowhere; the program must replace it instead of failing.
    QVERIFY(QFile::link(QStringLiteral("/nonexistent/pts/99"), dowiazanie)); // stale, from a crash
    QProcess p;
    p.start(QStringLiteral(VRM4_SIM_BIN), {"--state", plik, "--link", dowiazanie, "--password", "abc"});
    // The first output may arrive without its newline, so QTRY keeps processing events until a
    // whole line is available.
    QVERIFY(p.waitForReadyRead(10000));
    QTRY_VERIFY(p.canReadLine());
    // The program's first stdout line is the pty slave path, and the link must lead to it.
    const QString sciezka = QString::fromLocal8Bit(p.readLine()).trimmed();
    QVERIFY2(sciezka.startsWith(QLatin1String("/dev/pts/")), qPrintable(sciezka));
    QCOMPARE(QFileInfo(dowiazanie).symLinkTarget(), sciezka);
    StanUrzadzenia s;
    QString blad;
    // The state file sits in a subdirectory that did not exist before the run, and it must already
    // hold the --password value once the first line is out.
    QVERIFY(PlikStanu(plik).wczytaj(&s, &blad));
    QCOMPARE(s.haslo, QStringLiteral("abc"));

    // "quit" on stdin is a control line; it must end the program normally with code 0 and remove
    // the link.
    p.write("quit\n");
    QVERIFY(p.waitForFinished(10000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    QVERIFY(!QFileInfo(dowiazanie).isSymLink());
}

// The tests need an event loop for serial port signals and QTRY, but no GUI, so QCoreApplication
// is enough.
QTEST_GUILESS_MAIN(TstSimStan)
#include "tst_simstan.moc"
