// Connection logs as files: where they go, one per connection, what a line
// looks like, that only the newest are kept and that a folder that cannot be
// written is reported once and stops nothing.
#include "../support/liniepliku.h"
#include "cdziennikpolaczen.h"
#include "cpisarzdziennika.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace
{
// Only *.log files, sorted by name; the tests rely on the file of a later connection sorting after
// an earlier one.
QStringList pliki(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.log")}, QDir::Files, QDir::Name);
}

} // namespace

class TestDziennikPolaczen : public QObject
{
    Q_OBJECT
private slots:
    void folderZeZmiennej_data();
    void folderZeZmiennej();
    void linia_data();
    void linia();
    void plikNaPolaczenie();
    void zostajeTrzydziesci();
    void zegarCofnietyNieUsuwaNowego();
    void bladZgloszonyRaz();
};

void TestDziennikPolaczen::folderZeZmiennej_data()
{
    QTest::addColumn<QByteArray>("zmienna");
    QTest::addColumn<QString>("folder");
    // An absolute value gets vrm4/logs appended. Empty or relative values fall back to
    // ~/.local/state.
    QTest::newRow("ustawiona") << QByteArray("/srv/stan") << QStringLiteral("/srv/stan/vrm4/logs");
    QTest::newRow("pusta") << QByteArray() << QDir::homePath() + QStringLiteral("/.local/state/vrm4/logs");
    QTest::newRow("wzgledna pominieta")
        << QByteArray("stan") << QDir::homePath() + QStringLiteral("/.local/state/vrm4/logs");
}

void TestDziennikPolaczen::folderZeZmiennej()
{
    QFETCH(QByteArray, zmienna);
    QFETCH(QString, folder);
    // The old value is put back before comparing, so a failed QCOMPARE does not leave the variable
    // changed for the next rows.
    const QByteArray bylo = qgetenv("XDG_STATE_HOME");
    if (zmienna.isEmpty())
        qunsetenv("XDG_STATE_HOME");
    else
        qputenv("XDG_STATE_HOME", zmienna);
    const QString wynik = CDziennikPolaczen::folderDomyslny();
    qputenv("XDG_STATE_HOME", bylo);
    QCOMPARE(wynik, folder);
}

WpisRuchu wKwadransie(WpisRuchu wpis)
{
    // 09:05:07.123 at UTC+1 (3600 s) is 08:05:07.123 UTC, the prefix linia expects.
    wpis.czas = QDateTime(QDate(2026, 12, 13), QTime(9, 5, 7, 123), Qt::OffsetFromUTC, 3600);
    return wpis;
}

void TestDziennikPolaczen::linia_data()
{
    QTest::addColumn<WpisRuchu>("wpis");
    QTest::addColumn<QString>("reszta");
    QTest::newRow("rozkaz") << wKwadransie(WpisRuchu::wyslane("AT+CSQ\r", QStringLiteral("CjakoscSygnalu")))
                            << QStringLiteral(" TX AT+CSQ\\r");
    QTest::newRow("odpowiedz") << wKwadransie(
                                      WpisRuchu::odebrane("\r\n+CSQ: 21,99\r\n\r\nOK\r\n",
                                                          QStringLiteral("\r\n+CSQ: 21,99\r\n\r\nOK\r\n"),
                                                          QStringLiteral("CjakoscSygnalu")))
                               << QStringLiteral(" RX \\r\\n+CSQ: 21,99\\r\\n\\r\\nOK\\r\\n");
    // The 250 ms wait is written with one decimal, "250.0 ms", after the pattern that matched.
    QTest::newRow("odmowa z czasem") << wKwadransie(WpisRuchu::odrzucone(
                                            QStringLiteral("ERROR"), QStringLiteral("ERROR"), 250, QString()))
                                     << QStringLiteral(" REJ ERROR [pattern ERROR, after 250.0 ms]");
    QTest::newRow("stan") << wKwadransie(WpisRuchu::uwaga(QStringLiteral("Odpytywanie CSQ")))
                          << QStringLiteral(" NOTE Odpytywanie CSQ");
    // The literal is split after \x1c because a hex escape would otherwise swallow the following
    // "A". The bytes 0x1c and 0x1e appear in the file as <FS> and <RS>.
    QTest::newRow("ramka") << wKwadransie(WpisRuchu::odebrane("I11\x1c"
                                                              "A\x1e",
                                                              QStringLiteral("I11\x1c"
                                                                             "A\x1e"),
                                                              QString()))
                           << QStringLiteral(" RX I11<FS>A<RS>");
}

// Each entry lands in the file as one line: UTC time with milliseconds, then
// the kind and the text on one line.
void TestDziennikPolaczen::linia()
{
    QFETCH(WpisRuchu, wpis);
    QFETCH(QString, reszta);
    QTemporaryDir katalog;
    CDziennikPolaczen dziennik(katalog.path(), nullptr);
    dziennik.nowePolaczenie(QStringLiteral("/dev/ttyUSB0"));
    dziennik.zapisz(wpis);
    dziennik.czekajNaZapis();
    const QStringList p = pliki(katalog.path());
    QCOMPARE(p.size(), 1);
    const QStringList l = liniePliku(QDir(katalog.path()).filePath(p.at(0)));
    QCOMPARE(l.size(), 2);
    QCOMPARE(l.at(1), QStringLiteral("2026-12-13T08:05:07.123Z") + reszta);
}

void TestDziennikPolaczen::plikNaPolaczenie()
{
    QTemporaryDir katalog;
    const QString folder = katalog.filePath(QStringLiteral("stan/vrm4/logs"));
    CDziennikPolaczen dziennik(folder, nullptr);
    // Before any connection there is no file to write to.
    dziennik.zapisz(WpisRuchu::uwaga(QStringLiteral("przed")));
    dziennik.czekajNaZapis();
    QVERIFY(pliki(folder).isEmpty());

    dziennik.nowePolaczenie(QStringLiteral("/dev/ttyUSB0"));
    dziennik.zapisz(WpisRuchu::wyslane("AT\r", QStringLiteral("CPollAT")));
    // Each nowePolaczenie starts a new file; entries after it go there, not to the previous one.
    dziennik.nowePolaczenie(QStringLiteral("/dev/ttyUSB1"));
    dziennik.zapisz(
        WpisRuchu::odebrane("\r\nOK\r\n", QStringLiteral("\r\nOK\r\n"), QStringLiteral("CPollAT")));
    dziennik.czekajNaZapis();

    const QStringList p = pliki(folder);
    QCOMPARE(p.size(), 2);
    for (const QString &n : p)
        QVERIFY2(CPisarzDziennika::czyNaszPlik(n), qPrintable(n));
    const QStringList pierwszy = liniePliku(QDir(folder).filePath(p.at(0)));
    const QStringList drugi = liniePliku(QDir(folder).filePath(p.at(1)));
    QCOMPARE(pierwszy.size(), 2);
    QVERIFY(pierwszy.at(0).endsWith(QLatin1String(" NOTE Port: /dev/ttyUSB0")));
    QVERIFY(pierwszy.at(1).endsWith(QLatin1String(" TX AT\\r")));
    QCOMPARE(drugi.size(), 2);
    QVERIFY(drugi.at(1).endsWith(QLatin1String(" RX \\r\\nOK\\r\\n")));
    // Traffic holds numbers and messages: the user's alone.
    QCOMPARE(QFile::permissions(QDir(folder).filePath(p.at(0))) &
                 (QFileDevice::ReadOther | QFileDevice::ReadGroup),
             QFileDevice::Permissions());
}

void TestDziennikPolaczen::zostajeTrzydziesci()
{
    QTemporaryDir katalog;
    const QString folder = katalog.path();
    // 35 older logs and a file that is not ours.
    for (int i = 0; i < 35; ++i) {
        QFile f(QDir(folder).filePath(
            CPisarzDziennika::nazwaPliku(QDateTime(QDate(2025, 1, 1), QTime(0, 0)).addSecs(i * 60))));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QFile obcy(QDir(folder).filePath(QStringLiteral("notatki.log")));
    QVERIFY(obcy.open(QIODevice::WriteOnly));
    obcy.close();

    CDziennikPolaczen dziennik(folder, nullptr);
    dziennik.nowePolaczenie(QStringLiteral("p"));
    dziennik.czekajNaZapis();
    const QStringList p = pliki(folder);
    QVERIFY(p.contains(QStringLiteral("notatki.log")));
    // notatki.log is neither counted nor removed. With 35 old files plus the new one, keeping
    // thirty removes the six oldest, 00:00 to 00:05.
    QCOMPARE(p.size(), CPisarzDziennika::kZachowanePliki + 1);
    // The oldest went; the new one is there.
    QVERIFY(!p.contains(CPisarzDziennika::nazwaPliku(QDateTime(QDate(2025, 1, 1), QTime(0, 5)))));
    QVERIFY(p.contains(CPisarzDziennika::nazwaPliku(QDateTime(QDate(2025, 1, 1), QTime(0, 6)))));
    // The file is named when the connection opens, which may be the second before this check runs.
    QVERIFY(p.contains(CPisarzDziennika::nazwaPliku(QDateTime::currentDateTime())) ||
            p.contains(CPisarzDziennika::nazwaPliku(QDateTime::currentDateTime().addSecs(-1))));
}

void TestDziennikPolaczen::zegarCofnietyNieUsuwaNowego()
{
    // A clock that ran years ahead and was set right: 35 files named in
    // 2030, the one named latest written longest ago. The new file has the
    // smallest name of all, and is the newest.
    QTemporaryDir katalog;
    const QString folder = katalog.path();
    const QDateTime teraz = QDateTime::currentDateTime();
    const auto nazwa = [](int i) {
        return CPisarzDziennika::nazwaPliku(QDateTime(QDate(2030, 1, 1), QTime(0, 0)).addSecs(i * 60));
    };
    for (int i = 0; i < 35; ++i) {
        QFile f(QDir(folder).filePath(nazwa(i)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // File i was modified i+1 hours ago, so nazwa(0) is the newest old file and nazwa(34) the
        // oldest, though its name sorts last.
        QVERIFY(f.setFileTime(teraz.addSecs(-3600 * (i + 1)), QFileDevice::FileModificationTime));
    }
    CDziennikPolaczen dziennik(folder, nullptr);
    dziennik.nowePolaczenie(QStringLiteral("p"));
    dziennik.zapisz(WpisRuchu::uwaga(QStringLiteral("linia")));
    dziennik.czekajNaZapis();
    const QStringList p = pliki(folder);
    // There is no foreign file here, so the count equals kZachowanePliki exactly.
    QCOMPARE(p.size(), CPisarzDziennika::kZachowanePliki);
    QVERIFY(p.contains(CPisarzDziennika::nazwaPliku(QDateTime::currentDateTime())) ||
            p.contains(CPisarzDziennika::nazwaPliku(QDateTime::currentDateTime().addSecs(-1))));
    // The ones written longest ago went, whatever their names.
    for (int i = 0; i < 35; ++i)
        QVERIFY2(p.contains(nazwa(i)) == (i < CPisarzDziennika::kZachowanePliki - 1), qPrintable(nazwa(i)));
}

void TestDziennikPolaczen::bladZgloszonyRaz()
{
    // A plain file where the folder should be: nothing can be written.
    QTemporaryDir katalog;
    const QString zajete = katalog.filePath(QStringLiteral("plik"));
    QFile f(zajete);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    // The folder lies under a regular file, so it can never be created.
    CDziennikPolaczen dziennik(zajete + QStringLiteral("/logs"), nullptr);
    QSignalSpy bledy(&dziennik, &CDziennikPolaczen::bladZapisu);
    dziennik.nowePolaczenie(QStringLiteral("p"));
    // Five failing writes test that repeats do not raise the signal again.
    for (int i = 0; i < 5; ++i)
        dziennik.zapisz(WpisRuchu::uwaga(QStringLiteral("linia")));
    dziennik.czekajNaZapis();
    // QTRY_COMPARE spins the event loop until the report is delivered or the wait times out.
    QTRY_COMPARE(bledy.count(), 1);
    QVERIFY(bledy.at(0).at(0).toString().contains(zajete));
    // Every write has been tried by now and its report delivered.
    dziennik.czekajNaZapis();
    QCoreApplication::processEvents();
    QCOMPARE(bledy.count(), 1);
}

QTEST_GUILESS_MAIN(TestDziennikPolaczen)
#include "tst_dziennikpolaczen.moc"
