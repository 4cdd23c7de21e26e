// The report as PDF: written, laid out on A4, and readable by another
// program (poppler's pdfinfo, pdftotext and pdftoppm).
#include "cwydrukraportu.h"
#include "poppler.h"
#include "przykladowyraport.h"
#include "trescraportu.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QtTest>

class TstWydrukRaportu : public QObject
{
    Q_OBJECT

private slots:
    void pdf_data();
    void pdf();
    void nieudanyZapisNieNiszczyPliku();
    void komorkiZMarginesem();
};

// The page is laid out from the HTML as Qt reads it: every table's cells
// keep their text off the borders.
void TstWydrukRaportu::komorkiZMarginesem()
{
    QTextDocument dokument;
    dokument.setHtml(TrescRaportu::html(przykladowyRaport(), QStringLiteral("pl")));
    int tabel = 0;
    for (QTextBlock b = dokument.begin(); b.isValid(); b = b.next()) {
        QTextCursor kursor(b);
        QTextTable *tabela = kursor.currentTable();
        // Every block inside a table gives that table again; counting only when the cursor is at
        // the table's first position counts each table once.
        if (tabela == nullptr || kursor.position() != tabela->firstPosition())
            continue;
        ++tabel;
        for (int r = 0; r < tabela->rows(); ++r) {
            for (int k = 0; k < tabela->columns(); ++k) {
                const QTextTableCellFormat komorka = tabela->cellAt(r, k).format().toTableCellFormat();
                // The message gives the table's order and the cell's row and column, so a failure
                // points at the cell without padding.
                QVERIFY2(komorka.leftPadding() >= 2 && komorka.topPadding() >= 2,
                         qPrintable(QStringLiteral("table %1 cell %2,%3").arg(tabel).arg(r).arg(k)));
            }
        }
    }
    // The sample report gives exactly three tables; if its layout gains or loses one, this count
    // has to change with it.
    QCOMPARE(tabel, 3);
}

void TstWydrukRaportu::pdf_data()
{
    QTest::addColumn<QString>("jezyk");
    QTest::addColumn<QStringList>("teksty");
    // The fingerprint is computed from the sample's configuration, so both rows expect whatever
    // TrescRaportu::odcisk gives for it.
    const QString odcisk = TrescRaportu::odcisk(przykladowyRaport().konfiguracja);
    QTest::newRow("pl") << "pl"
                        << QStringList{"Raport konfiguracji",
                                       "Jan Kowalski",
                                       "Długa 5",
                                       "+48600100200",
                                       "Alarm pożarowy",
                                       "Pożar hala <A>",
                                       "10 SMS na okres 1 godzina",
                                       odcisk,
                                       "Podpis instalatora"};
    // The English row shares the installer's name and "Pożar hala <A>" with the Polish one: that
    // text is printed as entered, and its angle brackets must come out as text.
    QTest::newRow("en") << "en" << QStringList{"VRM-4 transmitter",    "Jan Kowalski",      "Fire alarm",
                                               "Pożar hala <A>",       "10 SMS per 1 hour", odcisk,
                                               "Installer's signature"};
}

void TstWydrukRaportu::pdf()
{
    QFETCH(QString, jezyk);
    QFETCH(QStringList, teksty);
    QTemporaryDir katalog;
    QVERIFY(katalog.isValid());
    const QString sciezka = katalog.filePath(QStringLiteral("raport.pdf"));
    // zapiszPdf returns an empty string on success and a reason on failure, which
    // nieudanyZapisNieNiszczyPliku also relies on.
    QCOMPARE(CWydrukRaportu::zapiszPdf(TrescRaportu::html(przykladowyRaport(), jezyk), sciezka), QString());

    QFile plik(sciezka);
    QVERIFY(plik.open(QIODevice::ReadOnly));
    // The five-byte PDF header check catches a file that was written but holds something else,
    // before any poppler tool runs.
    QVERIFY(plik.read(5) == "%PDF-");

    const QString info = Poppler::uruchom(QStringLiteral("pdfinfo"), {sciezka});
    // An empty result is read as pdfinfo missing or failing, so the test stops with that message
    // rather than on the patterns below.
    QVERIFY2(!info.isEmpty(), "pdfinfo (poppler-utils) is missing or refused the file");
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+[12]\\n"))), qPrintable(info));
    // A4 is about 595 by 842 points; the pattern accepts 590–599 by 840–849, so small rounding in
    // the page size still passes.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+59[0-9](\\.[0-9]+)? x 84[0-9]"))),
             qPrintable(info)); // A4 in points

    const QString tekst = Poppler::tekst(sciezka);
    for (const QString &t : teksty)
        QVERIFY2(tekst.contains(t), qPrintable(t + QStringLiteral(" not in:\n") + tekst));
    // This string must be absent from the extracted text in both languages.
    QVERIFY(!tekst.contains(QStringLiteral("Tajne!Haslo7")));

    // Rendered to an image that is not blank.
    const QImage strona = Poppler::pierwszaStrona(sciezka, katalog.filePath(QStringLiteral("strona")));
    QVERIFY2(!strona.isNull(), "pdftoppm gave no image");
    // More than 500 dark pixels tells a drawn page from an empty one; the count goes into the
    // message to show how far off a failure was.
    QVERIFY2(Poppler::ciemnePiksele(strona) > 500,
             qPrintable(QString::number(Poppler::ciemnePiksele(strona))));
}

void TstWydrukRaportu::nieudanyZapisNieNiszczyPliku()
{
    QTemporaryDir katalog;
    QVERIFY(katalog.isValid());
    // The folders in this path do not exist inside the fresh temporary directory, so the write
    // must fail.
    const QString brak = katalog.filePath(QStringLiteral("nie/ma/takiego/folderu/raport.pdf"));
    QVERIFY(!CWydrukRaportu::zapiszPdf(QStringLiteral("<p>x</p>"), brak).isEmpty());
    // A failed write leaves no file at the path.
    QVERIFY(!QFile::exists(brak));
}

QTEST_MAIN(TstWydrukRaportu)
#include "tst_wydrukraportu.moc"
