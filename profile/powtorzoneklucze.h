#pragma once

#include <QByteArray>
#include <QStringList>

// The keys a JSON text gives twice in one object. A JSON reader keeps the
// last of them without a word, so a profile edited by hand could hold one
// value that is looked at and another that is written.
class PowtorzoneKlucze
{
public:
    // The path of every repeated key, as a profile's refusals name fields
    // ("recipients[2].number"; array entries count from 1), in the order of
    // the text. `json` must already have been read as valid JSON.
    static QStringList znajdz(const QByteArray &json);
};
