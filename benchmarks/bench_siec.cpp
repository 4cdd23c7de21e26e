// One command's round trip and a full configuration read (CONFIG and KODY)
// through the worker, over the simulator's pseudo-terminal directly, and
// through a real ser2net on loopback in front of it: Telnet with RFC 2217,
// and the same inside TLS. The difference is what the network layers cost.
//
//   bench_siec          (line 0 direct, 1 rfc2217, 2 rfc2217+TLS)
//
// The simulator runs in-process on its own pseudo-terminal; ser2net is
// started by the tests' fixture.

#include "cdawajkodyzdarzen.h"
#include "cdawajkonfig.h"
#include "cgdaka.h"
#include "csymulator.h"
#include "odczytnadajnika.h"
#include "parametryportu.h"
#include "polecenietestowe.h"
#include "pomiary.h"
#include "ser2netharness.h"
#include "wspolne.h"
#include "wzorceurzadzenia.h"

#include <QSignalSpy>

#include <memory>

namespace
{

class Stanowisko
{
public:
    explicit Stanowisko(int linia)
    {
        OpcjeSymulatora opcje;
        opcje.podanoHaslo = true;
        QString blad;
        sim.reset(CSymulator::utworz(opcje, &blad));
        if (!sim)
            return;
        QString port = sim->sciezka();
        if (linia > 0) {
            if (!serwer.start(sim->sciezka(), Ser2netHarness::Rfc2217, linia == 2))
                return;
            port = serwer.url();
        }
        RSStanPortu stan = gdaka.probojOtworzycPort(parametryPortu(port));
        if (stan == RSPortOtwierany) {
            QSignalSpy koniec(&gdaka, &CGdaka::zakonczonoOtwieranie);
            if (!koniec.wait(15000))
                return;
            stan = koniec.at(0).at(0).value<RSStanPortu>();
        }
        if (stan != RSPortOtwarty)
            return;
        QObject::connect(&gdaka, &CGdaka::przetoczWynik, [this](const PolecenieWsk &) { ++dostarczone; });
        gotowe = wykonaj({PolecenieWsk(new PolecenieTestowe("DOST:1,;", 10000, wzorce::ok))});
    }
    ~Stanowisko() { gdaka.zabijPort(); }

    bool wykonaj(const QVector<PolecenieWsk> &polecenia)
    {
        return wykonajPolecenia(gdaka, dostarczone, polecenia);
    }

    std::unique_ptr<CSymulator> sim;
    Ser2netHarness serwer;
    CGdaka gdaka;
    bool gotowe = false;
    int dostarczone = 0;
};

const char *nazwaLinii(int linia)
{
    return linia == 0 ? "pty" : linia == 1 ? "rfc2217" : "rfc2217+tls";
}

void BM_Polecenie(benchmark::State &state)
{
    Stanowisko st(int(state.range(0)));
    state.SetLabel(nazwaLinii(int(state.range(0))));
    if (!st.gotowe) {
        state.SkipWithError("line not ready");
        return;
    }
    for (auto _ : state) {
        if (!st.wykonaj({PolecenieWsk(new PolecenieTestowe("AT\r", 5000, wzorce::ok))})) {
            state.SkipWithError("no answer");
            return;
        }
    }
}

void BM_OdczytKonfiguracji(benchmark::State &state)
{
    Stanowisko st(int(state.range(0)));
    state.SetLabel(nazwaLinii(int(state.range(0))));
    if (!st.gotowe) {
        state.SkipWithError("line not ready");
        return;
    }
    DaneKonfiguracji dane;
    for (auto _ : state) {
        const PolecenieWsk konfig(new CdawajKonfig), kody(new CDawajKodyZdarzen);
        if (!st.wykonaj({konfig, kody}) ||
            !OdczytNadajnika::zOdpowiedzi(konfig->rozbierzOdpowiedz(), kody->rozbierzOdpowiedz(), &dane)) {
            state.SkipWithError("read failed");
            return;
        }
    }
}

} // namespace

BENCHMARK(BM_Polecenie)->ArgName("line")->DenseRange(0, 2)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_OdczytKonfiguracji)
    ->ArgName("line")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return uruchomPomiary(argc, argv);
}
