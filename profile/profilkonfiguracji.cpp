/*
 * Holds a profile as a full configuration record plus the set of paths that are present. ustaw
 * writes into the record and marks the path, and only marked fields show up in pola, nalozNa and
 * doJson. pelny marks every field from a configuration, nalozNa lays the present fields over a
 * base record, and doJson writes the nested document.
 */
#include "profilkonfiguracji.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

QString ProfilKonfiguracji::format()
{
    return QStringLiteral("vrm4-profile");
}

ProfilKonfiguracji ProfilKonfiguracji::pelny(const DaneKonfiguracji &dane)
{
    ProfilKonfiguracji profil;
    // Every field is set, so the profile holds the whole configuration.
    for (const PoleProfilu &pole : PoleProfilu::wszystkie())
        profil.ustaw(pole, pole.wartosc(dane));
    return profil;
}

void ProfilKonfiguracji::ustaw(const PoleProfilu &pole, const QJsonValue &wartosc)
{
    pole.ustaw(wartosci, wartosc);
    // Setting one field twice keeps the last value, and the path set still holds it once.
    obecne.insert(pole.sciezka());
}

QVector<PoleProfilu> ProfilKonfiguracji::pola() const
{
    QVector<PoleProfilu> wynik;
    // Walking wszystkie returns fields in the stable order, whatever order they were set in.
    for (const PoleProfilu &pole : PoleProfilu::wszystkie()) {
        if (zawiera(pole))
            wynik.append(pole);
    }
    return wynik;
}

// baza is taken by value, so the caller's record is not changed; fields the profile lacks keep
// baza's values.
DaneKonfiguracji ProfilKonfiguracji::nalozNa(DaneKonfiguracji baza) const
{
    for (const PoleProfilu &pole : pola())
        pole.ustaw(baza, pole.wartosc(wartosci));
    return baza;
}

namespace
{
// The last part of a path: the key inside its object.
QString klucz(const PoleProfilu &pole)
{
    const QString sciezka = pole.sciezka();
    // For "recipients[1].inputs[2].text" this gives "text".
    return sciezka.mid(sciezka.lastIndexOf(QLatin1Char('.')) + 1);
}
} // namespace

QByteArray ProfilKonfiguracji::doJson() const
{
    QJsonObject korzen;
    korzen.insert(QStringLiteral("format"), format());
    korzen.insert(QStringLiteral("version"), kWersja);

    QJsonArray adresaci;
    bool jakisAdresat = false;
    for (int a = 0; a < DaneKonfiguracji::kLiczbaAdresatow; ++a) {
        QJsonObject adresat;
        QJsonArray wejscia;
        bool jakiesWejscie = false;
        for (int w = 0; w < DaneAdresata::kLiczbaWejsc; ++w) {
            QJsonObject wejscie;
            for (const PoleProfilu &pole :
                 {PoleProfilu(PoleProfilu::Sms, a, w), PoleProfilu(PoleProfilu::Tekst, a, w)}) {
                if (zawiera(pole))
                    wejscie.insert(klucz(pole), pole.wartosc(wartosci));
            }
            jakiesWejscie = jakiesWejscie || !wejscie.isEmpty();
            // An input with no present field becomes null, which keeps later entries at positions
            // that still match their input numbers.
            wejscia.append(wejscie.isEmpty() ? QJsonValue() : QJsonValue(wejscie));
        }
        for (const PoleProfilu &pole :
             {PoleProfilu(PoleProfilu::Numer, a), PoleProfilu(PoleProfilu::Aktywny, a),
              PoleProfilu(PoleProfilu::Zdarzenia, a)}) {
            if (zawiera(pole))
                adresat.insert(klucz(pole), pole.wartosc(wartosci));
        }
        // "inputs" is written only when at least one input has a field; otherwise the key is left
        // out.
        if (jakiesWejscie)
            adresat.insert(QStringLiteral("inputs"), wejscia);
        jakisAdresat = jakisAdresat || !adresat.isEmpty();
        // Recipients follow the same rule: empty ones become null placeholders, and the array is
        // left out when none has a field.
        adresaci.append(adresat.isEmpty() ? QJsonValue() : QJsonValue(adresat));
    }
    if (jakisAdresat)
        korzen.insert(QStringLiteral("recipients"), adresaci);

    QJsonObject limit;
    for (const PoleProfilu &pole : {PoleProfilu(PoleProfilu::Ile), PoleProfilu(PoleProfilu::Okno)}) {
        if (zawiera(pole))
            limit.insert(klucz(pole), pole.wartosc(wartosci));
    }
    if (!limit.isEmpty())
        korzen.insert(QStringLiteral("smsLimit"), limit);
    // QJsonObject keeps its keys sorted, so the output's key order does not follow the insertion
    // order above.
    return QJsonDocument(korzen).toJson(QJsonDocument::Indented);
}
