// The pieces of a run over several ports that need no transmitter: what a
// worker is told, and which adapters "--port all" finds.
#include "cwieleportow.h"
#include "listaportowcli.h"
#include "nazwystaleportow.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestCliPorty : public QObject
{
    Q_OBJECT

private slots:
    void argumentyPracownika_data();
    void argumentyPracownika();
    void wszystkieAdapteryUsb();
};

// A worker gets the command and the options it shares with the run, never
// the ones the run settles itself (port, password source, files, pacing),
// whatever way they were spelled; words after "--" stay words.
void TestCliPorty::argumentyPracownika_data()
{
    QTest::addColumn<QStringList>("argumenty");
    QTest::addColumn<QStringList>("oczekiwane");
    const QStringList wlasne{"--batch-worker", "--port", "/dev/ttyUSB1", "-o", "/r/ttyUSB1.json"};
    QTest::newRow("ports and output dropped")
        << QStringList{"--port", "/dev/ttyUSB0", "--port=/dev/ttyUSB1", "read", "-o", "/r"}
        << wlasne + QStringList{"read"};
    QTest::newRow("every spelling of the run's own options")
        << QStringList{"--output=/r", "--max-parallel",        "2",          "--quiet", "--password-file",
                       "/p",          "--remembered-password", "--trace=/t", "-port",   "x",
                       "read"}
        << wlasne + QStringList{"read"};
    QTest::newRow("shared options keep their values")
        << QStringList{"--baud", "19200", "--json", "write", "--all", "p.json", "--port", "a"}
        << wlasne + QStringList{"--baud", "19200", "--json", "write", "--all", "p.json"};
    QTest::newRow("words after -- stay")
        << QStringList{"write", "--", "--port"} << wlasne + QStringList{"write", "--", "--port"};
}

void TestCliPorty::argumentyPracownika()
{
    QFETCH(QStringList, argumenty);
    QFETCH(QStringList, oczekiwane);
    QCOMPARE(CWielePortow::argumentyPracownika(argumenty, "/dev/ttyUSB1", "/r/ttyUSB1.json", QString()),
             oczekiwane);
}

// --port all: every adapter in the by-id folder that leads to a device,
// never one that leads to a built-in UART, nor a dangling link.
void TestCliPorty::wszystkieAdapteryUsb()
{
    QTemporaryDir katalog;
    QVERIFY(katalog.isValid());
    QDir dev(katalog.path());
    QVERIFY(dev.mkpath("dev") && dev.mkpath("by-id"));
    for (const char *wezel : {"dev/ttyUSB0", "dev/ttyACM0", "dev/ttyS4"}) {
        QFile f(dev.filePath(wezel));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    const QString byId = dev.filePath("by-id");
    QVERIFY(QFile::link("../dev/ttyUSB0", byId + "/usb-FTDI_FT232R_A1-if00-port0"));
    QVERIFY(QFile::link("../dev/ttyACM0", byId + "/usb-Modem_B2-if00"));
    QVERIFY(QFile::link("../dev/ttyS4", byId + "/pci-UART_C3"));
    QVERIFY(QFile::link("../dev/ttyUSB9", byId + "/usb-Gone_D4-if00-port0"));
    NazwyStalePortow::katalog = byId;
    const QStringList usb = ListaPortowCli::wszystkieUsb();
    NazwyStalePortow::katalog = QStringLiteral("/dev/serial/by-id");
    QCOMPARE(usb, (QStringList{byId + "/usb-FTDI_FT232R_A1-if00-port0", byId + "/usb-Modem_B2-if00"}));
}

QTEST_GUILESS_MAIN(TestCliPorty)
#include "tst_cli_porty.moc"
