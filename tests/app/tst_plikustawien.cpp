/*
 * Checks how the settings file is found, opened and read. The directory is chosen from the
 * environment variable, the application directory, the install bin folder and a fall-back.
 * Writability is probed without leaving traces, and new files get owner-only permissions. Keys,
 * default window placement, the start-up read, the record's save and load, the clamping of damaged
 * values and the language restart are covered too. All functions share one temporary directory
 * prepared in initTestCase, and cleanup clears the directory variable after each function and data
 * row.
 */
#include "danewustawieniach.h"
#include "odczytstartowy.h"
#include "plikustawien.h"
#include "porownajadresatow.h"
#include "restartaplikacji.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

// Runs without a window; every file it writes goes under tmp, apart from the fall-back directory,
// which test mode keeps in its own location.
class TestPlikUstawien : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void wyborKatalogu_data();
    void wyborKatalogu();
    void katalogInstalacji();
    void zapisywalnosc_data();
    void zapisywalnosc();
    void sprawdzenieNieZmieniaPliku();
    void otwarcieDajePlikIni();
    void nowyPlikTylkoDlaWlasciciela();
    void klucze_data();
    void klucze();
    void domyslneUlozenie_data();
    void domyslneUlozenie();
    void odczytStartowy();
    void zapisIOdczytRekordu();
    void uszkodzonyPlik_data();
    void uszkodzonyPlik();
    void restartJezyka();

private:
    // Created when the fixture is built and removed with it, so every file and link made here
    // lives as long as the whole test case.
    QTemporaryDir tmp;
    // Fall-back directory as computed under test mode; rows naming "konfiguracja" expect this
    // path.
    QString katalogKonfiguracji;
};

void TestPlikUstawien::initTestCase()
{
    QVERIFY(tmp.isValid());
    // Keeps the fall-back directory out of the real user configuration.
    QStandardPaths::setTestModeEnabled(true);
    // Must come after enabling test mode, or the path would point at the user's real
    // configuration.
    katalogKonfiguracji = PlikUstawien::katalogUzytkownika();
    QVERIFY(!katalogKonfiguracji.isEmpty());
    // Named after the window, not after the program asking: the command-line
    // tool must find the window's own file.
    QVERIFY2(katalogKonfiguracji.endsWith(QLatin1String("/vrm4-config")), qPrintable(katalogKonfiguracji));
    // Starts the fall-back from nothing, so rows that expect it also show that the chosen
    // directory is created (wyborKatalogu checks isDir).
    QDir(katalogKonfiguracji).removeRecursively();
    // "lacze" is a symbolic link to tmp itself, so "@/lacze" names the same folder as "@" by
    // another path; the link rows use it.
    QVERIFY(QFile::link(tmp.path(), tmp.filePath(QStringLiteral("lacze"))));
    // A bin folder below tmp: an application there is not in the install folder itself, even when
    // the install folder is given as tmp.
    QVERIFY(QDir().mkpath(tmp.filePath(QStringLiteral("rozpakowany/usr/bin"))));
}

void TestPlikUstawien::cleanup()
{
    // Runs after each function and each data row, so a variable set by one row never reaches the
    // next.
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
    QTest::addColumn<QString>("instalacja"); // the install bin folder; empty: the built-in one
    QTest::addColumn<QString>("oczekiwany"); // "@..." relative to tmp, "konfiguracja" the fall-back

    QTest::newRow("writable application directory") << QString() << "@" << QString() << "@";
    QTest::newRow("missing application directory")
        << QString() << "@/brak/bin" << QString() << "konfiguracja";
    // /proc exists but cannot be written, so the choice must fall through to the fall-back.
    QTest::newRow("read-only application directory") << QString() << "/proc" << QString() << "konfiguracja";
    QTest::newRow("variable wins and is created") << "inny/podkatalog"
                                                  << "@" << QString() << "@/inny/podkatalog";
    // Root can write to the install bin folder: it must still not be used.
    QTest::newRow("installed copy, writable bin folder") << QString() << "@"
                                                         << "@"
                                                         << "konfiguracja";
    // The application directory is the install folder under another name; the test expects links
    // to be seen through.
    QTest::newRow("installed copy reached through a link") << QString() << "@/lacze"
                                                           << "@"
                                                           << "konfiguracja";
    QTest::newRow("installed bin folder named through a link") << QString() << "@"
                                                               << "@/lacze/"
                                                               << "konfiguracja";
    // The install folder is tmp, but the application lives three levels below it, so it is not
    // treated as installed and its own directory is used.
    QTest::newRow("unpacked copy elsewhere") << QString() << "@/rozpakowany/usr/bin"
                                             << "@"
                                             << "@/rozpakowany/usr/bin";
    QTest::newRow("variable wins over an installed copy") << "inny/podkatalog"
                                                          << "@"
                                                          << "@"
                                                          << "@/inny/podkatalog";
}

void TestPlikUstawien::wyborKatalogu()
{
    QFETCH(QString, zmienna);
    QFETCH(QString, aplikacja);
    QFETCH(QString, instalacja);
    QFETCH(QString, oczekiwany);
    // Takes s by value so replace edits a copy; every '@' becomes tmp's path, e.g. "@/lacze/"
    // turns into "<tmp>/lacze/".
    auto rozwin = [this](QString s) {
        if (s == QLatin1String("konfiguracja"))
            return katalogKonfiguracji;
        return s.replace(QLatin1Char('@'), tmp.path());
    };
    // An empty column leaves the variable unset, as cleanup left it.
    if (!zmienna.isEmpty())
        qputenv(PlikUstawien::zmiennaKatalogu, QFile::encodeName(tmp.filePath(zmienna)));

    // An empty column means the one-argument overload, which uses the built-in install folder.
    const QString katalog = instalacja.isEmpty()
                                ? PlikUstawien::wybierzKatalog(rozwin(aplikacja))
                                : PlikUstawien::wybierzKatalog(rozwin(aplikacja), rozwin(instalacja));
    // The expected path goes through QDir's absolutePath, so the result is compared against that
    // form rather than the raw string.
    QCOMPARE(katalog, QDir(rozwin(oczekiwany)).absolutePath());
    // The chosen directory must exist and be writable afterwards, including one that had to be
    // created.
    QVERIFY(QFileInfo(katalog).isDir());
    QVERIFY(PlikUstawien::czyKatalogZapisywalny(katalog));
}

// The built-in install folder is an absolute bin folder, never the build's.
void TestPlikUstawien::katalogInstalacji()
{
    const QString katalog = PlikUstawien::katalogInstalacji();
    // The built-in folder must be absolute, so it cannot depend on the working directory.
    QVERIFY2(QDir::isAbsolutePath(katalog), qPrintable(katalog));
    QVERIFY2(katalog.endsWith(QLatin1String("/bin")), qPrintable(katalog));
    // The test binary's own directory must not count as installed against the built-in folder.
    QVERIFY(!PlikUstawien::czyZainstalowany(QCoreApplication::applicationDirPath(), katalog));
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
    // "nic" prepares nothing, so even the parent directories are missing.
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
    // Every case except "nic" gets the parent directory.
    if (przygotowanie != QLatin1String("nic"))
        QVERIFY(QDir().mkpath(katalog));
    if (przygotowanie == QLatin1String("plik")) {
        // Opening for writing creates an empty file; it is closed when this block ends.
        QFile plik(pelna);
        QVERIFY(plik.open(QIODevice::WriteOnly));
    } else if (przygotowanie == QLatin1String("katalog")) {
        // A directory takes the file's name, so the path exists but cannot be written as a file.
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
    // Byte-for-byte comparison: the probe must neither truncate nor append.
    QCOMPARE(plik.readAll(), tresc);
}

void TestPlikUstawien::otwarcieDajePlikIni()
{
    // The directory does not exist yet; the variable points at it, and it wins over the unwritable
    // /proc given as the application directory.
    const QString katalog = tmp.filePath(QStringLiteral("otwarcie"));
    qputenv(PlikUstawien::zmiennaKatalogu, QFile::encodeName(katalog));
    bool zapisywalny = false;
    {
        // The returned object has no parent and is destroyed at the end of the block, before the
        // file is read back.
        auto ustawienia = PlikUstawien::otworz(QStringLiteral("/proc"), &zapisywalny);
        QVERIFY(ustawienia);
        QVERIFY(zapisywalny);
        QCOMPARE(ustawienia->format(), QSettings::IniFormat);
        QCOMPARE(ustawienia->parent(), nullptr);
        QCOMPARE(ustawienia->fileName(), QDir(katalog).filePath(QStringLiteral("temp.ini")));
        ustawienia->setValue(QStringLiteral("mainokno/tab"), 3);
        // Writes the value now, so status reports whether the write itself succeeded.
        ustawienia->sync();
        QCOMPARE(ustawienia->status(), QSettings::NoError);
    }
    QFile plik(QDir(katalog).filePath(QStringLiteral("temp.ini")));
    QVERIFY(plik.open(QIODevice::ReadOnly));
    const QByteArray tresc = plik.readAll();
    QVERIFY2(tresc.contains("[mainokno]") && tresc.contains("tab=3"), tresc.constData());
}

namespace
{
// Returns the permission bits, including the setuid, setgid and sticky bits, or -1 when stat
// fails; a regular file with mode 0100600 gives 0600.
int tryb(const QString &sciezka)
{
    struct stat st;
    return ::stat(QFile::encodeName(sciezka).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}
} // namespace

void TestPlikUstawien::nowyPlikTylkoDlaWlasciciela()
{
    // Without a keyring the file holds the scrambled passwords: one the tool
    // makes is the user's alone from the start, whatever the umask allows.
    const QString katalog = tmp.filePath(QStringLiteral("wlasny/vrm4"));
    const QString plik = QDir(katalog).filePath(QStringLiteral("temp.ini"));
    qputenv(PlikUstawien::zmiennaKatalogu, QFile::encodeName(katalog));
    // With umask 0 nothing is masked, so the 0700 and 0600 checked below must come from the tool
    // itself; the old mask is restored before the last checks.
    const mode_t maska = ::umask(0);
    {
        auto ustawienia = PlikUstawien::otworz(QStringLiteral("/proc"));
        ustawienia->setValue(QStringLiteral("dane/GenialneHaslo2"), QByteArray("x"));
        ustawienia->sync();
        QCOMPARE(ustawienia->status(), QSettings::NoError);
    }
    QCOMPARE(tryb(katalog), 0700);
    QCOMPARE(tryb(plik), 0600);
    // A later save keeps it so.
    {
        // No explicit sync: the value is written when the object is destroyed at the end of the
        // block, and that rewrite must keep the mode.
        auto ustawienia = PlikUstawien::otworz(QStringLiteral("/proc"));
        ustawienia->setValue(QStringLiteral("mainokno/tab"), 2);
    }
    QCOMPARE(tryb(plik), 0600);
    // A folder the user made is left as it is.
    const QString istniejacy = tmp.filePath(QStringLiteral("istniejacy"));
    QVERIFY(QDir().mkpath(istniejacy));
    QVERIFY(::chmod(QFile::encodeName(istniejacy).constData(), 0755) == 0);
    qputenv(PlikUstawien::zmiennaKatalogu, QFile::encodeName(istniejacy));
    // The result is discarded at once; opening alone must create temp.ini, since its mode is
    // checked below.
    PlikUstawien::otworz(QStringLiteral("/proc"));
    ::umask(maska);
    QCOMPARE(tryb(istniejacy), 0755);
    QCOMPARE(tryb(QDir(istniejacy).filePath(QStringLiteral("temp.ini"))), 0600);
}

void TestPlikUstawien::klucze_data()
{
    QTest::addColumn<QString>("klucz");
    QTest::addColumn<QString>("oczekiwany");
    // The recipient and input numbers are appended digit after digit: ("dane/trescIOsmsa", 2, 4)
    // gives "dane/trescIOsmsa24".
    QTest::newRow("recipient 2, input 4 text")
        << DaneWUstawieniach::klucz("dane/trescIOsmsa", 2, 4) << "dane/trescIOsmsa24";
    QTest::newRow("recipient 2, input 4 flag")
        << DaneWUstawieniach::klucz("dane/czyIOaktywny", 2, 4) << "dane/czyIOaktywny24";
    QTest::newRow("recipient 0 telephone") << DaneWUstawieniach::klucz("dane/tel", 0) << "dane/tel0";
    QTest::newRow("recipient 4 filter") << DaneWUstawieniach::klucz("dane/zdarzenia", 4) << "dane/zdarzenia4";
}

void TestPlikUstawien::klucze()
{
    QFETCH(QString, klucz);
    // Compares the fetched key with the "oczekiwany" column of the current row.
    QTEST(klucz, "oczekiwany");
}

void TestPlikUstawien::domyslneUlozenie_data()
{
    QTest::addColumn<QRect>("ekran");
    QTest::addColumn<QPoint>("movMAIN");
    QTest::addColumn<QPoint>("movLOG");
    QTest::addColumn<QPoint>("movUST");
    // The window is the generated form's 400 x 300 at this moment.
    QTest::newRow("1920x1080") << QRect(0, 0, 1920, 1080) << QPoint(710, 275) << QPoint(1259, 139)
                               << QPoint(259, 239);
    // Small screens give negative coordinates: the expected placements are not clamped to the
    // screen.
    QTest::newRow("1366x768") << QRect(0, 0, 1366, 768) << QPoint(433, 119) << QPoint(982, -17)
                              << QPoint(-18, 83);
    // For a width of 1025, (1025-400)/2 = 312.5 truncates to 312, matching the 262 expected (again
    // 50 less).
    QTest::newRow("odd sizes truncate")
        << QRect(0, 0, 1025, 769) << QPoint(262, 119) << QPoint(812, -16) << QPoint(-188, 84);
}

void TestPlikUstawien::domyslneUlozenie()
{
    QFETCH(QRect, ekran);
    const QRect okno(0, 0, 400, 300);
    // The same rectangle is passed for both screens and for both windows.
    const DomyslneUlozenie u = OdczytStartowy::policzUlozenie(ekran, ekran, okno, okno);
    QTEST(u.movMAIN, "movMAIN");
    QTEST(u.movLOG, "movLOG");
    QTEST(u.movUST, "movUST");
    QCOMPARE(u.frameMAIN, okno);
    // Only the size of the log frame is fixed here; its position is not checked.
    QCOMPARE(u.frameLOG.size(), QSize(400, 700));
}

// A normal start writes the placements and keeps the record's defaults; a
// start with an argument restores the record and leaves the placements.
void TestPlikUstawien::odczytStartowy()
{
    const QString sciezka = tmp.filePath(QStringLiteral("start.ini"));
    // Removes any earlier run's file, so only the three values set below are present.
    QFile::remove(sciezka);
    QSettings u(sciezka, QSettings::IniFormat);
    u.setValue(QStringLiteral("dane/tel1"), QStringLiteral("48600100200"));
    u.setValue(QStringLiteral("dane/ile"), 7);
    u.setValue(QStringLiteral("mainokno/movMAIN"), QPoint(5, 6));
    const QRect ekran(0, 0, 1920, 1080);
    const QRect okno(0, 0, 400, 300);

    // A single argument is a normal start: the file's recipient and limit are ignored, and the
    // record keeps its defaults.
    const DaneKonfiguracji normalny = OdczytStartowy::wykonaj(u, {"vrm4-config"}, ekran, ekran, okno, okno);
    QCOMPARE(normalny.adresaci[1].tel, QStringLiteral("00000000000"));
    QCOMPARE(normalny.ile, 25);
    // The stale placement (5, 6) is overwritten with the computed one, the same as the 1920x1080
    // row of domyslneUlozenie.
    QCOMPARE(u.value(QStringLiteral("mainokno/movMAIN")).toPoint(), QPoint(710, 275));
    QCOMPARE(u.value(QStringLiteral("mainokno/czyOknoUST")).toBool(), false);
    QCOMPARE(u.value(QStringLiteral("mainokno/czyOknoLOG")).toBool(), true);
    QCOMPARE(u.value(QStringLiteral("mainokno/frameLOG")).toRect().size(), QSize(400, 700));

    // Restores the stale placement, so the next check shows that a restart does not touch it.
    u.setValue(QStringLiteral("mainokno/movMAIN"), QPoint(5, 6));
    const DaneKonfiguracji restart =
        OdczytStartowy::wykonaj(u, {"vrm4-config", "1"}, ekran, ekran, okno, okno);
    QCOMPARE(restart.adresaci[1].tel, QStringLiteral("48600100200"));
    QCOMPARE(restart.ile, 7);
    QCOMPARE(u.value(QStringLiteral("mainokno/movMAIN")).toPoint(), QPoint(5, 6));
}

void TestPlikUstawien::zapisIOdczytRekordu()
{
    const QString sciezka = tmp.filePath(QStringLiteral("rekord.ini"));
    QFile::remove(sciezka);
    DaneKonfiguracji d;
    d.ile = 40;
    d.okno = 6;
    d.listaNR = 3;
    d.wOgolePytajOHaslo = true;
    d.ustawHaslo(QStringLiteral("tajne7"));
    // Values differ for each recipient and input, so a swap between rows or inputs fails the
    // comparison.
    for (int n = 0; n < DaneKonfiguracji::kLiczbaAdresatow; ++n) {
        d.adresaci[n].tel = QStringLiteral("4860010020") + QString::number(n);
        d.adresaci[n].aktywny = n % 2;
        d.adresaci[n].zdarzenia = QStringLiteral("1000000000000000") + QString::number(n % 2);
        d.adresaci[n].indeksListyIO = 4 - n;
        for (int m = 0; m < DaneAdresata::kLiczbaWejsc; ++m) {
            d.adresaci[n].czyIOaktywny[m] = (n + m) % 2;
            // Polish letters check that non-ASCII text survives the INI round trip.
            d.adresaci[n].trescIOsmsa[m] = QStringLiteral("Tekst %1%2, zażółć").arg(n).arg(m);
        }
    }
    {
        QSettings u(sciezka, QSettings::IniFormat);
        // true keeps the password keys; the call below with false shows the opposite.
        DaneWUstawieniach::zapisz(u, d, true);
    }
    QSettings u(sciezka, QSettings::IniFormat);
    // Recipient 2, input 4 lands under the key built as in klucze.
    QCOMPARE(u.value(QStringLiteral("dane/trescIOsmsa24")).toString(), QStringLiteral("Tekst 24, zażółć"));
    DaneKonfiguracji w;
    DaneWUstawieniach::wczytaj(u, w);
    QCOMPARE(w.ile, 40);
    QCOMPARE(w.okno, 6);
    QCOMPARE(w.listaNR, 3);
    QVERIFY(w.wOgolePytajOHaslo);
    QCOMPARE(w.dawajHaslo(), QByteArray("tajne7"));
    porownajAdresatow(w, d);
    // A QCOMPARE failing inside the helper returns only from the helper, so the test must stop
    // here itself.
    if (QTest::currentTestFailed())
        return;
    for (int n = 0; n < DaneKonfiguracji::kLiczbaAdresatow; ++n)
        QCOMPARE(w.adresaci[n].indeksListyIO, d.adresaci[n].indeksListyIO);

    // Without "remember" the password keys are emptied, erasing an earlier one.
    DaneWUstawieniach::zapisz(u, d, false);
    QCOMPARE(u.value(QStringLiteral("dane/GenialneHaslo")).toByteArray(), QByteArray());
    // StanOknaUstt holds the password length (see uszkodzonyPlik), so 0 means no length is kept
    // either.
    QCOMPARE(u.value(QStringLiteral("dane/StanOknaUstt")).toInt(), 0);
}

// A hand-edited or damaged file must not put a number outside its range into
// the record: the panels and the write commands would start from it.
void TestPlikUstawien::uszkodzonyPlik_data()
{
    QTest::addColumn<QString>("klucz");
    QTest::addColumn<QVariant>("zapisane");
    QTest::addColumn<int>("odczytane");
    // The rows show the ranges read back: list row 0 to 4, window 1 to 6, limit not below 0, input
    // row 0 to 4, password length 0 to 20.
    QTest::newRow("row past the recipients") << "dane/listaNR" << QVariant(9) << 4;
    QTest::newRow("row below the recipients") << "dane/listaNR" << QVariant(-3) << 0;
    QTest::newRow("window 7") << "dane/okno" << QVariant(7) << 6;
    QTest::newRow("window 0") << "dane/okno" << QVariant(0) << 1;
    // An empty key writes nothing, and the check then falls back to dane/okno.
    QTest::newRow("window missing") << "" << QVariant() << 1;
    // A value that is not a number reads as the default window 1, like a missing one.
    QTest::newRow("window not a number") << "dane/okno" << QVariant("abc") << 1;
    QTest::newRow("window 6 kept") << "dane/okno" << QVariant(6) << 6;
    QTest::newRow("negative SMS limit") << "dane/ile" << QVariant(-5) << 0;
    QTest::newRow("input row 77") << "dane/indeksListyIO2" << QVariant(77) << 4;
    QTest::newRow("input row -1") << "dane/indeksListyIO2" << QVariant(-1) << 0;
    QTest::newRow("password length -1") << "dane/StanOknaUstt" << QVariant(-1) << 0;
    QTest::newRow("password length 99") << "dane/StanOknaUstt" << QVariant(99) << 20;
}

void TestPlikUstawien::uszkodzonyPlik()
{
    QFETCH(QString, klucz);
    QFETCH(QVariant, zapisane);
    QFETCH(int, odczytane);
    const QString sciezka = tmp.filePath(QStringLiteral("zly.ini"));
    // Every row starts from an empty file, so only its one key is set.
    QFile::remove(sciezka);
    QSettings u(sciezka, QSettings::IniFormat);
    if (!klucz.isEmpty())
        u.setValue(klucz, zapisane);
    DaneKonfiguracji w;
    DaneWUstawieniach::wczytaj(u, w);
    // A row without a key is read through dane/okno, its default.
    const QString pole = klucz.isEmpty() ? QStringLiteral("dane/okno") : klucz;
    // Maps each tested key to the field it is read into, so one comparison serves every row.
    const QMap<QString, int> rekord{{QStringLiteral("dane/listaNR"), w.listaNR},
                                    {QStringLiteral("dane/okno"), w.okno},
                                    {QStringLiteral("dane/ile"), w.ile},
                                    {QStringLiteral("dane/indeksListyIO2"), w.adresaci[2].indeksListyIO},
                                    {QStringLiteral("dane/StanOknaUstt"), w.dlugoscHasla}};
    // A key not in the map gives -999, which no row expects, so the row fails rather than passing
    // silently.
    QCOMPARE(rekord.value(pole, -999), odczytane);
}

void TestPlikUstawien::restartJezyka()
{
    // The language number becomes the single argument of the restarted copy.
    QCOMPARE(RestartAplikacji::argumentyJezyka(1), QStringList{"1"});
    RestartAplikacji r;
    QString program;
    QStringList argumenty;
    int konce = 0;
    bool udaje = false;
    // Replaces the real launch: records what would be started and returns udaje as the launch
    // result.
    r.uruchom = [&](const QString &p, const QStringList &a) {
        program = p;
        argumenty = a;
        return udaje;
    };
    // Counts calls instead of ending the test process.
    r.zakoncz = [&] { ++konce; };
    // A copy that did not start must not end this one.
    QVERIFY(!r.wJezyku(0));
    QCOMPARE(konce, 0);
    udaje = true;
    // On success the same binary is started with the language argument, and the running copy ends
    // exactly once.
    QVERIFY(r.wJezyku(1));
    QCOMPARE(program, QCoreApplication::applicationFilePath());
    QCOMPARE(argumenty, QStringList{"1"});
    QCOMPARE(konce, 1);
}

// No widgets are needed, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestPlikUstawien)
#include "tst_plikustawien.moc"
