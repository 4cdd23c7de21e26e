// Reading the whole configuration and writing one recipient, through the
// serial link worker against the simulator answering at once, next to the
// time the same bytes would need on a 115200-baud line (10 bits a byte).
//
//   bench_sim
//
// The simulator runs in-process on its own pseudo-terminal.

#include "cabspolecenie.h"
#include "cgdaka.h"
#include "csymulator.h"
#include "simharness.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace
{

class Zapytanie : public QObject, public CAbsPolecenie
{
public:
    Zapytanie(const QByteArray &bajty, const QString &akceptacja)
    {
        rozkaz = bajty;
        czasOczekiwania = 10000;
        kluczAkceptacji = akceptacja;
        kluczBledu = QStringLiteral("ERROR");
    }
    QStringList rozbierzOdpowiedz() override { return {odpowiedz}; }
    QVector<WynikPolecenia> dawajWyniki(const QStringList &) override { return {}; }
};

bool krecAz(const std::function<bool()> &warunek)
{
    QDeadlineTimer koniec(10000);
    QTimer budzik;
    budzik.start(100);
    while (!warunek() && !koniec.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return warunek();
}

QString wzorConfig()
{
    QString w = QStringLiteral("Aktualna konfiguracja: ");
    for (int a = 1; a <= 5; ++a)
        w += QStringLiteral("TEL%1:\\+[0-9]{0,12},AKT:[0-1],IO:[0-1]{0,5};").arg(a);
    w += QStringLiteral("ILE:[0-9]*,OKNO:[1-6]{1};PIN:[0-9]*;JEZYK:[0-9]*;HASLO:.*?;\\r\\n");
    for (int we = 1; we <= 5; ++we)
        for (int a = 1; a <= 5; ++a)
            w += QStringLiteral("I%1%2\x1c.*?\x1e").arg(we).arg(a);
    return w + QStringLiteral("\r\n");
}

QString wzorKody()
{
    QString p;
    for (const char *kod : {"008", "009", "010", "011", "012", "013", "014", "015", "016", "017", "018",
                            "019", "020", "021", "210", "214", "215"})
        p += QLatin1String(kod) + QStringLiteral("-[0-1],");
    p.chop(1);
    QString w = QStringLiteral("Aktualna konfiguracja kodow zdarzen: ");
    for (int a = 1; a <= 5; ++a)
        w += QStringLiteral("TEL%1:").arg(a) + p + QLatin1Char(';');
    return w + QStringLiteral("\\r\\n");
}

// "CONFIG", "KODY", then the 23 writes of recipient 1: its telephone, its five
// input texts and its seventeen event codes.
QVector<QPair<QByteArray, QString>> zestaw()
{
    QVector<QPair<QByteArray, QString>> z;
    z.append({"CONFIG", wzorConfig()});
    z.append({"KODY", wzorKody()});
    z.append({"TEL1:+48600100200,AKT:1,IO:10100;", QStringLiteral("Konfiguracja TEL zmieniona\r\n")});
    for (int w = 1; w <= 5; ++w)
        z.append({"I" + QByteArray::number(w) + "1\x1c" + "Alarm z wej\xb6" + "cia " + QByteArray::number(w) +
                      "\x1e",
                  QStringLiteral("Konfiguracja wejscia zmieniona\r\n")});
    const QList<QByteArray> kody =
        QByteArray("008,009,010,011,012,013,014,015,016,017,018,019,020,021,210,214,215").split(',');
    for (int i = 0; i < kody.size(); ++i) {
        const char flaga = i % 3 == 0 ? '1' : '0';
        z.append({"TEL1," + kody.at(i) + ',' + flaga + ';',
                  QStringLiteral("Konfiguracja kodu [0|2][0-2][0-9] zmieniona na %1\r\n")
                      .arg(QLatin1Char(flaga))});
    }
    return z;
}

void BM_KonfiguracjaIJedenAdresat(benchmark::State &state)
{
    // Argument 1: the state file is rewritten (and synced) after every write,
    // as vrm4-sim does with --state; 0: the state lives in memory only.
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
        wPamieci.reset(CSymulator::utworz(OpcjeSymulatora(), &blad));
        if (!wPamieci) {
            state.SkipWithError(qPrintable(blad));
            return;
        }
        sciezka = wPamieci->sciezka();
    }
    CGdaka gdaka;
    RSInit init;
    init.nazwaPortu = sciezka;
    init.baudRate = 115200;
    if (gdaka.probojOtworzycPort(init) != RSPortOtwarty) {
        state.SkipWithError("port not opened");
        return;
    }
    int dostarczone = 0;
    qint64 bajtyOdpowiedzi = 0;
    QObject::connect(&gdaka, &CGdaka::przetoczWynik, [&](const PolecenieWsk &p) {
        ++dostarczone;
        bajtyOdpowiedzi += p->odpowiedz.toUtf8().size();
    });
    gdaka.pognaj(PolecenieWsk(new Zapytanie("DOST:1,;", QStringLiteral("\r\nOK\r\n"))));
    if (!krecAz([&] { return dostarczone == 1; })) {
        state.SkipWithError("no configuration mode");
        return;
    }

    const auto z = zestaw();
    qint64 bajtyZadan = 0;
    for (const auto &p : z)
        bajtyZadan += p.first.size();
    qint64 bajtyOdpowiedziNaObrot = 0;
    for (auto _ : state) {
        dostarczone = 0;
        bajtyOdpowiedzi = 0;
        for (const auto &p : z)
            gdaka.pognaj(PolecenieWsk(new Zapytanie(p.first, p.second)));
        if (!krecAz([&] { return dostarczone == z.size(); })) {
            state.SkipWithError("not every command was delivered");
            return;
        }
        bajtyOdpowiedziNaObrot = bajtyOdpowiedzi;
    }
    const double bajty = double(bajtyZadan + bajtyOdpowiedziNaObrot);
    state.counters["exchanges"] = double(z.size());
    state.counters["wire_bytes"] = bajty;
    state.counters["wire_ms_115200"] = bajty * 10.0 / 115200.0 * 1000.0;
    gdaka.zabijPort();
}

} // namespace

BENCHMARK(BM_KonfiguracjaIJedenAdresat)
    ->ArgName("stateFile")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
