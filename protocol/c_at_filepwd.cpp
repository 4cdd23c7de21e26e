#include "c_at_filepwd.h"

#include "transliteracja.h"
#include "wzorcewyniku.h"

C_AT_FILEPWD::C_AT_FILEPWD(bool flaga, const QString &haslo, QObject *parent) : QObject(parent)
{
    const QString cytat = QLatin1Char('"') + haslo + QLatin1Char('"');
    rozkaz =
        Transliteracja::latin1(flaga ? QStringLiteral("AT#FILEPWD=1,") + cytat + QLatin1Char('\r')
                                     : QStringLiteral("AT#FILEPWD=2,") + cytat + QStringLiteral(",\"\"\r"));
    czasOczekiwania = 6000;
    kluczAkceptacji = WzorceWyniku::kOK;
    // Only a wrong password refuses; any other error runs to the time limit.
    // It must stand alone on its line: the echo carries the password itself.
    kluczBledu = QStringLiteral("\\r\\n\\+CME ERROR: incorrect password\\r\\n");
}

QStringList C_AT_FILEPWD::rozbierzOdpowiedz()
{
    return WzorceWyniku::dopasowanie(odpowiedz, kluczAkceptacji);
}

QVector<WynikPolecenia> C_AT_FILEPWD::dawajWyniki(const QStringList &lista)
{
    return WzorceWyniku::jedenZ(!lista.isEmpty(),
                                {QStringLiteral("FILEPWD OK"), KRHasloSystemowe, tr("Hasło systemowe OK.")},
                                {QStringLiteral("BRAK ODPOWIEDZI #FILEPWD"), KRHasloSystemowe,
                                 tr("Hasło systemowe nierpawidłowe/brak odpowiedzi.")});
}
