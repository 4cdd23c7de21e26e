/*
 * Sends AT#EXECSCR to start the named script, waits up to 6 seconds for OK, and reports
 * KRSkryptUruchomiony either way.
 */
#include "c_at_execscr.h"

#include "wzorcewyniku.h"

C_AT_EXECSCR::C_AT_EXECSCR(QObject *parent) : QObject(parent)
{
    rozkaz = QByteArrayLiteral("AT#EXECSCR\r");
    czasOczekiwania = 6000;
    podtrzymujDostep = true;
    kluczAkceptacji = WzorceWyniku::kOK;
    kluczBledu = WzorceWyniku::kBlad;
}

QStringList C_AT_EXECSCR::rozbierzOdpowiedz()
{
    return WzorceWyniku::dopasowanie(odpowiedz, kluczAkceptacji);
}

QVector<WynikPolecenia> C_AT_EXECSCR::dawajWyniki(const QStringList &lista)
{
    // A non-empty match list means the OK arrived. An empty one gives the "no reply" value under
    // the same code, so only the value or text tells them apart.
    return WzorceWyniku::jedenZ(
        !lista.isEmpty(),
        {QStringLiteral("Skrypt uruchomiony"), KRSkryptUruchomiony,
         tr("EXECSCR OK. Skrypt jest uruchamiany.")},
        {QStringLiteral("BRAK ODPOWIEDZI #EXECSCR"), KRSkryptUruchomiony, tr("EXECSCR brak odpowiedzi.")});
}
