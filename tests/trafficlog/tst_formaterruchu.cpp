// The traffic window's text: raw lines in, the text each view shows out, and
// the line limit that keeps a day of polling from growing without end.
#include "cformaterruchu.h"
#include "cstrumienodbioru.h"
#include "czapisruchu.h"
#include "tekstruchu.h"

#include <QtTest>

namespace
{
// Two moments 77 ms apart on one day, so the timestamped rows can show that a reply keeps its own
// time rather than its command's: 09:05:07.123 against 09:05:07.200.
const QDateTime kT1(QDate(2026, 12, 13), QTime(9, 5, 7, 123));
const QDateTime kT2(QDate(2026, 12, 13), QTime(9, 5, 7, 200));

// Entries as the worker and the controller make them, at a known time.
WpisRuchu w(WpisRuchu wpis, const QDateTime &kiedy = kT1)
{
    // Overwrites whatever time the factory stamped, so every expected string can spell out a fixed
    // time.
    wpis.czas = kiedy;
    return wpis;
}
WpisRuchu tx(const QByteArray &rozkaz, const QDateTime &kiedy = kT1)
{
    return w(WpisRuchu::wyslane(rozkaz, QStringLiteral("CPollAT")), kiedy);
}
WpisRuchu rx(const QByteArray &bajty, const QDateTime &kiedy = kT1)
{
    // A fresh stream for each entry, so nothing decoded by one rx call carries into the next; any
    // joining across entries, as in the split CR LF rows, has to come from the formatter itself.
    CStrumienOdbioru strumien;
    return w(strumien.wpis(bajty, QStringLiteral("CPollAT")), kiedy);
}
WpisRuchu odmowa(const QString &odpowiedz, float czas)
{
    // The time is in milliseconds as a float: 250 shows as "0.25 s" in the window and 182.44 as
    // "182.4 ms" in a file line.
    return w(WpisRuchu::odrzucone(odpowiedz, QStringLiteral("ERROR"), czas, QStringLiteral("CPollAT")));
}
WpisRuchu stan(const QString &tekst)
{
    return w(WpisRuchu::uwaga(tekst));
}

// Builds the three view switches; widoki feeds them to the formatter's constructor.
OpcjeWidoku opcje(bool czas, bool sterujace, bool hex)
{
    OpcjeWidoku o;
    o.znacznikiCzasu = czas;
    o.znakiSterujace = sterujace;
    o.hex = hex;
    return o;
}
} // namespace

class TestFormaterRuchu : public QObject
{
    Q_OBJECT
private slots:
    void tekstOkna_data();
    void tekstOkna();
    void widoki_data();
    void widoki();
    void liniaPliku_data();
    void liniaPliku();
    void jednaLinia_data();
    void jednaLinia();
    void liczbaLinii_data();
    void liczbaLinii();
    void limitLinii();
};

// Each kind of entry in the window's transcript, as the window always showed
// it, and in its colour; secrets come masked from the factories.
void TestFormaterRuchu::tekstOkna_data()
{
    QTest::addColumn<WpisRuchu>("wpis");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("kolor");
    // The PIN after "AT+CPIN=" is masked inside the command; the formatter adds its own
    // "<ODPOWIEDŹ>" line after each sent command.
    QTest::newRow("wyslane") << tx("AT+CPIN=1234\r")
                             << QStringLiteral("\n<ROZKAZ> AT+CPIN=***\r\n<ODPOWIEDŹ>\n") << int(LKRozowy);
    QTest::newRow("odebrane") << rx("\r\nHASLO:Tajne1;\r\n") << QStringLiteral("\r\nHASLO:***;\r\n")
                              << int(LKFioletowy);
    QTest::newRow("odrzucone") << odmowa(QStringLiteral("\r\nERROR\r\n"), 250)
                               << QStringLiteral("Niezaakceptowano:\n\r\nERROR\r\n\n<KLUCZ> ERROR")
                               << int(LKCzerwony);
    // The command is given as raw bytes with a 6000 ms limit and an empty source, and the value
    // after "DOST:1," is still masked.
    QTest::newRow("brak odpowiedzi") << w(WpisRuchu::brakOdpowiedzi("DOST:1,Tajne1;", 6000, QString()))
                                     << QStringLiteral("TIMEOUT(6000 ms): DOST:1,***;") << int(LKCzerwony);
    QTest::newRow("stan") << stan(QStringLiteral("Bezczynny")) << QStringLiteral("\n<STAN> Bezczynny")
                          << int(LKNiebieski);
}

void TestFormaterRuchu::tekstOkna()
{
    QFETCH(WpisRuchu, wpis);
    QFETCH(QString, tekst);
    QFETCH(int, kolor);
    QCOMPARE(TekstRuchu::tekstOkna(wpis), tekst);
    // The colour depends only on the entry's kind, not on its text.
    QCOMPARE(int(TekstRuchu::kolor(wpis.rodzaj)), kolor);
}

void TestFormaterRuchu::widoki_data()
{
    QTest::addColumn<QVector<WpisRuchu>>("wpisy");
    QTest::addColumn<bool>("czas");
    QTest::addColumn<bool>("sterujace");
    QTest::addColumn<bool>("hex");
    QTest::addColumn<QString>("widac");

    // The reply comes 77 ms after the command, which only the timestamped view reveals.
    const QVector<WpisRuchu> wymiana{tx("AT\r"), rx("\r\nOK\r\n", kT2)};
    QTest::newRow("zwykly: jak zawsze")
        << wymiana << false << false << false << QStringLiteral("\n<ROZKAZ> AT\n<ODPOWIEDŹ>\n\nOK\n");
    QTest::newRow("czas na poczatku linii")
        << wymiana << true << false << false
        << QStringLiteral("\n09:05:07.123 <ROZKAZ> AT\n09:05:07.123 <ODPOWIEDŹ>\n\n09:05:07.200 OK\n");
    // With controls shown, each line break is spelt as "\n" before the real one, including the
    // breaks the formatter adds itself, and each CR is spelt "\r".
    QTest::newRow("sterujace: CR LF widoczne")
        << wymiana << false << true << false
        << QStringLiteral("\\n\n<ROZKAZ> AT\\r\\n\n<ODPOWIEDŹ>\\n\n\\r\\n\nOK\\r\\n\n");
    QTest::newRow("sterujace: ramki tekstow")
        << QVector<WpisRuchu>{rx("I11\x1c"
                                 "Alarm\x1e"),
                              tx("tekst\x1a|\x1b|\x15|\t")}
        << false << true << false
        << QStringLiteral("I11<FS>Alarm<RS>\\n\n<ROZKAZ> tekst<SUB>|<ESC>|<NAK>|<HT>\\n\n<ODPOWIEDŹ>\\n\n");
    // C1 controls have no short names, so they show by their code point, unlike C0 ones such as FS
    // or ESC.
    QTest::newRow("sterujace: C1 nazwane") << QVector<WpisRuchu>{rx("a\x85"
                                                                    "b\x9f")}
                                           << false << true << false << QStringLiteral("a<U+0085>b<U+009F>");
    QTest::newRow("zwykly: ramki bez zmian") << QVector<WpisRuchu>{rx("I11\x1c"
                                                                      "A\x1e")}
                                             << false << false << false
                                             << QStringLiteral("I11\x1c"
                                                               "A\x1e");
    // The CR ends one read and the LF starts the next, yet they make one line break, so the
    // formatter holds a pending CR between calls.
    QTest::newRow("sterujace: CR i LF w dwoch kawalkach")
        << QVector<WpisRuchu>{rx("OK\r"), rx("\nX")} << false << true << false
        << QStringLiteral("OK\\r\\n\nX");
    // A CR with no LF after it still breaks the line; "C\r" followed by "D" is only settled when
    // "D" arrives, and gives "\r" then a break.
    QTest::newRow("sterujace: samotny CR lamie linie")
        << QVector<WpisRuchu>{rx("A\rB"), rx("C\r"), rx("D")} << false << true << false
        << QStringLiteral("A\\r\nBC\\r\nD");
    // In hex, received reads continue the same line ("4F 4B" then "C5 B9"), while a change between
    // sent and received starts a new one.
    QTest::newRow("hex") << QVector<WpisRuchu>{tx("AT\r"), rx("\r\nOK"), rx("Ź")} << false << false << true
                         << QStringLiteral("41 54 0D\n0D 0A\n4F 4B C5 B9");
    // The bytes themselves, not bytes guessed back from the decoded text:
    // "ó" came as one Latin-1 byte in one place and as UTF-8 in the other,
    // and a sequence cut off by the end of a read shows where it came.
    QTest::newRow("hex: bajty jak na linii")
        << QVector<WpisRuchu>{tx("I11\x1c"
                                 "Pozar \xf3"),
                              rx("\x80\xff"), rx("\xc3\xb3"), rx("\xe2\x82"), rx("\xac")}
        << false << false << true << QStringLiteral("49 31 31 1C 50 6F 7A 61 72 20 F3\n80 FF C3 B3 E2 82 AC");
    QTest::newRow("hex: wyslane od nowej linii")
        << QVector<WpisRuchu>{tx("CONFIG"), rx("OK"), tx("KODY")} << false << false << true
        << QStringLiteral("43 4F 4E 46 49 47\n4F 4B\n4B 4F 44 59");
    // The timestamp goes before each hex line and belongs to that line's first entry, here kT1 for
    // the reply and kT2 for the command.
    QTest::newRow("hex z czasem") << QVector<WpisRuchu>{rx("OK\r\n"), tx("A", kT2)} << true << false << true
                                  << QStringLiteral("09:05:07.123 4F 4B 0D 0A\n09:05:07.200 41");
    // With both switches on, hex is used and the control name is not.
    QTest::newRow("hex wygrywa ze sterujacymi")
        << QVector<WpisRuchu>{rx("\x1c")} << false << true << true << QStringLiteral("1C");
    // After earlier text, a rejection first gets a "<WYNIK>" line with the wait in seconds; the
    // plain view turns each CR LF of the answer into a single break.
    QTest::newRow("zwykly: czas oczekiwania")
        << QVector<WpisRuchu>{rx("x"), odmowa(QStringLiteral("\r\nERROR\r\n"), 250)} << false << false
        << false
        << QStringLiteral("x\n<WYNIK> Czas oczekiwania: 0.25 s\nNiezaakceptowano:\n\nERROR\n\n<KLUCZ> ERROR");
    QTest::newRow("sterujace: czas oczekiwania czytelny")
        << QVector<WpisRuchu>{rx("x"), odmowa(QStringLiteral("\r\nERROR\r\n"), 250)} << false << true << false
        << QStringLiteral(
               "x\n<WYNIK> Czas oczekiwania: 0.25 s\nNiezaakceptowano:\\n\n\\r\\n\nERROR\\r\\n\n\\n\n"
               "<KLUCZ> ERROR");
    // In hex the wait line stays readable text, while the rejection's text, including its
    // "<KLUCZ>" line, is shown as bytes, one hex line per text line.
    QTest::newRow("hex: czas oczekiwania czytelny")
        << QVector<WpisRuchu>{odmowa(QStringLiteral("ERROR"), 1234.5f)} << false << false << true
        << QStringLiteral(
               "<WYNIK> Czas oczekiwania: 1.2345 s\n4E 69 65 7A 61 61 6B 63 65 70 74 6F 77 61 6E 6F 3A 0A\n"
               "45 52 52 4F 52 0A\n3C 4B 4C 55 43 5A 3E 20 45 52 52 4F 52");
}

void TestFormaterRuchu::widoki()
{
    QFETCH(QVector<WpisRuchu>, wpisy);
    QFETCH(bool, czas);
    QFETCH(bool, sterujace);
    QFETCH(bool, hex);
    QFETCH(QString, widac);
    CFormaterRuchu f(opcje(czas, sterujace, hex));
    QString wynik;
    for (const WpisRuchu &w : wpisy)
        wynik += f.sformatuj(w);
    QCOMPARE(wynik, widac);

    // Started afresh it shows the same again: the window's rebuild.
    f.zacznijOdNowa();
    QString znowu;
    for (const WpisRuchu &w : wpisy)
        znowu += f.sformatuj(w);
    QCOMPARE(znowu, widac);
}

// The one line format of connection logs and --trace files: UTC time with
// milliseconds, the kind, the text on one line with its control characters
// named, secrets masked.
void TestFormaterRuchu::liniaPliku_data()
{
    QTest::addColumn<WpisRuchu>("wpis");
    QTest::addColumn<QString>("linia");
    // Two hours east of UTC: the expected lines read 08:05 with a "Z", so file lines convert to
    // UTC, and 9 ms is padded to ".009".
    const QDateTime warszawa(QDate(2026, 7, 1), QTime(10, 5, 7, 9), Qt::OffsetFromUTC, 2 * 3600);
    QTest::newRow("wyslane, haslo ukryte") << w(WpisRuchu::wyslane("DOST:1,Tajne1;", QString()), warszawa)
                                           << QStringLiteral("2026-07-01T08:05:07.009Z TX DOST:1,***;");
    QTest::newRow("odebrane, znaki sterujace")
        << w(rx("\r\nI11\x1c"
                "Alarm\x1e\x1a\x7f\r\n"),
             warszawa)
        << QStringLiteral("2026-07-01T08:05:07.009Z RX \\r\\nI11<FS>Alarm<RS><SUB><DEL>\\r\\n");
    // Valid UTF-8 decodes to its characters, a byte outside valid UTF-8 is taken as Latin-1, and
    // 0x85 is named by its code point.
    QTest::newRow("odebrane, poza Latin-1 i Latin-1")
        << w(rx("\xc5\xb9r\xc3\xb3"
                "d\xc5\x82o \xe2\x82\xac \xf3 \x85"),
             warszawa)
        << QStringLiteral("2026-07-01T08:05:07.009Z RX Źródło € ó <U+0085>");
    // Masking applies to received text as well as to sent commands.
    QTest::newRow("odebrany PIN ukryty")
        << w(rx("ILE:25,OKNO:1;PIN:1234;"), warszawa)
        << QStringLiteral("2026-07-01T08:05:07.009Z RX ILE:25,OKNO:1;PIN:***;");
    // The pattern is printed as given, backslash included, and the wait is rounded to one decimal:
    // 182.44 becomes 182.4.
    QTest::newRow("odrzucone") << w(WpisRuchu::odrzucone(QStringLiteral("\r\n+CME ERROR: 16\r\n"),
                                                         QStringLiteral("\\+CME ERROR"), 182.44f, QString()),
                                    warszawa)
                               << QStringLiteral("2026-07-01T08:05:07.009Z REJ \\r\\n+CME ERROR: 16\\r\\n "
                                                 "[pattern \\+CME ERROR, after 182.4 ms]");
    QTest::newRow("brak odpowiedzi")
        << w(WpisRuchu::brakOdpowiedzi("AT#FILEPWD=1,\"Tajne1\"\r", 6000, QString()), warszawa)
        << QStringLiteral("2026-07-01T08:05:07.009Z TMO AT#FILEPWD=1,***\\r [no answer within 6000 ms]");
    // The note's own newline is spelt "\n", so the entry stays on one file line.
    QTest::newRow("uwaga z sekretem")
        << w(WpisRuchu::uwaga(QStringLiteral("Wysłano PIN:1234;\nkoniec")), warszawa)
        << QStringLiteral("2026-07-01T08:05:07.009Z NOTE Wysłano PIN:***;\\nkoniec");
}

void TestFormaterRuchu::liniaPliku()
{
    QFETCH(WpisRuchu, wpis);
    QFETCH(QString, linia);
    QCOMPARE(TekstRuchu::liniaPliku(wpis), linia);
}

void TestFormaterRuchu::jednaLinia_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("linia");
    QTest::newRow("odpowiedz") << QStringLiteral("\r\n+CSQ: 21,99\r\n")
                               << QStringLiteral("\\r\\n+CSQ: 21,99\\r\\n");
    QTest::newRow("ramka") << QStringLiteral("I11\x1c"
                                             "A\x1e")
                           << QStringLiteral("I11<FS>A<RS>");
    QTest::newRow("sms") << QStringLiteral("tekst\x1a\x1b") << QStringLiteral("tekst<SUB><ESC>");
    // NUL and DEL are named, like the C0 controls.
    QTest::newRow("NUL i DEL") << QString(QChar(0)) + QChar(0x7f) << QStringLiteral("<NUL><DEL>");
    QTest::newRow("polskie litery") << QStringLiteral("Źródło") << QStringLiteral("Źródło");
    QTest::newRow("C1: NEL i CSI") << QStringLiteral("a") + QChar(0x85) + QStringLiteral("b") + QChar(0x9b) +
                                          QChar(0x80)
                                   << QStringLiteral("a<U+0085>b<U+009B><U+0080>");
    // The first code points after the C1 block pass through unchanged.
    QTest::newRow("tuz za C1") << QString(QChar(0xa0)) + QChar(0xff) << QString(QChar(0xa0)) + QChar(0xff);
    // A site or SMS text that would show in another order than it is stored.
    QTest::newRow("zmiana kierunku: osadzenia i nadpisania")
        << QString(QChar(0x202A)) + QStringLiteral("a") + QChar(0x202E) + QStringLiteral("ba")
        << QStringLiteral("<U+202A>a<U+202E>ba");
    // The four isolate controls are named, like the embeddings and overrides in the row above.
    QTest::newRow("zmiana kierunku: izolaty")
        << QString(QChar(0x2066)) + QChar(0x2067) + QChar(0x2068) + QChar(0x2069)
        << QStringLiteral("<U+2066><U+2067><U+2068><U+2069>");
    // Their neighbours are ordinary text: marks, separators, invisible operators.
    QTest::newRow("tuz obok") << QString(QChar(0x200F)) + QChar(0x2029) + QChar(0x202F) + QChar(0x2065) +
                                     QChar(0x206A)
                              << QString(QChar(0x200F)) + QChar(0x2029) + QChar(0x202F) + QChar(0x2065) +
                                     QChar(0x206A);
}

void TestFormaterRuchu::jednaLinia()
{
    QFETCH(QString, tekst);
    QFETCH(QString, linia);
    QCOMPARE(TekstRuchu::jednaLinia(tekst), linia);
}

void TestFormaterRuchu::liczbaLinii_data()
{
    QTest::addColumn<WpisRuchu>("wpis");
    QTest::addColumn<int>("linie");
    // No line break still counts as one line: liczbaLinii takes at least 1.
    QTest::newRow("bez przerw") << rx("OK") << 1;
    QTest::newRow("odebrane CR LF") << rx("\r\nOK\r\n") << 2;
    // The command counts 3 because of the formatter's added breaks before "<ROZKAZ>", after the
    // command and after "<ODPOWIEDŹ>".
    QTest::newRow("rozkaz") << tx("AT\r") << 3;
    // The rejection counts 4: the break before "<WYNIK>", then the breaks after the wait line,
    // "Niezaakceptowano:" and "ERROR".
    QTest::newRow("z czasem") << odmowa(QStringLiteral("ERROR"), 10) << 4;
    QTest::newRow("stan") << stan(QStringLiteral("Bezczynny")) << 1;
}

void TestFormaterRuchu::liczbaLinii()
{
    QFETCH(WpisRuchu, wpis);
    QFETCH(int, linie);
    QCOMPARE(CFormaterRuchu::liczbaLinii(wpis), linie);
    // The count is what the plain view really shows, after some text.
    CFormaterRuchu f;
    // Some text first, so separators that the formatter adds only after earlier output are shown
    // and counted.
    f.sformatuj(rx("x"));
    // Counting '\n' in the plain view with a floor of 1 must give the same number liczbaLinii
    // computes without formatting.
    QCOMPARE(qMax(1, int(f.sformatuj(wpis).count(QLatin1Char('\n')))), linie);
}

void TestFormaterRuchu::limitLinii()
{
    // A transcript limited to 100 lines.
    CZapisRuchu zapis(100);
    for (int i = 0; i < 100; ++i)
        QVERIFY(!zapis.dodaj(stan(QStringLiteral("linia %1").arg(i))));
    QCOMPARE(zapis.linie(), 100);
    QCOMPARE(zapis.odrzuconeLinie(), 0);

    // One over the limit: a tenth goes at once, the newest stays.
    QVERIFY(zapis.dodaj(stan(QStringLiteral("linia 100"))));
    QCOMPARE(zapis.linie(), 90);
    QCOMPARE(zapis.odrzuconeLinie(), 11);
    // The oldest kept entry is "linia 11", and the entry just added is never dropped.
    QCOMPARE(zapis.wpisy().front().tekst, QStringLiteral("linia 11"));
    QCOMPARE(zapis.wpisy().back().tekst, QStringLiteral("linia 100"));

    // Thousands more never pass the limit.
    for (int i = 101; i < 5000; ++i) {
        zapis.dodaj(rx("\r\nOK\r\n"));
        QVERIFY(zapis.linie() <= 100);
    }
    // Kept and dropped lines add up to everything added: 100 notes, plus "linia 100", plus 2 lines
    // for each of the 4899 replies.
    QCOMPARE(zapis.odrzuconeLinie() + zapis.linie(), 100 + 1 + 2 * (5000 - 101));

    // One entry longer than the whole limit is still kept.
    zapis.dodaj(stan(QString(300, QLatin1Char('\n'))));
    // A single entry with more breaks than the limit drops every older entry but is kept itself.
    QCOMPARE(int(zapis.wpisy().size()), 1);
}

QTEST_GUILESS_MAIN(TestFormaterRuchu)
#include "tst_formaterruchu.moc"
