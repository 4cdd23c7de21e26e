// vrm4-sim: plays a VRM-4 transmitter on a pseudo-terminal (or a serial
// device) so that the configuration tool can be tried and tested without one.

#include "csterowanie.h"
#include "csymulator.h"
#include "opcjesymulatora.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace
{

int potokSygnalow[2] = {-1, -1};

void naSygnal(int)
{
    const char c = 1;
    const ssize_t n = ::write(potokSygnalow[0], &c, 1);
    (void)n;
}

void wypisz(FILE *f, const QString &tekst)
{
    if (tekst.isEmpty())
        return;
    std::fputs(tekst.toLocal8Bit().constData(), f);
    std::fputc('\n', f);
    std::fflush(f);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vrm4-sim"));

    OpcjeSymulatora opcje;
    QString blad;
    bool pomoc = false;
    if (!OpcjeSymulatora::zArgumentow(QCoreApplication::arguments(), &opcje, &blad, &pomoc)) {
        wypisz(stderr, QStringLiteral("vrm4-sim: %1\nTry vrm4-sim --help.").arg(blad));
        return 2;
    }
    if (pomoc) {
        wypisz(stdout, OpcjeSymulatora::tekstPomocy() + QLatin1Char('\n') + CSterowanie::pomoc());
        return 0;
    }

    CSymulator *sym = CSymulator::utworz(opcje, &blad, &app);
    if (!sym) {
        wypisz(stderr, QStringLiteral("vrm4-sim: %1").arg(blad));
        return 1;
    }
    // The first line is the path to open: scripts read it.
    wypisz(stdout, sym->sciezka());
    QObject::connect(sym, &CSymulator::komunikat, sym, [](const QString &t) { wypisz(stderr, t); });
    QObject::connect(sym, &CSymulator::slad, sym, [](const QString &t) { wypisz(stderr, t); });
    if (opcje.liniaRzeczywista)
        wypisz(stderr, QStringLiteral("Real line, seed %1 (--seed %1 repeats this run)").arg(sym->ziarno()));

    // Ctrl-C and the run script's kill end the event loop, so the link is removed.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, potokSygnalow) == 0) {
        auto *sygnaly = new QSocketNotifier(potokSygnalow[1], QSocketNotifier::Read, &app);
        QObject::connect(sygnaly, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
        struct sigaction sa {
        };
        sa.sa_handler = naSygnal;
        sigemptyset(&sa.sa_mask);
        for (int s : {SIGINT, SIGTERM, SIGHUP})
            sigaction(s, &sa, nullptr);
    }
    // A reader of our standard output that went away must not kill the device.
    std::signal(SIGPIPE, SIG_IGN);

    CSterowanie sterowanie(*sym);
    auto *wejscie = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, &app);
    QByteArray linie;
    QObject::connect(wejscie, &QSocketNotifier::activated, &app, [&] {
        char b[1024];
        const ssize_t n = ::read(STDIN_FILENO, b, sizeof b);
        if (n <= 0) {
            wejscie->setEnabled(false); // end of input: keep running without control lines
            return;
        }
        linie.append(b, int(n));
        for (int i = linie.indexOf('\n'); i >= 0; i = linie.indexOf('\n')) {
            const QString linia = QString::fromLocal8Bit(linie.left(i));
            linie.remove(0, i + 1);
            wypisz(stdout, sterowanie.wykonaj(linia));
            if (sterowanie.koniec())
                QCoreApplication::quit();
        }
        if (linie.size() > 4096)
            linie.clear();
    });

    const int wynik = app.exec();
    delete sym; // removes the link while the pseudo-terminal still exists
    return wynik;
}
