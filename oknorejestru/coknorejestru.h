#pragma once

#include "folderzapisu.h"
#include "kluczeustawien.h"
#include "wierszobiektu.h"
#include "wpiswizyty.h"

#include <QPointer>
#include <QVector>
#include <QWidget>

#include <functional>

class ModelObiektow;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTableWidget;
class QTimer;
class WatekRejestru;

// The "Rejestr…" window: every site with its transmitter, last visit, last
// installer and drift mark, filtered as the user types; the visits of the
// site picked; two of its configurations side by side with the differing
// fields marked; a visit's configuration handed over to be loaded as a
// profile; the list and a site's history exported to CSV.
//
// Every question goes to the register's thread and is answered by a signal:
// a database that is slow or stopped holds the answer, never the window
// (nor the serial line's polling, which shares its thread).
class COknoRejestru : public QWidget
{
    Q_OBJECT
public:
    // A search waits this long after the last keystroke.
    static constexpr int kZwlokaSzukaniaMs = 200;

    // `watek` is the register's thread; not owned (the window may outlive it).
    explicit COknoRejestru(WatekRejestru *watek, QWidget *parent = nullptr);

    // Where a CSV goes: a standard save dialog starting at `propozycja`;
    // empty when the user cancels. A test puts its own choice here.
    std::function<QString(const QString &propozycja)> wyborPliku;
    // Where the exports open: the folder last saved to (settings given by the window).
    FolderZapisu folderZapisu{KluczUstawien::folderEksportuRejestru()};

    QLineEdit *dawajPoleSzukania() const { return poleSzukania; }
    QTableView *dawajTabeleObiektow() const { return tabelaObiektow; }
    QTableWidget *dawajTabeleWizyt() const { return tabelaWizyt; }
    QTableWidget *dawajTabelePorownania() const { return tabelaPorownania; }
    QPushButton *dawajGuzikPorownaj() const { return guzikPorownaj; }
    QPushButton *dawajGuzikWczytaj() const { return guzikWczytaj; }
    QPushButton *dawajGuzikEksportListy() const { return guzikEksportListy; }
    QPushButton *dawajGuzikEksportHistorii() const { return guzikEksportHistorii; }
    QLabel *dawajLabelStanu() const { return labelStanu; }
    QComboBox *dawajWyborStanu() const { return wyborStanu; }
    const QVector<WpisWizyty> &wizyty() const { return wizytyObiektu; }
    // Whether a question is on its way to the register (or a search waits
    // for the typing to stop).
    bool czeka() const;

    // Whether row `wiersz` of the comparison is a field that differs.
    bool rozniSie(int wiersz) const;

public slots:
    // Reads the list again (after a visit was recorded, or on opening); the
    // site picked stays picked.
    void odswiez();

signals:
    // "Wczytaj jako profil": the visit's profile document and its name.
    void wczytajJakoProfil(const QByteArray &konfiguracja, const QString &nazwa);
    // An answer of the register was shown (the list or a site's visits).
    void odebrano();

private:
    void szukaj();
    void odebranoListe(const QVector<WierszObiektu> &wiersze, const QString &blad);
    void wybranoObiekt();
    void pytajOWizyty();
    void odebranoWizyty(const QString &dlaObiektu, const QVector<WpisWizyty> &wizyty, const QString &blad);
    void pokazWizyty();
    QByteArray konfiguracja(const WpisWizyty &w) const;
    void porownaj();
    void wczytaj();
    void eksportujListe();
    void eksportujHistorie();
    bool zapiszCsv(const QString &propozycja, const QString &csv);
    QVector<int> zaznaczoneWizyty() const;

    QPointer<WatekRejestru> watek;
    QTimer *zwlokaSzukania;
    bool listaWDrodze = false; // one question of each kind at a time: the
    bool listaCzeka = false;   // latest asked once the answer comes
    bool wizytyWDrodze = false;
    bool wizytyCzekaja = false;
    ModelObiektow *model;
    QLineEdit *poleSzukania;
    QTableView *tabelaObiektow;
    QTableWidget *tabelaWizyt;
    QTableWidget *tabelaPorownania;
    QPushButton *guzikPorownaj;
    QPushButton *guzikWczytaj;
    QPushButton *guzikEksportListy;
    QPushButton *guzikEksportHistorii;
    QComboBox *wyborStanu;
    QLabel *labelStanu;
    QString obiekt; // the site whose visits are shown
    QVector<WpisWizyty> wizytyObiektu;
};
