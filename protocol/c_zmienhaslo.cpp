/*
 * Sends "HASLO:<old>,<new>;" to change the access password, waits up to 8 seconds, and maps a
 * matched OK to KRHasloZmienione and anything else to KRHasloNiezmienione.
 */
#include "c_zmienhaslo.h"

#include "transliteracja.h"
#include "wzorcewyniku.h"

C_ZmienHaslo::C_ZmienHaslo(const QString &stare, const QString &nowe, QObject *parent) : QObject(parent)
{
    // One multi-argument arg(): a "%2" inside the old password stays as typed.
    rozkaz = Transliteracja::latin1(QStringLiteral("HASLO:%1,%2;").arg(stare, nowe));
    czasOczekiwania = 8000;
    kluczAkceptacji = WzorceWyniku::kOK;
    kluczBledu = WzorceWyniku::kBlad;
}

QStringList C_ZmienHaslo::rozbierzOdpowiedz()
{
    return WzorceWyniku::dopasowanie(odpowiedz, kluczAkceptacji);
}

QVector<WynikPolecenia> C_ZmienHaslo::dawajWyniki(const QStringList &lista)
{
    // Both results have an empty value, so only the code and the translated message carry the
    // outcome.
    return WzorceWyniku::jedenZ(
        !lista.isEmpty(), {QString(), KRHasloZmienione, tr("Hasło skutecznie zmienione na nowe.")},
        {QString(), KRHasloNiezmienione, tr("Hasło niezmienione: ERROR/Nieprawidłowe stare hasło.")});
}
