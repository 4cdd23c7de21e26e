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
    void wypelnianieJezykow_data();
    void wypelnianieJezykow();
    void zeroPoWypelnieniuDopisujeBrakDanych();
    void wylaczonyWyborJezykaZostajeWylaczony();
    void aktywacjaOmijaGuzikiSkryptu();
    void polePINPrzyjmujeCzteryCyfryZakryte();
    void polePUKPrzyjmujeOsiemCyfr();

private:
    QTemporaryDir katalog;
    QSettings *ustawienia = nullptr;
    CInne *panel = nullptr;
};

void TestCInne::init()
{
    ustawienia = new QSettings(katalog.filePath(QStringLiteral("temp.ini")), QSettings::IniFormat);
    panel = new CInne(ustawienia);
    panel->resize(750, 500);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel));
}

void TestCInne::cleanup()
{
    delete panel;
    delete ustawienia;
}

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
    QCOMPARE(panel->dawajLabelStanuSIM()->text(), QStringLiteral("Nieodczytany<sub>1</sub><sup>2</sup>"));
}

void TestCInne::wypelnianieJezykow_data()
{
    QTest::addColumn<int>("ile");
    QTest::addColumn<QStringList>("oczekiwane");
    const QString u = QStringLiteral("Unsupported");
    QTest::newRow("three") << 3 << QStringList{"Polski", "English", "Română"};
    QTest::newRow("one") << 1 << QStringList{"Polski"};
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
    QVERIFY(panel->dawajKomboBoxOzorow()->isEnabled());
}

void TestCInne::zeroPoWypelnieniuDopisujeBrakDanych()
{
    panel->inicjalizujKomboBoxOzorow(2);
    panel->inicjalizujKomboBoxOzorow(0);
    QCOMPARE(pozycje(panel->dawajKomboBoxOzorow()), (QStringList{"Polski", "English", "Brak danych"}));
    QVERIFY(!panel->dawajKomboBoxOzorow()->isEnabled());
}

void TestCInne::wylaczonyWyborJezykaZostajeWylaczony()
{
    QComboBox *kombo = panel->dawajKomboBoxOzorow();
    panel->aktuvovatWidzety(false);
    panel->aktuvovatWidzety(true);
    QVERIFY(!kombo->isEnabled());
    QVERIFY(panel->dawajGuzikZmienJezyk()->isEnabled());

    // Once filled, the selector follows the panel again...
    panel->inicjalizujKomboBoxOzorow(4);
    panel->aktuvovatWidzety(false);
    QVERIFY(!kombo->isEnabled());
    // ...but a selector greyed by the panel's own greying is then left off for good.
    panel->aktuvovatWidzety(true);
    QVERIFY(!kombo->isEnabled());
    panel->inicjalizujKomboBoxOzorow(4);
    QVERIFY(kombo->isEnabled());

    // Greying the whole panel from outside does not count as the selector's own state.
    panel->setEnabled(false);
    panel->aktuvovatWidzety(false);
    panel->setEnabled(true);
    QVERIFY(!kombo->isEnabled());
}

void TestCInne::aktywacjaOmijaGuzikiSkryptu()
{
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
    QVERIFY(!panel->dawajGuzikAktywuj()->isEnabled());
}

void TestCInne::polePINPrzyjmujeCzteryCyfryZakryte()
{
    QLineEdit *pin = panel->dawajPolePIN();
    pin->setFocus();
    QTest::keyClicks(pin, QStringLiteral("12a-+34567"));
    QCOMPARE(pin->text(), QStringLiteral("1234"));
    QCOMPARE(pin->echoMode(), QLineEdit::Password);
    QVERIFY(pin->displayText() != pin->text());
    QVERIFY(pin->alignment() & Qt::AlignRight);
}

void TestCInne::polePUKPrzyjmujeOsiemCyfr()
{
    QLineEdit *puk = panel->dawajPolePUK();
    puk->setFocus();
    QTest::keyClicks(puk, QStringLiteral("12345678901"));
    QCOMPARE(puk->text(), QStringLiteral("12345678"));
    QCOMPARE(puk->echoMode(), QLineEdit::Password);
}

QTEST_MAIN(TestCInne)
#include "tst_cinne.moc"
