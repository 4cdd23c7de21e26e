#pragma once

#include "cformaterruchu.h"
#include "czapisruchu.h"
#include "opcjewidoku.h"
#include "wpisruchu.h"

#include "folderzapisu.h"
#include "kluczeustawien.h"
#include <QColor>
#include <QDesktopServices>

#include <QDialog>
#include <QString>
#include <QUrl>

#include <functional>

class QCheckBox;
class QHideEvent;
class QLineEdit;
class QPushButton;
class QShowEvent;
class QTextEdit;
class QVBoxLayout;

// The service window with the raw serial traffic in colour: commands as sent,
// text as received, refusals and time-outs with their waiting times, and the
// controller's state texts. Hidden at start; lines arrive whether it is shown
// or not. Passwords, PINs and PUKs are never shown. It keeps the last lines
// only (a day of polling would not fit), can show times, control characters
// or the bytes in hexadecimal, searches with Ctrl+F and saves what it shows.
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
    QColor szary{128, 128, 128}; // the window's own notes

    QVBoxLayout *layout = nullptr;
    QPushButton *przyciskPauzy = nullptr;
    QPushButton *przyciskCSQ = nullptr;       // wired by the main window to the +CSQ polling toggle
    QPushButton *przyciskFabryczne = nullptr; // wired by the main window to the factory reset
    QTextEdit *tekst = nullptr;
    QLineEdit *poleSzukania = nullptr; // shown by Ctrl+F; Enter finds the next match
    QCheckBox *przelacznikCzasu = nullptr;
    QCheckBox *przelacznikSterujacych = nullptr;
    QCheckBox *przelacznikHex = nullptr;
    QPushButton *przyciskZapisz = nullptr;
    QPushButton *przyciskFolderu = nullptr;
    bool pauza = false;

    // Where the connection logs are; "Folder logów" opens it.
    QString folderLogow;
    // Where "Zapisz log…" opens: the folder last saved to (settings given by the window).
    FolderZapisu folderZapisu{KluczUstawien::folderLogu()};
    // The save dialog, starting at `propozycja`; empty when the user cancels.
    // A test puts its own choice here.
    std::function<QString(const QString &propozycja)> wyborPliku;
    // How the folder is handed to the file manager; false when none took it.
    std::function<bool(const QUrl &)> otworzUrl = &QDesktopServices::openUrl;

    // The colour of a line class; anything unknown is black.
    QColor kolorDla(int kolor) const;
    OpcjeWidoku opcjeWidoku() const;
    const CZapisRuchu &zapisRuchu() const { return zapis; }

    // Writes the text as shown; an empty result means success, else the reason.
    QString zapiszDoPliku(const QString &sciezka) const;

public slots:
    // An entry of the worker or the controller, masked already.
    void wpiszDoLogu(const WpisRuchu &wpis);
    void przelaczPauze();
    // Selects the next match of the search field, from the top again at the end.
    bool szukaj();
    void otworzFolderLogow();

signals:
    // Every entry, also while paused: the connection log files.
    void nowyWpis(WpisRuchu wpis);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void dopiszDoOkna(const WpisRuchu &wpis);
    void przerysuj();
    void pokazSzukanie();
    void ukryjSzukanie();
    void zapiszJako();

    CZapisRuchu zapis;
    CFormaterRuchu formater;
};
