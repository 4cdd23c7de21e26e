#pragma once

#include <QByteArray>
#include <QString>

// Text as the transmitter can hold it. It stores and returns the bytes it gets,
// Latin-1 read, so every text the tool sends is made Latin-1 first, and the
// editors make typed text so as it enters.
namespace Transliteracja
{

// Text as the transmitter stores it: Polish letters outside Latin-1 become
// their base letters (ą→a, Ł→L), every other character outside Latin-1
// (including one written as a surrogate pair) becomes a single '?'.
QString naLatin1(const QString &tekst);

// Text as an editor accepts it while it is typed or pasted: Polish letters
// outside Latin-1 become their base letters as in naLatin1, and every other
// character outside Latin-1 is left out instead of becoming '?'. Each
// replaced character is added once to `zamienione` and each left-out one to
// `pominiete` (when given), in order of first appearance.
QString doWpisania(const QString &tekst, QString *zamienione = nullptr, QString *pominiete = nullptr);

// naLatin1 of the text as Latin-1 bytes: what every command writes.
QByteArray latin1(const QString &tekst);

// What naLatin1 changes in `tekst`, each replaced character once in order of
// its first appearance ("ż→z, –→?"); empty when nothing changes.
QString opisZamian(const QString &tekst);

} // namespace Transliteracja
