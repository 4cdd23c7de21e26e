// vrm4-cli as a user runs it: its own process, on a pseudo-terminal to the
// simulator, judged by its exit status, its output and the device's state.
#include "simharness.h"
#include "uruchomieniecli.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Password the simulator is given in startSim. Every case that passes no other environment relies
// on the tool receiving exactly this value.
const QString kHaslo = QStringLiteral("tajne7");
// Default environment for cli(). An explicit empty list therefore means the tool gets no password
// at all.
const QString kHasloEnv = QStringLiteral("VRM4_PASSWORD=") + kHaslo;
} // namespace

// Each case gets its own temporary folder and an unstarted simulator harness from init. Only cases
// that call startSim run a simulator, so ports and help run with no device at all.
class TestCli : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void programBezWidzetow();
    // Each *_data slot fills the table its namesake reads row by row with QFETCH. The same pairing
    // holds for wyjscieNiezapisane and pomoc.
    void bledy_data();
    void bledy();
    void info();
    void portZUstawienOkna();
    void hasloZPliku();
    void sladBezSekretow();
    void sladTylkoDlaWlasciciela();
    void sladCudzegoPlikuOdmowiony();
    void sms();
    void smsJakoTekst();
    void wyjscieNiezapisane_data();
    void wyjscieNiezapisane();
    void jezyki();
    void aplikacja();
    void fabryczneIUruchomienie();
    void zmianaHasla();
    void porty();
    void pomoc_data();
    void pomoc();

private:
    // Returns false when the harness fails to start, so the caller can print errorText() in its
    // QVERIFY2.
    bool startSim(const QStringList &opcje = {});
    // Runs the tool with the temporary folder as the place its settings are looked up.
    // portZUstawienOkna relies on that folder being where the window's settings file is read.
    UruchomienieCli cli(const QStringList &argumenty, const QStringList &srodowisko = {kHasloEnv});
    // The arguments with --port of the simulator first.
    QStringList naSim(const QStringList &argumenty) const;

    // Both are owned per case: made in init, dropped in cleanup.
    std::unique_ptr<SimHarness> sim;
    std::unique_ptr<QTemporaryDir> katalog;
};

void TestCli::init()
{
    // A new folder per case keeps trace files, password files and settings from leaking between
    // cases.
    katalog = std::make_unique<QTemporaryDir>();
    QVERIFY(katalog->isValid());
    // Created but not started; startSim decides whether a simulator runs at all.
    sim = std::make_unique<SimHarness>();
}

void TestCli::cleanup()
{
    // Only a running simulator has anything to report, and reportIfFailed is called before the
    // harness is destroyed.
    if (sim && sim->running())
        sim->reportIfFailed();
    // The simulator goes before the folder it may still be using.
    sim.reset();
    katalog.reset();
}

bool TestCli::startSim(const QStringList &opcje)
{
    // realLine() always comes first, so the rows of bledy only add options on top of it.
    if (!sim->start(SimHarness::realLine() + opcje))
        return false;
    // The password is set after start, on the running simulator.
    sim->setPassword(kHaslo);
    return true;
}

UruchomienieCli TestCli::cli(const QStringList &argumenty, const QStringList &srodowisko)
{
    return UruchomienieCli::uruchom(argumenty, srodowisko, katalog->path());
}

QStringList TestCli::naSim(const QStringList &argumenty) const
{
    // For example, naSim({"info"}) gives {"--port", <slave path>, "info"}, so global options
    // always precede the command.
    return QStringList{"--port", sim->slavePath()} + argumenty;
}

// A tool for servers and scripts must start where no display libraries exist.
void TestCli::programBezWidzetow()
{
    // ldd lists the shared libraries the built tool binary loads.
    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), {QStringLiteral(VRM4_CLI_PATH)});
    QVERIFY(ldd.waitForFinished(30000));
    const QString biblioteki = QString::fromLocal8Bit(ldd.readAllStandardOutput());
    // With Qt 6 this is "libQt6", so the checks below look for libQt6Core and the absence of
    // libQt6Widgets and libQt6Gui.
    const QString qt = QStringLiteral("libQt%1").arg(QT_VERSION_MAJOR);
    QVERIFY2(biblioteki.contains(qt + QLatin1String("Core")), qPrintable(biblioteki));
    QVERIFY2(!biblioteki.contains(qt + QLatin1String("Widgets")), qPrintable(biblioteki));
    QVERIFY2(!biblioteki.contains(qt + QLatin1String("Gui")), qPrintable(biblioteki));
}

void TestCli::bledy_data()
{
    // Each row gives the simulator's options, the tool's arguments, its environment, the expected
    // exit status and a fragment its standard error must contain.
    QTest::addColumn<QStringList>("opcjeSim"); // empty list with "-": no simulator
    QTest::addColumn<QStringList>("argumenty");
    QTest::addColumn<QStringList>("srodowisko");
    QTest::addColumn<int>("kod");
    QTest::addColumn<QString>("komunikat");

    // The simulator holds kHaslo while the tool is given "zle", so the device's refusal must
    // surface as status 5.
    QTest::newRow("wrong password") << QStringList{} << QStringList{"info"}
                                    << QStringList{"VRM4_PASSWORD=zle"} << 5 << "refused the access password";
    // No simulator starts. The row carries its own --port, which bledy keeps as given.
    QTest::newRow("port that does not exist")
        << QStringList{"-"} << QStringList{"--port", "/dev/vrm4-nie-ma-portu", "info"}
        << QStringList{kHasloEnv} << 3 << "cannot open /dev/vrm4-nie-ma-portu";
    // The simulator is told to drop AT+CSQ; the tool must give up with status 4 and name that
    // command.
    QTest::newRow("device stops answering")
        << QStringList{"--drop", "AT+CSQ"} << QStringList{"info"} << QStringList{kHasloEnv} << 4
        << "no answer from the transmitter to AT+CSQ";
    // 7 passes the tool's own argument check, which rejects 12 below, so the refusal here comes
    // from the device with status 1.
    QTest::newRow("device refuses the command")
        << QStringList{} << QStringList{"language", "set", "7"} << QStringList{kHasloEnv} << 1 << "refused";
    // Refused on the real line: the stderr line names what did not happen and
    // carries the device's words, with the meaning of a +CME/+CMS number.
    const QStringList real = SimHarness::realLine();
    // The simulator refuses the password change. The line names what was not done, then the
    // device's reply in parentheses.
    QTest::newRow("wrong old password")
        << real + QStringList{"--refuse", "HASLO:"} << QStringList{"password", "change"}
        << QStringList{kHasloEnv, "VRM4_NEW_PASSWORD=nowe22"} << 1
        << "Password not changed: ERROR/incorrect old password. (refused: ERROR)";
    QTest::newRow("sms delete of a missing message")
        << real << QStringList{"sms", "delete", "5"} << QStringList{kHasloEnv} << 1
        << "the modem did not delete the message (refused: +CMS ERROR: 321 (invalid memory index))";
    // The reply is passed with backslash-letter sequences on the simulator's command line. The
    // expected message adds the meaning of +CME error 4 after the number.
    QTest::newRow("language refused with a +CME number")
        << real + QStringList{"--refuse", "JEZYK:", "--refuse-reply", "\\r\\n+CME ERROR: 4\\r\\n"}
        << QStringList{"language", "set", "1"} << QStringList{kHasloEnv} << 1
        << "the transmitter did not change the language (refused: +CME ERROR: 4 (operation not supported))";
    QTest::newRow("application stop refused")
        << real + QStringList{"--refuse", "WYLACZ"} << QStringList{"app", "stop"} << QStringList{kHasloEnv}
        << 1 << "the transmitter refused WYLACZ: ERROR";
    // Refused with status 2 even though the environment already holds the right password: the
    // option itself is rejected.
    QTest::newRow("password as an argument")
        << QStringList{} << QStringList{"--password", kHaslo, "info"} << QStringList{kHasloEnv} << 2
        << "never taken from the command line";
    // Empty environment and a process without a terminal: there is nothing to ask, so status 2.
    QTest::newRow("no password and no terminal")
        << QStringList{} << QStringList{"info"} << QStringList{} << 2 << "no password";
    // A double quote in the password is refused with status 2, and the message quotes the
    // character.
    QTest::newRow("password that breaks its frame")
        << QStringList{} << QStringList{"info"} << QStringList{"VRM4_PASSWORD=ab\"cd"} << 2 << "\"";
    QTest::newRow("password file missing")
        << QStringList{} << QStringList{"--password-file", "/nie/ma/pliku", "info"} << QStringList{} << 2
        << "cannot read the password file";
    // Without --yes nothing is reset, and the message names the missing option.
    QTest::newRow("factory reset unconfirmed")
        << QStringList{} << QStringList{"factory-reset"} << QStringList{kHasloEnv} << 2 << "--yes";
    QTest::newRow("unknown command") << QStringList{} << QStringList{"reboot"} << QStringList{kHasloEnv} << 2
                                     << "unknown command";
    QTest::newRow("option of another command") << QStringList{} << QStringList{"info", "--all"}
                                               << QStringList{kHasloEnv} << 2 << "does not take --all";
    // Three foreign options are given; only the first in argument order, --watch, is reported.
    QTest::newRow("options of other commands: the first given is named")
        << QStringList{} << QStringList{"info", "--watch", "--all", "--yes"} << QStringList{kHasloEnv} << 2
        << "does not take --watch";
    // Arguments are checked before anything is opened: with a port that does
    // not exist the refusal is still the argument's (2), not the port's (3).
    const QStringList bezPortu{"--port", "/dev/vrm4-nie-ma-portu"};
    // 12 fails the range check and yields usage status 2, whereas 7 in the row above reaches the
    // device.
    QTest::newRow("language out of range, before the port")
        << QStringList{"-"} << bezPortu + QStringList{"language", "set", "12"} << QStringList{kHasloEnv} << 2
        << "usage: language set N";
    QTest::newRow("sms delete without an index, before the port")
        << QStringList{"-"} << bezPortu + QStringList{"sms", "delete"} << QStringList{kHasloEnv} << 2
        << "usage: sms delete INDEX";
    QTest::newRow("autostart neither on nor off, before the port")
        << QStringList{"-"} << bezPortu + QStringList{"app", "autostart", "maybe"} << QStringList{kHasloEnv}
        << 2 << "usage: app autostart on|off";
    QTest::newRow("info with an argument, before the port")
        << QStringList{"-"} << bezPortu + QStringList{"info", "now"} << QStringList{kHasloEnv} << 2
        << "usage: info";
    // Letters in the number are a usage error caught before the missing port is opened.
    QTest::newRow("sms number with letters, before the port")
        << QStringList{"-"} << bezPortu + QStringList{"sms", "send", "600abc", "text"}
        << QStringList{kHasloEnv} << 2 << "NUMBER";
    // "nan" is not accepted as a number of seconds.
    QTest::newRow("interval not a number")
        << QStringList{"-"} << bezPortu + QStringList{"signal", "--watch", "--interval", "nan"}
        << QStringList{kHasloEnv} << 2 << "--interval needs a number of seconds";
    // Only a regular file of bounded size is read: /dev/zero has no end and no line end.
    QTest::newRow("password file that is a device")
        << QStringList{"-"} << bezPortu + QStringList{"--password-file", "/dev/zero", "info"} << QStringList{}
        << 2 << "/dev/zero is not a regular file";
    // The same regular-file check applies to a profile passed to diff.
    QTest::newRow("profile that is a device")
        << QStringList{"-"} << bezPortu + QStringList{"diff", "/dev/zero"} << QStringList{kHasloEnv} << 2
        << "/dev/zero is not a regular file";
    // A folder is refused the same way as a device.
    QTest::newRow("password file that is a folder")
        << QStringList{"-"} << bezPortu + QStringList{"--password-file", "/", "info"} << QStringList{} << 2
        << "/ is not a regular file";
    // The literal is split after \x1a because a hex escape would otherwise swallow the following
    // "A" as another hex digit. A simulator runs, so bledy also checks that nothing was sent.
    QTest::newRow("sms text with Ctrl-Z") << QStringList{}
                                          << QStringList{"sms", "send", "600100200",
                                                         "ab\x1a"
                                                         "AT+CMGD=1,4"}
                                          << QStringList{kHasloEnv} << 2 << "TEXT";
}

void TestCli::bledy()
{
    QFETCH(QStringList, opcjeSim);
    QFETCH(QStringList, argumenty);
    QFETCH(QStringList, srodowisko);
    QFETCH(int, kod);
    QFETCH(QString, komunikat);

    // The list {"-"} marks "no simulator". An empty list still starts one, with realLine() alone.
    const bool zSim = opcjeSim != QStringList{"-"};
    if (zSim) {
        QVERIFY2(startSim(opcjeSim), qPrintable(sim->errorText()));
        // Rows that bring their own --port keep it; the others are pointed at the simulator.
        if (!argumenty.contains(QStringLiteral("--port")))
            argumenty = naSim(argumenty);
    }
    // Snapshot taken before the tool runs. Without a simulator the default value is never
    // compared.
    const StanUrzadzenia przed = zSim ? sim->state() : StanUrzadzenia();
    const UruchomienieCli u = cli(argumenty, srodowisko);
    // skonczone false means the process did not finish; its standard error is shown to explain
    // why.
    QVERIFY2(u.skonczone, qPrintable(u.bledy));
    // On a wrong status, both the actual status and the standard error are printed.
    QVERIFY2(u.kod == kod, qPrintable(QStringLiteral("exit %1: %2").arg(u.kod).arg(u.bledy)));
    QVERIFY2(u.bledy.contains(komunikat), qPrintable(u.bledy));
    if (zSim) {
        // A failure never half-changes the device.
        QCOMPARE(sim->state().doJson(), przed.doJson());
        // Matters most for the Ctrl-Z row, whose text must not reach the device at all.
        QVERIFY(sim->sentSms().isEmpty());
    }
}

void TestCli::info()
{
    QVERIFY2(startSim(), qPrintable(sim->errorText()));
    // rssi 20 should come back as -73 dBm, matching the usual CSQ mapping -113 + 2 × 20.
    sim->setSignal(20);
    // --json is a global option, placed before the command.
    const UruchomienieCli u = cli(naSim({"--json", "info"}));
    QVERIFY2(u.kod == 0, qPrintable(u.bledy));
    const QJsonObject o = QJsonDocument::fromJson(u.wyjscie.toUtf8()).object();
    QCOMPARE(o.value("modem").toBool(), true);
    QCOMPARE(o.value("sim").toString(), QStringLiteral("READY"));
    QCOMPARE(o.value("version").toString(), QStringLiteral("2.10"));
    QCOMPARE(o.value("signal").toObject().value("rssi").toInt(), 20);
    QCOMPARE(o.value("signal").toObject().value("dbm").toInt(), -73);
    // Configuration mode is left at the end.
    QTRY_VERIFY(!sim->inConfigMode());
}

// Without --port the tool takes the port the window remembered, from the
// window's own settings file.
void TestCli::portZUstawienOkna()
{
    QVERIFY2(startSim(), qPrintable(sim->errorText()));
    sim->setSignal(21); // what the remembered port's transmitter must report
    {
        // The inner scope makes QSettings write the file on destruction, before the tool is
        // started.
        QSettings okno(katalog->filePath(QStringLiteral("temp.ini")), QSettings::IniFormat);
        // The window's key for the last port, holding the simulator's slave path.
        okno.setValue(QStringLiteral("ustawienia/ostatniCOM"), sim->slavePath());
    }
    // No --port: the port can only come from temp.ini.
    const UruchomienieCli u = cli({"signal"});
    QVERIFY2(u.kod == 0, qPrintable(u.bledy));
    QVERIFY2(u.wyjscie.contains(QLatin1String("rssi 21")), qPrintable(u.wyjscie));

    // With the settings file gone there is no port from anywhere, so status 2 and a message naming
    // --port.
    QFile::remove(katalog->filePath(QStringLiteral("temp.ini")));
    const UruchomienieCli bezPortu = cli({"signal"});
    QCOMPARE(bezPortu.kod, 2);
    QVERIFY2(bezPortu.bledy.contains(QLatin1String("--port")), qPrintable(bezPortu.bledy));
}

void TestCli::hasloZPliku()
{
    QVERIFY2(startSim(), qPrintable(sim->errorText()));
    // Written inside the temporary folder, so the file is removed with it.
    const QString plik = katalog->filePath(QStringLiteral("haslo"));
    QFile f(plik);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Only the first line is the password; the second line must not end up as part of it.
    f.write((kHaslo + QStringLiteral("\nsecond line is ignored\n")).toUtf8());
    f.close();
    // Empty environment, so the file is the only source of the password.
    const UruchomienieCli u = cli(naSim({"--password-file", plik, "signal"}), {});
    QVERIFY2(u.kod == 0, qPrintable(u.bledy));
    // The variable wins over the file.
    const UruchomienieCli zle = cli(naSim({"--password-file", plik, "signal"}), {"VRM4_PASSWORD=zle"});
    // The variable wins, and its wrong value gives the refusal status 5.
    QCOMPARE(zle.kod, 5);

    // A password file others may read is used, with a warning that says so.
    QVERIFY(QFile::setPermissions(plik, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ReadGroup | QFileDevice::ReadOther));
    const UruchomienieCli odkryty = cli(naSim({"--password-file", plik, "signal"}), {});
    QVERIFY2(odkryty.kod == 0, qPrintable(odkryty.bledy));
    QVERIFY2(odkryty.bledy.contains(QStringLiteral("warning: the password file %1 can be read by other users "
                                                   "(mode 0644); it is used all the same")
                                        .arg(plik)),
             qPrintable(odkryty.bledy));
    // Back to 0600: the same run must print no warning at all.
    QVERIFY(QFile::setPermissions(plik, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    const UruchomienieCli wlasny = cli(naSim({"--password-file", plik, "signal"}), {});
    QVERIFY2(wlasny.kod == 0, qPrintable(wlasny.bledy));
    QVERIFY2(!wlasny.bledy.contains(QLatin1String("warning")), qPrintable(wlasny.bledy));
}

// Messages are the outside world's text: shown, they must not drive the
// terminal or break the columns; none is left out because its header has
// an empty field or cannot be read.
void TestCli::smsJakoTekst()
{
    QVERIFY2(startSim(), qPrintable(sim->errorText()));
    // The simulator always fills the name field; a status that carries the
    // rest of a header gives the listing a real modem's shape: the name
    // field empty and unquoted, then an entry whose header cannot be read,
    // then an ordinary one.
    StanUrzadzenia stan = sim->state();
    SmsUrzadzenia sms;
    // 3 is the index the first listed entry must carry.
    sms.indeks = 3;
    // Spliced in order: the rest of a first header with the name field empty and unquoted,
    // followed by a text of tab and escape sequences. Then an entry 5 whose header is only 123,
    // with text "trzeci". Then the start of an entry 4 header, which the simulator's own sender,
    // time and text complete.
    sms.status = QStringLiteral("REC UNREAD\",\"+48600100200\",,\"24/05/01,12:00:00+08\"\r\n"
                                "Alarm\tstrefa \x1b]0;przejete\x07\x1b[31m\r\n"
                                "+CMGL: 5,\"REC READ\",123\r\ntrzeci\r\n"
                                "+CMGL: 4,\"REC READ");
    sms.nadawca = QStringLiteral("+48600999777");
    sms.czas = QStringLiteral("24/05/01,12:00:01+08");
    sms.tekst = QStringLiteral("drugi");
    stan.sms = {sms};
    sim->setState(stan);

    UruchomienieCli u = cli(naSim({"sms", "list"}));
    QVERIFY2(u.kod == 0, qPrintable(u.bledy));
    // No raw ESC or BEL may reach the terminal output.
    QVERIFY2(!u.wyjscie.contains(QChar(0x1b)) && !u.wyjscie.contains(QChar(0x07)), qPrintable(u.wyjscie));
    const QStringList linie = u.wyjscie.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Tab-separated columns are index, status, sender, time and text. Control characters appear as
    // <HT>, <ESC> and <BEL>. Entry 5 becomes "?" and "unreadable" with empty fields, and its text
    // "trzeci" is not shown.
    QCOMPARE(linie,
             (QStringList{"3\tREC UNREAD\t+48600100200\t24/05/01,12:00:00+08\t"
                          "Alarm<HT>strefa <ESC>]0;przejete<BEL><ESC>[31m",
                          "?\tunreadable\t\t\t", "4\tREC READ\t+48600999777\t24/05/01,12:00:01+08\tdrugi"}));

    // The JSON listing keeps the text exactly as received; only the terminal view is escaped.
    u = cli(naSim({"--json", "sms", "list"}));
    QVERIFY2(u.kod == 0, qPrintable(u.bledy));
    const QJsonArray lista = QJsonDocument::fromJson(u.wyjscie.toUtf8()).array();
    QCOMPARE(lista.size(), 3);
    QCOMPARE(lista.at(0).toObject().value("text").toString(),
             QStringLiteral("Alarm\tstrefa \x1b]0;przejete\x07\x1b[31m"));
    QCOMPARE(lista.at(0).toObject().value("sender").toString(), QStringLiteral("+48600100200"));
    // The unreadable entry has a null index, not a made-up number.
    QVERIFY(lista.at(1).toObject().value("index").isNull());
    QCOMPARE(lista.at(1).toObject().value("status").toString(), QStringLiteral("unreadable"));
}

// What could not be written is a failure, never a success: the profile of
// "read > /dev/full" is lost. The transmitter is left as at any other end.
void TestCli::wyjscieNiezapisane_data()
{
    // "pelny" sends standard output to /dev/full; "zamkniety" starts the tool with standard output
    // closed.
    QTest::addColumn<QString>("jak");
    QTest::addColumn<QStringList>("argumenty");
    QTest::addColumn<int>("kod");
    QTest::addColumn<QString>("komunikat");
    QTest::newRow("standard output on a full disk")
        << "pelny" << QStringList{"read"} << 7 << "standard output was not written whole";
    QTest::newRow("standard output closed")
        << "zamkniety" << QStringList{"read"} << 7 << "standard output was not written whole";
    // TRACE is a placeholder replaced with a path in the temporary folder before the run.
    QTest::newRow("closed standard output takes no file's place")
        << "zamkniety" << QStringList{"--trace", "TRACE", "info"} << 7
        << "standard output was not written whole";
}

void TestCli::wyjscieNiezapisane()
{
    QFETCH(QString, jak);
    QFETCH(QStringList, argumenty);
    QFETCH(int, kod);
    QFETCH(QString, komunikat);
    QVERIFY2(startSim(), qPrintable(sim->errorText()));
    const QString slad = katalog->filePath(QStringLiteral("ruch.txt"));
    // replaceInStrings changes every argument equal to or containing "TRACE".
    argumenty.replaceInStrings(QStringLiteral("TRACE"), slad);
    const UruchomienieCli u =
        UruchomienieCli::uruchom(naSim(argumenty), {kHasloEnv}, katalog->path(), 60000, [&](QProcess &p) {
            if (jak == QLatin1String("pelny"))
                p.setStandardOutputFile(QStringLiteral("/dev/full"));
            if (jak == QLatin1String("zamkniety")) {
                // With sh -c, the word after the script is $0, here the tool's path, and the rest
                // become "$@". ">&-" closes descriptor 1 before exec, so the tool starts without
                // standard output.
                p.setArguments(QStringList{"-c", "exec \"$0\" \"$@\" >&-", p.program()} + p.arguments());
                p.setProgram(QStringLiteral("/bin/sh"));
            }
        });
    QVERIFY2(u.skonczone, qPrintable(u.bledy));
    QVERIFY2(u.kod == kod, qPrintable(QStringLiteral("exit %1: %2").arg(u.kod).arg(u.bledy)));
    QVERIFY2(u.bledy.contains(komunikat), qPrintable(u.bledy));
    // Even when its output fails, the tool still takes the transmitter out of configuration mode.
    QTRY_VERIFY(!sim->inConfigMode());
    // What was meant for the terminal never lands in a file opened later.
    QFile f(slad);
    // The trace file may not exist; it is checked only if it opened. The info output line "modem:
    // answers" must not appear in it.
    if (f.open(QIODevice::ReadOnly))
        QVERIFY(!f.readAll().contains("modem: answers"));
}

void TestCli::sladBezSekretow()
{
    QVERIFY2(startSim(), qPrintable(sim->errorText()));
    const QString plik = katalog->filePath(QStringLiteral("ruch.txt"));
    // language list goes through configuration mode, so the password travels both ways.
    const UruchomienieCli u = cli(naSim({"--trace", plik, "language", "list"}));
    QVERIFY2(u.kod == 0, qPrintable(u.bledy));
    QFile f(plik);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString slad = QString::fromUtf8(f.readAll());
    // The password went out twice (entering and leaving) and came back in the
    // configuration reply: shown nowhere.
    QVERIFY2(!slad.contains(kHaslo), qPrintable(slad));
    // The sent line keeps its shape with the password masked as ***.
    QVERIFY2(slad.contains(QLatin1String(" TX DOST:1,***;")), qPrintable(slad));
    // The reply comes in pieces, one trace line each: the masked value may be split.
    QString odebrane;
    for (const QString &linia : slad.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // A trace line is time, direction, then data. section(' ', 2) takes everything from the
        // third field on, so spaces inside the data survive.
        if (linia.section(QLatin1Char(' '), 1, 1) == QLatin1String("RX"))
            odebrane += linia.section(QLatin1Char(' '), 2);
    }
    // Checked on the joined pieces, since the masked value may span two RX lines.
    QVERIFY2(odebrane.contains(QLatin1String("HASLO:***;")), qPrintable(odebrane));
    QVERIFY2(slad.contains(QLatin1String(" TX JEZYKI")), qPrintable(slad));
    // Every line carries its time, in UTC.
    for (const QString &linia : slad.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // The first field must parse as ISO time with milliseconds and end in Z.
        const QString czas = linia.section(QLatin1Char(' '), 0, 0);
        QVERIFY2(QDateTime::fromString(czas, Qt::ISODateWithMs).isValid() && czas.endsWith(QLatin1Char('Z')),
                 qPrintable(linia));
    }
}

void TestCli::sladTylkoDlaWlasciciela()
{
    QVERIFY2(startSim(), qPrintable(sim->errorText()));
    // An earlier trace of the user's own, readable by all: replaced by a new
    // file that is the user's alone from its first byte.
    const QString plik = katalog->filePath(QStringLiteral("ruch.txt"));
    {
        QFile f(plik);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // This content must be gone afterwards: the file is replaced, not appended to.
        f.write("stary\n");
    }
    // Mode 0644 before the run, so the check below shows the group and other read bits were
    // cleared.
    QVERIFY(QFile::setPermissions(plik, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ReadGroup | QFileDevice::ReadOther));
    UruchomienieCli u = cli(naSim({"--trace", plik, "signal"}));
    QVERIFY2(u.kod == 0, qPrintable(u.bledy));
    // Only the group and other read bits are tested; owner bits are left free.
    QCOMPARE(QFile::permissions(plik) & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
             QFileDevice::Permissions());
    {
        QFile f(plik);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(!f.readAll().contains("stary"));
    }

    // A symbolic link is never followed: what it points at stays as it was.
    const QString cel = katalog->filePath(QStringLiteral("cel"));
    {
        QFile f(cel);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("cel\n");
    }
    const QString lacze = katalog->filePath(QStringLiteral("lacze.txt"));
    // QFile::link makes a symbolic link here; the tool must refuse to write through it.
    QVERIFY(QFile::link(cel, lacze));
    u = cli(naSim({"--trace", lacze, "signal"}));
    // Status 2 and a message naming the link path; the target's content below is unchanged.
    QCOMPARE(u.kod, 2);
    QVERIFY2(u.bledy.contains(QStringLiteral("cannot write the trace file ") + lacze), qPrintable(u.bledy));
    QFile f(cel);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("cel\n"));
}

// As an unprivileged user in a folder everyone may write to, as /tmp: a file
// another user left under the trace's name is neither written nor emptied.
void TestCli::sladCudzegoPlikuOdmowiony()
{
    // Switching to another user needs both root and the runuser program, so the case skips without
    // either.
    if (::geteuid() != 0 || QStandardPaths::findExecutable(QStringLiteral("runuser")).isEmpty())
        QSKIP("needs root and runuser, to run the tool as the user nobody");
    // 0705 lets nobody enter the temporary folder but not write to it.
    QVERIFY(QFile::setPermissions(katalog->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                       QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                       QFileDevice::ExeOther));
    const QString wspolny = katalog->filePath(QStringLiteral("wspolny"));
    QVERIFY(QDir().mkdir(wspolny));
    // 01777 makes the folder writable by all with the sticky bit, like /tmp.
    QVERIFY(::chmod(QFile::encodeName(wspolny).constData(), 01777) == 0);
    // Created while running as root, so the file belongs to a user other than nobody.
    const QString obcy = QDir(wspolny).filePath(QStringLiteral("slad.txt"));
    {
        QFile f(obcy);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("root\n");
    }
    // 0666 means the mode alone would let nobody write. The refusal must come from the file
    // belonging to another user.
    QVERIFY(::chmod(QFile::encodeName(obcy).constData(), 0666) == 0);

    QProcess p;
    // runuser -u nobody -- env runs the built tool as nobody, with the password and a settings
    // folder inside the shared directory. The port path named there does not exist.
    p.start(QStringLiteral("runuser"),
            {QStringLiteral("-u"), QStringLiteral("nobody"), QStringLiteral("--"), QStringLiteral("env"),
             kHasloEnv, QStringLiteral("VRM4_SETTINGS_DIR=") + wspolny, QStringLiteral(VRM4_CLI_PATH),
             QStringLiteral("--port"), QDir(wspolny).filePath(QStringLiteral("brak-portu")),
             QStringLiteral("--trace"), obcy, QStringLiteral("signal")});
    QVERIFY(p.waitForFinished(30000));
    const QString bledy = QString::fromUtf8(p.readAllStandardError());
    // Status 2 with the trace message, rather than the missing port's refusal.
    QCOMPARE(p.exitCode(), 2);
    QVERIFY2(bledy.contains(QStringLiteral("cannot write the trace file ") + obcy), qPrintable(bledy));
    QVERIFY2(bledy.contains(QStringLiteral("another user")), qPrintable(bledy));
    QFile f(obcy);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Neither written nor truncated: the first bytes are intact.
    QCOMPARE(f.readAll(), QByteArray("root\n"));
}

void TestCli::sms()
{
    QVERIFY2(startSim(), qPrintable(sim->errorText()));
    // Letters the transmitter cannot take go out transliterated, and the tool says so.
    UruchomienieCli u = cli(naSim({"sms", "send", "+48 600 100 200", "Pożar strefa 3"}));
    QVERIFY2(u.kod == 0, qPrintable(u.bledy));
    QCOMPARE(sim->sentSms().size(), 1);
    // The device receives the transliterated text.
    QCOMPARE(sim->sentSms().first().second, QStringLiteral("Pozar strefa 3"));
    // Standard error holds exactly this one notice and nothing else.
    QCOMPARE(u.bledy,
             QStringLiteral("vrm4-cli: TEXT: characters outside Latin-1 replaced before sending: ż→z.\n"));

    // addSms returns the index the listing and the delete below must use.
    const int indeks = sim->addSms(QStringLiteral("+48600999888"), QStringLiteral("Test, z przecinkiem"));
    sim->addSms(QStringLiteral("+48600999777"), QStringLiteral("drugi"));
    u = cli(naSim({"--json", "sms", "list"}));
    QVERIFY2(u.kod == 0, qPrintable(u.bledy));
    const QJsonArray lista = QJsonDocument::fromJson(u.wyjscie.toUtf8()).array();
    QCOMPARE(lista.size(), 2);
    // The first added message is listed first.
    QCOMPARE(lista.at(0).toObject().value("index").toInt(), indeks);
    QCOMPARE(lista.at(0).toObject().value("sender").toString(), QStringLiteral("+48600999888"));
    QCOMPARE(lista.at(0).toObject().value("text").toString(), QStringLiteral("Test, z przecinkiem"));

    // Deleting by index leaves exactly the second message.
    u = cli(naSim({"sms", "delete", QString::number(indeks)}));
    QVERIFY2(u.kod == 0, qPrintable(u.bledy));
    QCOMPARE(sim->smsStore().size(), 1);
    u = cli(naSim({"sms", "delete-all"}));
    QVERIFY2(u.kod == 0, qPrintable(u.bledy));
    QVERIFY(sim->smsStore().isEmpty());
}

void TestCli::jezyki()
{
    QVERIFY2(startSim(), qPrintable(sim->errorText()));
    // The state read back must hold the number that was set.
    UruchomienieCli u = cli(naSim({"language", "set", "2"}));
    QVERIFY2(u.kod == 0, qPrintable(u.bledy));
    QCOMPARE(sim->state().jezyk, 2);
    u = cli(naSim({"--json", "language", "list"}));
    QVERIFY2(u.kod == 0, qPrintable(u.bledy));
    const QJsonObject o = QJsonDocument::fromJson(u.wyjscie.toUtf8()).object();
    // The list reports both the count and the language now in use.
    QCOMPARE(o.value("count").toInt(), 3);
    QCOMPARE(o.value("current").toInt(), 2);
}

void TestCli::aplikacja()
{
    QVERIFY2(startSim(), qPrintable(sim->errorText()));
    // off clears the autostart script name; on restores "p.pyc".
    UruchomienieCli u = cli(naSim({"app", "autostart", "off"}));
    QVERIFY2(u.kod == 0, qPrintable(u.bledy));
    QCOMPARE(sim->state().skrypt, QString());
    u = cli(naSim({"app", "autostart", "on"}));
    QVERIFY2(u.kod == 0, qPrintable(u.bledy));
    QCOMPARE(sim->state().skrypt, QStringLiteral("p.pyc"));
    // Stopping sends the stop command only: the configuration files stay.
    u = cli(naSim({"app", "stop"}));
    QVERIFY2(u.kod == 0, qPrintable(u.bledy));
    // Polled, since the stop is not necessarily reflected in the state immediately.
    QTRY_VERIFY(!sim->state().aplikacjaDziala);
    QVERIFY(sim->state().pliki.contains(QStringLiteral("config.txt")));

    // A stopped application grants no configuration mode: the other commands
    // say so with their own status, and "app start" starts it by the modem's
    // commands alone, as the window's button does.
    u = cli(naSim({"info"}));
    // Status 9, plus a hint naming the command that starts the application.
    QCOMPARE(u.kod, 9);
    QVERIFY2(u.bledy.contains(QStringLiteral("application does not answer")), qPrintable(u.bledy));
    QVERIFY2(u.bledy.contains(QStringLiteral("vrm4-cli app start")), qPrintable(u.bledy));
    u = cli(naSim({"app", "start"}));
    QVERIFY2(u.kod == 0, qPrintable(u.bledy));
    QVERIFY(sim->state().aplikacjaDziala);
    u = cli(naSim({"info"}));
    QVERIFY2(u.kod == 0, qPrintable(u.bledy));
}

// The factory reset says that the access password went with the
// configuration; the stopped application then starts from the command line.
void TestCli::fabryczneIUruchomienie()
{
    QVERIFY2(startSim(), qPrintable(sim->errorText()));
    // --yes is required, as bledy shows.
    UruchomienieCli u = cli(naSim({"factory-reset", "--yes"}));
    QVERIFY2(u.kod == 0, qPrintable(u.bledy));
    QVERIFY2(u.bledy.contains(QStringLiteral("and with it the access password")), qPrintable(u.bledy));
    QVERIFY(!sim->state().aplikacjaDziala);
    // After the reset the device holds an empty access password.
    QCOMPARE(sim->state().haslo, QString());
    u = cli(naSim({"app", "start"}));
    QVERIFY2(u.kod == 0, qPrintable(u.bledy));
    QVERIFY(sim->state().aplikacjaDziala);
}

void TestCli::zmianaHasla()
{
    QVERIFY2(startSim(), qPrintable(sim->errorText()));
    // The old password comes from VRM4_PASSWORD and the new one from VRM4_NEW_PASSWORD.
    UruchomienieCli u = cli(naSim({"password", "change"}), {kHasloEnv, "VRM4_NEW_PASSWORD=nowe22"});
    QVERIFY2(u.kod == 0, qPrintable(u.bledy));
    QCOMPARE(sim->state().haslo, QStringLiteral("nowe22"));
    // Only the new password is given now, and the device accepts it.
    u = cli(naSim({"signal"}), {"VRM4_PASSWORD=nowe22"});
    QVERIFY2(u.kod == 0, qPrintable(u.bledy));
    // A new password that could not travel is refused before anything is sent.
    u = cli(naSim({"password", "change"}), {"VRM4_PASSWORD=nowe22", "VRM4_NEW_PASSWORD=a;b"});
    QCOMPARE(u.kod, 2);
    QCOMPARE(sim->state().haslo, QStringLiteral("nowe22"));
}

// No device needed: the system's ports, then the extra paths as the port dialog lists them.
void TestCli::porty()
{
    // No password and no simulator. Two extra paths are separated by ":".
    const UruchomienieCli u = cli({"--json", "ports"}, {"VRM4_EXTRA_PORTS=/tmp/vrm4-a:/tmp/vrm4-b"});
    QCOMPARE(u.kod, 0);
    const QJsonArray lista = QJsonDocument::fromJson(u.wyjscie.toUtf8()).array();
    // The system may have no ports of its own, so only the two extra paths are guaranteed.
    QVERIFY2(lista.size() >= 2, qPrintable(u.wyjscie));
    // The extra paths come last, in the order they were given.
    QCOMPARE(lista.at(lista.size() - 2).toObject().value("path").toString(), QStringLiteral("/tmp/vrm4-a"));
    QCOMPARE(lista.last().toObject().value("path").toString(), QStringLiteral("/tmp/vrm4-b"));
    // Every entry, system or extra, carries both keys.
    for (const QJsonValue &v : lista)
        QVERIFY(v.toObject().contains("byId") && v.toObject().contains("description"));
}

void TestCli::pomoc_data()
{
    QTest::addColumn<QStringList>("argumenty");
    QTest::addColumn<QString>("fragment");
    // Each row names a help fragment. pomoc runs with an empty environment, so help needs neither
    // a password nor a device.
    QTest::newRow("tool") << QStringList{"--help"} << "Exit status:";
    QTest::newRow("write") << QStringList{"write", "--help"} << "write FILE [--all] [--dry-run]";
    QTest::newRow("sms group") << QStringList{"sms", "--help"} << "sms delete-all";
    QTest::newRow("password change") << QStringList{"password", "change", "--help"} << "VRM4_NEW_PASSWORD";
}

void TestCli::pomoc()
{
    QFETCH(QStringList, argumenty);
    QFETCH(QString, fragment);
    const UruchomienieCli u = cli(argumenty, {});
    QCOMPARE(u.kod, 0);
    QVERIFY2(u.wyjscie.contains(fragment), qPrintable(u.wyjscie));
}

// Runs the suite under a core application without a GUI.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
