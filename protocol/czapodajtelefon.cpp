/*
 * Writes one recipient's telephone, activity and input flags in a single command, and reports
 * success or failure as a message.
 */
#include "czapodajtelefon.h"

#include "transliteracja.h"
#include "wzorcewyniku.h"

CZapodajTelefon::CZapodajTelefon(int adresat, const QString &tel, bool aktywny, const QString &io,
                                 QObject *parent)
    : QObject(parent)
{
    // For example, recipient 1, "123456789", active, with io "10100", sends
    // "TEL1:+123456789,AKT:1,IO:10100;".
    rozkaz = Transliteracja::latin1(
        QStringLiteral("TEL%1:+%2,AKT:%3,IO:%4;")
            .arg(QString::number(adresat), tel, aktywny ? QStringLiteral("1") : QStringLiteral("0"), io));
    czasOczekiwania = 10000;
    podtrzymujDostep = true;
    kluczAkceptacji = QStringLiteral("Konfiguracja TEL zmieniona\r\n");
    kluczBledu = WzorceWyniku::kBlad;
}

QStringList CZapodajTelefon::rozbierzOdpowiedz()
{
    // The confirmation is a fixed sentence: looked for as plain text.
    if (odpowiedz.contains(kluczAkceptacji)) {
        // Any non-empty list counts as confirmed, and the marker text itself is never read.
        return {QStringLiteral("URRRA")};
    }
    return {};
}

QVector<WynikPolecenia> CZapodajTelefon::dawajWyniki(const QStringList &lista)
{
    // Both outcomes carry KRZapisano, so only the message tells them apart.
    return WzorceWyniku::jedenZ(!lista.isEmpty(), {QString(), KRZapisano, tr("Profil adresata zmieniony.")},
                                {QString(), KRZapisano, tr("Błąd konfiguracji profilu Adresata.")});
}
