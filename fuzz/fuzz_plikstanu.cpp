// The simulator's state file with arbitrary content. A file that loads must
// describe a state that saves and loads back unchanged; any other file is
// refused with a reason, and neither may crash.

#include "kawalki.h"

#include "plikstanu.h"

#include <QJsonDocument>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dane, size_t rozmiar)
{
    static QTemporaryDir katalog;
    const QString sciezka = katalog.filePath(QStringLiteral("sim-state.json"));
    zapiszPlik(sciezka, resztaWejscia(dane, rozmiar, 0));
    const PlikStanu plik(sciezka);
    StanUrzadzenia stan;
    QString blad;
    if (!plik.wczytaj(&stan, &blad)) {
        wymagaj(!blad.isEmpty());
        return 0;
    }
    StanUrzadzenia ponownie;
    wymagaj(plik.zapisz(stan, &blad) && plik.wczytaj(&ponownie, &blad) && ponownie.doJson() == stan.doJson());
    return 0;
}
