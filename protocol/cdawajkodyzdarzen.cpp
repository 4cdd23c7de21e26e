#include "cdawajkodyzdarzen.h"

#include "zdarzenie.h"

#include <QRegularExpression>

namespace
{
constexpr int kAdresatow = 5;

// "008-<flaga>,009-<flaga>,…,215-<flaga>" with the flag pattern given.
QString wzorzecFlag(const QString &flaga)
{
    QStringList pary;
    for (const QString &kod : kodyZdarzen()) {
        pary.append(kod + QLatin1Char('-') + flaga);
    }
    return pary.join(QLatin1Char(','));
}
} // namespace

CDawajKodyZdarzen::CDawajKodyZdarzen(QObject *parent) : QObject(parent)
{
    rozkaz = QByteArrayLiteral("KODY");
    czasOczekiwania = 10000;
    podtrzymujDostep = true;
    const QString grupa = wzorzecFlag(QStringLiteral("[0-1]")) + QLatin1Char(';');
    QString wzorzec = QStringLiteral("Aktualna konfiguracja kodow zdarzen: ");
    for (int a = 1; a <= kAdresatow; ++a) {
        wzorzec += QStringLiteral("TEL%1:").arg(a) + grupa;
    }
    kluczAkceptacji = wzorzec + QStringLiteral("\\r\\n");
    kluczBledu = QStringLiteral("ERROR");
}

QStringList CDawajKodyZdarzen::rozbierzOdpowiedz()
{
    const QString flagi = wzorzecFlag(QStringLiteral("([0-1])"));
    QStringList lista;
    for (int a = 1; a <= kAdresatow; ++a) {
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("TEL%1:").arg(a) + flagi).match(odpowiedz);
        if (m.hasMatch()) {
            QString filtr;
            for (int i = 1; i <= m.lastCapturedIndex(); ++i) {
                filtr += m.captured(i);
            }
            lista.append(filtr);
        }
    }
    return lista;
}

QVector<WynikPolecenia> CDawajKodyZdarzen::dawajWyniki(const QStringList &lista)
{
    // Without all five groups the filters cannot be told apart by recipient.
    if (lista.size() != kAdresatow) {
        return {};
    }
    QVector<WynikPolecenia> wyniki;
    for (int i = 0; i < kAdresatow; ++i) {
        wyniki.append({lista.at(i), 26 + i, kBezKomunikatu});
    }
    wyniki.append({lista.last(), 30, tr("Konfiguracja zdarzeń odczytana.")});
    return wyniki;
}
