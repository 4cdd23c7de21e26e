/*
 * Builds the translated label of a profile field, turning its 0-based recipient and input into the
 * 1-based numbers the panels show.
 */
#include "nazwapola.h"

QString NazwaPola::nazwa(const PoleProfilu &pole)
{
    // Both numbers are computed for every kind; the limit's kinds just do not use them.
    const int adresat = pole.adresat() + 1;
    const int wejscie = pole.wejscie() + 1;
    switch (pole.rodzaj()) {
    case PoleProfilu::Numer:
        return tr("Adresat %1: nr telefonu").arg(adresat);
    case PoleProfilu::Aktywny:
        return tr("Adresat %1: aktywny").arg(adresat);
    case PoleProfilu::Zdarzenia:
        return tr("Adresat %1: filtr zdarzeń").arg(adresat);
    case PoleProfilu::Sms:
        return tr("Adresat %1, wejście %2: generuj SMS").arg(adresat).arg(wejscie);
    case PoleProfilu::Tekst:
        return tr("Adresat %1, wejście %2: treść SMSa").arg(adresat).arg(wejscie);
    case PoleProfilu::Ile:
        return tr("Limit SMSów: liczba SMSów");
    case PoleProfilu::Okno:
        return tr("Limit SMSów: okres czasu");
    }
    // Reached only for a kind the switch does not cover; the path then serves as the name.
    return pole.sciezka();
}
