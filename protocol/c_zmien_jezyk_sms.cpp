/*
 * Sends "JEZYK:<n>;" to switch the language of automatic SMS texts, waits up to 20 seconds for OK,
 * and offers a fixed table from number to language name.
 */
#include "c_zmien_jezyk_sms.h"

#include "transliteracja.h"
#include "wzorcewyniku.h"

C_Zmien_Jezyk_SMS::C_Zmien_Jezyk_SMS(int indeks, QObject *parent) : QObject(parent)
{
    // E.g. index 2 sends "JEZYK:2;".
    rozkaz = Transliteracja::latin1(QStringLiteral("JEZYK:%1;").arg(indeks));
    czasOczekiwania = 20000;
    podtrzymujDostep = true;
    kluczAkceptacji = WzorceWyniku::kOK;
    kluczBledu = WzorceWyniku::kBlad;
}

QStringList C_Zmien_Jezyk_SMS::rozbierzOdpowiedz()
{
    return WzorceWyniku::dopasowanie(odpowiedz, kluczAkceptacji);
}

QVector<WynikPolecenia> C_Zmien_Jezyk_SMS::dawajWyniki(const QStringList &lista)
{
    // The error value mentions a missing file, but it is returned for any reply in which OK was
    // not matched.
    return WzorceWyniku::jedenZ(
        !lista.isEmpty(),
        {QStringLiteral("Jezyk SMSów zmieniony."), KRJezykZmieniony, tr("Jezyk SMSów zmieniony.")},
        {QStringLiteral("Błąd zmiany języka (brak pliku?)."), KRJezykNiezmieniony,
         tr("Jezyk SMSów zmieniony - ERROR.")});
}

QString C_Zmien_Jezyk_SMS::nazwaJezyka(int indeks)
{
    // Only 0 to 3 have names; negative numbers and 4 and above fall to "Unsupported".
    switch (indeks) {
    case 0:
        return QStringLiteral("Polski");
    case 1:
        return QStringLiteral("English");
    case 2:
        return QStringLiteral("Română");
    case 3:
        return QStringLiteral("Magyar");
    default:
        return QStringLiteral("Unsupported");
    }
}
