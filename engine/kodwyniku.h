#pragma once

#include <QMetaType>

// What a result item (WynikPolecenia::kod) means: the command classes give
// these codes, the controller dispatches on them, the CLI and the window's
// flows pick their values out by them. The numbers are fixed: ranges carry
// a recipient (1-5, 6-10, 11-15, 26-30), and scripts and tests read them.
enum KodWyniku : int {
    KRBrak = 0,
    // One per recipient: its number, its active flag, its input flags.
    KRNumer1 = 1,
    KRNumer2,
    KRNumer3,
    KRNumer4,
    KRNumer5,
    KRAktywny1 = 6,
    KRAktywny2,
    KRAktywny3,
    KRAktywny4,
    KRAktywny5,
    KRWejscia1 = 11,
    KRWejscia2,
    KRWejscia3,
    KRWejscia4,
    KRWejscia5,
    // Its event filter; the fifth also closes the event-code read.
    KRFiltr1 = 26,
    KRFiltr2,
    KRFiltr3,
    KRFiltr4,
    KRFiltr5,
    KRIle = 31,
    KROkno = 32, // the period number minus one
    // The application's version in the connection sequence, or none read.
    KRWersja = 33,
    KRBrakWersji = 34,
    // The SIM state: not ready / ready, in the sequence or asked by hand.
    KRSimNiegotowa = 35,
    KRSimNiegotowaNaZadanie = 36,
    KRSimGotowa = 37,
    KRSimGotowaNaZadanie = 38,
    KRJakoscSurowa = 39, // the +CSQ value as the modem gave it
    KRModemOdpowiada = 40,
    KRModemMilczy = 41,
    KRZachetaSms = 42,  // the SMS prompt arrived: phase 2 goes out
    KRSmsNadany = 43,   // phase 2's verdict
    KRSmsOdebrany = 44, // one listed message
    KRKodZdarzeniaZapisany = 45,
    KRIleOknoZapisane = 46,
    KRSmsZakonczony = 47, // the send button comes back, whatever the verdict
    KRListaSmsZakonczona = 48,
    KRWersjaNaZadanie = 49, // the version asked for with its own button
    KRStanSim = 50,         // the modem's raw answer to the SIM query
    KRSkryptZatrzymany = 51,
    KRSkryptUruchomiony = 52,
    KRJezykSms = 53,
    KRHasloOdczytane = 54, // from the configuration read; never shown
    KRTekstWejscia = 55,
    KRHasloOdrzucone = 56,
    KRHasloPrzyjete = 57,
    // Leaving configuration mode, or changing the password: refused / done.
    KRHasloNiezmienione = 58,
    KRHasloZmienione = 59,
    KRJezykNiezmieniony = 60,
    KRJezykZmieniony = 61,
    KRLiczbaJezykow = 62,
    KRBladListyJezykow = 63,
    KRHasloSystemowe = 64,
    KRUsuniecieSkryptu = 65,
    KRZaladowanieSkryptu = 66,
    KRZapisano = 67, // a write's outcome line, nothing to show elsewhere
    KRPoziomSygnalu = 68,
    KRNumerSeryjny = 69, // the modem's serial number (IMEI), which the site register takes
};

Q_DECLARE_METATYPE(KodWyniku)
