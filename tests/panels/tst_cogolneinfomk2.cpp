/*
 * Tests COgolneInfoMk2, the panel that edits five recipients' phone numbers, activity, event
 * filters and per-input SMS texts held in one DaneKonfiguracji. init builds a fresh panel from
 * przykladoweDane and waits until it is exposed, because most tests click by widget geometry;
 * cleanup deletes it. Tests drive the recipient list, the phone field, the event menu (a
 * CMenuFiltra in a QMenu) and the input list and SMS editor, then read daneKonfiguracji to check
 * that edits reach only the selected recipient's record. Other tests call the loading entry points
 * directly. The remaining tests check zbudujZapisAdresata, which either returns the full command
 * list or returns nothing and logs one line.
 */
#include "cmenufiltra.h"
#include "cogolneinfomk2.h"
#include "czapisadresata.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace
{
// Local seventeen-character all-off and all-on filters.
const QString kZera(17, QLatin1Char('0'));
const QString kJedynki(17, QLatin1Char('1'));

// Recipient 1 is active, with two events and two SMS texts. Recipient 2 is inactive, with only
// input 2 enabled and input 3 selected. The other recipients keep their defaults. ile is 40, okno
// is 3, and listaNR 0 selects recipient 1.
DaneKonfiguracji przykladoweDane()
{
    DaneKonfiguracji dane;
    dane.adresaci[0].aktywny = true;
    dane.adresaci[0].tel = QStringLiteral("48600100200");
    dane.adresaci[0].zdarzenia = QStringLiteral("11000000000000000");
    dane.adresaci[0].trescIOsmsa = {"Pozar A", "Pozar B", "", "", ""};
    dane.adresaci[1].tel = QStringLiteral("48500400300");
    dane.adresaci[1].czyIOaktywny = {false, true, false, false, false};
    dane.adresaci[1].trescIOsmsa = {"jeden", "dwa", "trzy", "cztery", "piec"};
    dane.adresaci[1].indeksListyIO = 2;
    dane.ile = 40;
    dane.okno = 3;
    dane.listaNR = 0;
    return dane;
}

// Gives the input flags as a '1'/'0' string; flags on inputs 1 and 4 give "10010".
QString tekstIO(const DaneAdresata &a)
{
    return a.tekstIO();
}
} // namespace

class TestCOgolneInfoMk2 : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void budowaPokazujeRekord();
    void pustyNumerToPustePole();
    void wyborAdresataPokazujeJegoDane();
    void wpisanieTelefonuZmieniaRekord();
    void podwojnyKlikPrzelaczaAktywnosc();
    void boxAktywnosciZmieniaZnaczek();
    void menuZdarzenOtwieraSieIPamietaWybor();
    void zaznaczIOdznaczWszystkoWMenu();
    void filtryZKontrolera();
    void wejsciaFlagaTekstIPodwojnyKlik();
    void tekstySmsZOdczytu_data();
    void tekstySmsZOdczytu();
    void flagiWejscZOdczytu();
    void limitSmsow();
    void numerIAktywnoscZKontrolera();
    void aktywacjaWidzetow();
    void zapisAdresataDwadziesciaTrzyPolecenia();
    void telefonDwanascieCyfr_data();
    void telefonDwanascieCyfr();
    void pustyNumerZostajeDomyslny();
    void zapisAdresataOdmowa_data();
    void zapisAdresataOdmowa();
    void rekordSpozaZakresu_data();
    void rekordSpozaZakresu();
    void krotkiFiltrToWylaczoneZdarzenia();

private:
    void kliknijPozycje(QListWidget *lista, int wiersz, bool podwojnie = false);
    // Owned by the test, created in init and deleted in cleanup for every test function.
    COgolneInfoMk2 *panel = nullptr;
};

void TestCOgolneInfoMk2::init()
{
    panel = new COgolneInfoMk2(przykladoweDane());
    panel->resize(750, 305);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel));
}

void TestCOgolneInfoMk2::cleanup()
{
    delete panel;
    panel = nullptr;
}

void TestCOgolneInfoMk2::kliknijPozycje(QListWidget *lista, int wiersz, bool podwojnie)
{
    // The item rectangle is in viewport coordinates, and QListWidget receives mouse events on its
    // viewport, so the click targets the viewport.
    const QPoint punkt = lista->visualItemRect(lista->item(wiersz)).center();
    // The single click comes first so that a double click arrives the way a real one would, after
    // a press and release.
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, Qt::NoModifier, punkt);
    if (podwojnie)
        QTest::mouseDClick(lista->viewport(), Qt::LeftButton, Qt::NoModifier, punkt);
}

void TestCOgolneInfoMk2::budowaPokazujeRekord()
{
    QListWidget *lista = panel->dawajListeAdresatow();
    QCOMPARE(lista->count(), 5);
    // Active recipients are prefixed with a mark character, inactive ones with four spaces of the
    // same role.
    QCOMPARE(lista->item(0)->text(), QString(QChar(0x2713)) + QStringLiteral("Adresat 1"));
    QCOMPARE(lista->item(1)->text(), QStringLiteral("    Adresat 2"));
    QCOMPARE(lista->item(4)->toolTip(), QStringLiteral("Konfiguracja danych dla Adresata 5"));
    QCOMPARE(lista->currentRow(), 0);
    QCOMPARE(panel->dawajGrupeAdresata()->title(), QStringLiteral("Dane adresata 1:"));
    QCOMPARE(panel->dawajGuzikZapiszAdresata()->text(), QStringLiteral("Zapisz dane Adresata 1"));
    QVERIFY(panel->dawajBoxAktywnosci()->isChecked());
    // The stored digits "48600100200" are shown grouped with a leading '+'.
    QCOMPARE(panel->dawajPoleTelefonu()->text(), QStringLiteral("+48 600 100 200"));
    // Set events over seventeen: "11000000000000000" gives 2/17. The events box is checked because
    // at least one is set.
    QCOMPARE(panel->dawajLicznikZdarzen()->text(), QStringLiteral("2/17"));
    QVERIFY(panel->dawajBoxZdarzen()->isChecked());
    QCOMPARE(panel->dawajLineeditIle()->text(), QStringLiteral("40"));
    // The stored period is 1-based, so okno 3 is combo index 2.
    QCOMPARE(panel->dawajKomboBoxOkno()->currentIndex(), 2);
    QCOMPARE(panel->dawajKomboBoxOkno()->count(), 6);
    // indeksListyIO defaults to 0, so the box and editor refer to input 1.
    QCOMPARE(panel->dawajBoxIO()->text(), QStringLiteral("Generuj SMS 1 (Linia I1)"));
    QCOMPARE(panel->dawajTekstIO()->toPlainText(), QStringLiteral("Pozar A"));
    QCOMPARE(panel->dawajListeIO()->item(3)->toolTip(),
             QStringLiteral("Dane SMSa przypisanego do Wejścia 4 i Adresata 1"));
}

void TestCOgolneInfoMk2::pustyNumerToPustePole()
{
    kliknijPozycje(panel->dawajListeAdresatow(), 2);
    // The default "00000000000" is shown as an empty field. Spaces and '+' are stripped before
    // comparing because the mask's literal characters may remain in the text.
    QCOMPARE(panel->daneKonfiguracji().adresaci[2].tel, QStringLiteral("00000000000"));
    QCOMPARE(panel->dawajPoleTelefonu()->text().remove(' ').remove('+'), QString());
    QCOMPARE(panel->dawajLicznikZdarzen()->text(), QStringLiteral("0/17"));
    QVERIFY(!panel->dawajBoxZdarzen()->isChecked());
}

void TestCOgolneInfoMk2::wyborAdresataPokazujeJegoDane()
{
    kliknijPozycje(panel->dawajListeAdresatow(), 1);
    QCOMPARE(panel->wybranyAdresat(), 1);
    QCOMPARE(panel->daneKonfiguracji().listaNR, 1);
    QCOMPARE(panel->dawajGrupeAdresata()->title(), QStringLiteral("Dane adresata 2:"));
    QCOMPARE(panel->dawajGuzikZapiszAdresata()->toolTip(),
             QStringLiteral("Zapisz w transmiterze dane Adresata 2"));
    QVERIFY(!panel->dawajBoxAktywnosci()->isChecked());
    QCOMPARE(panel->dawajPoleTelefonu()->text(), QStringLiteral("+48 500 400 300"));
    // Recipient 2 remembers input 3 as its selected input.
    QCOMPARE(panel->dawajListeIO()->currentRow(), 2);
    QCOMPARE(panel->dawajTekstIO()->toPlainText(), QStringLiteral("trzy"));
    QCOMPARE(panel->dawajBoxIO()->text(), QStringLiteral("Generuj SMS 3 (Linia I3)"));
    QCOMPARE(panel->dawajListeIO()->item(1)->text(), QString(QChar(0x2713)) + QStringLiteral("Wejście 2"));
    QCOMPARE(panel->dawajListeIO()->item(0)->text(), QStringLiteral("    Wejście 1"));
    QCOMPARE(panel->dawajTekstIO()->toolTip(), QStringLiteral("Treść SMS z Wejścia 3 dla Adresata 2"));
    // Showing a recipient never writes its texts back as edits.
    QCOMPARE(panel->daneKonfiguracji().adresaci[1].trescIOsmsa[2], QStringLiteral("trzy"));
    QCOMPARE(panel->daneKonfiguracji().adresaci[0].trescIOsmsa[0], QStringLiteral("Pozar A"));
}

void TestCOgolneInfoMk2::wpisanieTelefonuZmieniaRekord()
{
    kliknijPozycje(panel->dawajListeAdresatow(), 3);
    QLineEdit *pole = panel->dawajPoleTelefonu();
    QTest::mouseClick(pole, Qt::LeftButton, Qt::NoModifier, QPoint(pole->width() - 5, pole->height() / 2));
    // The swallowed click still gives the field the keyboard, with the cursor after the "+".
    QTRY_VERIFY(pole->hasFocus());
    QCOMPARE(pole->cursorPosition(), 1);
    QTest::keyClicks(pole, QStringLiteral("48600"));
    // Each keystroke updates the record at once, with digits only and no '+' or spaces.
    QCOMPARE(panel->daneKonfiguracji().adresaci[3].tel, QStringLiteral("48600"));
    QTest::keyClicks(pole, QStringLiteral("100200"));
    QCOMPARE(panel->daneKonfiguracji().adresaci[3].tel, QStringLiteral("48600100200"));
    QCOMPARE(pole->text(), QStringLiteral("+48 600 100 200"));
    // Letters never reach the record; the mask drops them.
    QTest::keyClick(pole, Qt::Key_Backspace);
    QTest::keyClicks(pole, QStringLiteral("ab"));
    // Backspace removed the last digit, and the letters were rejected, leaving ten digits.
    QCOMPARE(panel->daneKonfiguracji().adresaci[3].tel, QStringLiteral("4860010020"));
    // The other recipients are untouched.
    QCOMPARE(panel->daneKonfiguracji().adresaci[0].tel, QStringLiteral("48600100200"));
}

void TestCOgolneInfoMk2::podwojnyKlikPrzelaczaAktywnosc()
{
    QListWidget *lista = panel->dawajListeAdresatow();
    // Recipient 5 starts inactive; the double click turns it on in the list mark, the activity box
    // and the record.
    kliknijPozycje(lista, 4, true);
    QCOMPARE(lista->item(4)->text(), QString(QChar(0x2713)) + QStringLiteral("Adresat 5"));
    QVERIFY(panel->dawajBoxAktywnosci()->isChecked());
    QVERIFY(panel->daneKonfiguracji().adresaci[4].aktywny);

    // A second double click toggles it back off.
    QTest::mouseDClick(lista->viewport(), Qt::LeftButton, Qt::NoModifier,
                       lista->visualItemRect(lista->item(4)).center());
    QCOMPARE(lista->item(4)->text(), QStringLiteral("    Adresat 5"));
    QVERIFY(!panel->dawajBoxAktywnosci()->isChecked());
    QVERIFY(!panel->daneKonfiguracji().adresaci[4].aktywny);
}

void TestCOgolneInfoMk2::boxAktywnosciZmieniaZnaczek()
{
    QCheckBox *box = panel->dawajBoxAktywnosci();
    // Unticking the activity box clears recipient 1's flag and its list mark together.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
    QCOMPARE(panel->dawajListeAdresatow()->item(0)->text(), QStringLiteral("    Adresat 1"));
    QVERIFY(!panel->daneKonfiguracji().adresaci[0].aktywny);
}

void TestCOgolneInfoMk2::menuZdarzenOtwieraSieIPamietaWybor()
{
    kliknijPozycje(panel->dawajListeAdresatow(), 1);
    QCheckBox *boxZdarzen = panel->dawajBoxZdarzen();
    QVERIFY(!boxZdarzen->isChecked());

    // A click opens the menu and does not tick the box by itself.
    QTest::mouseClick(boxZdarzen, Qt::LeftButton, Qt::NoModifier, QPoint(6, boxZdarzen->height() / 2));
    QMenu *menu = panel->dawajMenuZdarzen();
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(!boxZdarzen->isChecked());
    QCOMPARE(panel->dawajMenuFiltra()->dawajNaglowek(), QStringLiteral("Zdarzenia dla Adresata 2"));

    // Menu boxes are indexed by event; ZTest is box 5, as in the filter string below.
    QCheckBox *test = panel->dawajMenuFiltra()->dawajBoxa(ZTest);
    QTest::mouseClick(test, Qt::LeftButton, Qt::NoModifier, QPoint(6, test->height() / 2));
    QCOMPARE(panel->dawajLicznikZdarzen()->text(), QStringLiteral("1/17"));
    QVERIFY(boxZdarzen->isChecked());
    QCOMPARE(panel->daneKonfiguracji().adresaci[1].zdarzenia, QStringLiteral("00000100000000000"));
    // The menu stays open after a box click, so several events can be picked in a row.
    QVERIFY(menu->isVisible());

    QCheckBox *kasowanie = panel->dawajMenuFiltra()->dawajBoxa(ZKasowanie);
    QTest::mouseClick(kasowanie, Qt::LeftButton, Qt::NoModifier, QPoint(6, kasowanie->height() / 2));
    QCOMPARE(panel->dawajLicznikZdarzen()->text(), QStringLiteral("2/17"));
    // ZKasowanie is position 15 of the string.
    QCOMPARE(panel->daneKonfiguracji().adresaci[1].zdarzenia, QStringLiteral("00000100000000010"));
    // The menu is hidden so that the next click reaches the recipient list.
    menu->hide();

    // Back on recipient 1 the menu shows its own filter, and recipient 2 keeps its edit.
    kliknijPozycje(panel->dawajListeAdresatow(), 0);
    // Selecting recipient 1 reloads the menu with that recipient's filter, and the counter follows
    // it.
    QCOMPARE(panel->dawajMenuFiltra()->dawajObrazZdarzenZMenu(), QStringLiteral("11000000000000000"));
    QCOMPARE(panel->dawajLicznikZdarzen()->text(), QStringLiteral("2/17"));
    QCOMPARE(panel->daneKonfiguracji().adresaci[1].zdarzenia, QStringLiteral("00000100000000010"));
}

void TestCOgolneInfoMk2::zaznaczIOdznaczWszystkoWMenu()
{
    QCheckBox *boxZdarzen = panel->dawajBoxZdarzen();
    QTest::mouseClick(boxZdarzen, Qt::LeftButton, Qt::NoModifier, QPoint(6, boxZdarzen->height() / 2));
    QTRY_VERIFY(panel->dawajMenuZdarzen()->isVisible());

    QTest::mouseClick(panel->dawajMenuFiltra()->dawajGuzikZaznaczWszystko(), Qt::LeftButton);
    // Select-all goes straight into the shown recipient's record and counter.
    QCOMPARE(panel->dawajLicznikZdarzen()->text(), QStringLiteral("17/17"));
    QCOMPARE(panel->daneKonfiguracji().adresaci[0].zdarzenia, kJedynki);
    QVERIFY(boxZdarzen->isChecked());

    QTest::mouseClick(panel->dawajMenuFiltra()->dawajGuzikOdznaczWszystko(), Qt::LeftButton);
    QCOMPARE(panel->dawajLicznikZdarzen()->text(), QStringLiteral("0/17"));
    QCOMPARE(panel->daneKonfiguracji().adresaci[0].zdarzenia, kZera);
    QVERIFY(!boxZdarzen->isChecked());
    // Neither button closes the menu.
    QVERIFY(panel->dawajMenuZdarzen()->isVisible());
}

void TestCOgolneInfoMk2::filtryZKontrolera()
{
    // Counts edit signals from the menu, to prove that loading a filter is not treated as an edit.
    QSignalSpy zmiany(panel->dawajMenuFiltra(), &CMenuFiltra::zmienionoBoxy);
    // Another recipient's filter is stored; the shown one stays.
    panel->rnijZOvieFiltry(kJedynki, 4);
    QCOMPARE(panel->daneKonfiguracji().adresaci[3].zdarzenia, kJedynki);
    QCOMPARE(panel->dawajLicznikZdarzen()->text(), QStringLiteral("2/17"));
    // The selected recipient's filter is shown at once.
    panel->rnijZOvieFiltry(QStringLiteral("10000000000000001"), 1);
    QCOMPARE(panel->dawajMenuFiltra()->dawajObrazZdarzenZMenu(), QStringLiteral("10000000000000001"));
    QCOMPARE(panel->dawajLicznikZdarzen()->text(), QStringLiteral("2/17"));
    panel->rnijZOvieFiltry(kZera, 1);
    QCOMPARE(panel->dawajLicznikZdarzen()->text(), QStringLiteral("0/17"));
    QVERIFY(!panel->dawajBoxZdarzen()->isChecked());
    QCOMPARE(zmiany.count(), 0); // loading is not an edit
    // Out-of-range recipient numbers are ignored.
    panel->rnijZOvieFiltry(kJedynki, 0);
    panel->rnijZOvieFiltry(kJedynki, 6);
    QCOMPARE(panel->dawajLicznikZdarzen()->text(), QStringLiteral("0/17"));
}

void TestCOgolneInfoMk2::wejsciaFlagaTekstIPodwojnyKlik()
{
    QListWidget *wejscia = panel->dawajListeIO();
    // Clicking the fourth input stores index 3 as that recipient's selected input and renames the
    // box after it.
    kliknijPozycje(wejscia, 3);
    QCOMPARE(panel->daneKonfiguracji().adresaci[0].indeksListyIO, 3);
    QCOMPARE(panel->dawajBoxIO()->text(), QStringLiteral("Generuj SMS 4 (Linia I4)"));
    QCOMPARE(panel->dawajBoxIO()->toolTip(),
             QStringLiteral("Włącz generowanie SMSa z Wejścia 4 dla Adresata 1"));

    QCheckBox *boxIO = panel->dawajBoxIO();
    // The box sets that input's flag and its list mark.
    QTest::mouseClick(boxIO, Qt::LeftButton, Qt::NoModifier, QPoint(6, boxIO->height() / 2));
    QVERIFY(panel->daneKonfiguracji().adresaci[0].czyIOaktywny[3]);
    QCOMPARE(wejscia->item(3)->text(), QString(QChar(0x2713)) + QStringLiteral("Wejście 4"));

    QPlainTextEdit *tekst = panel->dawajTekstIO();
    tekst->setFocus();
    QTest::keyClicks(tekst, QStringLiteral("Alarm #4"));
    // A Polish letter enters as its base letter, said beside the editor;
    // Enter adds no line.
    QTest::sendKeyEvent(QTest::Click, tekst, Qt::Key_unknown, QString(QChar(0x0105)), Qt::NoModifier);
    // The editor's note label becomes visible once a Polish letter has been replaced.
    QVERIFY(!panel->dawajTekstIO()->dawajUwage()->isHidden());
    QTest::keyClick(tekst, Qt::Key_Return);
    // The text reaches the record keystroke by keystroke: 'ą' is stored as 'a', and no line break
    // is added.
    QCOMPARE(panel->daneKonfiguracji().adresaci[0].trescIOsmsa[3], QStringLiteral("Alarm #4a"));

    // A double click on input 1 both selects it and toggles its flag on, so the editor switches to
    // that input's text.
    kliknijPozycje(wejscia, 0, true);
    QVERIFY(boxIO->isChecked());
    QVERIFY(panel->daneKonfiguracji().adresaci[0].czyIOaktywny[0]);
    QCOMPARE(wejscia->item(0)->text(), QString(QChar(0x2713)) + QStringLiteral("Wejście 1"));
    QCOMPARE(tekst->toPlainText(), QStringLiteral("Pozar A"));
    // Inputs 1 and 4 are now enabled.
    QCOMPARE(tekstIO(panel->daneKonfiguracji().adresaci[0]), QStringLiteral("10010"));
}

void TestCOgolneInfoMk2::tekstySmsZOdczytu_data()
{
    QTest::addColumn<QString>("odpowiedz");
    QTest::addColumn<int>("adresat");
    QTest::addColumn<int>("wejscie");
    QTest::addColumn<QString>("tekst");
    // The token names the input first, then the recipient, as on the wire.
    QTest::newRow("input 2, recipient 3") << "I23\x1CStrefa 2\x1E" << 2 << 1 << "Strefa 2";
    QTest::newRow("input 1, recipient 1 (shown)") << "I11\x1CNowy\x1E" << 0 << 0 << "Nowy";
    QTest::newRow("empty text") << "I51\x1C\x1E" << 0 << 4 << "";
    // The token is found inside surrounding text, and the ';' inside the message is kept as text.
    QTest::newRow("inside other text") << "xxI45\x1C"
                                          "a;b\x1Eyy"
                                       << 4 << 3 << "a;b";
}

void TestCOgolneInfoMk2::tekstySmsZOdczytu()
{
    QFETCH(QString, odpowiedz);
    QFETCH(int, adresat);
    QFETCH(int, wejscie);
    QFETCH(QString, tekst);
    panel->rozdysponujTekstySMS(odpowiedz);
    QCOMPARE(panel->daneKonfiguracji().adresaci[adresat].trescIOsmsa[wejscie], tekst);
    const DaneAdresata &pierwszy = panel->daneKonfiguracji().adresaci[0];
    // The editor keeps showing recipient 1's selected input, whichever recipient the reply filled.
    QCOMPARE(panel->dawajTekstIO()->toPlainText(), pierwszy.trescIOsmsa[pierwszy.indeksListyIO]);
}

void TestCOgolneInfoMk2::flagiWejscZOdczytu()
{
    const DaneKonfiguracji przed = panel->daneKonfiguracji();
    // Input 6 is outside 1..5, and the next reply has no closing \x1E; both are ignored.
    panel->rozdysponujTekstySMS(QStringLiteral("I61\x1Cx\x1E"));
    panel->rozdysponujTekstySMS(QStringLiteral("I11\x1C"
                                               "bez konca"));
    // Here the recipient is a 0-based index. Flag strings of four or six characters are ignored,
    // and so is index 7.
    panel->rozdysponujIOselect(0, QStringLiteral("1010"));
    panel->rozdysponujIOselect(0, QStringLiteral("101000"));
    panel->rozdysponujIOselect(7, QStringLiteral("11111"));
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(panel->daneKonfiguracji().adresaci[i].trescIOsmsa, przed.adresaci[i].trescIOsmsa);
        QCOMPARE(panel->daneKonfiguracji().adresaci[i].czyIOaktywny, przed.adresaci[i].czyIOaktywny);
    }

    // Recipient 2's flags are stored, but the shown list still belongs to recipient 1.
    panel->rozdysponujIOselect(1, QStringLiteral("10100"));
    QCOMPARE(tekstIO(panel->daneKonfiguracji().adresaci[1]), QStringLiteral("10100"));
    QCOMPARE(panel->dawajListeIO()->item(0)->text(), QStringLiteral("    Wejście 1")); // recipient 1 shown

    // Only '1' sets a flag here, so "1x0a1" becomes "10001"; the event filter in CMenuFiltra
    // instead treats any non-'0' character as set.
    panel->rozdysponujIOselect(0, QStringLiteral("1x0a1"));
    QCOMPARE(tekstIO(panel->daneKonfiguracji().adresaci[0]), QStringLiteral("10001"));
    QCOMPARE(panel->dawajListeIO()->item(0)->text(), QString(QChar(0x2713)) + QStringLiteral("Wejście 1"));
    QVERIFY(panel->dawajBoxIO()->isChecked());
}

void TestCOgolneInfoMk2::limitSmsow()
{
    QLineEdit *ile = panel->dawajLineeditIle();
    ile->selectAll();
    // The letter is dropped and the remaining digits form 127. Clearing the field stores 0.
    QTest::keyClicks(ile, QStringLiteral("12x7"));
    QCOMPARE(panel->daneKonfiguracji().ile, 127);
    ile->clear();
    QCOMPARE(panel->daneKonfiguracji().ile, 0);
    // Index 5 stores period 6, the 1-based value.
    panel->dawajKomboBoxOkno()->setCurrentIndex(5);
    QCOMPARE(panel->daneKonfiguracji().okno, 6);
    QCOMPARE(panel->dawajKomboBoxOkno()->currentText(), QStringLiteral("24 godziny"));
}

void TestCOgolneInfoMk2::numerIAktywnoscZKontrolera()
{
    // The recipient number is 1-based: 3 writes adresaci[2]. The field is unchanged because
    // recipient 1 is shown.
    panel->ustawNumerAdresata(3, QStringLiteral("48111222333"));
    QCOMPARE(panel->daneKonfiguracji().adresaci[2].tel, QStringLiteral("48111222333"));
    QCOMPARE(panel->dawajPoleTelefonu()->text(), QStringLiteral("+48 600 100 200"));
    panel->ustawNumerAdresata(1, QStringLiteral("48999888777"));
    QCOMPARE(panel->dawajPoleTelefonu()->text(), QStringLiteral("+48 999 888 777"));
    // The transmitter's "no number" shows as when the recipient is selected: empty.
    panel->ustawNumerAdresata(1, QStringLiteral("00000000000"));
    QCOMPARE(panel->daneKonfiguracji().adresaci[0].tel, QStringLiteral("00000000000"));
    QCOMPARE(panel->dawajPoleTelefonu()->text().remove(' ').remove('+'), QString());

    // Also 1-based: 2 updates adresaci[1] and its list mark, without touching the shown box.
    panel->ustawAktywnoscAdresata(2, true);
    QVERIFY(panel->daneKonfiguracji().adresaci[1].aktywny);
    QCOMPARE(panel->dawajListeAdresatow()->item(1)->text(),
             QString(QChar(0x2713)) + QStringLiteral("Adresat 2"));
    QVERIFY(panel->dawajBoxAktywnosci()->isChecked()); // recipient 1 still shown, still active
    panel->ustawAktywnoscAdresata(1, false);
    QVERIFY(!panel->dawajBoxAktywnosci()->isChecked());
    QCOMPARE(panel->dawajListeAdresatow()->item(0)->text(), QStringLiteral("    Adresat 1"));
}

void TestCOgolneInfoMk2::aktywacjaWidzetow()
{
    // Disabling turns off the read and write buttons, the message settings and the recipient's own
    // fields. The lists, the input box and the SMS editor stay enabled.
    panel->aktuvovatWidzety(false);
    const QList<QWidget *> wylaczane = {
        panel->dawajGuzikOdczytaj(), panel->dawajGuzikZapiszAdresata(), panel->dawajGuzikZapiszIleOkno(),
        panel->dawajKomboBoxOkno(),  panel->dawajLineeditIle(),         panel->dawajBoxAktywnosci(),
        panel->dawajBoxZdarzen(),    panel->dawajPoleTelefonu(),        panel->dawajLicznikZdarzen()};
    for (QWidget *w : wylaczane)
        QVERIFY2(!w->isEnabled(), w->metaObject()->className());
    QVERIFY(panel->dawajListeAdresatow()->isEnabled());
    QVERIFY(panel->dawajListeIO()->isEnabled());
    QVERIFY(panel->dawajBoxIO()->isEnabled());
    QVERIFY(panel->dawajTekstIO()->isEnabled());
    panel->aktuvovatWidzety(true);
    for (QWidget *w : wylaczane)
        QVERIFY(w->isEnabled());
}

void TestCOgolneInfoMk2::zapisAdresataDwadziesciaTrzyPolecenia()
{
    kliknijPozycje(panel->dawajListeAdresatow(), 1);
    // The record is edited directly through the non-const daneKonfiguracji reference, so the write
    // is built from exactly these values.
    DaneAdresata &adresat = panel->daneKonfiguracji().adresaci[1];
    adresat.aktywny = true;
    adresat.czyIOaktywny = {true, false, true, false, false};
    adresat.zdarzenia = QStringLiteral("10000000000000101");
    adresat.trescIOsmsa[4] = QStringLiteral("Pożar ó");
    QSignalSpy log(panel, &COgolneInfoMk2::cpnijWDobryLog);

    const QVector<PolecenieWsk> polecenia = panel->zbudujZapisAdresata();
    // One phone line, five input texts and seventeen events give 1 + 5 + 17 = 23 commands.
    QCOMPARE(polecenia.size(), CZapisAdresata::kLiczbaPolecen);
    // The transliterated letter is named in the status log before anything is sent.
    QCOMPARE(log.count(), 1);
    QCOMPARE(log.at(0).at(0).toString(),
             QStringLiteral("Treść SMS z Wejścia 5 dla Adresata 2: znaki spoza Latin-1 zamienione przed "
                            "wysłaniem: ż→z."));

    QList<QByteArray> oczekiwane;
    // The first command carries the number with '+', the activity flag and the five input flags.
    oczekiwane << "TEL2:+48500400300,AKT:1,IO:10100;";
    // Next comes one text command per input, with the same token form as the read: input, then
    // recipient 2. 'ż' is replaced by 'z', while 'ó', which lies within Latin-1, is kept as a
    // single byte.
    oczekiwane << "I12\x1C"
                  "jeden\x1E"
               << "I22\x1C"
                  "dwa\x1E"
               << "I32\x1C"
                  "trzy\x1E"
               << "I42\x1C"
                  "cztery\x1E"
               << QByteArray("I52\x1C"
                             "Pozar \xF3\x1E");
    // Last comes one command per event, with codes taken in box order from this list.
    const QStringList kody = {"008", "009", "010", "011", "012", "013", "014", "015", "016",
                              "017", "018", "019", "020", "021", "210", "214", "215"};
    for (int zd = 0; zd < 17; ++zd) {
        // The filter "10000000000000101" sets events 0, 14 and 16.
        const char flaga = (zd == 0 || zd == 14 || zd == 16) ? '1' : '0';
        oczekiwane << QByteArray("TEL2,") + kody.at(zd).toLatin1() + ',' + flaga + ';';
    }
    for (int i = 0; i < polecenia.size(); ++i)
        QCOMPARE(polecenia.at(i)->rozkaz, oczekiwane.at(i));
}

// The field holds the twelve digits the transmitter stores: a number read
// from it is shown whole and, once edited, written back whole. Eleven-digit
// numbers and the empty default behave as they always did.
void TestCOgolneInfoMk2::telefonDwanascieCyfr_data()
{
    QTest::addColumn<QString>("zapisany");
    QTest::addColumn<QString>("widoczny");
    QTest::addColumn<QByteArray>("rozkaz"); // the telephone write after the last digit is retyped

    QTest::newRow("twelve digits") << "380671234567"
                                   << "+38 067 123 4567" << QByteArray("TEL1:+380671234567,AKT:0,IO:00000;");
    QTest::newRow("eleven digits") << "48600100200"
                                   << "+48 600 100 200" << QByteArray("TEL1:+48600100200,AKT:0,IO:00000;");
    QTest::newRow("ten digits") << "4860010020"
                                << "+48 600 100 20" << QByteArray("TEL1:+4860010020,AKT:0,IO:00000;");
}

void TestCOgolneInfoMk2::telefonDwanascieCyfr()
{
    QFETCH(QString, zapisany);
    QFETCH(QString, widoczny);
    // Recipient 1 is made inactive with all inputs off, so the expected first command ends
    // "AKT:0,IO:00000;".
    panel->ustawAktywnoscAdresata(1, false);
    panel->ustawNumerAdresata(1, zapisany);
    QLineEdit *pole = panel->dawajPoleTelefonu();
    QCOMPARE(pole->text(), widoczny);
    QCOMPARE(panel->daneKonfiguracji().adresaci[0].tel, zapisany);

    // Edited as a user would: the last digit deleted and typed again.
    QTest::mouseClick(pole, Qt::LeftButton, Qt::NoModifier, QPoint(pole->width() - 5, pole->height() / 2));
    QTRY_VERIFY(pole->hasFocus());
    QTest::keyClick(pole, Qt::Key_Backspace);
    QCOMPARE(panel->daneKonfiguracji().adresaci[0].tel, zapisany.chopped(1));
    QTest::keyClicks(pole, zapisany.right(1));
    QCOMPARE(panel->daneKonfiguracji().adresaci[0].tel, zapisany);
    QCOMPARE(pole->text(), widoczny);
    const QVector<PolecenieWsk> polecenia = panel->zbudujZapisAdresata();
    QVERIFY(!polecenia.isEmpty());
    // QTEST compares the first command with this row's "rozkaz" column.
    QTEST(polecenia.at(0)->rozkaz, "rozkaz");

    // Past the twelfth digit nothing more is taken.
    QTest::keyClicks(pole, QStringLiteral("99"));
    // The field takes digits only up to twelve. An eleven-digit number gains one '9' and a
    // ten-digit number gains both.
    QCOMPARE(panel->daneKonfiguracji().adresaci[0].tel, (zapisany + QStringLiteral("99")).left(12));
}

void TestCOgolneInfoMk2::pustyNumerZostajeDomyslny()
{
    panel->ustawAktywnoscAdresata(1, false);
    panel->ustawNumerAdresata(1, QStringLiteral("00000000000"));
    QCOMPARE(panel->dawajPoleTelefonu()->text().remove(' ').remove('+'), QString());
    const QVector<PolecenieWsk> polecenia = panel->zbudujZapisAdresata();
    QVERIFY(!polecenia.isEmpty());
    // An untouched default number is still written, as "+00000000000".
    QCOMPARE(polecenia.at(0)->rozkaz, QByteArray("TEL1:+00000000000,AKT:0,IO:00000;"));
}

void TestCOgolneInfoMk2::zapisAdresataOdmowa_data()
{
    QTest::addColumn<QString>("tel");
    QTest::addColumn<int>("wejscie");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("wLogu");
    const QString ok = QStringLiteral("48600100200");
    // Each row is refused: zbudujZapisAdresata returns nothing and logs one line naming the field
    // and recipient 1.
    QTest::newRow("record separator") << ok << 2
                                      << "ab\x1E"
                                         "cd"
                                      << "Treść SMS z Wejścia 3 dla Adresata 1";
    QTest::newRow("file separator") << ok << 0 << "\x1Cx"
                                    << "Treść SMS z Wejścia 1 dla Adresata 1";
    QTest::newRow("line feed") << ok << 4 << "a\nb"
                               << "Wejścia 5";
    QTest::newRow("carriage return (from the settings file)") << ok << 1 << "a\rb"
                                                              << "Wejścia 2";
    QTest::newRow("nul") << ok << 3 << QString(QChar(0)) << "Wejścia 4";
    QTest::newRow("letters in the number") << "4860010020a" << 0 << ""
                                           << "Nr telefonu Adresata 1";
    QTest::newRow("thirteen digits") << "4860010020012" << 0 << ""
                                     << "Nr telefonu Adresata 1";
}

void TestCOgolneInfoMk2::zapisAdresataOdmowa()
{
    QFETCH(QString, tel);
    QFETCH(int, wejscie);
    QFETCH(QString, tekst);
    QFETCH(QString, wLogu);
    DaneAdresata &adresat = panel->daneKonfiguracji().adresaci[0];
    adresat.tel = tel;
    if (tekst.contains(QLatin1Char('\r'))) {
        // The editor turns CR into LF; a settings file can still hold a bare CR.
        adresat.trescIOsmsa[wejscie] = tekst;
    } else if (!tekst.isEmpty()) {
        // Typing cannot produce these characters; a paste or a stored file can.
        panel->dawajListeIO()->setCurrentRow(wejscie);
        panel->dawajTekstIO()->setPlainText(tekst);
        // Confirms that the editor passed the separator characters into the record unchanged.
        QCOMPARE(adresat.trescIOsmsa[wejscie], tekst);
    }
    QSignalSpy log(panel, &COgolneInfoMk2::cpnijWDobryLog);
    // No partial command list is returned on refusal.
    QVERIFY(panel->zbudujZapisAdresata().isEmpty());
    QCOMPARE(log.count(), 1);
    const QString linia = log.at(0).at(0).toString();
    QVERIFY2(linia.contains(wLogu), qPrintable(linia));
    QVERIFY2(linia.contains(QStringLiteral("Adresata 1")), qPrintable(linia));
}

void TestCOgolneInfoMk2::rekordSpozaZakresu_data()
{
    QTest::addColumn<int>("listaNR");
    QTest::addColumn<int>("indeksListyIO");
    QTest::addColumn<int>("okno");
    QTest::addColumn<int>("wiersz");
    QTest::addColumn<int>("wejscie");
    QTest::addColumn<int>("okres"); // the period shown, 1-based: also the one written
    // Out-of-range values are pulled into range. Row 9 becomes the last row, 4. Input -3 becomes
    // 0. Period 0 becomes 1, and period 7 becomes 6.
    QTest::newRow("rows past the end, period 0") << 9 << -3 << 0 << 4 << 0 << 1;
    QTest::newRow("negative row, period 7") << -1 << 5 << 7 << 0 << 4 << 6;
    QTest::newRow("in range") << 2 << 3 << 4 << 2 << 3 << 4;
}

void TestCOgolneInfoMk2::rekordSpozaZakresu()
{
    // A settings file can carry rows and a period the lists do not have.
    QFETCH(int, listaNR);
    QFETCH(int, indeksListyIO);
    QFETCH(int, okno);
    QFETCH(int, wiersz);
    QFETCH(int, wejscie);
    QFETCH(int, okres);
    DaneKonfiguracji dane;
    dane.listaNR = listaNR;
    dane.okno = okno;
    // The input index is set on the recipient that the clamped row selects, because that record
    // drives the input list.
    dane.adresaci[wiersz].indeksListyIO = indeksListyIO;
    COgolneInfoMk2 inny(dane);
    QCOMPARE(inny.wybranyAdresat(), wiersz);
    QCOMPARE(inny.dawajListeIO()->currentRow(), wejscie);
    QCOMPARE(inny.dawajKomboBoxOkno()->currentIndex(), okres - 1);
    // The corrected period is written back to the record, not only shown.
    QCOMPARE(inny.daneKonfiguracji().okno, okres);
}

void TestCOgolneInfoMk2::krotkiFiltrToWylaczoneZdarzenia()
{
    // A stored filter shorter than seventeen: its missing events are off, in
    // the menu as in the write, not left over from the recipient shown before.
    DaneKonfiguracji dane = przykladoweDane();
    // Recipient 1 is set to all on first, so any leftovers would show up on the recipients loaded
    // after it.
    dane.adresaci[0].zdarzenia = kJedynki;
    dane.adresaci[1].zdarzenia = QStringLiteral("01");
    dane.adresaci[2].zdarzenia.clear();
    COgolneInfoMk2 inny(dane);
    inny.show();
    QVERIFY(QTest::qWaitForWindowExposed(&inny));

    kliknijPozycje(inny.dawajListeAdresatow(), 1);
    // "01" is padded with zeros; plain ustawBoxyZdarzen would have kept boxes 2 to 16 from
    // recipient 1.
    QCOMPARE(inny.dawajMenuFiltra()->dawajObrazZdarzenZMenu(), QStringLiteral("01000000000000000"));
    QCOMPARE(inny.dawajLicznikZdarzen()->text(), QStringLiteral("1/17"));
    kliknijPozycje(inny.dawajListeAdresatow(), 2);
    QCOMPARE(inny.dawajLicznikZdarzen()->text(), QStringLiteral("0/17"));
    QVERIFY(!inny.dawajBoxZdarzen()->isChecked());
    // Showing the empty filter stores it back as seventeen zeros.
    QCOMPARE(inny.daneKonfiguracji().adresaci[2].zdarzenia, kZera);
}

// QTEST_MAIN provides the QApplication that the shown panel and its menu need.
QTEST_MAIN(TestCOgolneInfoMk2)
#include "tst_cogolneinfomk2.moc"
