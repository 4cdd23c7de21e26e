#include "coknorejestru.h"

#include "czaswizyty.h"
#include "czytnikprofilu.h"
#include "eksportrejestru.h"
#include "modelobiektow.h"
#include "poleprofilu.h"
#include "rejestr.h"
#include "roznicakonfiguracji.h"
#include "zapiswlasny.h"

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
#include <QVBoxLayout>

namespace
{
const QColor kKolorRoznicy(0xff, 0xe0, 0xa0);

QTableWidgetItem *komorka(const QString &tekst)
{
    auto *k = new QTableWidgetItem(tekst);
    k->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return k;
}

// The field values of a recorded configuration; empty when it cannot be read.
QStringList wartosci(const QByteArray &json)
{
    const std::optional<ProfilKonfiguracji> profil = CzytnikProfilu::dokument(json);
    QStringList w;
    for (const PoleProfilu &pole : PoleProfilu::wszystkie())
        w << (profil ? PoleProfilu::tekstJson(pole.wartosc(profil->dane())) : QString());
    return w;
}
} // namespace

COknoRejestru::COknoRejestru(Rejestr *_rejestr, QWidget *parent)
    : QWidget(parent, Qt::Window), rejestr(_rejestr)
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

    tabelaPorownania = new QTableWidget(0, 3, this);
    tabelaPorownania->setHorizontalHeaderLabels({tr("Pole"), tr("Pierwsza"), tr("Druga")});
    tabelaPorownania->horizontalHeader()->setStretchLastSection(true);
    tabelaPorownania->verticalHeader()->hide();
    labelStanu = new QLabel(this);
    labelStanu->setTextFormat(Qt::PlainText);

    auto *gora = new QHBoxLayout;
    gora->addWidget(poleSzukania, 1);
    gora->addWidget(guzikEksportListy);
    auto *guziki = new QHBoxLayout;
    guziki->addWidget(guzikPorownaj);
    guziki->addWidget(guzikWczytaj);
    guziki->addStretch(1);
    guziki->addWidget(guzikEksportHistorii);
    auto *dol = new QWidget(this);
    auto *ukladDolu = new QVBoxLayout(dol);
    ukladDolu->setContentsMargins(0, 0, 0, 0);
    ukladDolu->addWidget(tabelaWizyt, 1);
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

    connect(poleSzukania, &QLineEdit::textChanged, this, &COknoRejestru::odswiez);
    connect(tabelaObiektow->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &COknoRejestru::wybranoObiekt);
    connect(guzikPorownaj, &QPushButton::clicked, this, &COknoRejestru::porownaj);
    connect(guzikWczytaj, &QPushButton::clicked, this, &COknoRejestru::wczytaj);
    connect(guzikEksportListy, &QPushButton::clicked, this, &COknoRejestru::eksportujListe);
    connect(guzikEksportHistorii, &QPushButton::clicked, this, &COknoRejestru::eksportujHistorie);

    wyborPliku = [this](const QString &propozycja) {
        return QFileDialog::getSaveFileName(this, tr("Eksport do CSV"), propozycja, tr("CSV (*.csv)"));
    };
}

void COknoRejestru::odswiez()
{
    // The site picked stays picked when it is still in the list.
    const QString wybrany = obiekt;
    model->ustaw(rejestr->obiekty(poleSzukania->text().trimmed()));
    labelStanu->setText(tr("Obiektów: %1").arg(model->rowCount()));
    tabelaObiektow->resizeColumnsToContents();
    for (int i = 0; i < model->rowCount(); ++i) {
        if (!wybrany.isEmpty() && model->wiersz(i).obiekt == wybrany) {
            tabelaObiektow->selectRow(i);
            return;
        }
    }
    wybranoObiekt();
}

void COknoRejestru::wybranoObiekt()
{
    const QModelIndexList wybrane = tabelaObiektow->selectionModel()->selectedRows();
    obiekt = wybrane.isEmpty() ? QString() : model->wiersz(wybrane.first().row()).obiekt;
    wizytyObiektu = obiekt.isEmpty() ? QVector<WpisWizyty>() : rejestr->wizytyObiektu(obiekt);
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
    tabelaPorownania->setRowCount(0);
    const bool jest = !wizytyObiektu.isEmpty();
    guzikPorownaj->setEnabled(wizytyObiektu.size() >= 2);
    guzikWczytaj->setEnabled(jest);
    guzikEksportHistorii->setEnabled(jest);
}

QVector<int> COknoRejestru::zaznaczoneWizyty() const
{
    QVector<int> wiersze;
    for (const QModelIndex &i : tabelaWizyt->selectionModel()->selectedRows())
        wiersze << i.row();
    std::sort(wiersze.begin(), wiersze.end());
    return wiersze;
}

// The older of the two on the left; with one visit picked, it is compared
// with the visit before it.
void COknoRejestru::porownaj()
{
    QVector<int> wiersze = zaznaczoneWizyty();
    if (wiersze.size() == 1 && wiersze.first() + 1 < wizytyObiektu.size())
        wiersze << wiersze.first() + 1;
    if (wiersze.size() != 2) {
        labelStanu->setText(tr("Zaznacz dwie wizyty do porównania."));
        return;
    }
    const WpisWizyty &starsza = wizytyObiektu.at(wiersze.at(1));
    const WpisWizyty &nowsza = wizytyObiektu.at(wiersze.at(0));
    tabelaPorownania->setHorizontalHeaderLabels(
        {tr("Pole"), czasWizyty(starsza.czas), czasWizyty(nowsza.czas)});
    const QStringList a = wartosci(starsza.konfiguracja);
    const QStringList b = wartosci(nowsza.konfiguracja);
    QVector<PoleProfilu> rozne;
    for (const RoznicaPola &r : RoznicaKonfiguracji::porownaj(starsza.konfiguracja, nowsza.konfiguracja))
        rozne << r.pole;
    const QVector<PoleProfilu> &pola = PoleProfilu::wszystkie();
    tabelaPorownania->setRowCount(pola.size());
    for (int i = 0; i < pola.size(); ++i) {
        const bool rozni = rozne.contains(pola.at(i));
        const QStringList kolumny = {pola.at(i).sciezka(), a.value(i), b.value(i)};
        for (int k = 0; k < kolumny.size(); ++k) {
            QTableWidgetItem *c = komorka(kolumny.at(k));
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
    return c && c->data(Qt::UserRole).toBool();
}

void COknoRejestru::wczytaj()
{
    const QVector<int> wiersze = zaznaczoneWizyty();
    const int i = wiersze.isEmpty() ? 0 : wiersze.first();
    if (i >= wizytyObiektu.size())
        return;
    const WpisWizyty &w = wizytyObiektu.at(i);
    emit wczytajJakoProfil(w.konfiguracja, tr("z wizyty %1 (%2)").arg(czasWizyty(w.czas), w.obiekt));
}

// The register's own CSV forms, as the command line writes them.
void COknoRejestru::eksportujListe()
{
    zapiszCsv(QStringLiteral("rejestr-%1.csv").arg(QDate::currentDate().toString(Qt::ISODate)),
              EksportRejestru::listaCsv(model->wiersze()));
}

void COknoRejestru::eksportujHistorie()
{
    // The site's name is outside text: in a file name it keeps letters,
    // digits, spaces and dashes only, never a folder separator.
    QString nazwa = obiekt;
    nazwa.replace(
        QRegularExpression(QStringLiteral("[^\\w -]"), QRegularExpression::UseUnicodePropertiesOption),
        QStringLiteral("_"));
    zapiszCsv(QStringLiteral("historia-%1.csv").arg(nazwa), EksportRejestru::historiaCsv(wizytyObiektu));
}

// Owner-only: the history names people and holds recipients' numbers.
bool COknoRejestru::zapiszCsv(const QString &propozycja, const QString &csv)
{
    const QString sciezka = wyborPliku(folderZapisu.propozycja(propozycja));
    if (sciezka.isEmpty())
        return false;
    if (const QString blad = ZapisWlasny::zapisz(sciezka, csv.toUtf8()); !blad.isEmpty()) {
        labelStanu->setText(tr("Nie zapisano %1: %2").arg(sciezka, blad));
        return false;
    }
    folderZapisu.zapamietaj(sciezka);
    labelStanu->setText(tr("Zapisano %1.").arg(QDir::toNativeSeparators(sciezka)));
    return true;
}
