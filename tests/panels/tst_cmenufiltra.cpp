/*
 * Tests for CMenuFiltra, the event-filter menu whose seventeen check boxes mirror a
 * seventeen-character string with one '0' or '1' per event. Each test checks that the string from
 * dawajObrazZdarzenZMenu and the boxes' own states (read through stanBoxow) agree after
 * construction, loading, single-box setting, clicks and the select- and deselect-all buttons. The
 * tests also count the two signals. Loading through ustawBoxyZdarzen emits neither signal. A click
 * or ustawJednegoBoxaZdarzen emits both. A select-all or deselect-all click emits only
 * zmienionoBoxy. Tests that click must first show the menu's widget through pokaz.
 */
#include "cmenufiltra.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

class TestCMenuFiltra : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void budowaZFiltra();
    void ladowanieFiltra_data();
    void ladowanieFiltra();
    void ladowanieNicNieEmituje();
    void klikniecieBoxa();
    void zaznaczWszystkoIKlikniecie();
    void odznaczWszystko();
    void ustawJednegoBoxa();
};

namespace
{
// Builds the filter image from the boxes themselves rather than from the menu's own string, so the
// two can be compared; boxes 0 and 16 checked give "10000000000000001".
QString stanBoxow(const CMenuFiltra &menu)
{
    QString s;
    for (int i = 0; i < kLiczbaZdarzen; ++i)
        s += menu.dawajBoxa(i)->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}

// The menu content shown on its own, so its boxes can be clicked.
bool pokaz(CMenuFiltra &menu)
{
    // Shown outside any menu so that mouse clicks land on real widget geometry.
    menu.defaultWidget()->show();
    // Returns false if the window is not exposed in time; callers wrap it in QVERIFY so a failed
    // show stops the test before any click.
    return QTest::qWaitForWindowExposed(menu.defaultWidget());
}

// Both strings are kLiczbaZdarzen characters long, the all-off and all-on filters.
const QString kZera(kLiczbaZdarzen, QLatin1Char('0'));
const QString kJedynki(kLiczbaZdarzen, QLatin1Char('1'));
} // namespace

void TestCMenuFiltra::initTestCase()
{
    // Without this registration QSignalSpy cannot record the Zdarzenie argument of
    // slijNowyStanBoxa, and value<Zdarzenie>() could not read it back.
    qRegisterMetaType<Zdarzenie>();
}

void TestCMenuFiltra::budowaZFiltra()
{
    // The second argument is the recipient number that appears in the header: 3 gives "Filtr
    // zdarzeń dla Adresata 3".
    CMenuFiltra menu(QStringLiteral("10000000000000001"), 3);
    QCOMPARE(menu.dawajObrazZdarzenZMenu(), QStringLiteral("10000000000000001"));
    QCOMPARE(stanBoxow(menu), menu.dawajObrazZdarzenZMenu());
    // Counts the '1' characters: two in this string.
    QCOMPARE(menu.liczbaZaznaczonych(), 2);
    QCOMPARE(menu.dawajNaglowek(), QStringLiteral("Filtr zdarzeń dla Adresata 3"));
    QCOMPARE(menu.dawajBoxa(0)->text(), QStringLiteral("Brak alarmu pożarowego"));
    QCOMPARE(menu.dawajBoxa(14)->text(), QStringLiteral("Alarm pożarowy II stopnia"));
    QCOMPARE(menu.dawajBoxa(16)->text(), QStringLiteral("Potwierdzenie"));
    // Index 17 is one past the last box, so dawajBoxa returns nullptr instead of a box.
    QVERIFY(menu.dawajBoxa(17) == nullptr);
}

void TestCMenuFiltra::ladowanieFiltra_data()
{
    QTest::addColumn<QString>("poczatkowy");
    QTest::addColumn<QString>("ladowany");
    QTest::addColumn<QString>("obraz");
    // A full-length string replaces every box.
    QTest::newRow("first and last") << kZera << "10000000000000001"
                                    << "10000000000000001";
    // A shorter string overwrites only its own positions: "01010" over all ones leaves boxes 5 to
    // 16 checked.
    QTest::newRow("five characters touch five boxes") << kJedynki << "01010"
                                                      << "01010111111111111";
    QTest::newRow("empty changes nothing") << "11000000000000000"
                                           << ""
                                           << "11000000000000000";
    // Characters past the seventeenth are ignored, so seventeen ones followed by zeros set every
    // box.
    QTest::newRow("longer than seventeen") << kZera << "111111111111111110000" << kJedynki;
    // Any character other than '0' sets its box, so "x0" checks box 0.
    QTest::newRow("non-digit counts as set") << kZera << "x0"
                                             << "10000000000000000";
}

void TestCMenuFiltra::ladowanieFiltra()
{
    QFETCH(QString, poczatkowy);
    QFETCH(QString, ladowany);
    QFETCH(QString, obraz);
    // Starting from a known state shows which boxes a load leaves untouched.
    CMenuFiltra menu(poczatkowy, 1);
    menu.ustawBoxyZdarzen(ladowany);
    QCOMPARE(menu.dawajObrazZdarzenZMenu(), obraz);
    QCOMPARE(stanBoxow(menu), obraz);
}

void TestCMenuFiltra::ladowanieNicNieEmituje()
{
    CMenuFiltra menu(kZera, 1);
    QSignalSpy zmiany(&menu, &CMenuFiltra::zmienionoBoxy);
    QSignalSpy boxy(&menu, &CMenuFiltra::slijNowyStanBoxa);
    // A full load and a partial load are both done, and neither may emit a signal.
    menu.ustawBoxyZdarzen(kJedynki);
    menu.ustawBoxyZdarzen(QStringLiteral("0101"));
    QCOMPARE(zmiany.count(), 0);
    QCOMPARE(boxy.count(), 0);
}

void TestCMenuFiltra::klikniecieBoxa()
{
    CMenuFiltra menu(kZera, 4);
    QVERIFY(pokaz(menu));
    QSignalSpy zmiany(&menu, &CMenuFiltra::zmienionoBoxy);
    QSignalSpy boxy(&menu, &CMenuFiltra::slijNowyStanBoxa);

    QCheckBox *box = menu.dawajBoxa(5);
    // Clicking six pixels from the left edge, at mid-height, hits the check indicator, so the
    // click toggles the box.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));

    QCOMPARE(menu.dawajObrazZdarzenZMenu(), QStringLiteral("00000100000000000"));
    QCOMPARE(boxy.count(), 1);
    // The signal carries the recipient number given to the constructor (4), the event of box 5,
    // and the new state.
    QCOMPARE(boxy.at(0).at(0).toInt(), 4);
    QCOMPARE(boxy.at(0).at(1).value<Zdarzenie>(), ZTest);
    QCOMPARE(boxy.at(0).at(2).toBool(), true);
    QCOMPARE(zmiany.count(), 1);
    QCOMPARE(menu.liczbaZaznaczonych(), 1);
}

void TestCMenuFiltra::zaznaczWszystkoIKlikniecie()
{
    CMenuFiltra menu(kZera, 2);
    QVERIFY(pokaz(menu));
    QSignalSpy zmiany(&menu, &CMenuFiltra::zmienionoBoxy);
    QSignalSpy boxy(&menu, &CMenuFiltra::slijNowyStanBoxa);

    // Select-all sets every box and counts once in zmienionoBoxy, but it sends no per-box signal.
    QTest::mouseClick(menu.dawajGuzikZaznaczWszystko(), Qt::LeftButton);
    QCOMPARE(menu.dawajObrazZdarzenZMenu(), kJedynki);
    QCOMPARE(boxy.count(), 0);

    QCheckBox *box = menu.dawajBoxa(3);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
    QCOMPARE(menu.dawajObrazZdarzenZMenu(), QStringLiteral("11101111111111111"));
    QCOMPARE(stanBoxow(menu), menu.dawajObrazZdarzenZMenu());
    // One change from select-all plus one from the click gives two.
    QCOMPARE(zmiany.count(), 2);
    // Seventeen set minus the cleared box 3 gives 16.
    QCOMPARE(menu.liczbaZaznaczonych(), 16);
}

void TestCMenuFiltra::odznaczWszystko()
{
    CMenuFiltra menu(QStringLiteral("10110000000000001"), 2);
    QVERIFY(pokaz(menu));
    QSignalSpy zmiany(&menu, &CMenuFiltra::zmienionoBoxy);
    QTest::mouseClick(menu.dawajGuzikOdznaczWszystko(), Qt::LeftButton);
    QCOMPARE(menu.dawajObrazZdarzenZMenu(), kZera);
    QCOMPARE(stanBoxow(menu), kZera);
    // Deselect-all is one change, whatever number of boxes it cleared.
    QCOMPARE(zmiany.count(), 1);
    QVERIFY(!menu.czyCosZaznaczone());
}

void TestCMenuFiltra::ustawJednegoBoxa()
{
    CMenuFiltra menu(kZera, 1);
    QSignalSpy zmiany(&menu, &CMenuFiltra::zmienionoBoxy);
    QSignalSpy boxy(&menu, &CMenuFiltra::slijNowyStanBoxa);
    // Box 16 holds ZPotwierdzenie. The signal echoes the recipient passed here (5), not the menu's
    // own 1.
    menu.ustawJednegoBoxaZdarzen(5, ZPotwierdzenie, true);
    QCOMPARE(menu.dawajObrazZdarzenZMenu(), QStringLiteral("00000000000000001"));
    QVERIFY(menu.dawajBoxa(16)->isChecked());
    QCOMPARE(boxy.count(), 1);
    QCOMPARE(boxy.at(0).at(0).toInt(), 5);
    QCOMPARE(zmiany.count(), 1);

    // An index outside the seventeen events is ignored, not a crash.
    menu.ustawJednegoBoxaZdarzen(1, Zdarzenie(17), true);
    // Neither 17 nor -1 changes the image or emits, so zmiany stays at the one count from the
    // valid call.
    menu.ustawJednegoBoxaZdarzen(1, Zdarzenie(-1), true);
    QCOMPARE(menu.dawajObrazZdarzenZMenu(), QStringLiteral("00000000000000001"));
    QCOMPARE(zmiany.count(), 1);
}

// QTEST_MAIN creates the QApplication that the shown widgets need.
QTEST_MAIN(TestCMenuFiltra)
#include "tst_cmenufiltra.moc"
