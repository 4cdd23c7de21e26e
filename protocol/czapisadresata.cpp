/*
 * Checks one recipient and turns it into the ordered write commands: first the telephone, then
 * each input's text, then each event flag. zbuduj runs the check first and returns nothing on a
 * refusal. The single-command helpers serve partial writes. przeniesPotwierdzone relies on
 * zbuduj's order to copy each confirmed step into the transmitter's copy of the recipient.
 */
#include "czapisadresata.h"

#include "czapodajiosms.h"
#include "czapodajkodzdarzenia.h"
#include "czapodajtelefon.h"
#include "daneadresata.h"
#include "kontrolaramki.h"
#include "transliteracja.h"
#include "zdarzenie.h"

namespace
{
QString odmowa(int nrAdresata, const QString &przyczyna)
{
    return CZapisAdresata::tr("Nie zapisano danych Adresata %1. %2").arg(nrAdresata).arg(przyczyna);
}

QString poleTekstu(int wejscie, int nrAdresata)
{
    return CZapisAdresata::tr("Treść SMS z Wejścia %1 dla Adresata %2").arg(wejscie).arg(nrAdresata);
}
} // namespace

QString CZapisAdresata::sprawdz(const DaneAdresata &adresat, int nrAdresata)
{
    QString przyczyna =
        KontrolaRamki::sprawdzTelefon(adresat.tel, tr("Nr telefonu Adresata %1").arg(nrAdresata));
    // Stops at the first failing field, with the telephone checked before the texts, so only one
    // reason is reported. value(w) reads a missing text as empty.
    for (int w = 0; przyczyna.isEmpty() && w < DaneAdresata::kLiczbaWejsc; ++w)
        przyczyna =
            KontrolaRamki::sprawdzTekstWejscia(adresat.trescIOsmsa.value(w), poleTekstu(w + 1, nrAdresata));
    return przyczyna.isEmpty() ? QString() : odmowa(nrAdresata, przyczyna);
}

QStringList CZapisAdresata::opisZamian(const DaneAdresata &adresat, int nrAdresata)
{
    QStringList uwagi;
    for (int w = 0; w < DaneAdresata::kLiczbaWejsc; ++w) {
        // Every changed text is listed, not only the first one.
        const QString uwaga =
            KontrolaRamki::zamienioneZnaki(adresat.trescIOsmsa.value(w), poleTekstu(w + 1, nrAdresata));
        if (!uwaga.isEmpty())
            uwagi << uwaga;
    }
    return uwagi;
}

QStringList CZapisAdresata::dostosujTeksty(DaneAdresata &adresat, int nrAdresata)
{
    // The changes are described before converting, because after naLatin1 no text would show as
    // changed.
    const QStringList uwagi = opisZamian(adresat, nrAdresata);
    for (QString &tekst : adresat.trescIOsmsa)
        tekst = Transliteracja::naLatin1(tekst);
    return uwagi;
}

PolecenieWsk CZapisAdresata::zapisTelefonu(const DaneAdresata &adresat, int nrAdresata)
{
    // Telephone, AKT and the IO text travel in one command, so one confirmation covers all three.
    return PolecenieWsk(new CZapodajTelefon(nrAdresata, adresat.tel, adresat.aktywny, adresat.tekstIO()));
}

PolecenieWsk CZapisAdresata::zapisTekstu(const DaneAdresata &adresat, int nrAdresata, int wejscie)
{
    // Inputs are numbered from 1, but the text vector is indexed from 0.
    return PolecenieWsk(new CZapodajIOSMS(nrAdresata, wejscie, adresat.trescIOsmsa.value(wejscie - 1)));
}

PolecenieWsk CZapisAdresata::zapisZdarzenia(const DaneAdresata &adresat, int nrAdresata, int zdarzenie)
{
    // A filter shorter than seventeen characters leaves the missing events off.
    const QChar znak =
        zdarzenie < adresat.zdarzenia.size() ? adresat.zdarzenia.at(zdarzenie) : QLatin1Char('0');
    // Any character other than "0" switches the event on.
    return PolecenieWsk(new CZapodajKodZdarzenia(nrAdresata, zdarzenie, znak != QLatin1Char('0')));
}

void CZapisAdresata::przeniesPotwierdzone(const DaneAdresata &zapisany, int pozycja, DaneAdresata &nadajnik)
{
    // The order of zbuduj: the telephone command, the five texts, the events.
    if (pozycja == 0) {
        nadajnik.tel = zapisany.tel;
        nadajnik.aktywny = zapisany.aktywny;
        nadajnik.czyIOaktywny = zapisany.czyIOaktywny;
    } else if (pozycja <= DaneAdresata::kLiczbaWejsc) {
        nadajnik.trescIOsmsa[pozycja - 1] =
            Transliteracja::poZapisie(zapisany.trescIOsmsa.value(pozycja - 1));
    } else if (const int zd = pozycja - 1 - DaneAdresata::kLiczbaWejsc; zd < kLiczbaZdarzen) {
        // The stored filter is padded first, so a short one can still take the write at index zd.
        if (nadajnik.zdarzenia.size() < kLiczbaZdarzen)
            nadajnik.zdarzenia = nadajnik.zdarzenia.leftJustified(kLiczbaZdarzen, QLatin1Char('0'));
        const bool wlaczone = zd < zapisany.zdarzenia.size() && zapisany.zdarzenia.at(zd) != QLatin1Char('0');
        nadajnik.zdarzenia[zd] = wlaczone ? QLatin1Char('1') : QLatin1Char('0');
    }
}

QVector<PolecenieWsk> CZapisAdresata::zbuduj(const DaneAdresata &adresat, int nrAdresata, QString *powod,
                                             QStringList *zamiany)
{
    const QString przyczyna = sprawdz(adresat, nrAdresata);
    if (powod != nullptr)
        *powod = przyczyna;
    if (zamiany != nullptr)
        *zamiany = przyczyna.isEmpty() ? opisZamian(adresat, nrAdresata) : QStringList();
    if (!przyczyna.isEmpty())
        return {};

    QVector<PolecenieWsk> polecenia;
    polecenia.reserve(kLiczbaPolecen);
    // This order gives the positions that przeniesPotwierdzone decodes.
    polecenia.append(zapisTelefonu(adresat, nrAdresata));
    for (int w = 1; w <= DaneAdresata::kLiczbaWejsc; ++w)
        polecenia.append(zapisTekstu(adresat, nrAdresata, w));
    for (int zd = 0; zd < kLiczbaZdarzen; ++zd)
        polecenia.append(zapisZdarzenia(adresat, nrAdresata, zd));
    return polecenia;
}
