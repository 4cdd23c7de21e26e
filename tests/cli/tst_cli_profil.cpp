// Profiles through vrm4-cli end to end: read a transmitter into a file, edit
// it, compare, write only what differs, and verify; against the simulator.
#include "csymulator.h"
#include "ser2netharness.h"
#include "simharness.h"
#include "uruchomieniecli.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace
{
// The access password: init sets it on the simulator, every run gets it from the environment, and
// profilBezSekretow checks that it never shows up in a profile.
const QString kHaslo = QStringLiteral("tajne7");
// Passed to each run by cli(), so the tool gets its password from the environment rather than
// asking for it.
const QString kHasloEnv = QStringLiteral("VRM4_PASSWORD=") + kHaslo;
// What the connection, the reads and the farewell send: not writes.
const QStringList kNieZapisy{"AT", "DOST:", "AT+CPIN?", "WERSJA;", "CONFIG", "KODY"};
} // namespace

// Each test function gets a fresh temporary folder, a fresh simulator with a seeded state and an
// empty request list from init. Each run goes through cli(), so every run is pointed at the same
// port.
class TestCliProfil : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void odczytEdycjaRoznicaZapis();
    void czesciowyProfilDotykaTylkoSwoichPol();
    void zapisWszystkiego();
    void naSuchoNicNieWysyla();
    void zamianyZnakowZgloszone_data();
    void zamianyZnakowZgloszone();
    void zlyProfil_data();
    void zlyProfil();
    void weryfikacjaWykrywaZmianeUrzadzenia();
    void profilBezSekretow();

private:
    // Puts "--port" and the port in front of the test's own arguments, and passes the password
    // entry and the temporary folder to UruchomienieCli::uruchom.
    UruchomienieCli cli(const QStringList &argumenty);
    // Returns a path inside the temporary folder. The file is written only when there is content,
    // so a call with no content just names a file for the tool to create.
    QString plik(const QString &nazwa, const QByteArray &tresc = {}) const;
    // An unreadable file, or text that does not parse as a JSON object, gives an empty object, so
    // comparisons fail rather than crash.
    static QJsonObject json(const QString &sciezka);
    static void zapiszJson(const QString &sciezka, const QJsonObject &o);
    // The requests the simulator received that write something, in order.
    QStringList zapisy() const;

    // Recreated by init for each test function and destroyed by cleanup.
    std::unique_ptr<SimHarness> sim;
    // With VRM4_TEST_SIEC set ("rfc2217", "socket", "rfc2217+ssl"), the tool
    // reaches the simulator through a real serial device server in front of it.
    std::unique_ptr<Ser2netHarness> serwer;
    std::unique_ptr<QTemporaryDir> katalog;
    // Filled by the trace connection made in init. It lasts until the next init clears it, or
    // until a test clears it itself.
    QStringList odebrane; // requests as the simulator's trace shows them
};

void TestCliProfil::init()
{
    // The folder comes first: if its check fails, sim is still empty, and cleanup checks for that.
    katalog = std::make_unique<QTemporaryDir>();
    QVERIFY(katalog->isValid());
    sim = std::make_unique<SimHarness>();
    // A line as a real modem gives it: echo, replies in pieces, unsolicited lines.
    QVERIFY2(sim->start(SimHarness::realLine() + QStringList{"--trace"}), qPrintable(sim->errorText()));
    sim->setPassword(kHaslo);
    // Seeded values that the read test expects to find again. Numbers are stored without "+" and
    // come back in the profile with it.
    StanUrzadzenia stan = sim->state();
    stan.adresaci[0].tel = QStringLiteral("48600100200");
    stan.adresaci[0].aktywny = true;
    // odczytEdycjaRoznicaZapis expects this recipient's events to read back as "008", "009" and
    // "215".
    stan.adresaci[0].zdarzenia = QStringLiteral("11000000000000001");
    stan.adresaci[0].wejscia = {true, false, true, false, false};
    stan.adresaci[0].teksty[0] = QStringLiteral("Pożar strefa A");
    stan.adresaci[1].tel = QStringLiteral("48600100300");
    // The PIN is part of the configuration reply. profilBezSekretow checks that "4321" never
    // reaches the profile.
    stan.pin = QStringLiteral("4321");
    sim->setState(stan);
    Ser2netHarness::Rodzaj rodzaj;
    bool tls = false;
    // Only when the environment asks for a network mode. The server is then put in front of the
    // simulator's slave port, and cli() uses its URL instead of the port path.
    if (Ser2netHarness::rodzajZeSrodowiska(&rodzaj, &tls)) {
        serwer = std::make_unique<Ser2netHarness>();
        QVERIFY2(serwer->start(sim->slavePath(), rodzaj, tls), qPrintable(serwer->errorText()));
    }
    // Cleared before connecting, so requests seen in an earlier test function are not counted
    // here.
    odebrane.clear();
    connect(sim->simulator(), &CSymulator::slad, this, [this](const QString &linia) {
        // Only incoming requests are kept. A trace line may carry the reply after a newline, so
        // only its first line is kept.
        if (linia.startsWith(QLatin1String("<- ")))
            odebrane << linia.mid(3).section(QLatin1Char('\n'), 0, 0);
    });
}

void TestCliProfil::cleanup()
{
    // sim may be empty when init failed on the temporary folder.
    if (sim)
        sim->reportIfFailed();
    // Torn down front to back: first the server, which holds the simulator's port, then the
    // simulator, then the folder the runs used.
    serwer.reset();
    sim.reset();
    katalog.reset();
}

UruchomienieCli TestCliProfil::cli(const QStringList &argumenty)
{
    // Network mode uses the server's URL, and the plain mode uses the simulator's slave device
    // path.
    return UruchomienieCli::uruchom(QStringList{"--port", serwer ? serwer->url() : sim->slavePath()} +
                                        argumenty,
                                    {kHasloEnv}, katalog->path());
}

QString TestCliProfil::plik(const QString &nazwa, const QByteArray &tresc) const
{
    const QString sciezka = katalog->filePath(nazwa);
    // An empty tresc writes nothing, so the file does not exist until the tool creates it.
    if (!tresc.isEmpty()) {
        QFile f(sciezka);
        if (f.open(QIODevice::WriteOnly))
            f.write(tresc);
    }
    return sciezka;
}

QJsonObject TestCliProfil::json(const QString &sciezka)
{
    QFile f(sciezka);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

void TestCliProfil::zapiszJson(const QString &sciezka, const QJsonObject &o)
{
    QFile f(sciezka);
    // Truncate keeps a shorter rewrite from leaving the old file's tail behind.
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(QJsonDocument(o).toJson());
}

QStringList TestCliProfil::zapisy() const
{
    QStringList w;
    // A request counts as a write unless it begins with one of the kNieZapisy prefixes. For
    // example, "I42\x1cNowy tekst\x1e" matches none of them and is kept, while "CONFIG" is
    // dropped.
    for (const QString &z : odebrane) {
        bool odczyt = false;
        for (const QString &p : kNieZapisy)
            odczyt = odczyt || z.startsWith(p);
        if (!odczyt)
            w << z;
    }
    return w;
}

void TestCliProfil::odczytEdycjaRoznicaZapis()
{
    const QString sciezka = plik(QStringLiteral("nadajnik.json"));
    UruchomienieCli u = cli({"read", "-o", sciezka});
    QVERIFY2(u.kod == 0, qPrintable(u.bledy));
    QJsonObject profil = json(sciezka);
    QCOMPARE(profil.value("format").toString(), QStringLiteral("vrm4-profile"));
    QJsonArray adresaci = profil.value("recipients").toArray();
    // A profile always lists five recipients here, even when only the first two were seeded.
    QCOMPARE(adresaci.size(), 5);
    QJsonObject pierwszy = adresaci.at(0).toObject();
    QCOMPARE(pierwszy.value("number").toString(), QStringLiteral("+48600100200"));
    QCOMPARE(pierwszy.value("events").toArray(), (QJsonArray{"008", "009", "215"}));
    QCOMPARE(pierwszy.value("inputs").toArray().at(0).toObject().value("text").toString(),
             QStringLiteral("Pożar strefa A"));

    // The same file against the same transmitter: nothing differs.
    u = cli({"diff", sciezka});
    // Exit 0 with no output means no difference.
    QVERIFY2(u.kod == 0, qPrintable(u.bledy + u.wyjscie));
    QCOMPARE(u.wyjscie, QString());

    // Edit three fields of two recipients.
    pierwszy.insert("number", "+48600100999");
    // QJson values are copies, so each edited level is put back into its parent with replace and
    // insert, up to the profile.
    QJsonArray wejscia = pierwszy.value("inputs").toArray();
    QJsonObject trzecie = wejscia.at(2).toObject();
    trzecie.insert("text", "Uszkodzenie zasilania");
    wejscia.replace(2, trzecie);
    pierwszy.insert("inputs", wejscia);
    adresaci.replace(0, pierwszy);
    QJsonObject piaty = adresaci.at(4).toObject();
    piaty.insert("events", QJsonArray{"210"});
    adresaci.replace(4, piaty);
    profil.insert("recipients", adresaci);
    zapiszJson(sciezka, profil);

    // Differences give exit 1. The field names count from 1: array index 0 is recipients[1], input
    // index 2 is inputs[3], and recipient index 4 is recipients[5].
    u = cli({"diff", sciezka});
    QVERIFY2(u.kod == 1, qPrintable(u.bledy));
    QCOMPARE(u.wyjscie.split('\n', Qt::SkipEmptyParts),
             (QStringList{"recipients[1].number: \"+48600100200\" -> \"+48600100999\"",
                          "recipients[1].inputs[3].text: \"\" -> \"Uszkodzenie zasilania\"",
                          "recipients[5].events: [] -> [\"210\"]"}));
    // "--json" goes before the command and turns the output into an array with one object per
    // difference.
    u = cli({"--json", "diff", sciezka});
    QCOMPARE(u.kod, 1);
    const QJsonArray roznice = QJsonDocument::fromJson(u.wyjscie.toUtf8()).array();
    QCOMPARE(roznice.size(), 3);
    QCOMPARE(roznice.at(0).toObject().value("field").toString(), QStringLiteral("recipients[1].number"));
    QCOMPARE(roznice.at(0).toObject().value("transmitter").toString(), QStringLiteral("+48600100200"));

    u = cli({"write", sciezka});
    QVERIFY2(u.kod == 0, qPrintable(u.bledy));
    QVERIFY2(u.wyjscie.contains(QLatin1String("written and verified")), qPrintable(u.wyjscie));

    // A fresh read equals the edited file.
    const QString poZapisie = plik(QStringLiteral("po.json"));
    u = cli({"read", "-o", poZapisie});
    QVERIFY2(u.kod == 0, qPrintable(u.bledy));
    // The whole re-read profile must equal the edited one, not just the three changed fields.
    QCOMPARE(json(poZapisie), profil);
    // The simulator holds the edited number without its "+".
    QCOMPARE(sim->state().adresaci[0].tel, QStringLiteral("48600100999"));
}

// One field in the file: the write sends that field's command and nothing else.
void TestCliProfil::czesciowyProfilDotykaTylkoSwoichPol()
{
    // Each null leaves that recipient or input out of the profile. Only recipient index 1, input
    // index 3 is given.
    const QString sciezka = plik(QStringLiteral("jeden.json"), R"({"format": "vrm4-profile", "version": 1,
        "recipients": [null, {"inputs": [null, null, null, {"text": "Nowy tekst"}, null]}, null, null, null]})");
    const StanUrzadzenia przed = sim->state();
    const UruchomienieCli u = cli({"write", sciezka});
    QVERIFY2(u.kod == 0, qPrintable(u.bledy));
    // Exactly one write goes out: the text command for that single input.
    QCOMPARE(zapisy(), QStringList{QStringLiteral("I42\\x1cNowy tekst\\x1e")});
    StanUrzadzenia oczekiwany = przed;
    oczekiwany.adresaci[1].teksty[3] = QStringLiteral("Nowy tekst");
    // The whole device state is compared, so any other field that changed would show up.
    QCOMPARE(sim->state().doJson(), oczekiwany.doJson());
}

void TestCliProfil::zapisWszystkiego()
{
    const QString sciezka = plik(QStringLiteral("caly.json"));
    UruchomienieCli u = cli({"read", "-o", sciezka});
    QVERIFY2(u.kod == 0, qPrintable(u.bledy));
    // Cleared so that the read's own requests are not counted as writes.
    odebrane.clear();
    // Nothing differs: a plain write sends nothing, --all sends every command.
    u = cli({"write", sciezka});
    QVERIFY2(u.kod == 0, qPrintable(u.bledy));
    QVERIFY(zapisy().isEmpty());
    u = cli({"write", "--all", sciezka});
    QVERIFY2(u.kod == 0, qPrintable(u.bledy));
    // With "--all" the tool sends every write command, 5 × 23 + 1 = 116 requests, even though
    // nothing differs.
    QCOMPARE(zapisy().size(), 5 * 23 + 1);
}

void TestCliProfil::naSuchoNicNieWysyla()
{
    const QString sciezka =
        plik(QStringLiteral("limit.json"),
             R"({"format": "vrm4-profile", "version": 1, "smsLimit": {"count": 7, "period": 3}})");
    const StanUrzadzenia przed = sim->state();
    const UruchomienieCli u = cli({"write", "--dry-run", sciezka});
    QVERIFY2(u.kod == 0, qPrintable(u.bledy));
    // The dry run prints the command it would send on standard output. Nothing is sent and the
    // state stays the same.
    QCOMPARE(u.wyjscie, QStringLiteral("ILE:7,OKNO:3;\n"));
    QVERIFY(zapisy().isEmpty());
    QCOMPARE(sim->state().doJson(), przed.doJson());
}

void TestCliProfil::zamianyZnakowZgloszone_data()
{
    QTest::addColumn<QStringList>("opcje");
    QTest::addColumn<QByteArray>("adresaci");
    QTest::addColumn<QStringList>("uwagi");
    // The placeholders are %1 for the input, %2 for the recipient and %3 for the replacements, all
    // counted from 1.
    const QString zamiany =
        QStringLiteral("vrm4-cli: Text of the SMS from input %1 for recipient %2: characters "
                       "outside Latin-1 replaced before sending: %3.");
    // Input index 3 of recipient index 1 appears as "input 4" and "recipient 2".
    QTest::newRow("changed text") << QStringList{}
                                  << QByteArray(
                                         R"([null, {"inputs": [null, null, null, {"text": "Żółw ćma"}, null]},
                                     null, null, null])")
                                  << QStringList{zamiany.arg(4).arg(2).arg(QStringLiteral("Ż→Z, ł→l, ć→c"))};
    QTest::newRow("dry run") << QStringList{"--dry-run"}
                             << QByteArray(
                                    R"([null, {"inputs": [null, null, null, {"text": "Żółw ćma"}, null]},
                                null, null, null])")
                             << QStringList{zamiany.arg(4).arg(2).arg(QStringLiteral("Ż→Z, ł→l, ć→c"))};
    // One line per changed text. "Uwaga" needs no replacement, so it is not named.
    QTest::newRow("two recipients") << QStringList{}
                                    << QByteArray(R"([{"inputs": [null, {"text": "Łódź"}, null, null, null]},
           {"inputs": [{"text": "Uwaga"}, null, null, null, {"text": "Ściana"}]}, null, null, null])")
                                    << QStringList{zamiany.arg(2).arg(1).arg(QStringLiteral("Ł→L, ź→z")),
                                                   zamiany.arg(5).arg(2).arg(QStringLiteral("Ś→S"))};
    // Latin-1 bytes D3 A0 read back as a UTF-8 letter: written and verified all the same.
    QTest::newRow("text read back as UTF-8")
        << QStringList{}
        << QByteArray(R"([null, {"inputs": [{"text": "Strefa \u00d3\u00a0parter"}, null, null,
                                     null, null]}, null, null, null])")
        << QStringList{};
    // The transmitter already holds recipient 1's text: only the number goes out.
    QTest::newRow("text not sent") << QStringList{} << QByteArray(R"([{"number": "+48600100999",
                                      "inputs": [{"text": "Pożar strefa A"}, null, null, null, null]},
                                      null, null, null, null])")
                                   << QStringList{};
}

// What goes out changed is named on standard error, as the window names it
// in its status log; what is not sent is not named.
void TestCliProfil::zamianyZnakowZgloszone()
{
    QFETCH(QStringList, opcje);
    QFETCH(QByteArray, adresaci);
    QFETCH(QStringList, uwagi);
    const QString sciezka =
        plik(QStringLiteral("znaki.json"),
             R"({"format": "vrm4-profile", "version": 1, "recipients": )" + adresaci + "}");
    const UruchomienieCli u = cli(QStringList{"write"} + opcje + QStringList{sciezka});
    QVERIFY2(u.kod == 0, qPrintable(u.bledy));
    // Standard error must hold exactly these lines. An empty list means nothing at all was written
    // there.
    QCOMPARE(u.bledy.split(QLatin1Char('\n'), Qt::SkipEmptyParts), uwagi);
    // The window's rule: what goes out is the transliterated text.
    if (opcje.isEmpty() && adresaci.contains("Żółw"))
        QCOMPARE(sim->state().adresaci[1].teksty[3], QStringLiteral("Zólw cma"));
}

void TestCliProfil::zlyProfil_data()
{
    QTest::addColumn<QByteArray>("tresc");
    QTest::addColumn<QString>("komunikat");
    // Left open, so each row adds its own key and the closing brace.
    const QByteArray poczatek = R"({"format": "vrm4-profile", "version": 1, )";
    QTest::newRow("number with letters")
        << poczatek + R"("recipients": [{"number": "+48abc"}, null, null, null, null]})"
        << "recipients[1].number";
    QTest::newRow("control character in a text")
        << poczatek +
               R"("recipients": [null, null, {"inputs": [null, null, null, {"text": "ab\u001ecd"}, null]}, null, null]})"
        << "recipients[3].inputs[4].text";
    QTest::newRow("period out of range") << poczatek + R"("smsLimit": {"period": 7}})"
                                         << "smsLimit.period";
    QTest::newRow("unknown key") << poczatek + R"("password": "x"})"
                                 << "password";
    QTest::newRow("wrong version") << QByteArray(R"({"format": "vrm4-profile", "version": 2})") << "version";
    // The empty message matches any error text, so this row checks only the exit code.
    QTest::newRow("not JSON") << QByteArray("recipients: 1") << "";
    // Read as JSON alone, the second number would be written without a word.
    QTest::newRow("key given twice")
        << poczatek +
               R"("recipients": [{"number": "+48600100200", "number": "+48600100300"}, null, null, null, null]})"
        << "recipients[1].number: duplicate key.";
}

// A profile is checked whole before the port is opened: nothing reaches the device.
void TestCliProfil::zlyProfil()
{
    QFETCH(QByteArray, tresc);
    QFETCH(QString, komunikat);
    const QString sciezka = plik(QStringLiteral("zly.json"), tresc);
    // Both commands must reject the file with exit 2 and name the bad field.
    for (const QString &komenda : {QStringLiteral("write"), QStringLiteral("diff")}) {
        const UruchomienieCli u = cli({komenda, sciezka});
        QVERIFY2(u.kod == 2,
                 qPrintable(QStringLiteral("%1: exit %2 %3").arg(komenda).arg(u.kod).arg(u.bledy)));
        QVERIFY2(u.bledy.contains(komunikat), qPrintable(u.bledy));
    }
    // Not one request reached the simulator, with either command.
    QVERIFY2(odebrane.isEmpty(), qPrintable(odebrane.join(" | ")));
}

// The device takes the write but holds something else afterwards: the
// verification names the field and the status says it failed.
void TestCliProfil::weryfikacjaWykrywaZmianeUrzadzenia()
{
    // A second slot on the trace: when an I13 request shows up, recipient index 2's first text in
    // the simulator is replaced, so the read-back after the write no longer matches the file.
    connect(sim->simulator(), &CSymulator::slad, this, [this](const QString &linia) {
        if (!linia.startsWith(QLatin1String("<- I13")))
            return;
        StanUrzadzenia stan = sim->state();
        stan.adresaci[2].teksty[0] = QStringLiteral("zmienione przez urządzenie");
        sim->setState(stan);
    });
    const QString sciezka = plik(QStringLiteral("trzeci.json"), R"({"format": "vrm4-profile", "version": 1,
        "recipients": [null, null, {"inputs": [{"text": "Alarm"}, null, null, null, null]}, null, null]})");
    const UruchomienieCli u = cli({"write", sciezka});
    // Exit 1 marks the failed verification, unlike exit 2 for a profile rejected before sending.
    QVERIFY2(u.kod == 1, qPrintable(QStringLiteral("exit %1: %2").arg(u.kod).arg(u.bledy)));
    QVERIFY2(u.bledy.contains(QLatin1String("verification failed")), qPrintable(u.bledy));
    QVERIFY2(u.bledy.contains(QLatin1String("recipients[3].inputs[1].text: \"zmienione")),
             qPrintable(u.bledy));
}

void TestCliProfil::profilBezSekretow()
{
    // Without "-o" the profile goes to standard output.
    const UruchomienieCli u = cli({"read"});
    QVERIFY2(u.kod == 0, qPrintable(u.bledy));
    const QJsonObject profil = QJsonDocument::fromJson(u.wyjscie.toUtf8()).object();
    QVERIFY(!profil.isEmpty());
    // The configuration reply carries the access password and the PIN; the profile neither.
    QVERIFY2(!u.wyjscie.contains(kHaslo), qPrintable(u.wyjscie));
    QVERIFY2(!u.wyjscie.contains(QLatin1String("4321")), qPrintable(u.wyjscie));
    // QJsonObject::keys returns the keys sorted, and these four must be the only ones.
    QCOMPARE(profil.keys(), (QStringList{"format", "recipients", "smsLimit", "version"}));
}

QTEST_GUILESS_MAIN(TestCliProfil)
#include "tst_cli_profil.moc"
