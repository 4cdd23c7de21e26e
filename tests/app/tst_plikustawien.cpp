#include "plikustawien.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class TestPlikUstawien : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void wyborKatalogu_data();
    void wyborKatalogu();
    void zapisywalnosc_data();
    void zapisywalnosc();
    void sprawdzenieNieZmieniaPliku();
    void otwarcieDajePlikIni();

private:
    QTemporaryDir tmp;
    QString katalogKonfiguracji;
};

void TestPlikUstawien::initTestCase()
{
    QVERIFY(tmp.isValid());
    // Keeps the fall-back directory out of the real user configuration.
    QStandardPaths::setTestModeEnabled(true);
    katalogKonfiguracji = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QVERIFY(!katalogKonfiguracji.isEmpty());
    QDir(katalogKonfiguracji).removeRecursively();
}

void TestPlikUstawien::cleanup()
{
    qunsetenv(PlikUstawien::zmiennaKatalogu);
}

void TestPlikUstawien::cleanupTestCase()
{
    QDir(katalogKonfiguracji).removeRecursively();
}

void TestPlikUstawien::wyborKatalogu_data()
{
    QTest::addColumn<QString>("zmienna");    // VRM4_SETTINGS_DIR, relative to tmp; empty: unset
    QTest::addColumn<QString>("aplikacja");  // application directory; "@" stands for tmp
    QTest::addColumn<QString>("oczekiwany"); // "@..." relative to tmp, "konfiguracja" the fall-back

    QTest::newRow("writable application directory") << QString() << "@"
                                                    << "@";
    QTest::newRow("missing application directory") << QString() << "@/brak/bin"
                                                   << "konfiguracja";
    QTest::newRow("read-only application directory") << QString() << "/proc"
                                                     << "konfiguracja";
    QTest::newRow("variable wins and is created") << "inny/podkatalog"
                                                  << "@"
                                                  << "@/inny/podkatalog";
}

void TestPlikUstawien::wyborKatalogu()
{
    QFETCH(QString, zmienna);
    QFETCH(QString, aplikacja);
    QFETCH(QString, oczekiwany);
    auto rozwin = [this](QString s) {
        if (s == QLatin1String("konfiguracja"))
            return katalogKonfiguracji;
        return s.replace(QLatin1Char('@'), tmp.path());
    };
    if (!zmienna.isEmpty())
        qputenv(PlikUstawien::zmiennaKatalogu, QFile::encodeName(tmp.filePath(zmienna)));

    const QString katalog = PlikUstawien::wybierzKatalog(rozwin(aplikacja));
    QCOMPARE(katalog, QDir(rozwin(oczekiwany)).absolutePath());
    QVERIFY(QFileInfo(katalog).isDir());
    QVERIFY(PlikUstawien::czyKatalogZapisywalny(katalog));
}

void TestPlikUstawien::zapisywalnosc_data()
{
    QTest::addColumn<QString>("przygotowanie"); // "plik", "katalog" (temp.ini is a directory), "brak"
    QTest::addColumn<QString>("sciezka");
    QTest::addColumn<bool>("zapisywalny");

    QTest::newRow("existing file") << "plik"
                                   << "a/temp.ini" << true;
    QTest::newRow("missing file, writable directory") << "brak"
                                                      << "b/temp.ini" << true;
    QTest::newRow("name taken by a directory") << "katalog"
                                               << "c/temp.ini" << false;
    QTest::newRow("missing directory") << "nic"
                                       << "d/nie/ma/temp.ini" << false;
}

void TestPlikUstawien::zapisywalnosc()
{
    QFETCH(QString, przygotowanie);
    QFETCH(QString, sciezka);
    QFETCH(bool, zapisywalny);

    const QString pelna = tmp.filePath(sciezka);
    const QString katalog = QFileInfo(pelna).absolutePath();
    if (przygotowanie != QLatin1String("nic"))
        QVERIFY(QDir().mkpath(katalog));
    if (przygotowanie == QLatin1String("plik")) {
        QFile plik(pelna);
        QVERIFY(plik.open(QIODevice::WriteOnly));
    } else if (przygotowanie == QLatin1String("katalog")) {
        QVERIFY(QDir().mkpath(pelna));
    }

    QCOMPARE(PlikUstawien::czyZapisywalny(pelna), zapisywalny);
    // The probe must leave nothing behind in the user's directory.
    if (przygotowanie == QLatin1String("brak"))
        QVERIFY(QDir(katalog).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

void TestPlikUstawien::sprawdzenieNieZmieniaPliku()
{
    const QString sciezka = tmp.filePath(QStringLiteral("zawartosc.ini"));
    const QByteArray tresc("[mainokno]\ntab=2\n");
    {
        QFile plik(sciezka);
        QVERIFY(plik.open(QIODevice::WriteOnly));
        plik.write(tresc);
    }
    QVERIFY(PlikUstawien::czyZapisywalny(sciezka));
    QFile plik(sciezka);
    QVERIFY(plik.open(QIODevice::ReadOnly));
    QCOMPARE(plik.readAll(), tresc);
}

void TestPlikUstawien::otwarcieDajePlikIni()
{
    const QString katalog = tmp.filePath(QStringLiteral("otwarcie"));
    qputenv(PlikUstawien::zmiennaKatalogu, QFile::encodeName(katalog));
    bool zapisywalny = false;
    {
        auto ustawienia = PlikUstawien::otworz(QStringLiteral("/proc"), &zapisywalny);
        QVERIFY(ustawienia);
        QVERIFY(zapisywalny);
        QCOMPARE(ustawienia->format(), QSettings::IniFormat);
        QCOMPARE(ustawienia->parent(), nullptr);
        QCOMPARE(ustawienia->fileName(), QDir(katalog).filePath(QStringLiteral("temp.ini")));
        ustawienia->setValue(QStringLiteral("mainokno/tab"), 3);
        ustawienia->sync();
        QCOMPARE(ustawienia->status(), QSettings::NoError);
    }
    QFile plik(QDir(katalog).filePath(QStringLiteral("temp.ini")));
    QVERIFY(plik.open(QIODevice::ReadOnly));
    const QByteArray tresc = plik.readAll();
    QVERIFY2(tresc.contains("[mainokno]") && tresc.contains("tab=3"), tresc.constData());
}

QTEST_GUILESS_MAIN(TestPlikUstawien)
#include "tst_plikustawien.moc"
