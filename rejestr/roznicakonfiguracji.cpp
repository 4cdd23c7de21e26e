#include "roznicakonfiguracji.h"

#include "czytnikprofilu.h"
#include "profilkonfiguracji.h"

namespace
{
ProfilKonfiguracji wczytaj(const QByteArray &json)
{
    ProfilKonfiguracji p;
    CzytnikProfilu::czytaj(json, &p);
    return p;
}
} // namespace

QVector<RoznicaPola> RoznicaKonfiguracji::porownaj(const QByteArray &pierwsza, const QByteArray &druga)
{
    const ProfilKonfiguracji a = wczytaj(pierwsza);
    const ProfilKonfiguracji b = wczytaj(druga);
    // The second one's fields against the first's values: a field only the
    // first holds still differs (it was dropped), so both sides are walked.
    QVector<RoznicaPola> wynik;
    for (const PoleProfilu &pole : PoleProfilu::wszystkie()) {
        const bool wA = a.zawiera(pole);
        const bool wB = b.zawiera(pole);
        if (!wA && !wB)
            continue;
        const QJsonValue va = wA ? pole.wartosc(a.dane()) : QJsonValue(QJsonValue::Null);
        const QJsonValue vb = wB ? pole.wartosc(b.dane()) : QJsonValue(QJsonValue::Null);
        if (wA && wB && pole.zgodne(b.dane(), a.dane()))
            continue;
        if (va == vb)
            continue;
        wynik.append(RoznicaPola{pole, va, vb});
    }
    return wynik;
}
