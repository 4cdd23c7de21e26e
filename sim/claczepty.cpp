#include "claczepty.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

CLaczePty::CLaczePty(QObject *parent) : CLacze(parent)
{
    sonda.setInterval(50);
    connect(&sonda, &QTimer::timeout, this, &CLaczePty::sprawdzPolaczenie);
}

CLaczePty::~CLaczePty()
{
    zamknij();
}

bool CLaczePty::otworz(QString *blad)
{
    int slave = -1;
    char nazwa[256] = {};
    termios surowy{};
    cfmakeraw(&surowy);
    if (openpty(&master, &slave, nazwa, &surowy, nullptr) != 0) {
        *blad = QStringLiteral("cannot create a pseudo-terminal: %1")
                    .arg(QString::fromLocal8Bit(strerror(errno)));
        master = -1;
        return false;
    }
    sciezkaSlave = QString::fromLocal8Bit(nazwa);
    // Closed at once: from now on the master sees a hang-up until the tool
    // opens the slave, which is how we know whether anyone is listening.
    ::close(slave);
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    fcntl(master, F_SETFD, FD_CLOEXEC);
    powiadamiacz = new QSocketNotifier(master, QSocketNotifier::Read, this);
    powiadamiacz->setEnabled(false);
    connect(powiadamiacz, &QSocketNotifier::activated, this, &CLaczePty::czytaj);
    sonda.start();
    return true;
}

void CLaczePty::zamknij()
{
    sonda.stop();
    if (powiadamiacz) {
        // May run inside the notifier's own signal: let the loop delete it.
        powiadamiacz->setEnabled(false);
        powiadamiacz->deleteLater();
    }
    powiadamiacz = nullptr;
    if (master >= 0)
        ::close(master);
    master = -1;
    if (jestPolaczenie) {
        jestPolaczenie = false;
        emit rozlaczono();
    }
}

void CLaczePty::sprawdzPolaczenie()
{
    if (master < 0)
        return;
    pollfd p{master, POLLIN, 0};
    if (::poll(&p, 1, 0) < 0)
        return;
    if (p.revents & POLLHUP) {
        // What a program wrote just before it closed the line still reached
        // the device (the tool's last "DOST" with 0, for one); only the
        // replies are lost.
        if (p.revents & POLLIN)
            czytajDostepne();
        return;
    }
    sonda.stop();
    jestPolaczenie = true;
    powiadamiacz->setEnabled(true);
    emit polaczono();
    czytaj();
}

void CLaczePty::rozlaczenie()
{
    if (master < 0)
        return;
    powiadamiacz->setEnabled(false);
    // Whatever we wrote that the closed side did not read would greet the next
    // program that opens the slave: a real port loses it, so do we.
    tcflush(master, TCOFLUSH);
    sonda.start();
    if (jestPolaczenie) {
        jestPolaczenie = false;
        emit rozlaczono();
    }
}

bool CLaczePty::czytajDostepne()
{
    char bufor[4096];
    while (master >= 0) {
        const ssize_t n = ::read(master, bufor, sizeof bufor);
        if (n > 0) {
            emit odebrano(QByteArray(bufor, int(n)));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
    return true;
}

void CLaczePty::czytaj()
{
    if (!czytajDostepne())
        rozlaczenie(); // EIO: the slave has no opener left
}

qint64 CLaczePty::zapisz(const QByteArray &bajty)
{
    if (master < 0 || !jestPolaczenie)
        return -1;
    pollfd p{master, POLLOUT, 0};
    if (::poll(&p, 1, 0) >= 0 && (p.revents & POLLHUP)) {
        rozlaczenie();
        return -1;
    }
    const ssize_t n = ::write(master, bajty.constData(), size_t(bajty.size()));
    if (n >= 0)
        return n;
    if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)
        return 0;
    rozlaczenie();
    return -1;
}
