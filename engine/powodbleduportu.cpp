/*
 * Turns a serial-port error and the system's own text into a translated status-log line, all under
 * the translation context "powodBleduPortu"; a system text that is blank after trimming becomes a
 * translated placeholder.
 */
#include "powodbleduportu.h"

#include <QCoreApplication>

namespace
{
QString tlumacz(const char *tekst)
{
    return QCoreApplication::translate("powodBleduPortu", tekst);
}
} // namespace

QString powodBleduPortu(QSerialPort::SerialPortError blad, const QString &tekstSystemu)
{
    const QString powod =
        tekstSystemu.trimmed().isEmpty() ? tlumacz("brak opisu systemu") : tekstSystemu.trimmed();
    switch (blad) {
    // A permission error whose system text contains "lock", in any letter case, is reported as a
    // port busy in another program.
    case QSerialPort::PermissionError:
        // Qt reports another program's lock file as a permission error too.
        if (powod.contains(QLatin1String("lock"), Qt::CaseInsensitive))
            return tlumacz("Port jest zajęty przez inny program (%1).").arg(powod);
        return tlumacz("Brak uprawnień do portu (%1). Użytkownik może potrzebować przynależności do grupy "
                       "dialout.")
            .arg(powod);
    case QSerialPort::DeviceNotFoundError:
        return tlumacz("Port nie istnieje (%1).").arg(powod);
    case QSerialPort::OpenError:
        return tlumacz("Port jest już otwarty (%1).").arg(powod);
    // Every other error kind, including any not listed above, gets the generic cannot-open line.
    default:
        return tlumacz("Nie można otworzyć portu (%1).").arg(powod);
    }
}
