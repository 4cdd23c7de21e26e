/*
 * Turns the split CONFIG and KODY replies into a configuration record. It fills a local copy and
 * assigns it to the caller only after every value has parsed, so a malformed reply leaves the
 * caller's record as it was.
 */
#include "odczytnadajnika.h"

#include "cdawajkonfig.h"

#include <QRegularExpression>

bool OdczytNadajnika::zOdpowiedzi(const QStringList &konfig, const QStringList &kody, DaneKonfiguracji *dane)
{
    if (konfig.size() != CdawajKonfig::kLiczbaWartosci || kody.size() != DaneKonfiguracji::kLiczbaAdresatow)
        return false;
    DaneKonfiguracji wynik;
    for (int a = 0; a < DaneKonfiguracji::kLiczbaAdresatow; ++a) {
        DaneAdresata &adresat = wynik.adresaci[static_cast<size_t>(a)];
        // The first values come in threes per recipient: number, active flag ("1" means on) and a
        // string of per-input flags. Recipient index 1 reads values 3, 4 and 5.
        adresat.tel = konfig.at(3 * a);
        adresat.aktywny = konfig.at(3 * a + 1) == QLatin1String("1");
        const QString io = konfig.at(3 * a + 2);
        // A flag string shorter than the inputs leaves the missing inputs off.
        for (int w = 0; w < DaneAdresata::kLiczbaWejsc; ++w)
            adresat.czyIOaktywny[w] = w < io.size() && io.at(w) == QLatin1Char('1');
        adresat.zdarzenia = kody.at(a);
    }
    wynik.ile = konfig.at(CdawajKonfig::kPozycjaIle).toInt();
    wynik.okno = konfig.at(CdawajKonfig::kPozycjaOkna).toInt();

    // Each token names its input first and its recipient second.
    static const QRegularExpression wzorzec(QStringLiteral("^I([1-5])([1-5])\x1C(.*)\x1E$"),
                                            QRegularExpression::DotMatchesEverythingOption);
    // Every value from kPierwszyTekst to the end must match the token pattern; one mismatch fails
    // the whole read.
    for (int i = CdawajKonfig::kPierwszyTekst; i < CdawajKonfig::kLiczbaWartosci; ++i) {
        const QRegularExpressionMatch m = wzorzec.match(konfig.at(i));
        if (!m.hasMatch())
            return false;
        // The 1..5 digits become 0-based indices: "I32" stores input 3 (index 2) of recipient 2
        // (index 1). A token repeated later overwrites the earlier one.
        const int wejscie = m.captured(1).toInt() - 1;
        const int adresat = m.captured(2).toInt() - 1;
        wynik.adresaci[static_cast<size_t>(adresat)].trescIOsmsa[wejscie] = m.captured(3);
    }
    *dane = wynik;
    return true;
}
