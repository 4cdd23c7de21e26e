// The simulator's request framer on bytes from the line, cut into arbitrary
// pieces, with every request it cuts out handled by the device model, as the
// simulator does. Byte 0 seeds the cuts and, in its top bit, starts the
// transmitter application; the rest is the line.

#include "kawalki.h"

#include "cmodelurzadzenia.h"
#include "dzielnikzadan.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dane, size_t rozmiar)
{
    if (rozmiar < 1)
        return 0;
    CModelUrzadzenia model;
    model.ustawAplikacje((dane[0] & 0x80) != 0);
    const QByteArray linia = resztaWejscia(dane, rozmiar, 1);

    QByteArray bufor;
    for (const QByteArray &kawalek : pokrojNaKawalki(linia, dane[0] & 0x7f, 64)) {
        bufor += kawalek;
        for (;;) {
            const DzielnikZadan::Ocena o = DzielnikZadan::ocen(bufor, model.czekaNaTrescSms());
            // Whatever the verdict, it stays inside what was received.
            wymagaj(o.pomin >= 0 && o.dlugosc >= 0 && o.pomin + o.dlugosc <= bufor.size());
            if (o.rodzaj == DzielnikZadan::Zadanie) {
                wymagaj(o.dlugosc > 0);
                const QByteArray zadanie = bufor.mid(o.pomin, o.dlugosc);
                bufor.remove(0, o.pomin + o.dlugosc);
                model.obsluz(zadanie);
            } else if (o.rodzaj == DzielnikZadan::Smiec) {
                wymagaj(o.pomin < bufor.size());
                bufor.remove(0, o.pomin + 1);
            } else {
                bufor.remove(0, o.pomin);
                break;
            }
        }
    }
    return 0;
}
