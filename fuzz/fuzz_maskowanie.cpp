// Secret masking of a received or sent stream, cut into arbitrary pieces.
// Byte 0 seeds the cuts; in the rest, byte 0x01 followed by a kind byte puts
// a keyword and a fresh secret into the text. However the text around them
// looks and however it is cut, none of those secrets may reach the log.

#include "kawalki.h"
#include "maskowanie.h"

namespace
{

const char *const kSlowa[] = {
    "DOST:", "DOST:1,", "dost:0,", "HASLO:", ";PIN:", "\r\nPIN:", "AT+CPIN=", "AT#FILEPWD=", "AT#FILEPWD=1,"};
constexpr int kLiczbaSlow = int(sizeof(kSlowa) / sizeof(kSlowa[0]));
// A character no fuzzed text can hold (it is not Latin-1). It stands between
// all characters of every secret, so any piece of a secret that reaches the
// output brings one along.
const QChar kZnakTajny(0x2592);

// Unique, and as long as a real password or more.
QString sekret(int numer)
{
    QString s(kZnakTajny);
    for (const QChar c : QStringLiteral("Sx%1").arg(numer, 4, 10, QLatin1Char('0')))
        s += QString(c) + kZnakTajny;
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dane, size_t rozmiar)
{
    if (rozmiar < 1)
        return 0;
    QString tekst;
    int sekrety = 0;
    for (size_t i = 1; i < rozmiar; ++i) {
        if (dane[i] == 0x01 && i + 1 < rozmiar) {
            tekst += QLatin1String(kSlowa[dane[i + 1] % kLiczbaSlow]) + sekret(sekrety++);
            ++i;
        } else {
            tekst += QChar::fromLatin1(char(dane[i]));
        }
    }

    // Cut by characters, as the worker's decoder hands them over.
    const QByteArray indeksy(tekst.size(), '\0');
    StanMaskowania stan;
    QString wynik;
    int od = 0;
    for (const QByteArray &kawalek : pokrojNaKawalki(indeksy, dane[0], 24)) {
        wynik += zamaskujSekrety(tekst.mid(od, kawalek.size()), &stan);
        od += kawalek.size();
    }
    const QString wCalosci = zamaskujSekrety(tekst);
    wymagaj(!wynik.contains(kZnakTajny) && !wCalosci.contains(kZnakTajny));
    return 0;
}
