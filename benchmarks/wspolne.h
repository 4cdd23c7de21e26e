#pragma once

// What every benchmark program needs besides the test fixtures: a way to
// run the event loop until something happened.

#include "cgdaka.h"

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

// Submits the commands to the worker and runs the event loop until every one
// is delivered: `dostarczone` is zeroed here and counted by the caller's
// handler of przetoczWynik.
inline bool wykonajPolecenia(CGdaka &gdaka, int &dostarczone, const QVector<PolecenieWsk> &polecenia)
{
    dostarczone = 0;
    for (const PolecenieWsk &p : polecenia)
        gdaka.pognaj(p);
    return krecAz([&] { return dostarczone == polecenia.size(); });
}
