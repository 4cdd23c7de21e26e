/*
 * Builds the AT#DSCRIPT command that deletes a named script file, waits up to 6 seconds for OK,
 * and reports the verdict as one result coded KRUsuniecieSkryptu, whether OK or ERROR.
 */
#include "c_at_dscript.h"

#include "transliteracja.h"
#include "wzorcewyniku.h"

C_AT_DSCRIPT::C_AT_DSCRIPT(const QString &plik, QObject *parent) : QObject(parent)
{
    rozkaz = Transliteracja::latin1(QStringLiteral("AT#DSCRIPT=\"") + plik + QStringLiteral("\"\r"));
    czasOczekiwania = 6000;
    kluczAkceptacji = WzorceWyniku::kOK;
    kluczBledu = WzorceWyniku::kBlad;
}

QStringList C_AT_DSCRIPT::rozbierzOdpowiedz()
{
    return WzorceWyniku::werdykt(odpowiedz, kluczAkceptacji, QStringLiteral("DSCRIPT OK"),
                                 QStringLiteral("DSCRIPT ERROR"));
}

QVector<WynikPolecenia> C_AT_DSCRIPT::dawajWyniki(const QStringList &lista)
{
    // A list that is not a verdict pair gives no result at all, rather than an error result.
    if (lista.size() != 2) {
        return {};
    }
    // Modem-level texts, the same in every language.
    return WzorceWyniku::jedenZ(
        WzorceWyniku::werdyktPozytywny(lista),
        {QStringLiteral("DSCRIPT OK"), KRUsuniecieSkryptu, QStringLiteral("DSCRIPT OK")},
        {QStringLiteral("DSCRIPT ERROR"), KRUsuniecieSkryptu, QStringLiteral("DSCRIPT ERROR")});
}
