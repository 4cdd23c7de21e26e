#pragma once

#include "rsinit.h"

#include <QMainWindow>
#include <QStringList>

#include <memory>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSettings;
class QTabWidget;
class QTranslator;
class QVBoxLayout;

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // Takes the process's own arguments.
    explicit MainWindow(QWidget *parent = nullptr);
    // argumenty as QCoreApplication::arguments() gives them: the program first,
    // then the optional language number.
    explicit MainWindow(const QStringList &argumenty, QWidget *parent = nullptr);
    ~MainWindow() override;

    // The three port labels show the parameters of the port just opened.
    void uaktualnijEtykietyPortu(const RSInit &init);
    // The three port labels go back to "-".
    void wyzerujEtykietyPortu();

    QSettings *ustawieniaAplikacji() const { return ustawienia.get(); }
    // False when "temp.ini" cannot be written: settings would be lost at close.
    bool czyUstawieniaZapisywalne() const { return ustawieniaZapisywalne; }
    // Status-log text for a settings file that cannot be written; empty when it can.
    QString ostrzezenieUstawien() const;

    static QString literaParzystosci(int parzystosc);
    static QString tekstBitowStopu(int bityStopu);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Frame steps, called by the constructor in this order; the rest of the
    // system is assembled between them.
    void zbudujFormularz();
    void ustawTytulIIkone();
    void otworzUstawienia();
    void ustawRozmiary();
    void przywrocGeometrie();
    void ustawJezyk();
    void zbudujGrupePortu();
    void zbudujGrupeStanu();
    void zbudujGuzikZamknij();
    void zbudujZakladki();

    void rozmiescRamke();
    void zmienJezykAplikacji(int indeks);
    void zapiszUstawienia();

    QStringList argumenty;
    std::unique_ptr<QSettings> ustawienia;
    bool ustawieniaZapisywalne = true;
    bool trybKonfiguracji = false;

    QTranslator *tlumacz = nullptr;

    QGroupBox *grupaPortu = nullptr;
    QGridLayout *ukladGrupyPortu = nullptr;
    QPushButton *guzikGlowny = nullptr;
    QPushButton *guzikUstawienPortu = nullptr;
    QCheckBox *autolaczenie = nullptr;
    QLabel *etykietaPortu = nullptr;
    QLabel *etykietaOpcji = nullptr;
    QLabel *etykietaBaud = nullptr;

    QGroupBox *grupaStanu = nullptr;
    QVBoxLayout *ukladGrupyStanu = nullptr;
    QLabel *etykietaStanu = nullptr;
    QLabel *etykietaSygnalu = nullptr;
    QProgressBar *pasekSygnalu = nullptr;

    QComboBox *wyborJezyka = nullptr;
    QPushButton *guzikZamknij = nullptr;
    QTabWidget *zakladki = nullptr;
};
