// The port dialog with real pseudo-terminals standing in for USB-serial
// adapters and a folder of links standing in for their stable names: the
// stable name is listed and remembered, the list follows adapters plugged in
// and pulled out while the dialog is open, and an absent port stays chosen.
#include "custokno.h"
#include "nazwystaleportow.h"
#include "ptypair.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QSerialPort>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace
{
// What the fake system lists now: device nodes, changed by the tests.
QStringList g_wezly;

CUstOkno::ListaPortow portyZWezlow()
{
    CUstOkno::ListaPortow porty;
    for (const QString &wezel : qAsConst(g_wezly))
        porty.append({wezel, QStringLiteral("USB-serial")});
    return porty;
}

QStringList nazwy(const CUstOkno &okno)
{
    QStringList lista;
    for (int i = 0; i < okno.tabelaPortow->rowCount(); ++i)
        lista << okno.tabelaPortow->item(i, 0)->text();
    return lista;
}

QString wybrany(const CUstOkno &okno)
{
    const int wiersz = okno.tabelaPortow->currentRow();
    return wiersz >= 0 ? okno.tabelaPortow->item(wiersz, 0)->text() : QString();
}

// Waits for the open dialog's next look at the ports, however late a loaded
// machine gets to it. The change was made before, so that look has seen it,
// and what the list shows afterwards is the dialog's answer to it.
bool poNastepnymSledzeniu(const CUstOkno &okno)
{
    QSignalSpy tik(okno.zegarPortow, &QTimer::timeout);
    return tik.wait(30000);
}
} // namespace

class TestUstOknoPorty : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void nazwaStalaZWezlem();
    void pamietanaNazwaStalaPoPrzelozeniu();
    void dawnyWezelPrzechodziNaNazweStala();
    void listaNadazaZaPodlaczaniem();
    void wyjetyPamietanyZostajeWybrany();
    void zamknieteOknoNieSledzi();

private:
    QString dowiazanie(const QString &nazwa) const
    {
        return katalog->filePath(QStringLiteral("by-id/") + nazwa);
    }
    bool podlacz(const QString &nazwa, const PtyPair &pty)
    {
        QFile::remove(dowiazanie(nazwa));
        g_wezly.removeAll(pty.slavePath());
        g_wezly.append(pty.slavePath());
        return QFile::link(pty.slavePath(), dowiazanie(nazwa));
    }
    void odlacz(const QString &nazwa, const PtyPair &pty)
    {
        QFile::remove(dowiazanie(nazwa));
        g_wezly.removeAll(pty.slavePath());
    }
    void pamietaj(const QString &port)
    {
        ustawienia->setValue(QStringLiteral("ustawienia/pamietajOpcjePortu"), true);
        ustawienia->setValue(QStringLiteral("ustawienia/ostatniCOM"), port);
    }

    std::unique_ptr<QTemporaryDir> katalog;
    std::unique_ptr<QSettings> ustawienia;
    PtyPair a, b, c;
};

const QString kA = QStringLiteral("usb-FTDI_FT232R_USB_UART_A1-if00-port0");
const QString kB = QStringLiteral("usb-Prolific_PL2303_B2-if00-port0");

void TestUstOknoPorty::init()
{
    QVERIFY(a.isOpen() && b.isOpen() && c.isOpen());
    katalog = std::make_unique<QTemporaryDir>();
    QVERIFY(katalog->isValid());
    QVERIFY(QDir(katalog->path()).mkdir(QStringLiteral("by-id")));
    NazwyStalePortow::katalog = katalog->filePath(QStringLiteral("by-id"));
    CUstOkno::portySystemu = &portyZWezlow;
    g_wezly.clear();
    qunsetenv("VRM4_EXTRA_PORTS");
    ustawienia =
        std::make_unique<QSettings>(katalog->filePath(QStringLiteral("temp.ini")), QSettings::IniFormat);
}

void TestUstOknoPorty::cleanup()
{
    ustawienia.reset();
    CUstOkno::portySystemu = &CUstOkno::portySystemuQt;
    NazwyStalePortow::katalog = QStringLiteral("/dev/serial/by-id");
    g_wezly.clear();
}

void TestUstOknoPorty::nazwaStalaZWezlem()
{
    QVERIFY(podlacz(kA, a));
    g_wezly.append(c.slavePath()); // a port with no stable name keeps its node
    CUstOkno okno(ustawienia.get());
    QCOMPARE(nazwy(okno), (QStringList{dowiazanie(kA), c.slavePath()}));
    QCOMPARE(okno.tabelaPortow->item(0, 1)->text(), a.slavePath() + QStringLiteral(" — USB-serial"));
    QCOMPARE(okno.tabelaPortow->item(1, 1)->text(), QStringLiteral("USB-serial"));
    QCOMPARE(NazwyStalePortow::dla(a.slavePath()), dowiazanie(kA));
    QCOMPARE(NazwyStalePortow::dla(c.slavePath()), QString());

    // Connecting remembers the stable name, not the node.
    okno.czekBoxUstawien->setChecked(true);
    QCOMPARE(okno.update().nazwaPortu, dowiazanie(kA));
    QCOMPARE(ustawienia->value(QStringLiteral("ustawienia/ostatniCOM")).toString(), dowiazanie(kA));
}

// The adapter comes back on another node: the remembered name finds it, and
// the port opened by that name is the adapter's.
void TestUstOknoPorty::pamietanaNazwaStalaPoPrzelozeniu()
{
    QVERIFY(podlacz(kB, b));
    QVERIFY(podlacz(kA, a));
    pamietaj(dowiazanie(kA));
    odlacz(kA, a);
    odlacz(kB, b);
    QVERIFY(podlacz(kB, a));
    QVERIFY(podlacz(kA, b));

    CUstOkno okno(ustawienia.get());
    QCOMPARE(wybrany(okno), dowiazanie(kA));
    QVERIFY(okno.tabelaPortow->item(okno.tabelaPortow->currentRow(), 1)->text().startsWith(b.slavePath()));
    QSerialPort port;
    port.setPortName(okno.update().nazwaPortu);
    QVERIFY2(port.open(QIODevice::ReadWrite), qPrintable(port.errorString()));
    port.write("AT\r");
    QVERIFY(b.waitFor("AT\r"));
    QVERIFY(a.received().isEmpty());
}

// A port remembered by its node before stable names were listed is found by
// that node, and from then on remembered by its stable name.
void TestUstOknoPorty::dawnyWezelPrzechodziNaNazweStala()
{
    QVERIFY(podlacz(kA, a));
    QVERIFY(podlacz(kB, b));
    pamietaj(b.slavePath());
    CUstOkno okno(ustawienia.get());
    QCOMPARE(nazwy(okno).size(), 2);
    QCOMPARE(wybrany(okno), dowiazanie(kB));
    QCOMPARE(okno.update().nazwaPortu, dowiazanie(kB));
    QCOMPARE(ustawienia->value(QStringLiteral("ustawienia/ostatniCOM")).toString(), dowiazanie(kB));
}

void TestUstOknoPorty::listaNadazaZaPodlaczaniem()
{
    QVERIFY(podlacz(kA, a));
    g_wezly.append(c.slavePath());
    CUstOkno okno(ustawienia.get());
    okno.ukaz();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    // The user picks the second row.
    okno.tabelaPortow->selectRow(1);
    QCOMPARE(wybrany(okno), c.slavePath());

    QVERIFY(podlacz(kB, b));
    QVERIFY(poNastepnymSledzeniu(okno));
    QCOMPARE(nazwy(okno), (QStringList{dowiazanie(kA), c.slavePath(), dowiazanie(kB)}));
    QCOMPARE(wybrany(okno), c.slavePath());

    odlacz(kA, a);
    QVERIFY(poNastepnymSledzeniu(okno));
    QCOMPARE(nazwy(okno), (QStringList{c.slavePath(), dowiazanie(kB)}));
    QCOMPARE(wybrany(okno), c.slavePath());
    QVERIFY(okno.tabelaPortow->selectionModel()->isRowSelected(0, QModelIndex()));
}

void TestUstOknoPorty::wyjetyPamietanyZostajeWybrany()
{
    QVERIFY(podlacz(kA, a));
    QVERIFY(podlacz(kB, b));
    pamietaj(dowiazanie(kB));
    CUstOkno okno(ustawienia.get());
    okno.ukaz();
    QCOMPARE(wybrany(okno), dowiazanie(kB));

    // Pulled out: still listed and chosen, shown as not connected.
    odlacz(kB, b);
    QVERIFY(poNastepnymSledzeniu(okno));
    QCOMPARE(okno.tabelaPortow->item(1, 1)->text(), QStringLiteral("niepodłączony"));
    QCOMPARE(nazwy(okno), (QStringList{dowiazanie(kA), dowiazanie(kB)}));
    QCOMPARE(wybrany(okno), dowiazanie(kB));
    // Connecting names the absent port: opening it fails rather than
    // reaching the other adapter.
    const QString nazwa = okno.update().nazwaPortu;
    QCOMPARE(nazwa, dowiazanie(kB));
    QSerialPort port;
    port.setPortName(nazwa);
    QVERIFY(!port.open(QIODevice::ReadWrite));
    QCOMPARE(port.error(), QSerialPort::DeviceNotFoundError);

    // Pulling out every adapter still keeps it.
    odlacz(kA, a);
    QVERIFY(poNastepnymSledzeniu(okno));
    QCOMPARE(nazwy(okno), QStringList{dowiazanie(kB)});
    QCOMPARE(ustawienia->value(QStringLiteral("ustawienia/ostatniCOM")).toString(), dowiazanie(kB));

    // Plugged back into another socket: found, connected and chosen.
    QVERIFY(podlacz(kB, c));
    QVERIFY(poNastepnymSledzeniu(okno));
    QVERIFY(okno.tabelaPortow->item(0, 1)->text().startsWith(c.slavePath()));
    QCOMPARE(wybrany(okno), dowiazanie(kB));
}

// Hidden, the dialog leaves the list alone: nothing polls behind the window.
void TestUstOknoPorty::zamknieteOknoNieSledzi()
{
    CUstOkno okno(ustawienia.get());
    QVERIFY(!okno.zegarPortow->isActive());
    okno.ukaz();
    QVERIFY(okno.zegarPortow->isActive());
    QVERIFY(okno.zegarPortow->interval() <= 2000);
    okno.hide();
    QVERIFY(!okno.zegarPortow->isActive());
}

QTEST_MAIN(TestUstOknoPorty)
#include "tst_ustokno_porty.moc"
