#pragma once

#include "grupadialout.h"
#include "rodzajbleduportu.h"

#include <QSerialPort>
#include <QString>

// A status-log line saying why a port could not be opened, with the system's
// own text; for missing permission also how the user gets it, which depends on
// whether they are in the dialout group, or were just added and must log in again.
QString powodBleduPortu(QSerialPort::SerialPortError blad, const QString &tekstSystemu,
                        GrupaDialout grupa = grupaDialout());

// Why an open port was lost (adapter pulled out, far end gone), in the
// interface's language, with the system's own text after it when it has one
// that says more than the error code.
QString powodUtratyPortu(QSerialPort::SerialPortError blad, const QString &tekstSystemu);

// The kind of a failed opening, by the port's error code (a lock file
// another program holds comes as a permission error with the word "lock").
RodzajBleduPortu rodzajBleduPortu(QSerialPort::SerialPortError blad, const QString &tekstSystemu);
