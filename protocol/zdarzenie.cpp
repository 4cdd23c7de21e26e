/*
 * Supplies the event wire codes and names as parallel lists indexed by Zdarzenie. The names come
 * from one semicolon-separated translatable text, so a translation keeps them aligned. The
 * overload taking a translator falls back to Polish when the translation is missing or has the
 * wrong count.
 */
#include "zdarzenie.h"

#include <QCoreApplication>
#include <QTranslator>

QStringList kodyZdarzen()
{
    // This list must keep kLiczbaZdarzen entries in Zdarzenie order, because kodZdarzenia indexes
    // it directly.
    return QStringLiteral("008,009,010,011,012,013,014,015,016,017,018,019,020,021,210,214,215")
        .split(QLatin1Char(','));
}

namespace
{
// One translatable text, so a translation cannot drop or reorder one name.
const char *const kNazwy = QT_TRANSLATE_NOOP(
    "Zdarzenie", "Brak alarmu pożarowego;Alarm pożarowy;Niewsyterowany;Wysterowany;Brak Testu;Test;"
                 "Odblokowanie;Blokowanie;Brak alarmu technicznego;Alarm techniczny;Brak uszkodzenia;"
                 "Uszkodzenie;Brak uszkodzenia niemaskowalnego;Uszkodzenie niemaskowalne;"
                 "Alarm pożarowy II stopnia;Kasowanie;Potwierdzenie");
} // namespace

QStringList nazwyZdarzen()
{
    return QCoreApplication::translate("Zdarzenie", kNazwy).split(QLatin1Char(';'));
}

QStringList nazwyZdarzen(const QTranslator *tlumacz)
{
    const QString przetlumaczone = tlumacz ? tlumacz->translate("Zdarzenie", kNazwy) : QString();
    const QStringList nazwy =
        (przetlumaczone.isEmpty() ? QString::fromUtf8(kNazwy) : przetlumaczone).split(QLatin1Char(';'));
    // A translation that lost a name would shift every later one: Polish then.
    return nazwy.size() == kLiczbaZdarzen ? nazwy : QString::fromUtf8(kNazwy).split(QLatin1Char(';'));
}

QString kodZdarzenia(int indeks)
{
    const QStringList kody = kodyZdarzen();
    // An index out of range, such as -1 or 17, gives an empty code.
    return indeks >= 0 && indeks < kody.size() ? kody.at(indeks) : QString();
}
