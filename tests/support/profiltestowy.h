#pragma once

// A profile file for runs that write: the first `wypelnionych` recipients
// get a number, the active flag, two events and five input texts (ASCII, so
// nothing is transliterated); the others are left empty.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

inline bool zapiszProfilTestowy(const QString &sciezka, int wypelnionych)
{
    QJsonArray adresaci;
    for (int a = 0; a < 5; ++a) {
        const bool pelny = a < wypelnionych;
        QJsonArray wejscia;
        for (int w = 0; w < 5; ++w)
            wejscia.append(QJsonObject{
                {"text", pelny ? QStringLiteral("Strefa %1 wejscie %2").arg(a + 1).arg(w + 1) : QString()}});
        adresaci.append(QJsonObject{
            {"number", pelny ? QStringLiteral("+4860010%1").arg(a + 1, 4, 10, QLatin1Char('0')) : QString()},
            {"active", pelny},
            {"events", pelny ? QJsonArray{"008", "215"} : QJsonArray{}},
            {"inputs", wejscia}});
    }
    QFile f(sciezka);
    return f.open(QIODevice::WriteOnly) &&
           f.write(QJsonDocument(
                       QJsonObject{{"format", "vrm4-profile"}, {"version", 1}, {"recipients", adresaci}})
                       .toJson()) > 0;
}
