#pragma once

// What every benchmark program needs besides the test fixtures: a way to
// run the event loop until something happened.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <functional>

// Runs the event loop until the condition holds; gives up after 10 s of silence.
inline bool krecAz(const std::function<bool()> &warunek)
{
    QDeadlineTimer koniec(10000);
    QTimer budzik; // wakes the blocked loop now and then to look at the deadline
    budzik.start(100);
    while (!warunek() && !koniec.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return warunek();
}
