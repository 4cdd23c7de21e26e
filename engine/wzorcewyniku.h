#pragma once

#include "wynikpolecenia.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

// Shapes shared by the command classes: the wire text in Latin-1, the common
// reply patterns, and the usual ways of reading a reply and of reporting it.
namespace WzorceWyniku
{

// The modem's closing "OK" line, the usual acceptance pattern.
inline const QString kOK = QStringLiteral("\r\nOK\r\n");

// Text as the transmitter stores it: Polish letters outside Latin-1 become
// their base letters (ą→a, Ł→L), every other character outside Latin-1
// (including one written as a surrogate pair) becomes a single '?'.
QString naLatin1(const QString &tekst);

// naLatin1 of the text as Latin-1 bytes: what every command writes.
QByteArray latin1(const QString &tekst);

// What naLatin1 changes in `tekst`, each replaced character once in order of
// its first appearance ("ż→z, –→?"); empty when nothing changes.
QString opisZamian(const QString &tekst);

// [the matched text] when `wzorzec` is found anywhere in `tekst`, otherwise an
// empty list. The pattern is compiled with default options, as the worker does.
QStringList dopasowanie(const QString &tekst, const QString &wzorzec);

// [tak, "1"] when `wzorzec` is found in `tekst`, otherwise [nie, "0"].
QStringList werdykt(const QString &tekst, const QString &wzorzec, const QString &tak, const QString &nie);

// True for a verdict pair whose second element reads as 1.
bool werdyktPozytywny(const QStringList &lista);

// One item: `tak` when `sukces`, otherwise `nie`.
QVector<WynikPolecenia> jedenZ(bool sukces, const WynikPolecenia &tak, const WynikPolecenia &nie);

} // namespace WzorceWyniku
