#pragma once

#include "poleprofilu.h"

#include <QCoreApplication>
#include <QString>

// A configuration field named for people, as the panels name it, in the
// interface's language ("Adresat 4, wejście 4: treść SMS"): the profile's
// path ("recipients[4].inputs[4].text") is for files and the command line.
class NazwaPola
{
    Q_DECLARE_TR_FUNCTIONS(NazwaPola)

public:
    static QString nazwa(const PoleProfilu &pole);
};
