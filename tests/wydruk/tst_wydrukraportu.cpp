// The report as PDF: written, laid out on A4, and readable by another
// program (poppler's pdfinfo, pdftotext and pdftoppm).
#include "cwydrukraportu.h"
#include "poppler.h"
#include "trescraportu.h"

#include <QFile>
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
                        << QStringList{"Raport konfiguracji",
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

    const QString info = Poppler::uruchom(QStringLiteral("pdfinfo"), {sciezka});
    QVERIFY2(!info.isEmpty(), "pdfinfo (poppler-utils) is missing or refused the file");
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+[12]\\n"))), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+59[0-9](\\.[0-9]+)? x 84[0-9]"))),
             qPrintable(info)); // A4 in points

    const QString tekst = Poppler::tekst(sciezka);
    for (const QString &t : teksty)
        QVERIFY2(tekst.contains(t), qPrintable(t + QStringLiteral(" not in:\n") + tekst));
    QVERIFY(!tekst.contains(QStringLiteral("Tajne!Haslo7")));

    // Rendered to an image that is not blank.
    const QImage strona = Poppler::pierwszaStrona(sciezka, katalog.filePath(QStringLiteral("strona")));
    QVERIFY2(!strona.isNull(), "pdftoppm gave no image");
    QVERIFY2(Poppler::ciemnePiksele(strona) > 500,
             qPrintable(QString::number(Poppler::ciemnePiksele(strona))));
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
