// What writing only the changed fields saves, measured end to end with
// vrm4-cli against the simulator answering like a real transmitter (every
// reply after --latency 50 ms, its bytes paced at 9600 baud), in one run:
//   - `write` of a profile that changes one input text, `write --all` of the
//     same profile, and the ratio;
//   - `read` against the sum of its replies' wire time (at BAUD, 10 bits a
//     byte) and the device latency of its exchanges.
//
//   bench_cli [LATENCY_MS] [BAUD] [SIMULATOR OPTIONS...]
//
// The simulator runs in-process on its own pseudo-terminal, which has no line
// speed of its own: the simulator paces the bytes it sends at BAUD, so the
// read's time and its model count the same wire. The tool's requests go over
// the pseudo-terminal unpaced, so the model leaves them out (their bytes are
// shown). BAUD 0 leaves the replies unpaced too, and then the read is not
// set against a wire it never had.
// Each figure is the whole run of the program: connection sequence, the
// command's own exchanges, and leaving configuration mode.

#include "csymulator.h"
#include "procescli.h"
#include "simharness.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace
{

struct Przebieg {
    int kod = -1;
    double ms = 0;
    int wymian = 0; // request/reply exchanges the simulator saw
    // Bytes each way, as the simulator's trace counts them.
    qint64 bajtowZadan = 0;
    qint64 bajtowOdpowiedzi = 0;
    QString bledy;
};

// Bytes of one side of a simulator trace line: escapes count as one byte.
qint64 bajty(const QString &czytelne)
{
    qint64 n = 0;
    for (int i = 0; i < czytelne.size(); ++i) {
        if (czytelne.at(i) == QLatin1Char('\\') && i + 1 < czytelne.size())
            i += czytelne.at(i + 1) == QLatin1Char('x') ? 3 : 1;
        ++n;
    }
    return n;
}

Przebieg uruchom(SimHarness &sim, const QStringList &argumenty, const QString &katalog)
{
    Przebieg p;
    const QMetaObject::Connection polaczenie =
        QObject::connect(sim.simulator(), &CSymulator::slad, [&p](const QString &linia) {
            if (!linia.startsWith(QLatin1String("<- ")))
                return;
            ++p.wymian;
            const QString zadanie = linia.mid(3).section(QLatin1Char('\n'), 0, 0);
            const QString odpowiedz = linia.section(QLatin1String("\n-> "), 1);
            p.bajtowZadan += bajty(zadanie);
            p.bajtowOdpowiedzi += bajty(odpowiedz);
        });
    QProcess proces;
    QEventLoop petla;
    przygotujCli(proces, petla, katalog);
    QElapsedTimer zegar;
    zegar.start();
    proces.start(QStringLiteral(VRM4_CLI_PATH),
                 QStringList{"--quiet", "--port", sim.slavePath()} + argumenty);
    petla.exec();
    p.ms = double(zegar.nsecsElapsed()) / 1e6;
    p.kod = proces.exitStatus() == QProcess::NormalExit ? proces.exitCode() : -1;
    p.bledy = QString::fromUtf8(proces.readAllStandardError());
    QObject::disconnect(polaczenie);
    return p;
}

bool sprawdz(const Przebieg &p, const char *co)
{
    if (p.kod == 0)
        return true;
    std::fprintf(stderr, "%s failed (exit %d): %s\n", co, p.kod, qPrintable(p.bledy));
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication aplikacja(argc, argv);
    const QStringList a = aplikacja.arguments();
    const int opoznienie = a.size() > 1 ? a.at(1).toInt() : 50;
    const int baud = a.size() > 2 ? a.at(2).toInt() : 9600;

    QTemporaryDir katalog;
    SimHarness sim;
    const QStringList dalsze = a.mid(3);
    QStringList opcje{"--trace", "--latency", QString::number(opoznienie)};
    if (baud > 0)
        opcje << "--wire-baud" << QString::number(baud);
    if (!sim.start(opcje + dalsze)) {
        std::fprintf(stderr, "simulator: %s\n", qPrintable(sim.errorText()));
        return 1;
    }

    const QString caly = katalog.filePath(QStringLiteral("caly.json"));
    const Przebieg odczyt = uruchom(sim, {"read", "-o", caly}, katalog.path());
    if (!sprawdz(odczyt, "read"))
        return 1;

    // The same whole profile with one input text changed.
    QFile f(caly);
    f.open(QIODevice::ReadOnly);
    QJsonObject profil = QJsonDocument::fromJson(f.readAll()).object();
    f.close();
    QJsonArray adresaci = profil.value("recipients").toArray();
    QJsonObject drugi = adresaci.at(1).toObject();
    QJsonArray wejscia = drugi.value("inputs").toArray();
    QJsonObject czwarte = wejscia.at(3).toObject();
    czwarte.insert("text", QStringLiteral("Pożar strefa B, budynek 2"));
    wejscia.replace(3, czwarte);
    drugi.insert("inputs", wejscia);
    adresaci.replace(1, drugi);
    profil.insert("recipients", adresaci);
    const QString jeden = katalog.filePath(QStringLiteral("jeden.json"));
    QFile w(jeden);
    w.open(QIODevice::WriteOnly);
    w.write(QJsonDocument(profil).toJson());
    w.close();

    const Przebieg zmiana = uruchom(sim, {"write", jeden}, katalog.path());
    if (!sprawdz(zmiana, "write"))
        return 1;
    const Przebieg wszystko = uruchom(sim, {"write", "--all", jeden}, katalog.path());
    if (!sprawdz(wszystko, "write --all"))
        return 1;

    const double urzadzenie = double(odczyt.wymian) * opoznienie;
    std::printf("device latency %d ms a reply; %s%s%s\n", opoznienie,
                baud > 0 ? qPrintable(QStringLiteral("replies paced at %1 baud, 10 bits a byte").arg(baud))
                         : "replies unpaced",
                dalsze.isEmpty() ? "" : "; simulator: ", qPrintable(dalsze.join(' ')));
    std::printf("write (one input text changed): %8.0f ms  %3d exchanges\n", zmiana.ms, zmiana.wymian);
    std::printf("write --all (same profile):     %8.0f ms  %3d exchanges\n", wszystko.ms, wszystko.wymian);
    std::printf("ratio write --all / write:      %8.1f\n", wszystko.ms / zmiana.ms);
    std::printf("read:                           %8.0f ms  %3d exchanges, %lld bytes of requests, %lld of "
                "replies\n",
                odczyt.ms, odczyt.wymian, static_cast<long long>(odczyt.bajtowZadan),
                static_cast<long long>(odczyt.bajtowOdpowiedzi));
    if (baud > 0) {
        const double drut = double(odczyt.bajtowOdpowiedzi) * 10.0 * 1000.0 / baud;
        std::printf("  replies' wire %.0f ms + device %.0f ms = %.0f ms; read / that sum: %.2f\n", drut,
                    urzadzenie, drut + urzadzenie, odczyt.ms / (drut + urzadzenie));
    }
    return 0;
}
