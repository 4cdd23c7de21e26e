// Result dispatch of the connection controller: what each result code of a
// delivered command does to the panels and to the state machine.
#include "covermind.h"

namespace
{

// The value as a decimal number; text that is not a number counts as 0.
int liczba(const QString &wartosc)
{
    bool ok = false;
    const int n = wartosc.trimmed().toInt(&ok, 10);
    return ok ? n : 0;
}

const char *const kRamkaPaskaCSQ =
    "QProgressBar {border: 0.5px solid #4d4d4d; border-radius: 3px;background-color: #cccccc;}";
const char *const kKawalekCiemny = "QProgressBar::chunk {background-color: #006600; border-radius: 2px;}";
const char *const kKawalekJasny = "QProgressBar::chunk {background-color: #008800; border-radius: 2px;}";

} // namespace

void COvermind::odbierzWynik(QSharedPointer<CAbsPolecenie> polecenie)
{
    if (polecenie.isNull())
        return;
    const QStringList wartosci = polecenie->rozbierzOdpowiedz();
    const QVector<WynikPolecenia> wyniki = polecenie->dawajWyniki(wartosci);
    // Each item runs to completion, including the state entry it starts and
    // the commands that entry queues, before the next item is looked at.
    for (const WynikPolecenia &wynik : wyniki) {
        if (wynik.komunikat != kBezKomunikatu)
            emit cpnijWDobryLog(wynik.komunikat);
        emit przekazanoWynik(wynik);
        wykonajWynik(wynik);
    }
    // Let go of the command here; it dies once the worker has let go too.
    polecenie.clear();
}

void COvermind::wykonajWynik(const WynikPolecenia &wynik)
{
    // The recipient families (codes 1-5, 6-10, 26-30) carry the recipient
    // number in their position: one signal per recipient, picked by it.
    static const decltype(&COvermind::rnijNumer1) numery[] = {&COvermind::rnijNumer1, &COvermind::rnijNumer2,
                                                              &COvermind::rnijNumer3, &COvermind::rnijNumer4,
                                                              &COvermind::rnijNumer5};
    static const decltype(&COvermind::rnijBoxAktywnosci1) aktywnosci[] = {
        &COvermind::rnijBoxAktywnosci1, &COvermind::rnijBoxAktywnosci2, &COvermind::rnijBoxAktywnosci3,
        &COvermind::rnijBoxAktywnosci4, &COvermind::rnijBoxAktywnosci5};
    static const decltype(&COvermind::rnijMenuFiltraZdarzen1) filtry[] = {
        &COvermind::rnijMenuFiltraZdarzen1, &COvermind::rnijMenuFiltraZdarzen2,
        &COvermind::rnijMenuFiltraZdarzen3, &COvermind::rnijMenuFiltraZdarzen4,
        &COvermind::rnijMenuFiltraZdarzen5};

    const QString &w = wynik.wartosc;
    const int kod = wynik.kod;
    if (kod >= 1 && kod <= 5) {
        emit(this->*numery[kod - 1])(w);
        return;
    }
    if (kod >= 6 && kod <= 10) {
        emit(this->*aktywnosci[kod - 6])(liczba(w) != 0);
        return;
    }
    if (kod >= 26 && kod <= 30) {
        emit(this->*filtry[kod - 26])(w, kod - 25);
        return;
    }
    switch (kod) {
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
        emit rnijIO_Checkbox(kod - 11, w);
        break;
    case 31:
        emit rnijLineeditIle(w);
        break;
    case 32:
        emit rnijKomboBoxOkno(liczba(w) + 1);
        break;
    case 33:
        emit rnijWersjaLabeLInne(tr("Wersja skryptu: ") + w);
        napedzStan(SPOdpytywanieCSQ, tr("Odpytywanie CSQ"));
        break;
    case 34:
        // No version: start polling, then ask for the SIM state again, which
        // leads to a new version request.
        napedzStan(SPOdpytywanieCSQ, tr("Odpytywanie CSQ"));
        emit rnijWersjaLabeLInne(tr("Wersja skryptu: nieodczytana") + w);
        napedzStan(SPWysylanieCPIN, tr("Bezczynny - nie odczytano wersji"));
        break;
    case 35:
        napedzStan(SPWysylanieWersji, tr("Karta SIM niegotowa"));
        break;
    case 37:
        napedzStan(SPWysylanieWersji, tr("Karta SIM OK"));
        break;
    case 39:
        emit rnijJakoscPasek(liczba(w));
        break;
    case 40:
    case 41:
        // A silent modem does not stop the sequence: the password goes out anyway.
        napedzStan(SPWpisywanieHasla, tr("Uzyskiwanie dostępu..."));
        break;
    case 42:
        emit odpalF2CMGS();
        break;
    case 44:
        emit rnijTrescOdebranegoSMSa(w);
        break;
    case 45:
        emit aktywujGuzikWpiszTenNr(true);
        break;
    case 46:
        emit aktywujGuzikILEOKNO(true);
        break;
    case 47:
        emit aktualiozujGuzikZapodawaniaSMS(true);
        break;
    case 48:
        emit aktualiozujGuzikSprawdzneniaSMS(true);
        break;
    case 49:
        emit rnijWersjaLabeLInne(tr("Wersja skryptu: ") + w);
        break;
    case 50:
        emit zapodajRawCPIN(w);
        break;
    case 51:
        emit zapodajOperujSkryptem(w);
        if (w.contains(QStringLiteral("Skrypt wyłączony"), Qt::CaseSensitive))
            aktivovatGuziki(false);
        break;
    case 52:
        emit zapodajExecscr(w);
        break;
    case 53:
        emit zmienJezykSMSRKV(liczba(w));
        break;
    case 55:
        emit zapodajTekstySMS(w);
        break;
    case 56:
        napedzStan(SPBezczynny, tr("Hasło nieprawidłowe"));
        emit zmienStanCfg(false);
        break;
    case 57:
        emit zmienStanCfg(true);
        napedzStan(SPWysylanieCPIN, tr("Hasło OK"));
        break;
    case 58:
    case 59:
        emit zmienStanCfg(false);
        break;
    case 62:
    case 63:
        emit zapodawajKomboBoxSMS(liczba(w));
        break;
    case 68:
        emit rnijWWidzetString(tr("Jakość sygnału: ") + w);
        mrugnijPaskiem();
        break;
    default:
        // 0, 16-25, 36, 38, 43, 54, 60, 61, 64-67, 69 (the modem's serial
        // number, which the site register takes) and anything unknown:
        // only the status-log line above.
        break;
    }
}

// Every answered poll changes the bar's shade, so the user sees polling is alive.
void COvermind::mrugnijPaskiem()
{
    const QString kawalek = QLatin1String(mrugniecie ? kKawalekJasny : kKawalekCiemny);
    emit zapodajZmienionyKolorPaskaCSQ(QLatin1String(kRamkaPaskaCSQ) + kawalek);
    mrugniecie = !mrugniecie;
}
