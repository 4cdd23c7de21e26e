// vrm4-cli --remembered-password against a real desktop keyring: the window's
// own code remembers the password (into the keyring, or into its settings
// file where no keyring answers), then the tool connects with it. Run inside
// a private D-Bus session (tests/keyring/sesja-pekow.sh), once with a keyring
// and once without; a case that needs the other kind of session skips itself.
#include "pekkluczy.h"
#include "plikustawien.h"
#include "simharness.h"
#include "uruchomieniecli.h"
#include "zapamietanehasla.h"

#include "../keyring/sesjatestowa.h"

#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace
{
const QString kHaslo = QStringLiteral("tajne7");
} // namespace

class TestCliPek : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void zapamietaneHaslo_data();
    void zapamietaneHaslo();
    void plikHaslaWykluczaZapamietane();
    void zmianaHaslaZapamietanym();

private:
    // Remembers `haslo` as the window does when it closes with "Zapamiętaj
    // hasło" set to `pamietaj`; false when the window's code did not finish.
    bool zapamietaj(const QString &haslo, bool pamietaj);

    std::unique_ptr<SimHarness> sim;
    std::unique_ptr<QTemporaryDir> katalog;
};

void TestCliPek::init()
{
    katalog = std::make_unique<QTemporaryDir>();
    QVERIFY(katalog->isValid());
    sim = std::make_unique<SimHarness>();
    QVERIFY2(sim->start(SimHarness::realLine()), qPrintable(sim->errorText()));
    sim->setPassword(kHaslo);
}

void TestCliPek::cleanup()
{
    if (sim && sim->running())
        sim->reportIfFailed();
    sim.reset();
    QVERIFY(usunWpisyOkna(15000));
    katalog.reset();
}

bool TestCliPek::zapamietaj(const QString &haslo, bool pamietaj)
{
    QSettings ustawienia(katalog->filePath(QLatin1String(PlikUstawien::nazwaPliku)), QSettings::IniFormat);
    ustawienia.setValue(QStringLiteral("dane/wOgolePytajOHaslo"), pamietaj);
    PekKluczy pek;
    ZapamietaneHasla zapamietane(&ustawienia, &pek);
    QSignalSpy zapisano(&zapamietane, &ZapamietaneHasla::zapisano);
    ZapamietaneHasla::Hasla hasla;
    hasla[ZapamietaneHasla::PoleDostepu] = haslo.toLatin1();
    zapamietane.zapisz(hasla, pamietaj);
    if (!zapisano.wait(15000))
        return false;
    ustawienia.sync();
    return true;
}

void TestCliPek::zapamietaneHaslo_data()
{
    QTest::addColumn<QByteArray>("sesja"); // where the case runs: "jest", "brak" or "" for both
    QTest::addColumn<bool>("pamietaj");
    QTest::addColumn<QString>("haslo");
    QTest::addColumn<int>("kod");
    QTest::addColumn<QString>("komunikat");

    QTest::newRow("from the keyring") << QByteArray("jest") << true << kHaslo << 0 << "";
    QTest::newRow("from the file where no keyring answers")
        << QByteArray("brak") << true << kHaslo << 0 << "";
    QTest::newRow("refused by the transmitter")
        << QByteArray("jest") << true << QStringLiteral("stare1") << 5 << "refused the access password";
    QTest::newRow("remembering off") << QByteArray() << false << kHaslo << 6 << "does not remember passwords";
    QTest::newRow("none in the keyring")
        << QByteArray("jest") << true << QString() << 6 << "remembers no access password";
    QTest::newRow("no keyring and none in the file")
        << QByteArray("brak") << true << QString() << 6 << "desktop keyring did not give";
}

void TestCliPek::zapamietaneHaslo()
{
    QFETCH(QByteArray, sesja);
    QFETCH(bool, pamietaj);
    QFETCH(QString, haslo);
    QFETCH(int, kod);
    QFETCH(QString, komunikat);
    if (!sesja.isEmpty() && sesjaPeku() != sesja)
        QSKIP("needs the other kind of session");

    QVERIFY(zapamietaj(haslo, pamietaj));
    const QString slad = katalog->filePath(QStringLiteral("slad.txt"));
    // VRM4_PASSWORD would be the wrong one: the option decides.
    const UruchomienieCli u = UruchomienieCli::uruchom(
        {"--port", sim->slavePath(), "--trace", slad, "--remembered-password", "info"},
        {QStringLiteral("VRM4_PASSWORD=zle")}, katalog->path());
    QVERIFY2(u.skonczone, qPrintable(u.bledy));
    QVERIFY2(u.kod == kod, qPrintable(QStringLiteral("exit %1: %2").arg(u.kod).arg(u.bledy)));
    QVERIFY2(u.bledy.contains(komunikat), qPrintable(u.bledy));
    if (kod == 0)
        QVERIFY2(u.wyjscie.contains(QLatin1String("SIM: READY")), qPrintable(u.wyjscie));
    // Without a password there is no connection; with one, it is never shown.
    QFile f(slad);
    const QByteArray ruch = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    QCOMPARE(ruch.isEmpty(), kod == 6);
    if (!haslo.isEmpty()) {
        for (const QByteArray &tekst : {u.wyjscie.toUtf8(), u.bledy.toUtf8(), ruch})
            QVERIFY2(!tekst.contains(haslo.toLatin1()), tekst.constData());
    }
    // Only read: what the window keeps stays as it was.
    if (sesjaPeku() == "jest" && pamietaj && !haslo.isEmpty())
        QCOMPARE(wpisWPeku(QLatin1String(PekKluczy::kUsluga),
                           ZapamietaneHasla::nazwaWpisu(ZapamietaneHasla::PoleDostepu)),
                 haslo.toLatin1());
}

void TestCliPek::plikHaslaWykluczaZapamietane()
{
    const UruchomienieCli u = UruchomienieCli::uruchom(
        {"--port", sim->slavePath(), "--remembered-password", "--password-file", "/dev/null", "info"}, {},
        katalog->path());
    QCOMPARE(u.kod, 2);
    QVERIFY2(u.bledy.contains(QLatin1String("use one of them")), qPrintable(u.bledy));
}

// A password changed with the remembered one as the old: the change is made,
// and the user is told that the window still holds the old one, which this
// tool only reads.
void TestCliPek::zmianaHaslaZapamietanym()
{
    QVERIFY(zapamietaj(kHaslo, true));
    const UruchomienieCli u =
        UruchomienieCli::uruchom({"--port", sim->slavePath(), "--remembered-password", "password", "change"},
                                 {QStringLiteral("VRM4_NEW_PASSWORD=nowe8")}, katalog->path());
    QVERIFY2(u.skonczone, qPrintable(u.bledy));
    QVERIFY2(u.kod == 0, qPrintable(QStringLiteral("exit %1: %2").arg(u.kod).arg(u.bledy)));
    QVERIFY2(u.bledy.contains(QLatin1String("still remembers the old access password")), qPrintable(u.bledy));
    QCOMPARE(sim->stateOnDisk().haslo, QStringLiteral("nowe8"));
    if (sesjaPeku() == "jest")
        QCOMPARE(wpisWPeku(QLatin1String(PekKluczy::kUsluga),
                           ZapamietaneHasla::nazwaWpisu(ZapamietaneHasla::PoleDostepu)),
                 kHaslo.toLatin1());
}

QTEST_GUILESS_MAIN(TestCliPek)
#include "tst_cli_pek.moc"
