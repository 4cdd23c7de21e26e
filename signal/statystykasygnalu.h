#pragma once

#include "pomiarsygnalu.h"

// The levels of a stretch of polls summed up; polls without a level count
// only in `braki`.
struct StatystykaSygnalu {
    int obecny = PomiarSygnalu::kBrakPoziomu; // the latest poll's level (may be none)
    int najnizszy = PomiarSygnalu::kBrakPoziomu;
    int najwyzszy = PomiarSygnalu::kBrakPoziomu;
    double sredni = 0; // mean of the levels in dBm
    int zPoziomem = 0; // polls with a level
    int braki = 0;     // polls without one

    bool maPoziomy() const { return zPoziomem > 0; }
};
