#pragma once

#include "cabspolecenie.h"

#include <QString>
#include <QVector>

// The command batches that control the transmitter application (the modem's
// script), built once for the window and the command-line tool alike.
// Switching off and the factory reset come in two parts: the stop command,
// and after a delay, when the application has really stopped, the part that
// touches its files. Every batch that needs the access password takes it
// already checked.
class SkryptyAplikacji
{
public:
    // Delay between the two parts, in milliseconds.
    static constexpr int kOpoznienieMs = 10000;

    // Starts the application now.
    static QVector<PolecenieWsk> uruchom();
    // Its start with the modem on or off: unlock the files, name the script
    // (or none), lock them again.
    static QVector<PolecenieWsk> autostart(bool wlaczony, const QString &haslo);
    // The first part of switching off and of the factory reset.
    static PolecenieWsk zatrzymaj();
    // The second part of switching off: the configuration files and the start
    // with the modem go.
    static QVector<PolecenieWsk> wylaczenie(const QString &haslo);
    // The second part of the factory reset: as switching off, then the
    // modem's script list is read back.
    static QVector<PolecenieWsk> fabryczne(const QString &haslo);
};
