// The report as PDF: written, laid out on A4, and readable by another
// program (poppler's pdfinfo, pdftotext and pdftoppm).
#include "cwydrukraportu.h"
#include "trescraportu.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace
{
DaneRaportu przykladowe()
{
    DaneRaportu d;
    DaneKonfiguracji &k = d.konfiguracja;
    k.adresaci[0].tel = QStringLiteral("48600100200");
    k.adresaci[0].aktywny = true;
    k.adresaci[0].zdarzenia = QStringLiteral("01000000000100001");
    k.adresaci[0].czyIOaktywny = {true, false, true, false, false};
    k.adresaci[0].trescIOsmsa = {QStringLiteral("Pożar hala A"), QString(),
                                 QStringLiteral("Awaria zasilania"), QString(), QString()};
    k.adresaci[1].tel = QStringLiteral("48500400300");
    k.adresaci[1].aktywny = true;
    k.adresaci[1].zdarzenia = QStringLiteral("00000000000100000");
    k.ile = 10;
    k.okno = 4;
    k.ustawHaslo(QStringLiteral("Tajne!Haslo7"));
    d.wersjaNarzedzia = TrescRaportu::wersjaNarzedzia();
    d.kiedy = QDateTime(QDate(2026, 3, 14), QTime(9, 26));
    d.obiekt = QStringLiteral("Hala 3, ul. Długa 5, Kraków");
    d.instalator = QStringLiteral("Jan Kowalski");
    d.wersjaAplikacji = QStringLiteral("2.10");
    d.stanSim = QStringLiteral("READY");
    d.jezykSms = 0;
    d.sygnal = {-71, -69, -75, -67};
    return d;
}

// Runs a poppler tool; its standard output.
QString poppler(const QString &program, const QStringList &argumenty)
{
    if (QStandardPaths::findExecutable(program).isEmpty())
        return QString();
    QProcess p;
    p.start(program, argumenty);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}
} // namespace

class TstWydrukRaportu : public QObject
{
    Q_OBJECT

private slots:
    void pdf_data();
    void pdf();
    void nieudanyZapisNieNiszczyPliku();
};

void TstWydrukRaportu::pdf_data()
{
    QTest::addColumn<QString>("jezyk");
    QTest::addColumn<QStringList>("teksty");
    const QString odcisk = TrescRaportu::odcisk(przykladowe().konfiguracja);
    QTest::newRow("pl") << "pl"
                        << QStringList{"nadajnika VRM-4",
                                       "Jan Kowalski",
                                       "Długa 5",
                                       "+48600100200",
                                       "Alarm pożarowy",
                                       "Pożar hala A",
                                       "10 SMS na okres 1 godzina",
                                       odcisk,
                                       "Podpis instalatora"};
    QTest::newRow("en") << "en" << QStringList{"VRM-4 transmitter",    "Jan Kowalski",      "Fire alarm",
                                               "Pożar hala A",         "10 SMS per 1 hour", odcisk,
                                               "Installer's signature"};
}

void TstWydrukRaportu::pdf()
{
    QFETCH(QString, jezyk);
    QFETCH(QStringList, teksty);
    QTemporaryDir katalog;
    QVERIFY(katalog.isValid());
    const QString sciezka = katalog.filePath(QStringLiteral("raport.pdf"));
    QCOMPARE(CWydrukRaportu::zapiszPdf(TrescRaportu::html(przykladowe(), jezyk), sciezka), QString());

    QFile plik(sciezka);
    QVERIFY(plik.open(QIODevice::ReadOnly));
    QVERIFY(plik.read(5) == "%PDF-");

    const QString info = poppler(QStringLiteral("pdfinfo"), {sciezka});
    QVERIFY2(!info.isEmpty(), "pdfinfo (poppler-utils) is missing or refused the file");
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+[12]\\n"))), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+59[0-9](\\.[0-9]+)? x 84[0-9]"))),
             qPrintable(info)); // A4 in points

    // The layout wraps long cells and sets "fi" as one glyph: short texts only.
    const QString tekst = poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), sciezka, "-"})
                              .replace(QChar(0xFB01), QLatin1String("fi"));
    for (const QString &t : teksty)
        QVERIFY2(tekst.contains(t), qPrintable(t + QStringLiteral(" not in:\n") + tekst));
    QVERIFY(!tekst.contains(QStringLiteral("Tajne!Haslo7")));

    // Rendered to an image that is not blank.
    const QString obraz = katalog.filePath(QStringLiteral("strona"));
    poppler(QStringLiteral("pdftoppm"),
            {"-png", "-r", "80", "-f", "1", "-l", "1", "-singlefile", sciezka, obraz});
    QImage strona(obraz + QStringLiteral(".png"));
    QVERIFY2(!strona.isNull(), "pdftoppm gave no image");
    int ciemne = 0;
    for (int y = 0; y < strona.height(); y += 2) {
        for (int x = 0; x < strona.width(); x += 2)
            ciemne += qGray(strona.pixel(x, y)) < 128 ? 1 : 0;
    }
    QVERIFY2(ciemne > 500, qPrintable(QString::number(ciemne)));

    // Saved for the documentation when VRM4_ZRZUTY names a folder.
    const QString folder = qEnvironmentVariable("VRM4_ZRZUTY");
    if (!folder.isEmpty())
        QVERIFY(strona.save(QDir(folder).filePath(QStringLiteral("raport-%1.png").arg(jezyk))));
}

void TstWydrukRaportu::nieudanyZapisNieNiszczyPliku()
{
    QTemporaryDir katalog;
    QVERIFY(katalog.isValid());
    const QString brak = katalog.filePath(QStringLiteral("nie/ma/takiego/folderu/raport.pdf"));
    QVERIFY(!CWydrukRaportu::zapiszPdf(QStringLiteral("<p>x</p>"), brak).isEmpty());
    QVERIFY(!QFile::exists(brak));
}

QTEST_MAIN(TstWydrukRaportu)
#include "tst_wydrukraportu.moc"
