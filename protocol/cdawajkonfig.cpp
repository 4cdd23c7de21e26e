#include "cdawajkonfig.h"

#include "wzorcewyniku.h"

#include <QRegularExpression>

namespace
{
constexpr int kAdresatow = 5;
constexpr int kWejsc = 5;
constexpr int kWartosci = 3 * kAdresatow + 5 + kWejsc * kAdresatow;
const QChar kPoczatekTekstu(0x1C);
const QChar kKoniecTekstu(0x1E);

QString wzorzecTokenu(int wejscie, int adresat)
{
    return QStringLiteral("I%1%2").arg(wejscie).arg(adresat) + kPoczatekTekstu + QStringLiteral(".*?") +
           kKoniecTekstu;
}

// Appends the captures of the first match, or nothing.
void dopiszPrzechwycenia(QStringList &lista, const QString &tekst, const QString &wzorzec)
{
    const QRegularExpressionMatch m = QRegularExpression(wzorzec).match(tekst);
    if (m.hasMatch()) {
        for (int i = 1; i <= m.lastCapturedIndex(); ++i) {
            lista.append(m.captured(i));
        }
    }
}
} // namespace

CdawajKonfig::CdawajKonfig(QObject *parent) : QObject(parent)
{
    rozkaz = QByteArrayLiteral("CONFIG");
    czasOczekiwania = 10000;
    podtrzymujDostep = true;
    QString wzorzec = QStringLiteral("Aktualna konfiguracja: ");
    for (int a = 1; a <= kAdresatow; ++a) {
        wzorzec += QStringLiteral("TEL%1:\\+[0-9]{0,12},AKT:[0-1],IO:[0-1]{0,5};").arg(a);
    }
    wzorzec += QStringLiteral("ILE:[0-9]*,OKNO:[1-6]{1};PIN:[0-9]*;JEZYK:[0-9]*;HASLO:.*?;\\r\\n");
    for (int w = 1; w <= kWejsc; ++w) {
        for (int a = 1; a <= kAdresatow; ++a) {
            wzorzec += wzorzecTokenu(w, a);
        }
    }
    wzorzec += QStringLiteral("\r\n");
    kluczAkceptacji = wzorzec;
    kluczBledu = QStringLiteral("ERROR");
}

QStringList CdawajKonfig::rozbierzOdpowiedz()
{
    QStringList lista;
    for (int a = 1; a <= kAdresatow; ++a) {
        dopiszPrzechwycenia(lista, odpowiedz,
                            QStringLiteral("TEL%1:\\+([0-9]{0,12}),AKT:([0-1]),IO:([0-1]{0,5});").arg(a));
    }
    dopiszPrzechwycenia(lista, odpowiedz, QStringLiteral("ILE:([0-9]*),OKNO:([1-6]{1});PIN:([0-9]*);"));
    dopiszPrzechwycenia(lista, odpowiedz, QStringLiteral("JEZYK:([0-9]*);HASLO:(.*?);"));
    for (int w = 1; w <= kWejsc; ++w) {
        for (int a = 1; a <= kAdresatow; ++a) {
            dopiszPrzechwycenia(lista, odpowiedz, QLatin1Char('(') + wzorzecTokenu(w, a) + QLatin1Char(')'));
        }
    }
    return lista;
}

QVector<WynikPolecenia> CdawajKonfig::dawajWyniki(const QStringList &lista)
{
    // A reply missing any piece cannot be placed value by value: report nothing.
    if (lista.size() != kWartosci) {
        return {};
    }
    QVector<WynikPolecenia> wyniki;
    for (int a = 1; a <= kAdresatow; ++a) {
        const int i = 3 * (a - 1);
        wyniki.append({lista.at(i), a, kBezKomunikatu});
        wyniki.append({lista.at(i + 1), 5 + a, kBezKomunikatu});
        wyniki.append({lista.at(i + 2), 10 + a, kBezKomunikatu});
    }
    wyniki.append({lista.at(15), 31, kBezKomunikatu});
    wyniki.append({QString::number(lista.at(16).toInt() - 1), 32, kBezKomunikatu});
    // lista.at(17), the PIN, is not reported.
    wyniki.append({lista.at(18), 53, kBezKomunikatu});
    wyniki.append({lista.at(19), 54, kBezKomunikatu});
    for (int i = 20; i < kWartosci; ++i) {
        wyniki.append({lista.at(i), 55, kBezKomunikatu});
    }
    wyniki.append({lista.last(), 55, tr("Konfiguracja telefonów odczytana.")});
    return wyniki;
}
