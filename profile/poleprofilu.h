#pragma once

#include <QJsonValue>
#include <QString>
#include <QVector>

class DaneKonfiguracji;

// One field of the configuration as a profile names it. Every field has a
// stable path ("recipients[2].inputs[4].text"; recipients and inputs count
// from 1, as the transmitter numbers them), one JSON form, and one place that
// reads it from and writes it into the configuration record.
class PoleProfilu
{
public:
    enum Rodzaj { Numer, Aktywny, Zdarzenia, Sms, Tekst, Ile, Okno };

    // `adresat` and `wejscie` count from 0; the limit's fields ignore them.
    PoleProfilu(Rodzaj rodzaj, int adresat = 0, int wejscie = 0);

    Rodzaj rodzaj() const { return rodzajPola; }
    int adresat() const { return nrAdresata; }
    int wejscie() const { return nrWejscia; }
    QString sciezka() const;

    // The value in the profile's JSON form: "+48600100200" (or "" for no
    // number), true/false, ["008", "210"], "text", 25, 1.
    QJsonValue wartosc(const DaneKonfiguracji &dane) const;
    // The form that is compared: a text as the transmitter will hold it after
    // the character rules of the wire, everything else as wartosc().
    QJsonValue wartoscNaDrucie(const DaneKonfiguracji &dane) const;
    // Whether the transmitter's value (as read from it) is the profile's. A
    // text matches when it is what writing the profile's text gives back: the
    // Latin-1 bytes sent, read by the reply decoder (so "Ó" and a no-break
    // space, D3 A0, return as one UTF-8 letter), or when the two are alike
    // after the wire's character rules (a text that cannot be stored closer).
    bool zgodne(const DaneKonfiguracji &profil, const DaneKonfiguracji &nadajnik) const;
    // What a read returns once `zapisana` (this field's JSON form) was
    // written: a text as the transmitter holds it, everything else as it is.
    // What a visit records as written, so the next read finds no drift.
    QJsonValue poZapisie(const QJsonValue &zapisana) const;
    // Stores a value of the JSON form (already checked) into the record.
    void ustaw(DaneKonfiguracji &dane, const QJsonValue &wartosc) const;

    // Every field in a stable order: recipient 1 to 5 (number, active, events,
    // then inputs 1 to 5 with sms and text), then the SMS limit.
    static const QVector<PoleProfilu> &wszystkie();

    // A value as compact JSON text: "abc" with its quotes, true, ["008"], 25.
    static QString tekstJson(const QJsonValue &wartosc);

    // Path prefixes shared with the reader.
    static QString sciezkaAdresata(int adresat);
    static QString sciezkaWejscia(int adresat, int wejscie);

    bool operator==(const PoleProfilu &inne) const;

private:
    Rodzaj rodzajPola;
    int nrAdresata;
    int nrWejscia;
};
