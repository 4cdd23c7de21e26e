/*
 * Drives the progress bar one batch at a time. dopodajTransakcji adds announced commands, and
 * dekrementuj advances by one per reported command. When pozostale reaches zero, the one-second
 * single-shot timer starts; tajmaut then resets to idle and starts any batch announced meanwhile.
 * suma is kept one above the total, so the maximum is suma - 1.
 */
#include "cpasekzaglady.h"

const QString CPasekZaglady::kStylBledu =
    QStringLiteral("QProgressBar {background-color: #800000;}"
                   "QProgressBar::chunk {background-color: #ff3300; border-radius: 2px;}");

CPasekZaglady::CPasekZaglady(QWidget *parent) : QProgressBar(parent)
{
    setMinimumWidth(750);
    setMaximumWidth(1200);
    setAlignment(Qt::AlignCenter);
    setValue(0);
    setMaximum(1);
    setTextVisible(false);
    tajmer.setSingleShot(true);
    tajmer.setInterval(1000);
    connect(&tajmer, &QTimer::timeout, this, &CPasekZaglady::tajmaut);
}

void CPasekZaglady::pasekIdle()
{
    setValue(0);
    // Maximum 1 rather than 0: a bar whose minimum and maximum are both 0 shows a busy indicator
    // instead of an empty bar.
    setMaximum(1);
    setTextVisible(false);
    pozostale = 0;
    suma = 1;
}

void CPasekZaglady::dopodajTransakcji(int ile)
{
    // Nothing announced, nothing to count (and a negative count could never finish).
    if (ile <= 0)
        return;
    // While the pause runs, the count is only deferred, so the finished batch stays full until
    // tajmaut.
    if (tajmer.isActive()) {
        odlozone += ile;
        return;
    }
    pozostale += ile;
    suma += ile;
    odlozone = 0;
    // Example: announcing 3 from idle gives suma 4, maximum 3 and "Transakcja 0/3".
    setMaximum(suma - 1);
    setValue(0);
    pokazLicznik(0);
    setTextVisible(true);
    setStyleSheet(QString());
}

void CPasekZaglady::dekrementuj(bool czy)
{
    if (pozostale == 0)
        return;
    const int zrobione = value() + 1;
    setValue(zrobione);
    pokazLicznik(zrobione);
    // Each report sets the colour from its own result, so a success after a failure clears the
    // red.
    setStyleSheet(czy ? QString() : kStylBledu);
    if (--pozostale == 0)
        tajmer.start();
}

void CPasekZaglady::tajmaut()
{
    // Also called directly (tests, a forced reset): never leave the pause
    // running behind a batch that has already ended.
    tajmer.stop();
    pasekIdle();
    if (odlozone != 0) {
        const int ile = odlozone;
        odlozone = 0;
        dopodajTransakcji(ile);
    }
}

void CPasekZaglady::pokazLicznik(int zrobione)
{
    setFormat(tr("Transakcja %1/%2").arg(zrobione).arg(suma - 1));
}
