#pragma once

// What a signal level means for the transmitter.
//
// The edges lie on the +CSQ rssi steps (3GPP TS 27.007 maps rssi n to
// 2n - 113 dBm): rssi 4 (-105 dBm), 10 (-93 dBm) and 15 (-83 dBm). They follow
// the rule of thumb that GSM modem application notes give installers for the
// CSQ value: below 10 marginal, 10 to 14 workable, 15 and above good; below
// rssi 4 a GSM connection rarely holds at all. Each edge value itself counts
// to the lower band, one step on the cautious side.
enum PasmoSygnalu {
    PSBrak = 0,         // no level
    PSNieuzyteczny = 1, // below -105 dBm
    PSSlaby = 2,        // -105 to -93 dBm
    PSSredni = 3,       // -92 to -83 dBm
    PSDobry = 4,        // above -83 dBm
};

constexpr int kGranicaNieuzyteczny = -105; // levels below it are unusable
constexpr int kGranicaSlaby = -93;         // up to it: weak
constexpr int kGranicaSredni = -83;        // up to it: fair; above: good

PasmoSygnalu pasmoSygnalu(int dbm);
