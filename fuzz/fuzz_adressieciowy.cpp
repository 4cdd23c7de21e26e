// Network port names as a user or a settings file gives them. Parsing never
// crashes, and a name it accepts prints back (nazwa(), the spelling that is
// remembered and shown) to a name that parses to the same address and prints
// the same again: what the tool remembers opens what the user chose.

#include "adressieciowy.h"
#include "kawalki.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dane, size_t rozmiar)
{
    const QString nazwa = QString::fromUtf8(resztaWejscia(dane, rozmiar, 0));
    QString blad;
    const AdresSieciowy a = AdresSieciowy::z(nazwa, &blad);
    if (!a.poprawny()) {
        // Refused with a reason, never silently.
        wymagaj(!blad.isEmpty() || !AdresSieciowy::czySieciowy(nazwa));
        return 0;
    }
    wymagaj(AdresSieciowy::czySieciowy(nazwa));
    QString bladPonownie;
    const AdresSieciowy b = AdresSieciowy::z(a.nazwa(), &bladPonownie);
    wymagaj(b.poprawny());
    wymagaj(a.rodzaj == b.rodzaj && a.host == b.host && a.port == b.port && a.tls == b.tls &&
            a.plikCA == b.plikCA && a.odcisk == b.odcisk);
    wymagaj(b.nazwa() == a.nazwa());
    return 0;
}
