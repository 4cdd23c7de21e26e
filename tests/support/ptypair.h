#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QSocketNotifier;

// A real pseudo-terminal pair in raw mode. QSerialPort opens slavePath();
// the test plays the device on the master side.
class PtyPair : public QObject
{
    Q_OBJECT
public:
    explicit PtyPair(QObject *parent = nullptr);
    ~PtyPair() override;

    bool isOpen() const { return masterFd >= 0; }
    QString slavePath() const { return path; }

    // Writes all bytes to the master side (blocking until written).
    bool write(const QByteArray &bytes);
    // Everything the master has received so far; take() also clears it.
    QByteArray received() const { return inbox; }
    QByteArray take();
    // Waits until the master has received at least `count` bytes in total.
    bool waitForBytes(int count, int timeoutMs = 5000);
    // Waits until `needle` appears in what the master has received.
    bool waitFor(const QByteArray &needle, int timeoutMs = 5000);
    // Hangs up: closes the master, as a device that goes away.
    void closeMaster();

signals:
    void bytesReceived(const QByteArray &bytes);

private:
    void readMaster();

    int masterFd = -1;
    int slaveFd = -1; // kept open so the slave stays usable while the port is closed
    QString path;
    QByteArray inbox;
    QSocketNotifier *notifier = nullptr;
};
