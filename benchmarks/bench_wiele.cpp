// One profile written to several transmitters in one vrm4-cli run, against
// as many simulators answering like real ones (every reply after --latency
// 50 ms, the bytes paced at 9600 baud): the run's wall time for N ports
// against N times the time of one, and the CPU the tool spent per port (the
// run and its workers, from the children's resource usage). The time of one
// is the median of several single runs: the first launch pays for loading
// the program and its libraries, and one sample would set every row's ratio.
//
//   bench_wiele [LATENCY_MS] [WIRE_BAUD] [N...]      (default: 50 9600 1 2 4 8)
//
// Each run is `write --all`, so every port gets the whole profile: the
// connection sequence, 116 write commands, the read-back and the farewell.
// The simulators run in this process on their own pseudo-terminals.

#include "procescli.h"
#include "profiltestowy.h"
#include "simharness.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <sys/resource.h>
#include <vector>

namespace
{
struct Przebieg {
    int kod = -1;
    double ms = 0;
    double cpuMs = 0; // user + system of the tool and its workers
    QString bledy;
};

// Single runs the time of one is the median of.
constexpr int kRazyJeden = 5;

double cpuDzieci()
{
    rusage r{};
    getrusage(RUSAGE_CHILDREN, &r);
    return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1e3 + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e3;
}

Przebieg uruchom(const QStringList &argumenty, const QString &katalog)
{
    Przebieg p;
    QProcess proces;
    QEventLoop petla;
    przygotujCli(proces, petla, katalog);
    proces.setStandardOutputFile(QProcess::nullDevice());
    const double cpuPrzed = cpuDzieci();
    QElapsedTimer zegar;
    zegar.start();
    proces.start(QStringLiteral(VRM4_CLI_PATH), QStringList{"--quiet"} + argumenty);
    petla.exec();
    p.ms = double(zegar.nsecsElapsed()) / 1e6;
    p.kod = proces.exitStatus() == QProcess::NormalExit ? proces.exitCode() : -1;
    p.bledy = QString::fromUtf8(proces.readAllStandardError());
    p.cpuMs = cpuDzieci() - cpuPrzed;
    return p;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication aplikacja(argc, argv);
    const QStringList a = aplikacja.arguments();
    const int opoznienie = a.size() > 1 ? a.at(1).toInt() : 50;
    const int baud = a.size() > 2 ? a.at(2).toInt() : 9600;
    QVector<int> liczby;
    for (const QString &n : a.mid(3))
        liczby << n.toInt();
    if (liczby.isEmpty())
        liczby = {1, 2, 4, 8};
    const int najwiecej = *std::max_element(liczby.cbegin(), liczby.cend());

    QTemporaryDir katalog;
    std::vector<std::unique_ptr<SimHarness>> symulatory;
    for (int i = 0; i < najwiecej; ++i) {
        auto sim = std::make_unique<SimHarness>();
        if (!sim->start({"--latency", QString::number(opoznienie), "--wire-baud", QString::number(baud)})) {
            std::fprintf(stderr, "simulator: %s\n", qPrintable(sim->errorText()));
            return 1;
        }
        symulatory.push_back(std::move(sim));
    }
    // Every recipient filled, so the write is the same whatever the state.
    const QString sciezka = katalog.filePath(QStringLiteral("profil.json"));
    if (!zapiszProfilTestowy(sciezka, 5))
        return 1;

    // One port alone: the plain single run, the reference, as the median of
    // several (by wall time; its CPU goes with it).
    std::vector<Przebieg> proby;
    for (int i = 0; i < kRazyJeden; ++i) {
        proby.push_back(
            uruchom({"--port", symulatory.front()->slavePath(), "write", "--all", sciezka}, katalog.path()));
        if (proby.back().kod != 0) {
            std::fprintf(stderr, "one port failed (exit %d): %s\n", proby.back().kod,
                         qPrintable(proby.back().bledy));
            return 1;
        }
    }
    std::sort(proby.begin(), proby.end(), [](const Przebieg &x, const Przebieg &y) { return x.ms < y.ms; });
    const Przebieg &jeden = proby.at(proby.size() / 2);
    std::printf("device latency %d ms a reply, replies paced at %d baud; write --all of one profile\n",
                opoznienie, baud);
    std::printf("one port, single run: %8.0f ms (median of %d, %.0f to %.0f), tool CPU %6.0f ms\n", jeden.ms,
                kRazyJeden, proby.front().ms, proby.back().ms, jeden.cpuMs);
    std::printf("%6s %10s %12s %8s %16s\n", "ports", "wall ms", "N x one ms", "ratio", "CPU ms per port");
    for (const int n : qAsConst(liczby)) {
        QStringList argumenty;
        for (int i = 0; i < n; ++i)
            argumenty << "--port" << symulatory.at(size_t(i))->slavePath();
        const Przebieg p = uruchom(argumenty + QStringList{"write", "--all", sciezka}, katalog.path());
        if (p.kod != 0) {
            std::fprintf(stderr, "%d ports failed (exit %d): %s\n", n, p.kod, qPrintable(p.bledy));
            return 1;
        }
        std::printf("%6d %10.0f %12.0f %8.2f %16.0f\n", n, p.ms, n * jeden.ms, p.ms / (n * jeden.ms),
                    p.cpuMs / n);
        std::fflush(stdout);
    }
    return 0;
}
