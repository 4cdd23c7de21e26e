#pragma once

#include "covermind.h"

#include <QLabel>
#include <QObject>
#include <QPointer>

class QTimer;

// The configuration-access countdown: 15 minutes in one-minute ticks,
// restarted by every command that prolongs access. When it runs out the
// session is treated as closed: polling stops, the panels are greyed, and
// czasMinal lets the main window leave configuration mode on the transmitter.
class CTimerDostepu : public QObject
{
    Q_OBJECT
public:
    explicit CTimerDostepu(COvermind *overmind, QObject *parent = nullptr);
    ~CTimerDostepu() override;

    // The countdown label; created without a parent for the main window to place.
    QLabel *dawajLabel() const { return label; }
    int dawajPozostaloMinut() const { return pozostaloMinut; }
    bool czyOdlicza() const;

    static const int kMinutDostepu = 15;
    static const int kOkresMs = 60000;

signals:
    void czasMinal();
    void wyszarzSignal(bool czy);

public slots:
    void aktualizujZegar();
    void aktualizujZegar(bool akt);
    void odpalTimer1min();
    void zabijTimer(bool reczne = true);

private:
    void zakonczOdliczanie(bool zglos);

    int pozostaloMinut = kMinutDostepu;
    QTimer *timer = nullptr;
    QPointer<QLabel> label;
    QPointer<COvermind> overmind;
};
