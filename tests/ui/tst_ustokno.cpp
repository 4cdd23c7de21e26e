// The port dialog: which ports it lists, which one it selects and remembers,
// and the parameter record it builds from its boxes.
#include "custokno.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace
{
CUstOkno::ListaPortow brakPortow()
{
    return {};
}

CUstOkno::ListaPortow trzyPorty()
{
    return {{QStringLiteral("ttyUSB0"), QStringLiteral("Adapter A")},
            {QStringLiteral("ttyUSB1"), QStringLiteral("Adapter B")},
            {QStringLiteral("ttyUSB2"), QStringLiteral("Adapter C")}};
}

QStringList nazwy(const CUstOkno &okno)
{
    QStringList lista;
    for (int i = 0; i < okno.tabelaPortow->rowCount(); ++i)
        lista << okno.tabelaPortow->item(i, 0)->text();
    return lista;
}

QString etykietaW(const CUstOkno &okno, int wiersz)
{
    auto *l = qobject_cast<QLabel *>(okno.siatka->itemAtPosition(wiersz, 0)->widget());
    return l ? l->text() : QString();
}

// Clears the line edit and then types key by key, so each character goes through the combo box's
// input handling the way a user's typing would, rather than being set as a whole string.
void wpisz(QComboBox *kombo, const QString &tekst)
{
    kombo->lineEdit()->clear();
    QTest::keyClicks(kombo->lineEdit(), tekst);
}
} // namespace

// Each test builds its own dialog on a settings file that init empties first, so no test sees
// values left by another.
class TestUstOkno : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void wyglad();
    void portyDodatkowe();
    void pamietanyWybranyPrzyBudowie();
    void pamietanyTrzeci();
    void pamietanyNieobecny();
    void bezZapamietywania();
    void brakJakiegokolwiekPortu();
    void czekBoxZapisywany();
    void przyciski();
    void parametry_data();
    void parametry();
    void wpisywanieLiczb_data();
    void wpisywanieLiczb();
    void baudZSeparatoremTysiecy_data();
    void baudZSeparatoremTysiecy();
    void poAngielsku();
    void zrzut();

private:
    // One temporary folder serves the whole run; only the ini file inside it is removed and
    // reopened for each test.
    QTemporaryDir katalog;
    // Created in init and deleted in cleanup, so it is never null inside a test.
    QSettings *ustawienia = nullptr;
};

// Unless a test changes them, the dialog sees no system ports and two extra ports, so its default
// list is exactly /tmp/x then /tmp/y.
void TestUstOkno::init()
{
    CUstOkno::portySystemu = &brakPortow;
    qputenv("VRM4_EXTRA_PORTS", "/tmp/x:/tmp/y");
    // The file is removed before QSettings opens it, so no value written by an earlier test is
    // read back.
    QFile::remove(katalog.filePath(QStringLiteral("temp.ini")));
    ustawienia = new QSettings(katalog.filePath(QStringLiteral("temp.ini")), QSettings::IniFormat);
}

// Puts back the real port source and clears the variable, so later tests and whatever runs
// afterwards list the machine's own ports again.
void TestUstOkno::cleanup()
{
    delete ustawienia;
    ustawienia = nullptr;
    CUstOkno::portySystemu = &CUstOkno::portySystemuQt;
    qunsetenv("VRM4_EXTRA_PORTS");
}

// Checks the texts, the grid placement, the default box values and the look of the port table.
void TestUstOkno::wyglad()
{
    CUstOkno okno(ustawienia);
    QCOMPARE(okno.windowTitle(), QStringLiteral("Ustawienia"));
    QVERIFY(!(okno.windowFlags() & Qt::WindowContextHelpButtonHint));
    const QStringList etykiety{"Baud Rate", "Bity danych", "Bity parzystości", "Bity stopu",
                               "Kontrola przepływu"};
    // Grid rows 0 to 4 hold one label each in column 0, in the order of the list above.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(etykietaW(okno, i), etykiety.at(i));
    QCOMPARE(okno.siatka->itemAtPosition(0, 1)->widget(), okno.komboBaud);
    QCOMPARE(okno.siatka->itemAtPosition(4, 1)->widget(), okno.komboKontrola);
    QCOMPARE(okno.siatka->itemAtPosition(0, 2)->widget(), okno.przyciskZamknij);
    QCOMPARE(okno.siatka->itemAtPosition(1, 2)->widget(), okno.przyciskPolacz);
    QCOMPARE(okno.siatka->itemAtPosition(2, 2)->widget(), okno.przyciskOdswiez);
    QCOMPARE(okno.siatka->itemAtPosition(3, 2)->widget(), okno.czekBoxUstawien);
    QCOMPARE(okno.siatka->itemAtPosition(5, 2)->widget(), okno.tabelaPortow); // spans the row
    QCOMPARE(okno.przyciskZamknij->text(), QStringLiteral("Zamknij"));
    QCOMPARE(okno.przyciskPolacz->text(), QStringLiteral("Próbuj połączyć"));
    QCOMPARE(okno.przyciskOdswiez->text(), QStringLiteral("Odśwież listę"));
    QCOMPARE(okno.czekBoxUstawien->text(), QStringLiteral("Zapamiętaj ustawienia"));

    // Ten baud entries; parametry_data relies on index 0 being 2400 and index 9 being 115200.
    QCOMPARE(okno.komboBaud->count(), 10);
    QCOMPARE(okno.komboBaud->currentText(), QStringLiteral("9600"));
    QCOMPARE(okno.komboBityDanych->currentText(), QStringLiteral("8"));
    // The stop-bits item is written with a comma, "1,5", and is the second entry.
    QCOMPARE(okno.komboBityStopu->itemText(1), QStringLiteral("1,5"));
    // Only baud rate and data bits can be typed into; the other three boxes only offer their
    // lists.
    QVERIFY(okno.komboBaud->isEditable() && okno.komboBityDanych->isEditable());
    QVERIFY(!okno.komboParzystosc->isEditable() && !okno.komboBityStopu->isEditable() &&
            !okno.komboKontrola->isEditable());

    QTableWidget *t = okno.tabelaPortow;
    QCOMPARE(t->horizontalHeaderItem(0)->text(), QStringLiteral("Nazwa"));
    QCOMPARE(t->horizontalHeaderItem(1)->text(), QStringLiteral("Opis"));
    QCOMPARE(t->columnWidth(0), 70);
    QCOMPARE(t->columnWidth(1), 330);
    QVERIFY(t->verticalHeader()->isHidden());
    QCOMPARE(t->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(t->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(t->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(t->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(t->editTriggers(), QAbstractItemView::NoEditTriggers);
    QVERIFY(!t->alternatingRowColors());
    QCOMPARE(t->styleSheet(), QStringLiteral("QTableWidget::item:selected{selection-color: #ffffcc}"
                                             "QTableWidget::item:selected{background-color: #006600}"));
    // Sized to its rows, so no scroll bar is ever needed.
    QCOMPARE(t->width(), 70 + 330 + 2);
    // With the default two extra ports, the height is the header's hint, a 2-pixel frame and
    // exactly two rows.
    QCOMPARE(t->height(), t->horizontalHeader()->sizeHint().height() + 2 + t->rowHeight(0) + t->rowHeight(1));
}

void TestUstOkno::portyDodatkowe()
{
    CUstOkno okno(ustawienia);
    // The default environment gives two rows, and with nothing remembered the first row is
    // current.
    QCOMPARE(nazwy(okno), (QStringList{"/tmp/x", "/tmp/y"}));
    QCOMPARE(okno.tabelaPortow->currentRow(), 0);

    // After the system's own ports, empty parts of the list skipped.
    CUstOkno::portySystemu = &trzyPorty;
    // Split on ':', this gives "", "/dev/pts/7", "" and "", and only the one non-empty part
    // becomes a row.
    qputenv("VRM4_EXTRA_PORTS", ":/dev/pts/7::");
    // A refresh reads both the system ports and the variable again, so both changes above show up.
    okno.odswiezListePortow();
    QCOMPARE(nazwy(okno), (QStringList{"ttyUSB0", "ttyUSB1", "ttyUSB2", "/dev/pts/7"}));
    QCOMPARE(okno.tabelaPortow->item(1, 1)->text(), QStringLiteral("Adapter B"));
    // Nothing remembered: the extra port (the simulator ./run starts) is preselected.
    QCOMPARE(okno.tabelaPortow->currentRow(), 3);

    // A path longer than a COM name widens its column instead of being cut.
    qputenv("VRM4_EXTRA_PORTS", "/tmp/vrm4-symulator-nadajnika");
    okno.odswiezListePortow();
    QTableWidget *t = okno.tabelaPortow;
    QVERIFY(t->columnWidth(0) > 70);
    // Column 0 grows to at least the width its longest entry needs, while column 1 stays at 330.
    QVERIFY(t->columnWidth(0) >= static_cast<QAbstractItemView *>(t)->sizeHintForColumn(0));
    QCOMPARE(t->columnWidth(1), 330);
    QCOMPARE(t->width(), t->columnWidth(0) + 330 + 2);
    // The long entry sits on one line of normal height rather than wrapping.
    QCOMPARE(t->rowHeight(3), t->rowHeight(0));
}

void TestUstOkno::pamietanyWybranyPrzyBudowie()
{
    // Auto-connect at start asks for the port before the dialog was ever shown.
    ustawienia->setValue(QStringLiteral("ustawienia/pamietajOpcjePortu"), true);
    ustawienia->setValue(QStringLiteral("ustawienia/ostatniCOM"), QStringLiteral("/tmp/y"));
    CUstOkno okno(ustawienia);
    // The dialog is built but never shown, yet it has already picked and can report the remembered
    // port.
    QVERIFY(okno.isHidden());
    QVERIFY(okno.czekBoxUstawien->isChecked());
    // /tmp/y is the second of the two default rows, so row 1 is current.
    QCOMPARE(okno.tabelaPortow->currentRow(), 1);
    QCOMPARE(okno.update().nazwaPortu, QStringLiteral("/tmp/y"));
    // After update, the dialog's ostatnie record holds the same port name that update returned.
    QCOMPARE(okno.ostatnie.nazwaPortu, QStringLiteral("/tmp/y"));
}

void TestUstOkno::pamietanyTrzeci()
{
    // The remembered ttyUSB2 is the third of the system ports, and the system ports come before
    // the two extra ones.
    CUstOkno::portySystemu = &trzyPorty;
    ustawienia->setValue(QStringLiteral("ustawienia/pamietajOpcjePortu"), true);
    ustawienia->setValue(QStringLiteral("ustawienia/ostatniCOM"), QStringLiteral("ttyUSB2"));
    CUstOkno okno(ustawienia);
    okno.ukaz();
    QVERIFY(okno.isVisible());
    QCOMPARE(okno.tabelaPortow->currentRow(), 2);
    QVERIFY(okno.tabelaPortow->selectionModel()->isRowSelected(2, QModelIndex()));

    // The user picks the first row; connecting remembers it.
    const QRect komorka = okno.tabelaPortow->visualItemRect(okno.tabelaPortow->item(0, 1));
    QTest::mouseClick(okno.tabelaPortow->viewport(), Qt::LeftButton, {}, komorka.center());
    QCOMPARE(okno.tabelaPortow->currentRow(), 0);
    // With the check box on, update saves the chosen port at once, as the next line reads back.
    QCOMPARE(okno.update().nazwaPortu, QStringLiteral("ttyUSB0"));
    QCOMPARE(ustawienia->value(QStringLiteral("ustawienia/ostatniCOM")).toString(),
             QStringLiteral("ttyUSB0"));
}

void TestUstOkno::pamietanyNieobecny()
{
    // An adapter unplugged for now: row 0, but the name is kept for its return.
    ustawienia->setValue(QStringLiteral("ustawienia/pamietajOpcjePortu"), true);
    // The stored name has spaces around it and is not listed now, as only the two extra ports
    // exist.
    ustawienia->setValue(QStringLiteral("ustawienia/ostatniCOM"), QStringLiteral("  ttyUSB1 "));
    CUstOkno okno(ustawienia);
    QCOMPARE(okno.tabelaPortow->currentRow(), 0);
    // On being read, the name is written back trimmed, while row 0 is shown in the meantime.
    QCOMPARE(ustawienia->value(QStringLiteral("ustawienia/ostatniCOM")).toString(),
             QStringLiteral("ttyUSB1"));
    CUstOkno::portySystemu = &trzyPorty;
    okno.odswiezListePortow();
    // Once ttyUSB1 is listed, the refresh selects it; it is the second system port, hence row 1.
    QCOMPARE(okno.tabelaPortow->currentRow(), 1);
}

// Without the check box the stored /tmp/y is ignored, row 0 is used and the stored value is left
// unchanged.
void TestUstOkno::bezZapamietywania()
{
    ustawienia->setValue(QStringLiteral("ustawienia/ostatniCOM"), QStringLiteral("/tmp/y"));
    CUstOkno okno(ustawienia);
    QVERIFY(!okno.czekBoxUstawien->isChecked());
    QCOMPARE(okno.tabelaPortow->currentRow(), 0);
    QCOMPARE(okno.update().nazwaPortu, QStringLiteral("/tmp/x"));
    QCOMPARE(ustawienia->value(QStringLiteral("ustawienia/ostatniCOM")).toString(), QStringLiteral("/tmp/y"));
}

// No system ports and no extra ports, so the table is empty from the start.
void TestUstOkno::brakJakiegokolwiekPortu()
{
    qunsetenv("VRM4_EXTRA_PORTS");
    ustawienia->setValue(QStringLiteral("ustawienia/ostatniCOM"), QStringLiteral("ttyUSB0"));
    CUstOkno okno(ustawienia);
    QCOMPARE(okno.tabelaPortow->rowCount(), 0);
    // Written whatever the check box says.
    QCOMPARE(ustawienia->value(QStringLiteral("ustawienia/ostatniCOM")).toString(),
             QStringLiteral("COM9999"));
    // With no rows there is no current row, and update reports an empty port name.
    QVERIFY(okno.update().nazwaPortu.isEmpty());

    // A list that had rows empties on refresh when the ports go.
    qputenv("VRM4_EXTRA_PORTS", "/tmp/x");
    // Adding one extra port and refreshing gives one row; taking it away and refreshing gives none
    // again.
    okno.odswiezListePortow();
    QCOMPARE(okno.tabelaPortow->rowCount(), 1);
    qunsetenv("VRM4_EXTRA_PORTS");
    okno.odswiezListePortow();
    QCOMPARE(okno.tabelaPortow->rowCount(), 0);
    QVERIFY(okno.update().nazwaPortu.isEmpty());
}

// The option is written only when the user clicks, and each click writes the new state.
void TestUstOkno::czekBoxZapisywany()
{
    CUstOkno okno(ustawienia);
    okno.show();
    // Building the dialog does not write the option.
    QVERIFY(!ustawienia->contains(QStringLiteral("ustawienia/pamietajOpcjePortu")));
    // The click lands 5 pixels from the left edge, on the box itself rather than somewhere along
    // its label.
    QTest::mouseClick(okno.czekBoxUstawien, Qt::LeftButton, {},
                      QPoint(5, okno.czekBoxUstawien->height() / 2));
    QCOMPARE(ustawienia->value(QStringLiteral("ustawienia/pamietajOpcjePortu")).toBool(), true);
    QTest::mouseClick(okno.czekBoxUstawien, Qt::LeftButton, {},
                      QPoint(5, okno.czekBoxUstawien->height() / 2));
    QCOMPARE(ustawienia->value(QStringLiteral("ustawienia/pamietajOpcjePortu")).toBool(), false);
}

// The refresh button reads the environment again, and the close button hides the dialog without
// destroying it.
void TestUstOkno::przyciski()
{
    CUstOkno okno(ustawienia);
    okno.ukaz();
    QVERIFY(okno.isVisible());
    qputenv("VRM4_EXTRA_PORTS", "/tmp/x:/tmp/y:/tmp/z");
    QTest::mouseClick(okno.przyciskOdswiez, Qt::LeftButton);
    QCOMPARE(nazwy(okno), (QStringList{"/tmp/x", "/tmp/y", "/tmp/z"}));
    QTest::mouseClick(okno.przyciskZamknij, Qt::LeftButton);
    QVERIFY(okno.isHidden());
}

// Each row picks one box, an index in it and the number update is expected to give; the other
// boxes stay at their defaults.
void TestUstOkno::parametry_data()
{
    QTest::addColumn<QString>("pole");
    QTest::addColumn<int>("pozycja");
    QTest::addColumn<int>("wartosc");

    QTest::newRow("baud 2400") << "baud" << 0 << 2400;
    QTest::newRow("baud 115200") << "baud" << 9 << 115200;
    QTest::newRow("bity danych 5") << "dane" << 0 << 5;
    QTest::newRow("parzystosc NONE") << "parzystosc" << 0 << 0;
    // The numbers need not follow the index: here index 1 gives 2, and index 1 of the stop box
    // gives 3 while index 2 gives 2.
    QTest::newRow("parzystosc EVEN") << "parzystosc" << 1 << 2;
    QTest::newRow("parzystosc ODD") << "parzystosc" << 2 << 3;
    QTest::newRow("parzystosc SPACE") << "parzystosc" << 3 << 4;
    QTest::newRow("parzystosc MARK") << "parzystosc" << 4 << 5;
    QTest::newRow("stop 1") << "stop" << 0 << 1;
    QTest::newRow("stop 1,5") << "stop" << 1 << 3;
    QTest::newRow("stop 2") << "stop" << 2 << 2;
    QTest::newRow("przeplyw NONE") << "przeplyw" << 0 << 0;
    QTest::newRow("przeplyw HARDWARE") << "przeplyw" << 1 << 1;
    QTest::newRow("przeplyw SOFTWARE") << "przeplyw" << 2 << 2;
}

void TestUstOkno::parametry()
{
    QFETCH(QString, pole);
    QFETCH(int, pozycja);
    QFETCH(int, wartosc);
    CUstOkno okno(ustawienia);
    // Before any change, update gives 9600, 8, 0, 1 and 0, and these checks pin those defaults for
    // every data row.
    const RSInit domyslne = okno.update();
    QCOMPARE(domyslne.baudRate, 9600);
    QCOMPARE(domyslne.bityDanych, 8);
    QCOMPARE(domyslne.parzystosc, 0);
    QCOMPARE(domyslne.bityStopu, 1);
    QCOMPARE(domyslne.kontrolaPrzeplywu, 0);

    // Maps the name in the data row to its box; every name used in parametry_data is one of these
    // five keys.
    const QMap<QString, QComboBox *> pola{{"baud", okno.komboBaud},
                                          {"dane", okno.komboBityDanych},
                                          {"parzystosc", okno.komboParzystosc},
                                          {"stop", okno.komboBityStopu},
                                          {"przeplyw", okno.komboKontrola}};
    pola.value(pole)->setCurrentIndex(pozycja);
    const RSInit r = okno.update();
    const QMap<QString, int> odczyt{{"baud", r.baudRate},
                                    {"dane", r.bityDanych},
                                    {"parzystosc", r.parzystosc},
                                    {"stop", r.bityStopu},
                                    {"przeplyw", r.kontrolaPrzeplywu}};
    QCOMPARE(odczyt.value(pole), wartosc);
    // Changing a parameter does not move the port choice, which stays on the first default row,
    // /tmp/x.
    QCOMPARE(r.nazwaPortu, QStringLiteral("/tmp/x"));
}

// klawisze is what is typed, widoczny is the box text once update has run, and wartosc is the
// number update returns.
void TestUstOkno::wpisywanieLiczb_data()
{
    QTest::addColumn<QString>("pole");
    QTest::addColumn<QString>("klawisze");
    QTest::addColumn<QString>("widoczny");
    QTest::addColumn<int>("wartosc");

    QTest::newRow("baud z listy") << "baud"
                                  << "38400"
                                  << "38400" << 38400;
    QTest::newRow("baud spoza listy") << "baud"
                                      << "31250"
                                      << "31250" << 31250;
    QTest::newRow("baud gorna granica") << "baud"
                                        << "115200"
                                        << "115200" << 115200;
    // A seventh digit is refused as it is typed; a six-digit number above
    // 115200 can be typed but is never used.
    QTest::newRow("baud siedem cyfr") << "baud"
                                      << "1152000"
                                      << "115200" << 115200;
    // Six digits pass while typing, but 200000 is above 115200, so update falls back to 9600 and
    // the box shows 9600 again.
    QTest::newRow("baud za duzy") << "baud"
                                  << "200000"
                                  << "9600" << 9600;
    QTest::newRow("baud litery") << "baud"
                                 << "96x00"
                                 << "9600" << 9600;
    // Too small or empty is not refused while typing, but never used.
    QTest::newRow("baud za maly") << "baud"
                                  << "1000"
                                  << "9600" << 9600;
    QTest::newRow("baud pusty") << "baud"
                                << ""
                                << "9600" << 9600;
    QTest::newRow("bity 7") << "dane"
                            << "7"
                            << "7" << 7;
    // 7 is kept, while 9 and 4 fall back to the default 8, both in the record and in the box text.
    QTest::newRow("bity 9") << "dane"
                            << "9"
                            << "8" << 8;
    QTest::newRow("bity 4") << "dane"
                            << "4"
                            << "8" << 8;
    QTest::newRow("bity puste") << "dane"
                                << ""
                                << "8" << 8;
}

void TestUstOkno::wpisywanieLiczb()
{
    QFETCH(QString, pole);
    QFETCH(QString, klawisze);
    CUstOkno okno(ustawienia);
    QComboBox *kombo = pole == QLatin1String("baud") ? okno.komboBaud : okno.komboBityDanych;
    wpisz(kombo, klawisze);
    const RSInit r = okno.update();
    // update runs before the box text is read, so the visible check sees any text that update put
    // back.
    QTEST(pole == QLatin1String("baud") ? r.baudRate : r.bityDanych, "wartosc");
    QTEST(kombo->currentText(), "widoczny");
}

// The validator accepts its locale's thousands separator, so the number is
// read in that locale too: a typed "115,200" opens the port at 115200 baud.
void TestUstOkno::baudZSeparatoremTysiecy_data()
{
    QTest::addColumn<QString>("lokal");
    QTest::addColumn<QString>("klawisze");
    QTest::addColumn<int>("wartosc");

    QTest::newRow("C, comma") << "C"
                              << "115,200" << 115200;
    QTest::newRow("English, comma") << "en_US"
                                    << "19,200" << 19200;
    QTest::newRow("Polish, space") << "pl_PL"
                                   << "19 200" << 19200;
    // QStringLiteral turns the escape into a real no-break space, so the typed text holds that
    // character rather than an ordinary space.
    QTest::newRow("Polish, no-break space") << "pl_PL" << QStringLiteral("57\u00A0600") << 57600;
    QTest::newRow("German, full stop") << "de_DE"
                                       << "38.400" << 38400;
    QTest::newRow("Polish, no separator") << "pl_PL"
                                          << "31250" << 31250;
    // Another locale's separator is not a number here: the last good value stays.
    QTest::newRow("German, comma") << "de_DE"
                                   << "19,200" << 9600;
}

void TestUstOkno::baudZSeparatoremTysiecy()
{
    QFETCH(QString, lokal);
    QFETCH(QString, klawisze);
    // Taken before setDefault changes anything, so it holds the locale that was in force when the
    // test began.
    const QLocale dotychczasowy;
    QLocale::setDefault(QLocale(lokal));
    // The scope guard brings the old locale back even when a failing QTEST returns early, so later
    // rows and tests are unaffected.
    const auto przywroc = qScopeGuard([&] { QLocale::setDefault(dotychczasowy); });
    CUstOkno okno(ustawienia);
    okno.komboBaud->lineEdit()->clear();
    // insert puts the whole string in at once instead of typing it key by key as wpisz does.
    okno.komboBaud->lineEdit()->insert(klawisze);
    QTEST(okno.update().baudRate, "wartosc");
}

void TestUstOkno::poAngielsku()
{
    // The translator is installed only while the dialog is built, and the checks after its removal
    // still find English, so the texts are the ones set at construction.
    QTranslator tlumacz;
    // Loaded from the application's resources; if the file is missing the test stops here instead
    // of comparing untranslated texts.
    QVERIFY(tlumacz.load(QStringLiteral(":/tlumoczenia/rirerida2_en.qm")));
    QCoreApplication::installTranslator(&tlumacz);
    CUstOkno okno(ustawienia);
    QCoreApplication::removeTranslator(&tlumacz);
    QCOMPARE(okno.windowTitle(), QStringLiteral("Settings"));
    // "Baud Rate" reads the same in both languages, and "FlowControl" is expected without a space.
    const QStringList etykiety{"Baud Rate", "Data bits", "Parity bits", "Stop bits", "FlowControl"};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(etykietaW(okno, i), etykiety.at(i));
    QCOMPARE(okno.przyciskZamknij->text(), QStringLiteral("Close"));
    QCOMPARE(okno.przyciskPolacz->text(), QStringLiteral("Connect"));
    QCOMPARE(okno.przyciskOdswiez->text(), QStringLiteral("Refresh list"));
    QCOMPARE(okno.czekBoxUstawien->text(), QStringLiteral("Save settings"));
    QCOMPARE(okno.tabelaPortow->horizontalHeaderItem(0)->text(), QStringLiteral("Name"));
    QCOMPARE(okno.tabelaPortow->horizontalHeaderItem(1)->text(), QStringLiteral("Description"));
    // The box items are wire values, never translated.
    QCOMPARE(okno.komboParzystosc->itemText(0), QStringLiteral("NONE"));
}

// Builds a dialog with three system ports plus one extra, the extra one remembered, and grabs it
// as an image once it is on screen.
void TestUstOkno::zrzut()
{
    // Saved for the documentation when VRM4_ZRZUTY names a folder.
    CUstOkno::portySystemu = &trzyPorty;
    qputenv("VRM4_EXTRA_PORTS", "/tmp/vrm4-sim");
    ustawienia->setValue(QStringLiteral("ustawienia/pamietajOpcjePortu"), true);
    ustawienia->setValue(QStringLiteral("ustawienia/ostatniCOM"), QStringLiteral("/tmp/vrm4-sim"));
    CUstOkno okno(ustawienia);
    okno.ukaz();
    // Grabbing before the window is exposed could give an image of a widget not yet laid out or
    // painted.
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    const QImage obraz = okno.grab().toImage();
    QVERIFY(!obraz.isNull());
    // The whole table is inside the dialog.
    QVERIFY(okno.tabelaPortow->geometry().bottom() < okno.height());
    QVERIFY(okno.tabelaPortow->geometry().right() < okno.width());
    // An unset or empty variable skips saving, and the checks above still run.
    const QString folder = qEnvironmentVariable("VRM4_ZRZUTY");
    if (!folder.isEmpty())
        QVERIFY(obraz.save(folder + QStringLiteral("/port-dialog.png")));
}

// QTEST_MAIN creates the application object that widgets need and runs the private slots in order,
// with init before each and cleanup after.
QTEST_MAIN(TestUstOkno)
#include "tst_ustokno.moc"
