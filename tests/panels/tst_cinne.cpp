/*
 * Drives the CInne panel offscreen against a throwaway INI file, with a fresh panel built in init
 * and deleted in cleanup. The tests then check which controls are enabled as aktuvovatWidzety and
 * inicjalizujKomboBoxOzorow are called in various orders. The language selector is the state most
 * tests probe. It starts as a single disabled "Brak danych" entry, is filled from a count of
 * languages, and keeps its own enabled state apart from the panel's. Other tests check that the
 * two script labels never show at once, and that the PIN and PUK fields take only digits and hide
 * them.
 */
#include "cinne.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class TestCInne : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void startujeZWylaczonymWyboremJezyka();
    void guzikJezykaTylkoZListaNadajnika_data();
    void guzikJezykaTylkoZListaNadajnika();
    void jedenStanSkryptu();
    void wypelnianieJezykow_data();
    void wypelnianieJezykow();
    void zeroPoWypelnieniuDopisujeBrakDanych();
    void wylaczonyWyborJezykaZostajeWylaczony();
    void aktywacjaOmijaGuzikiSkryptu();
    void polePINPrzyjmujeCzteryCyfryZakryte();
    void polePUKPrzyjmujeOsiemCyfr();

private:
    // The directory outlives each test, so all tests share the one temp.ini.
    QTemporaryDir katalog;
    QSettings *ustawienia = nullptr;
    CInne *panel = nullptr;
};

void TestCInne::init()
{
    ustawienia = new QSettings(katalog.filePath(QStringLiteral("temp.ini")), QSettings::IniFormat);
    // A fresh panel per test, so enabled states set by one test never carry into the next.
    panel = new CInne(ustawienia);
    panel->resize(750, 500);
    panel->show();
    // Waiting for exposure makes sure the panel is mapped before focus and key events are sent to
    // its fields.
    QVERIFY(QTest::qWaitForWindowExposed(panel));
}

void TestCInne::cleanup()
{
    // The panel goes first, since it was built on the settings object deleted after it.
    delete panel;
    delete ustawienia;
}

// Item texts in order, compared whole so that an extra or missing entry fails the test.
static QStringList pozycje(const QComboBox *kombo)
{
    QStringList wynik;
    for (int i = 0; i < kombo->count(); ++i)
        wynik << kombo->itemText(i);
    return wynik;
}

void TestCInne::startujeZWylaczonymWyboremJezyka()
{
    QComboBox *kombo = panel->dawajKomboBoxOzorow();
    QCOMPARE(pozycje(kombo), QStringList{QStringLiteral("Brak danych")});
    QVERIFY(!kombo->isEnabled());
    QVERIFY(!panel->dawajGuzikAktywuj()->isEnabled());
    QVERIFY(!panel->dawajGuzikDezaktywuj()->isEnabled());
    QVERIFY(!panel->dawajLabelOperujSkryptem()->isEnabled());
    QVERIFY(!panel->dawajLabelExecscr()->isEnabled());
    // Nothing follows the state: the modem's reply is shown as plain text.
    QCOMPARE(panel->dawajLabelStanuSIM()->text(), QStringLiteral("Nieodczytany"));
    QCOMPARE(panel->dawajLabelStanuSIM()->textFormat(), Qt::PlainText);
    // Markup is drawn as characters, so the tags count toward the label's width: the hint must
    // exceed the bare word's width plus 20 pixels.
    panel->dawajLabelStanuSIM()->setText(QStringLiteral("<b>READY</b>"));
    QVERIFY(panel->dawajLabelStanuSIM()->sizeHint().width() >
            panel->dawajLabelStanuSIM()->fontMetrics().horizontalAdvance(QStringLiteral("READY")) + 20);
}

void TestCInne::guzikJezykaTylkoZListaNadajnika_data()
{
    QTest::addColumn<int>("ile");      // languages the transmitter listed; 0: none, -1: never asked
    QTest::addColumn<bool>("aktywny"); // the panel's state
    QTest::addColumn<bool>("wlaczony");
    QTest::newRow("never read, active") << -1 << true << false;
    QTest::newRow("transmitter listed none") << 0 << true << false;
    QTest::newRow("three listed, active") << 3 << true << true;
    QTest::newRow("three listed, inactive") << 3 << false << false;
}

void TestCInne::guzikJezykaTylkoZListaNadajnika()
{
    QFETCH(int, ile);
    QFETCH(bool, aktywny);
    QFETCH(bool, wlaczony);
    // Rows with -1 skip the fill, leaving the panel as it starts, with no list read.
    if (ile >= 0)
        panel->inicjalizujKomboBoxOzorow(ile);
    panel->aktuvovatWidzety(aktywny);
    // The change-language button needs both a filled list and an active panel, while
    // czyJezykZListy depends on the list alone.
    QCOMPARE(panel->dawajGuzikZmienJezyk()->isEnabled(), wlaczony);
    QCOMPARE(panel->czyJezykZListy(), ile > 0);
}

void TestCInne::jedenStanSkryptu()
{
    // Start: ESCRIPT reports first, EXECSCR after it; only the latest shows.
    panel->pokazOperacjeSkryptu(QStringLiteral("Skrypt nieaktywny"));
    QCOMPARE(panel->dawajLabelOperujSkryptem()->text(), QStringLiteral("Skrypt nieaktywny"));
    // Setting either label clears the other, so after any sequence only the one set last has text.
    panel->pokazStartSkryptu(QStringLiteral("Skrypt uruchomiony"));
    QCOMPARE(panel->dawajLabelExecscr()->text(), QStringLiteral("Skrypt uruchomiony"));
    QCOMPARE(panel->dawajLabelOperujSkryptem()->text(), QString());
    panel->pokazOperacjeSkryptu(QStringLiteral("Skrypt wyłączony"));
    QCOMPARE(panel->dawajLabelOperujSkryptem()->text(), QStringLiteral("Skrypt wyłączony"));
    QCOMPARE(panel->dawajLabelExecscr()->text(), QString());
}

void TestCInne::wypelnianieJezykow_data()
{
    QTest::addColumn<int>("ile");
    QTest::addColumn<QStringList>("oczekiwane");
    const QString u = QStringLiteral("Unsupported");
    QTest::newRow("three") << 3 << QStringList{"Polski", "English", "Română"};
    QTest::newRow("one") << 1 << QStringList{"Polski"};
    // Counts beyond the fourth name give "Unsupported", and at most ten entries are listed: 4
    // named plus 6 "Unsupported" for a count of 12.
    QTest::newRow("twelve is capped at ten")
        << 12 << QStringList{"Polski", "English", "Română", "Magyar", u, u, u, u, u, u};
    QTest::newRow("negative leaves it empty") << -2 << QStringList{};
}

void TestCInne::wypelnianieJezykow()
{
    QFETCH(int, ile);
    QFETCH(QStringList, oczekiwane);
    panel->inicjalizujKomboBoxOzorow(ile);
    QCOMPARE(pozycje(panel->dawajKomboBoxOzorow()), oczekiwane);
    // Every count, the negative one included, leaves the selector enabled, even when it ends up
    // empty.
    QVERIFY(panel->dawajKomboBoxOzorow()->isEnabled());
}

void TestCInne::zeroPoWypelnieniuDopisujeBrakDanych()
{
    panel->inicjalizujKomboBoxOzorow(2);
    // Zero after a fill keeps the earlier entries and appends "Brak danych" instead of clearing
    // them, then disables the selector.
    panel->inicjalizujKomboBoxOzorow(0);
    QCOMPARE(pozycje(panel->dawajKomboBoxOzorow()), (QStringList{"Polski", "English", "Brak danych"}));
    QVERIFY(!panel->dawajKomboBoxOzorow()->isEnabled());
}

void TestCInne::wylaczonyWyborJezykaZostajeWylaczony()
{
    QComboBox *kombo = panel->dawajKomboBoxOzorow();
    panel->aktuvovatWidzety(false);
    // With nothing filled, activating the panel does not enable the selector.
    panel->aktuvovatWidzety(true);
    QVERIFY(!kombo->isEnabled());
    // "Brak danych" is no language to send.
    QVERIFY(!panel->dawajGuzikZmienJezyk()->isEnabled());

    // Once filled, the selector follows the panel again...
    panel->inicjalizujKomboBoxOzorow(4);
    panel->aktuvovatWidzety(false);
    QVERIFY(!kombo->isEnabled());
    // ...but a selector greyed by the panel's own greying is then left off for good.
    panel->aktuvovatWidzety(true);
    QVERIFY(!kombo->isEnabled());
    // Only a new fill brings the selector back.
    panel->inicjalizujKomboBoxOzorow(4);
    QVERIFY(kombo->isEnabled());

    // Greying the whole panel from outside does not count as the selector's own state.
    panel->setEnabled(false);
    panel->aktuvovatWidzety(false);
    // Re-enabling the parent alone leaves the selector off.
    panel->setEnabled(true);
    QVERIFY(!kombo->isEnabled());
}

void TestCInne::aktywacjaOmijaGuzikiSkryptu()
{
    // Deactivation skips the log button and the script run and stop buttons, which stay usable.
    panel->aktuvovatWidzety(false);
    QVERIFY(!panel->dawajPolePIN()->isEnabled());
    QVERIFY(!panel->dawajGuzikOdczytajWersje()->isEnabled());
    QVERIFY(!panel->dawajGuzikSprawdzJezyki()->isEnabled());
    QVERIFY(panel->dawajGuzikLog()->isEnabled());
    QVERIFY(panel->dawajGuzikUruchom()->isEnabled());
    QVERIFY(panel->dawajGuzikWylacz()->isEnabled());
    panel->aktuvovatWidzety(true);
    QVERIFY(panel->dawajPolePIN()->isEnabled());
    QVERIFY(panel->dawajGuzikZmienPIN()->isEnabled());
    // Activation enables the PIN controls but leaves Aktywuj off.
    QVERIFY(!panel->dawajGuzikAktywuj()->isEnabled());
}

void TestCInne::polePINPrzyjmujeCzteryCyfryZakryte()
{
    QLineEdit *pin = panel->dawajPolePIN();
    pin->setFocus();
    // Letters and signs are dropped and input stops after four digits: "12a-+34567" gives "1234".
    QTest::keyClicks(pin, QStringLiteral("12a-+34567"));
    QCOMPARE(pin->text(), QStringLiteral("1234"));
    QCOMPARE(pin->echoMode(), QLineEdit::Password);
    // Password echo shows mask characters, so the shown text differs from the digits.
    QVERIFY(pin->displayText() != pin->text());
    QVERIFY(pin->alignment() & Qt::AlignRight);
}

void TestCInne::polePUKPrzyjmujeOsiemCyfr()
{
    QLineEdit *puk = panel->dawajPolePUK();
    puk->setFocus();
    // Of eleven digits typed, only the first eight are kept.
    QTest::keyClicks(puk, QStringLiteral("12345678901"));
    QCOMPARE(puk->text(), QStringLiteral("12345678"));
    QCOMPARE(puk->echoMode(), QLineEdit::Password);
}

QTEST_MAIN(TestCInne)
#include "tst_cinne.moc"
