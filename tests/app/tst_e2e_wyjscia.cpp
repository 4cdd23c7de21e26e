// What the window does where an installer could lose data on one click or
// get stuck, against the simulator on a real line: the questions before the
// switch-off, the factory reset and the language switch; a stopped
// transmitter application; a refused access password; the port lost in the
// middle of a read.
#include "cinne.h"
#include "cobslugaprofilu.h"
#include "cpasekzaglady.h"
#include "csymulator.h"
#include "ctemplog.h"
#include "zestawzoknem.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

namespace
{
const QString kHaslo = QStringLiteral("tajne7");
const QString kDomyslnyTelefon = QStringLiteral("00000000000");
} // namespace

class TestE2EWyjscia : public ZestawZOknem
{
    Q_OBJECT

public:
    TestE2EWyjscia() : ZestawZOknem(kHaslo, SimHarness::realLine()) {}

private slots:
    void wylaczeniePytaNajpierw_data();
    void wylaczeniePytaNajpierw();
    void zatrzymanaAplikacja();
    void odmowaHasla_data();
    void odmowaHasla();
    void utrataPortuWTrakcieOdczytu();
    void zmianaJezykaPodczasPolaczenia_data();
    void zmianaJezykaPodczasPolaczenia();

private:
    QLabel *etykietaStanu() const { return st->okno->findChild<QLabel *>(QStringLiteral("etykietaStanu")); }
    QPushButton *guzikGlowny() const
    {
        return st->okno->findChild<QPushButton *>(QStringLiteral("guzikGlowny"));
    }
    QTabWidget *zakladki() const { return st->okno->findChild<QTabWidget *>(QStringLiteral("zakladki")); }
    QString telefon2() const { return st->okno->dawajOgolneInfo()->daneKonfiguracji().adresaci[1].tel; }
    // Connected, with recipient 2 read from a transmitter that has one.
    void polaczIOdczytaj();
};

void TestE2EWyjscia::polaczIOdczytaj()
{
    st->sim->setState(st->stanZAdresatem());
    QVERIFY(st->polacz(kHaslo));
    QVERIFY(st->odczytajKonfiguracje());
    QCOMPARE(telefon2(), QStringLiteral("48600100200"));
    st->okno->dawajOgolneInfo()->dawajListeAdresatow()->setCurrentRow(1);
    QVERIFY(st->okno->dawajOgolneInfo()->dawajPoleTelefonu()->text().contains(QStringLiteral("600")));
}

void TestE2EWyjscia::wylaczeniePytaNajpierw_data()
{
    QTest::addColumn<bool>("fabryczne");
    QTest::addColumn<bool>("zgoda");
    QTest::newRow("factory reset, cancelled") << true << false;
    QTest::newRow("factory reset, confirmed") << true << true;
    QTest::newRow("switch-off, cancelled") << false << false;
    QTest::newRow("switch-off, confirmed") << false << true;
}

// Both delete the configuration: the question names it, cancelling sends
// nothing, and after the deletion the panel shows what the transmitter now
// holds and the status log says how to start the application again.
void TestE2EWyjscia::wylaczeniePytaNajpierw()
{
    QFETCH(bool, fabryczne);
    QFETCH(bool, zgoda);
    polaczIOdczytaj();
    if (QTest::currentTestFailed())
        return;
    st->zgoda = zgoda;
    const int przed = st->wyslane.size();
    CInne *inne = st->okno->dawajInne();
    Stanowisko::klik(fabryczne ? st->okno->dawajTempLog()->przyciskFabryczne : inne->dawajGuzikWylacz());

    QCOMPARE(st->pytania.size(), 1);
    QVERIFY2(st->pytania.first().contains(QStringLiteral("pięciu adresatów")),
             qPrintable(st->pytania.first()));
    if (!zgoda) {
        QVERIFY(st->wyslaneBezOdpytywania(przed).isEmpty());
        QCOMPARE(st->okno->dawajPasekZaglady()->pozostale, 0);
        QVERIFY(st->sim->state().aplikacjaDziala);
        QCOMPARE(telefon2(), QStringLiteral("48600100200"));
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(!st->sim->state().aplikacjaDziala, kCzekaj);
    QTRY_VERIFY_WITH_TIMEOUT(st->statusLog().last().contains(QStringLiteral("\"Uruchom aplikację\"")),
                             kCzekaj);
    QVERIFY(st->statusLog().last().contains(QStringLiteral("zatrzymana")));
    QCOMPARE(telefon2(), kDomyslnyTelefon);
    QVERIFY(!st->okno->dawajOgolneInfo()->dawajPoleTelefonu()->text().contains(QStringLiteral("600")));
    // What was read before the deletion is no longer what the transmitter
    // holds: a profile saved now must not bring it back.
    QVERIFY(!st->okno->dawajObslugeProfilu()->znanaKonfiguracjaNadajnika());

    Stanowisko::klik(inne->dawajGuzikUruchom());
    QTRY_VERIFY_WITH_TIMEOUT(st->sim->state().aplikacjaDziala, kCzekaj);
}

// DOST:1 gets no answer from a stopped application: the window says so and
// how to start it, the port stays open for that, and the password goes in after.
void TestE2EWyjscia::zatrzymanaAplikacja()
{
    st->sim->simulator()->ustawAplikacje(false);
    st->zacznijLaczenie(kHaslo);
    QTRY_VERIFY_WITH_TIMEOUT(
        !st->statusLog().filter(QStringLiteral("Aplikacja transmitera nie odpowiada")).isEmpty(), kCzekaj);
    const QString linia =
        st->statusLog().filter(QStringLiteral("Aplikacja transmitera nie odpowiada")).first();
    QVERIFY2(linia.contains(QStringLiteral("\"Inne\"")) &&
                 linia.contains(QStringLiteral("\"Uruchom aplikację\"")),
             qPrintable(linia));
    QCOMPARE(etykietaStanu()->text(), QStringLiteral("Aplikacja transmitera nie odpowiada"));
    QCOMPARE(zakladki()->currentWidget(), st->okno->dawajInne());
    QVERIFY(st->okno->dawajGdake()->czyPolaczony());

    Stanowisko::klik(st->okno->dawajInne()->dawajGuzikUruchom());
    QTRY_VERIFY_WITH_TIMEOUT(st->sim->state().aplikacjaDziala, kCzekaj);
    Stanowisko::klik(st->okno->dawajDostep()->guzikWpiszHaslo());
    QTRY_COMPARE_WITH_TIMEOUT(st->stan(), SPOdpytywanieCSQ, kCzekaj);
    QVERIFY(st->sim->inConfigMode());
}

void TestE2EWyjscia::odmowaHasla_data()
{
    QTest::addColumn<QString>("haslo");
    QTest::newRow("empty") << QString();
    QTest::newRow("wrong") << QStringLiteral("zle99");
}

// A refused password ends the attempt on the tab where it is typed, with the
// cursor in its field.
void TestE2EWyjscia::odmowaHasla()
{
    QFETCH(QString, haslo);
    st->zacznijLaczenie(haslo);
    QTRY_COMPARE_WITH_TIMEOUT(st->stan(), SPBezczynny, kCzekaj);
    QCOMPARE(etykietaStanu()->text(), QStringLiteral("Hasło nieprawidłowe"));
    QCOMPARE(zakladki()->currentWidget(), st->okno->dawajDostep());
    QCOMPARE(st->okno->focusWidget(), st->okno->dawajDostep()->poleHasla());
    QVERIFY(st->okno->dawajDostep()->poleHasla()->isEnabled());
    QVERIFY(st->polacz(kHaslo));
}

// The device is pulled out between "CONFIG" and "KODY": the panel goes back
// to what it showed before the read and says the read was cut; nothing of the
// lost connection stays on screen; the vanished port is named as gone.
void TestE2EWyjscia::utrataPortuWTrakcieOdczytu()
{
    st->sim->setState(st->stanZAdresatem());
    QVERIFY(st->polacz(kHaslo));
    QTRY_VERIFY_WITH_TIMEOUT(st->okno->dawajPasekSygnalu()->value() > 0, kCzekaj);
    const DaneAdresata przed = st->okno->dawajOgolneInfo()->daneKonfiguracji().adresaci[1];

    CSymulator *sym = st->sim->simulator();
    connect(st->okno->dawajGdake(), &CGdaka::rozstrzygnieto, this,
            [sym](QSharedPointer<CAbsPolecenie> p, Rozstrzygniecie jak) {
                if (jak == RPotwierdzone && p->rozkaz.startsWith("CONFIG") && sym->podlaczony())
                    sym->odlacz();
            });
    Stanowisko::klik(st->okno->dawajOgolneInfo()->dawajGuzikOdczytaj());
    QTRY_COMPARE_WITH_TIMEOUT(st->stan(), SPBezczynny, kCzekaj);
    QTRY_VERIFY_WITH_TIMEOUT(
        !st->statusLog().filter(QStringLiteral("Odczyt konfiguracji przerwany")).isEmpty(), kCzekaj);

    const DaneAdresata po = st->okno->dawajOgolneInfo()->daneKonfiguracji().adresaci[1];
    QCOMPARE(po.tel, przed.tel);
    QCOMPARE(po.zdarzenia, przed.zdarzenia);
    QCOMPARE(po.aktywny, przed.aktywny);
    QCOMPARE(st->okno->dawajPasekZaglady()->value(), 0);
    QVERIFY(!st->okno->dawajPasekZaglady()->isTextVisible());
    QCOMPARE(st->okno->dawajPasekSygnalu()->value(), 0);
    QCOMPARE(st->okno->dawajEtykieteSygnalu()->text(), QStringLiteral("Jakość sygnału: ?"));
    QVERIFY2(!st->okno->dawajEtykieteOdliczania()->text().startsWith(QStringLiteral("Pozostało")),
             qPrintable(st->okno->dawajEtykieteOdliczania()->text()));

    const int odLinii = st->statusLog().size();
    Stanowisko::klik(guzikGlowny());
    QCOMPARE(st->stan(), SPBezczynny);
    QCOMPARE(etykietaStanu()->text(), QStringLiteral("Bezczynny - port nie istnieje"));
    const QStringList nowe = st->statusLog().mid(odLinii);
    QVERIFY2(nowe.filter(QStringLiteral("w użyciu")).isEmpty(), qPrintable(nowe.join(QLatin1String(" | "))));
    QVERIFY2(!nowe.filter(QStringLiteral("Port nie istnieje")).isEmpty(),
             qPrintable(nowe.join(QLatin1String(" | "))));
}

void TestE2EWyjscia::zmianaJezykaPodczasPolaczenia_data()
{
    QTest::addColumn<bool>("polaczony");
    QTest::addColumn<bool>("zgoda");
    QTest::addColumn<int>("pytan");
    QTest::addColumn<int>("restartow");
    QTest::newRow("idle: no question") << false << false << 0 << 1;
    QTest::newRow("connected, cancelled") << true << false << 1 << 0;
    QTest::newRow("connected, confirmed") << true << true << 1 << 1;
}

// The restart ends the connection: asked first while connected; cancelled,
// the connection and the selector stay as they were.
void TestE2EWyjscia::zmianaJezykaPodczasPolaczenia()
{
    QFETCH(bool, polaczony);
    QFETCH(bool, zgoda);
    QFETCH(int, pytan);
    QFETCH(int, restartow);
    if (polaczony)
        QVERIFY(st->polacz(kHaslo));
    st->zgoda = zgoda;
    auto *wybor = st->okno->findChild<QComboBox *>(QStringLiteral("wyborJezyka"));
    wybor->setCurrentIndex(1);
    QCOMPARE(st->pytania.size(), pytan);
    // Connected, the new copy starts once the farewell has let the port go.
    QTRY_COMPARE_WITH_TIMEOUT(st->restart.uruchomienia, restartow, kCzekaj);
    if (pytan && !zgoda) {
        QCOMPARE(wybor->currentIndex(), 0);
        QCOMPARE(st->stan(), SPOdpytywanieCSQ);
    }
}

QTEST_MAIN(TestE2EWyjscia)
#include "tst_e2e_wyjscia.moc"
