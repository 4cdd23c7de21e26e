#pragma once

#include <QLatin1Char>
#include <QString>

// The path of a key within the profile document as messages name it: the
// enclosing path and the key joined with a dot ("adresaci[1].numer").
inline QString podSciezka(const QString &sciezka, const QString &klucz)
{
    return sciezka.isEmpty() ? klucz : sciezka + QLatin1Char('.') + klucz;
}
