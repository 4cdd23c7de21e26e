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

// Each item goes to the one job it belongs to; an item none of them takes
// (KRBrak, the SIM state asked by hand, KRSmsNadany, KRHasloOdczytane, the
// language change, the script files, KRZapisano, KRNumerSeryjny, which the
// site register takes, and anything unknown) has only its status-log line.
void COvermind::wykonajWynik(const WynikPolecenia &wynik)
{
    if (!wynikKonfiguracji(wynik) && !wynikPolaczenia(wynik))
        wynikDzialania(wynik);
}

// What the transmitter's configuration reads fill in the panels.
bool COvermind::wynikKonfiguracji(const WynikPolecenia &wynik)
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
    } else if (kod >= KRAktywny1 && kod <= KRAktywny5) {
        emit(this->*aktywnosci[kod - KRAktywny1])(liczba(w) != 0);
    } else if (kod >= KRFiltr1 && kod <= KRFiltr5) {
        emit(this->*filtry[kod - KRFiltr1])(w, kod - KRFiltr1 + 1);
    } else if (kod >= KRWejscia1 && kod <= KRWejscia5) {
        emit rnijIO_Checkbox(kod - KRWejscia1, w);
    } else if (kod == KRIle) {
        emit rnijLineeditIle(w);
    } else if (kod == KROkno) {
        emit rnijKomboBoxOkno(liczba(w) + 1);
    } else if (kod == KRJezykSms) {
        emit zmienJezykSMSRKV(liczba(w));
    } else if (kod == KRTekstWejscia) {
        emit zapodajTekstySMS(w);
    } else {
        return false;
    }
    return true;
}

// The connection sequence (modem, access password, SIM, version) and the
// signal polling that follows it: the steps of the state machine.
bool COvermind::wynikPolaczenia(const WynikPolecenia &wynik)
{
    const QString &w = wynik.wartosc;
    switch (wynik.kod) {
    case KRModemOdpowiada:
    case KRModemMilczy:
        // A silent modem does not stop the sequence: the password goes out anyway.
        napedzStan(SPWpisywanieHasla, tr("Uzyskiwanie dostępu..."));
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
    case KRSimNiegotowa:
        napedzStan(SPWysylanieWersji, tr("Karta SIM niegotowa"));
        break;
    case KRSimGotowa:
        napedzStan(SPWysylanieWersji, tr("Karta SIM OK"));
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
    case KRJakoscSurowa:
        emit rnijJakoscPasek(liczba(w));
        break;
    case KRPoziomSygnalu:
        emit rnijWWidzetString(tr("Jakość sygnału: ") + w);
        mrugnijPaskiem();
        break;
    default:
        return false;
    }
    return true;
}

// The panels' own actions (SMS, event codes, limit, scripts, languages):
// their buttons come back, their labels show the answer.
void COvermind::wynikDzialania(const WynikPolecenia &wynik)
{
    const QString &w = wynik.wartosc;
    switch (wynik.kod) {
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
    case KRLiczbaJezykow:
    case KRBladListyJezykow:
        emit zapodawajKomboBoxSMS(liczba(w));
        break;
    default:
        break;
    }
}

// Every answered poll changes the bar's shade, so the user sees polling is alive.
void COvermind::mrugnijPaskiem()
{
    emit zapodajZmienionyKolorPaskaCSQ(mrugniecie);
    mrugniecie = !mrugniecie;
}
