#include "cabspolecenie.h"

#include <QMetaObject>
#include <QObject>

#include <atomic>
#include <chrono>
#include <utility>

namespace
{
quint64 nastepnyNumer()
{
    static std::atomic<quint64> licznik{0};
    return ++licznik;
}
} // namespace

CAbsPolecenie::CAbsPolecenie() : numer(nastepnyNumer())
{
}

CAbsPolecenie::~CAbsPolecenie() = default;

double CAbsPolecenie::czasTrwaniaMs() const
{
    return double(czasKonca - czasStartu) / 1000000.0;
}

qint64 CAbsPolecenie::terazNs()
{
    using namespace std::chrono;
    return duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
}

void CAbsPolecenie::poRozstrzygnieciu(QObject *kontekst, ObslugaRozstrzygniecia obsluga)
{
    if (kontekst && obsluga)
        odbiorcy.append({kontekst, std::move(obsluga)});
}

void CAbsPolecenie::rozstrzygnij(const PolecenieWsk &p, Rozstrzygniecie jak)
{
    if (!p || p->rozstrzygniete)
        return;
    p->rozstrzygniete = true;
    p->jak = jak;
    // Taken out first: a handler may hand the command to someone new.
    const QVector<Odbiorca> odbiorcy = std::exchange(p->odbiorcy, {});
    for (const Odbiorca &o : odbiorcy) {
        if (!o.kontekst)
            continue;
        // Direct in the worker's own thread, so the sender sees the outcome
        // before the worker moves on, as a directly connected slot would.
        QMetaObject::invokeMethod(
            o.kontekst.data(), [obsluga = o.obsluga, p, jak] { obsluga(p, jak); }, Qt::AutoConnection);
    }
}
