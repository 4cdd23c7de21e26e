// The recipients panel's slots and edit handlers: everything that moves values
// between the widgets and the panel's configuration record.
#include "cogolneinfomk2.h"

#include "cmenufiltra.h"
#include "czapisadresata.h"
#include "zdarzenie.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace
{
const QString kPustyTelefon = QStringLiteral("00000000000");

// Valid recipient rows are 0-based. The slots that get a 1-based _nrtel subtract one before this
// check.
bool poprawnyAdresat(int k)
{
    return k >= 0 && k < DaneKonfiguracji::kLiczbaAdresatow;
}

bool poprawneWejscie(int j)
{
    return j >= 0 && j < DaneAdresata::kLiczbaWejsc;
}

// The field shows a stored number through its mask; the default number of
// eleven zeros means "none" and shows as an empty field.
void pokazTelefon(QLineEdit *pole, const QString &tel)
{
    // Only the exact eleven-zero string counts as none; any other text, even an empty one, is
    // shown as it is.
    if (tel == kPustyTelefon)
        pole->clear();
    else
        pole->setText(tel);
}
} // namespace

// Shows recipient ktory in the widgets and stores it as dane.listaNR. The group title and write
// button name it 1-based, e.g. row 2 reads "Adresata 3". A row out of range, such as -1 when the
// list has no current row, changes nothing.
void COgolneInfoMk2::ustawZadanePoleTelefonowe(int ktory)
{
    if (!poprawnyAdresat(ktory))
        return;
    dane.listaNR = ktory;
    const DaneAdresata &adresat = dane.adresaci[ktory];
    grupaAdresata->setTitle(tr("Dane adresata %1:").arg(ktory + 1));
    guzikZapiszAdresata->setText(tr("Zapisz dane Adresata %1").arg(ktory + 1));
    guzikZapiszAdresata->setToolTip(tr("Zapisz w transmiterze dane Adresata %1").arg(ktory + 1));

    boxAktywnosci->setChecked(adresat.aktywny);
    pokazTelefon(poleTelefonu, adresat.tel);

    // The menu is loaded first because the counter and the box read the menu's checked state, not
    // the record.
    menuFiltra->ustawBoxyZdarzen(adresat.zdarzenia);
    odswiezLicznik();
    boxZdarzen->setChecked(menuFiltra->czyCosZaznaczone());

    // Each recipient remembers which input it showed last, so coming back shows that input again.
    // The item texts of the shared input list are rebuilt from this recipient's flags.
    const int wejscie = adresat.indeksListyIO;
    ustawZadanePoleIOSMsowe(wejscie, ktory);
    listaIO->setCurrentRow(wejscie);
    odswiezPozycjeIO(ktory);
}

void COgolneInfoMk2::ustawZadanePoleIOSMsowe(int ktory, int indeksGlownejListy)
{
    // value() below gives false or an empty text when the vectors have no entry for ktory.
    if (!poprawneWejscie(ktory) || !poprawnyAdresat(indeksGlownejListy))
        return;
    DaneAdresata &adresat = dane.adresaci[indeksGlownejListy];
    boxIO->setToolTip(
        tr("Włącz generowanie SMSa z Wejścia %1 dla Adresata %2").arg(ktory + 1).arg(indeksGlownejListy + 1));
    tekstIO->setToolTip(
        tr("Treść SMS z Wejścia %1 dla Adresata %2").arg(ktory + 1).arg(indeksGlownejListy + 1));
    adresat.indeksListyIO = ktory;
    boxIO->setChecked(adresat.czyIOaktywny.value(ktory));
    // While the flag is set, zmienionoTekstIO returns at once, so the panel filling the editor is
    // not taken as the user's edit of the text.
    aktualizacjaTekstu = true;
    tekstIO->setPlainText(adresat.trescIOsmsa.value(ktory));
    aktualizacjaTekstu = false;
    boxIO->setText(tr("Generuj SMS %1 (Linia I%1)").arg(ktory + 1));
}

// k must be a valid row; it is not checked here. With recipient k's flag set on input 0, item 0
// gets a check mark, "Wejście" and number 1.
void COgolneInfoMk2::odswiezPozycjeIO(int k)
{
    const DaneAdresata &adresat = dane.adresaci[k];
    for (int i = 0; i < DaneAdresata::kLiczbaWejsc; ++i) {
        QListWidgetItem *pozycja = listaIO->item(i);
        pozycja->setText(tekstPozycji(adresat.czyIOaktywny.value(i), tr("Wejście"), i));
        pozycja->setToolTip(tr("Dane SMSa przypisanego do Wejścia %1 i Adresata %2").arg(i + 1).arg(k + 1));
    }
}

// Changes the item text and the record but not boxAktywnosci; ustawAktywnoscAdresata sets the box
// itself when the row is shown.
void COgolneInfoMk2::ustawZnaczekAktywnosciWTekstach(bool nowy, int rzad)
{
    if (!poprawnyAdresat(rzad))
        return;
    listaAdresatow->item(rzad)->setText(tekstPozycji(nowy, tr("Adresat"), rzad));
    dane.adresaci[rzad].aktywny = nowy;
}

// The toggled row is the selected one, not necessarily ele's. The new state is the inverse of the
// checkbox, and tekstele becomes the item's label.
void COgolneInfoMk2::zbierzPodwojnyKlikZListyGLOWNA(QListWidgetItem *ele, QString tekstele)
{
    const int k = wybranyAdresat();
    if (ele == nullptr)
        return;
    const bool nowy = !boxAktywnosci->isChecked();
    boxAktywnosci->setChecked(nowy);
    listaAdresatow->item(k)->setText(tekstPozycji(nowy, tekstele, k));
    dane.adresaci[k].aktywny = nowy;
}

void COgolneInfoMk2::zbierzPodwojnyKlikZListyIO(QListWidgetItem *ele, QString tekstele)
{
    const int k = wybranyAdresat();
    const int j = listaIO->currentRow();
    if (ele == nullptr || !poprawneWejscie(j))
        return;
    // As with recipients, the new flag is the inverse of boxIO and is stored for the selected
    // recipient's current input.
    const bool nowy = !boxIO->isChecked();
    boxIO->setChecked(nowy);
    listaIO->item(j)->setText(tekstPozycji(nowy, tekstele, j));
    dane.adresaci[k].czyIOaktywny[j] = nowy;
}

void COgolneInfoMk2::edytowanoTelefon(const QString &tekst)
{
    // The record keeps digits only: the mask's "+" and blanks go, so "+48 123 456 789" is stored
    // as "48123456789".
    QString numer = tekst;
    numer.remove(QLatin1Char('+'));
    numer.remove(QLatin1Char(' '));
    dane.adresaci[wybranyAdresat()].tel = numer;
}

void COgolneInfoMk2::kliknietoBoxZdarzen()
{
    // The box only shows whether some event is on; a click opens the menu instead.
    boxZdarzen->setChecked(menuFiltra->czyCosZaznaczone());
    // One menu serves every recipient, so its header names the one being edited, 1-based.
    menuFiltra->ustawNaglowek(tr("Zdarzenia dla Adresata ") + QString::number(wybranyAdresat() + 1));
    // popup takes screen coordinates: the box's corner is mapped into the panel, offset, then
    // mapped to global.
    const QPoint wPanelu = boxZdarzen->mapTo(this, QPoint(0, 0)) + QPoint(17, 18);
    menuZdarzen->popup(mapToGlobal(wPanelu));
}

void COgolneInfoMk2::zmienionoZdarzenia()
{
    boxZdarzen->setChecked(menuFiltra->czyCosZaznaczone());
    // The record takes the menu's whole picture of events for the selected recipient each time a
    // box changes.
    dane.adresaci[wybranyAdresat()].zdarzenia = menuFiltra->dawajObrazZdarzenZMenu();
}

void COgolneInfoMk2::odswiezLicznik()
{
    // Reads checked over all, e.g. 3 checked shows "3/" followed by kLiczbaZdarzen.
    licznikZdarzen->setText(
        QStringLiteral("%1/%2").arg(menuFiltra->liczbaZaznaczonych()).arg(kLiczbaZdarzen));
}

void COgolneInfoMk2::kliknietoBoxIO(bool c)
{
    const int k = wybranyAdresat();
    const int j = listaIO->currentRow();
    // currentRow is -1 when no input is current; such a click is ignored.
    if (!poprawneWejscie(j))
        return;
    dane.adresaci[k].czyIOaktywny[j] = c;
    listaIO->item(j)->setText(tekstPozycji(c, tr("Wejście"), j));
}

void COgolneInfoMk2::zmienionoTekstIO()
{
    if (aktualizacjaTekstu)
        return;
    // The typed text goes to the input the recipient currently shows, kept in indeksListyIO.
    DaneAdresata &adresat = dane.adresaci[wybranyAdresat()];
    if (poprawneWejscie(adresat.indeksListyIO))
        adresat.trescIOsmsa[adresat.indeksListyIO] = tekstIO->toPlainText();
}

void COgolneInfoMk2::zmienionoIle(const QString &tekst)
{
    dane.ile = tekst.toInt(); // 0 when empty or not a number
}

void COgolneInfoMk2::zmienionoOkno(int p)
{
    // The combo is 0-based and the record 1-based: index 0 stores okno 1. The -1 of an emptied
    // combo is ignored. ustawDane sets the index back as okno - 1.
    if (p >= 0)
        dane.okno = p + 1;
}

void COgolneInfoMk2::rozdysponujTekstySMS(QString str)
{
    // The token names the input first and the recipient second, as the
    // transmitter writes it in "CONFIG" and as CZapodajIOSMS sends it.
    static const QRegularExpression wzorzec(QStringLiteral("I([1-5])([1-5])\x1C(.*?)\x1E"));
    // Only the first token of str is used. For "I23", a separator, "Alarm" and a terminator, input
    // index 1 of recipient index 2 gets "Alarm". The lazy match stops the text at the first
    // terminator.
    const QRegularExpressionMatch dopasowanie = wzorzec.match(str);
    if (!dopasowanie.hasMatch())
        return;
    const int wejscie = dopasowanie.captured(1).toInt() - 1;
    const int adresat = dopasowanie.captured(2).toInt() - 1;
    dane.adresaci[adresat].trescIOsmsa[wejscie] = dopasowanie.captured(3);

    // The editor always shows the selected recipient's current input again, whichever pair the
    // token named.
    const DaneAdresata &wybrany = dane.adresaci[wybranyAdresat()];
    aktualizacjaTekstu = true;
    tekstIO->setPlainText(wybrany.trescIOsmsa.value(wybrany.indeksListyIO));
    aktualizacjaTekstu = false;
}

void COgolneInfoMk2::rozdysponujIOselect(int nrtel, QString iostr)
{
    // Here nrtel is 0-based, unlike the slots below. iostr holds one character per input, and only
    // '1' turns an input on. For a five-input recipient, "10100" turns on inputs 1 and 3. A string
    // of any other length is ignored.
    if (!poprawnyAdresat(nrtel) || iostr.size() != DaneAdresata::kLiczbaWejsc)
        return;
    DaneAdresata &adresat = dane.adresaci[nrtel];
    for (int i = 0; i < DaneAdresata::kLiczbaWejsc; ++i)
        adresat.czyIOaktywny[i] = iostr.at(i) == QLatin1Char('1');
    if (nrtel == wybranyAdresat())
        odswiezPozycjeIO(nrtel);
    // boxIO follows the selected recipient's current input even when another recipient was
    // updated.
    const DaneAdresata &wybrany = dane.adresaci[wybranyAdresat()];
    boxIO->setChecked(wybrany.czyIOaktywny.value(wybrany.indeksListyIO));
}

void COgolneInfoMk2::rnijZOvieFiltry(QString tab, int _nrtel)
{
    if (!poprawnyAdresat(_nrtel - 1))
        return;
    dane.adresaci[_nrtel - 1].zdarzenia = tab;
    // The menu is reloaded with the selected recipient's events, since _nrtel may name another
    // recipient.
    menuFiltra->ustawBoxyZdarzen(dane.adresaci[wybranyAdresat()].zdarzenia);
    odswiezLicznik();
    boxZdarzen->setChecked(menuFiltra->liczbaZaznaczonych() != 0);
}

void COgolneInfoMk2::ustawNumerAdresata(int _nrtel, QString nr)
{
    if (!poprawnyAdresat(_nrtel - 1))
        return;
    // The record is always updated; the field changes only when that recipient is the one shown.
    dane.adresaci[_nrtel - 1].tel = nr;
    if (wybranyAdresat() == _nrtel - 1)
        pokazTelefon(poleTelefonu, nr);
}

void COgolneInfoMk2::ustawAktywnoscAdresata(int _nrtel, bool bb)
{
    if (!poprawnyAdresat(_nrtel - 1))
        return;
    if (wybranyAdresat() == _nrtel - 1)
        boxAktywnosci->setChecked(bb);
    dane.adresaci[_nrtel - 1].aktywny = bb;
    ustawZnaczekAktywnosciWTekstach(bb, _nrtel - 1);
}

// Locks the transmitter writes and reads and the fields tied to them. The two lists, the input box
// and text, the profile button and its other actions keep their state.
void COgolneInfoMk2::aktuvovatWidzety(bool _czy)
{
    guzikOdczytaj->setEnabled(_czy);
    guzikZapiszAdresata->setEnabled(_czy);
    guzikZapiszIleOkno->setEnabled(_czy);
    akcjaZapiszRoznice->setEnabled(_czy);
    komboBoxOkno->setEnabled(_czy);
    lineeditIle->setEnabled(_czy);
    boxAktywnosci->setEnabled(_czy);
    boxZdarzen->setEnabled(_czy);
    labelTelefonu->setEnabled(_czy);
    poleTelefonu->setEnabled(_czy);
    licznikZdarzen->setEnabled(_czy);
    labelIle->setEnabled(_czy);
    labelOkno->setEnabled(_czy);
}

QString COgolneInfoMk2::ostrzezenieNumeru(int k) const
{
    if (!poprawnyAdresat(k))
        return {};
    const QString &tel = dane.adresaci[k].tel;
    // A warning comes only for a nonempty, non-default number shorter than kMinCyfrNumeru.
    // "4812345" (7 digits) is warned about as "+4812345"; an empty number, eleven zeros or 9
    // digits give none.
    if (tel.isEmpty() || tel == kPustyTelefon || tel.size() >= kMinCyfrNumeru)
        return {};
    return tr("Numer telefonu Adresata %1 (+%2) ma mniej niż %3 cyfr.")
        .arg(k + 1)
        .arg(tel)
        .arg(kMinCyfrNumeru);
}

QVector<PolecenieWsk> COgolneInfoMk2::zbudujZapisAdresata()
{
    const int k = wybranyAdresat();
    QString powod;
    QStringList zamiany;
    // zbuduj fills powod when it builds no commands. Each entry of zamiany is logged too, even
    // when commands were built.
    const QVector<PolecenieWsk> polecenia = CZapisAdresata::zbuduj(dane.adresaci[k], k + 1, &powod, &zamiany);
    if (polecenia.isEmpty())
        emit cpnijWDobryLog(powod);
    for (const QString &uwaga : qAsConst(zamiany))
        emit cpnijWDobryLog(uwaga);
    return polecenia;
}
