#pragma once

#include "folderzapisu.h"
#include "kluczeustawien.h"
#include "wpiswizyty.h"

#include <QVector>
#include <QWidget>

#include <functional>

class ModelObiektow;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTableWidget;
class Rejestr;

// The "Rejestr…" window: every site with its transmitter, last visit, last
// installer and drift mark, filtered as the user types; the visits of the
// site picked; two of its configurations side by side with the differing
// fields marked; a visit's configuration handed over to be loaded as a
// profile; the list and a site's history exported to CSV.
class COknoRejestru : public QWidget
{
    Q_OBJECT
public:
    // `rejestr` is the window's register on this thread; not owned.
    explicit COknoRejestru(Rejestr *rejestr, QWidget *parent = nullptr);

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
    const QVector<WpisWizyty> &wizyty() const { return wizytyObiektu; }

    // Whether row `wiersz` of the comparison is a field that differs.
    bool rozniSie(int wiersz) const;

public slots:
    // Reads the list again (after a visit was recorded, or on opening); the
    // site picked stays picked.
    void odswiez();

signals:
    // "Wczytaj jako profil": the visit's profile document and its name.
    void wczytajJakoProfil(const QByteArray &konfiguracja, const QString &nazwa);

private:
    void wybranoObiekt();
    void porownaj();
    void wczytaj();
    void eksportujListe();
    void eksportujHistorie();
    bool zapiszCsv(const QString &propozycja, const QString &csv);
    QVector<int> zaznaczoneWizyty() const;

    Rejestr *rejestr;
    ModelObiektow *model;
    QLineEdit *poleSzukania;
    QTableView *tabelaObiektow;
    QTableWidget *tabelaWizyt;
    QTableWidget *tabelaPorownania;
    QPushButton *guzikPorownaj;
    QPushButton *guzikWczytaj;
    QPushButton *guzikEksportListy;
    QPushButton *guzikEksportHistorii;
    QLabel *labelStanu;
    QString obiekt; // the site whose visits are shown
    QVector<WpisWizyty> wizytyObiektu;
};
