/*
 * Sends "DOST:<1|0>,<password>;" to enter or leave configuration mode, waits up to 9 seconds for
 * OK, and maps the outcome to a pair of results chosen by trybWyniku.
 */
#include "c_dost_haslo.h"

#include "transliteracja.h"
#include "wzorcewyniku.h"

C_DOST_Haslo::C_DOST_Haslo(bool wejscie, const QString &haslo, int _trybWyniku, QObject *parent)
    : QObject(parent), trybWyniku(_trybWyniku)
{
    rozkaz = Transliteracja::latin1(
        QStringLiteral("DOST:%1,%2;").arg(wejscie ? QStringLiteral("1") : QStringLiteral("0"), haslo));
    czasOczekiwania = 9000;
    // Only entering sets podtrzymujDostep; leaving clears it.
    podtrzymujDostep = wejscie;
    kluczAkceptacji = WzorceWyniku::kOK;
    kluczBledu = WzorceWyniku::kBlad;
}

QStringList C_DOST_Haslo::rozbierzOdpowiedz()
{
    return WzorceWyniku::dopasowanie(odpowiedz, kluczAkceptacji);
}

QVector<WynikPolecenia> C_DOST_Haslo::dawajWyniki(const QStringList &lista)
{
    const bool zgoda = !lista.isEmpty();
    // Nonzero mode reports accepted or rejected. Zero mode reports changed or unchanged; e.g. a
    // matched OK while leaving gives KRHasloZmienione with the text "Konfiguracja niedostępna."
    if (trybWyniku != 0) {
        return WzorceWyniku::jedenZ(
            zgoda, {QStringLiteral("Haslo OK"), KRHasloPrzyjete, tr("Hasło zaakceptowane.")},
            {tr("BRAK ODPOWIEDZI NA HASLO"), KRHasloOdrzucone, tr("Nieprawidłowe hasło.")});
    }
    return WzorceWyniku::jedenZ(
        zgoda, {tr("Haslo zaakceptowane."), KRHasloZmienione, tr("Konfiguracja niedostępna.")},
        {QStringLiteral("BRAK ODPOWIEDZI NA HASLO"), KRHasloNiezmienione,
         tr("Brak odpowiedzi na wpisane hasło.")});
}
