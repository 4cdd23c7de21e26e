// One command over several transmitters at once: each port its own worker,
// connection and password; one that fails (wrong password, pulled out in
// the middle of a write) neither stops nor slows the others, and the run
// says what happened on each. Against several simulators on the real line.
#include "csymulator.h"
#include "opcjesymulatora.h"
#include "profiltestowy.h"
#include "simharness.h"
#include "tekstruchu.h"
#include "uruchomieniecli.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <limits>
#include <memory>
#include <pty.h>
#include <pwd.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace
{
const QString kHaslo = QStringLiteral("tajne7");
const QString kHasloEnv = QStringLiteral("VRM4_PASSWORD=") + kHaslo;
// What the connection, the reads and the farewell send: not writes.
const QStringList kNieZapisy{"AT", "DOST:", "AT+CPIN?", "WERSJA;", "CONFIG", "KODY"};

bool zapis(const QString &zadanie)
{
    for (const QString &p : kNieZapisy) {
        if (zadanie.startsWith(p))
            return false;
    }
    return true;
}

// The simulator's trace writes other control characters as \xHH, the tool
// names them as its traffic text does: what it received, in the tool's form.
QString wFormieNarzedzia(const QString &sladSymulatora)
{
    QString tekst;
    for (int i = 0; i < sladSymulatora.size(); ++i) {
        bool ok = false;
        const int kod = sladSymulatora.mid(i + 2, 2).toInt(&ok, 16);
        if (sladSymulatora.mid(i, 2) == QLatin1String("\\x") && ok && i + 4 <= sladSymulatora.size()) {
            tekst += QChar(kod);
            i += 3;
        } else {
            tekst += sladSymulatora.at(i);
        }
    }
    return TekstRuchu::jednaLinia(tekst.replace(QLatin1String("\\r"), QLatin1String("\r"))
                                      .replace(QLatin1String("\\n"), QLatin1String("\n")));
}
} // namespace

// One simulator of the bench: its requests as it read them, and when it
// saw the first and the last.
struct Stanowisko {
    std::unique_ptr<SimHarness> sim;
    QStringList odebrane;
    qint64 pierwszeMs = -1;
    qint64 ostatnieMs = -1;
};

class TestCliWiele : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void zapisNaCzteryNadajniki();
    void jedenPortDwaRazy_data();
    void jedenPortDwaRazy();
    void ograniczenieRownoleglosci();
    void raportPlikNaNadajnik();
    void sygnalDochodziDoKazdego();
    void naTerminaluLiniaNaPort();
    void hasloPytaneRaz();
    void zapisPrzerwany_data();
    void zapisPrzerwany();
    void folderWyjsciaOdmowiony_data();
    void folderWyjsciaOdmowiony();

private:
    // Starts a simulator with `opcje` (beside the real line) and `haslo`.
    Stanowisko &stanowisko(const QStringList &opcje = {}, const QString &haslo = kHaslo);
    UruchomienieCli cli(const QStringList &argumenty);
    QStringList portyArg() const;
    // A profile that changes three recipients of the simulators' state.
    QString profil();
    static QVector<QJsonObject> linieJson(const QString &wyjscie);

    std::vector<std::unique_ptr<Stanowisko>> stanowiska;
    std::unique_ptr<QTemporaryDir> katalog;
    QElapsedTimer zegar;
};

void TestCliWiele::init()
{
    katalog = std::make_unique<QTemporaryDir>();
    QVERIFY(katalog->isValid());
    zegar.start();
}

void TestCliWiele::cleanup()
{
    for (const auto &s : stanowiska) {
        if (s->sim->running())
            s->sim->reportIfFailed();
    }
    stanowiska.clear();
    katalog.reset();
}

Stanowisko &TestCliWiele::stanowisko(const QStringList &opcje, const QString &haslo)
{
    auto s = std::make_unique<Stanowisko>();
    s->sim = std::make_unique<SimHarness>();
    if (!s->sim->start(SimHarness::realLine() + QStringList{"--trace"} + opcje))
        qFatal("simulator: %s", qPrintable(s->sim->errorText()));
    s->sim->setPassword(haslo);
    StanUrzadzenia stan = s->sim->state();
    stan.adresaci[0].tel = QStringLiteral("48600100200");
    stan.adresaci[0].aktywny = true;
    s->sim->setState(stan);
    Stanowisko *p = s.get();
    connect(s->sim->simulator(), &CSymulator::slad, this, [this, p](const QString &linia) {
        if (!linia.startsWith(QLatin1String("<- ")))
            return;
        p->odebrane << wFormieNarzedzia(linia.mid(3).section(QLatin1Char('\n'), 0, 0));
        p->ostatnieMs = zegar.elapsed();
        if (p->pierwszeMs < 0)
            p->pierwszeMs = p->ostatnieMs;
    });
    stanowiska.push_back(std::move(s));
    return *stanowiska.back();
}

QStringList TestCliWiele::portyArg() const
{
    QStringList a;
    for (const auto &s : stanowiska)
        a << "--port" << s->sim->slavePath();
    return a;
}

UruchomienieCli TestCliWiele::cli(const QStringList &argumenty)
{
    return UruchomienieCli::uruchom(argumenty, {kHasloEnv}, katalog->path(), 120000);
}

QString TestCliWiele::profil()
{
    const QString sciezka = katalog->filePath(QStringLiteral("profil.json"));
    if (!zapiszProfilTestowy(sciezka, 3))
        qFatal("cannot write %s", qPrintable(sciezka));
    return sciezka;
}

QVector<QJsonObject> TestCliWiele::linieJson(const QString &wyjscie)
{
    QVector<QJsonObject> linie;
    for (const QString &l : wyjscie.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        linie << QJsonDocument::fromJson(l.toUtf8()).object();
    return linie;
}

// Four transmitters: one answering slowly, one with another password, one
// pulled out in the middle of the write. The three good ones end up holding
// the profile; the wrong-password one is untouched; the pulled one is told
// exactly: what it answered is what it received, nothing after the command
// in doubt reached it.
void TestCliWiele::zapisNaCzteryNadajniki()
{
    Stanowisko &dobry = stanowisko();
    Stanowisko &wolny = stanowisko({"--latency", "40"});
    Stanowisko &obcy = stanowisko({}, QStringLiteral("inne9"));
    Stanowisko &wyrwany = stanowisko();
    const StanUrzadzenia obcyPrzed = obcy.sim->state();
    // Pulled out once it has received the fifth write.
    connect(wyrwany.sim->simulator(), &CSymulator::slad, this, [this, &wyrwany](const QString &linia) {
        int zapisy = 0;
        for (const QString &z : qAsConst(wyrwany.odebrane))
            zapisy += zapis(z) ? 1 : 0;
        if (linia.startsWith(QLatin1String("<- ")) && zapisy == 5)
            QMetaObject::invokeMethod(
                this, [&wyrwany] { wyrwany.sim->stop(); }, Qt::QueuedConnection);
    });
    const QString sciezka = profil();
    // The pulled one forgets its path when it stops.
    const QString portWyrwanego = wyrwany.sim->slavePath();

    const UruchomienieCli u = cli(portyArg() + QStringList{"--json", "write", sciezka});
    QVERIFY2(u.skonczone, qPrintable(u.bledy));
    // The most serious of 0, 0, 5 (access refused) and 4 (port lost).
    QVERIFY2(u.kod == 4, qPrintable(QString::number(u.kod) + u.wyjscie + u.bledy));
    const QVector<QJsonObject> linie = linieJson(u.wyjscie);
    QCOMPARE(linie.size(), 5);
    QHash<QString, QJsonObject> wyniki;
    for (int i = 0; i < 4; ++i) {
        QVERIFY(linie.at(i).contains("serial"));
        wyniki.insert(linie.at(i).value("port").toString(), linie.at(i));
    }
    const QJsonObject d = wyniki.value(dobry.sim->slavePath());
    const QJsonObject w = wyniki.value(wolny.sim->slavePath());
    const QJsonObject o = wyniki.value(obcy.sim->slavePath());
    const QJsonObject x = wyniki.value(portWyrwanego);
    for (const QJsonObject &ok : {d, w}) {
        QCOMPARE(ok.value("exit").toInt(), 0);
        QCOMPARE(ok.value("result").toString(), QStringLiteral("done"));
        QVERIFY(ok.value("error").isNull());
        QVERIFY2(ok.value("output").toString().startsWith("written and verified"),
                 qPrintable(ok.value("output").toString()));
    }
    // Each transmitter that let the tool in is named by the modem's serial
    // number; the one that refused the password was never asked.
    QCOMPARE(d.value("serial").toString(), OpcjeSymulatora::kDomyslnyImei);
    QCOMPARE(w.value("serial").toString(), OpcjeSymulatora::kDomyslnyImei);
    QVERIFY(o.value("serial").isNull());
    QCOMPARE(o.value("exit").toInt(), 5);
    QCOMPARE(o.value("result").toString(), QStringLiteral("access refused"));
    QVERIFY(!o.value("error").toString().isEmpty());
    QCOMPARE(x.value("exit").toInt(), 4);
    QVERIFY(!x.value("error").toString().isEmpty());

    const QJsonObject podsumowanie = linie.last();
    QCOMPARE(podsumowanie.value("summary").toBool(), true);
    QCOMPARE(podsumowanie.value("ports").toInt(), 4);
    QCOMPARE(podsumowanie.value("succeeded").toInt(), 2);
    QCOMPARE(podsumowanie.value("exit").toInt(), 4);
    QStringList nieudane;
    for (const QJsonValue &f : podsumowanie.value("failed").toArray())
        nieudane << f.toObject().value("port").toString();
    nieudane.sort();
    QStringList oczekiwane{obcy.sim->slavePath(), portWyrwanego};
    oczekiwane.sort();
    QCOMPARE(nieudane, oczekiwane);

    // The good ones hold the profile; the slow one was not waited for by the others.
    const StanUrzadzenia stanDobry = dobry.sim->state();
    QCOMPARE(stanDobry.adresaci[1].tel, QStringLiteral("48600100002"));
    QCOMPARE(stanDobry.adresaci[2].teksty[4], QStringLiteral("Strefa 3 wejscie 5"));
    QCOMPARE(wolny.sim->state().doJson(), stanDobry.doJson());
    QVERIFY2(dobry.ostatnieMs < wolny.ostatnieMs, "the slow transmitter held up the quick one");
    // The refused one heard no write and holds what it held.
    for (const QString &z : qAsConst(obcy.odebrane))
        QVERIFY2(!zapis(z), qPrintable(z));
    QCOMPARE(obcy.sim->state().doJson(), obcyPrzed.doJson());

    // The pulled one: answered, in doubt and never sent, as it saw them.
    QStringList otrzymane;
    for (const QString &z : qAsConst(wyrwany.odebrane)) {
        if (zapis(z))
            otrzymane << z;
    }
    const auto lista = [](const QJsonValue &v) {
        QStringList l;
        for (const QJsonValue &e : v.toArray())
            l << e.toString();
        return l;
    };
    const QStringList zapisane = lista(x.value("written"));
    const QStringList watpliwe = lista(x.value("in_doubt"));
    const QStringList niewyslane = lista(x.value("not_written"));
    QVERIFY2(!zapisane.isEmpty() && !niewyslane.isEmpty(), qPrintable(QJsonDocument(x).toJson()));
    QCOMPARE(watpliwe.size(), 1);
    QCOMPARE(otrzymane.mid(0, zapisane.size()), zapisane);
    QVERIFY2(otrzymane.size() <= zapisane.size() + 1, qPrintable(otrzymane.join(" | ")));
    if (otrzymane.size() > zapisane.size())
        QCOMPARE(otrzymane.last(), watpliwe.first());
    // The last text of the plan never reached it.
    QVERIFY(wyrwany.sim->stateOnDisk().adresaci[2].teksty[4] != QStringLiteral("Strefa 3 wejscie 5"));
}

// Two names of one port are refused before anything opens: the same path
// twice, and a link to the pseudo-terminal beside its own name.
void TestCliWiele::jedenPortDwaRazy_data()
{
    QTest::addColumn<bool>("dowiazanie");
    QTest::addColumn<QString>("oczekiwany");
    QTest::newRow("the same path twice") << false << "is given twice";
    QTest::newRow("a link and its device") << true << "are the same device";
}

void TestCliWiele::jedenPortDwaRazy()
{
    QFETCH(bool, dowiazanie);
    QFETCH(QString, oczekiwany);
    Stanowisko &s = stanowisko();
    QString drugi = s.sim->slavePath();
    if (dowiazanie) {
        drugi = katalog->filePath(QStringLiteral("usb-Adapter_A1-if00-port0"));
        QVERIFY(QFile::link(s.sim->slavePath(), drugi));
    }
    const UruchomienieCli u = cli({"--port", s.sim->slavePath(), "--port", drugi, "info"});
    QCOMPARE(u.kod, 2);
    QVERIFY2(u.bledy.contains(oczekiwany), qPrintable(u.bledy));
    QVERIFY(u.wyjscie.isEmpty());
    QVERIFY2(s.odebrane.isEmpty(), qPrintable(s.odebrane.join(" | ")));
}

// --max-parallel 1 serves the ports one after the other; without it they
// overlap. Without --json and off a terminal: one result line per port, its
// output prefixed with the port, and a summary line.
void TestCliWiele::ograniczenieRownoleglosci()
{
    // Slow enough that starting the workers takes far less than one run.
    for (int i = 0; i < 3; ++i)
        stanowisko({"--latency", "100"});
    UruchomienieCli u = cli(portyArg() + QStringList{"--max-parallel", "1", "info"});
    QVERIFY2(u.kod == 0, qPrintable(u.bledy + u.wyjscie));
    QList<QPair<qint64, qint64>> okresy;
    for (const auto &s : stanowiska)
        okresy << qMakePair(s->pierwszeMs, s->ostatnieMs);
    std::sort(okresy.begin(), okresy.end());
    for (int i = 1; i < okresy.size(); ++i)
        QVERIFY2(okresy.at(i).first > okresy.at(i - 1).second, "two ports were served at once");

    const QStringList linie = u.wyjscie.split('\n', Qt::SkipEmptyParts);
    for (const auto &s : stanowiska) {
        const QString port = s->sim->slavePath();
        QVERIFY2(linie.contains(port + QStringLiteral(": done")), qPrintable(u.wyjscie));
        QVERIFY2(linie.filter(QRegularExpression("^" + QRegularExpression::escape(port) + ": .*[Vv]ersion"))
                         .size() == 1,
                 qPrintable(u.wyjscie));
    }
    QCOMPARE(linie.last(), QStringLiteral("3 of 3 ports done"));

    for (const auto &s : stanowiska)
        s->pierwszeMs = s->ostatnieMs = -1;
    // Each worker is a process start, which a loaded machine can hold up for
    // longer than another port's whole run. So a port that reaches its
    // password while some port has not been heard from yet gets a slow answer
    // (well within the password's limit): the overlap checked below is then
    // the tool's doing, whatever the scheduler does.
    QVector<QMetaObject::Connection> bramki;
    for (const auto &s : stanowiska) {
        CSymulator *sim = s->sim->simulator();
        bramki << connect(sim, &CSymulator::slad, this, [this, sim](const QString &linia) {
            const bool wszystkie = std::all_of(stanowiska.cbegin(), stanowiska.cend(),
                                               [](const auto &x) { return x->pierwszeMs >= 0; });
            if (wszystkie || !linia.startsWith(QLatin1String("<- DOST:1")))
                return;
            sim->ustawOpoznienie(6000); // for this answer only
            QTimer::singleShot(0, sim, [sim] { sim->ustawOpoznienie(100); });
        });
    }
    u = cli(portyArg() + QStringList{"info"});
    for (const QMetaObject::Connection &c : qAsConst(bramki))
        disconnect(c);
    QVERIFY2(u.kod == 0, qPrintable(u.bledy + u.wyjscie));
    qint64 najpozniejszyStart = 0, najwczesniejszyKoniec = std::numeric_limits<qint64>::max();
    for (const auto &s : stanowiska) {
        najpozniejszyStart = qMax(najpozniejszyStart, s->pierwszeMs);
        najwczesniejszyKoniec = qMin(najwczesniejszyKoniec, s->ostatnieMs);
    }
    QVERIFY2(najpozniejszyStart < najwczesniejszyKoniec, "the ports were not served at once");
}

// report: one file per transmitter in the -o folder, named by port; a file
// already there keeps its content and the new one takes a suffix.
void TestCliWiele::raportPlikNaNadajnik()
{
    Stanowisko &a = stanowisko();
    Stanowisko &b = stanowisko();
    const QString folder = katalog->filePath(QStringLiteral("raporty"));
    QVERIFY(QDir().mkpath(folder));
    const QString nazwaA = QStringLiteral("pts-") + QFileInfo(a.sim->slavePath()).fileName();
    {
        QFile stary(QDir(folder).filePath(nazwaA + ".html"));
        QVERIFY(stary.open(QIODevice::WriteOnly));
        stary.write("earlier report");
    }
    const UruchomienieCli u = cli(portyArg() + QStringList{"--json", "report", "-o", folder});
    QVERIFY2(u.kod == 0, qPrintable(u.bledy + u.wyjscie));
    const QVector<QJsonObject> linie = linieJson(u.wyjscie);
    QCOMPARE(linie.size(), 3);
    QHash<QString, QString> pliki;
    for (int i = 0; i < 2; ++i)
        pliki.insert(linie.at(i).value("port").toString(), linie.at(i).value("file").toString());
    QCOMPARE(pliki.value(a.sim->slavePath()), QDir(folder).filePath(nazwaA + "-2.html"));
    QCOMPARE(pliki.value(b.sim->slavePath()),
             QDir(folder).filePath("pts-" + QFileInfo(b.sim->slavePath()).fileName() + ".html"));
    for (const QString &p : pliki) {
        QFile f(p);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY2(f.readAll().contains("<html"), qPrintable(p));
    }
    QFile stary(QDir(folder).filePath(nazwaA + ".html"));
    QVERIFY(stary.open(QIODevice::ReadOnly));
    QCOMPARE(stary.readAll(), QByteArray("earlier report"));
}

// A SIGTERM to the run reaches every worker once: each says its farewell
// and the run ends with 128 + the signal.
void TestCliWiele::sygnalDochodziDoKazdego()
{
    // Their configuration's answer never comes, so both wait in configuration mode.
    stanowisko({"--drop", "CONFIG"});
    stanowisko({"--drop", "CONFIG"});
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VRM4_PASSWORD"), kHaslo);
    env.insert(QStringLiteral("VRM4_SETTINGS_DIR"), katalog->path());
    QProcess p;
    p.setProcessEnvironment(env);
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(QStringLiteral(VRM4_CLI_PATH), portyArg() + QStringList{"read", "-o", katalog->path()});
    QVERIFY(p.waitForStarted());
    for (const auto &s : stanowiska)
        QTRY_VERIFY_WITH_TIMEOUT(s->odebrane.contains(QStringLiteral("CONFIG")), 30000);
    QCOMPARE(::kill(pid_t(p.processId()), SIGTERM), 0);
    QTRY_VERIFY_WITH_TIMEOUT(p.state() == QProcess::NotRunning, 20000);
    const QString wyjscie = QString::fromUtf8(p.readAllStandardOutput());
    QCOMPARE(p.exitCode(), 143);
    for (const auto &s : stanowiska) {
        QCOMPARE(s->odebrane.filter(QRegularExpression("^DOST:0")).size(), 1);
        QVERIFY(!s->sim->inConfigMode());
        QVERIFY2(wyjscie.contains(s->sim->slavePath() + QStringLiteral(": interrupted (exit 143)")),
                 qPrintable(wyjscie));
    }
}

// With standard error on a terminal each port has one line there, redrawn in
// place until it shows the port's result; standard output gets the
// commands' own output, port by port, and the summary.
void TestCliWiele::naTerminaluLiniaNaPort()
{
    stanowisko({"--latency", "20"});
    stanowisko();
    int master = -1, slave = -1;
    char nazwa[256] = {};
    QCOMPARE(::openpty(&master, &slave, nazwa, nullptr, nullptr), 0);
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    QByteArray ekran;
    QSocketNotifier czytnik(master, QSocketNotifier::Read);
    connect(&czytnik, &QSocketNotifier::activated, this, [&] {
        char bufor[4096];
        ssize_t n;
        while ((n = ::read(master, bufor, sizeof bufor)) > 0)
            ekran.append(bufor, int(n));
    });
    const UruchomienieCli u =
        UruchomienieCli::uruchom(portyArg() + QStringList{"info"}, {kHasloEnv}, katalog->path(), 120000,
                                 [&](QProcess &p) { p.setStandardErrorFile(QString::fromLocal8Bit(nazwa)); });
    QCoreApplication::processEvents();
    ::close(slave);
    ::close(master);
    QVERIFY2(u.kod == 0, qPrintable(u.wyjscie + QString::fromUtf8(ekran)));
    QVERIFY2(ekran.contains("\x1b[2A"), "the lines were not redrawn in place");
    // The last frame: each port's own line with its result.
    const QByteArray ostatnia = ekran.mid(ekran.lastIndexOf("\x1b[2A"));
    for (const auto &s : stanowiska)
        QVERIFY2(ostatnia.contains((s->sim->slavePath() + QStringLiteral(": done")).toUtf8()),
                 ostatnia.constData());
    const QStringList linie = u.wyjscie.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(linie.filter(QRegularExpression(": application version: ")).size(), 2);
    QCOMPARE(linie.last(), QStringLiteral("2 of 2 ports done"));
}

// Without a password in the environment or a file, the prompt is asked once
// on the terminal and the answer serves every port.
void TestCliWiele::hasloPytaneRaz()
{
    stanowisko();
    stanowisko();
    int master = -1, slave = -1;
    char nazwa[256] = {};
    QCOMPARE(::openpty(&master, &slave, nazwa, nullptr, nullptr), 0);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("VRM4_PASSWORD"));
    env.insert(QStringLiteral("VRM4_SETTINGS_DIR"), katalog->path());
    QProcess p;
    p.setProcessEnvironment(env);
    p.setStandardInputFile(QString::fromLocal8Bit(nazwa));
    p.start(QStringLiteral(VRM4_CLI_PATH), portyArg() + QStringList{"--json", "info"});
    QVERIFY(p.waitForStarted());
    QString bledy;
    QTRY_VERIFY_WITH_TIMEOUT(
        (bledy += QString::fromUtf8(p.readAllStandardError())).contains("Access password: "), 30000);
    // Typed once the prompt has turned echo off (which discards what came before).
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            termios t{};
            return tcgetattr(slave, &t) == 0 && (t.c_lflag & ECHO) == 0;
        }(),
        10000);
    const QByteArray wpisane = kHaslo.toUtf8() + '\n';
    QCOMPARE(::write(master, wpisane.constData(), size_t(wpisane.size())), ssize_t(wpisane.size()));
    QTRY_VERIFY_WITH_TIMEOUT(p.state() == QProcess::NotRunning, 60000);
    ::close(slave);
    ::close(master);
    bledy += QString::fromUtf8(p.readAllStandardError());
    const QString wyjscie = QString::fromUtf8(p.readAllStandardOutput());
    QVERIFY2(p.exitCode() == 0, qPrintable(bledy + wyjscie));
    QCOMPARE(bledy.count(QStringLiteral("Access password: ")), 1);
    QCOMPARE(linieJson(wyjscie).last().value("succeeded").toInt(), 2);
}

// A write cut short on a single port says, command by command, what the
// transmitter answered, what is in doubt and what it never got: pulled out
// (the command on the wire is in doubt, the rest were never sent), and one
// reply lost (everything from the unanswered command on is in doubt, since
// the worker goes on after a time-out).
void TestCliWiele::zapisPrzerwany_data()
{
    QTest::addColumn<QStringList>("opcjeSim");
    QTest::addColumn<bool>("wyrwac");
    QTest::addColumn<QString>("pierwszyWatpliwy"); // empty: whatever the fifth write was
    QTest::newRow("pulled out after the fifth write") << QStringList{} << true << QString();
    QTest::newRow("a reply lost") << QStringList{"--drop", "I21"} << false << "I21<FS>Strefa 1 wejscie 2<RS>";
}

void TestCliWiele::zapisPrzerwany()
{
    QFETCH(QStringList, opcjeSim);
    QFETCH(bool, wyrwac);
    QFETCH(QString, pierwszyWatpliwy);
    Stanowisko &s = stanowisko(opcjeSim);
    const QString port = s.sim->slavePath();
    if (wyrwac) {
        connect(s.sim->simulator(), &CSymulator::slad, this, [this, &s](const QString &linia) {
            if (linia.startsWith(QLatin1String("<- ")) &&
                std::count_if(s.odebrane.cbegin(), s.odebrane.cend(), zapis) == 5)
                QMetaObject::invokeMethod(
                    this, [&s] { s.sim->stop(); }, Qt::QueuedConnection);
        });
    }
    const UruchomienieCli u = cli({"--port", port, "write", profil()});
    QCOMPARE(u.kod, 4);
    QStringList zapisane, watpliwe, niewyslane;
    for (const QString &l : u.bledy.split('\n')) {
        if (l.startsWith("  written: "))
            zapisane << l.mid(11);
        else if (l.startsWith("  in doubt: "))
            watpliwe << l.mid(12);
        else if (l.startsWith("  not written: "))
            niewyslane << l.mid(15);
    }
    QVERIFY2(u.bledy.contains(
                 QStringLiteral("the write was cut: %1 of %2 commands answered, %3 in doubt, %4 not sent")
                     .arg(zapisane.size())
                     .arg(zapisane.size() + watpliwe.size() + niewyslane.size())
                     .arg(watpliwe.size())
                     .arg(niewyslane.size())),
             qPrintable(u.bledy));
    QStringList otrzymane;
    for (const QString &z : qAsConst(s.odebrane)) {
        if (zapis(z))
            otrzymane << z;
    }
    QVERIFY(!zapisane.isEmpty() && !watpliwe.isEmpty());
    // What it answered, it received first; nothing beyond what is in doubt reached it.
    QCOMPARE(otrzymane.mid(0, zapisane.size()), zapisane);
    QVERIFY2(otrzymane.size() <= zapisane.size() + watpliwe.size(), qPrintable(otrzymane.join(" | ")));
    QCOMPARE(otrzymane.mid(zapisane.size()), watpliwe.mid(0, otrzymane.size() - zapisane.size()));
    if (wyrwac) {
        QCOMPARE(watpliwe.size(), 1);
        QVERIFY(!niewyslane.isEmpty());
    } else {
        QCOMPARE(watpliwe.first(), pierwszyWatpliwy);
        QVERIFY(niewyslane.isEmpty());
    }
}

// Each worker writes, by its name, the file reserved for it here. In a
// folder someone else can write into, that file could be swapped for a link
// or a file of their own in between: such a folder is refused before any port
// is opened or any file reserved.
void TestCliWiele::folderWyjsciaOdmowiony_data()
{
    QTest::addColumn<QStringList>("argumenty");
    QTest::addColumn<QString>("przypadek");
    QTest::addColumn<QString>("powod");
    for (const QString &przypadek : {QStringLiteral("zapisywalny dla wszystkich"), QStringLiteral("cudzy"),
                                     QStringLiteral("dowiazanie")}) {
        const QString powod = przypadek == QLatin1String("cudzy") ? QStringLiteral("another user")
                              : przypadek == QLatin1String("dowiazanie")
                                  ? QStringLiteral("symbolic link")
                                  : QStringLiteral("other users can write");
        QTest::addRow("report -o, %s", qPrintable(przypadek))
            << QStringList{"report", "-o", "FOLDER"} << przypadek << powod;
        QTest::addRow("--trace, %s", qPrintable(przypadek))
            << QStringList{"--trace", "FOLDER", "signal"} << przypadek << powod;
    }
}

void TestCliWiele::folderWyjsciaOdmowiony()
{
    QFETCH(QStringList, argumenty);
    QFETCH(QString, przypadek);
    QFETCH(QString, powod);
    if (przypadek == QLatin1String("cudzy") && ::geteuid() != 0)
        QSKIP("another user's folder needs root to chown it; running unprivileged");
    const QString prawdziwy = katalog->filePath(QStringLiteral("prawdziwy"));
    QVERIFY(QDir().mkpath(prawdziwy));
    QString folder = prawdziwy;
    if (przypadek == QLatin1String("dowiazanie")) {
        folder = katalog->filePath(QStringLiteral("lacze"));
        QVERIFY(QFile::link(prawdziwy, folder));
    } else if (przypadek == QLatin1String("cudzy")) {
        const passwd *pw = ::getpwnam("nobody");
        QVERIFY(pw);
        QVERIFY(::chown(QFile::encodeName(prawdziwy).constData(), pw->pw_uid, pw->pw_gid) == 0);
    } else {
        QVERIFY(::chmod(QFile::encodeName(prawdziwy).constData(), 01777) == 0);
    }
    argumenty.replaceInStrings(QStringLiteral("FOLDER"), folder);
    const UruchomienieCli u =
        cli(QStringList{"--port", katalog->filePath("brak-a"), "--port", katalog->filePath("brak-b")} +
            argumenty);
    QCOMPARE(u.kod, 2);
    QVERIFY2(u.bledy.contains(powod), qPrintable(u.bledy));
    QCOMPARE(QDir(prawdziwy).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
}

QTEST_GUILESS_MAIN(TestCliWiele)
#include "tst_cli_wiele.moc"
