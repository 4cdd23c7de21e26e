/*
 * Opens a pseudo-terminal pair and acts as the device on its master side. Bytes the code under
 * test writes to the slave are drained by a socket notifier into inbox. Tests poll inbox with the
 * wait methods, which spin the event loop so the notifier can fire.
 */
#include "ptypair.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

PtyPair::PtyPair(QObject *parent) : QObject(parent)
{
    char name[256] = {};
    // Passing raw to openpty puts the slave into raw mode from the start, so no line discipline
    // echoes or edits the bytes.
    termios raw{};
    cfmakeraw(&raw);
    if (openpty(&masterFd, &slaveFd, name, &raw, nullptr) != 0) {
        // On failure both descriptors are -1 and there is no notifier, so isOpen() is false and
        // write() returns false.
        masterFd = slaveFd = -1;
        return;
    }
    path = QString::fromLocal8Bit(name);
    fcntl(masterFd, F_SETFL, fcntl(masterFd, F_GETFL) | O_NONBLOCK);
    notifier = new QSocketNotifier(masterFd, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &PtyPair::readMaster);
}

PtyPair::~PtyPair()
{
    closeMaster();
    if (slaveFd >= 0)
        ::close(slaveFd);
}

bool PtyPair::write(const QByteArray &bytes)
{
    if (masterFd < 0)
        return false;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(masterFd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0) {
            // The master is non-blocking: while the kernel buffer is full, processing events lets
            // the other side drain it before the write is retried.
            if (errno == EAGAIN || errno == EINTR) {
                QCoreApplication::processEvents();
                continue;
            }
            return false;
        }
        done += n;
    }
    return true;
}

QByteArray PtyPair::take()
{
    QByteArray all = inbox;
    inbox.clear();
    return all;
}

bool PtyPair::waitForBytes(int count, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    // count is the total in inbox, so bytes received earlier and not cleared by take() count too.
    while (inbox.size() < count && !deadline.hasExpired())
        QTest::qWait(5);
    return inbox.size() >= count;
}

bool PtyPair::waitFor(const QByteArray &needle, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!inbox.contains(needle) && !deadline.hasExpired())
        QTest::qWait(5);
    return inbox.contains(needle);
}

void PtyPair::closeMaster()
{
    if (masterFd < 0)
        return;
    delete notifier;
    notifier = nullptr;
    ::close(masterFd);
    masterFd = -1;
}

void PtyPair::readMaster()
{
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(masterFd, buf, sizeof buf);
        if (n > 0) {
            const QByteArray chunk(buf, int(n));
            inbox += chunk;
            emit bytesReceived(chunk);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0 || (n < 0 && errno != EAGAIN)) {
            // The slave side has no opener left (EIO): stop watching until it reopens.
            notifier->setEnabled(false);
            // The timer's context is this, so it never fires after destruction; notifier is
            // checked because closeMaster() may have deleted it in the meantime.
            QTimer::singleShot(20, this, [this] {
                if (notifier)
                    notifier->setEnabled(true);
            });
        }
        return;
    }
}
