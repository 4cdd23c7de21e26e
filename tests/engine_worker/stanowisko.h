#pragma once

// A worker on a real pseudo-terminal, with the device played on the master
// side, and a command whose fields each test sets as it needs.

#include "cabspolecenie.h"
#include "cgdaka.h"
#include "ptypair.h"

#include <QObject>
#include <QSignalSpy>
#include <QTest>

class PolecenieTestowe : public QObject, public CAbsPolecenie
{
public:
    explicit PolecenieTestowe(const QByteArray &_rozkaz, int _czas = 5000, QObject *parent = nullptr)
        : QObject(parent)
    {
        rozkaz = _rozkaz;
        czasOczekiwania = _czas;
        kluczAkceptacji = QStringLiteral("\r\nOK\r\n");
        kluczBledu = QStringLiteral("ERROR");
    }
    QStringList rozbierzOdpowiedz() override { return {odpowiedz}; }
    QVector<WynikPolecenia> dawajWyniki(const QStringList &lista) override
    {
        return {WynikPolecenia(lista.value(0), 0, kBezKomunikatu)};
    }
};

using TestoweWsk = QSharedPointer<PolecenieTestowe>;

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

    RSInit parametry() const
    {
        RSInit init;
        init.nazwaPortu = pty.slavePath();
        init.baudRate = 115200;
        return init;
    }
    bool otworz() { return gdaka.probojOtworzycPort(parametry()) == RSPortOtwarty; }

    PolecenieWsk wynik(int i) const { return wyniki.at(i).at(0).value<PolecenieWsk>(); }
    QList<bool> paski() const { return wartosci<bool>(pasek); }
    bool ostatnioZajety() const { return !zajetosc.isEmpty() && zajetosc.constLast().at(0).toBool(); }

    // Lines of one colour in the traffic log, in order.
    QStringList linie(LogKolor kolor) const
    {
        QStringList out;
        for (const QList<QVariant> &l : log)
            if (l.at(1).value<LogKolor>() == kolor)
                out << l.at(0).toString();
        return out;
    }
    // Everything the worker has read from the port so far.
    QString odebrane() const { return linie(LKFioletowy).join(QString()); }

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
