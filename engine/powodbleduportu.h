#pragma once

#include <QSerialPort>
#include <QString>

// A status-log line saying why a port could not be opened, with the system's
// own text; for missing permission also how the user usually gets it.
QString powodBleduPortu(QSerialPort::SerialPortError blad, const QString &tekstSystemu);
