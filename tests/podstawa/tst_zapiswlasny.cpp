// The one writer of the files the user names: a new owner-only file beside
// the path, renamed onto it; a symbolic link (to a file outside the folder, to
// a folder, dangling), a folder or someone else's file at the path refused,
// with nothing written at the far end and no temporary file left behind.
#include "wyjsciatestowe.h"
#include "zapiswlasny.h"

#include <QtTest>

#include <sys/stat.h>

class TestZapisWlasny : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void zapis_data();
    void zapis();
    void odmowa_data();
    void odmowa();
    void dowiazanieWTrakcie();
    void niezatwierdzonyZostawiaStary();

private:
    std::unique_ptr<WyjsciaTestowe> pliki;
    mode_t maska = 0;
};

void TestZapisWlasny::init()
{
    // Nothing the process's umask leaves open may widen a file.
    maska = ::umask(0);
    pliki = std::make_unique<WyjsciaTestowe>();
    QVERIFY(pliki->przygotuj());
}

void TestZapisWlasny::cleanup()
{
    pliki.reset();
    ::umask(maska);
}

void TestZapisWlasny::zapis_data()
{
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<bool>("strumien");
    QTest::newRow("nowy plik") << QStringLiteral("nowy.json") << false;
    QTest::newRow("nowy plik, pisany po kawalku") << QStringLiteral("nowy.pdf") << true;
    QTest::newRow("wlasny plik 0644 zastapiony") << QStringLiteral("wlasny.json") << false;
}

void TestZapisWlasny::zapis()
{
    QFETCH(QString, nazwa);
    QFETCH(bool, strumien);
    const QString sciezka = pliki->wyjscie(nazwa);
    if (nazwa.startsWith(QLatin1String("wlasny"))) {
        QVERIFY(QFile::copy(pliki->poza(QStringLiteral("cel.txt")), sciezka));
        QVERIFY(QFile::setPermissions(sciezka, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                   QFileDevice::ReadGroup | QFileDevice::ReadOther));
    }
    if (strumien) {
        ZapisWlasny zapis(sciezka);
        QString blad;
        QVERIFY2(zapis.otworz(&blad), qPrintable(blad));
        QCOMPARE(zapis.plik().write("nowe "), 5);
        // Nothing at the path until the rename: a reader never sees half a file.
        QVERIFY(!QFileInfo::exists(sciezka));
        QCOMPARE(zapis.plik().write("dane"), 4);
        QVERIFY2(zapis.zatwierdz(&blad), qPrintable(blad));
    } else {
        QCOMPARE(ZapisWlasny::zapisz(sciezka, "nowe dane"), QString());
    }
    QCOMPARE(WyjsciaTestowe::tresc(sciezka), QByteArray("nowe dane"));
    QCOMPARE(WyjsciaTestowe::tryb(sciezka), 0600);
    QVERIFY(!QFileInfo(sciezka).isSymLink());
    QCOMPARE(QDir(pliki->wyjscie(QString()))
                 .entryList(QStringList{QStringLiteral(".*.*")}, QDir::Files | QDir::Hidden),
             QStringList());
}

void TestZapisWlasny::odmowa_data()
{
    WyjsciaTestowe::wiersze();
}

void TestZapisWlasny::odmowa()
{
    QFETCH(QString, nazwa);
    WyjsciaTestowe::pominBezRoota(nazwa);
    const QString sciezka = pliki->wyjscie(nazwa);
    const QString powod = ZapisWlasny::zapisz(sciezka, "nowe dane");
    QVERIFY(!powod.isEmpty());
    // The caller names the path; the reason does not repeat it.
    QVERIFY2(!powod.contains(sciezka), qPrintable(powod));
    QCOMPARE(pliki->nietkniete(), QString());

    ZapisWlasny zapis(sciezka);
    QString blad;
    QVERIFY(!zapis.otworz(&blad));
    QCOMPARE(blad, powod);
    QVERIFY(!zapis.zatwierdz(&blad));
    QCOMPARE(pliki->nietkniete(), QString());
}

void TestZapisWlasny::dowiazanieWTrakcie()
{
    // A link put at the path while the file is being written (someone who
    // can write into the folder) is judged again at the rename.
    const QString sciezka = pliki->wyjscie(QStringLiteral("raport.html"));
    ZapisWlasny zapis(sciezka);
    QString blad;
    QVERIFY(zapis.otworz(&blad));
    QCOMPARE(zapis.plik().write("nowe"), 4);
    QVERIFY(QFile::link(pliki->poza(QStringLiteral("cel.txt")), sciezka));
    QVERIFY(!zapis.zatwierdz(&blad));
    QVERIFY2(blad.contains(QStringLiteral("dowiązanie")), qPrintable(blad));
    QVERIFY(QFileInfo(sciezka).isSymLink());
    QCOMPARE(WyjsciaTestowe::tresc(pliki->poza(QStringLiteral("cel.txt"))),
             QByteArray(WyjsciaTestowe::kStare));
    QVERIFY(QFile::remove(sciezka));
    QCOMPARE(pliki->nietkniete(), QString());
}

void TestZapisWlasny::niezatwierdzonyZostawiaStary()
{
    // A write that stops half-way (an error, an exception, a closed window)
    // leaves the old file whole and no temporary file beside it.
    const QString sciezka = pliki->wyjscie(QStringLiteral("profil.json"));
    QCOMPARE(ZapisWlasny::zapisz(sciezka, "pierwszy"), QString());
    {
        ZapisWlasny zapis(sciezka);
        QString blad;
        QVERIFY(zapis.otworz(&blad));
        QCOMPARE(zapis.plik().write("drugi, niedok"), 13);
    }
    QCOMPARE(WyjsciaTestowe::tresc(sciezka), QByteArray("pierwszy"));
    QVERIFY(QFile::remove(sciezka));
    QCOMPARE(pliki->nietkniete(), QString());
}

QTEST_GUILESS_MAIN(TestZapisWlasny)
#include "tst_zapiswlasny.moc"
