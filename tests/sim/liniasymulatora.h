#pragma once

// What the line suites share: a simulator started with a case's options and
// the password "tajne", and a serial port open on its pseudo-terminal.

#include "simharness.h"

#include <QDebug>
#include <QSerialPort>

#include <memory>

class LiniaSymulatora
{
protected:
    static inline const QString kHaslo = QStringLiteral("tajne");

    // False (with the simulator's reason in the test log) when it did not start.
    bool uruchom(const QStringList &opcje = {})
    {
        sim = std::make_unique<SimHarness>();
        if (!sim->start(opcje)) {
            qWarning() << sim->errorText();
            return false;
        }
        sim->setPassword(kHaslo);
        return sim->openPort(port);
    }
    // After each case: the simulator's line and seed when the case failed.
    void zamknij()
    {
        if (sim)
            sim->reportIfFailed();
        port.close();
        sim.reset();
    }
    QByteArray wymien(const QByteArray &zadanie, const QString &doWzoru, int ms = 3000)
    {
        return SimHarness::exchange(port, zadanie, doWzoru, ms);
    }

    std::unique_ptr<SimHarness> sim;
    QSerialPort port;
};
