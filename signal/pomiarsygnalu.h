#pragma once

#include <QtGlobal>

// One signal-quality poll: the +CSQ values as the modem gave them and the
// level in dBm they stand for.
struct PomiarSygnalu {
    static constexpr int kBrak = -1;          // no value in the reply
    static constexpr int kBrakPoziomu = -999; // no level: no reply values, or rssi 99 "not known"

    qint64 czasMs = 0; // ms since the epoch
    int rssi = kBrak;  // as received
    int ber = kBrak;   // bit error rate class as received (99: not known)
    int dbm = kBrakPoziomu;

    bool maPoziom() const { return dbm != kBrakPoziomu; }

    // The +CSQ rssi as a level in dBm: 0 is -113 or less, 31 is -51 or more,
    // 2 dB per step between; kBrakPoziomu for 99 (not known) and anything
    // outside 0..31.
    static constexpr int poziomDbm(int rssi) { return rssi < 0 || rssi > 31 ? kBrakPoziomu : 2 * rssi - 113; }
};
