#pragma once

#include "rsinit.h"

#include <QDialog>
#include <QPair>
#include <QString>
#include <QVector>

class CPoleSieciowe;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QPushButton;
class QSettings;
class QTableWidget;
class QTimer;

// The port dialog: which serial port and which line parameters. Produces the
// RSInit the worker opens the port with, and can remember the last port.
class CUstOkno : public QDialog
{
    Q_OBJECT
public:
    explicit CUstOkno(QSettings *_ustawienia, QWidget *parent = nullptr);

    using ListaPortow = QVector<QPair<QString, QString>>; // name, description

    // The ports to list: the system's serial ports, then every path in
    // VRM4_EXTRA_PORTS (':'-separated), which the system does not list
    // (pseudo-terminals such as the simulator's).
    // The system's ports, then the paths of VRM4_EXTRA_PORTS; `systemowych`
    // receives how many of the rows are the system's.
    static ListaPortow dostepnePorty(int *systemowych = nullptr);
    // Where the system's ports come from: QSerialPortInfo, unless a test
    // stands in for a machine with other ports than its own.
    static ListaPortow (*portySystemu)();
    static ListaPortow portySystemuQt();
    // How often the open dialog looks for adapters plugged in or pulled out.
    static constexpr int kOkresSledzeniaMs = 1000;

    QSettings *ustawienia = nullptr;
    QGridLayout *siatka = nullptr;
    QComboBox *komboBaud = nullptr;
    QComboBox *komboBityDanych = nullptr;
    QComboBox *komboParzystosc = nullptr;
    QComboBox *komboBityStopu = nullptr;
    QComboBox *komboKontrola = nullptr;
    QPushButton *przyciskZamknij = nullptr;
    QPushButton *przyciskPolacz = nullptr; // wired by the main window
    QPushButton *przyciskOdswiez = nullptr;
    QCheckBox *czekBoxUstawien = nullptr;
    QTableWidget *tabelaPortow = nullptr;
    QTimer *zegarPortow = nullptr;
    CPoleSieciowe *poleSieciowe = nullptr;
    RSInit ostatnie;

    // Network ports used lately, newest first: listed after the local ports,
    // remembered with the settings while "Zapamiętaj ustawienia" is checked.
    QStringList portySieciowe() const { return sieciowe; }
    static constexpr int kPamietanychSieciowych = 8;

public slots:
    void zapiszCzekBoxUstawien(bool nowy);
    RSInit update();
    void odswiezListePortow();
    void ukaz();
    // Rebuilds the list only when the ports changed, keeping the selected row.
    void sledzPorty();
    // Puts a network port at the head of the recent ones, lists and selects it.
    void dodajSieciowy(const QString &nazwa);

protected:
    void showEvent(QShowEvent *zdarzenie) override;
    void hideEvent(QHideEvent *zdarzenie) override;

private:
    int liczbaZPola(QComboBox *pole, int dotychczasowa);
    // The ports present, then the remembered one when it is absent;
    // systemowych receives how many rows are the system's.
    ListaPortow listaDoPokazania(const QString &pamietany, int *systemowych) const;
    void wypelnij(const ListaPortow &porty, int systemowych, const QString &zachowaj);
    QString pamietanyPort() const;
    QString nazwaWiersza(int wiersz) const;

    void zapamietajSieciowy(const QString &nazwa);

    ListaPortow pokazane; // what the table shows now
    QStringList sieciowe;
};
