/*
 * Classifies the front of the received bytes as an incomplete request, a whole request of known
 * length, or garbage. Outside message text, ocen skips leading CR/LF and then tries these in turn:
 * AT commands ended by CR, fixed words, ';'-closed prefixes, and 'I' plus a digit closed by
 * koniecTekstu. When none of them is complete yet, it keeps waiting only while the bytes are still
 * a prefix of some request.
 */
#include "dzielnikzadan.h"

#include "znakiramki.h"

namespace
{

// Matched without any terminator, so the whole request is the word itself; "WERSJA;" carries its
// own ';'.
const char *const slowaStale[] = {"CONFIG", "KODY", "WYLACZ", "JEZYKI", "WERSJA;"};
// Requests that run up to the first ';'.
const char *const poczatkiDoSrednika[] = {"TEL", "ILE:", "PIN:", "DOST:", "HASLO:", "JEZYK:"};

constexpr char ctrlZ = 0x1a;
constexpr char esc = 0x1b;
using znakiRamki::koniecTekstu;

bool cyfra(char c)
{
    return c >= '0' && c <= '9';
}

// Searches the whole buffer from pomin and counts up to and including the terminator. For
// "\r\nTEL123;" with pomin 2, ';' sits at index 8, so dlugosc is 7. With no terminator yet the
// result stays Niepelne.
DzielnikZadan::Ocena zadanieDo(const QByteArray &b, int pomin, char koniec)
{
    DzielnikZadan::Ocena o;
    o.pomin = pomin;
    const int i = b.indexOf(koniec, pomin);
    if (i >= 0) {
        o.rodzaj = DzielnikZadan::Zadanie;
        o.dlugosc = i - pomin + 1;
    }
    return o;
}

} // namespace

DzielnikZadan::Ocena DzielnikZadan::ocen(const QByteArray &bufor, bool trescSms)
{
    if (trescSms) {
        Ocena o;
        for (int i = 0; i < bufor.size(); ++i) {
            // The terminator belongs to the request, and pomin stays 0 because CR/LF here are part
            // of the text.
            if (bufor.at(i) == ctrlZ || bufor.at(i) == esc) {
                o.rodzaj = Zadanie;
                o.dlugosc = i + 1;
                break;
            }
        }
        return o;
    }

    int p = 0;
    while (p < bufor.size() && (bufor.at(p) == '\r' || bufor.at(p) == '\n'))
        ++p;
    Ocena o;
    o.pomin = p;
    const QByteArray reszta = bufor.mid(p);
    if (reszta.isEmpty())
        return o;

    const char c0 = reszta.at(0);
    // A lone 'A' may still become AT, so it waits; any other second byte makes it garbage.
    if (c0 == 'A' || c0 == 'a') {
        if (reszta.size() == 1)
            return o;
        if (reszta.at(1) == 'T' || reszta.at(1) == 't')
            return zadanieDo(bufor, p, '\r');
        o.rodzaj = Smiec;
        return o;
    }
    for (const char *slowo : slowaStale) {
        if (reszta.startsWith(slowo)) {
            o.rodzaj = Zadanie;
            o.dlugosc = int(qstrlen(slowo));
            return o;
        }
    }
    for (const char *poczatek : poczatkiDoSrednika) {
        if (reszta.startsWith(poczatek))
            return zadanieDo(bufor, p, ';');
    }
    if (c0 == 'I' && reszta.size() >= 2 && cyfra(reszta.at(1)))
        return zadanieDo(bufor, p, koniecTekstu);

    // Not whole yet: is it still the beginning of some request?
    if (c0 == 'I' && reszta.size() == 1)
        return o;
    for (const char *slowo : slowaStale)
        if (QByteArray(slowo).startsWith(reszta))
            return o;
    for (const char *poczatek : poczatkiDoSrednika)
        if (QByteArray(poczatek).startsWith(reszta))
            return o;
    o.rodzaj = Smiec;
    return o;
}
