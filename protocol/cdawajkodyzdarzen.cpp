/*
 * Sends "KODY" and turns the one-line reply into one flag string per recipient. The acceptance key
 * and the parsing regex come from the same pattern builder, so any reply the worker accepts has
 * the shape rozbierzOdpowiedz expects. dawajWyniki then gives each string its own filter result
 * code.
 */
#include "cdawajkodyzdarzen.h"

#include "danekonfiguracji.h"
#include "wzorcewyniku.h"
#include "zdarzenie.h"

#include <QRegularExpression>

namespace
{
// "008-<flaga>,009-<flaga>,…,215-<flaga>" with the flag pattern given.
QString wzorzecFlag(const QString &flaga)
{
    QStringList pary;
    // The codes keep kodyZdarzen's order, and that order fixes the capture numbering used when
    // parsing.
    for (const QString &kod : kodyZdarzen()) {
        pary.append(kod + QLatin1Char('-') + flaga);
    }
    return pary.join(QLatin1Char(','));
}

// The whole reply from its header on, with `flaga` as each event's flag.
QString wzorzecOdpowiedzi(const QString &flaga)
{
    const QString grupa = wzorzecFlag(flaga) + QLatin1Char(';');
    QString wzorzec = QStringLiteral("Aktualna konfiguracja kodow zdarzen: ");
    for (int a = 1; a <= DaneKonfiguracji::kLiczbaAdresatow; ++a) {
        wzorzec += QStringLiteral("TEL%1:").arg(a) + grupa;
    }
    return wzorzec + QStringLiteral("\\r\\n");
}
} // namespace

CDawajKodyZdarzen::CDawajKodyZdarzen(QObject *parent) : QObject(parent)
{
    rozkaz = QByteArrayLiteral("KODY");
    czasOczekiwania = 10000;
    podtrzymujDostep = true;
    // The flags are not captured here, because the key only has to tell whether the whole reply
    // has arrived.
    kluczAkceptacji = wzorzecOdpowiedzi(QStringLiteral("[0-1]"));
    kluczBledu = WzorceWyniku::kBlad;
}

QStringList CDawajKodyZdarzen::rozbierzOdpowiedz()
{
    // All flags from the reply's own line, recipient after recipient.
    static const QRegularExpression odpowiedzTransmitera(wzorzecOdpowiedzi(QStringLiteral("([0-1])")));
    const QRegularExpressionMatch m = odpowiedzTransmitera.match(odpowiedz);
    if (!m.hasMatch()) {
        return {};
    }
    const int zdarzen = kodyZdarzen().size();
    QStringList lista;
    for (int a = 0; a < DaneKonfiguracji::kLiczbaAdresatow; ++a) {
        QString filtr;
        for (int z = 1; z <= zdarzen; ++z) {
            // Flags are numbered recipient by recipient: with 17 codes, recipient 2's first flag
            // (a = 1, z = 1) is capture group 18.
            filtr += m.captured(a * zdarzen + z);
        }
        lista.append(filtr);
    }
    return lista;
}

QVector<WynikPolecenia> CDawajKodyZdarzen::dawajWyniki(const QStringList &lista)
{
    // Without all five groups the filters cannot be told apart by recipient.
    if (lista.size() != DaneKonfiguracji::kLiczbaAdresatow) {
        return {};
    }
    QVector<WynikPolecenia> wyniki;
    for (int i = 0; i < DaneKonfiguracji::kLiczbaAdresatow; ++i) {
        // Recipient i + 1 gets the result code that stands i places after KRFiltr1.
        wyniki.append({lista.at(i), KodWyniku(KRFiltr1 + i), kBezKomunikatu});
    }
    // The last recipient's filter goes out once more, this time carrying the completion message.
    wyniki.append({lista.last(), KRFiltr5, tr("Konfiguracja zdarzeń odczytana.")});
    return wyniki;
}
