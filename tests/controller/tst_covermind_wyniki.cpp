// Result dispatch: what each result code does, its status-log line, and the
// order in which the items of one command are handled.
#include "covermind.h"
#include "rejestrator.h"

#include "cjakoscsygnalu.h"

#include <QTest>

#include <memory>

namespace
{

// The quality bar's shade as the controller means it; the window picks the colours.
const QString kCiemny = QStringLiteral("odcien:ciemny");
// The other shade of the quality bar. mruganiePaskaNaPrzemian expects dark, light, dark over three
// signal-level results, so each KRPoziomSygnalu result flips the shade, and the first one after
// init is dark.
const QString kJasny = QStringLiteral("odcien:jasny");

} // namespace

// Each test feeds odbierzWynik a command wrapper holding one or more result items. It then
// compares the recorder's event strings, in order, and the controller's state.
class TestWyniki : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void wartosciKodow_data();
    void wartosciKodow();
    void kod_data();
    void kod();
    void kodyBezDzialaniaTylkoKomunikat();
    void pozycjeKolejnoKazdaDoKonca();
    void mruganiePaskaNaPrzemian();
    void pustaListaIPustyWskaznik();
    void zwalniaPolecenie();
    void prawdziwyPomiarJakosci();

private:
    // init and cleanup run around every test function and every data row, so each row gets a fresh
    // controller and no state carries over.
    std::unique_ptr<COvermind> overmind;
    // Built on the controller's raw pointer, so cleanup must release it before the controller.
    std::unique_ptr<Rejestrator> rej;
};

void TestWyniki::init()
{
    overmind = std::make_unique<COvermind>();
    // The recorder needs the controller to exist first, so this line must come after the
    // controller is built.
    rej = std::make_unique<Rejestrator>(overmind.get());
    // Start from a settled idle state, so state changes below are visible.
    overmind->napedzStan(SPBezczynny, QStringLiteral("Bezczynny"));
    // Clears whatever napedzStan recorded, so each test's expected list holds only what its own
    // dispatch produced.
    rej->wyczysc();
}

void TestWyniki::cleanup()
{
    // Reverse order of creation: the recorder still holds the controller's pointer.
    rej.reset();
    overmind.reset();
}

// Scripts, stored traces and the other programs of the site read the codes
// as numbers: each name keeps the number it has always had.
void TestWyniki::wartosciKodow_data()
{
    // Each row pairs a code with the integer it must keep.
    QTest::addColumn<KodWyniku>("kod");
    QTest::addColumn<int>("liczba");
    QTest::newRow("KRBrak") << KRBrak << 0;
    QTest::newRow("KRNumer1") << KRNumer1 << 1;
    QTest::newRow("KRNumer2") << KRNumer2 << 2;
    QTest::newRow("KRNumer3") << KRNumer3 << 3;
    QTest::newRow("KRNumer4") << KRNumer4 << 4;
    QTest::newRow("KRNumer5") << KRNumer5 << 5;
    QTest::newRow("KRAktywny1") << KRAktywny1 << 6;
    QTest::newRow("KRAktywny2") << KRAktywny2 << 7;
    QTest::newRow("KRAktywny3") << KRAktywny3 << 8;
    QTest::newRow("KRAktywny4") << KRAktywny4 << 9;
    QTest::newRow("KRAktywny5") << KRAktywny5 << 10;
    QTest::newRow("KRWejscia1") << KRWejscia1 << 11;
    QTest::newRow("KRWejscia2") << KRWejscia2 << 12;
    QTest::newRow("KRWejscia3") << KRWejscia3 << 13;
    QTest::newRow("KRWejscia4") << KRWejscia4 << 14;
    QTest::newRow("KRWejscia5") << KRWejscia5 << 15;
    // The numbering skips from 15 to 26. kodyBezDzialaniaTylkoKomunikat sends 16..25 as codes
    // outside the table.
    QTest::newRow("KRFiltr1") << KRFiltr1 << 26;
    QTest::newRow("KRFiltr2") << KRFiltr2 << 27;
    QTest::newRow("KRFiltr3") << KRFiltr3 << 28;
    QTest::newRow("KRFiltr4") << KRFiltr4 << 29;
    QTest::newRow("KRFiltr5") << KRFiltr5 << 30;
    QTest::newRow("KRIle") << KRIle << 31;
    QTest::newRow("KROkno") << KROkno << 32;
    QTest::newRow("KRWersja") << KRWersja << 33;
    QTest::newRow("KRBrakWersji") << KRBrakWersji << 34;
    QTest::newRow("KRSimNiegotowa") << KRSimNiegotowa << 35;
    QTest::newRow("KRSimNiegotowaNaZadanie") << KRSimNiegotowaNaZadanie << 36;
    QTest::newRow("KRSimGotowa") << KRSimGotowa << 37;
    QTest::newRow("KRSimGotowaNaZadanie") << KRSimGotowaNaZadanie << 38;
    QTest::newRow("KRJakoscSurowa") << KRJakoscSurowa << 39;
    QTest::newRow("KRModemOdpowiada") << KRModemOdpowiada << 40;
    QTest::newRow("KRModemMilczy") << KRModemMilczy << 41;
    QTest::newRow("KRZachetaSms") << KRZachetaSms << 42;
    QTest::newRow("KRSmsNadany") << KRSmsNadany << 43;
    QTest::newRow("KRSmsOdebrany") << KRSmsOdebrany << 44;
    QTest::newRow("KRKodZdarzeniaZapisany") << KRKodZdarzeniaZapisany << 45;
    QTest::newRow("KRIleOknoZapisane") << KRIleOknoZapisane << 46;
    QTest::newRow("KRSmsZakonczony") << KRSmsZakonczony << 47;
    QTest::newRow("KRListaSmsZakonczona") << KRListaSmsZakonczona << 48;
    QTest::newRow("KRWersjaNaZadanie") << KRWersjaNaZadanie << 49;
    QTest::newRow("KRStanSim") << KRStanSim << 50;
    QTest::newRow("KRSkryptZatrzymany") << KRSkryptZatrzymany << 51;
    QTest::newRow("KRSkryptUruchomiony") << KRSkryptUruchomiony << 52;
    QTest::newRow("KRJezykSms") << KRJezykSms << 53;
    QTest::newRow("KRHasloOdczytane") << KRHasloOdczytane << 54;
    QTest::newRow("KRTekstWejscia") << KRTekstWejscia << 55;
    QTest::newRow("KRHasloOdrzucone") << KRHasloOdrzucone << 56;
    QTest::newRow("KRHasloPrzyjete") << KRHasloPrzyjete << 57;
    QTest::newRow("KRHasloNiezmienione") << KRHasloNiezmienione << 58;
    QTest::newRow("KRHasloZmienione") << KRHasloZmienione << 59;
    QTest::newRow("KRJezykNiezmieniony") << KRJezykNiezmieniony << 60;
    QTest::newRow("KRJezykZmieniony") << KRJezykZmieniony << 61;
    QTest::newRow("KRLiczbaJezykow") << KRLiczbaJezykow << 62;
    QTest::newRow("KRBladListyJezykow") << KRBladListyJezykow << 63;
    QTest::newRow("KRHasloSystemowe") << KRHasloSystemowe << 64;
    QTest::newRow("KRUsuniecieSkryptu") << KRUsuniecieSkryptu << 65;
    QTest::newRow("KRZaladowanieSkryptu") << KRZaladowanieSkryptu << 66;
    QTest::newRow("KRZapisano") << KRZapisano << 67;
    QTest::newRow("KRPoziomSygnalu") << KRPoziomSygnalu << 68;
    QTest::newRow("KRNumerSeryjny") << KRNumerSeryjny << 69;
}

void TestWyniki::wartosciKodow()
{
    QFETCH(KodWyniku, kod);
    QFETCH(int, liczba);
    // Compares the enum's underlying integer, so renumbering or reordering the enum fails here.
    QCOMPARE(int(kod), liczba);
}

// Codes that only emit a signal (the state-moving ones are rows of the state
// machine table in tst_covermind).
void TestWyniki::kod_data()
{
    QTest::addColumn<KodWyniku>("kod");
    QTest::addColumn<QString>("wartosc");
    QTest::addColumn<QString>("komunikat");
    QTest::addColumn<QStringList>("oczekiwane");

    // Rows that use this marker expect no "dobry:" line. Only rows with real message text expect
    // that line, and it comes first.
    const QString cisza = kBezKomunikatu;
    // Adds four rows per recipient n = 1..5, each named after its code's number. For n = 2 the
    // codes are 2, 7, 12 and 27.
    for (int n = 1; n <= 5; ++n) {
        QTest::addRow("%d number of recipient %d", n, n)
            << KodWyniku(KRNumer1 + n - 1) << "48601234567" << cisza
            << QStringList{QStringLiteral("numer%1:48601234567").arg(n)};
        QTest::addRow("%d activity of recipient %d", n + 5, n)
            << KodWyniku(KRAktywny1 + n - 1) << "1" << cisza
            << QStringList{QStringLiteral("aktywny%1:1").arg(n)};
        // The inputs event takes a zero-based recipient index, while the other three use n itself.
        // n = 1 gives "io:0,10110" but "numer1:…".
        QTest::addRow("%d inputs of recipient %d", n + 10, n)
            << KodWyniku(KRWejscia1 + n - 1) << "10110" << cisza
            << QStringList{QStringLiteral("io:%1,10110").arg(n - 1)};
        // The filter event carries the value followed by the one-based recipient, e.g. n = 3 gives
        // "filtr3:10000000000000001,3".
        QTest::addRow("%d event filter of recipient %d", n + 25, n)
            << KodWyniku(KRFiltr1 + n - 1) << "10000000000000001" << cisza
            << QStringList{QStringLiteral("filtr%1:10000000000000001,%1").arg(n)};
    }
    QTest::newRow("7 activity 0") << KRAktywny2 << "0" << cisza << QStringList{"aktywny2:0"};
    // A non-numeric activity value is reported as 0.
    QTest::newRow("8 activity not a number") << KRAktywny3 << "abc" << cisza << QStringList{"aktywny3:0"};
    QTest::newRow("11 empty inputs") << KRWejscia1 << "" << cisza << QStringList{"io:0,"};
    QTest::newRow("31 limit") << KRIle << "25" << cisza << QStringList{"ile:25"};
    // The window value is reported one higher: 0 gives 1 and 5 gives 6. A non-numeric value counts
    // as 0, so it also gives 1.
    QTest::newRow("32 window 0 -> index 1") << KROkno << "0" << cisza << QStringList{"okno:1"};
    QTest::newRow("32 window 5 -> index 6") << KROkno << "5" << cisza << QStringList{"okno:6"};
    QTest::newRow("32 window not a number") << KROkno << "x" << cisza << QStringList{"okno:1"};
    QTest::newRow("39 bar") << KRJakoscSurowa << "21" << cisza << QStringList{"jakoscPasek:21"};
    // A non-numeric bar value is reported as 0.
    QTest::newRow("39 bar not a number") << KRJakoscSurowa << "??" << cisza << QStringList{"jakoscPasek:0"};
    // Code 42 writes its message line and then emits the "f2cmgs" event. The empty value is not
    // used.
    QTest::newRow("42 SMS phase 2") << KRZachetaSms << ""
                                    << "Wysłanie SMSa część 1/2 OK"
                                    << QStringList{"dobry:Wysłanie SMSa część 1/2 OK", "f2cmgs"};
    QTest::newRow("44 received SMS") << KRSmsOdebrany << "rekord" << cisza << QStringList{"sms:rekord"};
    QTest::newRow("45") << KRKodZdarzeniaZapisany << "" << cisza << QStringList{"guzikTenNr:1"};
    QTest::newRow("46") << KRIleOknoZapisane << "" << cisza << QStringList{"guzikIleOkno:1"};
    QTest::newRow("47") << KRSmsZakonczony << "" << cisza << QStringList{"guzikWysylaj:1"};
    QTest::newRow("48") << KRListaSmsZakonczona << "" << cisza << QStringList{"guzikOdczytaj:1"};
    // Adds the "Wersja skryptu: " prefix to the value. kod() also checks that the state stays
    // idle.
    QTest::newRow("49 version by hand, no state change")
        << KRWersjaNaZadanie << "2.10" << cisza << QStringList{"wersja:Wersja skryptu: 2.10"};
    // The SIM state value is passed on unchanged in the cpin event, after the status line.
    QTest::newRow("50 SIM state") << KRStanSim << "+CPIN: READYOK"
                                  << "CPIN: +CPIN: READYOK."
                                  << QStringList{"dobry:CPIN: +CPIN: READYOK.", "cpin:+CPIN: READYOK"};
    // The panels are greyed ("panele:0") only when the value contains "Skrypt wyłączony" in
    // exactly this case. The next rows show that a lowercase form or other text only emits the
    // skrypt event.
    QTest::newRow("51 script off greys the panels") << KRSkryptZatrzymany << "Skrypt wyłączony" << cisza
                                                    << QStringList{"skrypt:Skrypt wyłączony", "panele:0"};
    QTest::newRow("51 text containing it") << KRSkryptZatrzymany << "ESCRIPT: Skrypt wyłączony." << cisza
                                           << QStringList{"skrypt:ESCRIPT: Skrypt wyłączony.", "panele:0"};
    QTest::newRow("51 other case leaves panels")
        << KRSkryptZatrzymany << "skrypt wyłączony" << cisza << QStringList{"skrypt:skrypt wyłączony"};
    QTest::newRow("51 running leaves panels")
        << KRSkryptZatrzymany << "Skrypt uruchomiony" << cisza << QStringList{"skrypt:Skrypt uruchomiony"};
    QTest::newRow("52") << KRSkryptUruchomiony << "EXECSCR" << cisza << QStringList{"execscr:EXECSCR"};
    QTest::newRow("53 language") << KRJezykSms << "2" << cisza << QStringList{"jezyk:2"};
    QTest::newRow("53 language empty") << KRJezykSms << "" << cisza << QStringList{"jezyk:0"};
    // The input text is passed through byte for byte, control characters included.
    QTest::newRow("55 input text") << KRTekstWejscia << "I11\x1ctekst\x1e" << cisza
                                   << QStringList{"teksty:I11\x1ctekst\x1e"};
    // Codes 58 and 59 only emit "cfg:0" after their line. The exact list and the idle state in
    // kod() show that nothing else happens.
    QTest::newRow("58 leaves configuration mode only")
        << KRHasloNiezmienione << ""
        << "Brak odpowiedzi na wpisane hasło."
        << QStringList{"dobry:Brak odpowiedzi na wpisane hasło.", "cfg:0"};
    QTest::newRow("59 leaves configuration mode only")
        << KRHasloZmienione << ""
        << "Konfiguracja niedostępna." << QStringList{"dobry:Konfiguracja niedostępna.", "cfg:0"};
    QTest::newRow("62 languages") << KRLiczbaJezykow << "3" << cisza << QStringList{"jezyki:3"};
    QTest::newRow("63 languages") << KRBladListyJezykow << "x" << cisza << QStringList{"jezyki:0"};
    // Code 68 emits the prefixed quality text, then the shade flip. Here it emits no bar event.
    QTest::newRow("68 quality text, then the blink")
        << KRPoziomSygnalu << "-71 dBm  " << cisza
        << QStringList{"jakosc:Jakość sygnału: -71 dBm  ", kCiemny};
    // An empty message still writes an empty status line, ahead of the action's event. Only the
    // no-message marker suppresses the line.
    QTest::newRow("empty message is an empty line") << KRIle << "3"
                                                    << "" << QStringList{"dobry:", "ile:3"};
}

void TestWyniki::kod()
{
    QFETCH(KodWyniku, kod);
    QFETCH(QString, wartosc);
    QFETCH(QString, komunikat);
    QFETCH(QStringList, oczekiwane);

    // One result item is wrapped and dispatched. Every row here is for a code that does not move
    // the state machine, so the state must stay idle.
    overmind->odbierzWynik(CStalyWynik::z({WynikPolecenia(wartosc, kod, komunikat)}));

    QCOMPARE(rej->zdarzenia, oczekiwane);
    QCOMPARE(overmind->dawajStan(), SPBezczynny);
}

// Codes with no action, and codes outside the table, write their line and nothing else.
void TestWyniki::kodyBezDzialaniaTylkoKomunikat()
{
    // Named codes with no action, the number just past the last code, and -1 and 1000 outside the
    // range. The loop below adds the gap 16..25.
    QList<int> kody{KRBrak,
                    KRSimNiegotowaNaZadanie,
                    KRSimGotowaNaZadanie,
                    KRSmsNadany,
                    KRHasloOdczytane,
                    KRJezykNiezmieniony,
                    KRJezykZmieniony,
                    KRHasloSystemowe,
                    KRUsuniecieSkryptu,
                    KRZaladowanieSkryptu,
                    KRZapisano,
                    KRNumerSeryjny,
                    KRNumerSeryjny + 1,
                    -1,
                    1000};
    for (int k = KRWejscia5 + 1; k < KRFiltr1; ++k)
        kody << k;
    // Each code is sent twice: once with a message, expecting exactly that one line, and once with
    // the no-message marker, expecting nothing at all.
    for (int k : kody) {
        // Cleared before every dispatch so only that dispatch's output is compared.
        rej->wyczysc();
        overmind->odbierzWynik(
            CStalyWynik::z({WynikPolecenia(QStringLiteral("1"), KodWyniku(k), QStringLiteral("linia"))}));
        QCOMPARE(rej->zdarzenia, QStringList{"dobry:linia"});
        rej->wyczysc();
        overmind->odbierzWynik(
            CStalyWynik::z({WynikPolecenia(QStringLiteral("1"), KodWyniku(k), kBezKomunikatu)}));
        // On failure, prints the offending code.
        QVERIFY2(rej->zdarzenia.isEmpty(), qPrintable(QString::number(k)));
        QCOMPARE(overmind->dawajStan(), SPBezczynny);
    }
}

// Item 57 runs its whole transition (down to the queued SIM query) before
// item 50 is looked at; each status line comes just before its item's action.
void TestWyniki::pozycjeKolejnoKazdaDoKonca()
{
    // One command with two items: 57 (password accepted) first, then 50 (SIM state).
    overmind->odbierzWynik(CStalyWynik::z({
        WynikPolecenia(QStringLiteral("Haslo OK"), KRHasloPrzyjete, QStringLiteral("Hasło zaakceptowane.")),
        WynikPolecenia(QStringLiteral("x"), KRStanSim, QStringLiteral("CPIN: x.")),
    }));
    const QStringList &z = rej->zdarzenia;
    // Item 57's status line comes first, just before its "cfg:1".
    QCOMPARE(z.first(), QStringLiteral("dobry:Hasło zaakceptowane."));
    QCOMPARE(z.at(1), QStringLiteral("cfg:1"));
    // The recorded query has its carriage return escaped as the text "\\r". An index above 1
    // places it after 57's first two events, inside 57's transition.
    const int zapytanie = z.indexOf("polecenie:AT+CPIN?\\r");
    QVERIFY(zapytanie > 1);
    // Item 50's line and cpin event close the list, so nothing of item 57 follows item 50's status
    // line.
    QCOMPARE(z.mid(z.size() - 3), (QStringList{"pasek:1", "dobry:CPIN: x.", "cpin:x"}));
    // The state left by item 57's transition; item 50 does not change it.
    QCOMPARE(overmind->dawajStan(), SPWysylanieCPIN);
}

void TestWyniki::mruganiePaskaNaPrzemian()
{
    // Three identical signal-level results, each expected to flip the shade once.
    for (int i = 0; i < 3; ++i)
        overmind->odbierzWynik(
            CStalyWynik::z({WynikPolecenia(QStringLiteral("-71 dBm  "), KRPoziomSygnalu, kBezKomunikatu)}));
    QStringList style;
    // Keeps only the shade events, leaving out the quality text recorded with each result.
    for (const QString &z : rej->zdarzenia)
        if (z.startsWith("odcien:"))
            style << z;
    QCOMPARE(style, (QStringList{kCiemny, kJasny, kCiemny}));
}

void TestWyniki::pustaListaIPustyWskaznik()
{
    // An empty item list and a null command pointer are both ignored without any event.
    overmind->odbierzWynik(CStalyWynik::z({}));
    overmind->odbierzWynik(PolecenieWsk());
    QVERIFY(rej->zdarzenia.isEmpty());
}

void TestWyniki::zwalniaPolecenie()
{
    bool zniszczony = false;
    {
        // The wrapper sets the flag it is given; the test expects the flag to be set once the last
        // pointer to the wrapper is released.
        PolecenieWsk p(new CStalyWynik({WynikPolecenia(QString(), KRKodZdarzeniaZapisany, kBezKomunikatu)},
                                       &zniszczony));
        overmind->odbierzWynik(p);
        // p still holds the command here, so it must not yet have been destroyed.
        QVERIFY(!zniszczony);
    }
    // Leaving the scope drops p, and destruction then shows that odbierzWynik kept no copy of the
    // pointer.
    QVERIFY2(zniszczony, "the controller keeps no reference after the dispatch");
}

// The signal-quality command as the worker delivers it: label first, then bar.
void TestWyniki::prawdziwyPomiarJakosci()
{
    // A real signal-quality command, not a canned result, so its own reply parsing is exercised.
    PolecenieWsk p(new CjakoscSygnalu());
    // CSQ 21 maps to -113 + 2·21 = -71 dBm for the label, while the bar receives the raw 21.
    p->odpowiedz = QStringLiteral("\r\n+CSQ: 21,99\r\n\r\nOK\r\n");
    overmind->odbierzWynik(p);
    QCOMPARE(rej->zdarzenia, (QStringList{"jakosc:Jakość sygnału: -71 dBm  ", kCiemny, "jakoscPasek:21"}));
}

// Runs with a non-GUI application object.
QTEST_GUILESS_MAIN(TestWyniki)
#include "tst_covermind_wyniki.moc"
