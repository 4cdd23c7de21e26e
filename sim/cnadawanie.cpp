#include "cnadawanie.h"

#include "clacze.h"

#include <algorithm>

namespace
{
constexpr qint64 maksWyjscie = 256 * 1024; // replies nobody reads are not kept for ever
constexpr qint64 kNsWMs = 1000000;
constexpr qint64 kOknoNs = 2 * kNsWMs; // how far a paced wire writes ahead
} // namespace

CNadawanie::CNadawanie(QObject *parent) : QObject(parent)
{
    zegar.start();
    zegarPompy.setSingleShot(true);
    zegarPompy.setTimerType(Qt::PreciseTimer);
    connect(&zegarPompy, &QTimer::timeout, this, &CNadawanie::pompuj);
}

void CNadawanie::ustawPorcje(int bajtow, int przerwaMs)
{
    porcja = bajtow;
    przerwaPorcjiMs = przerwaMs;
}

qint64 CNadawanie::koniecKolejki() const
{
    return kolejka.isEmpty() ? teraz() : std::max(teraz(), kolejka.last().termin);
}

bool CNadawanie::dodaj(const QByteArray &bajty, qint64 termin)
{
    if (bajty.isEmpty())
        return true;
    if (bajtowWKolejce + bajty.size() > maksWyjscie)
        return false;
    const bool bezczynna = kolejka.isEmpty() && !zegarPompy.isActive();
    kolejka.append(DoWyslania{bajty, termin});
    bajtowWKolejce += bajty.size();
    if (bezczynna)
        pompuj();
    return true;
}

void CNadawanie::wyczysc()
{
    kolejka.clear();
    bajtowWKolejce = 0;
    zegarPompy.stop();
}

void CNadawanie::pompuj()
{
    while (!kolejka.isEmpty()) {
        if (!lacze || !lacze->polaczone()) {
            wyczysc();
            return;
        }
        DoWyslania &d = kolejka.first();
        const qint64 terazNs = zegar.nsecsElapsed();
        qint64 czekajNs = d.termin * kNsWMs - terazNs;
        // A wire idle for a while starts afresh; one a little behind catches
        // up, so timer delays do not add up to a slower line.
        if (predkosc > 0 && liniaWolnaOdNs < terazNs - kOknoNs)
            liniaWolnaOdNs = terazNs;
        if (predkosc > 0)
            czekajNs = std::max(czekajNs, liniaWolnaOdNs - terazNs);
        if (czekajNs > 0) {
            zegarPompy.start(int((czekajNs + kNsWMs - 1) / kNsWMs));
            return;
        }
        QByteArray kawalek = porcja > 0 ? d.bajty.left(porcja) : d.bajty;
        // A paced wire takes the bytes it can send by two milliseconds from now.
        if (predkosc > 0)
            kawalek.truncate(int(
                std::max<qint64>(1, (terazNs + kOknoNs - liniaWolnaOdNs) * predkosc / 10 / (1000 * kNsWMs))));
        const qint64 n = lacze->zapisz(kawalek);
        if (n < 0) { // the line went down meanwhile
            wyczysc();
            return;
        }
        if (n == 0) { // the reader is behind: try again shortly
            zegarPompy.start(10);
            return;
        }
        if (predkosc > 0)
            liniaWolnaOdNs += n * 10 * 1000 * kNsWMs / predkosc;
        d.bajty.remove(0, int(n));
        bajtowWKolejce -= n;
        if (d.bajty.isEmpty())
            kolejka.removeFirst();
        if (porcja > 0 && !kolejka.isEmpty()) {
            zegarPompy.start(przerwaPorcjiMs);
            return;
        }
    }
}
