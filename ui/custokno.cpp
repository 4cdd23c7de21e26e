#include "custokno.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSerialPortInfo>
#include <QSettings>
#include <QTableWidget>

namespace
{
const QString kKluczPamietaj = QStringLiteral("ustawienia/pamietajOpcjePortu");
const QString kKluczOstatni = QStringLiteral("ustawienia/ostatniCOM");
// Remembered when there is no port at all, so nothing real is selected next time.
const QString kBrakPortu = QStringLiteral("COM9999");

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

    if (ustawienia)
        czekBoxUstawien->setChecked(ustawienia->value(kKluczPamietaj, false).toBool());

    connect(przyciskZamknij, &QPushButton::clicked, this, &CUstOkno::hide);
    connect(przyciskOdswiez, &QPushButton::clicked, this, &CUstOkno::odswiezListePortow);
    connect(czekBoxUstawien, &QCheckBox::toggled, this, &CUstOkno::zapiszCzekBoxUstawien);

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
    ListaPortow porty = portySystemu();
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
    if (ustawienia)
        ustawienia->setValue(kKluczPamietaj, nowy);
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
    if (ustawienia && czekBoxUstawien->isChecked())
        ustawienia->setValue(kKluczOstatni, ostatnie.nazwaPortu);
    return ostatnie;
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

void CUstOkno::odswiezListePortow()
{
    tabelaPortow->setRowCount(0);
    int systemowych = 0;
    const ListaPortow porty = dostepnePorty(&systemowych);
    // Without a remembered port, a port named in VRM4_EXTRA_PORTS (the
    // simulator that ./run starts) is the one meant: prefer it to the system's
    // first port.
    int wybrany = systemowych < porty.size() ? systemowych : 0;
    QString pamietany;
    const bool pamietaj = czekBoxUstawien->isChecked();
    if (pamietaj && ustawienia) {
        pamietany = ustawienia->value(kKluczOstatni).toString();
        for (int i = 0; i < porty.size(); ++i) {
            if (porty.at(i).first == pamietany)
                wybrany = i;
        }
    }
    if (porty.isEmpty()) {
        if (ustawienia)
            ustawienia->setValue(kKluczOstatni, kBrakPortu);
        return;
    }
    tabelaPortow->setRowCount(porty.size());
    for (int i = 0; i < porty.size(); ++i) {
        tabelaPortow->setItem(i, 0, new QTableWidgetItem(porty.at(i).first));
        tabelaPortow->setItem(i, 1, new QTableWidgetItem(porty.at(i).second));
    }
    // Port names here are paths ("/dev/ttyUSB0", a simulator's pseudo-terminal),
    // longer than the 70 pixels a COM name needs: widen the column rather than
    // cut or wrap them.
    tabelaPortow->resizeColumnToContents(0);
    if (tabelaPortow->columnWidth(0) < 70)
        tabelaPortow->setColumnWidth(0, 70);
    tabelaPortow->resizeRowsToContents();
    tabelaPortow->setCurrentCell(wybrany, 0);
    tabelaPortow->selectRow(wybrany);
    if (pamietaj && ustawienia)
        ustawienia->setValue(kKluczOstatni, pamietany.simplified());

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
