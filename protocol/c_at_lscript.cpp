/*
 * Sends AT#LSCRIPT and accepts once the listing up to the closing OK has arrived; the result
 * reports only success or failure, not the listed files.
 */
#include "c_at_lscript.h"

#include "wzorcewyniku.h"

C_AT_LSCRIPT::C_AT_LSCRIPT(QObject *parent) : QObject(parent)
{
    rozkaz = QByteArrayLiteral("AT#LSCRIPT\r");
    czasOczekiwania = 6000;
    // The lazy ".*?" takes everything before the first "\r\nOK\r\n", so the listing itself falls
    // inside the matched text.
    kluczAkceptacji = QStringLiteral(".*?\r\nOK\r\n");
    kluczBledu = WzorceWyniku::kBlad;
}

QStringList C_AT_LSCRIPT::rozbierzOdpowiedz()
{
    return WzorceWyniku::dopasowanie(odpowiedz, kluczAkceptacji);
}

QVector<WynikPolecenia> C_AT_LSCRIPT::dawajWyniki(const QStringList &lista)
{
    // Modem-level texts, not translated.
    return WzorceWyniku::jedenZ(
        !lista.isEmpty(), {QStringLiteral("LSCRIPT OK"), KRZaladowanieSkryptu, QStringLiteral("LSCRIPT OK.")},
        {QStringLiteral("BRAK ODPOWIEDZI #LSCRIPT"), KRZaladowanieSkryptu,
         QStringLiteral("LSCRIPT ERROR. haslo filepwd?")});
}
