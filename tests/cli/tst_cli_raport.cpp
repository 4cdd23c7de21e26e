// The configuration report and fingerprint through vrm4-cli, against the
// simulator and from profile files.
#include "csymulator.h"
#include "plikustawien.h"
#include "simharness.h"
#include "uruchomieniecli.h"
#include "wyjsciatestowe.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace
{
// The simulator is started with this IMEI, and the "pl numer seryjny" row expects it back as the
// modem's serial number in the report.
const QString kImei = QStringLiteral("490154203237518");
// The simulator's access password; each report test also checks that it never appears in the HTML.
const QString kHaslo = QStringLiteral("tajne7");
// Only cli() passes this environment entry; calls to UruchomienieCli::uruchom without it run
// without the password, as a report built from a profile alone does.
const QString kHasloEnv = QStringLiteral("VRM4_PASSWORD=") + kHaslo;

// Returns an empty string when the file cannot be opened, so a missing output file fails the
// contains() checks that follow.
QString tresc(const QString &sciezka)
{
    QFile f(sciezka);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}
} // namespace

// Runs the vrm4-cli report, fingerprint and -o output paths against a fresh simulator and
// temporary folder for each test function and each data row.
class TestCliRaport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void raportZNadajnika_data();
    void raportZNadajnika();
    void odciskJakWRaporcie();
    void odciskProfiluJakNadajnika();
    void raportZProfiluBezNadajnika();
    void domyslneZUstawienOkna();
    void zlyProfilOdrzucony_data();
    void zlyProfilOdrzucony();
    void wyjscieWlasne_data();
    void wyjscieWlasne();
    void wyjscieOdmowione_data();
    void wyjscieOdmowione();

private:
    // Prepends --port with the live simulator's path, passes the password and uses the temporary
    // folder as the settings folder; it needs sim to be set, so tests that drop the simulator call
    // uruchom directly.
    UruchomienieCli cli(const QStringList &argumenty);

    std::unique_ptr<SimHarness> sim;
    std::unique_ptr<QTemporaryDir> katalog;
};

// Both the folder and the simulator are rebuilt for every row, so state changed by one test, such
// as `ile` or a written profile, never reaches the next.
void TestCliRaport::init()
{
    katalog = std::make_unique<QTemporaryDir>();
    QVERIFY(katalog->isValid());
    sim = std::make_unique<SimHarness>();
    // A failed QVERIFY2 returns from init at once, before any state is set on the simulator.
    QVERIFY2(sim->start(SimHarness::realLine() << "--imei" << kImei), qPrintable(sim->errorText()));
    sim->setPassword(kHaslo);
    StanUrzadzenia stan = sim->state();
    // Recipient 0 is the one the "adresat" rows look for in the report's recipient table.
    stan.adresaci[0].tel = QStringLiteral("48600100200");
    stan.adresaci[0].aktywny = true;
    stan.adresaci[0].zdarzenia = QStringLiteral("01000000000100000");
    stan.adresaci[0].wejscia = {true, false, false, false, false};
    // The angle brackets must come out escaped as &lt; and &gt; inside the typographic quotes the
    // "pl adresat" row expects.
    stan.adresaci[0].teksty[0] = QStringLiteral("Pożar <strefa> A");
    stan.pin = QStringLiteral("4321");
    stan.jezyk = 2;
    // The "pl sygnal" row expects -71 dBm from this value (-113 + 2·21), with a single
    // measurement, so minimum, mean and maximum are equal.
    stan.rssi = 21;
    stan.wersja = QStringLiteral("2.10");
    sim->setState(stan);
}

// The simulator's diagnostics are reported before it is destroyed; sim can already be null when
// raportZProfiluBezNadajnika has reset it.
void TestCliRaport::cleanup()
{
    if (sim)
        sim->reportIfFailed();
    sim.reset();
    // The folder goes last, after the simulator that may still be using it.
    katalog.reset();
}

UruchomienieCli TestCliRaport::cli(const QStringList &argumenty)
{
    return UruchomienieCli::uruchom(QStringList{"--port", sim->slavePath()} + argumenty, {kHasloEnv},
                                    katalog->path());
}

// Each row runs one full report and looks for one HTML fragment; the first word of the row name is
// the --lang value.
void TestCliRaport::raportZNadajnika_data()
{
    QTest::addColumn<QString>("jezyk");
    QTest::addColumn<QString>("fragment");
    // The "&" passed to --site must be escaped as &amp; in the output.
    QTest::newRow("pl obiekt") << "pl"
                               << "<tr><th>Obiekt (nazwa i adres)</th><td>Hala 3 &amp; biuro</td></tr>";
    QTest::newRow("pl instalator") << "pl"
                                   << "<tr><th>Instalator</th><td>Jan Kowalski</td></tr>";
    QTest::newRow("pl wersja") << "pl"
                               << "<tr><th>Wersja aplikacji</th><td>2.10</td></tr>";
    QTest::newRow("pl sim") << "pl"
                            << "<tr><th>Stan karty SIM</th><td>READY</td></tr>";
    QTest::newRow("pl sygnal") << "pl"
                               << "<tr><th>Poziom sygnału</th><td>-71 dBm (najniższy -71, średni -71, "
                                  "najwyższy -71 dBm; pomiarów: 1)</td></tr>";
    QTest::newRow("pl jezyk sms") << "pl"
                                  << "<tr><th>Język SMS</th><td>Română (2)</td></tr>";
    QTest::newRow("pl adresat")
        << "pl"
        << "<td>1</td><td>+48600100200</td><td>tak</td><td>Alarm pożarowy, Uszkodzenie</td>"
           "<td>1: tak — &#8222;Pożar &lt;strefa&gt; A&#8221;<br/>";
    QTest::newRow("pl numer seryjny") << "pl"
                                      << "<tr><th>Numer seryjny modemu</th><td>490154203237518</td></tr>";
    QTest::newRow("en sim") << "en"
                            << "<tr><th>SIM state</th><td>READY</td></tr>";
    QTest::newRow("en adresat") << "en"
                                << "<td>+48600100200</td><td>yes</td><td>Fire alarm, Fault</td>";
    // Only the row's presence is checked here, not the limit's value.
    QTest::newRow("en limit") << "en"
                              << "<tr><th>SMS limit</th><td>";
}

void TestCliRaport::raportZNadajnika()
{
    QFETCH(QString, jezyk);
    QFETCH(QString, fragment);
    const QString wyjscie = katalog->filePath(QStringLiteral("raport.html"));
    // The report is written to a file here, whereas the fingerprint tests read it from standard
    // output.
    const UruchomienieCli u = cli({"report", "-o", wyjscie, "--lang", jezyk, "--site", "Hala 3 & biuro",
                                   "--installer", "Jan Kowalski"});
    QVERIFY2(u.kod == 0, qPrintable(u.bledy));
    const QString html = tresc(wyjscie);
    QVERIFY2(html.contains(fragment), qPrintable(html));
    // The configuration reply carries the access password and the modem the PIN.
    QVERIFY(!html.contains(kHaslo));
    QVERIFY(!html.contains(QLatin1String("4321")));
}

// A printed page and the profile saved from the same transmitter carry one fingerprint.
void TestCliRaport::odciskJakWRaporcie()
{
    const QString profil = katalog->filePath(QStringLiteral("nadajnik.json"));
    // A single run prints the fingerprint on standard output and saves the profile with -o.
    const UruchomienieCli odcisk = cli({"read", "--fingerprint", "-o", profil});
    QVERIFY2(odcisk.kod == 0, qPrintable(odcisk.bledy));
    const QString linia = odcisk.wyjscie.trimmed();
    // Exactly 64 lowercase hex digits and nothing else after trimming.
    QVERIFY2(QRegularExpression(QStringLiteral("^[0-9a-f]{64}$")).match(linia).hasMatch(), qPrintable(linia));
    QVERIFY(QFile::exists(profil));

    // Without -o the report goes to standard output, where the fingerprint is expected in bold.
    const UruchomienieCli zNadajnika = cli({"report"});
    QVERIFY2(zNadajnika.kod == 0, qPrintable(zNadajnika.bledy));
    QVERIFY2(zNadajnika.wyjscie.contains(QStringLiteral("<b>%1</b>").arg(linia)),
             qPrintable(zNadajnika.wyjscie));

    // The report built from the saved profile must carry the same fingerprint as the live
    // transmitter.
    const UruchomienieCli zProfilu = cli({"report", "--profile", profil});
    QVERIFY2(zProfilu.kod == 0, qPrintable(zProfilu.bledy));
    QVERIFY(zProfilu.wyjscie.contains(QStringLiteral("<b>%1</b>").arg(linia)));

    // Another configuration, another fingerprint.
    StanUrzadzenia stan = sim->state();
    // Changing a single field of the configuration is enough to change the fingerprint.
    stan.ile = stan.ile + 1;
    sim->setState(stan);
    const UruchomienieCli inny = cli({"read", "--fingerprint"});
    QVERIFY2(inny.kod == 0, qPrintable(inny.bledy));
    QVERIFY(inny.wyjscie.trimmed() != linia);
}

// A profile with a letter the transmitter cannot hold, written and verified:
// the report made from that profile and the transmitter's own fingerprint
// agree, since both stand for the configuration diff compares.
void TestCliRaport::odciskProfiluJakNadajnika()
{
    const QString profil = katalog->filePath(QStringLiteral("profil.json"));
    QVERIFY2(cli({"read", "-o", profil}).kod == 0, "read");
    // The fixture's text, changed so the transmitter must take it anew.
    QFile f(profil);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QString json = QString::fromUtf8(f.readAll());
    f.close();
    // Checked first so that the replace below cannot silently do nothing.
    QVERIFY(json.contains(QStringLiteral("\"Pożar <strefa> A\"")));
    json.replace(QStringLiteral("\"Pożar <strefa> A\""), QStringLiteral("\"Pożar strefa A\""));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(json.toUtf8());
    f.close();

    // The write must succeed, and diff exiting with 0 then confirms the transmitter matches the
    // edited profile.
    UruchomienieCli u = cli({"write", profil});
    QVERIFY2(u.kod == 0, qPrintable(u.bledy));
    u = cli({"diff", profil});
    QVERIFY2(u.kod == 0, qPrintable(u.wyjscie + u.bledy));
    const UruchomienieCli odcisk = cli({"read", "--fingerprint"});
    QVERIFY2(odcisk.kod == 0, qPrintable(odcisk.bledy));
    // This run has no port and no password, so the fingerprint can come only from the profile.
    const UruchomienieCli zProfilu =
        UruchomienieCli::uruchom({"report", "--profile", profil}, {}, katalog->path());
    QVERIFY2(zProfilu.kod == 0, qPrintable(zProfilu.bledy));
    QVERIFY2(zProfilu.wyjscie.contains(QStringLiteral("<b>%1</b>").arg(odcisk.wyjscie.trimmed())),
             qPrintable(odcisk.wyjscie));
}

void TestCliRaport::raportZProfiluBezNadajnika()
{
    const QString profil = katalog->filePath(QStringLiteral("nadajnik.json"));
    QVERIFY2(cli({"read", "-o", profil}).kod == 0, "read");
    // From here on cli() cannot be used, because it dereferences sim.
    sim.reset(); // no transmitter from here on
    const UruchomienieCli u = UruchomienieCli::uruchom(
        {"report", "--profile", profil, "--lang", "en", "--site", "Site A"}, {}, katalog->path());
    QVERIFY2(u.kod == 0, qPrintable(u.bledy));
    QVERIFY(u.wyjscie.contains(QLatin1String("<tr><th>Site (name and address)</th><td>Site A</td></tr>")));
    QVERIFY(u.wyjscie.contains(QLatin1String("<td>+48600100200</td><td>yes</td>")));
    // What a profile does not hold is shown as not known, never made up.
    QVERIFY(u.wyjscie.contains(QLatin1String("<tr><th>SIM state</th><td>unknown</td></tr>")));
    QVERIFY(u.wyjscie.contains(QLatin1String("<tr><th>Signal level</th><td>unknown</td></tr>")));
}

void TestCliRaport::domyslneZUstawienOkna()
{
    {
        // The inner braces destroy the QSettings object, which writes the file before the tool
        // reads it.
        QSettings okno(QDir(katalog->path()).filePath(QLatin1String(PlikUstawien::nazwaPliku)),
                       QSettings::IniFormat);
        // The first report expects English, which this stored index selects.
        okno.setValue(QStringLiteral("mainokno/guzik_j_indeks"), 1);
        okno.setValue(QStringLiteral("raport/obiekt"), QStringLiteral("Magazyn, ul. Polna 1"));
        okno.setValue(QStringLiteral("raport/instalator"), QStringLiteral("Anna Nowak"));
    }
    UruchomienieCli u = cli({"report"});
    QVERIFY2(u.kod == 0, qPrintable(u.bledy));
    QVERIFY(u.wyjscie.contains(QLatin1String("<html lang=\"en\">")));
    QVERIFY(u.wyjscie.contains(QLatin1String("<td>Magazyn, ul. Polna 1</td>")));
    QVERIFY(u.wyjscie.contains(QLatin1String("<tr><th>Installer</th><td>Anna Nowak</td></tr>")));
    // The command line wins, and an empty value is a choice, not a default.
    u = cli({"report", "--lang", "pl", "--installer", ""});
    QVERIFY2(u.kod == 0, qPrintable(u.bledy));
    QVERIFY(u.wyjscie.contains(QLatin1String("<tr><th>Instalator</th><td>nieznany</td></tr>")));
    QVERIFY(u.wyjscie.contains(QLatin1String("<td>Magazyn, ul. Polna 1</td>")));
}

// Each row gives the profile's bytes, extra arguments and a fragment expected on standard error;
// every row must end with exit code 2.
void TestCliRaport::zlyProfilOdrzucony_data()
{
    QTest::addColumn<QByteArray>("plik");
    QTest::addColumn<QStringList>("argumenty");
    QTest::addColumn<QString>("powod");
    QTest::newRow("czesciowy") << QByteArray(
                                      R"({"format":"vrm4-profile","version":1,"smsLimit":{"count":5}})")
                               << QStringList() << "a report needs a full profile";
    QTest::newRow("nie json") << QByteArray("nie json") << QStringList() << "refused";
    // The profile is an empty file, but the rejected --lang value is the reason expected.
    QTest::newRow("zly jezyk") << QByteArray() << QStringList{"--lang", "de"} << "--lang needs pl or en";
}

void TestCliRaport::zlyProfilOdrzucony()
{
    QFETCH(QByteArray, plik);
    QFETCH(QStringList, argumenty);
    QFETCH(QString, powod);
    const QString sciezka = katalog->filePath(QStringLiteral("p.json"));
    QFile f(sciezka);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(plik);
    f.close();
    const QString wyjscie = katalog->filePath(QStringLiteral("r.html"));
    const UruchomienieCli u = UruchomienieCli::uruchom(
        QStringList{"report", "--profile", sciezka, "-o", wyjscie} + argumenty, {}, katalog->path());
    QCOMPARE(u.kod, 2);
    QVERIFY2(u.bledy.contains(powod), qPrintable(u.bledy));
    // A refused profile must not leave a partial report behind.
    QVERIFY(!QFile::exists(wyjscie));
}

// -o FILE: the profile and the report hold the recipients' numbers, so they
// are the user's alone, whatever the umask, also where an older file was
// open to others.
void TestCliRaport::wyjscieWlasne_data()
{
    QTest::addColumn<QString>("komenda");
    QTest::addColumn<bool>("bylStary");
    QTest::newRow("read -o, nowy") << "read" << false;
    QTest::newRow("read -o, stary 0644") << "read" << true;
    QTest::newRow("report -o, nowy") << "report" << false;
    QTest::newRow("report -o, stary 0644") << "report" << true;
}

void TestCliRaport::wyjscieWlasne()
{
    QFETCH(QString, komenda);
    QFETCH(bool, bylStary);
    const QString wyjscie = katalog->filePath(QStringLiteral("wyjscie"));
    // A prior file with mode 0644 checks that an existing file is tightened, not only newly
    // created ones.
    if (bylStary) {
        QFile f(wyjscie);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("stary\n");
        f.close();
        QVERIFY(::chmod(QFile::encodeName(wyjscie).constData(), 0644) == 0);
    }
    const UruchomienieCli u = cli({komenda, "-o", wyjscie});
    QVERIFY2(u.kod == 0, qPrintable(u.bledy));
    // 0600 in every row, whether the file is new or replaced.
    QCOMPARE(WyjsciaTestowe::tryb(wyjscie), 0600);
    // The recipient's number shows that the old "stary" content was replaced.
    QVERIFY(tresc(wyjscie).contains(QLatin1String("48600100200")));
}

// -o at a symbolic link (to a file of the user's own outside the folder, to
// a folder, dangling), at a folder or at someone else's file: refused, and
// nothing at the far end written (as root a link could name any file).
void TestCliRaport::wyjscieOdmowione_data()
{
    QTest::addColumn<QString>("komenda");
    QTest::addColumn<QString>("nazwa");
    // Three commands times five targets give fifteen rows.
    for (const char *komenda : {"read", "report", "register export"}) {
        for (const char *nazwa : {"lacze", "lacze-folderu", "wiszace", "folder", "cudzy"})
            QTest::addRow("%s -o %s", komenda, nazwa) << komenda << nazwa;
    }
}

void TestCliRaport::wyjscieOdmowione()
{
    QFETCH(QString, komenda);
    QFETCH(QString, nazwa);
    WyjsciaTestowe::pominBezRoota(nazwa);
    WyjsciaTestowe pliki;
    QVERIFY(pliki.przygotuj());
    const QString wyjscie = pliki.wyjscie(nazwa);
    // register export opens no port and takes no password; it uses its own register database
    // inside the temporary folder.
    const UruchomienieCli u =
        komenda == QLatin1String("register export")
            ? UruchomienieCli::uruchom({"--register", katalog->filePath(QStringLiteral("rejestr/r.sqlite")),
                                        "register", "export", "-o", wyjscie},
                                       {}, katalog->path())
            : cli({komenda, "-o", wyjscie});
    QVERIFY2(u.kod != 0, qPrintable(u.bledy));
    // The refusal must name the path that was given.
    QVERIFY2(u.bledy.contains(wyjscie), qPrintable(u.bledy));
    // nietkniete() returns an empty string when nothing at the far end changed, so any description
    // it returns fails the comparison.
    QCOMPARE(pliki.nietkniete(), QString());
}

QTEST_GUILESS_MAIN(TestCliRaport)
#include "tst_cli_raport.moc"
