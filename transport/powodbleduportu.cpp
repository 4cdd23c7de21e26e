/*
 * rodzajBleduPortu sorts a QSerialPort error into a RodzajBleduPortu, and powodBleduPortu words it
 * for the user. Both treat a PermissionError whose system text mentions a lock as a busy port, so
 * the kind and the message agree. powodUtratyPortu words a line lost after opening.
 */
#include "powodbleduportu.h"

#include <QCoreApplication>

namespace
{
// A case-insensitive substring test: any system text containing those letters counts.
bool zablokowany(const QString &tekstSystemu)
{
    return tekstSystemu.contains(QLatin1String("lock"), Qt::CaseInsensitive);
}
} // namespace

RodzajBleduPortu rodzajBleduPortu(QSerialPort::SerialPortError blad, const QString &tekstSystemu)
{
    switch (blad) {
    case QSerialPort::NoError:
        return BPBrak;
    case QSerialPort::DeviceNotFoundError:
        return BPNieIstnieje;
    case QSerialPort::PermissionError:
        // Another program's lock comes back as PermissionError, so the system text decides between
        // busy and forbidden.
        return zablokowany(tekstSystemu) ? BPZajety : BPBrakUprawnien;
    case QSerialPort::OpenError:
        return BPZajety;
    // Both codes mean a line lost after it was open, not a refusal.
    case QSerialPort::ResourceError:
    case QSerialPort::ReadError:
        return BPUtracony;
    default:
        return BPInny;
    }
}

QString powodBleduPortu(QSerialPort::SerialPortError blad, const QString &tekstSystemu, GrupaDialout grupa)
{
    // Trimmed first, so a text of only spaces gets the fallback and the lock test sees the same
    // text as the message.
    QString powod = tekstSystemu.trimmed();
    if (powod.isEmpty())
        powod = QCoreApplication::translate("powodBleduPortu", "brak opisu systemu");
    switch (blad) {
    case QSerialPort::PermissionError:
        // Qt reports another program's lock file as a permission error too.
        if (zablokowany(powod))
            return QCoreApplication::translate("powodBleduPortu", "Port jest zajęty przez inny program (%1).")
                .arg(powod);
        // Tested after the lock check, so a locked port is reported busy whatever the group.
        if (grupa == GrupaDialout::NieCzlonek)
            return QCoreApplication::translate("powodBleduPortu",
                                               "Brak uprawnień do portu (%1). Użytkownik nie należy do grupy "
                                               "dialout: dodaj go poleceniem „sudo adduser $USER dialout”, "
                                               "potem wyloguj się i zaloguj ponownie.")
                .arg(powod);
        if (grupa == GrupaDialout::DopisanyBezSesji)
            return QCoreApplication::translate("powodBleduPortu",
                                               "Brak uprawnień do portu (%1). Użytkownik jest już w grupie "
                                               "dialout, ale ta sesja jeszcze jej nie ma: wyloguj się i "
                                               "zaloguj ponownie.")
                .arg(powod);
        // Reached for Czlonek, Nieznana or any other value, where the group is only a possible
        // cause.
        return QCoreApplication::translate("powodBleduPortu", "Brak uprawnień do portu (%1). Użytkownik może "
                                                              "potrzebować przynależności do grupy dialout.")
            .arg(powod);
    case QSerialPort::DeviceNotFoundError:
        return QCoreApplication::translate("powodBleduPortu", "Port nie istnieje (%1).").arg(powod);
    case QSerialPort::OpenError:
        return QCoreApplication::translate("powodBleduPortu", "Port jest już otwarty (%1).").arg(powod);
    default:
        return QCoreApplication::translate("powodBleduPortu", "Nie można otworzyć portu (%1).").arg(powod);
    }
}

// ResourceError is worded as the device vanishing and any other code as a read error. With no
// system text, the sentence just ends with a full stop.
QString powodUtratyPortu(QSerialPort::SerialPortError blad, const QString &tekstSystemu)
{
    // After a hang-up the read simply returns nothing and the system text is
    // whatever errno held before, so the line leads with what the code means.
    const QString opis = blad == QSerialPort::ResourceError
                             ? QCoreApplication::translate("powodBleduPortu", "Urządzenie zniknęło z systemu")
                             : QCoreApplication::translate("powodBleduPortu", "Błąd odczytu z urządzenia");
    const QString systemowy = tekstSystemu.trimmed();
    if (systemowy.isEmpty())
        return opis + QLatin1Char('.');
    return opis + QStringLiteral(" (") + systemowy + QStringLiteral(").");
}
