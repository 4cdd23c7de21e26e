#pragma once

#include "cabspolecenie.h"
#include "danekonfiguracji.h"
#include "poletekstusms.h"

#include <QSet>
#include <QString>
#include <QVector>
#include <QWidget>

#include <optional>

class CMenuFiltra;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPlainTextEdit;
class QPushButton;

// The "Główne ustawienia" tab: the five recipients' telephones, activity,
// event filters and input SMS texts, and the SMS limit per period. Every edit
// changes the panel's own configuration record at once; nothing reaches the
// transmitter until a write button's handler builds the commands from it.
class COgolneInfoMk2 : public QWidget
{
    Q_OBJECT
public:
    explicit COgolneInfoMk2(const DaneKonfiguracji &dane, QWidget *parent = nullptr);

    // The one record in use: saved from here, written to the transmitter from here.
    DaneKonfiguracji &daneKonfiguracji() { return dane; }
    const DaneKonfiguracji &daneKonfiguracji() const { return dane; }
    int wybranyAdresat() const; // 0-based row of the recipient list

    // The selected recipient's write: 23 commands in order, or none (with a
    // status-log line through cpnijWDobryLog) when a text would break its frame.
    QVector<PolecenieWsk> zbudujZapisAdresata();

    // Item text of both lists: a check mark or four spaces, the label, i + 1.
    static QString tekstPozycji(bool aktywny, const QString &etykieta, int i);

    // For the main window's wiring (clicked, setEnabled, setText, setCurrentIndex).
    QPushButton *dawajGuzikZapiszAdresata() const { return guzikZapiszAdresata; }
    QPushButton *dawajGuzikOdczytaj() const { return guzikOdczytaj; }
    QPushButton *dawajGuzikZapiszIleOkno() const { return guzikZapiszIleOkno; }
    QComboBox *dawajKomboBoxOkno() const { return komboBoxOkno; }
    QLineEdit *dawajLineeditIle() const { return lineeditIle; }
    QLineEdit *dawajPoleTelefonu() const { return poleTelefonu; }
    QCheckBox *dawajBoxAktywnosci() const { return boxAktywnosci; }
    QListWidget *dawajListeAdresatow() const { return listaAdresatow; }
    QFrame *dawajRamkeLewa() const { return ramkaLewa; }
    QFrame *dawajRamkePrawa() const { return ramkaPrawa; }
    // For tests and screenshots.
    QCheckBox *dawajBoxZdarzen() const { return boxZdarzen; }
    QLabel *dawajLicznikZdarzen() const { return licznikZdarzen; }
    QMenu *dawajMenuZdarzen() const { return menuZdarzen; }
    CMenuFiltra *dawajMenuFiltra() const { return menuFiltra; }
    QListWidget *dawajListeIO() const { return listaIO; }
    QCheckBox *dawajBoxIO() const { return boxIO; }
    PoleTekstuSms *dawajTekstIO() const { return tekstIO; }
    QGroupBox *dawajGrupeAdresata() const { return grupaAdresata; }

    // Profiles (cogolneinfomk2_profil.cpp).
    // One button under the recipient list opens the profile menu: the tab has
    // no width to spare for three.
    QPushButton *dawajGuzikProfilu() const { return guzikProfilu; }
    QAction *dawajAkcjeWczytajProfil() const { return akcjaWczytajProfil; }
    QAction *dawajAkcjeZapiszProfil() const { return akcjaZapiszProfil; }
    QAction *dawajAkcjeZapiszRoznice() const { return akcjaZapiszRoznice; }
    QAction *dawajAkcjeRejestru() const { return akcjaRejestru; }
    // Shows every configuration field of `nowe` and keeps it in the record; the
    // password, its flags and the selected rows stay as they are.
    void ustawDane(const DaneKonfiguracji &nowe);
    // What the transmitter holds (the connection's record, with the writes it
    // confirmed): the fields that differ from it are marked until they are
    // written (or edited back).
    void ustawKonfiguracjeNadajnika(const DaneKonfiguracji &nadajnik);
    // The connection ended: nothing is known of the next transmitter, nothing is marked.
    void zapomnijKonfiguracjeNadajnika();
    // Recipient k's number has some digits but fewer than a telephone
    // number: the warning to show before writing it; otherwise empty.
    QString ostrzezenieNumeru(int k) const;
    static constexpr int kMinCyfrNumeru = 9;
    // Paths of the fields marked as differing from the transmitter.
    QSet<QString> oznaczonePola() const { return oznaczone; }

signals:
    void cpnijWDobryLog(QString str);

public slots:
    void rozdysponujTekstySMS(QString str);
    void rozdysponujIOselect(int nrtel, QString iostr);
    void ustawZnaczekAktywnosciWTekstach(bool nowy, int rzad);
    void ustawZadanePoleTelefonowe(int ktory);
    void ustawZadanePoleIOSMsowe(int ktory, int indeksGlownejListy);
    void rnijZOvieFiltry(QString tab, int _nrtel);
    void aktuvovatWidzety(bool _czy);
    void zbierzPodwojnyKlikZListyGLOWNA(QListWidgetItem *ele, QString tekstele);
    void zbierzPodwojnyKlikZListyIO(QListWidgetItem *ele, QString tekstele);
    // The controller's number and activity of recipient _nrtel (1..5).
    void ustawNumerAdresata(int _nrtel, QString nr);
    void ustawAktywnoscAdresata(int _nrtel, bool bb);

private:
    void budujListeAdresatow();
    void budujDaneAdresata();
    void budujGrupeWejsc();
    void budujLimit();
    void ulozKolumny();

    void edytowanoTelefon(const QString &tekst);
    void kliknietoBoxZdarzen();
    void zmienionoZdarzenia();
    void odswiezLicznik();
    void kliknietoBoxIO(bool c);
    void zmienionoTekstIO();
    void zmienionoIle(const QString &tekst);
    void zmienionoOkno(int p);
    void odswiezPozycjeIO(int k);
    void budujGuzikiProfilu();
    void polaczOznaczenia();
    void odswiezOznaczenia();

    DaneKonfiguracji dane;
    bool aktualizacjaTekstu = false; // the panel itself is filling the input text

    QFrame *ramkaLewa = nullptr;
    QFrame *ramkaPrawa = nullptr;
    QListWidget *listaAdresatow = nullptr;
    QGroupBox *grupaAdresata = nullptr;
    QCheckBox *boxAktywnosci = nullptr;
    QLabel *labelTelefonu = nullptr;
    QLineEdit *poleTelefonu = nullptr;
    QCheckBox *boxZdarzen = nullptr;
    QMenu *menuZdarzen = nullptr;
    CMenuFiltra *menuFiltra = nullptr;
    QLabel *licznikZdarzen = nullptr;
    QGroupBox *grupaWejsc = nullptr;
    QListWidget *listaIO = nullptr;
    QCheckBox *boxIO = nullptr;
    PoleTekstuSms *tekstIO = nullptr;
    QLabel *labelIle = nullptr;
    QLineEdit *lineeditIle = nullptr;
    QLabel *labelOkno = nullptr;
    QComboBox *komboBoxOkno = nullptr;
    QPushButton *guzikZapiszAdresata = nullptr;
    QPushButton *guzikOdczytaj = nullptr;
    QPushButton *guzikZapiszIleOkno = nullptr;
    QFrame *separator1 = nullptr;
    QFrame *separator2 = nullptr;
    QPushButton *guzikProfilu = nullptr;
    QMenu *menuProfilu = nullptr;
    QAction *akcjaWczytajProfil = nullptr;
    QAction *akcjaZapiszProfil = nullptr;
    QAction *akcjaZapiszRoznice = nullptr;
    QAction *akcjaRejestru = nullptr;
    std::optional<DaneKonfiguracji> konfiguracjaNadajnika;
    QSet<QString> oznaczone;
};
