/*
 * Builds a write plan. It collects the paths to write: every field the profile holds, or only
 * those RoznicaPola reports as different. It then lays the profile over the transmitter's record
 * to get the target. Next it walks the recipients in order, adding telephone, text and event
 * commands, and the limit command comes last. Each step carries its recipient number so progress
 * can be counted per recipient.
 */
#include "planzapisu.h"

#include "czapisadresata.h"
#include "czapodajileokno.h"
#include "profilkonfiguracji.h"
#include "roznicapola.h"
#include "zdarzenie.h"

#include <QSet>

namespace
{
// An event is on when its position exists in the filter and is not "0"; a filter that is too short
// reads the missing events as off.
bool wlaczone(const DaneAdresata &adresat, int zdarzenie)
{
    return zdarzenie < adresat.zdarzenia.size() && adresat.zdarzenia.at(zdarzenie) != QLatin1Char('0');
}
} // namespace

QString PlanZapisu::zbuduj(const ProfilKonfiguracji &profil, const DaneKonfiguracji &nadajnik, bool wszystko,
                           PlanZapisu *plan)
{
    QSet<QString> doZapisu; // paths of the fields whose commands are sent
    if (wszystko) {
        for (const PoleProfilu &pole : profil.pola())
            doZapisu.insert(pole.sciezka());
    } else {
        for (const RoznicaPola &roznica : RoznicaPola::porownaj(profil, nadajnik))
            doZapisu.insert(roznica.pole.sciezka());
    }
    const auto zapisac = [&doZapisu](const PoleProfilu &pole) { return doZapisu.contains(pole.sciezka()); };

    PlanZapisu nowy;
    nowy.docelowa = profil.nalozNa(nadajnik);
    for (int a = 0; a < DaneKonfiguracji::kLiczbaAdresatow; ++a) {
        const int nr = a + 1;
        const DaneAdresata &cel = nowy.docelowa.adresaci[static_cast<size_t>(a)];
        const DaneAdresata &teraz = nadajnik.adresaci[static_cast<size_t>(a)];
        QVector<PolecenieWsk> polecenia;

        // The number, the active flag and every input's sms flag share one telephone command. A
        // change to any of them sends it once, carrying the target values of all.
        bool telefon = zapisac({PoleProfilu::Numer, a}) || zapisac({PoleProfilu::Aktywny, a});
        for (int w = 0; w < DaneAdresata::kLiczbaWejsc; ++w)
            telefon = telefon || zapisac({PoleProfilu::Sms, a, w});
        if (telefon)
            polecenia.append(CZapisAdresata::zapisTelefonu(cel, nr));
        for (int w = 0; w < DaneAdresata::kLiczbaWejsc; ++w) {
            if (zapisac({PoleProfilu::Tekst, a, w}))
                polecenia.append(CZapisAdresata::zapisTekstu(cel, nr, w + 1));
        }
        if (zapisac({PoleProfilu::Zdarzenia, a})) {
            // Each event is its own command. In difference mode only events whose on/off state
            // changes are sent; with wszystko every event is sent.
            for (int zd = 0; zd < kLiczbaZdarzen; ++zd) {
                if (wszystko || wlaczone(cel, zd) != wlaczone(teraz, zd))
                    polecenia.append(CZapisAdresata::zapisZdarzenia(cel, nr, zd));
            }
        }
        if (polecenia.isEmpty())
            continue;
        // Only recipients that have commands are checked. A failed check discards the whole plan,
        // including steps already collected for earlier recipients.
        const QString powod = CZapisAdresata::sprawdz(cel, nr);
        if (!powod.isEmpty()) {
            *plan = PlanZapisu();
            return powod;
        }
        for (const PolecenieWsk &polecenie : polecenia)
            nowy.kroki.append({polecenie, nr});
    }
    if (zapisac({PoleProfilu::Ile}) || zapisac({PoleProfilu::Okno})) {
        // Count and period travel in one command, so a change to either sends both from the target
        // record.
        nowy.kroki.append({PolecenieWsk(new CZapodajIleOkno(nowy.docelowa.ile, nowy.docelowa.okno)), 0});
    }
    *plan = nowy;
    return {};
}

QVector<PolecenieWsk> PlanZapisu::polecenia() const
{
    QVector<PolecenieWsk> wynik;
    for (const Krok &krok : kroki)
        wynik.append(krok.polecenie);
    return wynik;
}

int PlanZapisu::liczbaKrokow(int adresat) const
{
    int n = 0;
    for (const Krok &krok : kroki)
        n += krok.adresat == adresat ? 1 : 0;
    return n;
}
