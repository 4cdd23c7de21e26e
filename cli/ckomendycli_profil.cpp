// The profile commands of vrm4-cli: read the transmitter into a profile,
// compare a profile with it, and write only what differs, then verify.
#include "cdawajkodyzdarzen.h"
#include "cdawajkonfig.h"
#include "ckomendycli.h"
#include "csesjacli.h"
#include "cwizytacli.h"
#include "cwizytapolaczenia.h"
#include "czapisadresata.h"
#include "czaswizyty.h"
#include "jsonlinia.h"
#include "kodwyjscia.h"
#include "odczytnadajnika.h"
#include "planzapisu.h"
#include "plikprofilu.h"
#include "profilkonfiguracji.h"
#include "roznicapola.h"
#include "tekstruchu.h"
#include "trescraportu.h"
#include "wpisruchu.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace
{
// Joins the refusal reasons, each on its own line under one heading and indented by two spaces,
// e.g. two reasons give "profile p.json refused:\n  first\n  second".
QString bledyProfilu(const QString &plik, const QStringList &bledy)
{
    return QStringLiteral("profile %1 refused:\n  %2").arg(plik, bledy.join(QStringLiteral("\n  ")));
}
} // namespace

// Reads the configuration and the event codes. The password the "CONFIG"
// reply carries goes nowhere: the record made from it holds none.
int CKomendyCli::odczytaj(CSesjaCli &sesja, DaneKonfiguracji *dane, int *jezykSms)
{
    const PolecenieWsk konfig(new CdawajKonfig);
    const PolecenieWsk kody(new CDawajKodyZdarzen);
    // Both replies are fetched in one run, so the progress reads "reading: 1/2", then "reading:
    // 2/2"; a failed run returns the session's status before either reply is parsed.
    const int kod = uruchom(sesja, {konfig, kody}, QStringLiteral("reading"));
    if (kod != KWGotowe)
        return kod;
    // Both replies are needed together; when either lacks what the record needs, the command ends
    // with KWOdmowa and nothing is recorded in the register.
    if (!OdczytNadajnika::zOdpowiedzi(konfig->rozbierzOdpowiedz(), kody->rozbierzOdpowiedz(), dane))
        return blad(KWOdmowa, QStringLiteral("the transmitter's configuration reply was incomplete"));
    if (jezykSms) {
        bool ok = false;
        // The SMS language index is taken from the same "CONFIG" reply at kPozycjaJezyka; a value
        // that does not parse as a number becomes -1 rather than language 0.
        const int jezyk = konfig->rozbierzOdpowiedz().value(CdawajKonfig::kPozycjaJezyka).toInt(&ok);
        *jezykSms = ok ? jezyk : -1;
    }
    // Only a run that records a visit reports the read, with the SIM state taken from the
    // connection sequence's reply.
    if (wizytaCli)
        wizytaCli->poOdczycie(sesja, *dane, stanSim(sesja));
    return KWGotowe;
}

void CKomendyCli::wypiszDryf()
{
    // Nothing is said without a visit, or when the visit has no known number to compare against.
    if (!wizytaCli || !wizytaCli->znanyNumer())
        return;
    const DryfKonfiguracji &d = wizytaCli->dryf();
    const QString numer = wizytaCli->numerSeryjny();
    // With --json the drift always goes out as one line on standard error, even when nothing
    // changed; an empty serial number and an invalid date become JSON null, "recorded" holds the
    // old value and "now" the current one.
    if (opcje.json) {
        QJsonArray pola;
        for (const RoznicaPola &r : d.roznice)
            pola.append(
                QJsonObject{{"field", r.pole.sciezka()}, {"recorded", r.nadajnik}, {"now", r.profil}});
        const QJsonObject dryf{
            {"serial", numer.isEmpty() ? QJsonValue() : QJsonValue(numer)},
            {"known", d.znany},
            {"changed", d.zmieniona},
            {"since", d.odKiedy.isValid() ? QJsonValue(d.odKiedy.toString(Qt::ISODate)) : QJsonValue()},
            {"fields", pola}};
        err << jsonLinia(QJsonObject{{"drift", dryf}}) << '\n';
        return;
    }
    // In text mode the missing serial number is noted even when nothing changed since the last
    // visit.
    if (numer.isEmpty())
        uwaga(QStringLiteral("the modem gave no serial number; the visit is recorded under the site alone"));
    if (!d.zmieniona)
        return;
    uwaga(QStringLiteral("configuration changed since the visit of %1 (local time):")
              .arg(czasWizyty(d.odKiedy)));
    for (const RoznicaPola &r : d.roznice)
        err << "  " << r.linia() << '\n';
}

int CKomendyCli::odczyt(CSesjaCli &sesja)
{
    DaneKonfiguracji dane;
    const int kod = odczytaj(sesja, &dane);
    if (kod != KWGotowe)
        return kod;
    // The profile holds every field, so a file written from it is a full profile, which is what a
    // report from a profile file requires.
    const ProfilKonfiguracji profil = ProfilKonfiguracji::pelny(dane);
    // The progress line is closed before any output, so a drift notice or a profile never lands on
    // the same line.
    koniecPostepu();
    wypiszDryf();
    // With --fingerprint the profile still goes to the -o file when one is named, but standard
    // output gets only the fingerprint.
    if (opcje.odcisk) {
        if (!opcje.plikWyjscia.isEmpty()) {
            if (const QString powod = PlikProfilu::zapisz(opcje.plikWyjscia, profil); !powod.isEmpty())
                return blad(KWUzycie, powod);
        }
        out << TrescRaportu::odcisk(dane) << '\n';
        return KWGotowe;
    }
    // Without -o the whole profile goes to standard output as JSON.
    if (opcje.plikWyjscia.isEmpty()) {
        out << QString::fromUtf8(profil.doJson());
        return KWGotowe;
    }
    const QString powod = PlikProfilu::zapisz(opcje.plikWyjscia, profil);
    return powod.isEmpty() ? KWGotowe : blad(KWUzycie, powod);
}

// Fills the member profil that roznice and zapis compare against; any error in the file ends the
// command with KWUzycie.
int CKomendyCli::wczytajProfil()
{
    const QString plik = opcje.slowa.at(1);
    const QStringList bledy = PlikProfilu::czytaj(plik, &profil);
    if (!bledy.isEmpty())
        return blad(KWUzycie, bledyProfilu(plik, bledy));
    return KWGotowe;
}

void CKomendyCli::wypiszRoznice(const QVector<RoznicaPola> &roznice, QTextStream &cel)
{
    if (opcje.json) {
        QJsonArray tablica;
        for (const RoznicaPola &r : roznice)
            tablica.append(
                QJsonObject{{"field", r.pole.sciezka()}, {"transmitter", r.nadajnik}, {"profile", r.profil}});
        cel << QString::fromUtf8(QJsonDocument(tablica).toJson(QJsonDocument::Indented));
        return;
    }
    for (const RoznicaPola &r : roznice)
        cel << r.linia() << '\n';
}

// Only a profile already loaded by wczytajProfil is compared.
int CKomendyCli::roznice(CSesjaCli &sesja)
{
    DaneKonfiguracji dane;
    const int kod = odczytaj(sesja, &dane);
    if (kod != KWGotowe)
        return kod;
    koniecPostepu();
    const QVector<RoznicaPola> roznice = RoznicaPola::porownaj(profil, dane);
    wypiszRoznice(roznice, out);
    // The exit status tells whether the transmitter matches: KWGotowe only when no field differs.
    return roznice.isEmpty() ? KWGotowe : KWOdmowa;
}

void CKomendyCli::uwagiOZamianach(const PlanZapisu &plan)
{
    // Recipients are numbered from 1 in the commands, so index a is recipient a + 1.
    for (int a = 0; a < DaneKonfiguracji::kLiczbaAdresatow; ++a) {
        const int nr = a + 1;
        // Only the texts this plan sends: a text left as the transmitter holds
        // it goes nowhere, so nothing of it is replaced.
        DaneAdresata wysylane = plan.docelowa.adresaci[static_cast<size_t>(a)];
        for (int w = 0; w < DaneAdresata::kLiczbaWejsc; ++w) {
            // A text counts as sent only when the plan holds a step for this recipient whose
            // command bytes equal the command that would write this text.
            const QByteArray rozkaz = CZapisAdresata::zapisTekstu(wysylane, nr, w + 1)->rozkaz;
            const bool wysylany =
                std::any_of(plan.kroki.cbegin(), plan.kroki.cend(), [&](const PlanZapisu::Krok &k) {
                    return k.adresat == nr && k.polecenie->rozkaz == rozkaz;
                });
            if (!wysylany && w < wysylane.trescIOsmsa.size())
                wysylane.trescIOsmsa[w].clear();
        }
        for (const QString &linia : CZapisAdresata::opisZamian(wysylane, nr))
            uwaga(linia);
    }
}

int CKomendyCli::zapis(CSesjaCli &sesja)
{
    DaneKonfiguracji dane;
    int kod = odczytaj(sesja, &dane);
    if (kod != KWGotowe)
        return kod;
    PlanZapisu plan;
    // A non-empty reason refuses the write before any command goes out, with KWUzycie.
    const QString odmowa = PlanZapisu::zbuduj(profil, dane, opcje.wszystko, &plan);
    if (!odmowa.isEmpty())
        return blad(KWUzycie, odmowa);
    koniecPostepu();
    uwagiOZamianach(plan);
    // A dry run prints the planned commands and returns without sending any of them.
    if (opcje.naSucho) {
        // The commands as they would go out, secrets masked as in the trace.
        for (const PlanZapisu::Krok &krok : plan.kroki)
            out << TekstRuchu::jednaLinia(WpisRuchu::wyslane(krok.polecenie->rozkaz, QString()).tekst)
                << '\n';
        return KWGotowe;
    }
    // Progress per recipient: "writing recipient 2: 12/23".
    const QVector<PolecenieWsk> polecenia = plan.polecenia();
    // For the register: each field the write changes, before and after.
    const QVector<RoznicaPola> zamierzone = RoznicaPola::porownaj(profil, dane);
    // Records in the register the intended changes, the fields still differing after verification,
    // whether a verification read took place and the result text.
    const auto zapamietaj = [&](const QVector<RoznicaPola> &niezgodne, bool sprawdzony,
                                const QString &wynik) {
        if (wizytaCli)
            wizytaCli->zapisano(CWizytaPolaczenia::zapisy(zamierzone, niezgodne, sprawdzony, wynik));
    };
    // The callback gets the count of commands done; e.g. with steps for recipients 0,1,1,2,2,2 and
    // 4 done, the group is recipient 2, of which one step is done, so it shows "writing recipient
    // 2: 1/3" when liczbaKrokow(2) is 3.
    kod = sesja.wykonaj(polecenia, [&](int zrobione) {
        // Counts outside 1..the number of steps would index past the plan, so they show nothing.
        if (zrobione <= 0 || zrobione > plan.kroki.size())
            return;
        const int adresat = plan.kroki.at(zrobione - 1).adresat;
        int wGrupie = 0;
        for (int i = 0; i < zrobione; ++i)
            wGrupie += plan.kroki.at(i).adresat == adresat ? 1 : 0;
        const QString kto =
            adresat == 0 ? QStringLiteral("SMS limit") : QStringLiteral("recipient %1").arg(adresat);
        postep(QStringLiteral("writing %1: %2/%3").arg(kto).arg(wGrupie).arg(plan.liczbaKrokow(adresat)));
    });
    // Every failed write is recorded in the register with the session's own description before the
    // way of reporting it is chosen.
    if (kod != KWGotowe)
        zapamietaj({}, false, sesja.opisBledu());
    // A time-out or an interruption may leave the transmitter partly written, so it is told
    // command by command; other failures get the plain error.
    if (kod == KWBrakOdpowiedzi || kod == KWPrzerwano) {
        opiszPrzerwanyZapis(sesja, polecenia, kod);
        return kod;
    }
    if (kod != KWGotowe) {
        return blad(kod, sesja.opisBledu());
    }

    // Verification: a fresh read must hold what was sent, as the wire stores it.
    DaneKonfiguracji poZapisie;
    // The verification read also reports to the visit; when it fails the write is recorded as not
    // verified and its status is returned.
    kod = odczytaj(sesja, &poZapisie);
    if (kod != KWGotowe) {
        zapamietaj({}, false, QStringLiteral("not verified"));
        return kod;
    }
    koniecPostepu();
    // The check compares the whole profile with the fresh read, not only the fields the plan sent.
    const QVector<RoznicaPola> roznice = RoznicaPola::porownaj(profil, poZapisie);
    zapamietaj(roznice, true, QStringLiteral("verification failed"));
    if (roznice.isEmpty()) {
        out << QStringLiteral("written and verified: %1 commands").arg(polecenia.size()) << '\n';
        return KWGotowe;
    }
    // Differences after the write go to standard error, since standard output is reserved for the
    // success line.
    err << "vrm4-cli: verification failed; the transmitter holds:\n";
    wypiszRoznice(roznice, err);
    return KWOdmowa;
}
