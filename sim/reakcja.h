#pragma once

#include <QByteArray>

// What the device does about one request: the bytes it answers with (none:
// it stays silent), the echo of the request a modem with echo on sends first,
// and whether its remembered state changed.
struct Reakcja {
    QByteArray odpowiedz;
    bool stanZmieniony = false;
    QByteArray echo{};
};

// The final result lines of the simulated modem and application.
namespace wynikUrzadzenia
{
inline const QByteArray ok = QByteArrayLiteral("\r\nOK\r\n");
inline const QByteArray blad = QByteArrayLiteral("\r\nERROR\r\n");
} // namespace wynikUrzadzenia

inline Reakcja odp(const QByteArray &bajty, bool zmiana = false)
{
    return Reakcja{bajty, zmiana};
}
