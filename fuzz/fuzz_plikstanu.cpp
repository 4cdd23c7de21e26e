// The simulator's state file with arbitrary content. A file that loads must
// describe a state that saves and loads back unchanged; any other file is
// refused with a reason, and neither may crash.

#include "plikstanu.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dane, size_t rozmiar)
{
    static QTemporaryDir katalog;
    const QString sciezka = katalog.filePath(QStringLiteral("sim-state.json"));
    {
        QFile f(sciezka);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        f.write(reinterpret_cast<const char *>(dane), qint64(rozmiar));
    }
    const PlikStanu plik(sciezka);
    StanUrzadzenia stan;
    QString blad;
    if (!plik.wczytaj(&stan, &blad)) {
        if (blad.isEmpty())
            std::abort();
        return 0;
    }
    StanUrzadzenia ponownie;
    if (!plik.zapisz(stan, &blad) || !plik.wczytaj(&ponownie, &blad) || ponownie.doJson() != stan.doJson())
        std::abort();
    return 0;
}
