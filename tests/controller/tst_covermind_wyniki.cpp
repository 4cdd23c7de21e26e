// Result dispatch: what each result code does, its status-log line, and the
// order in which the items of one command are handled.
#include "covermind.h"
#include "rejestrator.h"

#include "cjakoscsygnalu.h"

#include <QTest>

#include <memory>

namespace
{

const QString kRamka = QStringLiteral(
    "QProgressBar {border: 0.5px solid #4d4d4d; border-radius: 3px;background-color: #cccccc;}");
const QString kCiemny =
    QStringLiteral("styl:") + kRamka +
    QStringLiteral("QProgressBar::chunk {background-color: #006600; border-radius: 2px;}");
const QString kJasny = QStringLiteral("styl:") + kRamka +
                       QStringLiteral("QProgressBar::chunk {background-color: #008800; border-radius: 2px;}");

} // namespace

class TestWyniki : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void kod_data();
    void kod();
    void kodyBezDzialaniaTylkoKomunikat();
    void pozycjeKolejnoKazdaDoKonca();
    void mruganiePaskaNaPrzemian();
    void pustaListaIPustyWskaznik();
    void zwalniaPolecenie();
    void prawdziwyPomiarJakosci();

private:
    std::unique_ptr<COvermind> overmind;
    std::unique_ptr<Rejestrator> rej;
};

void TestWyniki::init()
{
    overmind = std::make_unique<COvermind>();
    rej = std::make_unique<Rejestrator>(overmind.get());
    // Start from a settled idle state, so state changes below are visible.
    overmind->napedzStan(SPBezczynny, QStringLiteral("Bezczynny"));
    rej->wyczysc();
}

void TestWyniki::cleanup()
{
    rej.reset();
    overmind.reset();
}

// Codes that only emit a signal (the state-moving ones are rows of the state
// machine table in tst_covermind).
void TestWyniki::kod_data()
{
    QTest::addColumn<int>("kod");
    QTest::addColumn<QString>("wartosc");
    QTest::addColumn<QString>("komunikat");
    QTest::addColumn<QStringList>("oczekiwane");

    const QString cisza = kBezKomunikatu;
    for (int n = 1; n <= 5; ++n) {
        QTest::addRow("%d number of recipient %d", n, n)
            << n << "48601234567" << cisza << QStringList{QStringLiteral("numer%1:48601234567").arg(n)};
        QTest::addRow("%d activity of recipient %d", n + 5, n)
            << n + 5 << "1" << cisza << QStringList{QStringLiteral("aktywny%1:1").arg(n)};
        QTest::addRow("%d inputs of recipient %d", n + 10, n)
            << n + 10 << "10110" << cisza << QStringList{QStringLiteral("io:%1,10110").arg(n - 1)};
        QTest::addRow("%d event filter of recipient %d", n + 25, n)
            << n + 25 << "10000000000000001" << cisza
            << QStringList{QStringLiteral("filtr%1:10000000000000001,%1").arg(n)};
    }
    QTest::newRow("7 activity 0") << 7 << "0" << cisza << QStringList{"aktywny2:0"};
    QTest::newRow("8 activity not a number") << 8 << "abc" << cisza << QStringList{"aktywny3:0"};
    QTest::newRow("11 empty inputs") << 11 << "" << cisza << QStringList{"io:0,"};
    QTest::newRow("31 limit") << 31 << "25" << cisza << QStringList{"ile:25"};
    QTest::newRow("32 window 0 -> index 1") << 32 << "0" << cisza << QStringList{"okno:1"};
    QTest::newRow("32 window 5 -> index 6") << 32 << "5" << cisza << QStringList{"okno:6"};
    QTest::newRow("32 window not a number") << 32 << "x" << cisza << QStringList{"okno:1"};
    QTest::newRow("39 bar") << 39 << "21" << cisza << QStringList{"jakoscPasek:21"};
    QTest::newRow("39 bar not a number") << 39 << "??" << cisza << QStringList{"jakoscPasek:0"};
    QTest::newRow("42 SMS phase 2") << 42 << ""
                                    << "Wysłanie SMSa część 1/2 OK"
                                    << QStringList{"dobry:Wysłanie SMSa część 1/2 OK", "f2cmgs"};
    QTest::newRow("44 received SMS") << 44 << "rekord" << cisza << QStringList{"sms:rekord"};
    QTest::newRow("45") << 45 << "" << cisza << QStringList{"guzikTenNr:1"};
    QTest::newRow("46") << 46 << "" << cisza << QStringList{"guzikIleOkno:1"};
    QTest::newRow("47") << 47 << "" << cisza << QStringList{"guzikWysylaj:1"};
    QTest::newRow("48") << 48 << "" << cisza << QStringList{"guzikOdczytaj:1"};
    QTest::newRow("49 version by hand, no state change")
        << 49 << "2.10" << cisza << QStringList{"wersja:Wersja skryptu: 2.10"};
    QTest::newRow("50 SIM state") << 50 << "+CPIN: READYOK"
                                  << "CPIN: +CPIN: READYOK."
                                  << QStringList{"dobry:CPIN: +CPIN: READYOK.", "cpin:+CPIN: READYOK"};
    QTest::newRow("51 script off greys the panels")
        << 51 << "Skrypt wyłączony" << cisza << QStringList{"skrypt:Skrypt wyłączony", "panele:0"};
    QTest::newRow("51 text containing it") << 51 << "ESCRIPT: Skrypt wyłączony." << cisza
                                           << QStringList{"skrypt:ESCRIPT: Skrypt wyłączony.", "panele:0"};
    QTest::newRow("51 other case leaves panels")
        << 51 << "skrypt wyłączony" << cisza << QStringList{"skrypt:skrypt wyłączony"};
    QTest::newRow("51 running leaves panels")
        << 51 << "Skrypt uruchomiony" << cisza << QStringList{"skrypt:Skrypt uruchomiony"};
    QTest::newRow("52") << 52 << "EXECSCR" << cisza << QStringList{"execscr:EXECSCR"};
    QTest::newRow("53 language") << 53 << "2" << cisza << QStringList{"jezyk:2"};
    QTest::newRow("53 language empty") << 53 << "" << cisza << QStringList{"jezyk:0"};
    QTest::newRow("55 input text") << 55 << "I11\x1ctekst\x1e" << cisza
                                   << QStringList{"teksty:I11\x1ctekst\x1e"};
    QTest::newRow("58 leaves configuration mode only")
        << 58 << ""
        << "Brak odpowiedzi na wpisane hasło."
        << QStringList{"dobry:Brak odpowiedzi na wpisane hasło.", "cfg:0"};
    QTest::newRow("59 leaves configuration mode only")
        << 59 << ""
        << "Konfiguracja niedostępna." << QStringList{"dobry:Konfiguracja niedostępna.", "cfg:0"};
    QTest::newRow("62 languages") << 62 << "3" << cisza << QStringList{"jezyki:3"};
    QTest::newRow("63 languages") << 63 << "x" << cisza << QStringList{"jezyki:0"};
    QTest::newRow("68 quality text, then the blink")
        << 68 << "-71 dBm  " << cisza << QStringList{"jakosc:Jakość sygnału: -71 dBm  ", kCiemny};
    QTest::newRow("empty message is an empty line") << 31 << "3"
                                                    << "" << QStringList{"dobry:", "ile:3"};
}

void TestWyniki::kod()
{
    QFETCH(int, kod);
    QFETCH(QString, wartosc);
    QFETCH(QString, komunikat);
    QFETCH(QStringList, oczekiwane);

    overmind->odbierzWynik(CStalyWynik::z({WynikPolecenia(wartosc, kod, komunikat)}));

    QCOMPARE(rej->zdarzenia, oczekiwane);
    QCOMPARE(overmind->dawajStan(), SPBezczynny);
}

// Codes with no action, and codes outside the table, write their line and nothing else.
void TestWyniki::kodyBezDzialaniaTylkoKomunikat()
{
    QList<int> kody{0, 36, 38, 43, 54, 60, 61, 64, 65, 66, 67, 69, -1, 1000};
    for (int k = 16; k <= 25; ++k)
        kody << k;
    for (int k : kody) {
        rej->wyczysc();
        overmind->odbierzWynik(
            CStalyWynik::z({WynikPolecenia(QStringLiteral("1"), k, QStringLiteral("linia"))}));
        QCOMPARE(rej->zdarzenia, QStringList{"dobry:linia"});
        rej->wyczysc();
        overmind->odbierzWynik(CStalyWynik::z({WynikPolecenia(QStringLiteral("1"), k, kBezKomunikatu)}));
        QVERIFY2(rej->zdarzenia.isEmpty(), qPrintable(QString::number(k)));
        QCOMPARE(overmind->dawajStan(), SPBezczynny);
    }
}

// Item 57 runs its whole transition (down to the queued SIM query) before
// item 50 is looked at; each status line comes just before its item's action.
void TestWyniki::pozycjeKolejnoKazdaDoKonca()
{
    overmind->odbierzWynik(CStalyWynik::z({
        WynikPolecenia(QStringLiteral("Haslo OK"), 57, QStringLiteral("Hasło zaakceptowane.")),
        WynikPolecenia(QStringLiteral("x"), 50, QStringLiteral("CPIN: x.")),
    }));
    const QStringList &z = rej->zdarzenia;
    QCOMPARE(z.first(), QStringLiteral("dobry:Hasło zaakceptowane."));
    QCOMPARE(z.at(1), QStringLiteral("cfg:1"));
    const int zapytanie = z.indexOf("polecenie:AT+CPIN?\\r");
    QVERIFY(zapytanie > 1);
    QCOMPARE(z.mid(z.size() - 3), (QStringList{"pasek:1", "dobry:CPIN: x.", "cpin:x"}));
    QCOMPARE(overmind->dawajStan(), SPWysylanieCPIN);
}

void TestWyniki::mruganiePaskaNaPrzemian()
{
    for (int i = 0; i < 3; ++i)
        overmind->odbierzWynik(
            CStalyWynik::z({WynikPolecenia(QStringLiteral("-71 dBm  "), 68, kBezKomunikatu)}));
    QStringList style;
    for (const QString &z : rej->zdarzenia)
        if (z.startsWith("styl:"))
            style << z;
    QCOMPARE(style, (QStringList{kCiemny, kJasny, kCiemny}));
}

void TestWyniki::pustaListaIPustyWskaznik()
{
    overmind->odbierzWynik(CStalyWynik::z({}));
    overmind->odbierzWynik(PolecenieWsk());
    QVERIFY(rej->zdarzenia.isEmpty());
}

void TestWyniki::zwalniaPolecenie()
{
    bool zniszczony = false;
    {
        PolecenieWsk p(new CStalyWynik({WynikPolecenia(QString(), 45, kBezKomunikatu)}, &zniszczony));
        overmind->odbierzWynik(p);
        QVERIFY(!zniszczony);
    }
    QVERIFY2(zniszczony, "the controller keeps no reference after the dispatch");
}

// The signal-quality command as the worker delivers it: label first, then bar.
void TestWyniki::prawdziwyPomiarJakosci()
{
    PolecenieWsk p(new CjakoscSygnalu());
    p->odpowiedz = QStringLiteral("\r\n+CSQ: 21,99\r\n\r\nOK\r\n");
    overmind->odbierzWynik(p);
    QCOMPARE(rej->zdarzenia, (QStringList{"jakosc:Jakość sygnału: -71 dBm  ", kCiemny, "jakoscPasek:21"}));
}

QTEST_GUILESS_MAIN(TestWyniki)
#include "tst_covermind_wyniki.moc"
