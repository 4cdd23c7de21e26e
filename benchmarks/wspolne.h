#pragma once

// What every benchmark program needs besides the test fixtures: a way to
// run the event loop until something happened, and the bytes on the line.

#include "cgdaka.h"
#include "wpisruchu.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <functional>

// Runs the event loop until the condition holds; gives up after 10 s.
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
// handler of przetoczWynik. It gives up only after 10 s without a delivery:
// a whole profile over a paced line takes longer than that, and is no fault.
inline bool wykonajPolecenia(CGdaka &gdaka, int &dostarczone, const QVector<PolecenieWsk> &polecenia)
{
    dostarczone = 0;
    for (const PolecenieWsk &p : polecenia)
        gdaka.pognaj(p);
    while (dostarczone < polecenia.size()) {
        const int bylo = dostarczone;
        if (!krecAz([&] { return dostarczone > bylo; }))
            return false;
    }
    return true;
}

// The bytes that went over the line each way, as the worker's traffic entries
// carry them: the bytes themselves, never a decoded text encoded again (a
// Latin-1 byte of a reply would count twice in UTF-8). A secret the entries
// mask (the access password, the PIN in the configuration reply) counts as
// its three stars, a few bytes in hundreds.
struct BajtyLinii {
    qint64 zadan = 0;
    qint64 odpowiedzi = 0;

    explicit BajtyLinii(CGdaka &gdaka)
    {
        QObject::connect(&gdaka, &CGdaka::rnijWLog, &gdaka, [this](const WpisRuchu &wpis) {
            if (wpis.rodzaj == RWWyslane)
                zadan += wpis.bajty.size();
            else if (wpis.rodzaj == RWOdebrane)
                odpowiedzi += wpis.bajty.size();
        });
    }
    void zeruj() { zadan = odpowiedzi = 0; }
};
