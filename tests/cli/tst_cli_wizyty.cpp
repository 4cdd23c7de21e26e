// The site register through vrm4-cli end to end, against the simulator on a
// line as a real modem gives it: read, write and report with --site record
// their visits (the write with its field, old and new value; the report with
// its file), a configuration changed behind the tool's back is reported as
// drift by the next read, and a modem without a serial number still gets its
// visit, under the site alone. The same on an SQLite file (the default) and
// on a real PostgreSQL server named with --register.
#include "rejestr.h"
#include "serwerpostgresql.h"
#include "simharness.h"
#include "uruchomieniecli.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

namespace
{
const QString kHaslo = QStringLiteral("tajne7");
const QString kObiekt = QStringLiteral("Szkoła nr 5");
const QString kImei = QStringLiteral("490154203237518");
} // namespace

class TestCliWizyty : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void odczytZapisRaportIDryf_data() { bazy(); }
    void odczytZapisRaportIDryf();
    void modemBezNumeruSeryjnego_data() { bazy(); }
    void modemBezNumeruSeryjnego();
    void rejestrNieDoUzycia();
    void tekstZmienionyPrzyZapisieNieJestDryfem();
    void wizytaNiezapisana_data() { bazy(); }
    void wizytaNiezapisana();

private:
    bool start(const QStringList &opcje);
    UruchomienieCli cli(const QStringList &argumenty);
    QVector<WpisWizyty> wizyty(const QString &obiekt);
    // The drift object `read --json` writes on standard error.
    static QJsonObject dryf(const QString &bledy);

    static void bazy();
    // The register of the current row: the default file, or a new database
    // on the server given to every run with --register.
    void wybierzBaze();

    std::unique_ptr<SimHarness> sim;
    std::unique_ptr<QTemporaryDir> katalog;
    SerwerPostgreSQL serwer;
    bool serwerDziala = false;
    AdresRejestru adres;
    QStringList opcjaRejestru;
};

void TestCliWizyty::initTestCase()
{
    serwerDziala = serwer.start();
}

void TestCliWizyty::bazy()
{
    QTest::addColumn<QString>("baza");
    QTest::newRow("sqlite") << QStringLiteral("sqlite");
    QTest::newRow("postgresql") << QStringLiteral("postgresql");
}

void TestCliWizyty::wybierzBaze()
{
    QFETCH(QString, baza);
    if (baza == QLatin1String("sqlite")) {
        adres = AdresRejestru::plik(katalog->filePath(QStringLiteral("vrm4/rejestr.sqlite")));
        return;
    }
    QVERIFY2(serwerDziala, qPrintable(serwer.blad()));
    const QString uri = serwer.nowaBaza();
    QString blad;
    QVERIFY2(!uri.isEmpty() && AdresRejestru::zTekstu(uri, &adres, &blad), qPrintable(serwer.blad() + blad));
    opcjaRejestru = QStringList{QStringLiteral("--register"), uri};
}

void TestCliWizyty::init()
{
    katalog = std::make_unique<QTemporaryDir>();
    QVERIFY(katalog->isValid());
    opcjaRejestru.clear();
}

void TestCliWizyty::cleanup()
{
    if (sim)
        sim->reportIfFailed();
    sim.reset();
    katalog.reset();
}

bool TestCliWizyty::start(const QStringList &opcje)
{
    sim = std::make_unique<SimHarness>();
    if (!sim->start(SimHarness::realLine() + opcje))
        return false;
    sim->setPassword(kHaslo);
    StanUrzadzenia stan = sim->state();
    stan.adresaci[0].tel = QStringLiteral("48600100200");
    stan.adresaci[0].aktywny = true;
    sim->setState(stan);
    return true;
}

UruchomienieCli TestCliWizyty::cli(const QStringList &argumenty)
{
    return UruchomienieCli::uruchom(QStringList{"--port", sim->slavePath()} + opcjaRejestru + argumenty,
                                    {QStringLiteral("VRM4_PASSWORD=") + kHaslo}, katalog->path());
}

QVector<WpisWizyty> TestCliWizyty::wizyty(const QString &obiekt)
{
    Rejestr r;
    if (!r.otworz(adres))
        return {};
    return r.wizytyObiektu(obiekt);
}

QJsonObject TestCliWizyty::dryf(const QString &bledy)
{
    for (const QString &linia : bledy.split(QLatin1Char('\n'))) {
        const QJsonDocument d = QJsonDocument::fromJson(linia.toUtf8());
        if (d.isObject() && d.object().contains(QStringLiteral("drift")))
            return d.object().value(QStringLiteral("drift")).toObject();
    }
    return {};
}

void TestCliWizyty::odczytZapisRaportIDryf()
{
    wybierzBaze();
    QVERIFY2(start({"--imei", kImei}), qPrintable(sim->errorText()));

    // Read, as a file to edit.
    const QString profil = katalog->filePath(QStringLiteral("profil.json"));
    UruchomienieCli u = cli({"read", "-o", profil, "--site", kObiekt, "--installer", "Jan Kowalski"});
    QVERIFY2(u.kod == 0, qPrintable(u.bledy));

    // One field changed and written.
    QFile f(profil);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QJsonObject dok = QJsonDocument::fromJson(f.readAll()).object();
    f.close();
    QJsonArray adresaci = dok.value(QStringLiteral("recipients")).toArray();
    QJsonObject pierwszy = adresaci.at(0).toObject();
    pierwszy.insert(QStringLiteral("number"), QStringLiteral("+48600100999"));
    adresaci.replace(0, pierwszy);
    dok.insert(QStringLiteral("recipients"), adresaci);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QJsonDocument(dok).toJson());
    f.close();
    u = cli({"write", profil, "--site", kObiekt});
    QVERIFY2(u.kod == 0, qPrintable(u.bledy));

    const QString html = katalog->filePath(QStringLiteral("raport.html"));
    u = cli({"report", "-o", html, "--site", kObiekt});
    QVERIFY2(u.kod == 0, qPrintable(u.bledy));

    // Newest first by id: the report's visit, the write's, the read's.
    QVector<WpisWizyty> w = wizyty(kObiekt);
    QCOMPARE(w.size(), 3);
    std::sort(w.begin(), w.end(), [](const WpisWizyty &a, const WpisWizyty &b) { return a.id > b.id; });
    for (const WpisWizyty &v : qAsConst(w))
        QCOMPARE(v.numerSeryjny, kImei);
    QCOMPARE(w.at(2).instalator, QStringLiteral("Jan Kowalski"));
    QVERIFY(w.at(2).zapisy.isEmpty());
    QVERIFY(w.at(2).konfiguracja.contains("+48600100200"));
    QVERIFY(!w.at(2).konfiguracja.contains(kHaslo.toUtf8()));
    QCOMPARE(w.at(1).zapisy.size(), 1);
    QCOMPARE(w.at(1).zapisy.at(0).sciezka, QStringLiteral("recipients[1].number"));
    QCOMPARE(w.at(1).zapisy.at(0).stara, QStringLiteral("\"+48600100200\""));
    QCOMPARE(w.at(1).zapisy.at(0).nowa, QStringLiteral("\"+48600100999\""));
    QVERIFY(w.at(1).zapisy.at(0).udany);
    QCOMPARE(w.at(0).raporty.size(), 1);
    QCOMPARE(w.at(0).raporty.at(0).plik, html);
    QVERIFY(w.at(0).sygnal && *w.at(0).sygnal < 0); // a level in dBm

    // No drift while nothing changed behind the tool's back.
    u = cli({"read", "--json", "--site", kObiekt});
    QVERIFY2(u.kod == 0, qPrintable(u.bledy));
    QJsonObject d = dryf(u.bledy);
    QCOMPARE(d.value(QStringLiteral("serial")).toString(), kImei);
    QVERIFY(d.value(QStringLiteral("known")).toBool());
    QVERIFY(!d.value(QStringLiteral("changed")).toBool());

    // Someone else changes a text at the transmitter.
    StanUrzadzenia stan = sim->state();
    stan.adresaci[0].teksty[1] = QStringLiteral("Zalanie piwnicy");
    sim->setState(stan);
    u = cli({"read", "--json"});
    QVERIFY2(u.kod == 0, qPrintable(u.bledy));
    d = dryf(u.bledy);
    QVERIFY2(d.value(QStringLiteral("changed")).toBool(), qPrintable(u.bledy));
    const QJsonArray pola = d.value(QStringLiteral("fields")).toArray();
    QCOMPARE(pola.size(), 1);
    QCOMPARE(pola.at(0).toObject().value(QStringLiteral("field")).toString(),
             QStringLiteral("recipients[1].inputs[2].text"));
    QCOMPARE(pola.at(0).toObject().value(QStringLiteral("now")).toString(),
             QStringLiteral("Zalanie piwnicy"));
    // The profile on standard output stays a profile.
    QVERIFY(QJsonDocument::fromJson(u.wyjscie.toUtf8()).object().contains(QStringLiteral("recipients")));

    // Once more, in words without --json: the visit just recorded is the one
    // compared with now, and without --site it goes to the transmitter's own site.
    stan.adresaci[0].teksty[2] = QStringLiteral("Sabotaż");
    sim->setState(stan);
    u = cli({"read", "-o", profil});
    QVERIFY2(u.bledy.contains(QStringLiteral("configuration changed since the visit of")),
             qPrintable(u.bledy));
    QVERIFY2(u.bledy.contains(QStringLiteral("recipients[1].inputs[3].text")), qPrintable(u.bledy));
    QVERIFY2(!u.bledy.contains(QStringLiteral("inputs[2]")), qPrintable(u.bledy));
    QCOMPARE(wizyty(kObiekt).size(), 6);
}

// A profile text the transmitter cannot hold as it stands goes out by the
// editors' rule, each change named before sending; the visit records what the
// transmitter then holds, so the next read does not take the tool's own write
// for a change made behind its back.
void TestCliWizyty::tekstZmienionyPrzyZapisieNieJestDryfem()
{
    adres = AdresRejestru::plik(katalog->filePath(QStringLiteral("vrm4/rejestr.sqlite")));
    QVERIFY2(start({"--imei", kImei}), qPrintable(sim->errorText()));
    const QString profil = katalog->filePath(QStringLiteral("tekst.json"));
    QFile f(profil);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(R"({"format": "vrm4-profile", "version": 1, "recipients": [{"inputs": [
        {"text": "Awaria zasilania – Łódź"}, null, null, null, null]}, null, null, null, null]})");
    f.close();

    UruchomienieCli u = cli({"write", profil, "--site", kObiekt});
    QVERIFY2(u.kod == 0, qPrintable(u.bledy));
    QVERIFY2(u.bledy.contains(QStringLiteral("replaced before sending: Ł→L, ź→z; left out: –.")),
             qPrintable(u.bledy));
    QCOMPARE(sim->state().adresaci[0].teksty[0], QStringLiteral("Awaria zasilania  Lódz"));
    const QVector<WpisWizyty> w = wizyty(kObiekt);
    QCOMPARE(w.size(), 1);
    QCOMPARE(w.at(0).zapisy.size(), 1);
    QCOMPARE(w.at(0).zapisy.at(0).nowa, QStringLiteral("\"Awaria zasilania  Lódz\""));

    u = cli({"read", "--json", "--site", kObiekt});
    QVERIFY2(u.kod == 0, qPrintable(u.bledy));
    const QJsonObject d = dryf(u.bledy);
    QVERIFY(d.value(QStringLiteral("known")).toBool());
    QVERIFY2(!d.value(QStringLiteral("changed")).toBool(), qPrintable(u.bledy));
}

void TestCliWizyty::modemBezNumeruSeryjnego()
{
    wybierzBaze();
    QVERIFY2(start({"--no-imei"}), qPrintable(sim->errorText()));
    const UruchomienieCli u =
        cli({"read", "-o", katalog->filePath(QStringLiteral("p.json")), "--site", kObiekt});
    QVERIFY2(u.kod == 0, qPrintable(u.bledy));
    QVERIFY2(u.bledy.contains(QStringLiteral("no serial number")), qPrintable(u.bledy));
    const QVector<WpisWizyty> w = wizyty(kObiekt);
    QCOMPARE(w.size(), 1);
    QVERIFY(w.at(0).numerSeryjny.isEmpty());
    QVERIFY(!w.at(0).konfiguracja.isEmpty());
}

// --register naming a file that is not a register: one line on standard
// error, the file left as it was, the profile written all the same, and the
// run fails as its --site visit was not stored (11: not a register to use).
void TestCliWizyty::rejestrNieDoUzycia()
{
    QVERIFY2(start({}), qPrintable(sim->errorText()));
    const QString obcy = katalog->filePath(QStringLiteral("notatki.txt"));
    const QByteArray tresc("to nie jest rejestr\n");
    QFile f(obcy);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(tresc);
    f.close();
    const QString profil = katalog->filePath(QStringLiteral("p.json"));
    const UruchomienieCli u = cli({"read", "-o", profil, "--site", kObiekt, "--register", obcy});
    QVERIFY2(u.kod == 11, qPrintable(u.bledy));
    QVERIFY(QFile::exists(profil));
    QCOMPARE(u.bledy.count(obcy), 1);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), tresc);
}

// A register another program keeps locked for longer than a run can wait:
// the run ends within its bounds, says the visit was not stored, and fails
// with 8 (try again later); the profile is written all the same.
void TestCliWizyty::wizytaNiezapisana()
{
    wybierzBaze();
    QVERIFY2(start({"--imei", kImei}), qPrintable(sim->errorText()));
    {
        Rejestr r;
        QVERIFY2(r.otworz(adres), qPrintable(r.blad()));
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(
        adres.czySQLite() ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"), QStringLiteral("blokada"));
    if (adres.czySQLite()) {
        db.setDatabaseName(adres.sciezka());
    } else {
        db.setHostName(adres.host());
        db.setDatabaseName(adres.baza());
        db.setUserName(adres.uzytkownik());
    }
    QVERIFY(db.open());
    {
        QSqlQuery q(db);
        QVERIFY(q.exec(adres.czySQLite() ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN")));
        if (!adres.czySQLite())
            QVERIFY(q.exec(QStringLiteral("LOCK TABLE wizyty IN EXCLUSIVE MODE")));
        const QString profil = katalog->filePath(QStringLiteral("p.json"));
        QElapsedTimer zegar;
        zegar.start();
        const UruchomienieCli u = cli({"read", "-o", profil, "--site", kObiekt});
        QVERIFY2(zegar.elapsed() < 90000, qPrintable(QString::number(zegar.elapsed())));
        QVERIFY2(u.kod == 8, qPrintable(QString::number(u.kod) + u.bledy));
        QVERIFY2(u.bledy.contains(QLatin1String("not stored")), qPrintable(u.bledy));
        QVERIFY(QFile::exists(profil));
        q.exec(QStringLiteral("ROLLBACK"));
    }
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("blokada"));
    // With the register free again, the run records as ever.
    const UruchomienieCli u = cli({"read", "--json", "--site", kObiekt});
    QVERIFY2(u.kod == 0, qPrintable(u.bledy));
    QCOMPARE(wizyty(kObiekt).size(), 1);
}

QTEST_GUILESS_MAIN(TestCliWizyty)
#include "tst_cli_wizyty.moc"
