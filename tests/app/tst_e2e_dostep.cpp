// The application control and configuration access against the simulator:
// start and stop the transmitter application, change the access password and
// connect with the new one, let the access countdown run out, disconnect.
#include "cdostep.h"
#include "cinne.h"
#include "cogolneinfomk2.h"
#include "csymulator.h"
#include "ctimerdostepu.h"
#include "zestawzoknem.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace
{
const QString kHaslo = QStringLiteral("stare1");
} // namespace

class TestE2EDostep : public ZestawZOknem
{
    Q_OBJECT

public:
    TestE2EDostep() : ZestawZOknem(kHaslo, SimHarness::realLine(), true) {}

private slots:
    void wylaczenieIUruchomienieAplikacji();
    void zmianaHaslaIPolaczenieNowym();
    void koniecOdliczaniaWyszarza();
    void rozlaczenie();
    void zleHasloPodczasPolaczenia();
};

void TestE2EDostep::wylaczenieIUruchomienieAplikacji()
{
    CInne *inne = st->okno->dawajInne();
    const int przed = st->wyslane.size();
    Stanowisko::klik(inne->dawajGuzikWylacz());
    QTRY_VERIFY_WITH_TIMEOUT(!st->sim->state().aplikacjaDziala, kCzekaj);
    // After the delay: the files are unlocked, removed, and the autostart cleared.
    QTRY_COMPARE_WITH_TIMEOUT(st->wyslane.size() - przed, 7, kCzekaj);
    QTRY_COMPARE_WITH_TIMEOUT(st->sim->state().skrypt, QString(), kCzekaj);
    QCOMPARE(st->wyslane.at(przed), QStringLiteral("WYLACZ"));

    // The question said that the access password goes with the configuration.
    QVERIFY(!st->pytania.isEmpty());
    QVERIFY2(st->pytania.last().contains(QStringLiteral("hasło dostępu: po ponownym uruchomieniu aplikacji "
                                                        "obowiązuje hasło fabryczne")),
             qPrintable(st->pytania.last()));
    QTRY_VERIFY_WITH_TIMEOUT(
        st->statusLog().last().startsWith(QStringLiteral("Konfiguracja transmitera usunięta, a z nią hasło "
                                                         "dostępu")),
        kCzekaj);

    // Stopped, the application holds no configuration mode, and no countdown
    // runs for it; started again, it grants none until the password comes,
    // which the status log says.
    CTimerDostepu *odliczanie = st->okno->dawajTimerDostepu();
    QVERIFY(!odliczanie->czyOdlicza());
    QVERIFY(!st->okno->czyTrybKonfiguracji());
    Stanowisko::klik(inne->dawajGuzikUruchom());
    QTRY_VERIFY_WITH_TIMEOUT(st->sim->state().aplikacjaDziala, kCzekaj);
    QTRY_VERIFY_WITH_TIMEOUT(!inne->dawajLabelExecscr()->text().isEmpty(), kCzekaj);
    QTRY_VERIFY_WITH_TIMEOUT(st->statusLog().last().startsWith(QStringLiteral("Aplikacja transmitera "
                                                                              "uruchomiona.")),
                             kCzekaj);
    QVERIFY(st->statusLog().last().contains(QStringLiteral("wpisz hasło dostępu")));
    QVERIFY(!odliczanie->czyOdlicza());
    QCOMPARE(st->okno->dawajEtykieteOdliczania()->text(), QStringLiteral("Tryb konfiguracji zablokowany"));
    QVERIFY(!st->okno->czyTrybKonfiguracji());

    // The factory password (the simulator's is empty) brings access back.
    CDostep *dostep = st->okno->dawajDostep();
    dostep->poleHasla()->clear();
    Stanowisko::klik(dostep->guzikWpiszHaslo());
    QTRY_VERIFY_WITH_TIMEOUT(st->sim->inConfigMode(), kCzekaj);
    QTRY_VERIFY_WITH_TIMEOUT(odliczanie->czyOdlicza(), kCzekaj);
}

void TestE2EDostep::zmianaHaslaIPolaczenieNowym()
{
    CDostep *dostep = st->okno->dawajDostep();
    QTest::keyClicks(dostep->poleStaregoHasla(), kHaslo);
    QTest::keyClicks(dostep->poleNowegoHasla(), QStringLiteral("nowe22"));
    Stanowisko::klik(dostep->guzikZmienHaslo());
    QTRY_VERIFY_WITH_TIMEOUT(st->statusLog().contains(QStringLiteral("Hasło skutecznie zmienione na nowe.")),
                             kCzekaj);
    QCOMPARE(st->sim->state().haslo, QStringLiteral("nowe22"));
    // The worker's configuration mode ends with the change.
    QVERIFY(!st->okno->czyTrybKonfiguracji());

    QVERIFY(st->rozlacz());
    // The old password is refused and the attempt ends, with the user told.
    // The reply to the farewell "DOST:0" may still be on its way at the
    // immediate reopening: it must not answer the new "AT", whose own "OK"
    // would then pass for an accepted wrong password.
    st->zacznijLaczenie(kHaslo);
    QTRY_COMPARE_WITH_TIMEOUT(st->stan(), SPBezczynny, kCzekaj);
    QCOMPARE(st->odmowy, 1);
    QCOMPARE(st->okno->findChild<QLabel *>("etykietaStanu")->text(), QStringLiteral("Hasło nieprawidłowe"));
    QVERIFY(st->statusLog().contains(QStringLiteral("Nieprawidłowe hasło.")));
    QVERIFY(!st->sim->inConfigMode());
    QVERIFY(st->polacz(QStringLiteral("nowe22")));
    QVERIFY(st->sim->inConfigMode());
}

void TestE2EDostep::koniecOdliczaniaWyszarza()
{
    CTimerDostepu *odliczanie = st->okno->dawajTimerDostepu();
    COgolneInfoMk2 *ogolne = st->okno->dawajOgolneInfo();
    QVERIFY(ogolne->dawajGuzikOdczytaj()->isEnabled());
    QVERIFY(odliczanie->czyOdlicza());

    const int przed = st->wyslane.size();
    for (int i = 0; i < CTimerDostepu::kMinutDostepu && odliczanie->czyOdlicza(); ++i)
        odliczanie->aktualizujZegar();
    QVERIFY(!odliczanie->czyOdlicza());
    QCOMPARE(st->okno->dawajEtykieteOdliczania()->text(), QStringLiteral("Tryb konfiguracji niedostępny"));
    QVERIFY(!ogolne->dawajGuzikOdczytaj()->isEnabled());
    QVERIFY(!st->okno->dawajInne()->dawajGuzikSprawdzSIM()->isEnabled());
    QVERIFY(st->okno->dawajDostep()->guzikWpiszHaslo()->isEnabled());
    QVERIFY(st->okno->dawajDostep()->poleHasla()->isEnabled());
    QCOMPARE(st->okno->findChild<QLabel *>("etykietaStanu")->text(), QStringLiteral("Bezczynny"));
    QTRY_VERIFY_WITH_TIMEOUT(st->wyslane.mid(przed).contains("DOST:0,***;"), kCzekaj);
    QTRY_VERIFY_WITH_TIMEOUT(!st->sim->inConfigMode(), kCzekaj);
    // The port stays open: a new password brings the panels back.
    QCOMPARE(st->stan(), SPOdpytywanieCSQ);
}

void TestE2EDostep::rozlaczenie()
{
    MainWindow *w = st->okno.get();
    QVERIFY(st->rozlacz());
    QCOMPARE(w->findChild<QLabel *>("etykietaStanu")->text(), QStringLiteral("Bezczynny - rozłączono"));
    QCOMPARE(w->findChild<QPushButton *>("guzikGlowny")->text(), QStringLiteral("Połącz"));
    QCOMPARE(w->findChild<QLabel *>("etykietaPortu")->text(), QStringLiteral("Port: -"));
    QVERIFY(st->wyslane.contains("DOST:0,***;"));
    // The leave command is written just before the port closes: it must still
    // reach the device, or the transmitter stays in configuration mode.
    QTRY_VERIFY_WITH_TIMEOUT(!st->sim->inConfigMode(), 5000);
    QVERIFY(!w->dawajOgolneInfo()->dawajGuzikOdczytaj()->isEnabled());
    // Connecting again works on the same port.
    QVERIFY(st->polacz(kHaslo));
}

// The password typed again while connected and refused gets the refusal a
// connection attempt gets, instead of "Sprawdzanie hasła dostępu..." for
// ever; the connection and its access stay.
void TestE2EDostep::zleHasloPodczasPolaczenia()
{
    CDostep *dostep = st->okno->dawajDostep();
    dostep->poleHasla()->clear();
    QTest::keyClicks(dostep->poleHasla(), QStringLiteral("zle99"));
    Stanowisko::klik(dostep->guzikWpiszHaslo());
    QVERIFY(!st->statusLog().contains(QStringLiteral("Nieprawidłowe hasło.")));
    QTRY_VERIFY_WITH_TIMEOUT(st->statusLog().contains(QStringLiteral("Nieprawidłowe hasło.")), kCzekaj);
    QCOMPARE(st->okno->findChild<QLabel *>("etykietaStanu")->text(), QStringLiteral("Hasło nieprawidłowe"));
    QCOMPARE(st->stan(), SPOdpytywanieCSQ);
    QVERIFY(st->sim->inConfigMode());
}

QTEST_MAIN(TestE2EDostep)
#include "tst_e2e_dostep.moc"
