// Faults in the middle of an operation, against the simulator on a real line:
// the adapter pulled out during a recipient's write, a reply lost in it, line
// noise in the configuration reply, and a device that answers near or past
// each command's time limit. The tool must end in a clean state, say what
// happened, and never report as done what was not done.
#include "cinne.h"
#include "cogolneinfomk2.h"
#include "csymulator.h"
#include "poleprofilu.h"
#include "stanowisko.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSerialPort>
#include <QtTest>

#include <memory>

namespace
{
const QString kHaslo = QStringLiteral("tajne7");
const QString kZapisPelny = QStringLiteral("Zapis adresata 2 zakończony: potwierdzono 23 z 23 poleceń.");

// Values unlike the tool's defaults in every recipient, so a value read into
// the wrong place cannot pass for the right one.
StanUrzadzenia stanWzorcowy()
{
    StanUrzadzenia s;
    for (int a = 0; a < 5; ++a) {
        AdresatUrzadzenia &ad = s.adresaci[size_t(a)];
        ad.tel = QStringLiteral("4860010020%1").arg(a);
        ad.aktywny = a % 2 == 0;
        ad.wejscia = {a == 0, a == 1, a == 2, a == 3, a == 4};
        for (int w = 0; w < 5; ++w)
            ad.teksty[size_t(w)] = QStringLiteral("Wejscie %1 adresata %2").arg(w + 1).arg(a + 1);
    }
    s.ile = 17;
    s.okno = 4;
    return s;
}

} // namespace

class TestE2EAwarie : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void odlaczenieWTrakcieZapisuAdresata_data();
    void odlaczenieWTrakcieZapisuAdresata();
    void zgubionaOdpowiedzWTrakcieZapisu_data();
    void zgubionaOdpowiedzWTrakcieZapisu();
    void szumWOdpowiedziConfig_data();
    void szumWOdpowiedziConfig();
    void wolneUrzadzenie_data();
    void wolneUrzadzenie();
    void wolnyModemPrzyLaczeniu_data();
    void wolnyModemPrzyLaczeniu();

private:
    void uruchom(const QStringList &opcje);
    // Clicks "Zapisz dane Adresata 2".
    void zapiszAdresata2();
    int liczWpisy(const QString &tekst) const { return st->statusLog().count(tekst); }
    // After a noisy read: the device's values when it was read, the panel's
    // as before when it was not, never a value where another belongs.
    void sprawdzPoSzumie(const StanUrzadzenia &urzadzenie, const DaneKonfiguracji &przed, bool odczytana);
    // Time-out lines, each naming the command that got no answer.
    QStringList timeouty() const
    {
        return st->statusLog().filter(QRegularExpression(QStringLiteral("^Timeout\\.")));
    }

    std::unique_ptr<Stanowisko> st;
};

void TestE2EAwarie::uruchom(const QStringList &opcje)
{
    st = std::make_unique<Stanowisko>();
    QString blad;
    QVERIFY2(st->uruchomSymulator(kHaslo, &blad, SimHarness::realLine() + opcje), qPrintable(blad));
    st->sim->setState(stanWzorcowy());
    st->sim->setPassword(kHaslo);
    st->otworzOkno();
    QVERIFY(st->polacz(kHaslo));
    // No signal polls in between: each case times exactly the commands it starts.
    st->okno->dawajOverminda()->togglujOdpytywanieCSQBoWkurza();
}

void TestE2EAwarie::cleanup()
{
    st.reset();
}

void TestE2EAwarie::zapiszAdresata2()
{
    COgolneInfoMk2 *panel = st->okno->dawajOgolneInfo();
    panel->dawajListeAdresatow()->setCurrentRow(1);
    Stanowisko::klik(panel->dawajGuzikZapiszAdresata());
}

void TestE2EAwarie::odlaczenieWTrakcieZapisuAdresata_data()
{
    QTest::addColumn<int>("potwierdzonePrzed");
    QTest::newRow("after the telephone") << 1;
    QTest::newRow("among the event codes") << 12;
    QTest::newRow("before the last command") << 22;
}

// The adapter is pulled out right after the transmitter confirmed some of the
// 23 commands: the log ends with the write reported incomplete (never with the
// last command's success), the port is released, and a reconnect works.
void TestE2EAwarie::odlaczenieWTrakcieZapisuAdresata()
{
    QFETCH(int, potwierdzonePrzed);
    uruchom({});
    if (QTest::currentTestFailed())
        return;

    // Two changes, one at each end of the write: the telephone (its first
    // command) and the last event code (its last), marked as not written.
    QVERIFY(st->odczytajKonfiguracje());
    // The register asks the serial number after the first read: answered
    // before the write, so the write's count is the write's alone.
    QTRY_VERIFY_WITH_TIMEOUT(!st->statusLog().filter(QStringLiteral("Numer seryjny modemu")).isEmpty(),
                             kCzekaj);
    COgolneInfoMk2 *panel = st->okno->dawajOgolneInfo();
    DaneKonfiguracji zmienione = panel->daneKonfiguracji();
    zmienione.adresaci[1].tel = QStringLiteral("48600999888");
    QString &zdarzenia = zmienione.adresaci[1].zdarzenia;
    zdarzenia = zdarzenia.leftJustified(17, QLatin1Char('0'));
    zdarzenia[16] = zdarzenia.at(16) == QLatin1Char('1') ? QLatin1Char('0') : QLatin1Char('1');
    panel->ustawDane(zmienione);
    const QString numer = PoleProfilu(PoleProfilu::Numer, 1).sciezka();
    const QString kody = PoleProfilu(PoleProfilu::Zdarzenia, 1).sciezka();
    QVERIFY(panel->oznaczonePola().contains(numer));
    QVERIFY(panel->oznaczonePola().contains(kody));

    int potwierdzone = 0;
    CSymulator *sym = st->sim->simulator();
    QMetaObject::Connection wyciagniecie =
        connect(st->okno->dawajGdake(), &CGdaka::rozstrzygnieto, this,
                [&](QSharedPointer<CAbsPolecenie>, Rozstrzygniecie jak) {
                    if (jak == RPotwierdzone && ++potwierdzone == potwierdzonePrzed)
                        sym->odlacz();
                });
    zapiszAdresata2();

    QTRY_COMPARE_WITH_TIMEOUT(st->stan(), SPBezczynny, kCzekaj);
    const QString oczekiwana =
        QStringLiteral("Zapis adresata 2 niepełny: potwierdzono %1 z 23 poleceń").arg(potwierdzonePrzed);
    QTRY_VERIFY2_WITH_TIMEOUT(st->statusLog().last().startsWith(oczekiwana),
                              qPrintable(st->statusLog().join(QLatin1String(" | "))), kCzekaj);
    QCOMPARE(st->statusLog().filter(QStringLiteral("Zapis adresata")).size(), 1);
    // What the transmitter confirmed is no longer marked; what it did not stays marked.
    QVERIFY(!panel->oznaczonePola().contains(numer));
    QVERIFY(panel->oznaczonePola().contains(kody));
    QCOMPARE(panel->daneKonfiguracji().adresaci[1].tel, QStringLiteral("48600999888"));
    disconnect(wyciagniecie);
    QVERIFY(!st->okno->dawajGdake()->findChild<QSerialPort *>()->isOpen());

    QString blad;
    QVERIFY2(sym->podlacz(&blad), qPrintable(blad));
    QVERIFY(st->polacz(kHaslo));
    zapiszAdresata2();
    QTRY_COMPARE_WITH_TIMEOUT(st->statusLog().last(), kZapisPelny, kCzekaj);
}

void TestE2EAwarie::zgubionaOdpowiedzWTrakcieZapisu_data()
{
    QTest::addColumn<QString>("zadanie");
    QTest::newRow("telephone") << QStringLiteral("TEL2:");
    QTest::newRow("input text 3") << QStringLiteral("I32");
}

// The transmitter takes one command but its reply is lost: the write goes on
// and is reported incomplete, naming the unanswered command in its counts.
void TestE2EAwarie::zgubionaOdpowiedzWTrakcieZapisu()
{
    QFETCH(QString, zadanie);
    uruchom({QStringLiteral("--drop"), zadanie});
    if (QTest::currentTestFailed())
        return;

    zapiszAdresata2();
    QTRY_COMPARE_WITH_TIMEOUT(st->statusLog().last(),
                              QStringLiteral("Zapis adresata 2 niepełny: potwierdzono 22 z 23 poleceń "
                                             "(odrzucone: 0, bez odpowiedzi: 1, niewysłane: 0)."),
                              kCzekaj);
    QCOMPARE(st->stan(), SPOdpytywanieCSQ);
}

void TestE2EAwarie::szumWOdpowiedziConfig_data()
{
    QTest::addColumn<int>("ziarno");
    QTest::addColumn<bool>("rzeczywista");
    QTest::newRow("polite line") << 7 << false;
    QTest::newRow("real line, seed 1") << 1 << true;
    QTest::newRow("real line, seed 2") << 2 << true;
    QTest::newRow("real line, seed 3") << 3 << true;
}

// NUL bytes and garbage before and inside the "CONFIG" reply: the read gives
// the device's values or is refused with a line in the status log; it never
// puts a value where another belongs. Which of the two a seed gives is not
// the seed's alone: where the line's reads begin and end is the machine's
// (a burst that shares a read with part of the reply takes that part with
// it), so each run is checked against the branch it took.
void TestE2EAwarie::szumWOdpowiedziConfig()
{
    QFETCH(int, ziarno);
    QFETCH(bool, rzeczywista);
    const StanUrzadzenia urzadzenie = stanWzorcowy();
    st = std::make_unique<Stanowisko>();
    QString blad;
    QStringList opcje{QStringLiteral("--noise"), QStringLiteral("CONFIG"), QStringLiteral("--seed"),
                      QString::number(ziarno)};
    if (rzeczywista)
        opcje << QStringLiteral("--line") << QStringLiteral("real");
    QVERIFY2(st->uruchomSymulator(kHaslo, &blad, opcje), qPrintable(blad));
    st->sim->setState(urzadzenie);
    st->sim->setPassword(kHaslo);
    st->otworzOkno();
    QVERIFY(st->polacz(kHaslo));
    st->okno->dawajOverminda()->togglujOdpytywanieCSQBoWkurza();

    COgolneInfoMk2 *panel = st->okno->dawajOgolneInfo();
    const DaneKonfiguracji przed = panel->daneKonfiguracji();
    QSignalSpy koniec(st->okno->dawajOverminda(), &COvermind::rnijMenuFiltraZdarzen5);
    Stanowisko::klik(panel->dawajGuzikOdczytaj());
    QTRY_VERIFY_WITH_TIMEOUT(!koniec.isEmpty(), 3 * kCzekaj);
    sprawdzPoSzumie(urzadzenie, przed,
                    st->statusLog().contains(QStringLiteral("Konfiguracja telefonów odczytana.")));
}

void TestE2EAwarie::sprawdzPoSzumie(const StanUrzadzenia &urzadzenie, const DaneKonfiguracji &przed,
                                    bool odczytana)
{
    const DaneKonfiguracji &po = st->okno->dawajOgolneInfo()->daneKonfiguracji();
    if (!odczytana) {
        QVERIFY2(!timeouty().isEmpty() || st->odmowy > 0,
                 qPrintable(st->statusLog().join(QLatin1String(" | "))));
        QCOMPARE(po.ile, przed.ile);
        QCOMPARE(po.okno, przed.okno);
    }
    for (int a = 0; a < 5; ++a) {
        const DaneAdresata &jest = po.adresaci[a];
        const DaneAdresata &bylo = przed.adresaci[a];
        const AdresatUrzadzenia &wzor = urzadzenie.adresaci[size_t(a)];
        QCOMPARE(jest.tel, odczytana ? wzor.tel : bylo.tel);
        QCOMPARE(jest.aktywny, odczytana ? wzor.aktywny : bylo.aktywny);
        for (int w = 0; w < 5; ++w) {
            QCOMPARE(jest.czyIOaktywny.at(w), odczytana ? wzor.wejscia[size_t(w)] : bylo.czyIOaktywny.at(w));
            QCOMPARE(jest.trescIOsmsa.at(w), odczytana ? wzor.teksty[size_t(w)] : bylo.trescIOsmsa.at(w));
        }
    }
    if (odczytana) {
        QCOMPARE(po.ile, urzadzenie.ile);
        QCOMPARE(po.okno, urzadzenie.okno);
    }
}

void TestE2EAwarie::wolneUrzadzenie_data()
{
    QTest::addColumn<int>("akcja"); // 0: version, 1: SMS limit, 2: SIM state
    QTest::addColumn<int>("limitMs");
    QTest::addColumn<int>("opoznienieMs");
    QTest::addColumn<bool>("wCzasie");
    QTest::addColumn<QString>("linia"); // how the time-out line beyond the limit begins
    // Within: well under the limit, yet slower than any shorter limit would
    // allow; beyond: well past it. The simulator's reply and the worker's
    // limit run on one event loop, and a loaded machine can hold that loop
    // up for a second: a smaller margin would then judge the timing, not
    // the limit.
    const int margines = 2000;
    QTest::newRow("version, within") << 0 << 8000 << 8000 - margines << true << QString();
    QTest::newRow("version, beyond") << 0 << 8000 << 8000 + margines << false
                                     << "Timeout. Brak odpowiedzi na: WERSJA;";
    QTest::newRow("SMS limit, within") << 1 << 10000 << 10000 - margines << true << QString();
    QTest::newRow("SMS limit, beyond")
        << 1 << 10000 << 10000 + margines << false << "Timeout. Brak odpowiedzi na: ILE:";
    QTest::newRow("SIM state, within") << 2 << 10000 << 10000 - margines << true << QString();
    QTest::newRow("SIM state, beyond")
        << 2 << 10000 << 10000 + margines << false << "Timeout. Brak odpowiedzi na: AT+CPIN?";
}

// The device answers slowly. Within a command's limit it works; beyond it the
// status log gets one time-out line naming the command, and once the device
// is quick again the same action works.
void TestE2EAwarie::wolneUrzadzenie()
{
    QFETCH(int, akcja);
    QFETCH(int, limitMs);
    QFETCH(int, opoznienieMs);
    QFETCH(bool, wCzasie);
    QFETCH(QString, linia);
    uruchom({});
    if (QTest::currentTestFailed())
        return;
    // The version the read must show, set here rather than taken from the
    // simulator's factory state.
    StanUrzadzenia stan = st->sim->state();
    stan.wersja = QStringLiteral("2.10");
    st->sim->setState(stan);

    CInne *inne = st->okno->dawajInne();
    COgolneInfoMk2 *panel = st->okno->dawajOgolneInfo();
    const QString sukcesLogu =
        akcja == 1 ? QStringLiteral("Ustawienie SMS ILE/OKNO OK.") : QStringLiteral("CPIN OK.");
    int sukcesyPrzed = 0;
    auto wykonaj = [&] {
        sukcesyPrzed = liczWpisy(sukcesLogu);
        if (akcja == 0) {
            inne->dawajLabelWersji()->clear();
            Stanowisko::klik(inne->dawajGuzikOdczytajWersje());
        } else if (akcja == 1) {
            Stanowisko::klik(panel->dawajGuzikZapiszIleOkno());
        } else {
            Stanowisko::klik(inne->dawajGuzikSprawdzSIM());
        }
    };
    auto udane = [&] {
        if (akcja == 0)
            return inne->dawajLabelWersji()->text() == QStringLiteral("Wersja skryptu: 2.10");
        return liczWpisy(sukcesLogu) > sukcesyPrzed;
    };

    st->sim->simulator()->ustawOpoznienie(opoznienieMs);
    const int timeoutyPrzed = timeouty().size();
    QElapsedTimer zegar;
    zegar.start();
    wykonaj();
    if (wCzasie) {
        QTRY_VERIFY_WITH_TIMEOUT(udane(), limitMs + kCzekaj);
        QCOMPARE(timeouty().size(), timeoutyPrzed);
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(timeouty().size(), timeoutyPrzed + 1, limitMs + kCzekaj);
    QVERIFY2(timeouty().last().startsWith(linia), qPrintable(timeouty().last()));
    QVERIFY(zegar.elapsed() >= limitMs);
    QVERIFY(!udane());

    // Quick again: the same action works, with no further time-out.
    st->sim->simulator()->ustawOpoznienie(0);
    wykonaj();
    QTRY_VERIFY_WITH_TIMEOUT(udane(), kCzekaj);
    QCOMPARE(timeouty().size(), timeoutyPrzed + 1);
    // A SIM check goes on to the version read before polling again.
    QTRY_COMPARE_WITH_TIMEOUT(st->stan(), SPOdpytywanieCSQ, kCzekaj);
}

void TestE2EAwarie::wolnyModemPrzyLaczeniu_data()
{
    QTest::addColumn<QString>("haslo");
    QTest::addColumn<bool>("dostep");
    QTest::newRow("right password") << kHaslo << true;
    QTest::newRow("wrong password") << QStringLiteral("zle99") << false;
}

// A modem that answers a little slower than the "AT" check allows (busy just
// after power-up): the check times out and the password follows, but the
// late "OK" to "AT" must not pass for the transmitter accepting the password.
void TestE2EAwarie::wolnyModemPrzyLaczeniu()
{
    QFETCH(QString, haslo);
    QFETCH(bool, dostep);
    st = std::make_unique<Stanowisko>();
    QString blad;
    QVERIFY2(st->uruchomSymulator(kHaslo, &blad, SimHarness::realLine()), qPrintable(blad));
    st->sim->setPassword(kHaslo);
    st->otworzOkno();
    st->sim->simulator()->ustawOpoznienie(1800);

    st->zacznijLaczenie(haslo);
    QTRY_VERIFY_WITH_TIMEOUT(timeouty().size() == 1, kCzekaj);
    QVERIFY2(timeouty().constFirst().startsWith(QLatin1String("Timeout. Brak odpowiedzi na: AT")),
             qPrintable(timeouty().constFirst()));
    if (dostep) {
        QTRY_COMPARE_WITH_TIMEOUT(st->stan(), SPOdpytywanieCSQ, kCzekaj);
        QVERIFY(st->sim->inConfigMode());
        QVERIFY(st->okno->czyTrybKonfiguracji());
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(st->stan(), SPBezczynny, kCzekaj);
        QCOMPARE(st->okno->findChild<QLabel *>("etykietaStanu")->text(),
                 QStringLiteral("Hasło nieprawidłowe"));
        QVERIFY(!st->statusLog().contains(QStringLiteral("Hasło zaakceptowane.")));
        QVERIFY(!st->sim->inConfigMode());
        QVERIFY(!st->okno->czyTrybKonfiguracji());
    }
    // Only the "AT" check ran out of time: every later answer was in time.
    QCOMPARE(timeouty().size(), 1);
}

QTEST_MAIN(TestE2EAwarie)
#include "tst_e2e_awarie.moc"
