// The recipients panel's part in profiles: the three profile buttons, showing
// a whole configuration at once, and marking the fields that differ from what
// the transmitter holds.
#include "cogolneinfomk2.h"

#include "cmenufiltra.h"
#include "profilkonfiguracji.h"
#include "roznicapola.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

namespace
{
// A field whose value differs from the transmitter's.
const QColor kKolorRoznicy(0xff, 0xc0, 0x80);
// The same colour as kKolorRoznicy, because widgets take a style sheet and list items a background
// role. An empty style or QVariant brings back the default look.
const QString kStylRoznicy = QStringLiteral("background-color: #ffc080;");

void oznacz(QWidget *w, bool rozni)
{
    w->setStyleSheet(rozni ? kStylRoznicy : QString());
}

void oznacz(QListWidgetItem *pozycja, bool rozni)
{
    pozycja->setData(Qt::BackgroundRole, rozni ? QVariant(kKolorRoznicy) : QVariant());
}
} // namespace

void COgolneInfoMk2::budujGuzikiProfilu()
{
    // The menu is a child of the button, and setMenu makes a click on the button open it;
    // setToolTipsVisible lets the actions' tips show in the menu.
    guzikProfilu = new QPushButton(tr("Profil"), ramkaLewa);
    guzikProfilu->setToolTip(tr("Profil: konfiguracja transmitera w pliku"));
    menuProfilu = new QMenu(guzikProfilu);
    akcjaWczytajProfil = menuProfilu->addAction(tr("Wczytaj profil..."));
    akcjaWczytajProfil->setToolTip(tr("Wczytaj do okna konfigurację zapisaną w pliku profilu"));
    akcjaZapiszProfil = menuProfilu->addAction(tr("Zapisz profil..."));
    akcjaZapiszProfil->setToolTip(tr("Zapisz w pliku profilu konfigurację odczytaną z transmitera"));
    menuProfilu->addSeparator();
    akcjaZapiszRoznice = menuProfilu->addAction(tr("Zapisz różnice w transmiterze"));
    akcjaZapiszRoznice->setToolTip(
        tr("Zapisz w transmiterze wszystko, czym okno różni się od transmitera, i sprawdź zapis"));
    menuProfilu->addSeparator();
    akcjaRejestru = menuProfilu->addAction(tr("Rejestr…"));
    akcjaRejestru->setObjectName(QStringLiteral("akcjaRejestru"));
    akcjaRejestru->setToolTip(tr("Obiekty, ich transmitery i historia wizyt"));
    menuProfilu->setToolTipsVisible(true);
    guzikProfilu->setMenu(menuProfilu);
}

// Each profile field is copied from nowe into the record through PoleProfilu, so fields outside
// the profile list stay. The widgets are then refilled from the record: list marks, limit, period
// (okno - 1, the combo's 0-based index), the selected recipient, and the difference marks.
void COgolneInfoMk2::ustawDane(const DaneKonfiguracji &nowe)
{
    for (const PoleProfilu &pole : PoleProfilu::wszystkie())
        pole.ustaw(dane, pole.wartosc(nowe));
    for (int a = 0; a < DaneKonfiguracji::kLiczbaAdresatow; ++a)
        listaAdresatow->item(a)->setText(tekstPozycji(dane.adresaci[a].aktywny, tr("Adresat"), a));
    lineeditIle->setText(QString::number(dane.ile));
    // The combo's signal can write dane.okno back through zmienionoOkno, so the record is filled
    // first.
    komboBoxOkno->setCurrentIndex(dane.okno - 1);
    ustawZadanePoleTelefonowe(wybranyAdresat());
    odswiezOznaczenia();
}

void COgolneInfoMk2::ustawKonfiguracjeNadajnika(const DaneKonfiguracji &nadajnik)
{
    konfiguracjaNadajnika = nadajnik;
    // The record keeps its own copy, which later edits are compared against.
    odswiezOznaczenia();
}

void COgolneInfoMk2::zapomnijKonfiguracjeNadajnika()
{
    konfiguracjaNadajnika.reset();
    odswiezOznaczenia();
}

void COgolneInfoMk2::polaczOznaczenia()
{
    // Made after the panel's own connections, so the record is already
    // updated when the marks are worked out again.
    const auto odswiez = [this] { odswiezOznaczenia(); };
    connect(listaAdresatow, &QListWidget::currentRowChanged, this, odswiez);
    connect(listaIO, &QListWidget::currentRowChanged, this, odswiez);
    connect(poleTelefonu, &QLineEdit::textChanged, this, odswiez);
    connect(poleTelefonu, &QLineEdit::textEdited, this, odswiez);
    connect(boxAktywnosci, &QCheckBox::toggled, this, odswiez);
    connect(menuFiltra, &CMenuFiltra::zmienionoBoxy, this, odswiez);
    connect(boxIO, &QCheckBox::toggled, this, odswiez);
    connect(boxIO, &QCheckBox::clicked, this, odswiez);
    connect(tekstIO, &QPlainTextEdit::textChanged, this, odswiez);
    connect(lineeditIle, &QLineEdit::textChanged, this, odswiez);
    connect(komboBoxOkno, qOverload<int>(&QComboBox::currentIndexChanged), this, odswiez);
}

void COgolneInfoMk2::odswiezOznaczenia()
{
    // The marks are worked out from scratch each time: the record's full profile is compared with
    // the transmitter's, and without one the set stays empty and every mark is cleared.
    oznaczone.clear();
    if (konfiguracjaNadajnika) {
        for (const RoznicaPola &r :
             RoznicaPola::porownaj(ProfilKonfiguracji::pelny(dane), *konfiguracjaNadajnika))
            oznaczone.insert(r.pole.sciezka());
    }
    const auto rozni = [this](const PoleProfilu &pole) { return oznaczone.contains(pole.sciezka()); };
    const int k = wybranyAdresat();
    for (int a = 0; a < DaneKonfiguracji::kLiczbaAdresatow; ++a) {
        // The dot makes the prefix match only field paths under recipient a. Its list item is
        // marked when any of them differs.
        const QString przedrostek = PoleProfilu::sciezkaAdresata(a) + QLatin1Char('.');
        bool adresatRozni = false;
        for (const QString &sciezka : qAsConst(oznaczone))
            adresatRozni = adresatRozni || sciezka.startsWith(przedrostek);
        oznacz(listaAdresatow->item(a), adresatRozni);
    }
    // Widgets show only the selected recipient k, so only its fields are marked there.
    oznacz(poleTelefonu, rozni({PoleProfilu::Numer, k}));
    oznacz(boxAktywnosci, rozni({PoleProfilu::Aktywny, k}));
    oznacz(boxZdarzen, rozni({PoleProfilu::Zdarzenia, k}));
    for (int w = 0; w < DaneAdresata::kLiczbaWejsc; ++w)
        oznacz(listaIO->item(w), rozni({PoleProfilu::Sms, k, w}) || rozni({PoleProfilu::Tekst, k, w}));
    // The box and editor show the remembered input w, so they are marked by that input's own
    // fields.
    const int w = dane.adresaci[k].indeksListyIO;
    oznacz(boxIO, rozni({PoleProfilu::Sms, k, w}));
    oznacz(tekstIO, rozni({PoleProfilu::Tekst, k, w}));
    oznacz(lineeditIle, rozni({PoleProfilu::Ile}));
    oznacz(komboBoxOkno, rozni({PoleProfilu::Okno}));
}
