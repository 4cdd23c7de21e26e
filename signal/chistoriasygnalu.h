#pragma once

#include "pomiarsygnalu.h"
#include "statystykasygnalu.h"

#include <QStringList>
#include <QVector>

#include <deque>

class QIODevice;

// The signal-quality polls of one connection, oldest first. Bounded: beyond
// a day of polls every 3 s the oldest go, so a tool left connected for days
// keeps a fixed amount.
class CHistoriaSygnalu
{
public:
    static constexpr qint64 kOknoMs = 10 * 60 * 1000;   // what the graph shows
    static constexpr int kLimitPomiarow = 24 * 60 * 20; // a day at one poll per 3 s

    explicit CHistoriaSygnalu(int limit = kLimitPomiarow);

    // wartosci: what the +CSQ command read from its reply, [rssi, ber]; any
    // other list (no two-number line) is a poll without a level.
    static PomiarSygnalu pomiar(qint64 czasMs, const QStringList &wartosci);

    void dodaj(const PomiarSygnalu &p);
    void wyczysc();

    const std::deque<PomiarSygnalu> &pomiary() const { return lista; }
    int limit() const { return limitPomiarow; }

    // The polls of the oknoMs up to terazMs, oldest first.
    QVector<PomiarSygnalu> wOknie(qint64 terazMs, qint64 oknoMs = kOknoMs) const;
    static StatystykaSygnalu statystyka(const QVector<PomiarSygnalu> &pomiary);

    // "time,rssi,ber,dBm" and one row a poll (EksportCsv: cells quoted, CRLF);
    // time in ISO 8601 with its offset, an empty field where the reply had no
    // value.
    QString csv() const;
    bool zapiszCsv(QIODevice *urzadzenie) const;

private:
    std::deque<PomiarSygnalu> lista;
    int limitPomiarow;
};
