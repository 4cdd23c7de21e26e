/*
 * Moves the configuration record between the record and the settings file, one key per value. The
 * two klucz helpers build each recipient's and each input's key name. wczytaj overwrites every
 * field it reads and clamps each number into the range the rest of the tool accepts. zapisz writes
 * every record key, and writes the password keys empty unless remembering was asked for.
 */
#include "danewustawieniach.h"

#include "kluczeszyfru.h"
#include "kluczeustawien.h"

#include <QSettings>

// The index is appended as decimal digits with no separator, so ("dane/tel", 3) gives "dane/tel3".
QString DaneWUstawieniach::klucz(const char *prefiks, int n)
{
    return QLatin1String(prefiks) + QString::number(n);
}

// Both indices are joined without a separator, so ("dane/czyIOaktywny", 1, 0) gives
// "dane/czyIOaktywny10". A pair of indices stays distinct only while each index is a single digit.
QString DaneWUstawieniach::klucz(const char *prefiks, int n, int m)
{
    return QLatin1String(prefiks) + QString::number(n) + QString::number(m);
}

void DaneWUstawieniach::wczytaj(const QSettings &u, DaneKonfiguracji &dane)
{
    // A hand-edited or damaged file may hold anything: every number is kept to
    // what the panels and the write commands can take (the SMS limit is a count,
    // the time window one of six, the input row one of five, the password 20 long).
    dane.ile = qMax(0, u.value(QStringLiteral("dane/ile")).toInt());
    // A missing key reads as 0, which the clamp raises to 1. This is the one field here whose
    // missing value does not stay 0.
    dane.okno = qBound(1, u.value(QStringLiteral("dane/okno")).toInt(), 6);
    for (int n = 0; n < DaneKonfiguracji::kLiczbaAdresatow; ++n) {
        DaneAdresata &a = dane.adresaci[n];
        a.aktywny = u.value(klucz("dane/aktywny", n)).toBool();
        a.tel = u.value(klucz("dane/tel", n)).toString();
        a.zdarzenia = u.value(klucz("dane/zdarzenia", n)).toString();
        // The index is clamped to a valid input row, so a stored 9 with five inputs becomes 4.
        a.indeksListyIO =
            qBound(0, u.value(klucz("dane/indeksListyIO", n)).toInt(), DaneAdresata::kLiczbaWejsc - 1);
        for (int m = 0; m < DaneAdresata::kLiczbaWejsc; ++m) {
            a.czyIOaktywny[m] = u.value(klucz("dane/czyIOaktywny", n, m)).toBool();
            a.trescIOsmsa[m] = u.value(klucz("dane/trescIOsmsa", n, m)).toString();
        }
    }
    // Clamped to a recipient index, the same way as indeksListyIO.
    dane.listaNR =
        qBound(0, u.value(QStringLiteral("dane/listaNR")).toInt(), DaneKonfiguracji::kLiczbaAdresatow - 1);
    dane.genialneHaslo = u.value(QStringLiteral("dane/GenialneHaslo")).toByteArray();
    // The length is clamped to the key length on its own; the stored bytes are read as they are.
    dane.dlugoscHasla =
        qBound(0, u.value(QStringLiteral("dane/StanOknaUstt")).toInt(), KluczeSzyfru::kDlugoscKlucza);
    dane.wOgolePytajOHaslo = u.value(KluczUstawien::pytajOHaslo()).toBool();
}

void DaneWUstawieniach::zapisz(QSettings &u, const DaneKonfiguracji &dane, bool zapamietajHaslo)
{
    u.setValue(QStringLiteral("dane/ile"), dane.ile);
    u.setValue(QStringLiteral("dane/okno"), dane.okno);
    u.setValue(QStringLiteral("dane/listaNR"), dane.listaNR);
    for (int n = 0; n < DaneKonfiguracji::kLiczbaAdresatow; ++n) {
        const DaneAdresata &a = dane.adresaci[n];
        u.setValue(klucz("dane/aktywny", n), a.aktywny);
        u.setValue(klucz("dane/tel", n), a.tel);
        u.setValue(klucz("dane/zdarzenia", n), a.zdarzenia);
        u.setValue(klucz("dane/indeksListyIO", n), a.indeksListyIO);
        for (int m = 0; m < DaneAdresata::kLiczbaWejsc; ++m) {
            u.setValue(klucz("dane/czyIOaktywny", n, m), a.czyIOaktywny.value(m));
            u.setValue(klucz("dane/trescIOsmsa", n, m), a.trescIOsmsa.value(m));
        }
    }
    // The length is cleared together with the bytes, so a later wczytaj reads a length of 0.
    if (zapamietajHaslo) {
        u.setValue(QStringLiteral("dane/GenialneHaslo"), dane.genialneHaslo);
        u.setValue(QStringLiteral("dane/StanOknaUstt"), dane.dlugoscHasla);
    } else {
        u.setValue(QStringLiteral("dane/GenialneHaslo"), QByteArray());
        u.setValue(QStringLiteral("dane/StanOknaUstt"), 0);
    }
    // This key comes from KluczUstawien because other parts of the tool read it as well.
    u.setValue(KluczUstawien::pytajOHaslo(), dane.wOgolePytajOHaslo);
    u.setValue(QStringLiteral("dane/zapamietajHasloWPytaniu"), dane.zapamietajHasloWPytaniu);
}
