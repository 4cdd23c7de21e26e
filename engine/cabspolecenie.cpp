#include "cabspolecenie.h"

#include <chrono>

CAbsPolecenie::~CAbsPolecenie() = default;

double CAbsPolecenie::czasTrwaniaMs() const
{
    return double(czasKonca - czasStartu) / 1000000.0;
}

qint64 CAbsPolecenie::terazNs()
{
    using namespace std::chrono;
    return duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
}
