#include "szyfrowaniehasla.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

namespace
{
constexpr int kDlugoscSzyfru = 20;
}

QByteArray szyfrujHaslo(const QByteArray &dane, const QByteArray &klucz)
{
    if (dane.isEmpty() || klucz.isEmpty()) {
        return {};
    }
    QByteArray wydluzone = dane.left(kDlugoscSzyfru);
    if (wydluzone.size() < kDlugoscSzyfru) {
        // Seeded with the time on every call, as stored files were written:
        // two saves within one second give the same bytes.
        std::srand(static_cast<unsigned>(std::time(nullptr)));
        while (wydluzone.size() < kDlugoscSzyfru) {
            wydluzone.append(static_cast<char>(std::rand() % 94 + 32));
        }
    }
    QByteArray wynik(kDlugoscSzyfru, '\0');
    for (int i = 0; i < kDlugoscSzyfru; ++i) {
        // The keys in use have 20 bytes; a shorter one repeats rather than
        // leaving bytes in the clear.
        wynik[i] = static_cast<char>(wydluzone.at(i) ^ klucz.at(i % klucz.size()));
    }
    return wynik;
}

QByteArray deszyfrujHaslo(const QByteArray &zaszyfrowane, const QByteArray &klucz, int dlugosc)
{
    if (klucz.isEmpty()) {
        return {};
    }
    const int ile = std::min({dlugosc, int(zaszyfrowane.size()), kDlugoscSzyfru});
    QByteArray wynik;
    for (int i = 0; i < ile; ++i) {
        wynik.append(static_cast<char>(zaszyfrowane.at(i) ^ klucz.at(i % klucz.size())));
    }
    return wynik;
}
