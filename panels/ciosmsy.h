#pragma once

#include "cabspolecenie.h"
#include "poletekstusms.h"

#include <QSharedPointer>
#include <QString>
#include <QVector>
#include <QWidget>

class QFrame;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSettings;
class QSpinBox;
class QVBoxLayout;

// The "Operacje SMS" tab: send an SMS from the transmitter's SIM card, page
// through the messages stored on it and delete them. Sending and the read
// request are the main window's handlers; the panel collects the listed
// messages and starts deletions, each followed by a fresh listing.
class CIOsmsy : public QWidget
{
    Q_OBJECT
public:
    // One listed message.
    struct Wiadomosc {
        int indeks = 0;     // the modem's storage index
        bool czyOK = false; // the listing entry had the expected shape
        QString tresc;      // "+CMGL: " and the whole entry
    };

    // A listing entry read for the user: its sender and time and its text.
    struct Naglowek {
        bool czytelny = false; // the entry had the header's shape
        QString nadawca;
        QString czas;  // as a person reads it
        QString tekst; // the message; the whole entry when it was not readable
    };
    static Naglowek rozbierzWpis(const QString &wpis);

    explicit CIOsmsy(QSettings *ustawienia, QWidget *parent = nullptr);

    // Phase 1 or 2 of sending the typed message, or a null pointer (with a
    // status-log line through cpnijWDobryLog) when the number or the text
    // would break the modem's frame.
    PolecenieWsk zbudujWysylanieSMS(int faza);

    QString ostatniRekord() const { return ostatni; }
    int liczbaOdebranych() const { return licznosc; }
    const QVector<Wiadomosc> &dawajWiadomosci() const { return wiadomosci; }

    // For the main window's wiring and saving (clicked, setEnabled, text).
    QLineEdit *dawajPoleNumeru() const { return poleNumeru; }
    PoleTekstuSms *dawajTrescWysylana() const { return trescWysylana; }
    QPushButton *dawajGuzikWysylaj() const { return guzikWysylaj; }
    QPushButton *dawajGuzikOdczytaj() const { return guzikOdczytaj; }
    QPushButton *dawajGuzikUsunZaznaczony() const { return guzikUsunZaznaczony; }
    QPushButton *dawajGuzikUsunWszystkie() const { return guzikUsunWszystkie; }
    QPlainTextEdit *dawajTrescOdebrana() const { return trescOdebrana; }
    QSpinBox *dawajSpinBox() const { return spinBox; }
    QLabel *dawajLicznik() const { return licznik; }
    QLabel *dawajNaglowekWiadomosci() const { return naglowekWiadomosci; }
    QLabel *dawajEtykieteNowych() const { return etykietaNowych; }
    int liczbaNowych() const { return noweSms; }

signals:
    void cpajNowyLicznik(QString str);
    void rnijPolecenieGdakowe(QSharedPointer<CAbsPolecenie> polecenie);
    void cpajPasekZaglady(int i);
    void cpnijWDobryLog(QString str);

public slots:
    void zbierzOdebraneSmsy(QString str);
    void przerzucSpinBox(int _curr);
    void flushuj();
    void likwidujZaznaczonegoSMSa();
    // Deletes every stored message at once; the button asks first.
    void holokaustSMSow();
    void aktuvovatWidzety(bool _czy);
    // Text received from the port, as it arrives: the modem's announcements
    // of new messages are counted and shown.
    void odebranoZLinii(const QString &tekst);

private:
    void zapytajIUsunWszystkie();
    void usunIWypisz(const PolecenieWsk &usuniecie, bool wszystkie);
    void budujNadawanie();
    void budujOdbieranie();
    void wlaczListe(bool czy);
    // No message shown: an empty text, "SMS: -/0" and nothing to page through.
    void wyczyscWidok();
    bool czyPokazanaWiadomosc() const;
    void odswiezGuzikiUsuwania();

    QVBoxLayout *ukladGlowny = nullptr;
    QGroupBox *grupaNadawania = nullptr;
    QGridLayout *siatkaNadawania = nullptr;
    QLabel *labelNumeru = nullptr;
    QLabel *labelTresci = nullptr;
    QLineEdit *poleNumeru = nullptr;
    PoleTekstuSms *trescWysylana = nullptr;
    QPushButton *guzikWysylaj = nullptr;
    QFrame *ramkaLewa = nullptr;
    QFrame *ramkaPrawa = nullptr;
    QGroupBox *grupaOdbierania = nullptr;
    QGridLayout *siatkaOdbierania = nullptr;
    QVBoxLayout *kolumnaGuzikow = nullptr;
    QHBoxLayout *rzadRamek = nullptr;
    QLabel *labelOdebranych = nullptr;
    QLabel *licznik = nullptr;
    QPushButton *guzikOdczytaj = nullptr;
    QPushButton *guzikUsunZaznaczony = nullptr;
    QPushButton *guzikUsunWszystkie = nullptr;
    QPlainTextEdit *trescOdebrana = nullptr;
    QSpinBox *spinBox = nullptr;
    QLabel *naglowekWiadomosci = nullptr;
    QLabel *etykietaNowych = nullptr;
    QString ostatni;
    int licznosc = 0;
    int noweSms = 0;     // announced by the modem since the last listing
    QString resztaLinii; // the received line not yet ended
    bool panelAktywny = true;
    bool listaWlaczona = true;
    QVector<Wiadomosc> wiadomosci;
};
