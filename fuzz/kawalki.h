#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>

// Cuts received bytes into the pieces a serial line might deliver them in.
// The lengths (1 to maksDlugosc) follow a small generator seeded by `ziarno`,
// so a fuzzer moves every boundary by changing one byte.
QList<QByteArray> pokrojNaKawalki(const QByteArray &dane, quint8 ziarno, int maksDlugosc);

// A broken promise ends the run at once: libFuzzer keeps the input that did it.
void wymagaj(bool warunek);

// What a harness reads from the fuzzer's input after its first `naglowek`
// bytes (which pick a mode or seed the cuts). Callers check that the input
// holds the header.
QByteArray resztaWejscia(const uint8_t *dane, size_t rozmiar, size_t naglowek);

// Writes `tresc` over the file at `sciezka`; a file that cannot be written
// ends the run, since the harness would otherwise test nothing.
void zapiszPlik(const QString &sciezka, const QByteArray &tresc);
