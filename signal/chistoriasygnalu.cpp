/*
 * Keeps a bounded, time-ordered list of +CSQ polls and turns a parsed reply into a poll with its
 * dBm level. It also cuts out the polls of a time window, sums them up and writes them all as CSV.
 * dodaj appends at the back and drops from the front. The list therefore stays oldest first only
 * while polls are added in time order, which the binary search in wOknie relies on.
 */
#include "chistoriasygnalu.h"

#include "eksportcsv.h"

#include <QDateTime>
#include <QIODevice>

#include <algorithm>

namespace
{
// The marker value becomes an empty cell, and any other number becomes its digits.
QString pole(int wartosc, int brak)
{
    return wartosc == brak ? QString() : QString::number(wartosc);
}
} // namespace

// A limit below 1 becomes 1, so the latest poll is always kept.
CHistoriaSygnalu::CHistoriaSygnalu(int limit) : limitPomiarow(qMax(1, limit))
{
}

PomiarSygnalu CHistoriaSygnalu::pomiar(qint64 czasMs, const QStringList &wartosci)
{
    PomiarSygnalu p;
    p.czasMs = czasMs;
    if (wartosci.size() != 2)
        return p;
    // As the command itself reads it: an empty rssi is 0.
    p.rssi = wartosci.at(0).toInt();
    bool ok = false;
    // Unlike rssi, a ber that is not a number, such as an empty one, becomes kBrak rather than 0.
    const int ber = wartosci.at(1).toInt(&ok);
    p.ber = ok ? ber : PomiarSygnalu::kBrak;
    // rssi 20 gives 2*20-113 = -73 dBm; 99 or anything outside 0..31 gives kBrakPoziomu.
    p.dbm = PomiarSygnalu::poziomDbm(p.rssi);
    return p;
}

void CHistoriaSygnalu::dodaj(const PomiarSygnalu &p)
{
    lista.push_back(p);
    while (int(lista.size()) > limitPomiarow)
        lista.pop_front();
}

void CHistoriaSygnalu::wyczysc()
{
    lista.clear();
}

QVector<PomiarSygnalu> CHistoriaSygnalu::wOknie(qint64 terazMs, qint64 oknoMs) const
{
    // Both ends are included: with terazMs 600000 and the default window, polls at 0 and at 600000
    // are both returned.
    const qint64 od = terazMs - oknoMs;
    auto poczatek = std::lower_bound(lista.begin(), lista.end(), od,
                                     [](const PomiarSygnalu &p, qint64 t) { return p.czasMs < t; });
    QVector<PomiarSygnalu> wynik;
    for (auto it = poczatek; it != lista.end() && it->czasMs <= terazMs; ++it)
        wynik.append(*it);
    return wynik;
}

StatystykaSygnalu CHistoriaSygnalu::statystyka(const QVector<PomiarSygnalu> &pomiary)
{
    StatystykaSygnalu s;
    if (pomiary.isEmpty())
        return s;
    // obecny is the newest poll's level even when it has none, while the extremes and the mean
    // skip such polls.
    s.obecny = pomiary.constLast().dbm;
    qint64 suma = 0;
    for (const PomiarSygnalu &p : pomiary) {
        if (!p.maPoziom()) {
            ++s.braki;
            continue;
        }
        // The first poll with a level sets both extremes; otherwise the starting -999 would always
        // stay the lowest.
        if (s.zPoziomem == 0 || p.dbm < s.najnizszy)
            s.najnizszy = p.dbm;
        if (s.zPoziomem == 0 || p.dbm > s.najwyzszy)
            s.najwyzszy = p.dbm;
        suma += p.dbm;
        ++s.zPoziomem;
    }
    if (s.zPoziomem > 0)
        s.sredni = double(suma) / s.zPoziomem;
    return s;
}

QString CHistoriaSygnalu::csv() const
{
    QString wynik = EksportCsv::wiersz(
        {QStringLiteral("time"), QStringLiteral("rssi"), QStringLiteral("ber"), QStringLiteral("dBm")});
    for (const PomiarSygnalu &p : lista) {
        const QDateTime czas = QDateTime::fromMSecsSinceEpoch(p.czasMs);
        // The local offset is made explicit so that the ISO text carries it, for example +02:00.
        wynik += EksportCsv::wiersz({czas.toOffsetFromUtc(czas.offsetFromUtc()).toString(Qt::ISODateWithMs),
                                     pole(p.rssi, PomiarSygnalu::kBrak), pole(p.ber, PomiarSygnalu::kBrak),
                                     pole(p.dbm, PomiarSygnalu::kBrakPoziomu)});
    }
    return wynik;
}

bool CHistoriaSygnalu::zapiszCsv(QIODevice *urzadzenie) const
{
    const QByteArray bajty = csv().toUtf8();
    // True only when there is a device and one write call took every byte.
    return urzadzenie && urzadzenie->write(bajty) == bajty.size();
}
