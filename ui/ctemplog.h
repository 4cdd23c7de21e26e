#pragma once

#include "logkolor.h"
#include "maskowanie.h"

#include <QColor>
#include <QDialog>
#include <QString>

class QHideEvent;
class QPushButton;
class QShowEvent;
class QTextEdit;
class QVBoxLayout;

// The service window with the raw serial traffic in colour: commands as sent,
// text as received, refusals and time-outs with their waiting times, and the
// controller's state texts. Hidden at start; lines arrive whether it is shown
// or not. Passwords, PINs and PUKs are never shown.
class CTempLog : public QDialog
{
    Q_OBJECT
public:
    explicit CTempLog(QWidget *parent = nullptr);

    // Follows the window's real visibility (set on show, cleared on hide or
    // close), so the main window's "Log" toggle always does what the user sees.
    bool widoczne = false;

    QColor czerwony{250, 20, 20};
    QColor czarny{0, 0, 0};
    QColor zielony{0, 102, 20};
    QColor niebieski{29, 0, 176};
    QColor fioletowy{140, 0, 129};
    QColor rozowy{242, 53, 198};
    QColor bordowy{204, 0, 0};

    QVBoxLayout *layout = nullptr;
    QPushButton *przyciskPauzy = nullptr;
    QPushButton *przyciskCSQ = nullptr;       // wired by the main window to the +CSQ polling toggle
    QPushButton *przyciskFabryczne = nullptr; // wired by the main window to the factory reset
    QTextEdit *tekst = nullptr;
    bool pauza = false;

    // The colour of a line class; anything unknown is black.
    QColor kolorDla(int kolor) const;

public slots:
    // czas: the waiting time in ms, or 0 when there is none to show.
    void wpiszDoLogu(QString str, LogKolor kolor, float czas = 0);
    void przelaczPauze();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // Received text comes in chunks that may split a secret.
    StanMaskowania stanOdbioru;
};
