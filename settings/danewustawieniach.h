#pragma once

#include "danekonfiguracji.h"

#include <QString>

class QSettings;

// The configuration record's keys in the settings file ("dane/..."). Keys of
// one recipient end in its index N (0..4), keys of one input of a recipient in
// N followed by the input index M, so recipient 2's text of input 4 is kept
// under "dane/trescIOsmsa24".
class DaneWUstawieniach
{
public:
    static QString klucz(const char *prefiks, int n);
    static QString klucz(const char *prefiks, int n, int m);

    // Overwrites the record's fields from the file; missing keys read as 0,
    // false or empty, as they always have.
    static void wczytaj(const QSettings &ustawienia, DaneKonfiguracji &dane);

    // Writes every record key. The remembered password reaches the file only
    // while the user asked for it (zapamietajHaslo); otherwise its keys are
    // written empty with length 0, so an earlier remembered one is erased.
    static void zapisz(QSettings &ustawienia, const DaneKonfiguracji &dane, bool zapamietajHaslo);
};
