// The window on a network port through a real ser2net: the opening's steps
// in the status log; a server that dies in the middle of a write is a lost
// port like a pulled-out adapter (idle, the write reported incomplete, a
// reconnect works once the server is back); an opening that fails says why,
// in the status log, without the local port's "in use" guess.
#include "cogolneinfomk2.h"
#include "ctransportsieciowy.h"
#include "serwerwrogi.h"
#include "stanowisko.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

namespace
{
const QString kHaslo = QStringLiteral("siec12");
} // namespace

class TestE2ESiec : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void polaczenieIUtrataWTrakcieZapisu();
    void nieudaneOtwarcie();
    void otwieranieOdwolane();

private:
    // The simulator behind ser2net (Telnet with RFC 2217), the window set to that network port.
    void uruchom(const QString &port = QString());

    std::unique_ptr<Stanowisko> st;
    Ser2netHarness serwer;
};

void TestE2ESiec::uruchom(const QString &port)
{
    qunsetenv("VRM4_TEST_SIEC");
    st = std::make_unique<Stanowisko>();
    QString blad;
    QVERIFY2(st->uruchomSymulator(kHaslo, &blad, SimHarness::realLine()), qPrintable(blad));
    QVERIFY2(serwer.start(st->dowiazanie(), Ser2netHarness::Rfc2217), qPrintable(serwer.errorText()));
    QSettings u(st->plikIni(), QSettings::IniFormat);
    u.setValue(QStringLiteral("ustawienia/ostatniCOM"), port.isEmpty() ? serwer.url() : port);
    u.sync();
    st->otworzOkno();
}

void TestE2ESiec::cleanup()
{
    st.reset();
    serwer.stop();
}

void TestE2ESiec::polaczenieIUtrataWTrakcieZapisu()
{
    uruchom();
    QVERIFY(st->polacz(kHaslo));
    const QStringList log = st->statusLog();
    QVERIFY(!log.filter(QStringLiteral("Łączenie z localhost:")).isEmpty());
    QVERIFY2(!log.filter(QRegularExpression(QStringLiteral("^Serwer ustawił port: \\d+ 8N1"))).isEmpty(),
             qPrintable(log.join(QLatin1String(" | "))));
    QCOMPARE(st->okno->findChild<QLabel *>("etykietaPortu")->text(), "Port: " + serwer.url());

    // The server dies once the transmitter has confirmed a few commands of the write.
    int potwierdzone = 0;
    QMetaObject::Connection zabicie = connect(st->okno->dawajGdake(), &CGdaka::rozstrzygnieto, this,
                                              [&](QSharedPointer<CAbsPolecenie>, Rozstrzygniecie jak) {
                                                  if (jak == RPotwierdzone && ++potwierdzone == 5)
                                                      serwer.zabij();
                                              });
    COgolneInfoMk2 *panel = st->okno->dawajOgolneInfo();
    panel->dawajListeAdresatow()->setCurrentRow(1);
    Stanowisko::klik(panel->dawajGuzikZapiszAdresata());
    QTRY_COMPARE_WITH_TIMEOUT(st->stan(), SPBezczynny, kCzekaj);
    disconnect(zabicie);
    QTRY_VERIFY2_WITH_TIMEOUT(
        !st->statusLog().filter(QStringLiteral("Zapis adresata 2 niepełny: potwierdzono 5 z 23")).isEmpty(),
        qPrintable(st->statusLog().join(QLatin1String(" | "))), kCzekaj);
    QVERIFY(!st->statusLog().filter(QStringLiteral("zamknął połączenie")).isEmpty());
    QCOMPARE(st->okno->findChild<QPushButton *>("guzikGlowny")->text(), QStringLiteral("Połącz"));

    // The server comes back on the same port: connecting again works.
    QVERIFY2(serwer.start(st->dowiazanie(), Ser2netHarness::Rfc2217), qPrintable(serwer.errorText()));
    QSettings(st->plikIni(), QSettings::IniFormat)
        .setValue(QStringLiteral("ustawienia/ostatniCOM"), serwer.url());
    st->otworzOkno();
    QVERIFY(st->polacz(kHaslo));
    QVERIFY(st->odczytajKonfiguracje());
}

void TestE2ESiec::nieudaneOtwarcie()
{
    uruchom(QStringLiteral("rfc2217://127.0.0.1:1"));
    st->zacznijLaczenie(kHaslo);
    QTRY_VERIFY_WITH_TIMEOUT(!st->statusLog().filter(QStringLiteral("odmówił połączenia")).isEmpty(),
                             kCzekaj);
    QCOMPARE(st->stan(), SPBezczynny);
    QVERIFY(st->statusLog().filter(QStringLiteral("w użyciu")).isEmpty());
    QVERIFY(st->wyslane.isEmpty());
    QCOMPARE(st->okno->findChild<QPushButton *>("guzikGlowny")->text(), QStringLiteral("Połącz"));
    // The state line says what happened too, not that a port is in use.
    QCOMPARE(st->okno->findChild<QLabel *>("etykietaStanu")->text(),
             QStringLiteral("Bezczynny - nie połączono z serwerem"));
}

// A server that accepts and never answers: the window stays usable while
// the opening runs, and "Rozłącz" calls it off at once.
void TestE2ESiec::otwieranieOdwolane()
{
    SerwerWrogi cichy(SerwerWrogi::Milczy);
    QVERIFY(cichy.start());
    uruchom(cichy.url());
    st->zacznijLaczenie(kHaslo);
    QTRY_COMPARE_WITH_TIMEOUT(cichy.polaczen(), 1, kCzekaj);
    QCOMPARE(st->stan(), SPOtwieraniePortu);
    auto *glowny = st->okno->findChild<QPushButton *>("guzikGlowny");
    QCOMPARE(glowny->text(), QStringLiteral("Rozłącz"));
    QVERIFY(glowny->isEnabled());
    Stanowisko::klik(glowny);
    QCOMPARE(st->stan(), SPBezczynny);
    QTRY_VERIFY_WITH_TIMEOUT(cichy.zamknieta(), kCzekaj);
    QVERIFY(!st->statusLog().filter(QStringLiteral("Przerwano łączenie")).isEmpty());
    const QString stan = st->okno->findChild<QLabel *>("etykietaStanu")->text();
    // The opening's own limit, had it still run, would change nothing now.
    QTest::qWait(CTransportSieciowy::kLimitOtwarciaMs + 500);
    QCOMPARE(st->stan(), SPBezczynny);
    QCOMPARE(st->okno->findChild<QLabel *>("etykietaStanu")->text(), stan);
    QCOMPARE(glowny->text(), QStringLiteral("Połącz"));
    QVERIFY(st->wyslane.isEmpty());
}

QTEST_MAIN(TestE2ESiec)
#include "tst_e2e_siec.moc"
