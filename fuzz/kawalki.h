#pragma once

#include <QByteArray>
#include <QList>

// Cuts received bytes into the pieces a serial line might deliver them in.
// The lengths (1 to maksDlugosc) follow a small generator seeded by `ziarno`,
// so a fuzzer moves every boundary by changing one byte.
QList<QByteArray> pokrojNaKawalki(const QByteArray &dane, quint8 ziarno, int maksDlugosc);
