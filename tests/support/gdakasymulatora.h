#pragma once

// The link worker with its port open on the simulated transmitter: for suites
// that send real commands through the worker and look at their result items.
#include "cgdaka.h"
#include "parametryportu.h"
#include "simharness.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

class GdakaSymulatora
{
public:
    // Starts the simulator with `opcje` (as on its command line), replacing
    // any earlier one, and opens the worker's port on it. False with the
    // reason in *blad.
    bool uruchom(const QStringList &opcje, QString *blad)
    {
        zamknij();
        sim = std::make_unique<SimHarness>();
        if (!sim->start(opcje)) {
            *blad = sim->errorText();
            return false;
        }
        gdaka = std::make_unique<CGdaka>();
        if (gdaka->probojOtworzycPort(parametryPortu(sim->slavePath())) != RSPortOtwarty) {
            *blad = QStringLiteral("the worker could not open ") + sim->slavePath();
            return false;
        }
        return true;
    }

    // The worker first: it holds the simulator's line.
    void zamknij()
    {
        gdaka.reset();
        sim.reset();
    }

    // Sends one command and waits until the worker is idle again: delivered,
    // refused or timed out. Its result items, or none when it was not delivered.
    QVector<WynikPolecenia> wykonaj(const PolecenieWsk &p, bool *dostarczone)
    {
        QSignalSpy wyniki(gdaka.get(), &CGdaka::przetoczWynik);
        QSignalSpy zajetosc(gdaka.get(), &CGdaka::spawnujZajetosc);
        gdaka->pognaj(p);
        const bool skonczone = QTest::qWaitFor(
            [&] { return !zajetosc.isEmpty() && !zajetosc.constLast().at(0).toBool(); }, 20000);
        *dostarczone = skonczone && wyniki.count() == 1;
        if (!*dostarczone)
            return {};
        return p->dawajWyniki(p->rozbierzOdpowiedz());
    }

    std::unique_ptr<SimHarness> sim;
    std::unique_ptr<CGdaka> gdaka;
};
