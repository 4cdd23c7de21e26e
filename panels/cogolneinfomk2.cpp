/*
 * Builds the recipients' configuration panel: the list of recipients on the left and, on the
 * right, the selected recipient's state, phone number and event-filter menu, the SMS texts for its
 * analog inputs, the SMS limit over a period and the action buttons. The constructor first clamps
 * the loaded DaneKonfiguracji so that every index it later uses is in range, then runs the
 * builders, which parent their widgets to the two frames, and lays everything out last. Each
 * list's starting row is set before its signal is connected, so the starting recipient's fields
 * are filled by an explicit call.
 */
#include "cogolneinfomk2.h"

#include "anihilatorliter.h"
#include "cmenufiltra.h"
#include "czapisadresata.h"
#include "maceratormyszy.h"
#include "poletekstusms.h"
#include "usuwaczklikow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace
{
// Shared by both lists; the selected row looks the same whether or not the list has focus.
const QString kStylList =
    QStringLiteral("background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,stop: 0 #ffffcc, stop: 1 #ffffcc);"
                   "QListView::item:selected:!active {background-color: #006600; selection-color: #ffffcc}"
                   "QListView::item:selected:active {background-color: #006600; selection-color: #ffffcc}");
// Caps both frames so the panel fits the tab at the window's smallest size.
constexpr int kMaksWysokoscRamki = 320;
constexpr int kLiczbaOkresow = 6; // "1 minuta" … "24 godziny"

// Clamps to 0..gorna, so -1, as currentRow gives with no row selected, becomes 0.
int wPrzedziale(int wartosc, int gorna)
{
    return qBound(0, wartosc, gorna);
}

QFrame *nowySeparator(QWidget *rodzic)
{
    auto *linia = new QFrame(rodzic);
    linia->setFrameShape(QFrame::HLine);
    linia->setFrameShadow(QFrame::Sunken);
    return linia;
}
} // namespace

COgolneInfoMk2::COgolneInfoMk2(const DaneKonfiguracji &_dane, QWidget *parent) : QWidget(parent), dane(_dane)
{
    // A record from an old or edited settings file must not point past the lists.
    dane.listaNR = wPrzedziale(dane.listaNR, DaneKonfiguracji::kLiczbaAdresatow - 1);
    // The period the selector shows is the one written: a number outside 1..6
    // would be refused, or kept by a transmitter whose "CONFIG" could then no
    // longer be read.
    dane.okno = wPrzedziale(dane.okno - 1, kLiczbaOkresow - 1) + 1;
    for (DaneAdresata &adresat : dane.adresaci) {
        // The input list's starting row, set in budujGrupeWejsc, must exist.
        adresat.indeksListyIO = wPrzedziale(adresat.indeksListyIO, DaneAdresata::kLiczbaWejsc - 1);
        // A short filter means its missing events are off, as the write sends
        // them; loaded as it is, the menu would keep another recipient's boxes.
        if (adresat.zdarzenia.size() < kLiczbaZdarzen)
            adresat.zdarzenia = adresat.zdarzenia.leftJustified(kLiczbaZdarzen, QLatin1Char('0'));
    }

    // Created before the builders, which parent their widgets to these frames.
    ramkaLewa = new QFrame(this);
    ramkaPrawa = new QFrame(this);
    budujListeAdresatow();
    budujDaneAdresata();
    budujGrupeWejsc();
    budujLimit();
    budujGuzikiProfilu();
    // Runs after every builder, since it places their widgets into layouts.
    ulozKolumny();

    // The list's starting row was set before its currentRowChanged was connected, so the fields
    // are filled here.
    ustawZadanePoleTelefonowe(dane.listaNR);
    polaczOznaczenia();
}

QString COgolneInfoMk2::tekstPozycji(bool aktywny, const QString &etykieta, int i)
{
    // A check mark or four spaces, the label, then the 1-based number: an active first recipient
    // reads "✓Adresat 1", an inactive one "    Adresat 1".
    return (aktywny ? QString(QChar(0x2713)) : QStringLiteral("    ")) + etykieta + QLatin1Char(' ') +
           QString::number(i + 1);
}

int COgolneInfoMk2::wybranyAdresat() const
{
    // Keeps the index into dane.adresaci valid even with no row selected.
    return wPrzedziale(listaAdresatow->currentRow(), DaneKonfiguracji::kLiczbaAdresatow - 1);
}

void COgolneInfoMk2::budujListeAdresatow()
{
    listaAdresatow = new QListWidget(ramkaLewa);
    for (int i = 0; i < DaneKonfiguracji::kLiczbaAdresatow; ++i) {
        auto *pozycja = new QListWidgetItem(tekstPozycji(dane.adresaci[i].aktywny, tr("Adresat"), i));
        pozycja->setToolTip(tr("Konfiguracja danych dla Adresata %1").arg(i + 1));
        listaAdresatow->addItem(pozycja);
    }
    // Set before the connect below, so no handler runs for the starting row.
    listaAdresatow->setCurrentRow(dane.listaNR);
    listaAdresatow->setStyleSheet(kStylList);
    connect(listaAdresatow, &QListWidget::currentRowChanged, this,
            &COgolneInfoMk2::ustawZadanePoleTelefonowe);
    connect(listaAdresatow, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *ele) { zbierzPodwojnyKlikZListyGLOWNA(ele, tr("Adresat")); });
}

void COgolneInfoMk2::budujDaneAdresata()
{
    grupaAdresata = new QGroupBox(ramkaPrawa);

    boxAktywnosci = new QCheckBox(tr("Aktywny"), grupaAdresata);
    boxAktywnosci->setToolTip(tr("Włączenie smsów dla danego Adresata"));
    connect(boxAktywnosci, &QCheckBox::toggled, this,
            [this](bool b) { ustawZnaczekAktywnosciWTekstach(b, wybranyAdresat()); });

    labelTelefonu = new QLabel(tr("Nr telefonu adresata:"), grupaAdresata);
    poleTelefonu = new QLineEdit(grupaAdresata);
    poleTelefonu->setToolTip(tr("Numer telefonu danego Adresata"));
    poleTelefonu->setInputMask(MaceratorMyszy::maska());
    // Wide enough for the whole mask in the tool's font; the field never grows.
    poleTelefonu->setFixedWidth(
        qMax(90, poleTelefonu->fontMetrics().horizontalAdvance(QStringLiteral("+99 999 999 9990")) + 12));
    poleTelefonu->installEventFilter(new MaceratorMyszy(poleTelefonu, this));
    // textEdited fires only on the user's edits, not when a recipient's number is put in with
    // setText.
    connect(poleTelefonu, &QLineEdit::textEdited, this, &COgolneInfoMk2::edytowanoTelefon);

    boxZdarzen = new QCheckBox(tr("Zgłaszane zdarzenia..."), grupaAdresata);
    boxZdarzen->setToolTip(tr("Kliknij, aby rozwinąc listę zdarzeń"));
    // clicked fires only on the user's clicks, not on setChecked.
    connect(boxZdarzen, &QCheckBox::clicked, this, &COgolneInfoMk2::kliknietoBoxZdarzen);

    menuZdarzen = new QMenu(this);
    // Built from the starting recipient's filter; the menu's number is 1-based.
    menuFiltra = new CMenuFiltra(dane.adresaci[dane.listaNR].zdarzenia, dane.listaNR + 1, menuZdarzen);
    menuZdarzen->addAction(menuFiltra);
    menuZdarzen->installEventFilter(new usuwaczKlikow(menuZdarzen, this));
    // Both handlers run on each change, in the order connected: the data is updated before the
    // counter is redrawn.
    connect(menuFiltra, &CMenuFiltra::zmienionoBoxy, this, &COgolneInfoMk2::zmienionoZdarzenia);
    connect(menuFiltra, &CMenuFiltra::zmienionoBoxy, this, &COgolneInfoMk2::odswiezLicznik);

    // A placeholder until odswiezLicznik writes the real count.
    licznikZdarzen = new QLabel(QStringLiteral("x/y"), grupaAdresata);
    licznikZdarzen->setToolTip(tr("Licznik wykorzystywanych zdarzeń"));

    // The counter sits under the events box, aligned with its caption: beside
    // it the column would be too wide for the tab at the window's smallest.
    const int wciecie =
        boxZdarzen->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, boxZdarzen) +
        boxZdarzen->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, boxZdarzen);
    auto *uklad = new QVBoxLayout(grupaAdresata);
    uklad->setContentsMargins(6, 4, 6, 4);
    uklad->setSpacing(4);
    uklad->addWidget(boxAktywnosci);
    uklad->addWidget(labelTelefonu);
    uklad->addWidget(poleTelefonu);
    uklad->addWidget(boxZdarzen);
    licznikZdarzen->setContentsMargins(wciecie, 0, 0, 0);
    uklad->addWidget(licznikZdarzen);
}

void COgolneInfoMk2::budujGrupeWejsc()
{
    grupaWejsc = new QGroupBox(tr("Wiadomości SMS z wejść analogowych"), ramkaPrawa);

    const DaneAdresata &adresat = dane.adresaci[dane.listaNR];
    listaIO = new QListWidget(grupaWejsc);
    listaIO->setMaximumHeight(120);
    listaIO->setStyleSheet(kStylList);
    for (int i = 0; i < DaneAdresata::kLiczbaWejsc; ++i)
        listaIO->addItem(tekstPozycji(adresat.czyIOaktywny.value(i), tr("Wejście"), i));
    // Set before the connect below, so ustawZadanePoleIOSMsowe does not run for the starting row.
    listaIO->setCurrentRow(adresat.indeksListyIO);
    connect(listaIO, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *ele) { zbierzPodwojnyKlikZListyIO(ele, tr("Wejście")); });
    connect(listaIO, &QListWidget::currentRowChanged, this,
            [this](int r) { ustawZadanePoleIOSMsowe(r, wybranyAdresat()); });

    boxIO = new QCheckBox(grupaWejsc);
    connect(boxIO, &QCheckBox::clicked, this, &COgolneInfoMk2::kliknietoBoxIO);

    tekstIO = new PoleTekstuSms(grupaWejsc);
    tekstIO->setMaximumHeight(100);
    tekstIO->installEventFilter(new AnihilatorLiter(this));
    connect(tekstIO, &QPlainTextEdit::textChanged, this, &COgolneInfoMk2::zmienionoTekstIO);

    // All five inputs visible without scrolling; the text takes what is left.
    listaIO->setMinimumHeight(
        qMin(120, DaneAdresata::kLiczbaWejsc * listaIO->sizeHintForRow(0) + 2 * listaIO->frameWidth()));
    // Room for two lines of text plus the widget's margins.
    tekstIO->setMinimumHeight(2 * tekstIO->fontMetrics().lineSpacing() + 12);
    auto *uklad = new QVBoxLayout(grupaWejsc);
    uklad->setContentsMargins(6, 4, 6, 4);
    uklad->setSpacing(4);
    uklad->addWidget(listaIO);
    uklad->addWidget(boxIO);
    uklad->addWidget(tekstIO);
    // The text field's note sits under it.
    uklad->addWidget(tekstIO->dawajUwage());
}

void COgolneInfoMk2::budujLimit()
{
    labelIle = new QLabel(tr("Liczba SMSów:"), ramkaPrawa);
    lineeditIle = new QLineEdit(QString::number(dane.ile), ramkaPrawa);
    lineeditIle->setToolTip(tr("Maksymalna ilość generowanych SMSów w poniższym okresie czasu"));
    // The whole non-negative int range, so any accepted text converts to an int.
    lineeditIle->setValidator(new QIntValidator(0, 2147483647, lineeditIle));
    // textChanged also fires when the text is set from code.
    connect(lineeditIle, &QLineEdit::textChanged, this, &COgolneInfoMk2::zmienionoIle);

    labelOkno = new QLabel(tr("Okres czasu:"), ramkaPrawa);
    komboBoxOkno = new QComboBox(ramkaPrawa);
    komboBoxOkno->addItems(
        {tr("1 minuta"), tr("10 minut"), tr("30 minut"), tr("1 godzina"), tr("4 godziny"), tr("24 godziny")});
    komboBoxOkno->setEditable(false);
    // Safe to index, as the constructor keeps okno in 1..6; set before the connect, so
    // zmienionoOkno does not run yet.
    komboBoxOkno->setCurrentIndex(dane.okno - 1);
    // qOverload picks the int form of the overloaded signal.
    connect(komboBoxOkno, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &COgolneInfoMk2::zmienionoOkno);

    guzikZapiszAdresata = new QPushButton(ramkaPrawa);
    guzikOdczytaj = new QPushButton(tr("Odczytaj konfigurację"), ramkaPrawa);
    guzikOdczytaj->setToolTip(tr("Odczytaj z transmitera konfigurację wszystkich Adresatów"));
    guzikZapiszIleOkno = new QPushButton(tr("Zapisz ile/okno"), ramkaPrawa);
    guzikZapiszIleOkno->setToolTip(tr("Zapisz w transmiterze dane ilości generowanych SMSów na okres czasu"));

    separator1 = nowySeparator(ramkaPrawa);
    separator2 = nowySeparator(ramkaPrawa);
}

void COgolneInfoMk2::ulozKolumny()
{
    // The tab gives the panel about 745 x 305 pixels at the window's smallest:
    // three columns (list, recipient data with the limit, input texts) over one
    // row of buttons keep everything readable without clipping.
    ramkaLewa->setMaximumHeight(kMaksWysokoscRamki);
    ramkaPrawa->setMaximumHeight(kMaksWysokoscRamki);

    auto *lewa = new QVBoxLayout(ramkaLewa);
    lewa->setContentsMargins(0, 0, 0, 0);
    lewa->addWidget(listaAdresatow);
    lewa->addWidget(guzikProfilu);
    // The widest item plus both frame edges and a small margin; the left frame may grow to at
    // least 160 pixels.
    const int szerokoscListy = listaAdresatow->sizeHintForColumn(0) + 2 * listaAdresatow->frameWidth() + 4;
    listaAdresatow->setMinimumWidth(szerokoscListy);
    ramkaLewa->setMaximumWidth(qMax(160, szerokoscListy));

    auto *limit = new QGridLayout;
    limit->addWidget(labelIle, 0, 0);
    limit->addWidget(lineeditIle, 0, 1);
    limit->addWidget(labelOkno, 1, 0);
    limit->addWidget(komboBoxOkno, 1, 1);
    limit->setColumnStretch(1, 1);

    auto *kolumnaDanych = new QVBoxLayout;
    kolumnaDanych->addWidget(grupaAdresata);
    kolumnaDanych->addWidget(separator1);
    kolumnaDanych->addLayout(limit);
    kolumnaDanych->addStretch(1);

    auto *guziki = new QHBoxLayout;
    guziki->addWidget(guzikZapiszAdresata);
    guziki->addWidget(guzikOdczytaj);
    guziki->addWidget(guzikZapiszIleOkno);

    auto *prawa = new QGridLayout(ramkaPrawa);
    prawa->setContentsMargins(0, 0, 0, 0);
    prawa->setSpacing(4);
    prawa->addLayout(kolumnaDanych, 0, 0);
    prawa->addWidget(grupaWejsc, 0, 1);
    prawa->addWidget(separator2, 1, 0, 1, 2);
    prawa->addLayout(guziki, 2, 0, 1, 2);
    // Recipient data and input texts share the width 2:3.
    prawa->setColumnStretch(0, 2);
    prawa->setColumnStretch(1, 3);

    auto *kolumny = new QHBoxLayout(this);
    kolumny->setContentsMargins(2, 2, 2, 2);
    kolumny->setSpacing(4);
    kolumny->addWidget(ramkaLewa);
    // Only the right frame takes extra width; the left stays near its list's width.
    kolumny->addWidget(ramkaPrawa, 1);
}
