#include "kawalki.h"

QList<QByteArray> pokrojNaKawalki(const QByteArray &dane, quint8 ziarno, int maksDlugosc)
{
    QList<QByteArray> kawalki;
    quint32 x = 2654435761u * (ziarno + 1u);
    int od = 0;
    while (od < dane.size()) {
        // xorshift32: cheap, and the same seed always gives the same cuts.
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        const int dlugosc = 1 + int(x % quint32(maksDlugosc));
        kawalki.append(dane.mid(od, dlugosc));
        od += dlugosc;
    }
    return kawalki;
}
