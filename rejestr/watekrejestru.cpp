#include "watekrejestru.h"

#include "rejestr.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSemaphore>
#include <QSet>
#include <QThread>

#include <atomic>

// What the register's thread shares with the owner's: the receivers still
// alive (guarded, since the thread posts to them), and whether the owner has
// left the thread behind.
struct WatekRejestru::Wspolne {
    AdresRejestru adres;
    std::unique_ptr<Rejestr> rejestr; // on the register's thread only
    QMutex straz;
    QSet<QObject *> odbiorcy; // under `straz`
    std::atomic<bool> porzucony{false};

    Rejestr *otwarty(QString *blad)
    {
        if (rejestr && rejestr->otwarty())
            return rejestr.get();
        rejestr = std::make_unique<Rejestr>();
        if (rejestr->otworz(adres))
            return rejestr.get();
        *blad = rejestr->blad();
        rejestr.reset();
        return nullptr;
    }

    // Posting under the guard: a receiver being destroyed leaves the set
    // before its posted events are dropped, so nothing reaches it after.
    void wyslij(QObject *odbiorca, std::function<void()> co)
    {
        QMutexLocker blokada(&straz);
        if (odbiorcy.contains(odbiorca))
            QMetaObject::invokeMethod(odbiorca, std::move(co), Qt::QueuedConnection);
    }
};

WatekRejestru::WatekRejestru(const AdresRejestru &adres, QObject *parent)
    : QObject(parent), adresRejestru(adres), wspolne(std::make_shared<Wspolne>()), watek(new QThread),
      kontekst(new QObject)
{
    wspolne->adres = adres;
    watek->setObjectName(QStringLiteral("rejestr"));
    kontekst->moveToThread(watek);
    connect(watek, &QThread::finished, kontekst, &QObject::deleteLater);
    watek->start();
}

WatekRejestru::~WatekRejestru()
{
    zakoncz(QDeadlineTimer(kCzasZamykaniaMs));
}

void WatekRejestru::zlec(QObject *odbiorca, Praca praca)
{
    if (zakonczony)
        return;
    {
        QMutexLocker blokada(&wspolne->straz);
        if (!wspolne->odbiorcy.contains(odbiorca)) {
            wspolne->odbiorcy.insert(odbiorca);
            std::weak_ptr<Wspolne> slabe = wspolne;
            // Direct: run inside the receiver's destructor, before its posted
            // events are dropped.
            connect(
                odbiorca, &QObject::destroyed, this,
                [slabe, odbiorca] {
                    if (auto w = slabe.lock()) {
                        QMutexLocker b(&w->straz);
                        w->odbiorcy.remove(odbiorca);
                    }
                },
                Qt::DirectConnection);
        }
    }
    QMetaObject::invokeMethod(
        kontekst,
        [w = wspolne, odbiorca, praca = std::move(praca)] {
            if (w->porzucony)
                return;
            QString blad;
            Rejestr *r = w->otwarty(&blad);
            praca(r, blad, [w, odbiorca](std::function<void()> co) { w->wyslij(odbiorca, std::move(co)); });
        },
        Qt::QueuedConnection);
}

bool WatekRejestru::zaczekaj(int ms)
{
    if (zakonczony)
        return true;
    auto koniec = std::make_shared<QSemaphore>();
    QMetaObject::invokeMethod(
        kontekst, [koniec] { koniec->release(); }, Qt::QueuedConnection);
    return koniec->tryAcquire(1, ms);
}

bool WatekRejestru::zakoncz(QDeadlineTimer termin)
{
    if (zakonczony)
        return true;
    zakonczony = true;
    {
        QMutexLocker blokada(&wspolne->straz);
        wspolne->odbiorcy.clear();
    }
    // The connection belongs to its thread: closed there, after the queue.
    QMetaObject::invokeMethod(
        kontekst, [w = wspolne] { w->rejestr.reset(); }, Qt::QueuedConnection);
    watek->quit();
    if (watek->wait(termin)) {
        delete watek;
        return true;
    }
    // A query the database never answers holds the thread: what is still
    // queued is skipped, and the thread, its connection and the shared
    // state stay behind (only the shared state, never this object, is used
    // there), ending on their own if the database ever answers.
    wspolne->porzucony = true;
    connect(watek, &QThread::finished, watek, &QObject::deleteLater);
    return false;
}
