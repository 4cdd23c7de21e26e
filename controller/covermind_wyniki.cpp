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

} // namespace

void COvermind::odbierzWynik(QSharedPointer<CAbsPolecenie> polecenie)
{
    if (polecenie.isNull())
        return;
    const QStringList wartosci = polecenie->rozbierzOdpowiedz();
    const QVector<WynikPolecenia> wyniki = polecenie->dawajWyniki(wartosci);
    // Kept with the command, for its sender to read when it hears the outcome.
    polecenie->wyniki = wyniki;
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
    // The recipient families (numbers, active flags, filters) carry the recipient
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
    if (kod >= KRNumer1 && kod <= KRNumer5) {
        emit(this->*numery[kod - KRNumer1])(w);
        return;
    }
    if (kod >= KRAktywny1 && kod <= KRAktywny5) {
        emit(this->*aktywnosci[kod - KRAktywny1])(liczba(w) != 0);
        return;
    }
    if (kod >= KRFiltr1 && kod <= KRFiltr5) {
        emit(this->*filtry[kod - KRFiltr1])(w, kod - KRFiltr1 + 1);
        return;
    }
    switch (kod) {
    case KRWejscia1:
    case KRWejscia1 + 1:
    case KRWejscia1 + 2:
    case KRWejscia1 + 3:
    case KRWejscia5:
        emit rnijIO_Checkbox(kod - KRWejscia1, w);
        break;
    case KRIle:
        emit rnijLineeditIle(w);
        break;
    case KROkno:
        emit rnijKomboBoxOkno(liczba(w) + 1);
        break;
    case KRWersja:
        emit rnijWersjaLabeLInne(tr("Wersja skryptu: ") + w);
        napedzStan(SPOdpytywanieCSQ, tr("Odpytywanie CSQ"));
        break;
    case KRBrakWersji:
        // No version: start polling, then ask for the SIM state again, which
        // leads to a new version request.
        napedzStan(SPOdpytywanieCSQ, tr("Odpytywanie CSQ"));
        emit rnijWersjaLabeLInne(tr("Wersja skryptu: nieodczytana") + w);
        napedzStan(SPWysylanieCPIN, tr("Bezczynny - nie odczytano wersji"));
        break;
    case KRSimNiegotowa:
        napedzStan(SPWysylanieWersji, tr("Karta SIM niegotowa"));
        break;
    case KRSimGotowa:
        napedzStan(SPWysylanieWersji, tr("Karta SIM OK"));
        break;
    case KRJakoscSurowa:
        emit rnijJakoscPasek(liczba(w));
        break;
    case KRModemOdpowiada:
    case KRModemMilczy:
        // A silent modem does not stop the sequence: the password goes out anyway.
        napedzStan(SPWpisywanieHasla, tr("Uzyskiwanie dostępu..."));
        break;
    case KRZachetaSms:
        emit odpalF2CMGS();
        break;
    case KRSmsOdebrany:
        emit rnijTrescOdebranegoSMSa(w);
        break;
    case KRKodZdarzeniaZapisany:
        emit aktywujGuzikWpiszTenNr(true);
        break;
    case KRIleOknoZapisane:
        emit aktywujGuzikILEOKNO(true);
        break;
    case KRSmsZakonczony:
        emit aktualiozujGuzikZapodawaniaSMS(true);
        break;
    case KRListaSmsZakonczona:
        emit aktualiozujGuzikSprawdzneniaSMS(true);
        break;
    case KRWersjaNaZadanie:
        emit rnijWersjaLabeLInne(tr("Wersja skryptu: ") + w);
        break;
    case KRStanSim:
        emit zapodajRawCPIN(w);
        break;
    case KRSkryptZatrzymany:
        emit zapodajOperujSkryptem(w);
        if (w.contains(QStringLiteral("Skrypt wyłączony"), Qt::CaseSensitive))
            aktivovatGuziki(false);
        break;
    case KRSkryptUruchomiony:
        emit zapodajExecscr(w);
        break;
    case KRJezykSms:
        emit zmienJezykSMSRKV(liczba(w));
        break;
    case KRTekstWejscia:
        emit zapodajTekstySMS(w);
        break;
    case KRHasloOdrzucone:
        napedzStan(SPBezczynny, tr("Hasło nieprawidłowe"));
        emit zmienStanCfg(false);
        break;
    case KRHasloPrzyjete:
        emit zmienStanCfg(true);
        napedzStan(SPWysylanieCPIN, tr("Hasło OK"));
        break;
    case KRHasloNiezmienione:
    case KRHasloZmienione:
        emit zmienStanCfg(false);
        break;
    case KRLiczbaJezykow:
    case KRBladListyJezykow:
        emit zapodawajKomboBoxSMS(liczba(w));
        break;
    case KRPoziomSygnalu:
        emit rnijWWidzetString(tr("Jakość sygnału: ") + w);
        mrugnijPaskiem();
        break;
    default:
        // KRBrak, the SIM state asked by hand, KRSmsNadany, KRHasloOdczytane,
        // the language change, the script files, KRZapisano, KRNumerSeryjny
        // (the site register takes it) and anything unknown: only the
        // status-log line above.
        break;
    }
}

// Every answered poll changes the bar's shade, so the user sees polling is alive.
void COvermind::mrugnijPaskiem()
{
    emit zapodajZmienionyKolorPaskaCSQ(mrugniecie);
    mrugniecie = !mrugniecie;
}
