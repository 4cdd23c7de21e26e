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

    // The path of a write that replaced the whole configuration (the
    // application switched off, the factory reset): `nowa` is the profile
    // JSON the transmitter holds after it.
    static QString calaKonfiguracja() { return QStringLiteral("configuration"); }
};
