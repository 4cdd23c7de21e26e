/*
 * Builds the report dialog: two line edits prefilled with the given site and installer, and three
 * buttons. Both output buttons go through wybierz, which records the choice and then accepts, so a
 * caller reads wybor() after exec returns. Anuluj only rejects and leaves WWAnulowano. obiekt and
 * instalator read the fields again on each call.
 */
#include "cdialograportu.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CDialogRaportu::CDialogRaportu(const QString &obiekt, const QString &instalator, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("dialogRaportu"));
    setWindowTitle(tr("Raport konfiguracji"));

    poleObiektu = new QLineEdit(obiekt, this);
    poleObiektu->setObjectName(QStringLiteral("poleObiektu"));
    poleObiektu->setPlaceholderText(tr("np. Hala 3, ul. Długa 5, Kraków"));
    // Wide enough for about 45 average characters of the current font, so a site name with its
    // address fits without scrolling.
    poleObiektu->setMinimumWidth(poleObiektu->fontMetrics().averageCharWidth() * 45);
    poleInstalatora = new QLineEdit(instalator, this);
    poleInstalatora->setObjectName(QStringLiteral("poleInstalatora"));

    auto *formularz = new QFormLayout;
    formularz->addRow(tr("Obiekt (nazwa i adres):"), poleObiektu);
    formularz->addRow(tr("Instalator:"), poleInstalatora);

    auto *guziki = new QDialogButtonBox(this);
    guzikPdf = guziki->addButton(tr("Zapisz PDF…"), QDialogButtonBox::AcceptRole);
    guzikPdf->setObjectName(QStringLiteral("guzikPdf"));
    // As the default button, Enter in either field saves a PDF.
    guzikPdf->setDefault(true);
    guzikDruku = guziki->addButton(tr("Drukuj…"), QDialogButtonBox::AcceptRole);
    guzikDruku->setObjectName(QStringLiteral("guzikDruku"));
    guzikAnuluj = guziki->addButton(tr("Anuluj"), QDialogButtonBox::RejectRole);
    guzikAnuluj->setObjectName(QStringLiteral("guzikAnuluj"));

    auto *uklad = new QVBoxLayout(this);
    uklad->addWidget(new QLabel(tr("Dane do nagłówka raportu (zapamiętywane na następny raz):"), this));
    uklad->addLayout(formularz);
    uklad->addWidget(guziki);

    // Each output button has its own lambda, so the dialog knows which one was pressed, although
    // both carry AcceptRole.
    connect(guzikPdf, &QPushButton::clicked, this, [this] { wybierz(WWPdf); });
    connect(guzikDruku, &QPushButton::clicked, this, [this] { wybierz(WWDruk); });
    connect(guzikAnuluj, &QPushButton::clicked, this, &QDialog::reject);
}

QString CDialogRaportu::obiekt() const
{
    return poleObiektu->text().trimmed();
}

QString CDialogRaportu::instalator() const
{
    return poleInstalatora->text().trimmed();
}

void CDialogRaportu::wybierz(WyborWyjscia w)
{
    // Stored before accept(), because accept() ends exec and the caller reads wybor() straight
    // after it.
    wyborWyjscia = w;
    accept();
}
