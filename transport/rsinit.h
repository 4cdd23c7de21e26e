#pragma once

#include <QMetaType>
#include <QString>

// Result of opening the port. A fixed type, so that a value out of range (which
// the description of the state guards against) is a value, not undefined.
enum RSStanPortu : int {
    RSPortNieotwarty = 0,
    RSPortOtwarty = 1,
    // A network connection being made: the worker says later how it ended.
    RSPortOtwierany = 2,
};

// Serial port parameters, as QSerialPort's enumeration values.
struct RSInit {
    QString nazwaPortu;
    int baudRate = 9600;
    int bityDanych = 8;        // 5..8
    int parzystosc = 0;        // none 0, even 2, odd 3, space 4, mark 5
    int bityStopu = 1;         // one 1, one and a half 3, two 2
    int kontrolaPrzeplywu = 0; // none 0, hardware 1, software 2
};

Q_DECLARE_METATYPE(RSInit)
Q_DECLARE_METATYPE(RSStanPortu)
