// Writing a profile that changes one input text: only the changed field's
// command against every command of the profile, each with the fresh read
// before and the checking read after, through the worker and the simulator
// answering after a delay as a real transmitter does. Then the read alone
// next to its model: its replies' wire time at 9600 baud plus the device's
// delay per exchange.
//
//   bench_profil                       (delays 0 and 50 ms)
//
// The simulator runs in-process on its own pseudo-terminal, which has no line
// speed: it paces its replies at 9600 baud, so what is measured and the model
// count the same wire (the requests go over the pseudo-terminal unpaced, and
// the model leaves them out).

#include "cdawajkodyzdarzen.h"
#include "cdawajkonfig.h"
#include "cgdaka.h"
#include "csymulator.h"
#include "odczytnadajnika.h"
#include "parametryportu.h"
#include "planzapisu.h"
#include "polecenietestowe.h"
#include "pomiary.h"
#include "profilkonfiguracji.h"
#include "roznicapola.h"
#include "wspolne.h"
#include "wzorceurzadzenia.h"

#include <QElapsedTimer>

#include <memory>

namespace
{

// The line speed the simulator paces its replies at, as a transmitter's cable.
constexpr int kBaud = 9600;

class Stanowisko
{
public:
    explicit Stanowisko(int opoznienieMs)
    {
        OpcjeSymulatora opcje;
        opcje.opoznienieMs = opoznienieMs;
        opcje.podanoHaslo = true;
        opcje.predkoscLinii = kBaud;
        QString blad;
        sim.reset(CSymulator::utworz(opcje, &blad));
        if (!sim || gdaka.probojOtworzycPort(parametryPortu(sim->sciezka())) != RSPortOtwarty)
            return;
        QObject::connect(&gdaka, &CGdaka::przetoczWynik, [this](const PolecenieWsk &) { ++dostarczone; });
        gotowe = wykonaj({PolecenieWsk(new PolecenieTestowe("DOST:1,;", 10000, wzorce::ok))});
    }
    ~Stanowisko() { gdaka.zabijPort(); }

    // Sends the commands and waits until every one is delivered.
    bool wykonaj(const QVector<PolecenieWsk> &polecenia)
    {
        return wykonajPolecenia(gdaka, dostarczone, polecenia);
    }

    bool odczytaj(DaneKonfiguracji *dane)
    {
        const PolecenieWsk konfig(new CdawajKonfig), kody(new CDawajKodyZdarzen);
        return wykonaj({konfig, kody}) &&
               OdczytNadajnika::zOdpowiedzi(konfig->rozbierzOdpowiedz(), kody->rozbierzOdpowiedz(), dane);
    }

    // Read, write the plan, read again and compare; the number of commands written.
    int zapisz(const ProfilKonfiguracji &profil, bool wszystko)
    {
        DaneKonfiguracji przed, po;
        PlanZapisu plan;
        if (!odczytaj(&przed) || !PlanZapisu::zbuduj(profil, przed, wszystko, &plan).isEmpty() ||
            !wykonaj(plan.polecenia()) || !odczytaj(&po) || !RoznicaPola::porownaj(profil, po).isEmpty())
            return -1;
        return plan.kroki.size();
    }

    std::unique_ptr<CSymulator> sim;
    CGdaka gdaka;
    BajtyLinii linia{gdaka};
    bool gotowe = false;
    int dostarczone = 0;
};

void BM_ZapisProfilu(benchmark::State &state)
{
    Stanowisko st(int(state.range(0)));
    DaneKonfiguracji dane;
    if (!st.gotowe || !st.odczytaj(&dane)) {
        state.SkipWithError("simulator not ready");
        return;
    }
    int obrot = 0;
    double roznice = 0, wszystko = 0;
    int polecenRoznic = 0, polecenWszystkiego = 0;
    for (auto _ : state) {
        // A new text every time, so there is always exactly one difference.
        dane.adresaci[1].trescIOsmsa[3] = QStringLiteral("Pożar strefa %1").arg(++obrot);
        const ProfilKonfiguracji profil = ProfilKonfiguracji::pelny(dane);
        QElapsedTimer zegar;
        zegar.start();
        polecenRoznic = st.zapisz(profil, false);
        roznice += zegar.nsecsElapsed() / 1e6;
        zegar.restart();
        polecenWszystkiego = st.zapisz(profil, true);
        wszystko += zegar.nsecsElapsed() / 1e6;
        if (polecenRoznic < 0 || polecenWszystkiego < 0) {
            state.SkipWithError("a write failed or did not verify");
            return;
        }
    }
    const double n = double(state.iterations());
    state.counters["changed_ms"] = roznice / n;
    state.counters["all_ms"] = wszystko / n;
    state.counters["ratio"] = wszystko / roznice;
    state.counters["changed_cmds"] = polecenRoznic;
    state.counters["all_cmds"] = polecenWszystkiego;
}

void BM_Odczyt(benchmark::State &state)
{
    const int opoznienie = int(state.range(0));
    Stanowisko st(opoznienie);
    DaneKonfiguracji dane;
    if (!st.gotowe) {
        state.SkipWithError("simulator not ready");
        return;
    }
    for (auto _ : state) {
        st.linia.zeruj();
        if (!st.odczytaj(&dane)) {
            state.SkipWithError("read failed");
            return;
        }
    }
    // Two exchanges: the replies' bytes at 9600 baud (10 bits a byte) plus the device's delay for each.
    const double drut = double(st.linia.odpowiedzi) * 10.0 / kBaud * 1000.0;
    state.counters["request_bytes"] = double(st.linia.zadan);
    state.counters["reply_bytes"] = double(st.linia.odpowiedzi);
    state.counters["wire_ms_9600"] = drut;
    state.counters["model_ms"] = drut + 2.0 * opoznienie;
}

} // namespace

BENCHMARK(BM_ZapisProfilu)->ArgName("latency")->Arg(0)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Odczyt)->ArgName("latency")->Arg(0)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return uruchomPomiary(argc, argv);
}
