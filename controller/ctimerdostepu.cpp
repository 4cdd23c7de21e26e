#include "ctimerdostepu.h"

#include "covermind.h"

#include <QTimer>

CTimerDostepu::CTimerDostepu(COvermind *overmind, QObject *parent) : QObject(parent), overmind(overmind)
{
    timer = new QTimer(this);
    timer->setSingleShot(false);
    timer->setInterval(kOkresMs);
    connect(timer, &QTimer::timeout, this, qOverload<>(&CTimerDostepu::aktualizujZegar));

    tekst = tr("Tryb konfiguracji zablokowany");
}

QString CTimerDostepu::podpowiedz()
{
    return tr("Czas pozostały do wyłączenia dostępu do konfiguracji");
}

void CTimerDostepu::ustawTekst(const QString &nowy)
{
    tekst = nowy;
    emit zmienionoTekst(tekst);
}

bool CTimerDostepu::czyOdlicza() const
{
    return timer->isActive();
}

void CTimerDostepu::aktualizujZegar()
{
    if (!timer->isActive()) {
        pozostaloMinut = kMinutDostepu;
        timer->start(kOkresMs);
    }
    --pozostaloMinut;
    if (pozostaloMinut >= 0) {
        ustawTekst(tr("Pozostało czasu: %1 min").arg(pozostaloMinut));
        return;
    }
    // Every countdown that runs out must end configuration mode on the transmitter.
    zakonczOdliczanie(true);
}

void CTimerDostepu::zakonczOdliczanie(bool zglos)
{
    if (overmind)
        overmind->wygasDostep(tr("Bezczynny"), tr("Jakość sygnału: ?"));
    timer->stop();
    ustawTekst(tr("Tryb konfiguracji niedostępny"));
    if (zglos)
        emit czasMinal();
    emit wyszarzSignal(false);
}

void CTimerDostepu::aktualizujZegar(bool akt)
{
    if (!akt)
        return;
    pozostaloMinut = kMinutDostepu;
    timer->stop();
    timer->start(kOkresMs);
    aktualizujZegar();
}

void CTimerDostepu::odpalTimer1min()
{
    timer->stop();
    timer->start(kOkresMs);
}

// `reczne` holds for this end alone: a countdown started later and left to
// run out always reports its end.
void CTimerDostepu::zabijTimer(bool reczne)
{
    // An ended countdown stays ended (a tick now would start a fresh 15
    // minutes, the opposite of what a disconnect asks for), and one that never
    // started is ended without starting it.
    if (!timer->isActive() && pozostaloMinut < 0)
        return;
    pozostaloMinut = -1;
    zakonczOdliczanie(reczne);
}

void CTimerDostepu::zatrzymaj()
{
    timer->stop();
    pozostaloMinut = kMinutDostepu;
    ustawTekst(tr("Tryb konfiguracji zablokowany"));
}
