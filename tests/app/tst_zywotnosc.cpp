// Commands belong to the connection they were made on, against the
// simulator: nothing made while disconnected, or before a disconnect, ever
// reaches the transmitter on a later connection; configuration mode and the
// SMS prompt never outlive what opened them.
#include "cdostep.h"
#include "cinne.h"
#include "ciosmsy.h"
#include "cpasekzaglady.h"
#include "ctemplog.h"
#include "ctimerdostepu.h"
#include "zestawzoknem.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace
{
const QString kHaslo = QStringLiteral("tajne7");

// Commands that unlock, delete or disable the transmitter's files.
QStringList naPlikach(const QStringList &wyslane)
{
    QStringList w;
    for (const QString &s : wyslane)
        if (s.startsWith(QLatin1String("AT#")))
            w << s;
    return w;
}
} // namespace

class TestZywotnosc : public ZestawZOknem
{
    Q_OBJECT

public:
    TestZywotnosc() : ZestawZOknem(kHaslo) {}

private slots:
    void odlozonePoleceniaNiePrzezywajaRozlaczenia_data();
    void odlozonePoleceniaNiePrzezywajaRozlaczenia();
    void bezPolaczeniaNicNieCzeka_data();
    void bezPolaczeniaNicNieCzeka();
    void koniecOdliczaniaPoNowymHasle();
    void rozlaczenieKonczyTrybKonfiguracji();
    void odrzuconaTrescZwalniaModem();

private:
    void sprawdzPlikiNietkniete();
};

void TestZywotnosc::sprawdzPlikiNietkniete()
{
    const StanUrzadzenia stan = st->sim->state();
    QCOMPARE(stan.skrypt, QStringLiteral("p.pyc"));
    QVERIFY(stan.pliki.contains(QStringLiteral("config.txt")));
    QVERIFY(stan.pliki.contains(QStringLiteral("kody.txt")));
}

void TestZywotnosc::odlozonePoleceniaNiePrzezywajaRozlaczenia_data()
{
    QTest::addColumn<bool>("fabryczne");
    QTest::addColumn<bool>("wTrakcie"); // connected again before the delay ends
    QTest::addColumn<QString>("wLogu");
    const QString odlozone = QStringLiteral("AT#FILEPWD=1,*** (+%1)");
    QTest::newRow("switch-off, reconnected after the delay") << false << false << odlozone.arg(5);
    QTest::newRow("switch-off, reconnected within the delay") << false << true << odlozone.arg(5);
    QTest::newRow("factory reset, reconnected after the delay") << true << false << odlozone.arg(7);
}

// Stop the application, disconnect before its files are touched, connect
// again (to the same or another transmitter): the files stay.
void TestZywotnosc::odlozonePoleceniaNiePrzezywajaRozlaczenia()
{
    QFETCH(bool, fabryczne);
    QFETCH(bool, wTrakcie);
    QFETCH(QString, wLogu);
    // Within: long enough for any machine to connect again first; the row
    // checks that it did, so it cannot turn into the other row unseen.
    st->okno->opoznienieSkryptowMs = wTrakcie ? 10000 : 300;
    const QString porzucone = "Połączenie zakończone przed upływem opóźnienia - nie wysłano: " + wLogu;
    // The files this case guards, set here rather than taken from the
    // simulator's factory state.
    StanUrzadzenia stan = st->sim->state();
    stan.skrypt = QStringLiteral("p.pyc");
    stan.pliki = QStringList{"p.pyc", "config.txt", "kody.txt"};
    st->sim->setState(stan);

    QVERIFY(st->polacz(kHaslo));
    const int przed = st->wyslane.size();
    if (fabryczne)
        Stanowisko::klik(st->okno->dawajTempLog()->przyciskFabryczne);
    else
        Stanowisko::klik(st->okno->dawajInne()->dawajGuzikWylacz());
    QTRY_VERIFY_WITH_TIMEOUT(!st->sim->state().aplikacjaDziala, kCzekaj);
    QVERIFY(st->rozlacz());
    // Powered up again, so that its application answers the next connection.
    st->sim->setApplicationRunning(true);

    if (!wTrakcie)
        QTRY_VERIFY_WITH_TIMEOUT(st->statusLog().contains(porzucone), kCzekaj);
    QVERIFY(st->polacz(kHaslo));
    if (wTrakcie) {
        QVERIFY2(!st->statusLog().contains(porzucone), "the delay ended before the new connection was up");
        QTRY_VERIFY_WITH_TIMEOUT(st->statusLog().contains(porzucone), 10000 + kCzekaj);
    }

    QCOMPARE(naPlikach(st->wyslane.mid(przed)), QStringList());
    QCOMPARE(st->wyslaneBezOdpytywania(przed).first(), QStringLiteral("WYLACZ"));
    QCOMPARE(st->statusLog().count(porzucone), 1);
    sprawdzPlikiNietkniete();
}

// Each entry point used while disconnected sends nothing, now or on the next
// connection, and announces nothing to the progress bar.
void TestZywotnosc::bezPolaczeniaNicNieCzeka_data()
{
    QTest::addColumn<QString>("akcja");
    QTest::addColumn<QString>("wLogu"); // empty: nothing to say, no transmitter is waiting for it

    QTest::newRow("start the application") << "uruchom"
                                           << "Nie połączono - nie wysłano: AT#ESCRIPT=p.pyc (+1)";
    QTest::newRow("switch the application off") << "wylacz"
                                                << "Nie połączono - nie wysłano: WYLACZ";
    QTest::newRow("factory reset") << "fabryczne"
                                   << "Nie połączono - nie wysłano: WYLACZ";
    QTest::newRow("enter the access password") << "haslo"
                                               << "Nie połączono - nie wysłano: DOST:1,***;";
    QTest::newRow("countdown runs out") << "odliczanie" << QString();
}

void TestZywotnosc::bezPolaczeniaNicNieCzeka()
{
    QFETCH(QString, akcja);
    QFETCH(QString, wLogu);
    QCOMPARE(st->stan(), SPBezczynny);
    CPasekZaglady *pasek = st->okno->dawajPasekZaglady();
    CDostep *dostep = st->okno->dawajDostep();
    CTimerDostepu *odliczanie = st->okno->dawajTimerDostepu();
    const int logPrzed = st->statusLog().size();

    if (akcja == QLatin1String("uruchom")) {
        Stanowisko::klik(st->okno->dawajInne()->dawajGuzikUruchom());
    } else if (akcja == QLatin1String("wylacz")) {
        Stanowisko::klik(st->okno->dawajInne()->dawajGuzikWylacz());
    } else if (akcja == QLatin1String("fabryczne")) {
        Stanowisko::klik(st->okno->dawajTempLog()->przyciskFabryczne);
    } else if (akcja == QLatin1String("haslo")) {
        dostep->poleHasla()->setText(kHaslo);
        Stanowisko::klik(dostep->guzikWpiszHaslo());
    } else {
        for (int i = 0; i <= CTimerDostepu::kMinutDostepu && odliczanie->czyOdlicza(); ++i)
            odliczanie->aktualizujZegar();
        QVERIFY(!odliczanie->czyOdlicza());
    }

    QStringList nowe = st->statusLog().mid(logPrzed);
    nowe.removeAll(QStringLiteral("Sprawdzanie hasła dostępu..."));
    QCOMPARE(nowe, wLogu.isEmpty() ? QStringList() : QStringList{wLogu});
    QCOMPARE(pasek->pozostale, 0);
    QVERIFY(st->wyslane.isEmpty());

    // The next connection runs its own sequence and nothing else.
    QVERIFY(st->polacz(kHaslo));
    const QStringList polaczenie{"AT\r", "DOST:1,***;", "AT+CPIN?\r", "WERSJA;"};
    QCOMPARE(st->wyslaneBezOdpytywania(), polaczenie);
    QVERIFY(st->sim->state().aplikacjaDziala);
    sprawdzPlikiNietkniete();
}

// Leaving access, entering it again, then letting the countdown run out: the
// transmitter is taken out of configuration mode.
void TestZywotnosc::koniecOdliczaniaPoNowymHasle()
{
    QVERIFY(st->polacz(kHaslo));
    CDostep *dostep = st->okno->dawajDostep();
    CTimerDostepu *odliczanie = st->okno->dawajTimerDostepu();

    Stanowisko::klik(dostep->guzikOdlaczDostep());
    QTRY_VERIFY_WITH_TIMEOUT(!st->sim->inConfigMode(), kCzekaj);
    dostep->poleHasla()->setText(kHaslo);
    Stanowisko::klik(dostep->guzikWpiszHaslo());
    QTRY_VERIFY_WITH_TIMEOUT(st->sim->inConfigMode(), kCzekaj);
    QTRY_VERIFY_WITH_TIMEOUT(odliczanie->czyOdlicza(), kCzekaj);

    const int przed = st->wyslane.size();
    for (int i = 0; i <= CTimerDostepu::kMinutDostepu && odliczanie->czyOdlicza(); ++i)
        odliczanie->aktualizujZegar();
    QVERIFY(!odliczanie->czyOdlicza());
    QTRY_VERIFY_WITH_TIMEOUT(st->wyslane.mid(przed).contains(QStringLiteral("DOST:0,***;")), kCzekaj);
    QTRY_VERIFY_WITH_TIMEOUT(!st->sim->inConfigMode(), kCzekaj);
}

// A disconnect ends configuration mode as the tool sees it: the next
// connection shows no access time before a password is accepted.
void TestZywotnosc::rozlaczenieKonczyTrybKonfiguracji()
{
    QVERIFY(st->polacz(kHaslo));
    QVERIFY(st->okno->czyTrybKonfiguracji());
    QVERIFY(st->okno->dawajGdake()->trybKonfiguracji);
    QVERIFY(st->rozlacz());
    QVERIFY(!st->okno->czyTrybKonfiguracji());
    QVERIFY(!st->okno->dawajGdake()->trybKonfiguracji);

    // A wrong password: the attempt ends without access.
    st->zacznijLaczenie(QStringLiteral("zle"));
    QTRY_COMPARE_WITH_TIMEOUT(st->odmowy, 1, kCzekaj);
    QTRY_COMPARE_WITH_TIMEOUT(st->stan(), SPBezczynny, kCzekaj);
    QVERIFY(!st->okno->czyTrybKonfiguracji());
    QCOMPARE(st->okno->dawajEtykieteOdliczania()->text(), QStringLiteral("Tryb konfiguracji niedostępny"));
    QVERIFY(!st->okno->dawajTimerDostepu()->czyOdlicza());
}

// The text changes between the click and the modem's prompt, so the second
// phase is refused: the tool leaves the prompt, and the next signal poll gets
// its normal answer instead of becoming message text.
void TestZywotnosc::odrzuconaTrescZwalniaModem()
{
    st->sim->setSignal(21); // -71 dBm, the poll's answer checked below
    QVERIFY(st->polacz(kHaslo));
    COvermind *o = st->okno->dawajOverminda();
    o->togglujOdpytywanieCSQBoWkurza(); // polls paused while the message starts
    QVERIFY(!o->czyOdpytywacCSQ());
    CIOsmsy *panel = st->okno->dawajOperacjeSms();
    panel->dawajPoleNumeru()->setText(QStringLiteral("48600100200"));
    panel->dawajTrescWysylana()->setPlainText(QStringLiteral("Pozar"));
    const int przed = st->wyslane.size();

    Stanowisko::klik(panel->dawajGuzikWysylaj());
    panel->dawajTrescWysylana()->setPlainText(QStringLiteral("Pozar\x1A"
                                                             "AT+CPIN=1111"));
    QTRY_VERIFY_WITH_TIMEOUT(st->wyslane.mid(przed).contains(QStringLiteral("\x1B")), kCzekaj);
    QCOMPARE(st->wyslane.mid(przed), (QStringList{"AT+CMGS=48600100200\r", "\x1B"}));
    QVERIFY(st->statusLog().last().startsWith(QStringLiteral("Nie wysłano SMSa.")));

    QSignalSpy jakosc(o, &COvermind::rnijWWidzetString);
    o->togglujOdpytywanieCSQBoWkurza();
    QVERIFY(jakosc.wait(kCzekaj));
    QVERIFY2(jakosc.first().first().toString().startsWith(QStringLiteral("Jakość sygnału: -71 dBm")),
             qPrintable(jakosc.first().first().toString()));
    QCOMPARE(st->wyslane.mid(przed).count(QStringLiteral("AT+CSQ\r")), 1);
    QCOMPARE(st->odmowy, 0);
    QVERIFY(st->statusLog().filter(QRegularExpression(QStringLiteral("^Timeout\\."))).isEmpty());
    QVERIFY(st->sim->sentSms().isEmpty());
}

QTEST_MAIN(TestZywotnosc)
#include "tst_zywotnosc.moc"
