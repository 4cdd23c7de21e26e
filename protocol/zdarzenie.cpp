#include "zdarzenie.h"

#include <QCoreApplication>

QStringList kodyZdarzen()
{
    return QStringLiteral("008,009,010,011,012,013,014,015,016,017,018,019,020,021,210,214,215")
        .split(QLatin1Char(','));
}

QStringList nazwyZdarzen()
{
    // One translatable text, so a translation cannot drop or reorder one name.
    return QCoreApplication::translate(
               "Zdarzenie",
               "Brak alarmu pożarowego;Alarm pożarowy;Niewsyterowany;Wysterowany;Brak Testu;Test;"
               "Odblokowanie;Blokowanie;Brak alarmu technicznego;Alarm techniczny;Brak uszkodzenia;"
               "Uszkodzenie;Brak uszkodzenia niemaskowalnego;Uszkodzenie niemaskowalne;"
               "Alarm pożarowy II stopnia;Kasowanie;Potwierdzenie")
        .split(QLatin1Char(';'));
}

QString kodZdarzenia(int indeks)
{
    const QStringList kody = kodyZdarzen();
    return indeks >= 0 && indeks < kody.size() ? kody.at(indeks) : QString();
}
