// The register's own thread, shared by the recorder, the connection's lookups
// and the register window, on a real PostgreSQL server the suite freezes
// with SIGSTOP: the owner never waits on it, closing gives up after a few
// seconds and leaves the hung connection behind (and nothing of the owner is
// touched when the server comes back), a failed opening is tried again by
// the next piece of work, and the connection's own limits are set.
#include "rejestr.h"
#include "watekrejestru.h"
#include "wspolnerejestru.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <atomic>

class TestWatekRejestru : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void odpowiedzNaWatkuWlasciciela();
    void zatrzymanySerwerNieWstrzymujeWlasciciela();
    void ponownaProbaOtwarcia();
    void granicePolaczeniaPostgreSQL();

private:
    wspolne::Bazy bazy;
    bool serwer = false;
    QString bladSerwera;
};

void TestWatekRejestru::initTestCase()
{
    serwer = bazy.start(&bladSerwera);
}

// Work runs off the owner's thread; its answer runs on it, and not at all
// once the object it was meant for is gone.
void TestWatekRejestru::odpowiedzNaWatkuWlasciciela()
{
    WatekRejestru watek(bazy.nowy(QStringLiteral("sqlite")));
    QObject odbiorca;
    QThread *gdziePraca = nullptr;
    QThread *gdzieOdpowiedz = nullptr;
    QString bladOtwarcia = QStringLiteral("-");
    watek.zlec(&odbiorca, [&](Rejestr *r, const QString &blad, const WatekRejestru::Odpowiedz &odpowiedz) {
        bladOtwarcia = r ? QString() : blad;
        gdziePraca = QThread::currentThread();
        odpowiedz([&] { gdzieOdpowiedz = QThread::currentThread(); });
    });
    QTRY_VERIFY(gdzieOdpowiedz);
    QVERIFY2(bladOtwarcia.isEmpty(), qPrintable(bladOtwarcia));
    QVERIFY(gdziePraca != QThread::currentThread());
    QCOMPARE(gdzieOdpowiedz, QThread::currentThread());

    bool dotarla = false;
    auto *krotki = new QObject;
    watek.zlec(krotki, [&](Rejestr *, const QString &, const WatekRejestru::Odpowiedz &odpowiedz) {
        odpowiedz([&] { dotarla = true; });
    });
    QVERIFY(watek.zaczekaj(10000));
    delete krotki; // before its answer is delivered
    QCoreApplication::processEvents();
    QVERIFY(!dotarla);
}

void TestWatekRejestru::zatrzymanySerwerNieWstrzymujeWlasciciela()
{
    QVERIFY2(serwer, qPrintable(bladSerwera));
    std::atomic<int> wykonane{0};
    bool odpowiedziano = false;
    {
        auto watek = std::make_unique<WatekRejestru>(bazy.nowy(QStringLiteral("postgresql")));
        QObject odbiorca;
        const auto lista = [&](Rejestr *r, const QString &, const WatekRejestru::Odpowiedz &odpowiedz) {
            if (r)
                r->obiekty(QStringLiteral("hala"));
            ++wykonane;
            odpowiedz([&] { odpowiedziano = true; });
        };
        watek->zlec(&odbiorca, lista);
        QTRY_COMPARE(wykonane.load(), 1); // opened, the schema made
        QVERIFY(bazy.serwer().zatrzymaj());
        QElapsedTimer zegar;
        zegar.start();
        watek->zlec(&odbiorca, lista);
        watek->zlec(&odbiorca, lista);
        QVERIFY(zegar.elapsed() < 500);
        QVERIFY(!watek->zaczekaj(1000));
        zegar.restart();
        QVERIFY(!watek->zakoncz(QDeadlineTimer(1000)));
        QVERIFY2(zegar.elapsed() < 3000, qPrintable(QString::number(zegar.elapsed())));
        odpowiedziano = false;
    } // the owner and the receiver gone while the query hangs
    QVERIFY(bazy.serwer().wznow());
    // The query left behind ends; what was queued after it is skipped and
    // its answer reaches nobody.
    QTRY_COMPARE(wykonane.load(), 2);
    QTest::qWait(200);
    QCOMPARE(wykonane.load(), 2);
    QVERIFY(!odpowiedziano);
}

// A register that could not be opened is tried again by the next work: the
// window's next click finds it once it is there.
void TestWatekRejestru::ponownaProbaOtwarcia()
{
    QTemporaryDir folder;
    const QString plik = folder.filePath(QStringLiteral("rejestr.sqlite"));
    QVERIFY(QDir().mkdir(plik)); // a folder where the file should be
    WatekRejestru watek(AdresRejestru::plik(plik));
    QObject odbiorca;
    QStringList wyniki;
    const auto praca = [&](Rejestr *r, const QString &blad, const WatekRejestru::Odpowiedz &odpowiedz) {
        const QString w = r ? QStringLiteral("otwarty") : blad;
        odpowiedz([&wyniki, w] { wyniki << w; });
    };
    watek.zlec(&odbiorca, praca);
    QTRY_COMPARE(wyniki.size(), 1);
    QVERIFY2(wyniki.at(0).contains(plik), qPrintable(wyniki.at(0)));
    QVERIFY(QDir().rmdir(plik));
    watek.zlec(&odbiorca, praca);
    QTRY_COMPARE(wyniki.size(), 2);
    QCOMPARE(wyniki.at(1), QStringLiteral("otwarty"));
}

// Every statement and every wait for a lock is bounded by the server for
// this connection, and TCP keepalives are asked for.
void TestWatekRejestru::granicePolaczeniaPostgreSQL()
{
    QVERIFY2(serwer, qPrintable(bladSerwera));
    WatekRejestru watek(bazy.nowy(QStringLiteral("postgresql")));
    QObject odbiorca;
    QStringList ustawienia;
    QString opcje;
    watek.zlec(&odbiorca, [&](Rejestr *r, const QString &blad, const WatekRejestru::Odpowiedz &odpowiedz) {
        QStringList u{r ? QString() : blad};
        QString o;
        for (const QString &nazwa : QSqlDatabase::connectionNames()) {
            QSqlDatabase db = QSqlDatabase::database(nazwa, false);
            if (!db.isValid() || !db.isOpen()) // another thread's

                continue;
            o = db.connectOptions();
            QSqlQuery q(db);
            for (const char *nastawa : {"statement_timeout", "lock_timeout"})
                if (q.exec(QStringLiteral("SHOW %1").arg(QLatin1String(nastawa))) && q.next())
                    u << q.value(0).toString();
        }
        odpowiedz([&, u, o] {
            ustawienia = u;
            opcje = o;
        });
    });
    QTRY_VERIFY(!ustawienia.isEmpty());
    QCOMPARE(ustawienia, (QStringList{"", "30s", "15s"}));
    for (const char *o : {"keepalives=1", "connect_timeout=10"})
        QVERIFY2(opcje.contains(QLatin1String(o)), qPrintable(opcje));
}

QTEST_MAIN(TestWatekRejestru)
#include "tst_watekrejestru.moc"
