// The access panel as a widget: its fields, what they accept, and which
// passwords reach the settings file.
#include "cdostep.h"
#include "kluczeszyfru.h"
#include "szyfrowaniehasla.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QValidator>

#include <memory>

// QTest runs `init` before each test function and each data row, so every case gets its own empty
// temporary INI file and no saved password leaks between cases.
class TestCDostep : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void wyglad();
    void aktuvovatWidzety();
    void pisanie_data();
    void pisanie();
    void walidator_data();
    void walidator();
    void odrzuconyZnakWyjasniony();
    void zapamietaneHasla_data();
    void zapamietaneHasla();
    void bezZapamietaniaNicNieWczytuje();
    void kluczZUstawien();
    void zmienionyPlikNieWchodziDoPol();

private:
    std::unique_ptr<QSettings> ustawienia();
    void wpisz(QLineEdit *pole, const QString &tekst);

    // Reassigned in `init`; replacing the previous QTemporaryDir removes its directory by default.
    std::unique_ptr<QTemporaryDir> katalog;
};

void TestCDostep::init()
{
    katalog = std::make_unique<QTemporaryDir>();
    QVERIFY(katalog->isValid());
}

// Each call opens a new QSettings on the same file. Tests end a block to destroy one, which writes
// its changes, before another one reads them.
std::unique_ptr<QSettings> TestCDostep::ustawienia()
{
    return std::make_unique<QSettings>(katalog->filePath("temp.ini"), QSettings::IniFormat);
}

// Types through key events so the field's validator and length limit apply, which setText would
// bypass. Select-all plus Delete clears earlier text first, so an empty `tekst` leaves the field
// empty.
void TestCDostep::wpisz(QLineEdit *pole, const QString &tekst)
{
    pole->setFocus();
    pole->selectAll();
    QTest::keyClick(pole, Qt::Key_Delete);
    QTest::keyClicks(pole, tekst);
}

void TestCDostep::wyglad()
{
    auto u = ustawienia();
    CDostep d(u.get());
    // The access group is expected first and the change group second, in the order findChildren
    // returns them.
    const auto grupy = d.findChildren<QGroupBox *>();
    QCOMPARE(grupy.size(), 2);
    QCOMPARE(grupy.at(0)->title(), QStringLiteral("Dostęp"));
    QCOMPARE(grupy.at(1)->title(), QStringLiteral("Zmiana hasła"));
    QVERIFY(grupy.at(0)->isAncestorOf(d.poleHasla()));
    QVERIFY(grupy.at(0)->isAncestorOf(d.boxZapamietajHaslo()));
    QVERIFY(grupy.at(1)->isAncestorOf(d.poleStaregoHasla()));
    QVERIFY(grupy.at(1)->isAncestorOf(d.guzikZmienHaslo()));

    QCOMPARE(d.boxZapamietajHaslo()->text(), QStringLiteral("Zapamiętaj hasło"));
    QVERIFY(!d.boxZapamietajHaslo()->isChecked());
    QCOMPARE(d.guzikWpiszHaslo()->text(), QStringLiteral("Wpisz hasło dostępu"));
    QCOMPARE(d.guzikWpiszHaslo()->toolTip(),
             QStringLiteral("Wpisanie hasła włączającego dostęp do funkcji konfiguracyjnych modemu"));
    QCOMPARE(d.guzikOdlaczDostep()->text(), QStringLiteral("Odłącz dostęp"));
    QCOMPARE(d.guzikOdlaczDostep()->toolTip(),
             QStringLiteral("Wpisanie hasła wyłączającego dostęp do funkcji konfiguracyjnych modemu"));
    QCOMPARE(d.guzikZmienHaslo()->text(), QStringLiteral("Zatwierdź nowe hasło"));
    QCOMPARE(d.guzikZmienHaslo()->toolTip(), QStringLiteral("Zmień stare hasło"));
    QCOMPARE(d.poleHasla()->toolTip(), QStringLiteral("Hasło dostępu do funkcji konfiguracyjnych"));
    QCOMPARE(d.poleStaregoHasla()->toolTip(), QStringLiteral("Stare hasło"));
    QCOMPARE(d.poleNowegoHasla()->toolTip(), QStringLiteral("Nowe hasło"));
    // Empty, the two change fields still say which is which.
    QCOMPARE(d.poleStaregoHasla()->placeholderText(), QStringLiteral("Stare hasło"));
    QCOMPARE(d.poleNowegoHasla()->placeholderText(), QStringLiteral("Nowe hasło"));
    // All three fields share one validator object (pointer equality with the access field's), so
    // the typing and validator cases below hold for each of them.
    for (QLineEdit *p : {d.poleHasla(), d.poleStaregoHasla(), d.poleNowegoHasla()}) {
        QCOMPARE(p->echoMode(), QLineEdit::Password);
        QCOMPARE(p->maximumWidth(), 150);
        QCOMPARE(p->validator(), d.poleHasla()->validator());
        QVERIFY(p->text().isEmpty());
    }
}

void TestCDostep::aktuvovatWidzety()
{
    auto u = ustawienia();
    CDostep d(u.get());
    d.aktuvovatWidzety(false);
    // With access off, only the disconnect and change-password controls are disabled.
    QVERIFY(!d.guzikOdlaczDostep()->isEnabled());
    QVERIFY(!d.guzikZmienHaslo()->isEnabled());
    QVERIFY(!d.poleStaregoHasla()->isEnabled());
    QVERIFY(!d.poleNowegoHasla()->isEnabled());
    // A new password can always be entered.
    QVERIFY(d.poleHasla()->isEnabled());
    QVERIFY(d.guzikWpiszHaslo()->isEnabled());
    QVERIFY(d.boxZapamietajHaslo()->isEnabled());

    d.aktuvovatWidzety(true);
    QVERIFY(d.guzikOdlaczDostep()->isEnabled());
    QVERIFY(d.guzikZmienHaslo()->isEnabled());
    QVERIFY(d.poleStaregoHasla()->isEnabled());
    QVERIFY(d.poleNowegoHasla()->isEnabled());
}

// What typing leaves in a field.
void TestCDostep::pisanie_data()
{
    QTest::addColumn<QString>("wpisane");
    QTest::addColumn<QString>("zostaje");
    // The separators ':', ';' and ',' and the double quote are refused key by key, other printable
    // ASCII passes, and typing stops after 20 characters (26 letters leave "a" to "t").
    QTest::newRow("plain") << "tajne12"
                           << "tajne12";
    QTest::newRow("separators dropped") << "a:b;c,d"
                                        << "abcd";
    QTest::newRow("double quote dropped") << "ab\"c"
                                          << "abc";
    QTest::newRow("at most 20") << "abcdefghijklmnopqrstuvwxyz"
                                << "abcdefghijklmnopqrst";
    QTest::newRow("spaces and symbols pass") << "a b!@#$%^&*()"
                                             << "a b!@#$%^&*()";
}

void TestCDostep::pisanie()
{
    QFETCH(QString, wpisane);
    QFETCH(QString, zostaje);
    auto u = ustawienia();
    CDostep d(u.get());
    // Shown so that `setFocus` in `wpisz` has a visible widget to focus.
    d.show();
    for (QLineEdit *p : {d.poleHasla(), d.poleStaregoHasla(), d.poleNowegoHasla()}) {
        wpisz(p, wpisane);
        QCOMPARE(p->text(), zostaje);
    }
    // The remembered value is the field's text as Latin-1 bytes, so it matches exactly what typing
    // left.
    QCOMPARE(d.zapamietaneHaslo(CDostep::PoleDostepu), zostaje.toLatin1());
    QCOMPARE(d.zapamietaneHaslo(CDostep::PoleNowego), zostaje.toLatin1());
    QCOMPARE(d.zapamietaneHaslo(CDostep::PoleStarego), zostaje.toLatin1());
}

// Texts that cannot be typed as keys: control characters.
void TestCDostep::walidator_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<bool>("przyjety");
    // Length is bounded at 20, so 21 is refused. Latin-1 letters such as ó, Ä and ß pass, while ł
    // and a character outside the basic plane do not, since they have no Latin-1 byte.
    QTest::newRow("empty") << "" << true;
    QTest::newRow("20 characters") << QString(20, QLatin1Char('x')) << true;
    QTest::newRow("21 characters") << QString(21, QLatin1Char('x')) << false;
    QTest::newRow("carriage return") << "ab\rc" << false;
    QTest::newRow("line feed") << "ab\nc" << false;
    QTest::newRow("NUL") << QString::fromLatin1("ab\0c", 4) << false;
    QTest::newRow("escape") << "ab\x1b" << false;
    QTest::newRow("Ctrl-Z") << "ab\x1a" << false;
    QTest::newRow("DEL") << "ab\x7f" << false;
    QTest::newRow("tab") << "a\tb" << false;
    QTest::newRow("Latin-1 letters") << QStringLiteral("haslóÄß") << true;
    QTest::newRow("Polish letter outside Latin-1") << QStringLiteral("hasło") << false;
    QTest::newRow("outside the basic plane") << QStringLiteral("a🔥") << false;
}

// A refused key is not dropped silently: the field says what it takes.
void TestCDostep::odrzuconyZnakWyjasniony()
{
    auto u = ustawienia();
    CDostep d(u.get());
    d.show();
    // Waits until the window is really on screen before the tooltip checks begin.
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    for (QLineEdit *p : {d.poleHasla(), d.poleStaregoHasla(), d.poleNowegoHasla()}) {
        // Clears the previous field's tooltip and waits for it to go, so the visibility check
        // after the refused key cannot pass on an old tooltip.
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
        wpisz(p, QStringLiteral("ab"));
        QVERIFY(!QToolTip::isVisible());
        // Sends a key event whose only content is the text "ż", a character outside Latin-1, that
        // the validator must refuse.
        QTest::sendKeyEvent(QTest::Click, p, Qt::Key_unknown, QStringLiteral("ż"), Qt::NoModifier);
        QCOMPARE(p->text(), QStringLiteral("ab"));
        QTRY_VERIFY(QToolTip::isVisible());
        // On failure, prints the tooltip text that was actually shown.
        QVERIFY2(QToolTip::text().contains(QStringLiteral("Latin-1")), qPrintable(QToolTip::text()));
    }
}

void TestCDostep::walidator()
{
    QFETCH(QString, tekst);
    QFETCH(bool, przyjety);
    auto u = ustawienia();
    CDostep d(u.get());
    // `validate` takes the cursor position by reference; 0 is enough for a whole-text check.
    int poz = 0;
    // Only Acceptable counts as accepted; an Intermediate result counts as refused.
    QCOMPARE(d.poleHasla()->validator()->validate(tekst, poz) == QValidator::Acceptable, przyjety);
}

// With the box checked the three fields survive a restart; unchecked, every
// key is written empty with length 0, erasing what an earlier run kept.
void TestCDostep::zapamietaneHasla_data()
{
    QTest::addColumn<bool>("pamietaj");
    QTest::newRow("Zapamiętaj hasło on") << true;
    QTest::newRow("Zapamiętaj hasło off") << false;
}

void TestCDostep::zapamietaneHasla()
{
    QFETCH(bool, pamietaj);
    {
        // An earlier run that remembered other passwords.
        auto u = ustawienia();
        u->setValue("dane/GenialneHaslo2",
                    szyfrujHaslo("stare1", KluczeSzyfru::domyslny(KluczeSzyfru::KluczDostepu)));
        u->setValue("dane/StanOkna4", 6);
        u->setValue("dane/GenialneHaslo4",
                    szyfrujHaslo("stare3", KluczeSzyfru::domyslny(KluczeSzyfru::KluczStaregoHasla)));
        u->setValue("dane/StanOkna6", 6);
    }
    {
        auto u = ustawienia();
        CDostep d(u.get());
        d.show();
        if (pamietaj) {
            // On the indicator: the box may be wider than its text.
            QCheckBox *box = d.boxZapamietajHaslo();
            // x = 8 at half height falls on the check indicator, not on empty space to the right
            // of the label.
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        }
        QCOMPARE(d.boxZapamietajHaslo()->isChecked(), pamietaj);
        wpisz(d.poleHasla(), "dostep1");
        wpisz(d.poleNowegoHasla(), "nowe22");
        // The old-password field is left empty, so in both rows it must come back as an empty
        // value with length 0, overwriting "stare3".
        wpisz(d.poleStaregoHasla(), "");
        // Written while `u` is still open; the block's end then flushes it to the file.
        d.zapiszHasla();
        // What the main window's save writes for the record's flag.
        u->setValue("dane/wOgolePytajOHaslo", pamietaj);
    }

    auto u = ustawienia();
    const QByteArray dostep = u->value("dane/GenialneHaslo2").toByteArray();
    const QByteArray nowe = u->value("dane/GenialneHaslo3").toByteArray();
    const QByteArray stare = u->value("dane/GenialneHaslo4").toByteArray();
    QVERIFY(u->contains("dane/GenialneHaslo2") && u->contains("dane/GenialneHaslo3") &&
            u->contains("dane/GenialneHaslo4"));
    QCOMPARE(stare, QByteArray());
    QCOMPARE(u->value("dane/StanOkna6").toInt(), 0);
    if (pamietaj) {
        // When remembered, the access entry is stored as 20 bytes while its true length, 7 for
        // "dostep1", sits in StanOkna4. The new field's 6 bytes are recovered with length 6.
        QCOMPARE(dostep.size(), 20);
        QVERIFY2(!dostep.contains("dostep1"), "stored scrambled, never in the clear");
        QCOMPARE(u->value("dane/StanOkna4").toInt(), 7);
        QCOMPARE(u->value("dane/StanOkna5").toInt(), 6);
        QCOMPARE(deszyfrujHaslo(nowe, KluczeSzyfru::domyslny(KluczeSzyfru::KluczNowegoHasla), 6),
                 QByteArray("nowe22"));
    } else {
        QCOMPARE(dostep, QByteArray());
        QCOMPARE(nowe, QByteArray());
        QCOMPARE(u->value("dane/StanOkna4").toInt(), 0);
        QCOMPARE(u->value("dane/StanOkna5").toInt(), 0);
    }

    // The next start.
    CDostep d(u.get());
    QCOMPARE(d.poleHasla()->text(), pamietaj ? QStringLiteral("dostep1") : QString());
    QCOMPARE(d.poleNowegoHasla()->text(), pamietaj ? QStringLiteral("nowe22") : QString());
    QCOMPARE(d.poleStaregoHasla()->text(), QString());
    QCOMPARE(d.zapamietaneHaslo(CDostep::PoleDostepu), pamietaj ? QByteArray("dostep1") : QByteArray());
}

void TestCDostep::bezZapamietaniaNicNieWczytuje()
{
    auto u = ustawienia();
    // The record flag is false, so the stored access password and its length are ignored even
    // though both are present.
    u->setValue("dane/wOgolePytajOHaslo", false);
    u->setValue("dane/GenialneHaslo2",
                szyfrujHaslo("tajne", KluczeSzyfru::domyslny(KluczeSzyfru::KluczDostepu)));
    u->setValue("dane/StanOkna4", 5);
    CDostep d(u.get());
    QCOMPARE(d.poleHasla()->text(), QString());
}

// The scrambling key comes from the settings when an installation sets one.
void TestCDostep::kluczZUstawien()
{
    // A 20-byte key stored under the key that KluczeSzyfru::kluczUstawien gives for the access
    // field.
    const QByteArray wlasny("ABCDEFGHIJKLMNOPQRST");
    auto u = ustawienia();
    u->setValue(KluczeSzyfru::kluczUstawien(KluczeSzyfru::KluczDostepu), wlasny);
    {
        CDostep d(u.get());
        // Set directly, without typing or showing the widget, since only the save path is under
        // test here.
        d.boxZapamietajHaslo()->setChecked(true);
        d.poleHasla()->setText("haslo9");
        d.zapiszHasla();
    }
    const QByteArray zapisane = u->value("dane/GenialneHaslo2").toByteArray();
    QCOMPARE(deszyfrujHaslo(zapisane, wlasny, 6), QByteArray("haslo9"));
    // Decoding with the default key must not give the password back, which shows the stored key
    // was used.
    QVERIFY(deszyfrujHaslo(zapisane, KluczeSzyfru::domyslny(KluczeSzyfru::KluczDostepu), 6) != "haslo9");

    // Loading depends on this flag, as bezZapamietaniaNicNieWczytuje shows, so it is set before
    // the reopen.
    u->setValue("dane/wOgolePytajOHaslo", true);
    CDostep d(u.get());
    QCOMPARE(d.poleHasla()->text(), QStringLiteral("haslo9"));
}

// A hand-edited file: a length past the stored bytes reads no further than
// them, and a text the field would refuse is not put into it.
void TestCDostep::zmienionyPlikNieWchodziDoPol()
{
    auto u = ustawienia();
    u->setValue("dane/wOgolePytajOHaslo", true);
    u->setValue("dane/GenialneHaslo2",
                szyfrujHaslo("abc", KluczeSzyfru::domyslny(KluczeSzyfru::KluczDostepu)).left(3));
    u->setValue("dane/StanOkna4", 500);
    // A correctly stored "a:b" with length 3, but ':' is refused by the field, so the field stays
    // empty.
    u->setValue("dane/GenialneHaslo3",
                szyfrujHaslo("a:b", KluczeSzyfru::domyslny(KluczeSzyfru::KluczNowegoHasla)));
    u->setValue("dane/StanOkna5", 3);
    // Raw bytes with a negative length give an empty field.
    u->setValue("dane/GenialneHaslo4", QByteArray("xyz"));
    u->setValue("dane/StanOkna6", -4);
    CDostep d(u.get());
    QCOMPARE(d.poleHasla()->text(), QStringLiteral("abc"));
    QCOMPARE(d.poleNowegoHasla()->text(), QString());
    QCOMPARE(d.poleStaregoHasla()->text(), QString());
}

// QTEST_MAIN, unlike the controller test's GUI-less main, creates the QApplication that these
// widgets need.
QTEST_MAIN(TestCDostep)
#include "tst_cdostep.moc"
