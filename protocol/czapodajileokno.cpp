/*
 * Writes the SMS limit ILE per window OKNO and reports success. For example, ile 3 and okno 2 send
 * "ILE:3,OKNO:2;".
 */
#include "czapodajileokno.h"

#include "transliteracja.h"
#include "wzorcewyniku.h"

CZapodajIleOkno::CZapodajIleOkno(int ile, int okno, QObject *parent) : QObject(parent)
{
    rozkaz = Transliteracja::latin1(QStringLiteral("ILE:%1,OKNO:%2;").arg(ile).arg(okno));
    czasOczekiwania = 10000;
    podtrzymujDostep = true;
    kluczAkceptacji = QStringLiteral("Konfiguracja ILE/OKNO zmieniona");
    kluczBledu = WzorceWyniku::kBlad;
}

QStringList CZapodajIleOkno::rozbierzOdpowiedz()
{
    // Searches for the fixed confirmation as plain text. The marker item only serves to make the
    // list non-empty.
    if (odpowiedz.contains(kluczAkceptacji)) {
        return {QStringLiteral("URA")};
    }
    return {};
}

QVector<WynikPolecenia> CZapodajIleOkno::dawajWyniki(const QStringList &)
{
    // Only an accepted write is delivered, so there is no failure to tell.
    return {{QString(), KRIleOknoZapisane, tr("Ustawienie SMS ILE/OKNO OK.")}};
}
