#pragma once

#include <QObject>

struct termios;

// The signals that end vrm4-cli before its work is done: Ctrl-C (SIGINT),
// SIGTERM and SIGHUP. Killed at once, the tool would leave the transmitter
// in configuration mode, unlocked, and a password prompt would leave the
// terminal without echo. So the handler only notes the signal and wakes the
// event loop through a pipe (all it may safely do); the session then stops
// waiting, says its farewell as a normal end does, and the program exits
// with 128 + the signal's number. A second signal exits at once, putting
// back the terminal first. SIGPIPE is ignored: a closed output is a write
// that fails, which the tool reports.
class PrzerwanieCli : public QObject
{
    Q_OBJECT
public:
    // Installs the handlers; once, before the first prompt or port.
    static void zainstaluj();
    // Wakes whoever waits on the event loop; null before zainstaluj() or
    // without an application object.
    static PrzerwanieCli *instancja();

    // The first signal received, 0 while none has come.
    static int sygnal();
    // 128 + sygnal(): 129 SIGHUP, 130 SIGINT, 143 SIGTERM.
    static int kodWyjscia();
    // "interrupted by SIGINT".
    static QString opis();

    // The terminal state to put back if a second signal ends the program
    // while a prompt has echo off; null when there is none.
    static void terminalDoPrzywrocenia(const termios *stan);

signals:
    void przerwano(int sygnal);

private:
    explicit PrzerwanieCli(QObject *parent = nullptr);
    void odebrano();
};
