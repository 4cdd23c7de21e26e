// Each command's sender hears how its own command ended, once, in its own
// thread: confirmed, refused with the device's line, unanswered, or never
// sent because the connection had ended.

#include "stanowisko.h"

#include <QMutex>
#include <QThread>
#include <QtTest>

namespace
{
// What a sender heard.
struct Uslyszane {
    QList<int> jak;
    QString odmowa;
    QThread *watek = nullptr;
    // A sender in another thread writes while the test's thread reads: both
    // under this lock.
    mutable QMutex zamek;
    int ile() const
    {
        QMutexLocker blokada(&zamek);
        return jak.size();
    }
    QThread *czyjWatek() const
    {
        QMutexLocker blokada(&zamek);
        return watek;
    }
};

void sluchaj(const PolecenieWsk &p, QObject *kontekst, Uslyszane *u)
{
    p->poRozstrzygnieciu(kontekst, [u](const PolecenieWsk &q, Rozstrzygniecie jak) {
        QMutexLocker blokada(&u->zamek);
        u->jak << jak;
        u->odmowa = q->odmowa;
        u->watek = QThread::currentThread();
    });
}
} // namespace

class TstCGdakaOdbiorca : public QObject
{
    Q_OBJECT
private slots:
    void los_data();
    void los();
    void potwierdzonePozniejRazJeszcze();
    void kontekstUsuniety();
    void wWatkuNadawcy();
};

void TstCGdakaOdbiorca::los_data()
{
    QTest::addColumn<QByteArray>("odpowiedz"); // empty: none
    QTest::addColumn<bool>("zamknij");         // the port closes while it waits
    QTest::addColumn<int>("jak");
    QTest::addColumn<QString>("odmowa");

    QTest::newRow("confirmed") << QByteArray("\r\nOK\r\n") << false << int(RPotwierdzone) << QString();
    QTest::newRow("refused, ERROR") << QByteArray("\r\nERROR\r\n") << false << int(ROdrzucone)
                                    << QStringLiteral("\r\nERROR\r\n");
    QTest::newRow("refused, +CMS after an unsolicited line")
        << QByteArray("\r\n+CMTI: \"SM\",3\r\n\r\n+CMS ERROR: 321\r\n") << false << int(ROdrzucone)
        << QStringLiteral("\r\n+CMTI: \"SM\",3\r\n\r\n+CMS ERROR: 321\r\n");
    QTest::newRow("no answer") << QByteArray() << false << int(RBezOdpowiedzi) << QString();
    QTest::newRow("port closed while waiting") << QByteArray() << true << int(RBezOdpowiedzi) << QString();
}

void TstCGdakaOdbiorca::los()
{
    QFETCH(QByteArray, odpowiedz);
    QFETCH(bool, zamknij);
    QFETCH(int, jak);
    QFETCH(QString, odmowa);

    Stanowisko s;
    QVERIFY(s.otworz());
    const PolecenieWsk p(new PolecenieTestowe("AT+CMGD=3,0\r", 400, QStringLiteral("\r\nOK\r\n"),
                                              QStringLiteral("\r\n(?:ERROR|\\+CM[ES] ERROR: [^\r\n]*)\r\n")));
    Uslyszane u;
    sluchaj(p, this, &u);
    s.gdaka.pognaj(p);
    QVERIFY(s.pty.waitFor("AT+CMGD=3,0\r"));
    if (!odpowiedz.isEmpty())
        s.pty.write(odpowiedz);
    if (zamknij)
        s.gdaka.zabijPort();
    QTRY_COMPARE_WITH_TIMEOUT(u.jak.size(), 1, 3000);
    QCOMPARE(u.jak.first(), jak);
    QCOMPARE(u.odmowa, odmowa);
    QVERIFY(p->czyRozstrzygniete());
    QCOMPARE(int(p->jakRozstrzygniete()), jak);
}

// A command that waits for no reply stays current after its confirmation and
// may be settled again by later text: its sender hears the first word only.
void TstCGdakaOdbiorca::potwierdzonePozniejRazJeszcze()
{
    Stanowisko s;
    QVERIFY(s.otworz());
    const PolecenieWsk p(new PolecenieTestowe("AT\r", 0));
    Uslyszane u;
    sluchaj(p, this, &u);
    s.gdaka.pognaj(p);
    QVERIFY(s.pty.waitFor("AT\r"));
    s.pty.write("\r\nOK\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(u.jak.size(), 1, 3000);
    s.pty.write("\r\nERROR\r\n");
    QVERIFY(s.czekajNaOdebrane(QStringLiteral("\r\nERROR\r\n")));
    QCOMPARE(u.jak, QList<int>{RPotwierdzone});
}

// A sender gone before the outcome hears nothing, and nothing breaks.
// Submitted while no port is open, the command is never sent.
void TstCGdakaOdbiorca::kontekstUsuniety()
{
    Stanowisko s;
    Uslyszane u, zywy;
    const PolecenieWsk p(new PolecenieTestowe("AT\r"));
    {
        QObject kontekst;
        sluchaj(p, &kontekst, &u);
    }
    sluchaj(p, this, &zywy);
    s.gdaka.pognaj(p);
    QCOMPARE(zywy.jak, QList<int>{RNiewyslane});
    QVERIFY(u.jak.isEmpty());
}

// The worker settles in its thread; a sender living in another hears it in
// its own, through its event loop.
void TstCGdakaOdbiorca::wWatkuNadawcy()
{
    QThread watek;
    QObject nadawca;
    nadawca.moveToThread(&watek);
    watek.start();
    Uslyszane u;
    const PolecenieWsk p(new PolecenieTestowe("AT\r"));
    sluchaj(p, &nadawca, &u);
    {
        Stanowisko s;
        s.gdaka.pognaj(p);
    }
    QTRY_COMPARE_WITH_TIMEOUT(u.ile(), 1, 3000);
    QCOMPARE(u.czyjWatek(), &watek);
    QThread *glowny = QThread::currentThread();
    QMetaObject::invokeMethod(
        &nadawca, [&] { nadawca.moveToThread(glowny); }, Qt::BlockingQueuedConnection);
    watek.quit();
    watek.wait();
}

QTEST_GUILESS_MAIN(TstCGdakaOdbiorca)
#include "tst_cgdaka_odbiorca.moc"
