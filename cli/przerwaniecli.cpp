/*
 * Each handled signal stores its number in a global and writes one byte to a non-blocking pipe. A
 * QSocketNotifier on the pipe's read end, owned by the singleton that instancja() creates on first
 * use, drains the pipe on the event loop and emits przerwano. zainstaluj() must come first:
 * instancja() stays null until the pipe exists and an application object is present.
 */
#include "przerwaniecli.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace
{
volatile sig_atomic_t gSygnal = 0;
volatile sig_atomic_t gJestTerminal = 0;
termios gTerminal{};
int gPotok[2] = {-1, -1};

// Only async-signal-safe calls: write, tcsetattr, _exit.
extern "C" void obsluzSygnal(int nr)
{
    // gSygnal is already set, so this is a second signal. The terminal is restored only if
    // terminalDoPrzywrocenia stored a state, then the program exits without any cleanup.
    if (gSygnal != 0) {
        if (gJestTerminal)
            tcsetattr(STDIN_FILENO, TCSANOW, &gTerminal);
        _exit(128 + nr);
    }
    gSygnal = nr;
    // write can change errno, so it is saved and put back for the code the signal interrupted.
    const int zachowany = errno;
    const char bajt = char(nr);
    if (gPotok[1] >= 0)
        (void)!::write(gPotok[1], &bajt, 1);
    errno = zachowany;
}
} // namespace

void PrzerwanieCli::zainstaluj()
{
    // The pipe is made only once. If pipe2 fails, both ends stay -1, the handler skips its write
    // and instancja() keeps returning null.
    if (gPotok[0] < 0 && ::pipe2(gPotok, O_CLOEXEC | O_NONBLOCK) != 0)
        gPotok[0] = gPotok[1] = -1;
    struct sigaction akcja {
    };
    akcja.sa_handler = obsluzSygnal;
    sigemptyset(&akcja.sa_mask);
    // No SA_RESTART: the prompt's read() must return to see the signal.
    akcja.sa_flags = 0;
    for (const int nr : {SIGINT, SIGTERM, SIGHUP})
        sigaction(nr, &akcja, nullptr);
    signal(SIGPIPE, SIG_IGN);
}

PrzerwanieCli *PrzerwanieCli::instancja()
{
    static PrzerwanieCli *jedyna = nullptr;
    if (!jedyna && gPotok[0] >= 0 && QCoreApplication::instance())
        jedyna = new PrzerwanieCli(QCoreApplication::instance());
    return jedyna;
}

PrzerwanieCli::PrzerwanieCli(QObject *parent) : QObject(parent)
{
    auto *powiadomienie = new QSocketNotifier(gPotok[0], QSocketNotifier::Read, this);
    connect(powiadomienie, &QSocketNotifier::activated, this, &PrzerwanieCli::odebrano);
}

void PrzerwanieCli::odebrano()
{
    char bajty[16];
    // The read end is non-blocking, so this loop empties every queued byte and stops once nothing
    // is left. One activation therefore covers several signals.
    while (::read(gPotok[0], bajty, sizeof bajty) > 0) {
    }
    emit przerwano(gSygnal);
}

int PrzerwanieCli::sygnal()
{
    return gSygnal;
}

int PrzerwanieCli::kodWyjscia()
{
    return 128 + gSygnal;
}

QString PrzerwanieCli::opis()
{
    switch (gSygnal) {
    case SIGINT:
        return QStringLiteral("interrupted by SIGINT (Ctrl-C)");
    case SIGTERM:
        return QStringLiteral("interrupted by SIGTERM");
    case SIGHUP:
        return QStringLiteral("interrupted by SIGHUP");
    default:
        return QStringLiteral("interrupted by signal %1").arg(int(gSygnal));
    }
}

void PrzerwanieCli::terminalDoPrzywrocenia(const termios *stan)
{
    gJestTerminal = 0;
    if (stan) {
        gTerminal = *stan;
        gJestTerminal = 1;
    }
}
