// The port dialog's network entry: a device server typed in by host, TCP port
// and kind is listed, selected and handed to the worker as its port name;
// remembered with the settings and listed again among the recent ports; a
// malformed entry is refused with its reason and lists nothing.
#include "cpolesieciowe.h"
#include "custokno.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace
{
CUstOkno::ListaPortow bezPortow()
{
    return {};
}

QString wybrany(const CUstOkno &okno)
{
    const int wiersz = okno.tabelaPortow->currentRow();
    return wiersz >= 0 ? okno.tabelaPortow->item(wiersz, 0)->text() : QString();
}
} // namespace

class TestUstOknoSiec : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void wpis_data();
    void wpis();
    void pamietanyIListowanyPonownie();
    void wybranyZostaje_data();
    void wybranyZostaje();
};

void TestUstOknoSiec::initTestCase()
{
    CUstOkno::portySystemu = &bezPortow;
    qputenv("VRM4_EXTRA_PORTS", "/dev/pts/vrm4-sym");
}

void TestUstOknoSiec::wpis_data()
{
    QTest::addColumn<int>("rodzaj"); // row of the kind box
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<bool>("tls");
    QTest::addColumn<QString>("ca");
    QTest::addColumn<QString>("nazwa"); // empty: refused
    QTest::addColumn<QString>("opis");

    QTest::newRow("rfc2217 by name") << 0 << "szafa.example.org" << 2000 << false << ""
                                     << "rfc2217://szafa.example.org:2000"
                                     << "sieć: Telnet RFC 2217";
    QTest::newRow("raw IPv6") << 1 << "fd00::7" << 4001 << false << ""
                              << "socket://[fd00::7]:4001"
                              << "sieć: TCP";
    QTest::newRow("tls with CA file") << 0 << "10.1.2.3" << 3000 << true << "/etc/ser2net/ca.crt"
                                      << "rfc2217://10.1.2.3:3000?cafile=/etc/ser2net/ca.crt"
                                      << "sieć: Telnet RFC 2217, TLS";
    QTest::newRow("host with a space") << 0 << "szafa 1" << 2000 << false << ""
                                       << ""
                                       << "";
    QTest::newRow("empty host") << 0 << "" << 2000 << false << ""
                                << ""
                                << "";
}

void TestUstOknoSiec::wpis()
{
    QFETCH(int, rodzaj);
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(bool, tls);
    QFETCH(QString, ca);
    QFETCH(QString, nazwa);
    QTemporaryDir katalog;
    QSettings ustawienia(katalog.filePath(QStringLiteral("temp.ini")), QSettings::IniFormat);
    CUstOkno okno(&ustawienia);
    CPoleSieciowe *pole = okno.poleSieciowe;
    const int wierszy = okno.tabelaPortow->rowCount();
    pole->komboRodzaj->setCurrentIndex(rodzaj);
    QTest::keyClicks(pole->poleHosta, host);
    pole->polePortu->setValue(port);
    pole->czekBoxTls->setChecked(tls);
    QTest::keyClicks(pole->polePlikuCA, ca);
    QSignalSpy dodano(pole, &CPoleSieciowe::dodano);
    QTest::mouseClick(pole->przyciskDodaj, Qt::LeftButton);
    if (nazwa.isEmpty()) {
        QCOMPARE(dodano.count(), 0);
        QVERIFY(!pole->etykietaBledu->text().isEmpty());
        QCOMPARE(okno.tabelaPortow->rowCount(), wierszy);
        return;
    }
    QCOMPARE(dodano.count(), 1);
    QCOMPARE(dodano.at(0).at(0).toString(), nazwa);
    QCOMPARE(wybrany(okno), nazwa);
    QTEST(okno.tabelaPortow->item(okno.tabelaPortow->currentRow(), 1)->text(), "opis");
    QCOMPARE(okno.update().nazwaPortu, nazwa);
}

void TestUstOknoSiec::pamietanyIListowanyPonownie()
{
    QTemporaryDir katalog;
    QSettings ustawienia(katalog.filePath(QStringLiteral("temp.ini")), QSettings::IniFormat);
    {
        CUstOkno okno(&ustawienia);
        okno.czekBoxUstawien->setChecked(true);
        for (const char *host : {"a.example.org", "b.example.org"}) {
            okno.poleSieciowe->poleHosta->setText(QString::fromLatin1(host));
            QTest::mouseClick(okno.poleSieciowe->przyciskDodaj, Qt::LeftButton);
        }
        QCOMPARE(okno.update().nazwaPortu, QStringLiteral("rfc2217://b.example.org:2000"));
    }
    CUstOkno okno(&ustawienia);
    // The last one chosen is selected again; both stay listed, newest first, after the local ports.
    QCOMPARE(wybrany(okno), QStringLiteral("rfc2217://b.example.org:2000"));
    QCOMPARE(okno.portySieciowe(),
             (QStringList{"rfc2217://b.example.org:2000", "rfc2217://a.example.org:2000"}));
    QCOMPARE(okno.tabelaPortow->rowCount(), 3);
    QCOMPARE(okno.tabelaPortow->item(0, 0)->text(), QStringLiteral("/dev/pts/vrm4-sym"));
}

void TestUstOknoSiec::wybranyZostaje_data()
{
    QTest::addColumn<bool>("pamietaj");
    QTest::newRow("options remembered") << true;
    QTest::newRow("options not remembered") << false;
}

// After a session on a network port the dialog, shown again or refreshed,
// still has that port selected, so the next connection goes where the last one did.
void TestUstOknoSiec::wybranyZostaje()
{
    QFETCH(bool, pamietaj);
    QTemporaryDir katalog;
    QSettings ustawienia(katalog.filePath(QStringLiteral("temp.ini")), QSettings::IniFormat);
    CUstOkno okno(&ustawienia);
    okno.czekBoxUstawien->setChecked(pamietaj);
    okno.poleSieciowe->poleHosta->setText(QStringLiteral("szafa.example.org"));
    QTest::mouseClick(okno.poleSieciowe->przyciskDodaj, Qt::LeftButton);
    const QString siec = QStringLiteral("rfc2217://szafa.example.org:2000");
    QCOMPARE(okno.update().nazwaPortu, siec);

    okno.ukaz();
    QCOMPARE(wybrany(okno), siec);
    QTest::mouseClick(okno.przyciskOdswiez, Qt::LeftButton);
    QCOMPARE(wybrany(okno), siec);
    okno.hide();
    QCOMPARE(okno.update().nazwaPortu, siec);

    // A local port chosen by hand is kept the same way.
    okno.tabelaPortow->setCurrentCell(0, 0);
    okno.ukaz();
    QCOMPARE(wybrany(okno), QStringLiteral("/dev/pts/vrm4-sym"));
}

QTEST_MAIN(TestUstOknoSiec)
#include "tst_ustokno_siec.moc"
