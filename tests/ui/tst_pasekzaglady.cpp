// The transaction progress bar: announced batches counted down by the
// worker's reports, the failure colour, and the one-second pause after a batch.
#include "cpasekzaglady.h"

#include <QTranslator>
#include <QtTest>

namespace
{
bool pusty(const CPasekZaglady &p)
{
    return !p.isTextVisible() && p.value() == 0 && p.maximum() == 1 && p.pozostale == 0 && p.suma == 1;
}

// The share of the bar's middle row, between the fractions `od` and `do_` of
// its width, painted exactly in `kolor`.
double udzialKoloru(const QImage &obraz, QRgb kolor, double od, double do_)
{
    const int y = obraz.height() / 2;
    const int x0 = int(obraz.width() * od), x1 = int(obraz.width() * do_);
    int trafione = 0;
    for (int x = x0; x < x1; ++x)
        trafione += (obraz.pixel(x, y) & 0xffffff) == (kolor & 0xffffff);
    return double(trafione) / (x1 - x0);
}

const QRgb kCzerwonyPasek = qRgb(0xff, 0x33, 0x00); // the failure style's chunk
const QRgb kCzerwoneTlo = qRgb(0x80, 0x00, 0x00);   // and its background
} // namespace

class TestPasekZaglady : public QObject
{
    Q_OBJECT
private slots:
    void poczatek();
    void partiaTrzech();
    void bladIPowrotKoloru();
    void raportBezZapowiedzi();
    void zapowiedzWPauzie();
    void dokladanieDoTrwajacej();
    void pauzaMijaSama();
    void poAngielsku();
    void zrzut();
};

void TestPasekZaglady::poczatek()
{
    CPasekZaglady p;
    QVERIFY(pusty(p));
    QCOMPARE(p.odlozone, 0);
    QCOMPARE(p.minimumWidth(), 750);
    QCOMPARE(p.maximumWidth(), 1200);
    QCOMPARE(p.alignment(), Qt::AlignCenter);
    QVERIFY(p.tajmer.isSingleShot());
    QCOMPARE(p.tajmer.interval(), 1000);
    QVERIFY(p.styleSheet().isEmpty());
}

void TestPasekZaglady::partiaTrzech()
{
    CPasekZaglady p;
    p.dopodajTransakcji(3);
    QVERIFY(p.isTextVisible());
    QCOMPARE(p.text(), QStringLiteral("Transakcja 0/3"));
    QCOMPARE(p.maximum(), 3);
    QStringList teksty;
    for (int i = 0; i < 3; ++i) {
        QVERIFY(!p.tajmer.isActive());
        p.dekrementuj(true);
        teksty << p.text();
        QVERIFY(p.styleSheet().isEmpty());
    }
    QCOMPARE(teksty, (QStringList{"Transakcja 1/3", "Transakcja 2/3", "Transakcja 3/3"}));
    QCOMPARE(p.value(), 3);
    // The final count stays for the pause, then the bar empties.
    QVERIFY(p.tajmer.isActive());
    QVERIFY(p.isTextVisible());
    p.tajmaut();
    QVERIFY(pusty(p));
    QVERIFY(!p.tajmer.isActive());
}

void TestPasekZaglady::bladIPowrotKoloru()
{
    CPasekZaglady p;
    p.dopodajTransakcji(3);
    p.dekrementuj(true);
    QVERIFY(p.styleSheet().isEmpty());
    p.dekrementuj(false);
    QCOMPARE(p.styleSheet(),
             QStringLiteral("QProgressBar {background-color: #800000;}"
                            "QProgressBar::chunk {background-color: #ff3300; border-radius: 2px;}"));
    QCOMPARE(p.text(), QStringLiteral("Transakcja 2/3"));
    p.dekrementuj(true);
    QVERIFY(p.styleSheet().isEmpty());

    // A batch ending in failure stays red through the pause; the next batch starts normal.
    p.tajmaut();
    p.dopodajTransakcji(1);
    p.dekrementuj(false);
    QCOMPARE(p.styleSheet(), CPasekZaglady::kStylBledu);
    p.tajmaut();
    p.dopodajTransakcji(1);
    QVERIFY(p.styleSheet().isEmpty());
}

void TestPasekZaglady::raportBezZapowiedzi()
{
    // An accepted signal-quality poll nobody announced.
    CPasekZaglady p;
    p.dekrementuj(true);
    p.dekrementuj(false);
    QVERIFY(pusty(p));
    QVERIFY(p.styleSheet().isEmpty());
    QVERIFY(!p.tajmer.isActive());
    // Nothing or less than nothing announced changes nothing either.
    p.dopodajTransakcji(0);
    p.dopodajTransakcji(-2);
    QVERIFY(pusty(p));
}

void TestPasekZaglady::zapowiedzWPauzie()
{
    CPasekZaglady p;
    p.dopodajTransakcji(1);
    p.dekrementuj(false);
    QVERIFY(p.tajmer.isActive());
    p.dopodajTransakcji(2);
    p.dopodajTransakcji(1);
    // Held back: the finished batch is still what the bar shows.
    QCOMPARE(p.text(), QStringLiteral("Transakcja 1/1"));
    QCOMPARE(p.odlozone, 3);
    // Reports during the pause are not counted anywhere.
    p.dekrementuj(true);
    QCOMPARE(p.text(), QStringLiteral("Transakcja 1/1"));
    QCOMPARE(p.styleSheet(), CPasekZaglady::kStylBledu);

    p.tajmaut();
    QCOMPARE(p.text(), QStringLiteral("Transakcja 0/3"));
    QVERIFY(p.isTextVisible());
    QVERIFY(p.styleSheet().isEmpty());
    QCOMPARE(p.pozostale, 3);
    QCOMPARE(p.odlozone, 0);
    QVERIFY(!p.tajmer.isActive());
}

void TestPasekZaglady::dokladanieDoTrwajacej()
{
    CPasekZaglady p;
    p.dopodajTransakcji(2);
    p.dekrementuj(true);
    p.dopodajTransakcji(1);
    // The count restarts while the outstanding ones are kept.
    QCOMPARE(p.text(), QStringLiteral("Transakcja 0/3"));
    p.dekrementuj(true);
    QCOMPARE(p.text(), QStringLiteral("Transakcja 1/3"));
    QVERIFY(!p.tajmer.isActive());
    p.dekrementuj(true);
    QCOMPARE(p.text(), QStringLiteral("Transakcja 2/3"));
    QVERIFY(p.tajmer.isActive());
    p.dekrementuj(true); // nothing outstanding any more
    QCOMPARE(p.text(), QStringLiteral("Transakcja 2/3"));
}

void TestPasekZaglady::pauzaMijaSama()
{
    // The real timer, once: the bar empties by itself and starts the held-back batch.
    CPasekZaglady p;
    p.dopodajTransakcji(1);
    p.dekrementuj(true);
    p.dopodajTransakcji(2);
    QTRY_COMPARE_WITH_TIMEOUT(p.text(), QStringLiteral("Transakcja 0/2"), 10000);
    QCOMPARE(p.pozostale, 2);
}

void TestPasekZaglady::poAngielsku()
{
    QTranslator tlumacz;
    QVERIFY(tlumacz.load(QStringLiteral(":/tlumoczenia/rirerida2_en.qm")));
    QCoreApplication::installTranslator(&tlumacz);
    CPasekZaglady p;
    p.dopodajTransakcji(2);
    p.dekrementuj(true);
    QCOMPARE(p.text(), QStringLiteral("Transfer 1/2"));
    QCoreApplication::removeTranslator(&tlumacz);
}

void TestPasekZaglady::zrzut()
{
    // The states as the installer sees them, painted: red only after a
    // failure, the chunk as far as the batch got. Saved for a look when
    // VRM4_ZRZUTY names a folder.
    const QString folder = qEnvironmentVariable("VRM4_ZRZUTY");
    const auto obraz = [&folder](CPasekZaglady &p, const char *nazwa) {
        const QImage i = p.grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (!folder.isEmpty())
            i.save(folder + QLatin1Char('/') + QLatin1String(nazwa));
        return i;
    };
    CPasekZaglady p;
    p.resize(750, 20);
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    QImage i = obraz(p, "pasek-pusty.png");
    QCOMPARE(udzialKoloru(i, kCzerwonyPasek, 0, 1), 0.0);
    QCOMPARE(udzialKoloru(i, kCzerwoneTlo, 0, 1), 0.0);

    p.dopodajTransakcji(3);
    p.dekrementuj(true);
    i = obraz(p, "pasek-1z3.png");
    QCOMPARE(udzialKoloru(i, kCzerwonyPasek, 0, 1), 0.0);
    QCOMPARE(udzialKoloru(i, kCzerwoneTlo, 0, 1), 0.0);

    // Two of three done, the second failed: the chunk red over two thirds
    // (the count is centred, so the ends are clear of it), the rest dark red.
    p.dekrementuj(false);
    i = obraz(p, "pasek-blad.png");
    QVERIFY(udzialKoloru(i, kCzerwonyPasek, 0.05, 0.30) > 0.95);
    QVERIFY(udzialKoloru(i, kCzerwoneTlo, 0.75, 0.95) > 0.95);

    p.dekrementuj(false);
    p.tajmaut();
    i = obraz(p, "pasek-po-bledzie.png");
    QCOMPARE(udzialKoloru(i, kCzerwonyPasek, 0, 1), 0.0); // emptied: no chunk left
}

QTEST_MAIN(TestPasekZaglady)
#include "tst_pasekzaglady.moc"
