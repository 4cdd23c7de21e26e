// The signal graph as the installer sees it: the levels of the last 10
// minutes in unbroken runs, a mark where a poll got no level, the summary
// line, and the CSV export.
#include "cwykressygnalu.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtTest>

VRM4_WYKRESY_UZYJ

namespace
{
const qint64 kStart = QDateTime(QDate(2026, 12, 13), QTime(9, 0)).toMSecsSinceEpoch();

// Levels every 3 s for 12 minutes with a few polls without a level, as an
// antenna is moved from a basement corner to a window.
CHistoriaSygnalu przesuwanaAntena()
{
    CHistoriaSygnalu h;
    for (int i = 0; i < 240; ++i) {
        const qint64 t = kStart + qint64(i) * 3000;
        if (i == 120 || i == 121 || i == 200)
            h.dodaj(CHistoriaSygnalu::pomiar(t, i == 200 ? QStringList{} : QStringList{"99", "99"}));
        else
            h.dodaj(CHistoriaSygnalu::pomiar(t, {QString::number(3 + i / 12), QString::number(i % 4)}));
    }
    return h;
}

int niepusteOdcinki(const CWykresSygnalu &w)
{
    int n = 0;
    for (QLineSeries *s : w.odcinki)
        n += s->count() > 0 ? 1 : 0;
    return n;
}
} // namespace

class TestWykresSygnalu : public QObject
{
    Q_OBJECT
private slots:
    void punktyIBraki();
    void podsumowanie();
    void pusty();
    void eksportCsv();
    void eksportWOstatnimFolderze();
    void zrzut_data();
    void zrzut();
};

void TestWykresSygnalu::punktyIBraki()
{
    const CHistoriaSygnalu h = przesuwanaAntena();
    CWykresSygnalu w(&h);
    const qint64 koniec = kStart + 239 * 3000;
    w.odswiez(koniec);
    // The 10 minutes up to the last poll: 201 polls, 3 without a level.
    QCOMPARE(w.punkty->count() + w.braki->count(), 201);
    QCOMPARE(w.braki->count(), 3);
    // Each gap breaks the line: runs 39-119, 122-199, 201-239.
    QCOMPARE(niepusteOdcinki(w), 3);
    // Marks sit below every real level, never at -999.
    for (const QPointF &p : w.braki->points())
        QVERIFY(p.y() < -113 && p.y() > -116);
    for (const QPointF &p : w.punkty->points())
        QVERIFY(p.y() >= -113 && p.y() <= -51);

    // A later window with the gaps behind it draws one run, the old lines emptied.
    w.odswiez(koniec + 9 * 60 * 1000);
    QCOMPARE(niepusteOdcinki(w), 1);
    QCOMPARE(w.braki->count(), 0);
}

void TestWykresSygnalu::podsumowanie()
{
    CHistoriaSygnalu h;
    h.dodaj(CHistoriaSygnalu::pomiar(kStart, {"5", "0"}));          // -103
    h.dodaj(CHistoriaSygnalu::pomiar(kStart + 3000, {}));           // no level
    h.dodaj(CHistoriaSygnalu::pomiar(kStart + 6000, {"20", "2"}));  // -73
    h.dodaj(CHistoriaSygnalu::pomiar(kStart + 9000, {"14", "99"})); // -85
    CWykresSygnalu w(&h);
    w.odswiez(kStart + 9000);
    const QString t = w.etykietaStatystyki->text();
    QVERIFY2(t.contains(QStringLiteral("Obecny: -85 dBm (średni)")), qPrintable(t));
    QVERIFY2(t.contains(QStringLiteral("Najniższy: -103 dBm")), qPrintable(t));
    QVERIFY2(t.contains(QStringLiteral("Średni: -87.0 dBm")), qPrintable(t));
    QVERIFY2(t.contains(QStringLiteral("Najwyższy: -73 dBm")), qPrintable(t));
    QVERIFY2(t.contains(QStringLiteral("BER: ?")), qPrintable(t));
    QVERIFY2(t.contains(QStringLiteral("Bez poziomu: 1 z 4")), qPrintable(t));
}

void TestWykresSygnalu::pusty()
{
    CHistoriaSygnalu h;
    CWykresSygnalu w(&h);
    w.odswiez(kStart);
    QCOMPARE(w.punkty->count(), 0);
    QVERIFY(w.etykietaStatystyki->text().contains(QStringLiteral("Obecny: brak (brak poziomu)")));
}

void TestWykresSygnalu::eksportCsv()
{
    const CHistoriaSygnalu h = przesuwanaAntena();
    CWykresSygnalu w(&h);
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath(QStringLiteral("sygnal.csv"));
    QCOMPARE(w.zapiszCsv(sciezka), QString());
    QFile f(sciezka);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(f.readAll()), h.csv());
    // Every kept poll, not only the 10 minutes drawn.
    QCOMPARE(h.csv().count(QLatin1Char('\n')), 241);
    QVERIFY(!w.zapiszCsv(katalog.filePath(QStringLiteral("brak/sygnal.csv"))).isEmpty());

    // The button's road says what it did: the file written, beside the button.
    QVERIFY(w.etykietaEksportu->isHidden());
    const QString drugi = katalog.filePath(QStringLiteral("drugi.csv"));
    w.eksportujDo(drugi);
    QVERIFY(QFileInfo::exists(drugi));
    QVERIFY(!w.etykietaEksportu->isHidden());
    QVERIFY2(w.etykietaEksportu->text().contains(QDir::toNativeSeparators(drugi)),
             qPrintable(w.etykietaEksportu->text()));
}

// The export opens where the user saved last, also in the next run's window.
void TestWykresSygnalu::eksportWOstatnimFolderze()
{
    const CHistoriaSygnalu h = przesuwanaAntena();
    QTemporaryDir katalog;
    QSettings ustawienia(katalog.filePath(QStringLiteral("temp.ini")), QSettings::IniFormat);
    QStringList proponowane;
    for (int okno = 0; okno < 2; ++okno) {
        CWykresSygnalu w(&h);
        w.folderZapisu.ustawUstawienia(&ustawienia);
        w.wyborPliku = [&](const QString &propozycja) {
            proponowane << propozycja;
            return katalog.filePath(QStringLiteral("sygnal%1.csv").arg(proponowane.size()));
        };
        QTest::mouseClick(w.przyciskCsv, Qt::LeftButton);
    }
    QCOMPARE(proponowane.size(), 2);
    QCOMPARE(QFileInfo(proponowane.at(0)).absolutePath(), QDir::homePath());
    QCOMPARE(QFileInfo(proponowane.at(1)).absolutePath(), QDir(katalog.path()).absolutePath());
    QVERIFY(QFileInfo::exists(katalog.filePath(QStringLiteral("sygnal2.csv"))));
}

void TestWykresSygnalu::zrzut_data()
{
    QTest::addColumn<QString>("jezyk");
    QTest::newRow("pl") << "pl";
    QTest::newRow("en") << "en";
}

void TestWykresSygnalu::zrzut()
{
    // Saved for the documentation when VRM4_ZRZUTY names a folder.
    QFETCH(QString, jezyk);
    QTranslator tlumacz;
    if (jezyk == QLatin1String("en")) {
        QVERIFY(tlumacz.load(QStringLiteral(":/tlumoczenia/rirerida2_en.qm")));
        QCoreApplication::installTranslator(&tlumacz);
    }
    const CHistoriaSygnalu h = przesuwanaAntena();
    CWykresSygnalu w(&h);
    w.odswiez(kStart + 239 * 3000);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QImage obraz = w.grab().toImage();
    QCoreApplication::removeTranslator(&tlumacz);
    QVERIFY(!obraz.isNull());
    if (jezyk == QLatin1String("en"))
        QVERIFY2(w.etykietaStatystyki->text().startsWith(QLatin1String("Current")),
                 qPrintable(w.etykietaStatystyki->text()));
    const QString folder = qEnvironmentVariable("VRM4_ZRZUTY");
    if (!folder.isEmpty())
        QVERIFY(obraz.save(folder + QStringLiteral("/signal-graph-%1.png").arg(jezyk)));
}

QTEST_MAIN(TestWykresSygnalu)
#include "tst_wykressygnalu.moc"
