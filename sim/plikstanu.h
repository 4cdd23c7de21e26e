#pragma once

#include "stanurzadzenia.h"

#include <QString>

// The JSON file that keeps the device's state between runs. Every save
// replaces the whole file at once, so a crash or a full disk never leaves half
// a file behind; a file that cannot be read is reported and left untouched.
class PlikStanu
{
public:
    explicit PlikStanu(const QString &sciezka) : plik(sciezka) {}

    QString sciezka() const { return plik; }

    // A missing file is created with the factory state.
    bool wczytaj(StanUrzadzenia *stan, QString *blad) const;
    bool zapisz(const StanUrzadzenia &stan, QString *blad) const;

private:
    QString plik;
};
