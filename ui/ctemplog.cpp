#include "ctemplog.h"

#include <QHideEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace
{
const QString kTekstPauzy = QStringLiteral("Pauzuj log");
const QString kTekstOdpauzowania = QStringLiteral("ODPAUZUJ LOG");
} // namespace

// A service window for the installer's support: its texts stay Polish.
CTempLog::CTempLog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("TAJNE OKNO -- ruch na porcie/info"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setMinimumSize(400, 700);

    layout = new QVBoxLayout(this);
    przyciskPauzy = new QPushButton(kTekstPauzy, this);
    przyciskCSQ = new QPushButton(QStringLiteral("Pauzuj/kontynuuj spam +CSQ"), this);
    przyciskFabryczne =
        new QPushButton(QStringLiteral("Wyłącz aplikację i przywróć ustawienia fabryczne"), this);
    tekst = new QTextEdit(this);
    layout->addWidget(przyciskPauzy);
    layout->addWidget(przyciskCSQ);
    layout->addWidget(przyciskFabryczne);
    layout->addWidget(tekst);

    connect(przyciskPauzy, &QPushButton::clicked, this, &CTempLog::przelaczPauze);
}

QColor CTempLog::kolorDla(int kolor) const
{
    switch (kolor) {
    case LKCzerwony:
        return czerwony;
    case LKZielony:
        return zielony;
    case LKNiebieski:
        return niebieski;
    case LKFioletowy:
        return fioletowy;
    case LKRozowy:
        return rozowy;
    case LKBordowy:
        return bordowy;
    default:
        return czarny;
    }
}

void CTempLog::wpiszDoLogu(QString str, LogKolor kolor, float czas)
{
    // Masked before the pause test, so a secret split across chunks is still
    // followed while paused.
    if (kolor == LKFioletowy) {
        str = zamaskujSekrety(str, &stanOdbioru);
        str.remove(QLatin1Char('\n'));
    } else {
        str = zamaskujSekrety(str);
    }
    if (pauza)
        return;

    QTextCharFormat format;
    format.setForeground(kolorDla(kolor));
    // Always at the end, wherever the user has clicked in the text.
    QTextCursor kursor(tekst->document());
    kursor.movePosition(QTextCursor::End);
    if (czas != 0) {
        if (!tekst->document()->isEmpty())
            kursor.insertBlock();
        const QString sekundy = QString::number(double(czas) / 1000.0, 'g', 6);
        kursor.insertText(
            QStringLiteral("<WYNIK> Czas oczekiwania: ") + sekundy + QStringLiteral(" s\n") + str, format);
    } else {
        kursor.insertText(str, format);
    }
    tekst->verticalScrollBar()->setValue(tekst->verticalScrollBar()->maximum());
}

void CTempLog::przelaczPauze()
{
    pauza = !pauza;
    przyciskPauzy->setText(pauza ? kTekstOdpauzowania : kTekstPauzy);
}

void CTempLog::showEvent(QShowEvent *event)
{
    widoczne = true;
    QDialog::showEvent(event);
}

void CTempLog::hideEvent(QHideEvent *event)
{
    // A minimised window is still shown as far as the toggle is concerned.
    if (!event->spontaneous())
        widoczne = false;
    QDialog::hideEvent(event);
}
