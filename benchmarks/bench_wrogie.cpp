// vrm4-cli's peak memory and time against hostile network servers of the
// bench's own on 127.0.0.1 (an endless subnegotiation, a data flood, an
// option asked for ever, a server that stops reading, data where Telnet was
// expected, silence, other line settings than asked): each run is the whole
// program, from the opening to its exit status.
//
//   bench_wrogie [CLI]        (CLI: another vrm4-cli to measure; default the one built here)
//
// Peak memory is the process's VmHWM, read from /proc every 5 ms while it runs.

#include "procescli.h"
#include "serwerwrogi.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace
{
struct Przebieg {
    int kod = -1;
    double s = 0;
    qint64 szczytKiB = 0;
    QString ostatnia; // the last line of standard error
};

qint64 szczyt(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    static const QRegularExpression wzor(QStringLiteral("VmHWM:\\s+(\\d+) kB"));
    const QRegularExpressionMatch m = wzor.match(QString::fromLatin1(f.readAll()));
    return m.hasMatch() ? m.captured(1).toLongLong() : 0;
}

Przebieg uruchom(const QString &cli, const QString &port, const QString &katalog)
{
    Przebieg p;
    QProcess proces;
    QEventLoop petla;
    przygotujCli(proces, petla, katalog);
    QTimer probka;
    QObject::connect(&probka, &QTimer::timeout,
                     [&] { p.szczytKiB = qMax(p.szczytKiB, szczyt(proces.processId())); });
    // A tool that never ends is a result too: it is stopped after a minute.
    QTimer::singleShot(60000, &proces, &QProcess::kill);
    QElapsedTimer zegar;
    zegar.start();
    proces.start(cli,
                 QStringList{"--quiet", "--port", port, "read", "-o", katalog + QStringLiteral("/p.json")});
    probka.start(5);
    petla.exec();
    p.s = double(zegar.elapsed()) / 1000.0;
    p.kod = proces.exitStatus() == QProcess::NormalExit ? proces.exitCode() : -1;
    const QStringList linie =
        QString::fromUtf8(proces.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
    p.ostatnia = linie.isEmpty() ? QString() : linie.last().left(110);
    return p;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication aplikacja(argc, argv);
    const QStringList a = aplikacja.arguments();
    const QString cli = a.size() > 1 ? a.at(1) : QStringLiteral(VRM4_CLI_PATH);
    const QList<QPair<SerwerWrogi::Zachowanie, const char *>> serwery = {
        {SerwerWrogi::NiekonczacaPodopcja, "endless subnegotiation"},
        {SerwerWrogi::Zalew, "data flood"},
        {SerwerWrogi::PowtarzaneZadanie, "option asked for ever"},
        {SerwerWrogi::NieCzyta, "stops reading"},
        {SerwerWrogi::DaneZamiastNegocjacji, "data instead of Telnet"},
        {SerwerWrogi::Milczy, "silent"},
        {SerwerWrogi::InneUstawienia, "other line settings"},
    };
    std::printf("%-24s %6s %8s %10s  %s\n", "server", "exit", "time s", "peak KiB", "last message");
    for (const auto &s : serwery) {
        QTemporaryDir katalog;
        SerwerWrogi serwer(s.first);
        if (!serwer.start()) {
            std::fprintf(stderr, "cannot listen\n");
            return 1;
        }
        const Przebieg p = uruchom(cli, serwer.url(), katalog.path());
        std::printf("%-24s %6d %8.2f %10lld  %s\n", s.second, p.kod, p.s, p.szczytKiB,
                    qPrintable(p.ostatnia));
        std::fflush(stdout);
    }
    return 0;
}
