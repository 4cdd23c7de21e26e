/*
 * Builds the AT+CMGD delete command and turns the modem's reply into one result coded KRZapisano,
 * either OK or error.
 */
#include "c_at_cmgd.h"

#include "transliteracja.h"
#include "wzorcewyniku.h"

C_AT_CMGD::C_AT_CMGD(int indeks, bool wszystkie, QObject *parent) : QObject(parent)
{
    // Mode 4 deletes every stored message, 0 only the given index; e.g. index 3 without
    // `wszystkie` gives "AT+CMGD=3,0\r".
    rozkaz = Transliteracja::latin1(QStringLiteral("AT+CMGD=%1,%2\r").arg(indeks).arg(wszystkie ? 4 : 0));
    czasOczekiwania = 8000;
    podtrzymujDostep = true;
    kluczAkceptacji = WzorceWyniku::kOK;
    kluczBledu = WzorceWyniku::kBlad;
}

QStringList C_AT_CMGD::rozbierzOdpowiedz()
{
    QStringList lista = WzorceWyniku::dopasowanie(odpowiedz, kluczAkceptacji);
    if (lista.isEmpty()) {
        return {QStringLiteral("ERROR")};
    }
    // The added "1" makes a matched reply two items long, which dawajWyniki reads as success; the
    // one-item ["ERROR"] list picks the error result.
    lista.append(QStringLiteral("1"));
    return lista;
}

QVector<WynikPolecenia> C_AT_CMGD::dawajWyniki(const QStringList &lista)
{
    return WzorceWyniku::jedenZ(lista.size() == 2, {QStringLiteral("CMGD OK"), KRZapisano, tr("CMGD OK.")},
                                {QStringLiteral("ERROR ODBIORU CMGD"), KRZapisano, tr("CMGD ERROR.")});
}
