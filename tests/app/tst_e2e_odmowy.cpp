// What the user hears when the transmitter says no: every action whose
// command the device can refuse writes one status-log line that names the
// action and carries the device's words (with the meaning of a +CME/+CMS
// number), against the simulator on the real line.
#include "cdostep.h"
#include "cinne.h"
#include "ciosmsy.h"
#include "cogolneinfomk2.h"
#include "stanowisko.h"

#include <QComboBox>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <functional>

namespace
{
const QString kHaslo = QStringLiteral("stare1");
} // namespace

// What the user does in one row.
using Akcja = std::function<void(Stanowisko *)>;
Q_DECLARE_METATYPE(Akcja)

class TestE2EOdmowy : public QObject
{
    Q_OBJECT

private slots:
    void odmowaUrzadzenia_data();
    void odmowaUrzadzenia();
    void zleStareHaslo();

private:
    std::unique_ptr<Stanowisko> st;
};

// Each row: the simulator's refusal (request prefix and its reply), what the
// user does, and the line the status log must get.
void TestE2EOdmowy::odmowaUrzadzenia_data()
{
    QTest::addColumn<QString>("prefiks");
    QTest::addColumn<QString>("odpowiedz");
    QTest::addColumn<Akcja>("akcja");
    QTest::addColumn<QString>("linia");

    const Akcja ileOkno = [](Stanowisko *s) {
        Stanowisko::klik(s->okno->dawajOgolneInfo()->dawajGuzikZapiszIleOkno());
    };
    const Akcja usunSms = [](Stanowisko *s) {
        CIOsmsy *panel = s->okno->dawajOperacjeSms();
        Stanowisko::klik(panel->dawajGuzikOdczytaj());
        QTRY_COMPARE_WITH_TIMEOUT(panel->dawajWiadomosci().size(), 1, kCzekaj);
        Stanowisko::klik(panel->dawajGuzikUsunZaznaczony());
    };
    const Akcja jezyk = [](Stanowisko *s) {
        CInne *inne = s->okno->dawajInne();
        Stanowisko::klik(inne->dawajGuzikSprawdzJezyki());
        QTRY_VERIFY_WITH_TIMEOUT(inne->dawajGuzikZmienJezyk()->isEnabled(), kCzekaj);
        inne->dawajKomboBoxOzorow()->setCurrentIndex(1);
        Stanowisko::klik(inne->dawajGuzikZmienJezyk());
    };
    const Akcja listaJezykow = [](Stanowisko *s) {
        Stanowisko::klik(s->okno->dawajInne()->dawajGuzikSprawdzJezyki());
    };
    const Akcja uruchom = [](Stanowisko *s) { Stanowisko::klik(s->okno->dawajInne()->dawajGuzikUruchom()); };
    const Akcja odczyt = [](Stanowisko *s) {
        Stanowisko::klik(s->okno->dawajOgolneInfo()->dawajGuzikOdczytaj());
    };
    const Akcja raport = [](Stanowisko *s) { Stanowisko::klik(s->okno->dawajInne()->dawajGuzikRaport()); };

    QTest::newRow("ILE/OKNO: ERROR") << "ILE:"
                                     << "\\r\\nERROR\\r\\n"
                                     << ileOkno << "Zapis ILE/OKNO: transmiter odmówił (ERROR).";
    QTest::newRow("usunięcie SMS: +CMS ERROR: 321")
        << "AT+CMGD"
        << "\\r\\n+CMS ERROR: 321\\r\\n"
        << usunSms
        << "Operacja SMS (AT+CMGD=1,0): transmiter odmówił (+CMS ERROR: 321 (nieprawidłowy indeks pamięci)).";
    QTest::newRow("usunięcie SMS: liczba spoza tabeli")
        << "AT+CMGD"
        << "\\r\\n+CMS ERROR: 999\\r\\n"
        << usunSms << "Operacja SMS (AT+CMGD=1,0): transmiter odmówił (+CMS ERROR: 999).";
    QTest::newRow("język SMS: ERROR") << "JEZYK:"
                                      << "\\r\\nERROR\\r\\n"
                                      << jezyk << "Zmiana języka SMS: transmiter odmówił (ERROR).";
    QTest::newRow("lista języków: ERROR")
        << "JEZYKI"
        << "\\r\\nERROR\\r\\n"
        << listaJezykow << "Odczyt języków SMS: transmiter odmówił (ERROR).";
    QTest::newRow("uruchomienie: +CME ERROR: 3")
        << "AT#EXECSCR"
        << "\\r\\n+CME ERROR: 3\\r\\n"
        << uruchom << "Uruchomienie aplikacji: transmiter odmówił (+CME ERROR: 3 (operacja niedozwolona)).";
    QTest::newRow("odczyt konfiguracji: ERROR")
        << "CONFIG"
        << "\\r\\nERROR\\r\\n"
        << odczyt << "Odczyt konfiguracji: transmiter odmówił (ERROR).";
    QTest::newRow("raport: odczyt odrzucony")
        << "CONFIG"
        << "\\r\\nERROR\\r\\n"
        << raport << "Raport: transmiter odmówił odczytu konfiguracji (ERROR) - raportu nie utworzono.";
    QTest::newRow("uruchomienie: słowna postać")
        << "AT#EXECSCR"
        << "\\r\\n+CME ERROR: SIM busy\\r\\n"
        << uruchom << "Uruchomienie aplikacji: transmiter odmówił (+CME ERROR: SIM busy).";
}

void TestE2EOdmowy::odmowaUrzadzenia()
{
    QFETCH(QString, prefiks);
    QFETCH(QString, odpowiedz);
    QFETCH(Akcja, akcja);
    QFETCH(QString, linia);

    QString blad;
    st =
        Stanowisko::zOknem(kHaslo, &blad,
                           SimHarness::realLine() + QStringList{QStringLiteral("--refuse"), prefiks,
                                                                QStringLiteral("--refuse-reply"), odpowiedz});
    QVERIFY2(st, qPrintable(blad));
    QVERIFY(st->sim->addSms(QStringLiteral("+48500111222"), QStringLiteral("Jedyna")) >= 0);
    // Read already, so that listing it (before a delete) changes nothing either.
    StanUrzadzenia stan = st->sim->state();
    stan.sms[0].status = QStringLiteral("REC READ");
    st->sim->setState(stan);
    QVERIFY(st->polacz(kHaslo));
    const auto zapamietane = [this] { return QJsonDocument(st->sim->state().doJson()).toJson(); };
    const QByteArray przed = zapamietane();
    akcja(st.get());
    QTRY_VERIFY2_WITH_TIMEOUT(st->statusLog().contains(linia), qPrintable(st->statusLog().join('\n')),
                              kCzekaj);
    // One line for the one refusal, and the refused request changed nothing
    // the transmitter keeps: not the field it would have written, nor any other.
    QCOMPARE(st->statusLog().count(linia), 1);
    QCOMPARE(zapamietane(), przed);
    st.reset();
}

// A wrong old password: the transmitter refuses and keeps its password; the
// status log gets the "not changed" result with the device's words, and
// configuration mode goes on.
void TestE2EOdmowy::zleStareHaslo()
{
    QString blad;
    st = Stanowisko::zOknem(kHaslo, &blad, SimHarness::realLine());
    QVERIFY2(st, qPrintable(blad));
    QVERIFY(st->polacz(kHaslo));
    CDostep *dostep = st->okno->dawajDostep();
    QTest::keyClicks(dostep->poleStaregoHasla(), QStringLiteral("zle99"));
    QTest::keyClicks(dostep->poleNowegoHasla(), QStringLiteral("nowe22"));
    Stanowisko::klik(dostep->guzikZmienHaslo());
    const QString linia =
        QStringLiteral("Hasło niezmienione: ERROR/Nieprawidłowe stare hasło. Odpowiedź transmitera: ERROR");
    QTRY_VERIFY2_WITH_TIMEOUT(st->statusLog().contains(linia), qPrintable(st->statusLog().join('\n')),
                              kCzekaj);
    QCOMPARE(st->sim->state().haslo, kHaslo);
    QVERIFY(st->sim->inConfigMode());
    QVERIFY(st->okno->czyTrybKonfiguracji());
    st.reset();
}

QTEST_MAIN(TestE2EOdmowy)
#include "tst_e2e_odmowy.moc"
