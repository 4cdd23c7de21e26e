// The command-line session sleeps until what it waits for happens (a
// command settled, the port lost, a signal, its limit) instead of waking
// every few milliseconds to look.
#include "csesjacli.h"
#include "kodwyjscia.h"
#include "parametryportu.h"
#include "polecenietestowe.h"
#include "simharness.h"

#include "csymulator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QtTest>

namespace
{
const QString kHaslo = QStringLiteral("tajne5");

// Counts the timer events the whole application delivers while installed.
class LicznikZegarow : public QObject
{
public:
    int ile = 0;

protected:
    bool eventFilter(QObject *, QEvent *zdarzenie) override
    {
        if (zdarzenie->type() == QEvent::Timer)
            ++ile;
        return false;
    }
};
} // namespace

class TestSesjaCli : public QObject
{
    Q_OBJECT
private slots:
    void czekanieBezOdpytywania();
};

// A slow answer (1.5 s): the session wakes for it, not every 50 ms meanwhile.
void TestSesjaCli::czekanieBezOdpytywania()
{
    SimHarness sim;
    QVERIFY2(sim.start(), qPrintable(sim.errorText()));
    sim.setPassword(kHaslo);
    CSesjaCli sesja;
    QCOMPARE(sesja.polacz(parametryPortu(sim.slavePath()), kHaslo), int(KWGotowe));
    sim.simulator()->ustawOpoznienie(1500);

    LicznikZegarow licznik;
    QCoreApplication::instance()->installEventFilter(&licznik);
    QElapsedTimer czas;
    czas.start();
    const PolecenieWsk p(new PolecenieTestowe("AT\r", 10000));
    const int kod = sesja.wykonaj({p});
    const qint64 trwalo = czas.elapsed();
    QCoreApplication::instance()->removeEventFilter(&licznik);
    QCOMPARE(kod, int(KWGotowe));
    QVERIFY2(trwalo >= 1400, qPrintable(QString::number(trwalo)));
    // The simulator's own delay and a few of the line's; a poll would be 30.
    QVERIFY2(licznik.ile < 8, qPrintable(QString::number(licznik.ile)));
    sim.simulator()->ustawOpoznienie(0);
    sesja.rozlacz();
}

QTEST_GUILESS_MAIN(TestSesjaCli)
#include "tst_sesjacli.moc"
