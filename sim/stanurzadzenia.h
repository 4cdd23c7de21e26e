#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

// SIM card as the modem sees it.
enum class StanKartySim { Gotowa, CzekaNaPin, CzekaNaPuk, Brak };

// One recipient as the transmitter application keeps it.
struct AdresatUrzadzenia {
    QString tel = QStringLiteral("00000000000");
    bool aktywny = false;
    QString zdarzenia = QStringLiteral("00000000000000000");
    std::array<bool, 5> wejscia{};
    std::array<QString, 5> teksty;
};

// One message in the SIM card's store.
struct SmsUrzadzenia {
    int indeks = 0;
    QString status = QStringLiteral("REC UNREAD"); // REC UNREAD, REC READ, STO UNSENT, STO SENT
    QString nadawca;
    QString czas; // service-centre time stamp, "yy/MM/dd,hh:mm:ss+zz"
    QString tekst;
};

// Everything the device remembers across power cycles. Session state (whether
// configuration mode is on, a half-sent SMS) is not part of it. Like the
// device, it keeps the bytes it was sent: a text received from the line holds
// one character per byte (Latin-1) and goes back out as those same bytes
// (see bajty()).
struct StanUrzadzenia {
    static constexpr int liczbaZdarzen = 17;
    static constexpr int pojemnoscSms = 30;
    static constexpr int maksDlugoscTekstu = 160;
    static constexpr int maksDlugoscHasla = 20;

    std::array<AdresatUrzadzenia, 5> adresaci;
    int ile = 25;
    int okno = 1;
    QString pin; // the PIN the application keeps for the SIM card
    int jezyk = 0;
    QStringList jezyki = {QStringLiteral("Polski"), QStringLiteral("English"), QStringLiteral("Deutsch")};
    QString haslo;          // access password of configuration mode
    QString hasloSystemowe; // the modem's file password (AT#FILEPWD); empty: files unprotected

    StanKartySim karta = StanKartySim::Gotowa;
    QString pinKarty = QStringLiteral("1234");
    QString pukKarty = QStringLiteral("12345678");
    int probyPin = 3;

    int rssi = 21;
    int ber = 99;

    QVector<SmsUrzadzenia> sms;

    QString skrypt = QStringLiteral("p.pyc"); // started at power-up (AT#ESCRIPT); empty: none
    bool aplikacjaDziala = true;
    QStringList pliki = {QStringLiteral("p.pyc"), QStringLiteral("config.txt"), QStringLiteral("kody.txt")};
    QString wersja = QStringLiteral("2.10");

    QJsonObject doJson() const;
    // Missing keys keep their factory value; a value of the wrong type or one the
    // device could never hold is an error, and *wynik is left untouched.
    static bool zJson(const QJsonObject &obiekt, StanUrzadzenia *wynik, QString *blad);

    // Stores a received message at the lowest free index; -1 when the store is full.
    int dodajSms(const QString &nadawca, const QString &tekst, const QDateTime &kiedy);

    // What the factory reset of the application's files brings back.
    void przywrocKonfiguracje();
    void przywrocKody();

    // A stored text as the device sends it: each character below 256 as the
    // byte it was received as. A character no byte could have brought (one
    // typed on the control line or into a state file) goes out as UTF-8.
    static QByteArray bajty(const QString &tekst);

    // Texts that would break a reply frame if the device held them.
    static bool tekstWejsciaPoprawny(const QString &tekst);
    static bool hasloPoprawne(const QString &haslo);
    static QString nazwaStanuKarty(StanKartySim stan);
    static bool stanKartyZNazwy(const QString &nazwa, StanKartySim *stan);
};
