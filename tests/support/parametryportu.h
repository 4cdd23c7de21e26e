#pragma once

#include "rsinit.h"

// The worker's port parameters for a pseudo-terminal or the simulator at
// `sciezka`: 115200 baud, 8N1, no flow control.
inline RSInit parametryPortu(const QString &sciezka)
{
    RSInit init;
    init.nazwaPortu = sciezka;
    init.baudRate = 115200;
    return init;
}
