#include "czapisadresata.h"

#include "czapodajiosms.h"
#include "czapodajkodzdarzenia.h"
#include "czapodajtelefon.h"
#include "daneadresata.h"
#include "kontrolaramki.h"
#include "zdarzenie.h"

namespace
{
QString odmowa(int nrAdresata, const QString &przyczyna)
{
    return CZapisAdresata::tr("Nie zapisano danych Adresata %1. %2").arg(nrAdresata).arg(przyczyna);
}
} // namespace

QVector<PolecenieWsk> CZapisAdresata::zbuduj(const DaneAdresata &adresat, int nrAdresata, QString *powod,
                                             QStringList *zamiany)
{
    QString przyczyna =
        KontrolaRamki::sprawdzTelefon(adresat.tel, tr("Nr telefonu Adresata %1").arg(nrAdresata));
    QStringList uwagi;
    for (int w = 0; przyczyna.isEmpty() && w < DaneAdresata::kLiczbaWejsc; ++w) {
        const QString pole = tr("Treść SMS z Wejścia %1 dla Adresata %2").arg(w + 1).arg(nrAdresata);
        przyczyna = KontrolaRamki::sprawdzTekstWejscia(adresat.trescIOsmsa.value(w), pole);
        const QString uwaga = KontrolaRamki::zamienioneZnaki(adresat.trescIOsmsa.value(w), pole);
        if (!uwaga.isEmpty())
            uwagi << uwaga;
    }
    if (zamiany != nullptr)
        zamiany->clear();
    if (!przyczyna.isEmpty()) {
        if (powod != nullptr)
            *powod = odmowa(nrAdresata, przyczyna);
        return {};
    }

    QVector<PolecenieWsk> polecenia;
    polecenia.reserve(kLiczbaPolecen);
    polecenia.append(
        PolecenieWsk(new CZapodajTelefon(nrAdresata, adresat.tel, adresat.aktywny, adresat.tekstIO())));
    for (int w = 1; w <= DaneAdresata::kLiczbaWejsc; ++w)
        polecenia.append(PolecenieWsk(new CZapodajIOSMS(nrAdresata, w, adresat.trescIOsmsa.value(w - 1))));
    for (int zd = 0; zd < kLiczbaZdarzen; ++zd) {
        // A filter shorter than seventeen characters leaves the missing events off.
        const QChar znak = zd < adresat.zdarzenia.size() ? adresat.zdarzenia.at(zd) : QLatin1Char('0');
        polecenia.append(PolecenieWsk(new CZapodajKodZdarzenia(nrAdresata, zd, znak != QLatin1Char('0'))));
    }
    if (powod != nullptr)
        powod->clear();
    if (zamiany != nullptr)
        *zamiany = uwagi;
    return polecenia;
}
