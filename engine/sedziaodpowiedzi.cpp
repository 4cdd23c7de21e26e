#include "sedziaodpowiedzi.h"

void SedziaOdpowiedzi::dopisz(const QString &tekst)
{
    bufor += tekst;
    if (bufor.size() > kLimitZnakow)
        bufor.remove(0, bufor.size() - kLimitZnakow);
}

SedziaOdpowiedzi::Werdykt SedziaOdpowiedzi::osadz(const QString &kluczAkceptacji, const QString &kluczBledu)
{
    Werdykt w;
    if (pasuje(wzorAkceptacji, kluczAkceptacji)) {
        w.przyjeta = true;
        w.odpowiedz = bufor;
        bufor.clear();
    }
    if (pasuje(wzorBledu, kluczBledu)) {
        w.odrzucona = true;
        w.odrzucony = bufor;
        bufor.clear();
    }
    return w;
}

bool SedziaOdpowiedzi::pasuje(QRegularExpression &wzor, const QString &klucz)
{
    // Compiled once per pattern text, not on every arrival.
    if (wzor.pattern() != klucz)
        wzor.setPattern(klucz);
    // A broken pattern matches nothing; the command can then only time out.
    return wzor.isValid() && wzor.match(bufor).hasMatch();
}
