// Remembered passwords against a real desktop keyring in a private session,
// and against a session where none answers.

#include "pekkluczy.h"
#include "plikwlasny.h"
#include "sesjatestowa.h"
#include "zapamietanehasla.h"

#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace
{

using Hasla = ZapamietaneHasla::Hasla;

// Milliseconds to wait for each keyring signal, and also for the `dbus-send` lock command.
const int kCzekaj = 20000;

// A service name of the test's own, so no case sees another's entries.
QString nowaUsluga()
{
    // Counts every call in the process, so each case and each data row gets its own service name,
    // for example `vrm4-test-4321-1` and then `vrm4-test-4321-2` for process 4321.
    static int licznik = 0;
    return QStringLiteral("vrm4-test-%1-%2").arg(QCoreApplication::applicationPid()).arg(++licznik);
}

// Raw bytes of a file, for comparing the settings file byte for byte before and after a step; an
// unreadable file gives an empty array.
QByteArray tresc(const QString &plik)
{
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Runs against whichever keyring the session provides; `WYMAGA_SESJI` skips each case unless
// `VRM4_SESJA_PEKU` names the session it needs, so one run covers only the "jest" group or only
// the "brak" group.
class TestPekKluczy : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every case and every data row: a fresh temporary directory, settings file,
    // keyring client with a new service name, and an empty message list.
    void init();
    // Releases the keyring client first, then the settings, then the directory, so `QSettings` is
    // destroyed while its file still exists.
    void cleanup();

    void wpisyWPekuTamIZPowrotem_data();
    void wpisyWPekuTamIZPowrotem();
    void zapamietaneTrafiajaDoPekuAPlikNieMaHasel();
    void kolejnyStartDostajeHaslaZPeku();
    void odznaczenieUsuwaWpisy();
    void zapomnianeBezPekuUsuwanePrzyNastepnymStarcie();
    void staryPlikPrzenoszonyDoPeku_data();
    void staryPlikPrzenoszonyDoPeku();
    void awariaWPolowiePrzenosinNieRuszaPliku_data();
    void awariaWPolowiePrzenosinNieRuszaPliku();

    // These two cases run only in a session where no keyring answers on the bus.
    void bezPekuHaslaZostajaWPliku();
    void bezPekuStartCzytaPlik();

    // Locks the keyring for the rest of the session: keep it last.
    void zablokowanyPekNieRuszaPliku();

private:
    // A settings file with "remember" set and the given passwords scrambled
    // in it, as an earlier version (or a session without a keyring) left it.
    void zapiszPlik(const Hasla &hasla, bool pamietaj = true);
    // A `ZapamietaneHasla` bound to this case's settings and keyring, with its messages collected
    // into `komunikaty`.
    std::unique_ptr<ZapamietaneHasla> nowe();
    // A start with the keyring that remembered "a1", "b2", "c3", "a1" in it;
    // null when the keyring did not take them.
    std::unique_ptr<ZapamietaneHasla> zapamietaneWPeku();
    // Starts the read and returns what gotowe() brought.
    Hasla wczytane(ZapamietaneHasla &z);

    // Holds `temp.ini`; removing it at cleanup deletes the file with it.
    std::unique_ptr<QTemporaryDir> katalog;
    // Passed as a raw pointer to every `ZapamietaneHasla`, so it must outlive them; each test's
    // objects are locals destroyed before `cleanup`.
    std::unique_ptr<QSettings> ustawienia;
    std::unique_ptr<PekKluczy> pek;
    // Every text emitted through `komunikat`, in order; tests count it to check that a message is
    // given once and not repeated.
    QStringList komunikaty;
};

void TestPekKluczy::init()
{
    katalog = std::make_unique<QTemporaryDir>();
    // Owner-only, as the tool makes its settings file.
    QFile plik;
    QString blad;
    QVERIFY2(PlikWlasny::utworz(plik, katalog->filePath(QStringLiteral("temp.ini")), &blad),
             qPrintable(blad));
    plik.close();
    ustawienia =
        std::make_unique<QSettings>(katalog->filePath(QStringLiteral("temp.ini")), QSettings::IniFormat);
    pek = std::make_unique<PekKluczy>(nullptr, nowaUsluga());
    komunikaty.clear();
}

void TestPekKluczy::cleanup()
{
    pek.reset();
    ustawienia.reset();
    katalog.reset();
}

void TestPekKluczy::zapiszPlik(const Hasla &hasla, bool pamietaj)
{
    // The key these tests use as the "remember" switch; `czyZapamietywac` is later checked against
    // the same file.
    ustawienia->setValue(QStringLiteral("dane/wOgolePytajOHaslo"), pamietaj);
    for (int i = 0; i < ZapamietaneHasla::kLiczbaPol; ++i)
        ZapamietaneHasla::doPliku(*ustawienia, ZapamietaneHasla::Pole(i), hasla[i]);
    // Flushed so that a second `QSettings` on the same path and `tresc` see the written bytes.
    ustawienia->sync();
}

std::unique_ptr<ZapamietaneHasla> TestPekKluczy::nowe()
{
    // `this` as the connection context drops the connection if the fixture goes away first.
    auto z = std::make_unique<ZapamietaneHasla>(ustawienia.get(), pek.get());
    connect(z.get(), &ZapamietaneHasla::komunikat, this, [this](const QString &t) { komunikaty << t; });
    return z;
}

std::unique_ptr<ZapamietaneHasla> TestPekKluczy::zapamietaneWPeku()
{
    // An empty file with "remember" set, read first, so the save below starts from a completed
    // load.
    zapiszPlik(Hasla(), true);
    auto z = nowe();
    wczytane(*z);
    QSignalSpy zapisano(z.get(), &ZapamietaneHasla::zapisano);
    z->zapisz({"a1", "b2", "c3", "a1"}, true);
    // Success is judged twice: the object's own signal and the keyring tool's view of the access
    // entry, which must be "a1".
    if (!zapisano.wait(kCzekaj) ||
        wpisWPeku(pek->usluga(), ZapamietaneHasla::nazwaWpisu(ZapamietaneHasla::PoleDostepu)) != "a1")
        return nullptr;
    return z;
}

Hasla TestPekKluczy::wczytane(ZapamietaneHasla &z)
{
    // The spy is attached before `wczytaj` so an emission during the wait is recorded; on timeout
    // a default `Hasla` is returned, which makes the caller's comparison fail instead of reading
    // an empty spy.
    QSignalSpy gotowe(&z, &ZapamietaneHasla::gotowe);
    z.wczytaj();
    if (!gotowe.wait(kCzekaj))
        return Hasla();
    return gotowe.at(0).at(0).value<Hasla>();
}

void TestPekKluczy::wpisyWPekuTamIZPowrotem_data()
{
    QTest::addColumn<QByteArray>("haslo");
    QTest::newRow("plain") << QByteArray("tajne1");
    QTest::newRow("twenty characters") << QByteArray("abcdefghij0123456789");
    QTest::newRow("Latin-1 beyond ASCII") << QByteArray("p\xe9\xf3\xdf\xa0!");
    // An empty secret must round-trip as well.
    QTest::newRow("empty") << QByteArray();
}

// The plain API: what is written reads back byte for byte, is what the
// keyring itself shows, and is gone after the delete.
void TestPekKluczy::wpisyWPekuTamIZPowrotem()
{
    WYMAGA_SESJI("jest");
    QFETCH(QByteArray, haslo);
    const QString wpis = QStringLiteral("wpis");

    QSignalSpy zapisano(pek.get(), &PekKluczy::zapisano);
    // A second entry is written in the same call; it is deleted again at the end of the case.
    pek->zapiszWszystkie({qMakePair(wpis, haslo), qMakePair(QStringLiteral("drugi"), QByteArray("x"))});
    QVERIFY(zapisano.wait(kCzekaj));
    QCOMPARE(zapisano.at(0).at(0).toBool(), true);
    // The keyring tool prints UTF-8, so the expected bytes are the Latin-1 password converted to
    // UTF-8; ASCII passwords are unchanged, while each byte above 0x7F becomes two.
    QCOMPARE(wpisWPeku(pek->usluga(), wpis), QString::fromLatin1(haslo).toUtf8());

    QSignalSpy wczytano(pek.get(), &PekKluczy::wczytano);
    // Asking for an entry that was never written still counts as success and yields that name with
    // an empty value, as the checks below require.
    pek->wczytajWszystkie({wpis, QStringLiteral("nieistniejacy")});
    QVERIFY(wczytano.wait(kCzekaj));
    QCOMPARE(wczytano.at(0).at(0).toBool(), true);
    const auto wpisy = wczytano.at(0).at(1).value<PekKluczy::Wpisy>();
    QCOMPARE(wpisy.value(wpis), haslo);
    QVERIFY(wpisy.contains(QStringLiteral("nieistniejacy")));
    QVERIFY(wpisy.value(QStringLiteral("nieistniejacy")).isEmpty());

    QSignalSpy usunieto(pek.get(), &PekKluczy::usunieto);
    // A delete list that includes a missing entry still reports success.
    pek->usunWszystkie({wpis, QStringLiteral("drugi"), QStringLiteral("nieistniejacy")});
    QVERIFY(usunieto.wait(kCzekaj));
    QCOMPARE(usunieto.at(0).at(0).toBool(), true);
    // A null result from `wpisWPeku` means the keyring tool found nothing or failed.
    QVERIFY(wpisWPeku(pek->usluga(), wpis).isNull());
    QVERIFY(wpisWPeku(pek->usluga(), QStringLiteral("drugi")).isNull());
}

void TestPekKluczy::zapamietaneTrafiajaDoPekuAPlikNieMaHasel()
{
    WYMAGA_SESJI("jest");
    zapiszPlik(Hasla(), true);
    auto z = nowe();
    wczytane(*z);
    // The first and last fields share one password; each field still gets its own entry.
    const Hasla hasla = {"dostep1", "nowe22", "stare333", "dostep1"};

    QSignalSpy zapisano(z.get(), &ZapamietaneHasla::zapisano);
    z->zapisz(hasla, true);
    QVERIFY(zapisano.wait(kCzekaj));

    QCOMPARE(z->miejsce(), ZapamietaneHasla::WPeku);
    for (int i = 0; i < ZapamietaneHasla::kLiczbaPol; ++i) {
        const auto pole = ZapamietaneHasla::Pole(i);
        QCOMPARE(wpisWPeku(pek->usluga(), ZapamietaneHasla::nazwaWpisu(pole)), hasla[i]);
        QVERIFY(ZapamietaneHasla::zPliku(*ustawienia, pole).isEmpty());
    }
    // A fresh `QSettings` reads what is on disk rather than the cached values of `ustawienia`.
    QSettings plik(ustawienia->fileName(), QSettings::IniFormat);
    // The raw keys are checked as well as `zPliku`, so no field is left in the file under its
    // stored key.
    for (const char *klucz : {"dane/StanOkna4", "dane/StanOkna5", "dane/StanOkna6", "dane/StanOknaUstt"})
        QCOMPARE(plik.value(QLatin1String(klucz)).toInt(), 0);
    for (const char *klucz :
         {"dane/GenialneHaslo", "dane/GenialneHaslo2", "dane/GenialneHaslo3", "dane/GenialneHaslo4"})
        QVERIFY(plik.value(QLatin1String(klucz)).toByteArray().isEmpty());
    // A working keyring produces no message at all.
    QVERIFY(komunikaty.isEmpty());
}

void TestPekKluczy::kolejnyStartDostajeHaslaZPeku()
{
    WYMAGA_SESJI("jest");
    zapiszPlik(Hasla(), true);
    // An empty second field must come back empty, not be dropped or shifted.
    const Hasla hasla = {"abc", "", "stare", "abc"};
    {
        auto z = nowe();
        wczytane(*z);
        QSignalSpy zapisano(z.get(), &ZapamietaneHasla::zapisano);
        z->zapisz(hasla, true);
        QVERIFY(zapisano.wait(kCzekaj));
    }
    // The first object is already destroyed; this start gets the passwords only from the keyring,
    // since the file holds none.
    auto poStarcie = nowe();
    QCOMPARE(wczytane(*poStarcie), hasla);
    QCOMPARE(poStarcie->miejsce(), ZapamietaneHasla::WPeku);
    QVERIFY(komunikaty.isEmpty());
}

void TestPekKluczy::odznaczenieUsuwaWpisy()
{
    WYMAGA_SESJI("jest");
    // Null means the keyring did not take the passwords, and `QVERIFY` ends the case.
    auto z = zapamietaneWPeku();
    QVERIFY(z);
    QSignalSpy zapisano(z.get(), &ZapamietaneHasla::zapisano);
    // Forgetting clears both places: every keyring entry and every file field.
    z->zapomnij();
    QVERIFY(zapisano.wait(kCzekaj));
    for (int i = 0; i < ZapamietaneHasla::kLiczbaPol; ++i) {
        const auto pole = ZapamietaneHasla::Pole(i);
        QVERIFY(wpisWPeku(pek->usluga(), ZapamietaneHasla::nazwaWpisu(pole)).isNull());
        QVERIFY(ZapamietaneHasla::zPliku(*ustawienia, pole).isEmpty());
    }
}

void TestPekKluczy::zapomnianeBezPekuUsuwanePrzyNastepnymStarcie()
{
    WYMAGA_SESJI("jest");
    const auto wpisDostepu = [this] {
        return wpisWPeku(pek->usluga(), ZapamietaneHasla::nazwaWpisu(ZapamietaneHasla::PoleDostepu));
    };
    QVERIFY(zapamietaneWPeku());
    {
        // A start whose keyring takes nothing (locked, as a session may find
        // it), with passwords in the file: it keeps to the file, and the user
        // forgets the passwords there.
        zapiszPlik({"a1", "b2", "c3", "a1"}, true);
        // Shares the service name with `pek`, so both look at the same entries; `awariaPoWpisach =
        // 0` makes it refuse from the very first entry.
        PekKluczy zablokowany(nullptr, pek->usluga());
        zablokowany.awariaPoWpisach = 0;
        ZapamietaneHasla z(ustawienia.get(), &zablokowany);
        QSignalSpy gotowe(&z, &ZapamietaneHasla::gotowe);
        z.wczytaj();
        QVERIFY(gotowe.wait(kCzekaj));
        // With the keyring refusing, the session keeps the passwords in the file.
        QCOMPARE(z.miejsce(), ZapamietaneHasla::WPliku);
        QSignalSpy zapisano(&z, &ZapamietaneHasla::zapisano);
        z.zapomnij();
        QVERIFY(zapisano.wait(kCzekaj));
        // "Remember" is switched off, so the next start has nothing to move or load.
        ustawienia->setValue(QStringLiteral("dane/wOgolePytajOHaslo"), false);
        // The refusing client removed nothing, so the old keyring entry is still there.
        QCOMPARE(wpisDostepu(), QByteArray("a1"));
    }
    // The next start that reaches the keyring deletes them, and says so,
    // though nothing is remembered any more.
    komunikaty.clear();
    auto z = nowe();
    wczytane(*z);
    // Waits with `QTRY` because the deletion and its message may come after `gotowe`.
    QTRY_COMPARE_WITH_TIMEOUT(komunikaty.filter(QStringLiteral("usunięto z niego teraz")).size(), 1, kCzekaj);
    for (int i = 0; i < ZapamietaneHasla::kLiczbaPol; ++i)
        QVERIFY(wpisWPeku(pek->usluga(), ZapamietaneHasla::nazwaWpisu(ZapamietaneHasla::Pole(i))).isNull());
    // Done once: a later start has nothing left to do.
    komunikaty.clear();
    auto kolejny = nowe();
    wczytane(*kolejny);
    // With the entries already gone, a further start gives no message.
    QCOMPARE(komunikaty.size(), 0);
}

void TestPekKluczy::staryPlikPrzenoszonyDoPeku_data()
{
    QTest::addColumn<Hasla>("hasla");
    QTest::newRow("every field") << Hasla{"dostep", "nowe", "stare", "dostep"};
    // Only the first field is set; the last field stays empty here even though other rows repeat
    // the first password in it.
    QTest::newRow("access password only") << Hasla{"tylko", "", "", ""};
    QTest::newRow("twenty characters") << Hasla{"abcdefghij0123456789", "", "", "abcdefghij0123456789"};
}

void TestPekKluczy::staryPlikPrzenoszonyDoPeku()
{
    WYMAGA_SESJI("jest");
    QFETCH(Hasla, hasla);
    zapiszPlik(hasla, true);

    auto z = nowe();
    // The load returns the file's passwords while moving them into the keyring.
    QCOMPARE(wczytane(*z), hasla);

    QCOMPARE(z->miejsce(), ZapamietaneHasla::WPeku);
    // Exactly one message, which says the passwords were moved.
    QCOMPARE(komunikaty.size(), 1);
    QVERIFY2(komunikaty.at(0).contains(QStringLiteral("przeniesiono")), qPrintable(komunikaty.at(0)));
    QSettings plik(ustawienia->fileName(), QSettings::IniFormat);
    for (int i = 0; i < ZapamietaneHasla::kLiczbaPol; ++i) {
        const auto pole = ZapamietaneHasla::Pole(i);
        QVERIFY(ZapamietaneHasla::zPliku(plik, pole).isEmpty());
        QCOMPARE(wpisWPeku(pek->usluga(), ZapamietaneHasla::nazwaWpisu(pole)), hasla[i]);
    }
    // "Remember" stays on: only where the passwords are has changed.
    QVERIFY(ZapamietaneHasla::czyZapamietywac(plik));
}

void TestPekKluczy::awariaWPolowiePrzenosinNieRuszaPliku_data()
{
    // How many entries the keyring accepts before refusing: none, some, or all but the last.
    QTest::addColumn<int>("poIlu");
    QTest::newRow("refused at the first entry") << 0;
    QTest::newRow("refused after two") << 2;
    QTest::newRow("refused before the last") << ZapamietaneHasla::kLiczbaPol - 1;
}

void TestPekKluczy::awariaWPolowiePrzenosinNieRuszaPliku()
{
    WYMAGA_SESJI("jest");
    QFETCH(int, poIlu);
    const Hasla hasla = {"dostep", "nowe", "stare", "dostep"};
    zapiszPlik(hasla, true);
    // A byte snapshot, so the file can be checked for being left exactly as it was.
    const QByteArray przed = tresc(ustawienia->fileName());
    pek->awariaPoWpisach = poIlu;

    auto z = nowe();
    QCOMPARE(wczytane(*z), hasla);

    // A partial move must leave the file byte-identical, with no field cleared early.
    QCOMPARE(tresc(ustawienia->fileName()), przed);
    QCOMPARE(z->miejsce(), ZapamietaneHasla::WPliku);
    QCOMPARE(komunikaty.size(), 1);
    QVERIFY2(komunikaty.at(0).contains(QStringLiteral("niedostępny")), qPrintable(komunikaty.at(0)));

    // The rest of this session keeps to the file, so the next save loses nothing either.
    const Hasla nowsze = {"dostep2", "", "", "dostep2"};
    QSignalSpy zapisano(z.get(), &ZapamietaneHasla::zapisano);
    // Because the session fell back to the file, this save writes there too.
    z->zapisz(nowsze, true);
    QVERIFY(zapisano.wait(kCzekaj));
    QSettings plik(ustawienia->fileName(), QSettings::IniFormat);
    for (int i = 0; i < ZapamietaneHasla::kLiczbaPol; ++i)
        QCOMPARE(ZapamietaneHasla::zPliku(plik, ZapamietaneHasla::Pole(i)), nowsze[i]);
    // The fallback was already reported during the load; the save adds no message.
    QCOMPARE(komunikaty.size(), 1);
}

void TestPekKluczy::bezPekuHaslaZostajaWPliku()
{
    WYMAGA_SESJI("brak");
    zapiszPlik(Hasla(), true);
    auto z = nowe();
    // Without a keyring even an empty load gives one message saying it is unavailable.
    QCOMPARE(wczytane(*z), Hasla());
    QCOMPARE(komunikaty.size(), 1);
    QVERIFY2(komunikaty.at(0).contains(QStringLiteral("niedostępny")), qPrintable(komunikaty.at(0)));

    // An earlier version's file, readable by everyone.
    const QFileDevice::Permissions wszyscy =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    // Group and others may read the file, to show that saving passwords tightens the permissions.
    QVERIFY(QFile::setPermissions(ustawienia->fileName(), wszyscy));
    const Hasla hasla = {"dostep", "nowe", "stare", "dostep"};
    QSignalSpy zapisano(z.get(), &ZapamietaneHasla::zapisano);
    z->zapisz(hasla, true);
    QVERIFY(zapisano.wait(kCzekaj));
    QCOMPARE(z->miejsce(), ZapamietaneHasla::WPliku);
    QSettings plik(ustawienia->fileName(), QSettings::IniFormat);
    for (int i = 0; i < ZapamietaneHasla::kLiczbaPol; ++i)
        QCOMPARE(ZapamietaneHasla::zPliku(plik, ZapamietaneHasla::Pole(i)), hasla[i]);
    // The file now holds the passwords: the user's alone, said once.
    QCOMPARE(QFile::permissions(ustawienia->fileName()) & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
             QFileDevice::Permissions());
    QCOMPARE(komunikaty.size(), 2);
    // The second message names the settings file that now holds the passwords.
    QVERIFY2(komunikaty.at(1).contains(ustawienia->fileName()), qPrintable(komunikaty.at(1)));
    // The keyring's absence is said once per session, not at every save.
    z->zapisz(hasla, true);
    // The spy already holds one emission; `wait` returns only on a new one from this second save.
    QVERIFY(zapisano.wait(kCzekaj));
    QCOMPARE(komunikaty.size(), 2);
}

void TestPekKluczy::bezPekuStartCzytaPlik()
{
    WYMAGA_SESJI("brak");
    const Hasla hasla = {"dostep", "", "stare", "dostep"};
    zapiszPlik(hasla, true);
    const QByteArray przed = tresc(ustawienia->fileName());

    auto z = nowe();
    QCOMPARE(wczytane(*z), hasla);
    // Reading without a keyring must not rewrite the file.
    QCOMPARE(tresc(ustawienia->fileName()), przed);
    // The single message is the keyring-unavailable notice.
    QCOMPARE(komunikaty.size(), 1);
}

// A keyring the user locked refuses new entries: the move is not made, the
// file stays as it was, and the session keeps to the file.
void TestPekKluczy::zablokowanyPekNieRuszaPliku()
{
    WYMAGA_SESJI("jest");
    // Locks the collection at the `login` path through the Secret Service D-Bus interface; the
    // command must exit with 0.
    QProcess zablokuj;
    zablokuj.start(QStringLiteral("dbus-send"),
                   {QStringLiteral("--session"), QStringLiteral("--print-reply"),
                    QStringLiteral("--dest=org.freedesktop.secrets"),
                    QStringLiteral("/org/freedesktop/secrets"),
                    QStringLiteral("org.freedesktop.Secret.Service.Lock"),
                    QStringLiteral("array:objpath:/org/freedesktop/secrets/collection/login")});
    QVERIFY(zablokuj.waitForFinished(kCzekaj));
    QCOMPARE(zablokuj.exitCode(), 0);

    const Hasla hasla = {"dostep", "nowe", "", "dostep"};
    zapiszPlik(hasla, true);
    const QByteArray przed = tresc(ustawienia->fileName());
    auto z = nowe();
    // The passwords still come back, read from the file.
    QCOMPARE(wczytane(*z), hasla);
    QCOMPARE(tresc(ustawienia->fileName()), przed);
    QCOMPARE(z->miejsce(), ZapamietaneHasla::WPliku);
    QCOMPARE(komunikaty.size(), 1);
    // The locked keyring took nothing for this case's service name.
    QVERIFY(wpisWPeku(pek->usluga(), ZapamietaneHasla::nazwaWpisu(ZapamietaneHasla::PoleDostepu)).isNull());
}

// No widgets are needed, so a `QCoreApplication` is enough to run the event loop the spies wait
// on.
QTEST_GUILESS_MAIN(TestPekKluczy)
#include "tst_pekkluczy.moc"
