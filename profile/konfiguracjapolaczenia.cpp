/*
 * Keeps one optional configuration record that readers share. A whole read replaces it, confirmed
 * recipient and limit writes patch it in place, and forgetting clears it. Each of these that
 * changes the record emits zmieniono, so every reader refreshes from the same copy.
 */
#include "konfiguracjapolaczenia.h"

#include "czapisadresata.h"

KonfiguracjaPolaczenia::KonfiguracjaPolaczenia(QObject *parent) : QObject(parent)
{
}

void KonfiguracjaPolaczenia::odczytano(const DaneKonfiguracji &odczyt)
{
    dane = odczyt;
    emit zmieniono();
}

// A k outside the recipient range is dropped as well, because it indexes the fixed recipient
// array.
void KonfiguracjaPolaczenia::potwierdzonoAdresata(int k, const DaneAdresata &zapisany, int pozycja)
{
    // A write confirmed before anything was read changes a record nobody has.
    if (!dane || k < 0 || k >= DaneKonfiguracji::kLiczbaAdresatow)
        return;
    CZapisAdresata::przeniesPotwierdzone(zapisany, pozycja, dane->adresaci[static_cast<size_t>(k)]);
    emit zmieniono();
}

void KonfiguracjaPolaczenia::potwierdzonoLimit(int ile, int okno)
{
    if (!dane)
        return;
    dane->ile = ile;
    dane->okno = okno;
    emit zmieniono();
}

void KonfiguracjaPolaczenia::zapomnij()
{
    // Forgetting a record that is already unknown emits nothing, so listeners are not woken when
    // nothing changed.
    if (!dane)
        return;
    dane.reset();
    emit zmieniono();
}
