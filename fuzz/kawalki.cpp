/*
 * Helpers shared by the fuzz harnesses: a seeded cutter that splits bytes into the pieces a line
 * might deliver, a check that aborts the run, the input past a header, and a file writer.
 */
#include "kawalki.h"

#include <QFile>

#include <cstdlib>

QList<QByteArray> pokrojNaKawalki(const QByteArray &dane, quint8 ziarno, int maksDlugosc)
{
    QList<QByteArray> kawalki;
    // The odd multiplier and the +1 keep x non-zero for every seed from 0 to 255, and xorshift
    // never leaves a non-zero state, so the cuts never collapse into one fixed length.
    quint32 x = 2654435761u * (ziarno + 1u);
    int od = 0;
    while (od < dane.size()) {
        // xorshift32: cheap, and the same seed always gives the same cuts.
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        // With maksDlugosc 64, x % 64 gives 0 to 63, so a piece is 1 to 64 bytes; mid() shortens
        // the last one to what is left.
        const int dlugosc = 1 + int(x % quint32(maksDlugosc));
        kawalki.append(dane.mid(od, dlugosc));
        od += dlugosc;
    }
    return kawalki;
}

void wymagaj(bool warunek)
{
    if (!warunek)
        std::abort();
}

QByteArray resztaWejscia(const uint8_t *dane, size_t rozmiar, size_t naglowek)
{
    return QByteArray(reinterpret_cast<const char *>(dane) + naglowek, int(rozmiar - naglowek));
}

void zapiszPlik(const QString &sciezka, const QByteArray &tresc)
{
    QFile f(sciezka);
    wymagaj(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(tresc);
}
