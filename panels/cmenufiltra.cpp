/*
 * Builds the filter menu's widget and keeps `obraz` in step with its boxes. A user's click on a
 * box emits slijNowyStanBoxa, which a direct connection routes to zapiszStanBoxa; that rewrites
 * the box's character and emits zmienionoBoxy, so the owner hears of each change only after
 * `obraz` holds it. Loading a whole filter changes the boxes and `obraz` without a signal, while
 * the two buttons and ustawJednegoBoxaZdarzen end in zmienionoBoxy.
 */
#include "cmenufiltra.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CMenuFiltra::CMenuFiltra(const QString &filtr, int nrtel, QObject *parent)
    : QWidgetAction(parent), obraz(kLiczbaZdarzen, QLatin1Char('0')), nrtel(nrtel)
{
    auto *tresc = new QWidget;
    uklad = new QVBoxLayout(tresc);
    uklad->setSpacing(2);

    naglowek = new QLabel(tr("Filtr zdarzeń dla Adresata ") + QString::number(nrtel), tresc);
    QFont pogrubiona = naglowek->font();
    pogrubiona.setBold(true);
    naglowek->setFont(pogrubiona);
    uklad->addWidget(naglowek);

    zaznaczWszystko = new QPushButton(tr("Zaznacz wszystko"), tresc);
    odznaczWszystko = new QPushButton(tr("Odznacz wszystko"), tresc);
    auto *guziki = new QHBoxLayout;
    guziki->addWidget(zaznaczWszystko);
    guziki->addWidget(odznaczWszystko);
    uklad->addLayout(guziki);
    connect(zaznaczWszystko, &QPushButton::clicked, this, [this] { ustawWszystkie(true); });
    connect(odznaczWszystko, &QPushButton::clicked, this, [this] { ustawWszystkie(false); });

    separator = new QFrame(tresc);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    uklad->addWidget(separator);

    const QStringList nazwy = nazwyZdarzen();
    for (int i = 0; i < kLiczbaZdarzen; ++i) {
        auto *box = new QCheckBox(nazwy.value(i), tresc);
        // A filter shorter than the event list leaves the remaining boxes unchecked, and only '1'
        // checks a box.
        box->setChecked(i < filtr.size() && filtr.at(i) == QLatin1Char('1'));
        obraz[i] = box->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
        uklad->addWidget(box);
        boxy.append(box);
        connect(box, &QCheckBox::clicked, this,
                [this, i](bool stan) { emit slijNowyStanBoxa(this->nrtel, Zdarzenie(i), stan); });
    }
    // Connected here, before any outside receiver, and direct, so `obraz` is already updated when
    // the signal's later receivers run.
    connect(this, &CMenuFiltra::slijNowyStanBoxa, this, &CMenuFiltra::zapiszStanBoxa, Qt::DirectConnection);

    setDefaultWidget(tresc);
}

int CMenuFiltra::liczbaZaznaczonych() const
{
    return obraz.count(QLatin1Char('1'));
}

bool CMenuFiltra::czyCosZaznaczone() const
{
    return liczbaZaznaczonych() > 0;
}

void CMenuFiltra::ustawNaglowek(const QString &tekst)
{
    naglowek->setText(tekst);
}

QString CMenuFiltra::dawajNaglowek() const
{
    return naglowek->text();
}

QCheckBox *CMenuFiltra::dawajBoxa(int zd) const
{
    // An index outside the boxes gives a null pointer.
    return boxy.value(zd, nullptr);
}

QString CMenuFiltra::dawajObrazZdarzenZMenu()
{
    return obraz;
}

void CMenuFiltra::ustawBoxyZdarzen(QString str)
{
    // Loading a filter is not an edit: no signal leaves the menu.
    const int ile = qMin(str.size(), kLiczbaZdarzen);
    for (int i = 0; i < ile; ++i) {
        // Any character but '0' checks its box, since a non-digit gives -1: "1x0" checks the first
        // two boxes; boxes past the string's end keep their state.
        boxy[i]->setChecked(str.at(i).digitValue() != 0);
        obraz[i] = boxy[i]->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
    }
}

void CMenuFiltra::ustawJednegoBoxaZdarzen(int nrtel, Zdarzenie zd, bool stan)
{
    if (zd < 0 || zd >= kLiczbaZdarzen)
        return;
    // setChecked emits no clicked, so the signal is sent here; it reaches zapiszStanBoxa, which
    // ignores the number passed.
    boxy[zd]->setChecked(stan);
    emit slijNowyStanBoxa(nrtel, zd, stan);
}

void CMenuFiltra::zapiszStanBoxa(int, Zdarzenie zd, bool stan)
{
    if (zd < 0 || zd >= kLiczbaZdarzen)
        return;
    obraz[zd] = stan ? QLatin1Char('1') : QLatin1Char('0');
    emit zmienionoBoxy();
}

void CMenuFiltra::ustawWszystkie(bool stan)
{
    for (QCheckBox *box : qAsConst(boxy))
        box->setChecked(stan);
    // One zmienionoBoxy for the whole change and no slijNowyStanBoxa for each box.
    obraz = QString(kLiczbaZdarzen, stan ? QLatin1Char('1') : QLatin1Char('0'));
    emit zmienionoBoxy();
}
