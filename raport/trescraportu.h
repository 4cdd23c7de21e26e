#pragma once

#include "daneraportu.h"

#include <QString>

class QTranslator;

// Builds the configuration report as one self-contained HTML document: the
// same text for a PDF, a printer or a file. The language is the report's own
// ("pl" or "en"), independent of the translators installed in the program.
class TrescRaportu
{
public:
    static QString html(const DaneRaportu &dane, const QString &jezyk);

    // SHA-256 of the compact JSON of the full profile of `konfiguracja` (keys
    // in alphabetical order), with every text as the transmitter holds it
    // after the wire's character rules (the form diff compares), all 64 hex
    // digits in lower case, the form the site register stores and lists. The
    // same configuration always gives the same text, so a printed page can be
    // matched to a saved profile and to the register's visit.
    static QString odcisk(const DaneKonfiguracji &konfiguracja);

    // The SIM state in a modem's answer to "AT+CPIN?" as the report shows it
    // ("READY", "SIM PIN"); the answer itself when it holds no "+CPIN: " line.
    static QString stanKartySim(const QString &odpowiedz);

    // This tool's version, as the report's header shows it.
    static QString wersjaNarzedzia();

    // The languages a report can be made in.
    static bool znanyJezyk(const QString &jezyk);
};
