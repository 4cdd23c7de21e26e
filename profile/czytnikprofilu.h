#pragma once

#include "profilkonfiguracji.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QStringList>

#include <optional>

class QJsonObject;
class QJsonValue;

// Reads a profile file's JSON and checks all of it before anything can be
// sent: the format and version, every key, every value's type and range, and
// every text and number against the same frame checks the window uses. Each
// refusal names the field's path and the reason, ready for the status log.
class CzytnikProfilu
{
    Q_DECLARE_TR_FUNCTIONS(CzytnikProfilu)

public:
    // The refusals listed at most; the rest are counted in one last line.
    static constexpr int kLimitOdmow = 10;

    // The refusals, empty when the profile is sound; then `profil` holds it.
    // On any refusal `profil` is left as it was. A key given twice in one
    // object is refused by its path.
    static QStringList czytaj(const QByteArray &json, ProfilKonfiguracji *profil);
    // A stored document (a visit's configuration) as a profile, or nothing
    // when it is empty or not sound: for readers that have no one to tell why.
    static std::optional<ProfilKonfiguracji> dokument(const QByteArray &json);

private:
    explicit CzytnikProfilu(ProfilKonfiguracji *profil) : wynik(profil) {}

    void czytajKorzen(const QJsonObject &korzen);
    void czytajAdresata(const QJsonValue &wartosc, int a);
    void czytajWejscie(const QJsonValue &wartosc, int a, int w);
    void czytajLimit(const QJsonValue &wartosc);
    // Checks one field's value and keeps it, or notes why not.
    void czytajPole(const PoleProfilu &pole, const QJsonValue &wartosc);
    QString sprawdzPole(const PoleProfilu &pole, const QJsonValue &wartosc) const;
    QString sprawdzZdarzenia(const QString &sciezka, const QJsonValue &wartosc) const;
    // Notes every key of `obiekt` outside `dozwolone`.
    void tylkoZnaneKlucze(const QJsonObject &obiekt, const QString &sciezka, const QStringList &dozwolone);
    // A value that must be an array of `dlugosc` entries; false (noted) when not.
    bool tablica(const QJsonValue &wartosc, const QString &sciezka, int dlugosc);

    ProfilKonfiguracji *wynik;
    QStringList bledy;
};
