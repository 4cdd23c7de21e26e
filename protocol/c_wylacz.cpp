#include "c_wylacz.h"

#include "wzorcewyniku.h"

C_WYLACZ::C_WYLACZ(QObject *parent) : QObject(parent)
{
    rozkaz = QByteArrayLiteral("WYLACZ");
    czasOczekiwania = 11000;
    // The application's closing line; its line end comes as LF then CR.
    kluczAkceptacji = QStringLiteral("# restore sys.stderr\n\r");
    kluczBledu = WzorceWyniku::kBlad;
}

QStringList C_WYLACZ::rozbierzOdpowiedz()
{
    return WzorceWyniku::dopasowanie(odpowiedz, kluczAkceptacji);
}

QVector<WynikPolecenia> C_WYLACZ::dawajWyniki(const QStringList &lista)
{
    // The value stays untranslated: the controller looks for "Skrypt wyłączony" in it.
    return WzorceWyniku::jedenZ(
        !lista.isEmpty(),
        {QStringLiteral("Skrypt wyłączony"), KRSkryptZatrzymany,
         tr("WYŁĄCZ OK. Skrypt w trakcie wyłączania.")},
        {QStringLiteral("BRAK ODPOWIEDZI WYLACZ"), KRSkryptZatrzymany, tr("Brak odpowiedzi na WYŁĄCZ")});
}
