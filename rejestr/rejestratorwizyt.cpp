#include "rejestratorwizyt.h"

#include <QSemaphore>
#include <QThread>

#include <atomic>
#include <memory>

namespace
{
std::atomic<bool> pozostawiony{false};
} // namespace

bool RejestratorWizyt::pozostawionoWatek()
{
    return pozostawiony.load();
}

RejestratorWizyt::RejestratorWizyt(const AdresRejestru &adres, QObject *parent)
    : QObject(parent), watek(new QThread), praca(new PracaRejestratora(adres))
{
    qRegisterMetaType<DryfKonfiguracji>();
    watek->setObjectName(QStringLiteral("rejestr"));
    praca->moveToThread(watek);
    connect(praca, &PracaRejestratora::sprawdzono, this, &RejestratorWizyt::sprawdzono);
    connect(praca, &PracaRejestratora::zapisano, this, &RejestratorWizyt::zapisano);
    connect(praca, &PracaRejestratora::blad, this, &RejestratorWizyt::blad);
    connect(watek, &QThread::finished, praca, &QObject::deleteLater);
    watek->start();
}

RejestratorWizyt::~RejestratorWizyt()
{
    disconnect(praca, nullptr, this, nullptr);
    PracaRejestratora *p = praca;
    // The connection belongs to the thread: it is closed there, after the queue.
    wWatku([p] { p->zakoncz(); });
    watek->quit();
    if (watek->wait(kCzasKoncaMs)) {
        delete watek;
        return;
    }
    // Still inside a call the register does not answer: the thread, its
    // work and its connection stay behind until the process ends (deleting
    // a running thread would abort the program).
    qWarning("rejestr: brak odpowiedzi rejestru po %d ms, wizyty nie zapisane", kCzasKoncaMs);
    pozostawiony = true;
    connect(watek, &QThread::finished, watek, &QObject::deleteLater);
}

void RejestratorWizyt::wWatku(std::function<void()> zadanie)
{
    QMetaObject::invokeMethod(praca, std::move(zadanie), Qt::QueuedConnection);
}

quint64 RejestratorWizyt::rozpocznij(const Wizyta &wizyta)
{
    const quint64 token = nastepnyToken++;
    PracaRejestratora *p = praca;
    wWatku([p, token, wizyta] { p->rozpocznij(token, wizyta); });
    return token;
}

void RejestratorWizyt::dopiszZapis(quint64 token, const ZapisWizyty &zapis)
{
    PracaRejestratora *p = praca;
    wWatku([p, token, zapis] { p->dopiszZapis(token, zapis); });
}

void RejestratorWizyt::dopiszRaport(quint64 token, const RaportWizyty &raport)
{
    PracaRejestratora *p = praca;
    wWatku([p, token, raport] { p->dopiszRaport(token, raport); });
}

void RejestratorWizyt::ponow()
{
    PracaRejestratora *p = praca;
    wWatku([p] { p->ponow(); });
}

bool RejestratorWizyt::zaczekaj(int ms)
{
    auto koniec = std::make_shared<QSemaphore>();
    wWatku([koniec] { koniec->release(); });
    return koniec->tryAcquire(1, ms);
}

PracaRejestratora::Zaleglosci RejestratorWizyt::zaleglosci() const
{
    return praca->zaleglosci();
}
