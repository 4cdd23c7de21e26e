#include "roznicakonfiguracji.h"

#include "czytnikprofilu.h"
#include "profilkonfiguracji.h"

namespace
{
// A document that cannot be read holds no field.
ProfilKonfiguracji profilZJson(const QByteArray &json)
{
    return CzytnikProfilu::dokument(json).value_or(ProfilKonfiguracji());
}
} // namespace

QVector<RoznicaPola> RoznicaKonfiguracji::porownaj(const QByteArray &pierwsza, const QByteArray &druga)
{
    const ProfilKonfiguracji a = profilZJson(pierwsza);
    const ProfilKonfiguracji b = profilZJson(druga);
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
