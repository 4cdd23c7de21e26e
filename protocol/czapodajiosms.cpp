#include "czapodajiosms.h"

#include "transliteracja.h"
#include "wzorcewyniku.h"

#include <QRegularExpression>

CZapodajIOSMS::CZapodajIOSMS(int adresat, int wejscie, const QString &tekst, QObject *parent)
    : QObject(parent)
{
    rozkaz = Transliteracja::latin1(
        QStringLiteral("I%1%2\x1C%3\x1E").arg(QString::number(wejscie), QString::number(adresat), tekst));
    czasOczekiwania = 8000;
    podtrzymujDostep = true;
    // With its line end: judged on a piece that ends right after the
    // sentence, the reply would otherwise be accepted and then read as failed.
    kluczAkceptacji = QStringLiteral("Konfiguracja wejscia zmieniona\r\n");
    kluczBledu = WzorceWyniku::kBlad;
}

QStringList CZapodajIOSMS::rozbierzOdpowiedz()
{
    // Stricter than acceptance: the line end must have arrived as well.
    if (QRegularExpression(QStringLiteral("Konfiguracja wejscia zmieniona\r\n"))
            .match(odpowiedz)
            .hasMatch()) {
        return {QString()};
    }
    return {};
}

QVector<WynikPolecenia> CZapodajIOSMS::dawajWyniki(const QStringList &lista)
{
    return WzorceWyniku::jedenZ(!lista.isEmpty(), {QString(), KRZapisano, tr("Konfiguracja SMS zmieniona.")},
                                {QString(), KRZapisano, tr("Błąd konfiguracji IO SMS.")});
}
