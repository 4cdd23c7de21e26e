#include "custokno.h"

#include "nazwystaleportow.h"

#include "adressieciowy.h"
#include "cpolesieciowe.h"
#include "kluczeustawien.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSerialPortInfo>
#include <QSettings>
#include <QTableWidget>
#include <QTimer>

namespace
{
const QString kKluczPamietaj = KluczUstawien::pamietajOpcjePortu();
const QString kKluczOstatni = KluczUstawien::ostatniPort();
const QString kKluczSieciowe = KluczUstawien::portySieciowe();
// Earlier versions remembered this when there was no port at all; it names
// no port and is never shown as a remembered one.
const QString kBrakPortu = QStringLiteral("COM9999");

// A port name as the system lists it ("ttyUSB0") or as a path, as a path.
QString wezelPortu(const QString &nazwa)
{
    return nazwa.startsWith(QLatin1Char('/')) ? nazwa : QStringLiteral("/dev/") + nazwa;
}

// The real device node behind a path; empty when nothing is there now.
QString prawdziwaSciezka(const QString &sciezka)
{
    return QFileInfo(sciezka).canonicalFilePath();
}

QComboBox *noweKombo(const QString &pozycje, int domyslna, QWidget *rodzic)
{
    auto *kombo = new QComboBox(rodzic);
    kombo->addItems(pozycje.split(QLatin1Char('.'), Qt::SkipEmptyParts));
    kombo->setCurrentIndex(domyslna);
    return kombo;
}
} // namespace

CUstOkno::CUstOkno(QSettings *_ustawienia, QWidget *parent) : QDialog(parent), ustawienia(_ustawienia)
{
    setWindowTitle(tr("Ustawienia"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    siatka = new QGridLayout(this);
    const QStringList etykiety =
        tr("Baud Rate;Bity danych;Bity parzystości;Bity stopu;Kontrola przepływu").split(QLatin1Char(';'));
    for (int i = 0; i < etykiety.size() && i < 5; ++i)
        siatka->addWidget(new QLabel(etykiety.at(i), this), i, 0);

    komboBaud =
        noweKombo(QStringLiteral("2400.4800.9600.14400.19200.28800.38400.56000.57600.115200"), 2, this);
    komboBaud->setEditable(true);
    komboBaud->setValidator(new QIntValidator(2400, 115200, komboBaud));
    komboBityDanych = noweKombo(QStringLiteral("5.6.7.8"), 3, this);
    komboBityDanych->setEditable(true);
    komboBityDanych->setValidator(new QIntValidator(5, 8, komboBityDanych));
    komboParzystosc = noweKombo(QStringLiteral("NONE.EVEN.ODD.SPACE.MARK"), 0, this);
    komboBityStopu = noweKombo(QStringLiteral("1.1,5.2"), 0, this);
    komboKontrola = noweKombo(QStringLiteral("NONE.HARDWARE.SOFTWARE"), 0, this);
    siatka->addWidget(komboBaud, 0, 1);
    siatka->addWidget(komboBityDanych, 1, 1);
    siatka->addWidget(komboParzystosc, 2, 1);
    siatka->addWidget(komboBityStopu, 3, 1);
    siatka->addWidget(komboKontrola, 4, 1);

    przyciskZamknij = new QPushButton(tr("Zamknij"), this);
    przyciskPolacz = new QPushButton(tr("Próbuj połączyć"), this);
    przyciskOdswiez = new QPushButton(tr("Odśwież listę"), this);
    czekBoxUstawien = new QCheckBox(tr("Zapamiętaj ustawienia"), this);
    siatka->addWidget(przyciskZamknij, 0, 2);
    siatka->addWidget(przyciskPolacz, 1, 2);
    siatka->addWidget(przyciskOdswiez, 2, 2);
    siatka->addWidget(czekBoxUstawien, 3, 2);

    tabelaPortow = new QTableWidget(0, 2, this);
    tabelaPortow->setHorizontalHeaderLabels(tr("Nazwa;Opis").split(QLatin1Char(';')));
    tabelaPortow->setColumnWidth(0, 70);
    tabelaPortow->setColumnWidth(1, 330);
    tabelaPortow->verticalHeader()->hide();
    tabelaPortow->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tabelaPortow->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tabelaPortow->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabelaPortow->setSelectionMode(QAbstractItemView::SingleSelection);
    tabelaPortow->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabelaPortow->setAlternatingRowColors(false);
    tabelaPortow->setWordWrap(false);
    tabelaPortow->setStyleSheet(QStringLiteral("QTableWidget::item:selected{selection-color: #ffffcc}"
                                               "QTableWidget::item:selected{background-color: #006600}"));
    siatka->addWidget(tabelaPortow, 5, 0, 1, 3);
    poleSieciowe = new CPoleSieciowe(this);
    siatka->addWidget(poleSieciowe, 6, 0, 1, 3);

    if (ustawienia) {
        czekBoxUstawien->setChecked(ustawienia->value(kKluczPamietaj, false).toBool());
        if (czekBoxUstawien->isChecked())
            sieciowe = ustawienia->value(kKluczSieciowe).toStringList().mid(0, kPamietanychSieciowych);
        // A network port remembered as the last one is listed as such.
        const QString pamietany = pamietanyPort();
        if (AdresSieciowy::czySieciowy(pamietany) && !sieciowe.contains(pamietany))
            sieciowe.prepend(pamietany);
    }

    connect(przyciskZamknij, &QPushButton::clicked, this, &CUstOkno::hide);
    connect(przyciskOdswiez, &QPushButton::clicked, this, &CUstOkno::odswiezListePortow);
    connect(czekBoxUstawien, &QCheckBox::toggled, this, &CUstOkno::zapiszCzekBoxUstawien);
    connect(poleSieciowe, &CPoleSieciowe::dodano, this, &CUstOkno::dodajSieciowy);

    // Adapters come and go while the dialog is open; the list follows them.
    zegarPortow = new QTimer(this);
    zegarPortow->setInterval(kOkresSledzeniaMs);
    connect(zegarPortow, &QTimer::timeout, this, &CUstOkno::sledzPorty);

    // Filled now, not only when shown: connecting at start-up reads the
    // remembered port from here before the dialog was ever opened.
    odswiezListePortow();
}

CUstOkno::ListaPortow (*CUstOkno::portySystemu)() = &CUstOkno::portySystemuQt;

CUstOkno::ListaPortow CUstOkno::portySystemuQt()
{
    ListaPortow porty;
    const QList<QSerialPortInfo> systemowe = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : systemowe)
        porty.append({info.portName(), info.description()});
    return porty;
}

CUstOkno::ListaPortow CUstOkno::dostepnePorty(int *systemowych)
{
    ListaPortow porty;
    const ListaPortow systemu = portySystemu();
    // The stable name survives the adapter moving to another socket; the
    // device node it stands for now is shown beside it.
    for (const auto &port : systemu) {
        const QString wezel = wezelPortu(port.first);
        const QString stala = NazwyStalePortow::dla(wezel);
        if (stala.isEmpty())
            porty.append(port);
        else
            porty.append(
                {stala, port.second.isEmpty() ? wezel : wezel + QStringLiteral(" — ") + port.second});
    }
    if (systemowych)
        *systemowych = porty.size();
    const QStringList sciezki =
        qEnvironmentVariable("VRM4_EXTRA_PORTS").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString &sciezka : sciezki)
        porty.append({sciezka, tr("port dodatkowy")});
    return porty;
}

void CUstOkno::zapiszCzekBoxUstawien(bool nowy)
{
    if (!ustawienia)
        return;
    ustawienia->setValue(kKluczPamietaj, nowy);
    if (nowy)
        ustawienia->setValue(kKluczSieciowe, sieciowe);
}

RSInit CUstOkno::update()
{
    ostatnie.baudRate = liczbaZPola(komboBaud, ostatnie.baudRate);
    ostatnie.bityDanych = liczbaZPola(komboBityDanych, ostatnie.bityDanych);
    const int parzystosc = komboParzystosc->currentIndex();
    ostatnie.parzystosc = parzystosc <= 0 ? 0 : parzystosc + 1;
    const QString stop = komboBityStopu->currentText();
    ostatnie.bityStopu = stop == QLatin1String("1,5") ? 3 : stop == QLatin1String("2") ? 2 : 1;
    ostatnie.kontrolaPrzeplywu = qMax(0, komboKontrola->currentIndex());
    const int wiersz = tabelaPortow->currentRow();
    const QTableWidgetItem *nazwa = wiersz >= 0 ? tabelaPortow->item(wiersz, 0) : nullptr;
    ostatnie.nazwaPortu = nazwa ? nazwa->text() : QString();
    if (AdresSieciowy::czySieciowy(ostatnie.nazwaPortu))
        zapamietajSieciowy(ostatnie.nazwaPortu);
    if (ustawienia && czekBoxUstawien->isChecked())
        ustawienia->setValue(kKluczOstatni, ostatnie.nazwaPortu);
    return ostatnie;
}

void CUstOkno::zapamietajSieciowy(const QString &nazwa)
{
    sieciowe.removeAll(nazwa);
    sieciowe.prepend(nazwa);
    while (sieciowe.size() > kPamietanychSieciowych)
        sieciowe.removeLast();
    if (ustawienia && czekBoxUstawien->isChecked())
        ustawienia->setValue(kKluczSieciowe, sieciowe);
}

void CUstOkno::dodajSieciowy(const QString &nazwa)
{
    zapamietajSieciowy(nazwa);
    int systemowych = 0;
    wypelnij(listaDoPokazania(pamietanyPort(), &systemowych), systemowych, nazwa);
}

int CUstOkno::liczbaZPola(QComboBox *pole, int dotychczasowa)
{
    // An editable box may hold a half-typed number the validator would not
    // accept (an empty text, "1000" baud): keep the last good value and show it.
    QString tekst = pole->currentText();
    int pozycja = 0;
    // The validator accepts the thousands separator of its locale ("115,200",
    // "19 200"), so the number is read in that same locale.
    const QValidator *walidator = pole->validator();
    bool liczba = false;
    const int wartosc = walidator->locale().toInt(tekst, &liczba);
    if (walidator->validate(tekst, pozycja) == QValidator::Acceptable && liczba)
        return wartosc;
    pole->setEditText(QString::number(dotychczasowa));
    return dotychczasowa;
}

QString CUstOkno::pamietanyPort() const
{
    if (!ustawienia || !czekBoxUstawien->isChecked())
        return QString();
    const QString pamietany = ustawienia->value(kKluczOstatni).toString().simplified();
    return pamietany == kBrakPortu ? QString() : pamietany;
}

QString CUstOkno::nazwaWiersza(int wiersz) const
{
    const QTableWidgetItem *nazwa = wiersz >= 0 ? tabelaPortow->item(wiersz, 0) : nullptr;
    return nazwa ? nazwa->text() : QString();
}

CUstOkno::ListaPortow CUstOkno::listaDoPokazania(const QString &pamietany, int *systemowych) const
{
    ListaPortow porty = dostepnePorty(systemowych);
    // Network ports are listed from memory alone: never probed or looked up.
    for (const QString &siec : sieciowe) {
        const AdresSieciowy a = AdresSieciowy::z(siec);
        if (!a.poprawny())
            continue;
        const QString rodzaj =
            a.rodzaj == AdresSieciowy::Rfc2217 ? tr("sieć: Telnet RFC 2217") : tr("sieć: TCP");
        porty.append({siec, a.tls ? rodzaj + QStringLiteral(", TLS") : rodzaj});
    }
    if (pamietany.isEmpty())
        return porty;
    // A port remembered by its device node before stable names were shown
    // is found by the node it names.
    const QString cel = prawdziwaSciezka(wezelPortu(pamietany));
    for (const auto &port : porty) {
        if (port.first == pamietany || (!cel.isEmpty() && prawdziwaSciezka(wezelPortu(port.first)) == cel))
            return porty;
    }
    // Kept while its adapter is away, so connecting names it rather than
    // opening some other port, and it is found again when it returns.
    porty.append({pamietany, tr("niepodłączony")});
    return porty;
}

// The port chosen stays chosen when the list is filled again (the dialog
// shown again, the refresh button), remembered or not: after a network
// session the next "Połącz" must not quietly open a local port instead.
void CUstOkno::odswiezListePortow()
{
    int systemowych = 0;
    const ListaPortow porty = listaDoPokazania(pamietanyPort(), &systemowych);
    wypelnij(porty, systemowych, nazwaWiersza(tabelaPortow->currentRow()));
}

void CUstOkno::sledzPorty()
{
    int systemowych = 0;
    const ListaPortow porty = listaDoPokazania(pamietanyPort(), &systemowych);
    if (porty != pokazane)
        wypelnij(porty, systemowych, nazwaWiersza(tabelaPortow->currentRow()));
}

void CUstOkno::wypelnij(const ListaPortow &porty, int systemowych, const QString &zachowaj)
{
    pokazane = porty;
    tabelaPortow->setRowCount(0);
    // Without a remembered port, a port named in VRM4_EXTRA_PORTS (the
    // simulator that ./run starts) is the one meant: prefer it to the system's
    // first port.
    int wybrany = systemowych < porty.size() ? systemowych : 0;
    const QString pamietany = pamietanyPort();
    if (!pamietany.isEmpty()) {
        const QString cel = prawdziwaSciezka(wezelPortu(pamietany));
        for (int i = 0; i < porty.size(); ++i) {
            if (porty.at(i).first == pamietany ||
                (!cel.isEmpty() && prawdziwaSciezka(wezelPortu(porty.at(i).first)) == cel))
                wybrany = i;
        }
    }
    for (int i = 0; !zachowaj.isEmpty() && i < porty.size(); ++i) {
        if (porty.at(i).first == zachowaj)
            wybrany = i;
    }
    if (porty.isEmpty())
        return; // what is remembered stays for the adapter's return
    tabelaPortow->setRowCount(porty.size());
    for (int i = 0; i < porty.size(); ++i) {
        tabelaPortow->setItem(i, 0, new QTableWidgetItem(porty.at(i).first));
        tabelaPortow->setItem(i, 1, new QTableWidgetItem(porty.at(i).second));
    }
    // Port names here are paths ("/dev/ttyUSB0", a stable by-id name, a
    // simulator's pseudo-terminal), longer than the 70 pixels a COM name
    // needs: widen the column rather than cut or wrap them.
    tabelaPortow->resizeColumnToContents(0);
    if (tabelaPortow->columnWidth(0) < 70)
        tabelaPortow->setColumnWidth(0, 70);
    tabelaPortow->resizeRowsToContents();
    tabelaPortow->setCurrentCell(wybrany, 0);
    tabelaPortow->selectRow(wybrany);
    if (!pamietany.isEmpty())
        ustawienia->setValue(kKluczOstatni, pamietany);

    const QHeaderView *boczny = tabelaPortow->verticalHeader();
    int wysokosc = tabelaPortow->horizontalHeader()->sizeHint().height() + 2;
    for (int i = 0; i < porty.size(); ++i)
        wysokosc += tabelaPortow->rowHeight(i);
    const int szerokosc = tabelaPortow->columnWidth(0) + tabelaPortow->columnWidth(1) + 2;
    tabelaPortow->setFixedSize((boczny->isHidden() ? 0 : boczny->width()) + szerokosc, wysokosc);
    adjustSize();
}

void CUstOkno::ukaz()
{
    odswiezListePortow();
    show();
}

void CUstOkno::showEvent(QShowEvent *zdarzenie)
{
    QDialog::showEvent(zdarzenie);
    zegarPortow->start();
}

void CUstOkno::hideEvent(QHideEvent *zdarzenie)
{
    zegarPortow->stop();
    QDialog::hideEvent(zdarzenie);
}
