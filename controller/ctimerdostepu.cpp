#include "ctimerdostepu.h"

#include "covermind.h"

#include <QFont>
#include <QLabel>
#include <QTimer>

CTimerDostepu::CTimerDostepu(COvermind *overmind, QObject *parent) : QObject(parent), overmind(overmind)
{
    timer = new QTimer(this);
    timer->setSingleShot(false);
    timer->setInterval(kOkresMs);
    connect(timer, &QTimer::timeout, this, qOverload<>(&CTimerDostepu::aktualizujZegar));

    label = new QLabel(tr("Tryb konfiguracji zablokowany"));
    label->setFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold));
    label->setToolTip(tr("Czas pozostały do wyłączenia dostępu do konfiguracji"));
}

CTimerDostepu::~CTimerDostepu()
{
    // The main window normally adopts the label; if it never did, it is ours.
    if (label && !label->parent())
        delete label;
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
        label->setText(tr("Pozostało czasu: %1 min").arg(pozostaloMinut));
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
    label->setText(tr("Tryb konfiguracji niedostępny"));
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
