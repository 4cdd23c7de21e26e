#pragma once

#include "logkolor.h"
#include "wpisruchu.h"

#include <QCoreApplication>
#include <QString>

// The one place where a traffic entry becomes text: the traffic window's
// transcript and colour, and the line of a connection log or a --trace file,
// which share one format:
//
//   2026-12-13T08:05:07.123Z TX AT+CPIN=***\r
//
// the time in UTC with milliseconds, a tag for the kind of entry (TX, RX,
// REJ, TMO, NOTE) and the text on one line, its control characters named.
class TekstRuchu
{
    Q_DECLARE_TR_FUNCTIONS(TekstRuchu)

public:
    // The colour class the traffic window shows an entry in.
    static LogKolor kolor(RodzajWpisu rodzaj);
    // The entry as the traffic window's running transcript has always shown
    // it: "\n<ROZKAZ> …\n<ODPOWIEDŹ>\n", "Niezaakceptowano:\n…\n<KLUCZ> …",
    // "TIMEOUT(… ms): …", "\n<STAN> …"; received text as it came. The tags
    // are in the interface's language; the files' tags (liniaPliku) are not.
    static QString tekstOkna(const WpisRuchu &wpis);
    // One line of a log or trace file, without its line end.
    static QString liniaPliku(const WpisRuchu &wpis);
    static QString znacznik(RodzajWpisu rodzaj);

    // The text on one line with every control character named
    // (ZnakiSterujace), CR and LF as \r and \n.
    static QString jednaLinia(const QString &tekst);
    // "<WYNIK> Czas oczekiwania: 0.25 s" for 250 ms.
    static QString naglowekCzasu(float czasMs);
};
