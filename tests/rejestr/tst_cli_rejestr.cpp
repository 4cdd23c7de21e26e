// vrm4-cli's register commands, run as the real program on a register this
// suite fills: an SQLite file, and a database on its own PostgreSQL server.
#include "../cli/uruchomieniecli.h"
#include "rejestr.h"
#include "wspolnerejestru.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

using namespace wspolne;

// Runs vrm4-cli as a separate process for each case and checks its exit status, standard output
// and standard error. The filled registers are made once in initTestCase and shared by komendy and
// eksportDoPliku. zapomnij and rejestrNieDoUzycia fill fresh ones, because they change or damage
// them.
class TestCliRejestr : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void komendy_data();
    void komendy();
    // Bazy::wiersze() supplies the rows, including the "baza" column that eksportDoPliku and
    // zapomnij fetch.
    void eksportDoPliku_data() { Bazy::wiersze(); }
    void eksportDoPliku();
    void zapomnij_data() { Bazy::wiersze(); }
    void zapomnij();
    void rejestrZUstawien();
    void rejestrNieDoUzycia_data();
    void rejestrNieDoUzycia();

private:
    // A register with two sites: "Apteka" visited twice (the second read
    // differs), and a site whose name would run as a formula.
    QString wypelniony(const QString &baza);
    // Every run gets XDG_DATA_HOME set to the suite's scratch folder, so a run without --register
    // makes its default register there; rejestrZUstawien looks for vrm4/rejestr.sqlite under it.
    // The same folder is also uruchom's last argument.
    UruchomienieCli cli(const QStringList &argumenty)
    {
        return UruchomienieCli::uruchom(argumenty, {QStringLiteral("XDG_DATA_HOME=") + bazy.folder()},
                                        bazy.folder());
    }

    // Started in initTestCase. nowy() hands out a fresh register for a backend name, and folder()
    // is the scratch directory for every file the tests write.
    Bazy bazy;
    QHash<QString, QString> rejestry; // baza -> its --register text
    // Ids of the first and second "Apteka" visit. Every wypelniony call overwrites them, so they
    // hold the ids of the register filled last. komendy turns "ID1" into pierwsza, and
    // eksportDoPliku expects druga at the head of its first row, on either backend.
    qint64 pierwsza = 0;
    qint64 druga = 0;
};

// Fills one register per backend up front. The sqlite one is filled first, so pierwsza and druga
// afterwards come from the PostgreSQL register.
void TestCliRejestr::initTestCase()
{
    QString blad;
    // A failed check here skips every test, since without the backends no register can be made.
    QVERIFY2(bazy.start(&blad), qPrintable(blad));
    for (const QString &b : {QStringLiteral("sqlite"), QStringLiteral("postgresql")})
        rejestry.insert(b, wypelniony(b));
}

// Opens a fresh register, records three visits and returns the text to pass after --register: the
// file path for SQLite, otherwise the address's description.
QString TestCliRejestr::wypelniony(const QString &baza)
{
    const AdresRejestru adres = bazy.nowy(baza);
    Rejestr r;
    // qFatal instead of QVERIFY, because QVERIFY's early return only compiles in a function
    // returning void.
    if (!r.otworz(adres))
        qFatal("%s", qPrintable(r.blad()));
    Wizyta w = wizyta(QStringLiteral("Apteka"), QStringLiteral("356938035643809"),
                      konfiguracja(QStringLiteral("48600100200"), QStringLiteral("Alarm")));
    w.czas = QDateTime(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC);
    // One successful write of smsLimit.count from 25 to 30, which the history command prints as
    // "write smsLimit.count: 25 -> 30 (OK)".
    w.zapisy = {{QStringLiteral("smsLimit.count"), QStringLiteral("25"), QStringLiteral("30"), true,
                 QStringLiteral("OK")}};
    w.raporty = {{QStringLiteral("/tmp/raport.html"), w.czas}};
    pierwsza = r.zapiszWizyte(w);
    // The same transmitter 60 days later, read with another recipient number and a limit of 30.
    // Between the two reads the number and smsLimit.count 25 -> 30 differ, which is what diff
    // shows. Against the state the first visit's write left (number ending 200, count 30), only
    // the number differs, and sites --json reports that as drift.
    Wizyta w2 = wizyta(QStringLiteral("Apteka"), QStringLiteral("356938035643809"),
                       konfiguracja(QStringLiteral("48600100300"), QStringLiteral("Alarm"), 30),
                       QStringLiteral("Anna Kowalska"));
    w2.czas = w.czas.addDays(60);
    druga = r.zapiszWizyte(w2);
    // A third site with no serial number and a name starting with "=", which the export must turn
    // harmless with a leading apostrophe.
    r.zapiszWizyte(
        wizyta(QStringLiteral("=cmd|'/c calc'!A1"), QString(), konfiguracja(QStringLiteral("48700"))));
    return adres.czySQLite() ? adres.sciezka() : adres.opis();
}

void TestCliRejestr::komendy_data()
{
    QTest::addColumn<QString>("baza");
    QTest::addColumn<QStringList>("argumenty");
    QTest::addColumn<int>("kod");
    QTest::addColumn<QStringList>("linie"); // each must be an output line (JSON: a fragment)
    struct Przypadek {
        const char *nazwa;
        QStringList argumenty;
        int kod;
        QStringList linie;
    };
    // Expected exit codes are 0 on success and 1 when history or find finds nothing or diff finds
    // differences. They are 2 for wrong usage: one visit id, an id not of the site, forget without
    // --yes, or an unknown sub-command. "history apteka" matches "Apteka" regardless of case, and
    // find 600100200 fails because that number is only in the older read.
    const Przypadek przypadki[] = {
        {"sites", {"register", "sites"}, 0, {"Apteka\t356938035643809\t"}},
        {"sites --json",
         {"register", "sites", "--json"},
         0,
         {"\"serial\": \"356938035643809\"", "\"drift\": true"}},
        {"history",
         {"register", "history", "apteka"},
         0,
         {"  write smsLimit.count: 25 -> 30 (OK)", "  report /tmp/raport.html"}},
        {"history --json",
         {"register", "history", "Apteka", "--json"},
         0,
         {"\"installer\": \"Anna Kowalska\"", "\"field\": \"smsLimit.count\"",
          "\"time\": \"2026-03-01T09:00:00Z\""}},
        {"history of no site", {"register", "history", "Nieznany"}, 1, {}},
        {"find a number", {"register", "find", "600100300"}, 0, {"Apteka\t356938035643809\t"}},
        {"find nothing", {"register", "find", "600100200"}, 1, {}},
        {"diff the two latest",
         {"register", "diff", "Apteka"},
         1,
         {"recipients[1].number: \"+48600100200\" -> \"+48600100300\"", "smsLimit.count: 25 -> 30"}},
        {"diff --json", {"register", "diff", "Apteka", "--json"}, 1, {"\"field\": \"recipients[1].number\""}},
        {"diff a visit with itself", {"register", "diff", "Apteka", "ID1", "ID1"}, 0, {}},
        {"diff a visit of another site", {"register", "diff", "Apteka", "ID1", "999"}, 2, {}},
        {"diff with one visit", {"register", "diff", "Apteka", "ID1"}, 2, {}},
        {"export", {"register", "export"}, 0, {"\"'=cmd|'/c calc'!A1\",\"\",\"\","}},
        {"forget without --yes", {"register", "forget", "Apteka"}, 2, {}},
        {"unknown sub-command", {"register", "list"}, 2, {}},
    };
    // Every case runs on both backends, tagged like "sqlite: sites".
    for (const char *baza : {"sqlite", "postgresql"}) {
        for (const Przypadek &p : przypadki)
            QTest::addRow("%s: %s", baza, p.nazwa)
                << QString::fromLatin1(baza) << p.argumenty << p.kod << p.linie;
    }
}

void TestCliRejestr::komendy()
{
    QFETCH(QString, baza);
    QFETCH(QStringList, argumenty);
    QFETCH(int, kod);
    QFETCH(QStringList, linie);
    // Visit ids are known only once the register is filled, so "ID1" in the table is swapped here
    // for pierwsza.
    argumenty.replaceInStrings(QStringLiteral("ID1"), QString::number(pierwsza));
    const UruchomienieCli u =
        cli(QStringList{QStringLiteral("--register"), rejestry.value(baza)} + argumenty);
    QVERIFY(u.skonczone);
    QVERIFY2(u.kod == kod, qPrintable(QStringLiteral("%1 (%2)").arg(u.kod).arg(u.bledy)));
    // For plain output each expected text must start exactly one output line, so "Apteka\t..."
    // must open a row rather than merely occur in one. JSON is indented, so there a fragment
    // anywhere in the output is enough.
    for (const QString &l : linie) {
        const bool json = argumenty.contains(QStringLiteral("--json"));
        QVERIFY2(json ? u.wyjscie.contains(l)
                      : u.wyjscie.split(QLatin1Char('\n')).filter(l).size() == 1 &&
                            (u.wyjscie.split(QLatin1Char('\n')).filter(l).first().startsWith(l)),
                 qPrintable(u.wyjscie));
    }
    // The JSON output must also parse as one whole document.
    if (argumenty.contains(QStringLiteral("--json")))
        QVERIFY2(!QJsonDocument::fromJson(u.wyjscie.toUtf8()).isNull(), qPrintable(u.wyjscie));
    // A failure with nothing expected on stdout must still explain itself on stderr. find is the
    // exception: its status 1 only means there was no match.
    if (kod != 0 && linie.isEmpty())
        QVERIFY(!u.bledy.isEmpty() || argumenty.contains(QStringLiteral("find")));
}

// Exports only "Apteka" to a file, then checks the file's permissions and rows.
void TestCliRejestr::eksportDoPliku()
{
    QFETCH(QString, baza);
    const QString plik = bazy.folder() + QStringLiteral("/eksport-%1.csv").arg(baza);
    const UruchomienieCli u =
        cli({QStringLiteral("--register"), rejestry.value(baza), QStringLiteral("register"),
             QStringLiteral("export"), QStringLiteral("Apteka"), QStringLiteral("-o"), plik});
    QVERIFY2(u.kod == 0, qPrintable(u.bledy));
    // The exported file may not be readable or writable by group or others.
    QCOMPARE(QFileInfo(plik).permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                              QFileDevice::ReadOther | QFileDevice::WriteOther),
             QFileDevice::Permissions());
    QFile f(plik);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> wiersze = f.readAll().split('\n');
    QCOMPARE(wiersze.size(), 4); // header, two visits, and the end of the last line
    // Newest visit first: the row opens with druga's id and a time 60 days after the first visit.
    QVERIFY(wiersze.at(1).startsWith("\"" + QByteArray::number(druga) +
                                     "\",\"2026-04-30T09:00:00Z\",\"Apteka\",\"356938035643809\","));
    // The older visit's row carries its write in the same wording as the history command.
    QVERIFY(wiersze.at(2).contains("smsLimit.count: 25 -> 30 (OK)"));
}

// Fills a fresh register, which also resets pierwsza and druga, and adds a second transmitter. It
// then forgets "Apteka" through the CLI and checks what stays.
void TestCliRejestr::zapomnij()
{
    QFETCH(QString, baza);
    const QString rejestr = wypelniony(baza);
    {
        // A second transmitter's first visit, before its site was named, then
        // its visit there.
        AdresRejestru adres;
        QString blad;
        QVERIFY(AdresRejestru::zTekstu(rejestr, &adres, &blad));
        // Scoped so that this Rejestr is gone before the program opens the same register.
        Rejestr r;
        QVERIFY(r.otworz(adres));
        // This visit names no site, yet its number 600100999 must vanish along with the site its
        // transmitter later joined.
        QVERIFY(r.zapiszWizyte(wizyta(QString(), QStringLiteral("490154203237518"),
                                      konfiguracja(QStringLiteral("48600100999")))) > 0);
        QVERIFY(r.zapiszWizyte(wizyta(QStringLiteral("Apteka"), QStringLiteral("490154203237518"),
                                      konfiguracja(QStringLiteral("48600100888")))) > 0);
    }
    UruchomienieCli u = cli({QStringLiteral("--register"), rejestr, QStringLiteral("register"),
                             QStringLiteral("forget"), QStringLiteral("Apteka"), QStringLiteral("--yes")});
    QVERIFY2(u.kod == 0, qPrintable(u.bledy));
    // What went is said, the site-less visit with its transmitter's number among it.
    QVERIFY2(u.wyjscie.contains(QLatin1String("3 visit(s)")), qPrintable(u.wyjscie));
    QVERIFY2(u.wyjscie.contains(QLatin1String("1 visit(s) recorded under no site")), qPrintable(u.wyjscie));
    QVERIFY2(u.wyjscie.contains(QLatin1String("490154203237518")), qPrintable(u.wyjscie));
    u = cli({QStringLiteral("--register"), rejestr, QStringLiteral("register"), QStringLiteral("find"),
             QStringLiteral("600100999")});
    // find on the site-less visit's number now reports nothing.
    QCOMPARE(u.kod, 1);
    u = cli({QStringLiteral("--register"), rejestr, QStringLiteral("register"), QStringLiteral("sites"),
             QStringLiteral("--json")});
    const QJsonArray lista = QJsonDocument::fromJson(u.wyjscie.toUtf8()).array();
    // Three rows remain: both transmitters without a site, and the formula-named site.
    QCOMPARE(lista.size(), 3);
    // The transmitters, under no site.
    QCOMPARE(lista.at(0).toObject().value("site").toString(), QString());
    QCOMPARE(lista.at(1).toObject().value("site").toString(), QString());
    QCOMPARE(lista.at(2).toObject().value("site").toString(), QStringLiteral("=cmd|'/c calc'!A1"));
    u = cli({QStringLiteral("--register"), rejestr, QStringLiteral("register"), QStringLiteral("forget"),
             QStringLiteral("Apteka"), QStringLiteral("--yes")});
    // Forgetting again ends with 1 because the site no longer exists.
    QCOMPARE(u.kod, 1);
}

// Checks where the program finds its register when --register is not given.
void TestCliRejestr::rejestrZUstawien()
{
    // Without --register: the window's setting names it.
    {
        // The braces make QSettings write the value out before the run starts.
        QSettings s(bazy.folder() + QStringLiteral("/temp.ini"), QSettings::IniFormat);
        s.setValue(QStringLiteral("ustawienia/rejestr"), rejestry.value(QStringLiteral("postgresql")));
    }
    // find matches a site name as well as numbers.
    UruchomienieCli u = cli({QStringLiteral("register"), QStringLiteral("find"), QStringLiteral("Apteka")});
    QVERIFY2(u.kod == 0, qPrintable(u.bledy));
    // With the ini file gone there is no setting, so the next run falls back to the default file.
    QFile::remove(bazy.folder() + QStringLiteral("/temp.ini"));
    // Without either: the default file, made on first use.
    u = cli({QStringLiteral("register"), QStringLiteral("sites")});
    QVERIFY2(u.kod == 0, qPrintable(u.bledy));
    // A brand-new register has no sites, so the listing prints nothing.
    QVERIFY(u.wyjscie.isEmpty());
    QVERIFY(QFile::exists(bazy.folder() + QStringLiteral("/vrm4/rejestr.sqlite")));
}

// The exit status follows the register's kind of failure: 8 try again
// later, 10 the register cannot be written, 11 not a register to use.
void TestCliRejestr::rejestrNieDoUzycia_data()
{
    QTest::addColumn<QString>("rejestr");
    QTest::addColumn<QString>("komenda");
    QTest::addColumn<int>("kod");
    // rejestrNieDoUzycia builds a file for TEKST, OBCY and NOWSZY before the run. The other rows
    // are passed as written.
    QTest::newRow("not a register") << QStringLiteral("TEKST") << QStringLiteral("sites") << 11;
    QTest::newRow("another program's database") << QStringLiteral("OBCY") << QStringLiteral("sites") << 11;
    // A socket folder that does not exist means the server cannot be reached now, which counts as
    // try again later.
    QTest::newRow("no such server") << QStringLiteral("postgresql://vrm4@/b1?host=/nonexistent")
                                    << QStringLiteral("sites") << 8;
    QTest::newRow("made by a newer program, forget")
        << QStringLiteral("NOWSZY") << QStringLiteral("forget") << 10;
    // A password in the address is refused as wrong usage (2). The test also checks that the
    // password is never echoed on stderr.
    QTest::newRow("password in the URI")
        << QStringLiteral("postgresql://vrm4:tajne@/b1?host=/tmp") << QStringLiteral("sites") << 2;
}

// Runs one command on a register that cannot be used. It checks the exit status and that standard
// error holds a single line.
void TestCliRejestr::rejestrNieDoUzycia()
{
    QFETCH(QString, rejestr);
    QFETCH(QString, komenda);
    QFETCH(int, kod);
    if (rejestr == QLatin1String("TEKST")) {
        // A plain text file, which is not a register.
        rejestr = bazy.folder() + QStringLiteral("/notatki.txt");
        QFile f(rejestr);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("nie rejestr\n");
    } else if (rejestr == QLatin1String("OBCY") || rejestr == QLatin1String("NOWSZY")) {
        const bool obcy = rejestr == QLatin1String("OBCY");
        rejestr =
            obcy ? bazy.folder() + QStringLiteral("/obcy.sqlite") : wypelniony(QStringLiteral("sqlite"));
        // A named connection keeps this handle apart from any other connection in the test
        // process.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("inny"));
        db.setDatabaseName(rejestr);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec(obcy ? QStringLiteral("CREATE TABLE klienci (nazwa TEXT)")
                            : QStringLiteral("UPDATE schemat SET wersja = 99")));
        // The query is finished, the database closed and the handle dropped before removeDatabase,
        // which warns while any QSqlDatabase still refers to the connection.
        q.finish();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("inny"));
    }
    QStringList argumenty{QStringLiteral("--register"), rejestr, QStringLiteral("register"), komenda};
    // forget needs a site and --yes. Without them the run would stop with 2 before touching the
    // register.
    if (komenda == QLatin1String("forget"))
        argumenty << QStringLiteral("Apteka") << QStringLiteral("--yes");
    const UruchomienieCli u = cli(argumenty);
    QCOMPARE(u.kod, kod);
    // The password from the last row must never be echoed.
    QVERIFY(!u.bledy.contains(QLatin1String("tajne")));
    if (kod != 10) // the read-only notice comes before the refusal
        QCOMPARE(u.bledy.count(QLatin1Char('\n')), 1);
}

// A main that creates only a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestCliRejestr)
#include "tst_cli_rejestr.moc"
