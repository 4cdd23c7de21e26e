#pragma once

#include <QByteArray>
#include <QString>

// Text as the transmitter can hold it. It stores and returns the bytes it gets,
// Latin-1 read, so every text the tool sends, typed, pasted, loaded from a
// profile or written by the command line, is made Latin-1 by the one rule
// below, and the editors make typed text so as it enters.
namespace Transliteracja
{

// Text as it goes out: a Polish letter outside Latin-1 becomes its base
// letter (ą→a, Ł→L) and every other character outside Latin-1 (including one
// written as a surrogate pair) is left out. Each replaced character is added
// once to `zamienione` and each left-out one to `pominiete` (when given), in
// order of first appearance.
QString naLatin1(const QString &tekst, QString *zamienione = nullptr, QString *pominiete = nullptr);

// naLatin1 of the text as Latin-1 bytes: what every command writes.
QByteArray latin1(const QString &tekst);

// The text a read returns once `tekst` was written: the Latin-1 bytes sent,
// read back by the reply decoder (so "Ó" followed by a no-break space, D3 A0,
// returns as one UTF-8 letter). What the tool records as written.
QString poZapisie(const QString &tekst);

} // namespace Transliteracja
