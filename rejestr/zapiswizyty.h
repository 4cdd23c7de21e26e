#pragma once

#include <QString>

// One field written to the transmitter during a visit: its profile path
// ("recipients[2].number"), the values before and after as compact JSON text
// (PoleProfilu::tekstJson), and the write's own result.
struct ZapisWizyty {
    QString sciezka;
    QString stara;
    QString nowa;
    bool udany = false;
    QString wynik; // the outcome as the tool reported it ("OK", or the reason)
};
