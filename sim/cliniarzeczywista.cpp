#include "cliniarzeczywista.h"

#include <algorithm>

namespace
{
constexpr int kMaksKawalek = 64;
constexpr int kMaksPrzerwaMs = 20;
// How often an unsolicited line slips in where one may, in percent.
constexpr int kSzansaNiezamawianej = 15;

// Where a modem may put an unsolicited line inside its reply: after the end
// of a line that holds text, except after a "+CMGL:" header (its message text
// follows as one record). Never after the CR LF that opens a response or a
// result code: a modem writes "\r\nOK\r\n" whole, and does not wedge a line
// between its opening CR LF and the code.
QVector<int> granice(const QByteArray &odpowiedz)
{
    QVector<int> wynik;
    int poczatekLinii = 0;
    for (int i = odpowiedz.indexOf("\r\n"); i >= 0; i = odpowiedz.indexOf("\r\n", poczatekLinii)) {
        const QByteArray linia = odpowiedz.mid(poczatekLinii, i - poczatekLinii);
        poczatekLinii = i + 2;
        if (!linia.isEmpty() && !linia.startsWith("+CMGL:") && poczatekLinii < odpowiedz.size())
            wynik << poczatekLinii;
    }
    return wynik;
}
} // namespace

QByteArray CLiniaRzeczywista::liniaCmti(int indeks)
{
    return QByteArrayLiteral("\r\n+CMTI: \"SM\",") + QByteArray::number(indeks) + QByteArrayLiteral("\r\n");
}

QByteArray CLiniaRzeczywista::niezamawiana(QRandomGenerator &g)
{
    return g.bounded(2) == 0 ? QByteArrayLiteral("\r\n+CREG: 1\r\n") : QByteArrayLiteral("\r\nRING\r\n");
}

QVector<CLiniaRzeczywista::Kawalek> CLiniaRzeczywista::potnij(const QByteArray &odpowiedz, bool modemowa)
{
    QVector<Kawalek> wynik;
    if (odpowiedz.isEmpty())
        return wynik;
    if (int(los.bounded(100)) < kSzansaNiezamawianej)
        wynik << Kawalek{niezamawiana(los), int(los.bounded(kMaksPrzerwaMs + 1))};
    QVector<int> wstawki;
    if (modemowa) {
        for (int g : granice(odpowiedz))
            if (int(los.bounded(100)) < kSzansaNiezamawianej)
                wstawki << g;
    }
    int od = 0;
    while (od < odpowiedz.size()) {
        int dlugosc = 1 + int(los.bounded(kMaksKawalek));
        // An unsolicited line goes between two pieces, so a piece ends there.
        for (int g : qAsConst(wstawki))
            if (g > od && g < od + dlugosc)
                dlugosc = g - od;
        wynik << Kawalek{odpowiedz.mid(od, dlugosc), int(los.bounded(kMaksPrzerwaMs + 1))};
        od += dlugosc;
        if (wstawki.contains(od))
            wynik << Kawalek{niezamawiana(los), int(los.bounded(kMaksPrzerwaMs + 1))};
    }
    return wynik;
}

QByteArray CLiniaRzeczywista::smiec()
{
    static const char znaki[] = {'\xff', '\xfe', '\x80', '#', '~', '?', '\x7f', 'x'};
    QByteArray wynik(1, '\0');
    const int n = 1 + int(los.bounded(6));
    for (int i = 0; i < n; ++i)
        wynik += znaki[los.bounded(int(sizeof znaki))];
    return wynik;
}

QVector<CLiniaRzeczywista::Kawalek> CLiniaRzeczywista::zaszum(const QByteArray &odpowiedz)
{
    // Noise gets a pause on both sides, so it arrives as a read of its own,
    // the way a burst of line noise does.
    constexpr int kPrzerwaSzumu = 5;
    // Before the reply: garbage that reaches the reader, then a NUL-led run.
    QVector<Kawalek> wynik{Kawalek{smiec().mid(1) + smiec(), 0}};
    QVector<int> ciecia;
    const int ile = odpowiedz.size() > 1 ? 1 + int(los.bounded(2)) : 0;
    for (int i = 0; i < ile; ++i)
        ciecia << 1 + int(los.bounded(odpowiedz.size() - 1));
    std::sort(ciecia.begin(), ciecia.end());
    int od = 0;
    for (int c : qAsConst(ciecia)) {
        if (c > od) {
            wynik << Kawalek{odpowiedz.mid(od, c - od), kPrzerwaSzumu};
            od = c;
        }
        wynik << Kawalek{smiec(), kPrzerwaSzumu};
    }
    wynik << Kawalek{odpowiedz.mid(od), kPrzerwaSzumu};
    return wynik;
}

QVector<CLiniaRzeczywista::Kawalek> CLiniaRzeczywista::kawalki(const QByteArray &odpowiedz, bool modemowa,
                                                               bool pociete, bool zaszumiona)
{
    if (!zaszumiona)
        return pociete ? potnij(odpowiedz, modemowa) : QVector<Kawalek>{Kawalek{odpowiedz, 0}};
    QVector<Kawalek> wynik;
    // Noise stays a piece of its own; the reply between it is cut as usual.
    for (const Kawalek &k : zaszum(odpowiedz)) {
        if (!pociete || k.bajty.contains('\0')) {
            wynik << k;
            continue;
        }
        QVector<Kawalek> czesci = potnij(k.bajty, modemowa);
        if (!czesci.isEmpty())
            czesci.first().przerwaMs += k.przerwaMs;
        wynik << czesci;
    }
    return wynik;
}
