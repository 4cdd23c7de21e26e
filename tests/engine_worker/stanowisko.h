#pragma once

// A worker on a real pseudo-terminal, with the device played on the master
// side, and a command whose fields each test sets as it needs.

#include "cgdaka.h"
#include "parametryportu.h"
#include "polecenietestowe.h"
#include "ptypair.h"

#include <QObject>
#include <QSerialPort>
#include <QSignalSpy>
#include <QTest>

using TestoweWsk = QSharedPointer<PolecenieTestowe>;

Q_DECLARE_METATYPE(Rozstrzygniecie)

// How the worker settled `p`, by a spy on CGdaka::rozstrzygnieto (its
// suite registers Rozstrzygniecie first), or -1 when it has not (yet).
inline int rozstrzygniecie(const QSignalSpy &spy, const PolecenieWsk &p)
{
    for (const QList<QVariant> &l : spy) {
        if (l.at(0).value<PolecenieWsk>() == p)
            return l.at(1).value<Rozstrzygniecie>();
    }
    return -1;
}

inline TestoweWsk polecenie(const QByteArray &rozkaz, int czas = 5000)
{
    return TestoweWsk(new PolecenieTestowe(rozkaz, czas));
}

struct Stanowisko {
    PtyPair pty;
    CGdaka gdaka;
    QSignalSpy wyniki{&gdaka, &CGdaka::przetoczWynik};
    QSignalSpy log{&gdaka, &CGdaka::rnijWLog};
    QSignalSpy pasek{&gdaka, &CGdaka::cpajPasekZaglady};
    QSignalSpy zajetosc{&gdaka, &CGdaka::spawnujZajetosc};
    QSignalSpy dobryLog{&gdaka, &CGdaka::rnijWDobryLog};
    QSignalSpy utracono{&gdaka, &CGdaka::utraconoPort};
    QSignalSpy otwieranie{&gdaka, &CGdaka::zakonczonoOtwieranie};

    RSInit parametry() const { return parametryPortu(pty.slavePath()); }
    bool otworz() { return gdaka.probojOtworzycPort(parametry()) == RSPortOtwarty; }
    // Opens `init` and, for a network port, waits for the opening to end.
    RSStanPortu otworzICzekaj(const RSInit &init, int ms = 15000)
    {
        const int przed = otwieranie.count();
        const RSStanPortu stan = gdaka.probojOtworzycPort(init);
        if (stan != RSPortOtwierany)
            return stan;
        if (!QTest::qWaitFor([&] { return otwieranie.count() > przed; }, ms))
            return RSPortOtwierany;
        return otwieranie.at(przed).at(0).value<RSStanPortu>();
    }

    PolecenieWsk wynik(int i) const { return wyniki.at(i).at(0).value<PolecenieWsk>(); }
    QList<bool> paski() const { return wartosci<bool>(pasek); }
    bool ostatnioZajety() const { return !zajetosc.isEmpty() && zajetosc.constLast().at(0).toBool(); }

    // The traffic entries of one kind, in order.
    QVector<WpisRuchu> wpisy(RodzajWpisu rodzaj) const
    {
        QVector<WpisRuchu> out;
        for (const QList<QVariant> &l : log) {
            const WpisRuchu w = l.at(0).value<WpisRuchu>();
            if (w.rodzaj == rodzaj)
                out << w;
        }
        return out;
    }
    // Their texts.
    QStringList linie(RodzajWpisu rodzaj) const
    {
        QStringList out;
        for (const WpisRuchu &w : wpisy(rodzaj))
            out << w.tekst;
        return out;
    }
    // Refusals and time-outs: what the traffic window shows in red.
    int niepowodzenia() const { return wpisy(RWOdrzucone).size() + wpisy(RWBrakOdpowiedzi).size(); }
    // Everything the worker has read from the port so far.
    QString odebrane() const { return linie(RWOdebrane).join(QString()); }

    bool czekajNaWyniki(int ile, int ms = 5000)
    {
        return QTest::qWaitFor([&] { return wyniki.count() >= ile; }, ms);
    }
    bool czekajNaOdebrane(const QString &koncowka, int ms = 5000)
    {
        return QTest::qWaitFor([&] { return odebrane().endsWith(koncowka); }, ms);
    }
    bool czekajNaPaski(int ile, int ms = 5000)
    {
        return QTest::qWaitFor([&] { return pasek.count() >= ile; }, ms);
    }

    template <typename T> static QList<T> wartosci(const QSignalSpy &spy)
    {
        QList<T> out;
        for (const QList<QVariant> &l : spy)
            out << l.at(0).value<T>();
        return out;
    }
};
