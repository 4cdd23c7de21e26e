#pragma once

#include "stanurzadzenia.h"

#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>

class CSymulator;
class QSerialPort;
class QTemporaryDir;

// Runs the transmitter simulator in-process on a fresh pseudo-terminal, with
// a state file of its own in a temporary directory, for tests that need a
// device that answers like the real one. Open slavePath() with QSerialPort.
//
//   SimHarness sim;
//   QVERIFY2(sim.start({"--echo"}), qPrintable(sim.errorText()));
//   sim.setPassword("tajne");
//   port.setPortName(sim.slavePath()); ...
class SimHarness : public QObject
{
    Q_OBJECT
public:
    explicit SimHarness(QObject *parent = nullptr);
    ~SimHarness() override;

    // Options as on vrm4-sim's command line ("--echo", "--chunk", "1", ...);
    // the harness adds --state itself. False when the simulator could not
    // start: errorText() says why.
    bool start(const QStringList &options = {});
    // The options of the real-line profile (echo, replies in random pieces,
    // unsolicited lines) with a fixed seed, so a failing case repeats exactly.
    // VRM4_SIM_SEED in the environment replaces the seed, to try others;
    // VRM4_SIM_LINE=polite gives the polite line instead.
    static QStringList realLine(int seed = 20261213);
    // The line profile and seed of this run, for the message of a failed case.
    QString lineDescription() const;
    // Prints lineDescription() when the current test case has failed; for cleanup().
    void reportIfFailed() const;
    void stop();
    // A new simulator on the same state file with the same options, as after
    // a power cycle: configuration mode and a half-sent SMS are forgotten.
    bool restart();
    bool running() const { return sim != nullptr; }

    QString slavePath() const;
    QString statePath() const;
    QString errorText() const { return blad; }
    // The running simulator (null when stopped), for what the helpers below lack.
    CSymulator *simulator() const { return sim; }

    // Device state. The setters change the running simulator and save the
    // state file, or change the file alone while stopped.
    StanUrzadzenia state() const;
    void setState(const StanUrzadzenia &stan);
    void setPassword(const QString &password);
    void setSimCard(StanKartySim card);
    void setSignal(int rssi, int ber = 99);
    // A received message, as if the network had delivered it; its index, or -1 when the store is full.
    int addSms(const QString &sender, const QString &text);
    QVector<SmsUrzadzenia> smsStore() const { return state().sms; }
    void setApplicationRunning(bool running);
    bool inConfigMode() const;
    // Messages sent with AT+CMGS since start: number and text.
    QVector<QPair<QString, QString>> sentSms() const;
    // The state file as it is on disk now; *ok false when it cannot be read.
    StanUrzadzenia stateOnDisk(bool *ok = nullptr) const;

    // Opens `port` on slavePath() at 115200 8N1.
    bool openPort(QSerialPort &port) const;
    // Writes `request`, then gathers what arrives until the text (decoded as
    // UTF-8) matches the regular expression `untilPattern` or `timeoutMs` passes.
    // Returns everything gathered.
    static QByteArray exchange(QSerialPort &port, const QByteArray &request, const QString &untilPattern,
                               int timeoutMs = 5000);
    // Gathers whatever arrives within `ms` milliseconds (to check for silence).
    static QByteArray collect(QSerialPort &port, int ms);

private:
    void zmien(const std::function<void(StanUrzadzenia &)> &zmiana);

    std::unique_ptr<QTemporaryDir> katalog;
    CSymulator *sim = nullptr;
    QStringList opcje;
    QString blad;
};
