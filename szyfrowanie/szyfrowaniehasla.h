#pragma once

#include <QByteArray>

// Scrambling of remembered passwords in the settings file. Not encryption: it
// only keeps a password from being read at a glance. The format is fixed by the
// files already stored: 20 bytes, the plain text padded with printable filler
// and XORed with a 20-byte key; only the stored length recovers the plain text.

// Scrambles `dane` with `klucz`. Empty data (or an empty key) gives an empty
// result; otherwise the result is always 20 bytes, and data longer than 20
// bytes keeps its first 20.
QByteArray szyfrujHaslo(const QByteArray &dane, const QByteArray &klucz);

// Recovers the first `dlugosc` bytes of a scrambled password. Never reads past
// the stored bytes, the 20 scrambled positions or the key: it returns at most
// min(dlugosc, stored bytes, 20) bytes, and nothing for a negative length.
QByteArray deszyfrujHaslo(const QByteArray &zaszyfrowane, const QByteArray &klucz, int dlugosc);
