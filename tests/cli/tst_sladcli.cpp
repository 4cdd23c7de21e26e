// The --trace file and the window's connection log record one exchange the
// same way: the same worker entries, line for line, in the one format.
#include "../engine_worker/stanowisko.h"
#include "cdziennikpolaczen.h"
#include "csladcli.h"
#include "liniepliku.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

class TestSladCli : public QObject
{
    Q_OBJECT
private slots:
    void tenSamFormatCoDziennik();
};

void TestSladCli::tenSamFormatCoDziennik()
{
    QTemporaryDir katalog;
    const QString plikSladu = katalog.filePath(QStringLiteral("slad.txt"));
    const QString folderLogow = katalog.filePath(QStringLiteral("logs"));
    CSladCli slad;
    QString blad;
    QVERIFY2(slad.otworz(plikSladu, &blad), qPrintable(blad));
    CDziennikPolaczen dziennik(folderLogow, nullptr);

    // A real worker on a pseudo-terminal: a password refused, a reply in two
    // reads with a secret and a frame in it, a command left unanswered.
    Stanowisko s;
    connect(&s.gdaka, &CGdaka::rnijWLog, &dziennik, &CDziennikPolaczen::zapisz);
    connect(&s.gdaka, &CGdaka::rnijWLog, this, [&slad](const WpisRuchu &w) { slad.zapisz(w); });
    QVERIFY(s.otworz());
    dziennik.nowePolaczenie(s.parametry().nazwaPortu);
    s.gdaka.pognaj(polecenie("DOST:1,Tajne1;"));
    QVERIFY(s.pty.waitFor("DOST:1,Tajne1;"));
    s.pty.write("\r\nERROR\r\n");
    QVERIFY(s.czekajNaPaski(1));
    s.gdaka.pognaj(polecenie("CONFIG"));
    QVERIFY(s.pty.waitFor("CONFIG"));
    s.pty.write("\r\nPIN:12");
    QVERIFY(QTest::qWaitFor([&] { return s.wpisy(RWOdebrane).count() == 2; }, 5000));
    s.pty.write("34;I11\x1c"
                "Po\xc5\xbc"
                "ar\x1e\r\nOK\r\n");
    QVERIFY(s.czekajNaWyniki(1));
    s.gdaka.pognaj(polecenie("AT+CSQ\r", 100));
    QVERIFY(s.czekajNaPaski(3));
    QCOMPARE(slad.zamknij(), QString());
    dziennik.czekajNaZapis();

    const QStringList zeSladu = liniePliku(plikSladu);
    const QStringList pliki = QDir(folderLogow).entryList({QStringLiteral("*.log")}, QDir::Files);
    QCOMPARE(pliki.size(), 1);
    QStringList zDziennika = liniePliku(QDir(folderLogow).filePath(pliki.at(0)));
    // The log opens with the port it was written for; the rest is the same.
    QVERIFY(!zDziennika.isEmpty());
    QVERIFY2(zDziennika.takeFirst().endsWith(QLatin1String(" NOTE Port: ") + s.parametry().nazwaPortu),
             qPrintable(zDziennika.join('\n')));
    QCOMPARE(zeSladu, zDziennika);

    const QString razem = zeSladu.join(QLatin1Char('\n'));
    QVERIFY2(!razem.contains(QLatin1String("Tajne1")) && !razem.contains(QLatin1String("1234")),
             qPrintable(razem));
    const QRegularExpression linia(
        QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}Z (TX|RX|REJ|TMO|NOTE) .*$"));
    for (const QString &l : zeSladu)
        QVERIFY2(linia.match(l).hasMatch(), qPrintable(l));
    QVERIFY2(razem.contains(QLatin1String(" TX DOST:1,***;\n")), qPrintable(razem));
    QVERIFY2(razem.contains(QLatin1String(" REJ \\r\\nERROR\\r\\n [pattern ERROR, after ")),
             qPrintable(razem));
    QVERIFY2(razem.contains(QStringLiteral(" RX ;I11<FS>Pożar<RS>\\r\\nOK\\r\\n\n")), qPrintable(razem));
    QVERIFY2(razem.endsWith(QLatin1String(" TMO AT+CSQ\\r [no answer within 100 ms]")), qPrintable(razem));
}

QTEST_GUILESS_MAIN(TestSladCli)
#include "tst_sladcli.moc"
