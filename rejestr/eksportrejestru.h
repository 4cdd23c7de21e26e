#pragma once

#include "wierszobiektu.h"
#include "wpiswizyty.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QVector>

// The site list and a site's history as CSV (EksportCsv's rules) and as
// JSON, one form for the window's export and the command line. Times are
// UTC in ISO form, so a file reads the same wherever it is opened.
class EksportRejestru
{
    Q_DECLARE_TR_FUNCTIONS(EksportRejestru)

public:
    static QString listaCsv(const QVector<WierszObiektu> &lista);
    static QString historiaCsv(const QVector<WpisWizyty> &wizyty);

    static QJsonObject json(const WierszObiektu &w);
    // With the configurations read and left as JSON objects.
    static QJsonObject json(const WpisWizyty &w);
    static QJsonArray listaJson(const QVector<WierszObiektu> &lista);
    static QJsonArray historiaJson(const QVector<WpisWizyty> &wizyty);

    static QString czas(const QDateTime &utc); // "2026-05-04T10:20:30Z", empty when invalid
    // A write as one line: `recipients[1].number: "a" -> "b" (OK)`.
    static QString linia(const ZapisWizyty &z);
};
