#pragma once

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSettings;

// The "Inne" tab: SIM PIN/PUK and state, the transmitter application's
// version and control, the language of generated SMS messages, the "Log"
// button and the configuration report's button. It owns only widgets; the main window wires every button and
// the controller's signals fill the labels.
class CInne : public QWidget
{
    Q_OBJECT
public:
    explicit CInne(QSettings *ustawienia, QWidget *parent = nullptr);

    // For the main window's wiring (clicked, setText, setEnabled).
    QLineEdit *dawajPolePIN() const { return polePIN; }
    QLineEdit *dawajPolePUK() const { return polePUK; }
    QPushButton *dawajGuzikWpiszPIN() const { return guzikWpiszPIN; }
    QPushButton *dawajGuzikZmienPIN() const { return guzikZmienPIN; }
    QLabel *dawajLabelStanuSIM() const { return labelStanuSIM; }
    QPushButton *dawajGuzikSprawdzSIM() const { return guzikSprawdzSIM; }
    QLabel *dawajLabelWersji() const { return labelWersji; }
    QPushButton *dawajGuzikOdczytajWersje() const { return guzikOdczytajWersje; }
    QPushButton *dawajGuzikLog() const { return guzikLog; }
    QPushButton *dawajGuzikUruchom() const { return guzikUruchom; }
    QPushButton *dawajGuzikWylacz() const { return guzikWylacz; }
    QLabel *dawajLabelOperujSkryptem() const { return labelOperujSkryptem; }
    QPushButton *dawajGuzikAktywuj() const { return guzikAktywuj; }
    QPushButton *dawajGuzikDezaktywuj() const { return guzikDezaktywuj; }
    QLabel *dawajLabelExecscr() const { return labelExecscr; }
    QComboBox *dawajKomboBoxOzorow() const { return komboBoxOzorow; }
    QPushButton *dawajGuzikZmienJezyk() const { return guzikZmienJezyk; }
    QPushButton *dawajGuzikSprawdzJezyki() const { return guzikSprawdzJezyki; }
    QPushButton *dawajGuzikRaport() const { return guzikRaport; }
    // The site register: the site's name (suggestions come from the
    // register), the modem's serial number and the configuration's drift.
    QLineEdit *dawajPoleObiektu() const { return poleObiektu; }
    QLabel *dawajLabelNumeruSeryjnego() const { return labelNumeruSeryjnego; }
    QPushButton *dawajGuzikDryfu() const { return guzikDryfu; }

    // True while the selector shows a language of the list the transmitter
    // sent ("Brak danych" is none).
    bool czyJezykZListy() const;

public slots:
    void aktuvovatWidzety(bool _czy);
    void inicjalizujKomboBoxOzorow(int i);
    // The SIM answer as the modem sent it, as plain text.
    void pokazStanSIM(const QString &odpowiedz);
    // The script's state from the controller: the state of its operation
    // (stop, autostart) or of its start. One state is shown at a time.
    void pokazOperacjeSkryptu(const QString &stan);
    void pokazStartSkryptu(const QString &stan);

private:
    QGroupBox *budujGrupePIN();
    QGroupBox *budujGrupeAplikacji();
    QGroupBox *budujGrupeJezyka();
    void odswiezGuzikJezyka();

    QSettings *ustawienia;     // shared, not owned
    bool panelAktywny = true;  // the last aktuvovatWidzety
    bool listaJezykow = false; // the selector holds the transmitter's list

    QLabel *labelPIN = nullptr;
    QLabel *labelPUK = nullptr;
    QLineEdit *polePIN = nullptr;
    QLineEdit *polePUK = nullptr;
    QPushButton *guzikWpiszPIN = nullptr;
    QPushButton *guzikZmienPIN = nullptr;
    QLabel *labelKartySIM = nullptr;
    QLabel *labelStanuSIM = nullptr;
    QPushButton *guzikSprawdzSIM = nullptr;

    QLabel *labelWersji = nullptr;
    QPushButton *guzikOdczytajWersje = nullptr;
    QPushButton *guzikLog = nullptr;
    QPushButton *guzikUruchom = nullptr;
    QPushButton *guzikWylacz = nullptr;
    QLabel *labelOperujSkryptem = nullptr;
    QPushButton *guzikAktywuj = nullptr;
    QPushButton *guzikDezaktywuj = nullptr;
    QLabel *labelExecscr = nullptr;
    QPushButton *guzikRaport = nullptr;
    QLabel *labelObiektu = nullptr;
    QLineEdit *poleObiektu = nullptr;
    QLabel *labelNumeruSeryjnego = nullptr;
    QPushButton *guzikDryfu = nullptr;

    QLabel *labelJezykaSMS = nullptr;
    QComboBox *komboBoxOzorow = nullptr;
    QPushButton *guzikZmienJezyk = nullptr;
    QPushButton *guzikSprawdzJezyki = nullptr;
};
