#pragma once

#include "wpisruchu.h"

#include <deque>

// The entries the traffic window shows, held to a number of lines: a whole
// working day of polling every 3 s would otherwise grow without end. When the
// limit is passed the oldest entries go, a tenth of the limit at once, so the
// window is rebuilt now and then rather than with every line.
class CZapisRuchu
{
public:
    static constexpr int kLimitLinii = 5000;

    explicit CZapisRuchu(int limitLinii = kLimitLinii);

    // True when older entries were dropped to make room.
    bool dodaj(const WpisRuchu &wpis);
    void wyczysc();

    const std::deque<WpisRuchu> &wpisy() const { return lista; }
    int linie() const { return suma; }
    int limit() const { return limitLinii; }
    // Lines dropped since the start, for the note at the top of the window.
    qint64 odrzuconeLinie() const { return odrzucone; }

private:
    std::deque<WpisRuchu> lista;
    std::deque<int> linieWpisow;
    int suma = 0;
    qint64 odrzucone = 0;
    int limitLinii;
};
