#pragma once

#include <QString>

class CTransport;
class QObject;

// The line a port's name asks for: a network connection for socket:// and
// rfc2217:// names (a malformed one is refused by its own reason, never taken
// for a device path), a local serial port for anything else.
CTransport *utworzTransport(const QString &nazwaPortu, QObject *rodzic);

// Whether two port names need the same kind of line, so one made for the
// first can serve the second.
bool tenSamRodzajTransportu(const QString &nazwa, const QString &innaNazwa);
