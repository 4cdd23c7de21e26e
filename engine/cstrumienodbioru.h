#pragma once

#include "cdekoderodbioru.h"
#include "maskowanie.h"
#include "wpisruchu.h"

#include <QByteArray>
#include <QString>

// The received stream of one opening as traffic entries. A secret may run on
// from one read into the next, and so may a character, so both the masking
// and the decoding keep their state between reads; the judge reads the same
// bytes unmasked with a decoder of its own.
class CStrumienOdbioru
{
public:
    // The entry for the bytes of one read; its bytes are empty when all of
    // them are held back (a keyword whose value starts in the next read).
    WpisRuchu wpis(const QByteArray &surowe, const QString &polecenie);
    // A new opening starts from nothing.
    void zeruj();

private:
    StanMaskowania stan;
    CDekoderOdbioru dekoder;
};
