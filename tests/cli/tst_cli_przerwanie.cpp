// vrm4-cli ended early: by Ctrl-C, SIGTERM or SIGHUP, by a reader that went
// away, at a password prompt. The transmitter must hear the farewell and be
// locked again, the terminal must get its echo back, and the exit status
// must say what happened.
#include "csymulator.h"
#include "simharness.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <memory>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace
{
const QString kHaslo = QStringLiteral("tajne7");
} // namespace

class TestCliPrzerwanie : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sygnal_data();
    void sygnal();
    void drugiSygnalKonczyOdRazu();
    void zamknietyPotok();
    void sygnalPrzyHasle_data();
    void sygnalPrzyHasle();

private:
    bool startSim(const QStringList &opcje);
    // Sets up the program with the simulator's port and the password (or none).
    void przygotuj(QProcess &p, const QStringList &argumenty, bool zHaslem = true) const;
    // The requests the simulator received that begin with `poczatek`.
    int zadania(const QString &poczatek) const;

    std::unique_ptr<SimHarness> sim;
    std::unique_ptr<QTemporaryDir> katalog;
    QStringList odebrane;
};

void TestCliPrzerwanie::init()
{
    katalog = std::make_unique<QTemporaryDir>();
    QVERIFY(katalog->isValid());
    sim = std::make_unique<SimHarness>();
    odebrane.clear();
}

void TestCliPrzerwanie::cleanup()
{
    if (sim && sim->running())
        sim->reportIfFailed();
    sim.reset();
    katalog.reset();
}

bool TestCliPrzerwanie::startSim(const QStringList &opcje)
{
    if (!sim->start(SimHarness::realLine() + QStringList{"--trace"} + opcje))
        return false;
    sim->setPassword(kHaslo);
    // "<- REQUEST\n-> reply": the request as the simulator read it.
    connect(sim->simulator(), &CSymulator::slad, this, [this](const QString &t) {
        if (t.startsWith(QLatin1String("<- ")))
            odebrane << t.mid(3).section(QLatin1Char('\n'), 0, 0);
    });
    return true;
}

void TestCliPrzerwanie::przygotuj(QProcess &p, const QStringList &argumenty, bool zHaslem) const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("VRM4_PASSWORD"));
    if (zHaslem)
        env.insert(QStringLiteral("VRM4_PASSWORD"), kHaslo);
    env.insert(QStringLiteral("VRM4_SETTINGS_DIR"), katalog->path());
    p.setProcessEnvironment(env);
    p.setProgram(QStringLiteral(VRM4_CLI_PATH));
    const QString port = sim->running() ? sim->slavePath() : QStringLiteral("/dev/vrm4-nie-ma-portu");
    p.setArguments(QStringList{"--port", port} + argumenty);
}

int TestCliPrzerwanie::zadania(const QString &poczatek) const
{
    return int(std::count_if(odebrane.cbegin(), odebrane.cend(),
                             [&](const QString &z) { return z.startsWith(poczatek); }));
}

// Each signal while the tool waits for the configuration (its answer held
// back, so the command is still in flight), and while it watches the signal
// level. The farewell goes out, is answered, and the status is 128 + signal.
void TestCliPrzerwanie::sygnal_data()
{
    QTest::addColumn<int>("nr");
    QTest::addColumn<QStringList>("opcjeSim");
    QTest::addColumn<QStringList>("argumenty");
    QTest::addColumn<QString>("czekaNa"); // the request in flight when the signal comes
    QTest::addColumn<int>("ile");
    const QStringList odczyt{"read"};
    const QStringList obserwacja{"signal", "--watch", "--interval", "0.5"};
    const struct {
        const char *nazwa;
        int nr;
    } sygnaly[] = {{"SIGINT", SIGINT}, {"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}};
    for (const auto &s : sygnaly) {
        QTest::addRow("%s during a read", s.nazwa)
            << s.nr << QStringList{"--drop", "CONFIG"} << odczyt << "CONFIG" << 1;
        QTest::addRow("%s during signal --watch", s.nazwa)
            << s.nr << QStringList{} << obserwacja << "AT+CSQ" << 2;
    }
}

void TestCliPrzerwanie::sygnal()
{
    QFETCH(int, nr);
    QFETCH(QStringList, opcjeSim);
    QFETCH(QStringList, argumenty);
    QFETCH(QString, czekaNa);
    QFETCH(int, ile);
    QVERIFY2(startSim(opcjeSim), qPrintable(sim->errorText()));
    QProcess p;
    przygotuj(p, argumenty);
    p.start();
    QVERIFY(p.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(zadania(czekaNa) >= ile, 30000);
    QVERIFY(sim->inConfigMode());
    QCOMPARE(zadania(QStringLiteral("DOST:0")), 0);

    QCOMPARE(::kill(pid_t(p.processId()), nr), 0);
    QTRY_VERIFY_WITH_TIMEOUT(p.state() == QProcess::NotRunning, 15000);
    const QString bledy = QString::fromUtf8(p.readAllStandardError());
    QVERIFY2(p.exitStatus() == QProcess::NormalExit, qPrintable(bledy));
    QVERIFY2(p.exitCode() == 128 + nr,
             qPrintable(QStringLiteral("exit %1: %2").arg(p.exitCode()).arg(bledy)));
    QVERIFY2(bledy.contains(QLatin1String("interrupted by SIG")), qPrintable(bledy));
    QCOMPARE(zadania(QStringLiteral("DOST:0")), 1);
    QVERIFY(!sim->inConfigMode());
}

// Once the tool is saying goodbye, a second Ctrl-C does not wait for it.
void TestCliPrzerwanie::drugiSygnalKonczyOdRazu()
{
    QVERIFY2(startSim({"--drop", "CONFIG", "--drop", "DOST:0"}), qPrintable(sim->errorText()));
    QProcess p;
    // The trace is written line by line as things happen, so it tells what
    // the tool did before it ended, on a machine of any speed.
    const QString slad = katalog->filePath(QStringLiteral("slad.log"));
    przygotuj(p, {"--trace", slad, "read"});
    p.start();
    QVERIFY(p.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(zadania(QStringLiteral("CONFIG")) == 1, 30000);
    QCOMPARE(::kill(pid_t(p.processId()), SIGINT), 0);
    // The farewell's answer never comes: the tool would wait for it 2 s.
    QTRY_VERIFY_WITH_TIMEOUT(zadania(QStringLiteral("DOST:0")) == 1, 10000);
    QCOMPARE(::kill(pid_t(p.processId()), SIGINT), 0);
    QTRY_VERIFY_WITH_TIMEOUT(p.state() == QProcess::NotRunning, 15000);
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 130);
    // It ended while the farewell was still waiting: sent, but neither its
    // time limit nor the normal end (which notes the exit status) came.
    QFile plik(slad);
    QVERIFY(plik.open(QIODevice::ReadOnly));
    const QString tekst = QString::fromUtf8(plik.readAll());
    QVERIFY2(tekst.contains(QLatin1String(" TX DOST:0,")), qPrintable(tekst));
    QVERIFY2(!tekst.contains(QLatin1String(" TMO DOST:0,")), qPrintable(tekst));
    QVERIFY2(!tekst.contains(QLatin1String("exit status")), qPrintable(tekst));
}

// "vrm4-cli signal --watch | head -1": the reader goes after one line. The
// tool notices the failed write, says goodbye and reports it, instead of
// dying of SIGPIPE with the transmitter unlocked.
void TestCliPrzerwanie::zamknietyPotok()
{
    QVERIFY2(startSim({}), qPrintable(sim->errorText()));
    QProcess cli;
    QProcess glowa;
    przygotuj(cli, {"signal", "--watch", "--interval", "0.5"});
    cli.setStandardOutputProcess(&glowa);
    glowa.start(QStringLiteral("head"), {"-n", "1"});
    QVERIFY(glowa.waitForStarted());
    cli.start();
    QVERIFY(cli.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(cli.state() == QProcess::NotRunning, 30000);
    const QString bledy = QString::fromUtf8(cli.readAllStandardError());
    QVERIFY2(cli.exitStatus() == QProcess::NormalExit, qPrintable(bledy));
    QVERIFY2(cli.exitCode() == 7, qPrintable(QStringLiteral("exit %1: %2").arg(cli.exitCode()).arg(bledy)));
    QVERIFY2(bledy.contains(QLatin1String("standard output was closed")), qPrintable(bledy));
    QTRY_VERIFY_WITH_TIMEOUT(glowa.state() == QProcess::NotRunning, 10000);
    QVERIFY(QString::fromUtf8(glowa.readAllStandardOutput()).contains(QLatin1String("rssi")));
    QCOMPARE(zadania(QStringLiteral("DOST:0")), 1);
    QVERIFY(!sim->inConfigMode());
}

// A signal at the password prompt, on a real terminal: echo is back on.
void TestCliPrzerwanie::sygnalPrzyHasle_data()
{
    QTest::addColumn<int>("nr");
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
}

void TestCliPrzerwanie::sygnalPrzyHasle()
{
    QFETCH(int, nr);
    int master = -1;
    int slave = -1;
    char nazwa[256] = {};
    QCOMPARE(::openpty(&master, &slave, nazwa, nullptr, nullptr), 0);
    const auto echo = [slave] {
        termios t{};
        return tcgetattr(slave, &t) == 0 && (t.c_lflag & ECHO) != 0;
    };
    QVERIFY(echo());

    QProcess p;
    przygotuj(p, {"info"}, false);
    p.setStandardInputFile(QString::fromLocal8Bit(nazwa));
    p.start();
    QVERIFY(p.waitForStarted());
    QString bledy;
    QTRY_VERIFY_WITH_TIMEOUT(
        (bledy += QString::fromUtf8(p.readAllStandardError())).contains(QLatin1String("Access password: ")),
        15000);
    QTRY_VERIFY(!echo());
    QCOMPARE(::kill(pid_t(p.processId()), nr), 0);
    QTRY_VERIFY_WITH_TIMEOUT(p.state() == QProcess::NotRunning, 15000);
    bledy += QString::fromUtf8(p.readAllStandardError());
    QVERIFY2(p.exitStatus() == QProcess::NormalExit, qPrintable(bledy));
    QVERIFY2(p.exitCode() == 128 + nr,
             qPrintable(QStringLiteral("exit %1: %2").arg(p.exitCode()).arg(bledy)));
    QVERIFY(echo());
    ::close(master);
    ::close(slave);
}

QTEST_GUILESS_MAIN(TestCliPrzerwanie)
#include "tst_cli_przerwanie.moc"
