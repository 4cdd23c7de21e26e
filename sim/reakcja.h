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
