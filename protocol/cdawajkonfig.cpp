#include "cdawajkonfig.h"

#include "danekonfiguracji.h"
#include "wzorcewyniku.h"

#include <QRegularExpression>

namespace
{
constexpr int kWejsc = 5;
static_assert(CdawajKonfig::kLiczbaWartosci ==
                  3 * DaneKonfiguracji::kLiczbaAdresatow + 5 + kWejsc * DaneKonfiguracji::kLiczbaAdresatow,
              "the reply's values: the recipients' triples, five single values, the texts");
const QChar kPoczatekTekstu(0x1C);
const QChar kKoniecTekstu(0x1E);

QString wzorzecTokenu(int wejscie, int adresat)
{
    return QStringLiteral("I%1%2").arg(wejscie).arg(adresat) + kPoczatekTekstu + QStringLiteral(".*?") +
           kKoniecTekstu;
}

QString grupa(const QString &wzorzec, bool przechwyc)
{
    return przechwyc ? QLatin1Char('(') + wzorzec + QLatin1Char(')') : wzorzec;
}

// The whole reply from its header on; with `przechwyc` every value is a group,
// in the order of the 45 values.
QString wzorzecOdpowiedzi(bool przechwyc)
{
    QString wzorzec = QStringLiteral("Aktualna konfiguracja: ");
    for (int a = 1; a <= DaneKonfiguracji::kLiczbaAdresatow; ++a) {
        wzorzec += QStringLiteral("TEL%1:\\+%2,AKT:%3,IO:%4;")
                       .arg(a)
                       .arg(grupa(QStringLiteral("[0-9]{0,12}"), przechwyc),
                            grupa(QStringLiteral("[0-1]"), przechwyc),
                            grupa(QStringLiteral("[0-1]{0,5}"), przechwyc));
    }
    wzorzec +=
        QStringLiteral("ILE:%1,OKNO:%2;PIN:%3;JEZYK:%4;HASLO:%5;\\r\\n")
            .arg(grupa(QStringLiteral("[0-9]*"), przechwyc), grupa(QStringLiteral("[1-6]{1}"), przechwyc),
                 grupa(QStringLiteral("[0-9]*"), przechwyc), grupa(QStringLiteral("[0-9]*"), przechwyc),
                 grupa(QStringLiteral(".*?"), przechwyc));
    for (int w = 1; w <= kWejsc; ++w) {
        for (int a = 1; a <= DaneKonfiguracji::kLiczbaAdresatow; ++a) {
            wzorzec += grupa(wzorzecTokenu(w, a), przechwyc);
        }
    }
    return wzorzec + QStringLiteral("\r\n");
}
} // namespace

CdawajKonfig::CdawajKonfig(QObject *parent) : QObject(parent)
{
    rozkaz = QByteArrayLiteral("CONFIG");
    czasOczekiwania = 10000;
    podtrzymujDostep = true;
    kluczAkceptacji = wzorzecOdpowiedzi(false);
    kluczBledu = WzorceWyniku::kBlad;
}

QStringList CdawajKonfig::rozbierzOdpowiedz()
{
    // Every value from the reply's own header and token run: an input text
    // or the password holding "TEL1:+…;" or "ILE:…" cannot stand in for a
    // value, and neither can a line that came before the reply.
    static const QRegularExpression odpowiedzTransmitera(wzorzecOdpowiedzi(true));
    const QRegularExpressionMatch m = odpowiedzTransmitera.match(odpowiedz);
    QStringList lista;
    if (m.hasMatch()) {
        for (int i = 1; i <= m.lastCapturedIndex(); ++i) {
            lista.append(m.captured(i));
        }
    }
    return lista;
}

QVector<WynikPolecenia> CdawajKonfig::dawajWyniki(const QStringList &lista)
{
    // A reply missing any piece cannot be placed value by value: report nothing.
    if (lista.size() != kLiczbaWartosci) {
        return {};
    }
    QVector<WynikPolecenia> wyniki;
    for (int a = 1; a <= DaneKonfiguracji::kLiczbaAdresatow; ++a) {
        const int i = 3 * (a - 1);
        wyniki.append({lista.at(i), KodWyniku(KRNumer1 - 1 + a), kBezKomunikatu});
        wyniki.append({lista.at(i + 1), KodWyniku(KRAktywny1 - 1 + a), kBezKomunikatu});
        wyniki.append({lista.at(i + 2), KodWyniku(KRWejscia1 - 1 + a), kBezKomunikatu});
    }
    wyniki.append({lista.at(kPozycjaIle), KRIle, kBezKomunikatu});
    wyniki.append({QString::number(lista.at(kPozycjaOkna).toInt() - 1), KROkno, kBezKomunikatu});
    // The PIN is not reported.
    wyniki.append({lista.at(kPozycjaJezyka), KRJezykSms, kBezKomunikatu});
    wyniki.append({lista.at(kPozycjaHasla), KRHasloOdczytane, kBezKomunikatu});
    for (int i = kPierwszyTekst; i < kLiczbaWartosci; ++i) {
        wyniki.append({lista.at(i), KRTekstWejscia, kBezKomunikatu});
    }
    wyniki.append({lista.last(), KRTekstWejscia, tr("Konfiguracja telefonów odczytana.")});
    return wyniki;
}
