// A profile file with arbitrary content, as a user might load or hand-edit
// one. It must not crash; a refused profile changes nothing and says why; an
// accepted one is written back to the same file text, and writing it to a
// transmitter never trips over a value the reader let through.

#include "kawalki.h"

#include "czytnikprofilu.h"
#include "danekonfiguracji.h"
#include "planzapisu.h"
#include "profilkonfiguracji.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dane, size_t rozmiar)
{
    const QByteArray json(reinterpret_cast<const char *>(dane), int(rozmiar));
    ProfilKonfiguracji profil;
    const QStringList bledy = CzytnikProfilu::czytaj(json, &profil);
    if (!bledy.isEmpty()) {
        wymagaj(profil.pusty());
        for (const QString &blad : bledy)
            wymagaj(!blad.trimmed().isEmpty());
        return 0;
    }

    // Written back, it reads as the same profile and writes the same text.
    const QByteArray zapisany = profil.doJson();
    ProfilKonfiguracji znowu;
    wymagaj(CzytnikProfilu::czytaj(zapisany, &znowu).isEmpty());
    wymagaj(znowu.doJson() == zapisany);
    wymagaj(znowu.pola().size() == profil.pola().size());

    // Every field it holds goes out without a frame refusal, onto a
    // transmitter in its default state and onto itself.
    for (const bool wszystko : {true, false}) {
        PlanZapisu plan;
        wymagaj(PlanZapisu::zbuduj(profil, DaneKonfiguracji(), wszystko, &plan).isEmpty());
        for (const PlanZapisu::Krok &krok : plan.kroki)
            wymagaj(krok.polecenie && !krok.polecenie->rozkaz.isEmpty());
    }
    PlanZapisu nicNowego;
    wymagaj(PlanZapisu::zbuduj(profil, profil.nalozNa(DaneKonfiguracji()), false, &nicNowego).isEmpty());
    wymagaj(nicNowego.kroki.isEmpty());
    return 0;
}
