/*
 * Builds the register window and drives it. Typing restarts a one-shot timer whose timeout runs
 * szukaj, which sends the search to the register's thread through watek->zlec. The answer comes
 * back through the odpowiedz callback to odebranoListe, which refills the model and picks the site
 * again; a picked site makes pytajOWizyty ask for its visits, which pokazWizyty shows. Each kind
 * of question keeps an in-flight flag and a waiting flag, so a question asked while one is out is
 * sent when the answer arrives, and the stale answer is dropped. Comparing and loading read
 * whichever of a visit's two configurations wyborStanu names, and both exports go through
 * zapiszCsv.
 */
#include "coknorejestru.h"

#include "cpotwierdzenie.h"
#include "czaswizyty.h"
#include "eksportrejestru.h"
#include "modelobiektow.h"
#include "nazwapola.h"
#include "poleprofilu.h"
#include "rejestr.h"
#include "roznicakonfiguracji.h"
#include "stanywizyty.h"
#include "watekrejestru.h"
#include "zapiswlasny.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace
{
// Background of all three cells of a comparison row whose field differs.
const QColor kKolorRoznicy(0xff, 0xe0, 0xa0);

// The cell is selectable and enabled but lacks Qt::ItemIsEditable, so nothing in the visit or
// comparison tables can be edited in place.
QTableWidgetItem *komorka(const QString &tekst)
{
    auto *k = new QTableWidgetItem(tekst);
    k->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return k;
}

} // namespace

// watek is held in a QPointer, so if the register's thread object is destroyed it reads as null,
// and szukaj and pytajOWizyty then return without asking anything.
COknoRejestru::COknoRejestru(WatekRejestru *_watek, QWidget *parent)
    : QWidget(parent, Qt::Window), watek(_watek)
{
    setObjectName(QStringLiteral("oknoRejestru"));
    setWindowTitle(tr("Rejestr obiektów"));
    model = new ModelObiektow(this);

    poleSzukania = new QLineEdit(this);
    poleSzukania->setObjectName(QStringLiteral("poleSzukania"));
    poleSzukania->setPlaceholderText(
        tr("Szukaj: obiekt, adres, numer seryjny, numer telefonu, tekst wejścia"));
    poleSzukania->setClearButtonEnabled(true);
    guzikEksportListy = new QPushButton(tr("Eksportuj listę…"), this);

    tabelaObiektow = new QTableView(this);
    tabelaObiektow->setModel(model);
    tabelaObiektow->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabelaObiektow->setSelectionMode(QAbstractItemView::SingleSelection);
    tabelaObiektow->horizontalHeader()->setStretchLastSection(true);
    tabelaObiektow->verticalHeader()->hide();

    // The six headers match the six texts pokazWizyty builds per visit; ExtendedSelection lets the
    // user pick the two rows that porownaj compares.
    tabelaWizyt = new QTableWidget(0, 6, this);
    tabelaWizyt->setHorizontalHeaderLabels(
        {tr("Czas"), tr("Transmiter"), tr("Instalator"), tr("Port"), tr("Zapisy"), tr("Raporty")});
    tabelaWizyt->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabelaWizyt->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tabelaWizyt->horizontalHeader()->setStretchLastSection(true);
    tabelaWizyt->verticalHeader()->hide();
    guzikPorownaj = new QPushButton(tr("Porównaj dwie zaznaczone"), this);
    guzikWczytaj = new QPushButton(tr("Wczytaj jako profil"), this);
    guzikEksportHistorii = new QPushButton(tr("Eksportuj historię…"), this);
    // A visit has two configurations: the one it found, and the one it left
    // (the found one with its confirmed writes applied).
    wyborStanu = new QComboBox(this);
    wyborStanu->setObjectName(QStringLiteral("wyborStanu"));
    // Each item carries its StanyWizyty value, which konfiguracja, porownaj and wczytaj read back
    // with currentData().toInt().
    wyborStanu->addItem(tr("Zastana: odczytana na początku"), StanyWizyty::Zastany);
    wyborStanu->addItem(tr("Pozostawiona: po zapisach"), StanyWizyty::Pozostawiony);
    wyborStanu->setToolTip(tr("Która konfiguracja wizyty jest porównywana i wczytywana: zastana (odczytana "
                              "na początku wizyty) czy pozostawiona (zastana z potwierdzonymi zapisami)"));

    tabelaPorownania = new QTableWidget(0, 3, this);
    tabelaPorownania->setHorizontalHeaderLabels({tr("Pole"), tr("Pierwsza"), tr("Druga")});
    tabelaPorownania->horizontalHeader()->setStretchLastSection(true);
    tabelaPorownania->verticalHeader()->hide();
    labelStanu = new QLabel(this);
    // Register error texts and file paths are shown verbatim and are never read as rich text.
    labelStanu->setTextFormat(Qt::PlainText);

    auto *gora = new QHBoxLayout;
    gora->addWidget(poleSzukania, 1);
    gora->addWidget(guzikEksportListy);
    auto *stan = new QHBoxLayout;
    auto *opisStanu = new QLabel(tr("Konfiguracja wizyty:"), this);
    opisStanu->setBuddy(wyborStanu);
    stan->addWidget(opisStanu);
    stan->addWidget(wyborStanu);
    stan->addStretch(1);
    auto *guziki = new QHBoxLayout;
    guziki->addWidget(guzikPorownaj);
    guziki->addWidget(guzikWczytaj);
    guziki->addStretch(1);
    guziki->addWidget(guzikEksportHistorii);
    auto *dol = new QWidget(this);
    auto *ukladDolu = new QVBoxLayout(dol);
    ukladDolu->setContentsMargins(0, 0, 0, 0);
    ukladDolu->addWidget(tabelaWizyt, 1);
    ukladDolu->addLayout(stan);
    ukladDolu->addLayout(guziki);
    ukladDolu->addWidget(tabelaPorownania, 1);
    auto *podzial = new QSplitter(Qt::Vertical, this);
    podzial->addWidget(tabelaObiektow);
    podzial->addWidget(dol);
    auto *uklad = new QVBoxLayout(this);
    uklad->addLayout(gora);
    uklad->addWidget(podzial, 1);
    uklad->addWidget(labelStanu);
    resize(820, 640);

    // Each textChanged restarts the single-shot timer, so three letters typed 100 ms apart give
    // one search, 200 ms after the third.
    zwlokaSzukania = new QTimer(this);
    zwlokaSzukania->setSingleShot(true);
    zwlokaSzukania->setInterval(kZwlokaSzukaniaMs);
    connect(zwlokaSzukania, &QTimer::timeout, this, &COknoRejestru::szukaj);
    connect(poleSzukania, &QLineEdit::textChanged, zwlokaSzukania, qOverload<>(&QTimer::start));
    // selectRow from odebranoListe also fires selectionChanged, so picking the same site again
    // asks for its visits.
    connect(tabelaObiektow->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &COknoRejestru::wybranoObiekt);
    connect(guzikPorownaj, &QPushButton::clicked, this, &COknoRejestru::porownaj);
    connect(guzikWczytaj, &QPushButton::clicked, this, &COknoRejestru::wczytaj);
    connect(guzikEksportListy, &QPushButton::clicked, this, &COknoRejestru::eksportujListe);
    connect(guzikEksportHistorii, &QPushButton::clicked, this, &COknoRejestru::eksportujHistorie);

    // Returns an empty string on cancel, which zapiszCsv takes as "do not save".
    wyborPliku = [this](const QString &propozycja) {
        return QFileDialog::getSaveFileName(this, tr("Eksport do CSV"), propozycja, tr("CSV (*.csv)"));
    };
}

// True while a search waits on the timer, or while a question of either kind is out or queued
// behind one.
bool COknoRejestru::czeka() const
{
    return zwlokaSzukania->isActive() || listaWDrodze || listaCzeka || wizytyWDrodze || wizytyCzekaja;
}

// Stops the pending timer so that a search started by typing does not run a second time right
// after this one.
void COknoRejestru::odswiez()
{
    zwlokaSzukania->stop();
    szukaj();
}

// While a list question is out, only marks that another is wanted; the text is read when that one
// is sent, so the latest text is what gets searched.
void COknoRejestru::szukaj()
{
    if (listaWDrodze) {
        listaCzeka = true;
        return;
    }
    if (!watek)
        return;
    listaWDrodze = true;
    listaCzeka = false;
    labelStanu->setText(tr("Czekam na rejestr %1…").arg(watek->adres().opis()));
    // The text is captured by value, because the closure runs on the register's side and must not
    // read the line edit there.
    const QString tekst = poleSzukania->text().trimmed();
    watek->zlec(this,
                [this, tekst](Rejestr *r, const QString &blad, const WatekRejestru::Odpowiedz &odpowiedz) {
                    // No register: its reason arrives in blad, and an empty list is shown with it.
                    if (!r) {
                        odpowiedz([this, blad] { odebranoListe({}, blad); });
                        return;
                    }
                    const QString przed = r->blad();
                    const QVector<WierszObiektu> wiersze = r->obiekty(tekst);
                    // An error counts only when the list is empty and the register's error text
                    // changed during this call. For example, if blad() was "X" before and is still
                    // "X" after an empty result, po stays empty and the label reads "Obiektów: 0".
                    const QString po = wiersze.isEmpty() && r->blad() != przed ? r->blad() : QString();
                    // odpowiedz hands the closure back, so odebranoListe runs for the window
                    // rather than inside the register.
                    odpowiedz([this, wiersze, po] { odebranoListe(wiersze, po); });
                });
}

void COknoRejestru::odebranoListe(const QVector<WierszObiektu> &wiersze, const QString &blad)
{
    listaWDrodze = false;
    // The answer is discarded unshown: the model and the label keep their previous state until the
    // newer search answers.
    if (listaCzeka) {
        szukaj(); // the text changed meanwhile: only its answer is worth showing
        return;
    }
    // The site picked stays picked when it is still in the list.
    const QString wybrany = obiekt;
    // The model reset also clears the view's selection, which is why the loop below picks the site
    // again.
    model->ustaw(wiersze);
    labelStanu->setText(blad.isEmpty() ? tr("Obiektów: %1").arg(model->rowCount()) : blad);
    tabelaObiektow->resizeColumnsToContents();
    // Emitted before the site is picked again, so listeners see the list answer even when a visits
    // question follows it.
    emit odebrano();
    for (int i = 0; i < model->rowCount(); ++i) {
        if (!wybrany.isEmpty() && model->wiersz(i).obiekt == wybrany) {
            // The row is still selected, so no selectionChanged will come; the visits are asked
            // for directly.
            if (tabelaObiektow->selectionModel()->isRowSelected(i, QModelIndex()))
                wybranoObiekt(); // the same site: its visits may be new
            else
                tabelaObiektow->selectRow(i);
            return;
        }
    }
    // The site is gone or none was picked: with no selected row, obiekt becomes empty and the
    // visits table is emptied.
    wybranoObiekt();
}

void COknoRejestru::wybranoObiekt()
{
    const QModelIndexList wybrane = tabelaObiektow->selectionModel()->selectedRows();
    // Single selection, so the first selected row is the only one.
    obiekt = wybrane.isEmpty() ? QString() : model->wiersz(wybrane.first().row()).obiekt;
    // Another site's visits are not left to be compared or loaded while
    // this one's are on their way.
    if (obiekt.isEmpty() || wizytyObiektu.isEmpty() || wizytyObiektu.first().obiekt != obiekt) {
        wizytyObiektu.clear();
        pokazWizyty();
    }
    if (!obiekt.isEmpty())
        pytajOWizyty();
}

// The same one-at-a-time scheme as szukaj; dla records which site was asked about, so the answer
// can be checked against the site picked when it arrives.
void COknoRejestru::pytajOWizyty()
{
    if (wizytyWDrodze) {
        wizytyCzekaja = true;
        return;
    }
    if (!watek)
        return;
    wizytyWDrodze = true;
    wizytyCzekaja = false;
    const QString dla = obiekt;
    watek->zlec(this,
                [this, dla](Rejestr *r, const QString &blad, const WatekRejestru::Odpowiedz &odpowiedz) {
                    if (!r) {
                        // With no register, the site's visits come back empty together with the
                        // reason.
                        odpowiedz([this, dla, blad] { odebranoWizyty(dla, {}, blad); });
                        return;
                    }
                    const QVector<WpisWizyty> wizyty = r->wizytyObiektu(dla);
                    odpowiedz([this, dla, wizyty] { odebranoWizyty(dla, wizyty, QString()); });
                });
}

void COknoRejestru::odebranoWizyty(const QString &dlaObiektu, const QVector<WpisWizyty> &wizyty,
                                   const QString &blad)
{
    wizytyWDrodze = false;
    // Dropped when another question is queued or the site changed meanwhile. If the selection was
    // cleared, nothing is asked and the tables stay as wybranoObiekt left them.
    if (wizytyCzekaja || dlaObiektu != obiekt) {
        wizytyCzekaja = false;
        if (!obiekt.isEmpty())
            pytajOWizyty(); // another site was picked meanwhile
        return;
    }
    wizytyObiektu = wizyty;
    // Without an error the label keeps the list's count.
    if (!blad.isEmpty())
        labelStanu->setText(blad);
    pokazWizyty();
    emit odebrano();
}

void COknoRejestru::pokazWizyty()
{
    tabelaWizyt->setRowCount(wizytyObiektu.size());
    for (int i = 0; i < wizytyObiektu.size(); ++i) {
        const WpisWizyty &w = wizytyObiektu.at(i);
        const QStringList kolumny = {czasWizyty(w.czas),
                                     w.numerSeryjny.isEmpty() ? tr("brak numeru seryjnego") : w.numerSeryjny,
                                     w.instalator,
                                     w.port,
                                     QString::number(w.zapisy.size()),
                                     QString::number(w.raporty.size())};
        for (int k = 0; k < kolumny.size(); ++k)
            tabelaWizyt->setItem(i, k, komorka(kolumny.at(k)));
    }
    tabelaWizyt->resizeColumnsToContents();
    // Any comparison shown may belong to the earlier visits, so it is cleared; comparing needs two
    // visits, while loading and exporting need one.
    tabelaPorownania->setRowCount(0);
    const bool jest = !wizytyObiektu.isEmpty();
    guzikPorownaj->setEnabled(wizytyObiektu.size() >= 2);
    guzikWczytaj->setEnabled(jest);
    guzikEksportHistorii->setEnabled(jest);
}

QByteArray COknoRejestru::konfiguracja(const WpisWizyty &w) const
{
    // Decides which of the visit's configurations, found or left, the comparison and the load work
    // on.
    return StanyWizyty::konfiguracja(w, StanyWizyty::Stan(wyborStanu->currentData().toInt()));
}

QVector<int> COknoRejestru::zaznaczoneWizyty() const
{
    QVector<int> wiersze;
    for (const QModelIndex &i : tabelaWizyt->selectionModel()->selectedRows())
        wiersze << i.row();
    // Sorted so the first entry is the topmost row; selectedRows gives no fixed order.
    std::sort(wiersze.begin(), wiersze.end());
    return wiersze;
}

// The older of the two on the left; with one visit picked, it is compared
// with the visit before it.
void COknoRejestru::porownaj()
{
    QVector<int> wiersze = zaznaczoneWizyty();
    // One picked row i is paired with row i+1. For example, row 1 picked among five visits gives
    // rows 1 and 2. The last row picked alone, or three rows picked, leaves a count other than
    // two.
    if (wiersze.size() == 1 && wiersze.first() + 1 < wizytyObiektu.size())
        wiersze << wiersze.first() + 1;
    if (wiersze.size() != 2) {
        labelStanu->setText(tr("Zaznacz dwie wizyty do porównania."));
        return;
    }
    // The lower row of the pair is taken as the older visit and fills the middle column.
    const WpisWizyty &starsza = wizytyObiektu.at(wiersze.at(1));
    const WpisWizyty &nowsza = wizytyObiektu.at(wiersze.at(0));
    const QString stan =
        wyborStanu->currentData().toInt() == StanyWizyty::Zastany ? tr("zastana") : tr("pozostawiona");
    tabelaPorownania->setHorizontalHeaderLabels(
        {tr("Pole"), QStringLiteral("%1 (%2)").arg(czasWizyty(starsza.czas), stan),
         QStringLiteral("%1 (%2)").arg(czasWizyty(nowsza.czas), stan)});
    const QByteArray ka = konfiguracja(starsza);
    const QByteArray kb = konfiguracja(nowsza);
    const QStringList a = StanyWizyty::wartosci(ka);
    const QStringList b = StanyWizyty::wartosci(kb);
    QVector<PoleProfilu> rozne;
    // Only the fields porownaj reports are marked, yet every field of PoleProfilu::wszystkie()
    // gets a row; a.value(i) and b.value(i) give an empty string when a list is shorter than the
    // fields.
    for (const RoznicaPola &r : RoznicaKonfiguracji::porownaj(ka, kb))
        rozne << r.pole;
    const QVector<PoleProfilu> &pola = PoleProfilu::wszystkie();
    tabelaPorownania->setRowCount(pola.size());
    for (int i = 0; i < pola.size(); ++i) {
        const bool rozni = rozne.contains(pola.at(i));
        const QStringList kolumny = {NazwaPola::nazwa(pola.at(i)), a.value(i), b.value(i)};
        for (int k = 0; k < kolumny.size(); ++k) {
            QTableWidgetItem *c = komorka(kolumny.at(k));
            // The flag lives in UserRole apart from the colour, and rozniSie reads it from column
            // 0.
            c->setData(Qt::UserRole, rozni);
            if (rozni)
                c->setBackground(kKolorRoznicy);
            tabelaPorownania->setItem(i, k, c);
        }
    }
    tabelaPorownania->resizeColumnsToContents();
    labelStanu->setText(tr("Pól różnych: %1").arg(rozne.size()));
}

bool COknoRejestru::rozniSie(int wiersz) const
{
    const QTableWidgetItem *c = tabelaPorownania->item(wiersz, 0);
    // Rows beyond the table have no item and read as not differing.
    return c && c->data(Qt::UserRole).toBool();
}

void COknoRejestru::wczytaj()
{
    const QVector<int> wiersze = zaznaczoneWizyty();
    // With no row selected the top row is loaded, and with several selected, the topmost.
    const int i = wiersze.isEmpty() ? 0 : wiersze.first();
    if (i >= wizytyObiektu.size())
        return;
    const WpisWizyty &w = wizytyObiektu.at(i);
    const QByteArray k = konfiguracja(w);
    // Written back, a state without recipients the transmitter now has
    // (as far as the register knows) would erase them: asked first.
    const QString usuwani =
        wizytyObiektu.isEmpty() ? QString() : StanyWizyty::usuwaniAdresaci(k, wizytyObiektu.first());
    if (!usuwani.isEmpty() &&
        !CPotwierdzenie::zapytaj(
            this, tr("Wczytaj jako profil"),
            tr("W tej konfiguracji nie ma adresatów %1, których numery transmiter miał po "
               "ostatniej wizycie. Zapisanie jej do transmitera usunie te numery. Wczytać?")
                .arg(usuwani),
            tr("Wczytaj"))) {
        labelStanu->setText(tr("Nie wczytano konfiguracji."));
        return;
    }
    // The profile's name records the visit's time, the site, and which of the two states was
    // loaded.
    const QString nazwa = wyborStanu->currentData().toInt() == StanyWizyty::Zastany
                              ? tr("z wizyty %1 (%2), zastana").arg(czasWizyty(w.czas), w.obiekt)
                              : tr("z wizyty %1 (%2), pozostawiona").arg(czasWizyty(w.czas), w.obiekt);
    emit wczytajJakoProfil(k, nazwa);
}

// The register's own CSV forms, as the command line writes them.
void COknoRejestru::eksportujListe()
{
    // The proposed name carries today's date in ISO form; the CSV is built from the rows the model
    // holds, that is, the current search's result.
    zapiszCsv(QStringLiteral("rejestr-%1.csv").arg(QDate::currentDate().toString(Qt::ISODate)),
              EksportRejestru::listaCsv(model->wiersze()));
}

void COknoRejestru::eksportujHistorie()
{
    // The site's name is outside text: in a file name it keeps letters,
    // digits, spaces and dashes only, never a folder separator.
    QString nazwa = obiekt;
    // Unicode properties keep \w matching letters such as Polish ones. For example, "Łódź A/B"
    // becomes "Łódź A_B".
    nazwa.replace(
        QRegularExpression(QStringLiteral("[^\\w -]"), QRegularExpression::UseUnicodePropertiesOption),
        QStringLiteral("_"));
    zapiszCsv(QStringLiteral("historia-%1.csv").arg(nazwa), EksportRejestru::historiaCsv(wizytyObiektu));
}

// Owner-only: the history names people and holds recipients' numbers.
bool COknoRejestru::zapiszCsv(const QString &propozycja, const QString &csv)
{
    // folderZapisu places the proposed name in the folder last saved to.
    const QString sciezka = wyborPliku(folderZapisu.propozycja(propozycja));
    if (sciezka.isEmpty())
        return false;
    // ZapisWlasny::zapisz reports failure as a non-empty text; an empty one means the file was
    // written.
    if (const QString blad = ZapisWlasny::zapisz(sciezka, csv.toUtf8()); !blad.isEmpty()) {
        labelStanu->setText(tr("Nie zapisano %1: %2").arg(sciezka, blad));
        return false;
    }
    // The folder is remembered only after a successful write, so a failed path never becomes the
    // next starting point.
    folderZapisu.zapamietaj(sciezka);
    labelStanu->setText(tr("Zapisano %1.").arg(QDir::toNativeSeparators(sciezka)));
    return true;
}
