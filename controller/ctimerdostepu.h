#pragma once

#include "covermind.h"

#include <QObject>
#include <QPointer>
#include <QString>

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

    // The countdown's text as it stands; zmienionoTekst reports every change,
    // so the window (or any other view) shows it.
    QString dawajTekst() const { return tekst; }
    // The tool tip that explains the countdown's text.
    static QString podpowiedz();
    int dawajPozostaloMinut() const { return pozostaloMinut; }
    bool czyOdlicza() const;

    static const int kMinutDostepu = 15;
    static const int kOkresMs = 60000;

signals:
    void czasMinal();
    void wyszarzSignal(bool czy);
    void zmienionoTekst(QString tekst);

public slots:
    void aktualizujZegar();
    void aktualizujZegar(bool akt);
    void odpalTimer1min();
    void zabijTimer(bool reczne = true);
    // Configuration mode ended without the countdown running out (the
    // application started anew, outside it): the countdown stops and says
    // so, while the connection, its polling and its status stay as they are.
    void zatrzymaj();

private:
    void zakonczOdliczanie(bool zglos);
    void ustawTekst(const QString &nowy);

    int pozostaloMinut = kMinutDostepu;
    QTimer *timer = nullptr;
    QString tekst;
    QPointer<COvermind> overmind;
};
