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

// A reply is judged on every piece that arrives, and it may carry user text
// (stored messages, input texts, passwords, the echo of what was typed) and
// unsolicited lines (+CMTI, RING, +CREG) anywhere. So verdicts look only at
// lines framed the way the modem frames its own: CR LF before, CR LF after.
// The patterns below are written with the escapes spelled out, so the
// traffic window shows them readably after "<KLUCZ>".

// What an error line of the modem or of the application holds: ERROR,
// +CME ERROR: … or +CMS ERROR: …
inline const QString kTrescBledu = QStringLiteral("(?:ERROR|\\+CM[ES] ERROR: [^\\r\\n]*)");

// Such an error line alone on its line.
inline const QString kBlad = QStringLiteral("\\r\\n") + kTrescBledu + QStringLiteral("\\r\\n");

// Only a +CME ERROR line.
inline const QString kBladCme = QStringLiteral("\\r\\n\\+CME ERROR: [^\\r\\n]*\\r\\n");

// The modem's information line `linia` (a pattern), then any framed lines
// (unsolicited ones may come between), then the closing OK.
QString liniaIOK(const QString &linia);

// For listings whose every header line is followed by one line of free
// text: `linia` (a pattern) standing alone on a line that is not such a
// text line. The pattern walks the reply from its start line by line, so a
// message reading "OK" or "ERROR" is never taken for the modem's own line.
QString liniaPozaTekstami(const QString &naglowek, const QString &linia);

// The lines of a reply without their line ends; empty lines left out.
QStringList linie(const QString &tekst);

// The first line of `tekst` that begins with `poczatek`, or a null string.
QString linia(const QString &tekst, const QString &poczatek);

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
