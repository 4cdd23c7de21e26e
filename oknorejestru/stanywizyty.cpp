/*
 * Each method reads a configuration through CzytnikProfilu::dokument and judges a visit by the one
 * it left, falling back to the one it found, which konfiguracja decides; an unreadable
 * configuration gives empty field texts in wartosci and an empty list in usuwaniAdresaci.
 */
#include "stanywizyty.h"

#include "czytnikprofilu.h"
#include "poleprofilu.h"
#include "profilkonfiguracji.h"

namespace
{
// A recipient with a number: the transmitter shows an empty one as zeros.
bool maNumer(const DaneKonfiguracji &d, int adresat)
{
    const QString &tel = d.adresaci[size_t(adresat)].tel;
    // A text of zeros only counts as no number: "000" has three zeros in three characters, so it
    // gives false.
    return !tel.isEmpty() && tel.count(QLatin1Char('0')) != tel.size();
}
} // namespace

QByteArray StanyWizyty::konfiguracja(const WpisWizyty &wizyta, Stan stan)
{
    if (stan == Pozostawiony && !wizyta.konfiguracjaPo.isEmpty())
        return wizyta.konfiguracjaPo;
    return wizyta.konfiguracja;
}

QStringList StanyWizyty::wartosci(const QByteArray &konfiguracja)
{
    const std::optional<ProfilKonfiguracji> profil = CzytnikProfilu::dokument(konfiguracja);
    QStringList w;
    for (const PoleProfilu &pole : PoleProfilu::wszystkie())
        w << (profil ? PoleProfilu::tekstJson(pole.wartosc(profil->dane())) : QString());
    return w;
}

QString StanyWizyty::usuwaniAdresaci(const QByteArray &wczytywana, const WpisWizyty &najnowsza)
{
    const std::optional<ProfilKonfiguracji> nowa = CzytnikProfilu::dokument(wczytywana);
    const std::optional<ProfilKonfiguracji> ostatnia =
        CzytnikProfilu::dokument(konfiguracja(najnowsza, Pozostawiony));
    if (!nowa || !ostatnia)
        return QString();
    QStringList numery;
    const QVector<PoleProfilu> pola = nowa->pola();
    for (int a = 0; a < DaneKonfiguracji::kLiczbaAdresatow; ++a) {
        // Only a recipient whose number field the new configuration holds counts: a field it lacks
        // would not be written, so nothing is erased.
        if (pola.contains(PoleProfilu(PoleProfilu::Numer, a)) && !maNumer(nowa->dane(), a) &&
            maNumer(ostatnia->dane(), a))
            numery << QString::number(a + 1);
    }
    return numery.join(QStringLiteral(", "));
}
