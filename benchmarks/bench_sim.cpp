// Reading the whole configuration and writing one recipient, through the
// serial link worker against the simulator answering at once, next to the
// time the same bytes would need on a 115200-baud line (10 bits a byte).
//
//   bench_sim
//
// The simulator runs in-process on its own pseudo-terminal; with a wire speed
// (second argument) it paces its replies as a real line at that baud rate.

#include "cgdaka.h"
#include "csymulator.h"
#include "parametryportu.h"
#include "polecenietestowe.h"
#include "pomiary.h"
#include "simharness.h"
#include "wspolne.h"
#include "wzorceurzadzenia.h"

#include <memory>

namespace
{

// "CONFIG", "KODY", then the 23 writes of recipient 1: its telephone, its five
// input texts and its seventeen event codes.
QVector<QPair<QByteArray, QString>> zestaw()
{
    QVector<QPair<QByteArray, QString>> z;
    z.append({"CONFIG", wzorce::config()});
    z.append({"KODY", wzorce::kody()});
    z.append({"TEL1:+48600100200,AKT:1,IO:10100;", wzorce::zapisTelefonu});
    for (int w = 1; w <= 5; ++w)
        z.append({"I" + QByteArray::number(w) + "1\x1c" + "Alarm z wej\xb6" + "cia " + QByteArray::number(w) +
                      "\x1e",
                  wzorce::zapisTekstu + QStringLiteral("\r\n")});
    const QList<QByteArray> kody =
        QByteArray("008,009,010,011,012,013,014,015,016,017,018,019,020,021,210,214,215").split(',');
    for (int i = 0; i < kody.size(); ++i) {
        const char flaga = i % 3 == 0 ? '1' : '0';
        z.append({"TEL1," + kody.at(i) + ',' + flaga + ';', wzorce::zapisKodu(flaga)});
    }
    return z;
}

void BM_KonfiguracjaIJedenAdresat(benchmark::State &state)
{
    // Argument 1: the state file is rewritten (and synced) after every write,
    // as vrm4-sim does with --state; 0: the state lives in memory only.
    // Second argument: the wire speed in baud (--wire-baud), 0: unpaced.
    SimHarness harness;
    std::unique_ptr<CSymulator> wPamieci;
    QString sciezka, blad;
    if (state.range(0) == 1) {
        if (!harness.start()) {
            state.SkipWithError(qPrintable(harness.errorText()));
            return;
        }
        sciezka = harness.slavePath();
    } else {
        OpcjeSymulatora opcje;
        opcje.predkoscLinii = int(state.range(1));
        wPamieci.reset(CSymulator::utworz(opcje, &blad));
        if (!wPamieci) {
            state.SkipWithError(qPrintable(blad));
            return;
        }
        sciezka = wPamieci->sciezka();
    }
    CGdaka gdaka;
    if (gdaka.probojOtworzycPort(parametryPortu(sciezka)) != RSPortOtwarty) {
        state.SkipWithError("port not opened");
        return;
    }
    int dostarczone = 0;
    QObject::connect(&gdaka, &CGdaka::przetoczWynik, [&](const PolecenieWsk &) { ++dostarczone; });
    BajtyLinii linia(gdaka);
    gdaka.pognaj(PolecenieWsk(new PolecenieTestowe("DOST:1,;", 10000, wzorce::ok)));
    if (!krecAz([&] { return dostarczone == 1; })) {
        state.SkipWithError("no configuration mode");
        return;
    }

    const auto z = zestaw();
    qint64 bajtyNaObrot = 0;
    for (auto _ : state) {
        dostarczone = 0;
        linia.zeruj();
        for (const auto &p : z)
            gdaka.pognaj(PolecenieWsk(new PolecenieTestowe(p.first, 10000, p.second)));
        if (!krecAz([&] { return dostarczone == z.size(); })) {
            state.SkipWithError("not every command was delivered");
            return;
        }
        bajtyNaObrot = linia.zadan + linia.odpowiedzi;
    }
    const double bajty = double(bajtyNaObrot);
    state.counters["exchanges"] = double(z.size());
    state.counters["wire_bytes"] = bajty;
    state.counters["wire_ms_115200"] = bajty * 10.0 / 115200.0 * 1000.0;
    gdaka.zabijPort();
}

} // namespace

BENCHMARK(BM_KonfiguracjaIJedenAdresat)
    ->ArgNames({"stateFile", "wireBaud"})
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({0, 115200})
    ->Args({0, 9600})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return uruchomPomiary(argc, argv);
}
