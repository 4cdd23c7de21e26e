// How the worker judges replies and moves through its queue, against a
// scripted device on a real pseudo-terminal.

#include "stanowisko.h"

#include <QtTest>

class TstCGdaka : public QObject
{
    Q_OBJECT
private slots:
    void kolejnoscIWerdyktyWKolejce();
    void odpowiedzWKawalkach_data();
    void odpowiedzWKawalkach();
    void werdykt_data();
    void werdykt();
    void nieprawidlowyWzorNigdyNiePasuje();
    void obcyTekstNieOdpowiadaNastepnemu();
    void przyjetePozostajeAktualne();
    void przekroczenieCzasu_data();
    void przekroczenieCzasu();
    void timeoutPollaATPelnyCzas();
    void bezCzekaniaIdzieDalej();
    void nieudanyZapisPorzucaPolecenie();
    void zapisPoleceniaWLogu_data();
    void zapisPoleceniaWLogu();
    void wpisyRuchuZamaskowaneBajty();
};

// One command in flight and three behind it: each is written only once the
// one before it is settled, whether accepted, refused or timed out.
void TstCGdaka::kolejnoscIWerdyktyWKolejce()
{
    Stanowisko s;
    QVERIFY(s.otworz());
    auto a = polecenie("A");
    auto b = polecenie("B");
    auto c = polecenie("C", 150);
    auto d = polecenie("D");
    b->przetoczPoBledzie = true;

    s.gdaka.pognaj(a);
    s.gdaka.pognaj(b);
    s.gdaka.pognaj(c);
    s.gdaka.pognaj(d);
    QVERIFY(s.pty.waitFor("A"));
    QCOMPARE(s.pty.take(), QByteArray("A"));

    s.pty.write("\r\nOK\r\n");
    QVERIFY(s.pty.waitFor("B"));
    QCOMPARE(s.pty.take(), QByteArray("B"));
    s.pty.write("\r\nERROR\r\n");
    QVERIFY(s.pty.waitFor("C"));
    QCOMPARE(s.pty.take(), QByteArray("C"));
    // C gets no answer; D follows its time-out.
    QVERIFY(s.pty.waitFor("D"));
    QCOMPARE(s.pty.take(), QByteArray("D"));
    s.pty.write("\r\nOK\r\n");
    QVERIFY(s.czekajNaWyniki(3));

    QCOMPARE(s.wyniki.count(), 3);
    QCOMPARE(s.wynik(0), PolecenieWsk(a));
    QCOMPARE(s.wynik(1), PolecenieWsk(b));
    QCOMPARE(s.wynik(2), PolecenieWsk(d));
    QCOMPARE(s.paski(), (QList<bool>{true, false, false, true}));
    QCOMPARE(s.dobryLog.count(), 1);
    QVERIFY(!s.ostatnioZajety());
}

// The reply is judged on everything received so far, however the device
// splits it; a NUL drops the rest of its own chunk only.
void TstCGdaka::odpowiedzWKawalkach_data()
{
    QTest::addColumn<QByteArray>("pierwszy");
    QTest::addColumn<QByteArray>("drugi");
    QTest::addColumn<QString>("odpowiedz");
    QTest::addColumn<QString>("drugiWLogu");

    QTest::newRow("split between O and K") << QByteArray("\r\nO") << QByteArray("K\r\n")
                                           << QStringLiteral("\r\nOK\r\n") << QStringLiteral("K\r\n");
    QTest::newRow("two-byte character split")
        << QByteArray("\r\nza\xC5") << QByteArray("\xBC\r\nOK\r\n")
        << QStringLiteral("\r\nza\u017C\r\nOK\r\n") << QStringLiteral("\u017C\r\nOK\r\n");
    QTest::newRow("three-byte character split")
        << QByteArray("\r\n\xE2\x82") << QByteArray("\xAC\r\nOK\r\n")
        << QStringLiteral("\r\n\u20AC\r\nOK\r\n") << QStringLiteral("\u20AC\r\nOK\r\n");
    // The transmitter returns the Latin-1 bytes it was given: a byte that is
    // not valid UTF-8 reads as Latin-1, even when it ends a read and could
    // still have begun a sequence.
    QTest::newRow("Latin-1 byte at the end of a read")
        << QByteArray("\r\nstrefa \xF3") << QByteArray("\r\nOK\r\n")
        << QStringLiteral("\r\nstrefa \u00F3\r\nOK\r\n") << QStringLiteral("\u00F3\r\nOK\r\n");
    QTest::newRow("Latin-1 byte inside a read")
        << QByteArray("\r\n\xF3r") << QByteArray("\r\nOK\r\n") << QStringLiteral("\r\n\u00F3r\r\nOK\r\n")
        << QStringLiteral("\r\nOK\r\n");
    QTest::newRow("NUL drops rest of chunk")
        << QByteArray("ab\0\r\nOK\r\n", 9) << QByteArray("cd\r\nOK\r\n") << QStringLiteral("abcd\r\nOK\r\n")
        << QStringLiteral("cd\r\nOK\r\n");
}

void TstCGdaka::odpowiedzWKawalkach()
{
    QFETCH(QByteArray, pierwszy);
    QFETCH(QByteArray, drugi);
    QFETCH(QString, odpowiedz);
    QFETCH(QString, drugiWLogu);

    Stanowisko s;
    QVERIFY(s.otworz());
    auto p = polecenie("AT+X\r");
    s.gdaka.pognaj(p);
    QVERIFY(s.pty.waitFor("AT+X\r"));

    s.pty.write(pierwszy);
    // Wait until the first chunk has been read, so the two arrive apart.
    QVERIFY(QTest::qWaitFor([&] { return s.linie(RWOdebrane).count() == 1; }, 5000));
    QCOMPARE(s.wyniki.count(), 0);

    s.pty.write(drugi);
    QVERIFY(s.czekajNaWyniki(1));
    QCOMPARE(s.linie(RWOdebrane).constLast(), drugiWLogu);
    QCOMPARE(p->odpowiedz, odpowiedz);
    QVERIFY(p->czasKonca >= p->czasStartu);
    QCOMPARE(s.paski(), QList<bool>{true});
}

// Acceptance is tested first; refusal is logged with the text and the pattern
// that matched and is delivered only when the command asks for it.
void TstCGdaka::werdykt_data()
{
    QTest::addColumn<QByteArray>("odpowiedzUrzadzenia");
    QTest::addColumn<QString>("kluczBledu");
    QTest::addColumn<bool>("przetoczPoBledzie");
    QTest::addColumn<int>("dostarczen");
    QTest::addColumn<bool>("przyjete");

    const QString cme = QStringLiteral("CME ERROR: .*?\r\n");
    const QByteArray cmeLinia("\r\n+CME ERROR: 10\r\n");
    QTest::newRow("accepted") << QByteArray("\r\nOK\r\n") << cme << false << 1 << true;
    QTest::newRow("CME refused, not delivered") << cmeLinia << cme << false << 0 << false;
    QTest::newRow("CME refused, delivered") << cmeLinia << cme << true << 1 << false;
    QTest::newRow("both patterns: accepted")
        << QByteArray("\r\n+CME ERROR: 3\r\n\r\nOK\r\n") << cme << true << 1 << true;
    QTest::newRow("escaped refusal pattern")
        << cmeLinia << QStringLiteral("CME ERROR: .*?\\r\\n") << false << 0 << false;
}

void TstCGdaka::werdykt()
{
    QFETCH(QByteArray, odpowiedzUrzadzenia);
    QFETCH(QString, kluczBledu);
    QFETCH(bool, przetoczPoBledzie);
    QFETCH(int, dostarczen);
    QFETCH(bool, przyjete);

    Stanowisko s;
    QVERIFY(s.otworz());
    auto p = polecenie("AT+CPIN?\r");
    p->kluczBledu = kluczBledu;
    p->przetoczPoBledzie = przetoczPoBledzie;
    s.gdaka.pognaj(p);
    QVERIFY(s.pty.waitFor("AT+CPIN?\r"));
    s.pty.write(odpowiedzUrzadzenia);
    QVERIFY(s.czekajNaPaski(1));

    QCOMPARE(s.wyniki.count(), dostarczen);
    QCOMPARE(s.paski(), QList<bool>{przyjete});
    QCOMPARE(p->odpowiedz, przyjete ? QString::fromLatin1(odpowiedzUrzadzenia) : QString());
    QVERIFY(!s.ostatnioZajety());

    const QVector<WpisRuchu> odmowy = s.wpisy(RWOdrzucone);
    if (przyjete) {
        QCOMPARE(s.niepowodzenia(), 0);
        return;
    }
    QCOMPARE(s.niepowodzenia(), 1);
    QCOMPARE(odmowy.count(), 1);
    QCOMPARE(odmowy.at(0).tekst, QString::fromLatin1(odpowiedzUrzadzenia));
    QCOMPARE(odmowy.at(0).klucz, kluczBledu);
    QCOMPARE(odmowy.at(0).polecenie, QString::fromLatin1(p->metaObject()->className()));
    QCOMPARE(odmowy.at(0).czasOczekiwania, float(p->czasTrwaniaMs()));
    QVERIFY(p->czasKonca >= p->czasStartu);

    // A refused command is no longer current: a late "OK" delivers nothing.
    s.pty.write("\r\nOK\r\n");
    QVERIFY(s.czekajNaOdebrane("\r\nOK\r\n"));
    QCOMPARE(s.wyniki.count(), dostarczen);
}

void TstCGdaka::nieprawidlowyWzorNigdyNiePasuje()
{
    Stanowisko s;
    QVERIFY(s.otworz());
    auto p = polecenie("X", 300);
    p->kluczAkceptacji = QStringLiteral("(OK");
    p->kluczBledu = QStringLiteral("[ERROR");
    p->przetoczPoTimeoucie = true;
    s.gdaka.pognaj(p);
    QVERIFY(s.pty.waitFor("X"));
    s.pty.write("(OK [ERROR");
    QVERIFY(s.czekajNaOdebrane("[ERROR"));
    QCOMPARE(s.pasek.count(), 0);
    // Only the time limit ends it.
    QVERIFY(s.czekajNaWyniki(1));
    QCOMPARE(s.paski(), QList<bool>{false});
    QCOMPARE(p->odpowiedz, QString());
}

// Text arriving while nothing is current answers nothing: a stray or very
// late "OK" must not settle the next command before the device has said a word.
void TstCGdaka::obcyTekstNieOdpowiadaNastepnemu()
{
    Stanowisko s;
    QVERIFY(s.otworz());
    s.pty.write("\r\nOK\r\n");
    QVERIFY(s.czekajNaOdebrane("\r\nOK\r\n"));

    auto p = polecenie("AT\r", 1500);
    s.gdaka.pognaj(p);
    QVERIFY(s.pty.waitFor("AT\r"));
    s.pty.write("x");
    QVERIFY(s.czekajNaOdebrane("x"));
    QCOMPARE(s.wyniki.count(), 0);

    s.pty.write("\r\nOK\r\n");
    QVERIFY(s.czekajNaWyniki(1));
    QCOMPARE(s.wynik(0), PolecenieWsk(p));
    QCOMPARE(p->odpowiedz, QStringLiteral("x\r\nOK\r\n"));
}

// An accepted command stays current while nothing replaces it: unsolicited
// text is judged against it again, for acceptance and for refusal.
void TstCGdaka::przyjetePozostajeAktualne()
{
    Stanowisko s;
    QVERIFY(s.otworz());
    auto p = polecenie("AT+CSQ\r");
    s.gdaka.pognaj(p);
    QVERIFY(s.pty.waitFor("AT+CSQ\r"));
    s.pty.write("\r\n+CSQ: 20,0\r\n\r\nOK\r\n");
    QVERIFY(s.czekajNaWyniki(1));

    s.pty.write("\r\n+CSQ: 7,0\r\n\r\nOK\r\n");
    QVERIFY(s.czekajNaWyniki(2));
    QCOMPARE(s.wynik(1), PolecenieWsk(p));
    QCOMPARE(p->odpowiedz, QStringLiteral("\r\n+CSQ: 7,0\r\n\r\nOK\r\n"));

    s.pty.write("\r\nERROR\r\n");
    QVERIFY(s.czekajNaPaski(3));
    QCOMPARE(s.paski(), (QList<bool>{true, true, false}));
    QCOMPARE(s.wyniki.count(), 2);
    QCOMPARE(s.niepowodzenia(), 1);

    // Refusal cleared it: nothing is current any more.
    s.pty.write("\r\nOK\r\n");
    QVERIFY(s.czekajNaOdebrane("\r\nERROR\r\n\r\nOK\r\n"));
    QCOMPARE(s.wyniki.count(), 2);
    QVERIFY(!s.ostatnioZajety());
}

void TstCGdaka::przekroczenieCzasu_data()
{
    QTest::addColumn<QByteArray>("rozkaz");
    QTest::addColumn<bool>("przetoczPoTimeoucie");
    QTest::addColumn<bool>("brakOdpowiedziToWynik");
    QTest::addColumn<int>("dostarczen");
    QTest::addColumn<QList<bool>>("paski");
    QTest::addColumn<QString>("wLogu");  // the status-log line names the command, secrets masked
    QTest::addColumn<QString>("wRuchu"); // the traffic entry's text, secrets masked likewise

    QTest::newRow("plain command dropped") << QByteArray("AT+CSQ\r") << false << false << 0
                                           << QList<bool>{false} << "Timeout. Brak odpowiedzi na: AT+CSQ"
                                           << "AT+CSQ\r";
    QTest::newRow("no answer as its verdict: delivered once")
        << QByteArray("AT\r") << false << true << 1 << QList<bool>{false, true}
        << "Timeout. Brak odpowiedzi na: AT"
        << "AT\r";
    QTest::newRow("the same bytes without the property: dropped")
        << QByteArray("AT\r") << false << false << 0 << QList<bool>{false}
        << "Timeout. Brak odpowiedzi na: AT"
        << "AT\r";
    QTest::newRow("deliver on time-out") << QByteArray("WERSJA;") << true << false << 1 << QList<bool>{false}
                                         << "Timeout. Brak odpowiedzi na: WERSJA;"
                                         << "WERSJA;";
    QTest::newRow("both") << QByteArray("AT\r") << true << true << 2 << QList<bool>{false, true}
                          << "Timeout. Brak odpowiedzi na: AT"
                          << "AT\r";
    QTest::newRow("secret masked") << QByteArray("DOST:1,tajne1;") << false << false << 0
                                   << QList<bool>{false} << "Timeout. Brak odpowiedzi na: DOST:1,***;"
                                   << "DOST:1,***;";
}

void TstCGdaka::przekroczenieCzasu()
{
    QFETCH(QByteArray, rozkaz);
    QFETCH(bool, przetoczPoTimeoucie);
    QFETCH(bool, brakOdpowiedziToWynik);
    QFETCH(int, dostarczen);
    QFETCH(QList<bool>, paski);
    QFETCH(QString, wLogu);
    QFETCH(QString, wRuchu);

    Stanowisko s;
    QVERIFY(s.otworz());
    auto p = polecenie(rozkaz, 120);
    p->przetoczPoTimeoucie = przetoczPoTimeoucie;
    p->brakOdpowiedziToWynik = brakOdpowiedziToWynik;
    s.gdaka.pognaj(p);
    QVERIFY(QTest::qWaitFor([&] { return s.dobryLog.count() == 1; }, 5000));

    QCOMPARE(s.dobryLog.at(0).at(0).toString(), wLogu);
    QCOMPARE(s.niepowodzenia(), 1);
    const QVector<WpisRuchu> bez = s.wpisy(RWBrakOdpowiedzi);
    QCOMPARE(bez.size(), 1);
    QCOMPARE(bez.at(0).limitMs, 120);
    QCOMPARE(bez.at(0).tekst, wRuchu);
    QCOMPARE(s.paski(), paski);
    QCOMPARE(s.wyniki.count(), dostarczen);
    for (int i = 0; i < dostarczen; ++i) {
        QCOMPARE(s.wynik(i), PolecenieWsk(p));
        QCOMPARE(s.wynik(i)->odpowiedz, QString());
    }
    // Busy a moment longer, in case the device still answers late.
    QTRY_VERIFY_WITH_TIMEOUT(!s.ostatnioZajety(), 2000);

    // A full reply once the line was quiet is judged against the command only
    // if it stayed current.
    s.pty.write("\r\nOK\r\n");
    QVERIFY(s.czekajNaOdebrane("\r\nOK\r\n"));
    QCOMPARE(s.wyniki.count(), dostarczen + (przetoczPoTimeoucie ? 1 : 0));
}

// The real limit of the modem poll, checked once with its exact text.
void TstCGdaka::timeoutPollaATPelnyCzas()
{
    Stanowisko s;
    QVERIFY(s.otworz());
    auto p = polecenie("AT\r", 1500);
    p->brakOdpowiedziToWynik = true;
    s.gdaka.pognaj(p);
    QVERIFY(s.czekajNaWyniki(1, 10000));
    const QVector<WpisRuchu> bez = s.wpisy(RWBrakOdpowiedzi);
    QCOMPARE(bez.size(), 1);
    QCOMPARE(bez.at(0).limitMs, 1500);
    QCOMPARE(bez.at(0).bajty, QByteArray("AT\r"));
    QCOMPARE(s.paski(), (QList<bool>{false, true}));
    QVERIFY(CAbsPolecenie::terazNs() - p->czasStartu >= 1500LL * 1000000);
    QCOMPARE(p->odpowiedz, QString());
}

// Commands that do not wait are written back to back; the last stays current.
void TstCGdaka::bezCzekaniaIdzieDalej()
{
    Stanowisko s;
    QVERIFY(s.otworz());
    auto a = polecenie("A", 0);
    auto b = polecenie("B", -1);
    auto c = polecenie("C", 0);
    s.gdaka.pognaj(a);
    QVERIFY(!s.ostatnioZajety());
    // Queued behind a waiting command, they go out as soon as it is answered.
    auto w = polecenie("W");
    s.gdaka.pognaj(w);
    s.gdaka.pognaj(b);
    s.gdaka.pognaj(c);
    QVERIFY(s.pty.waitFor("AW"));
    s.pty.write("\r\nOK\r\n");
    QVERIFY(s.pty.waitFor("AWBC"));
    QVERIFY(QTest::qWaitFor([&] { return !s.ostatnioZajety(); }, 5000));
    QCOMPARE(s.wyniki.count(), 1);
    QCOMPARE(s.dobryLog.count(), 0);

    s.pty.write("\r\nOK\r\n");
    QVERIFY(s.czekajNaWyniki(2));
    QCOMPARE(s.wynik(1), PolecenieWsk(c));
}

// A write that sends nothing is reported and the command dropped undelivered;
// the queue moves on.
void TstCGdaka::nieudanyZapisPorzucaPolecenie()
{
    Stanowisko s;
    QSignalSpy bledyZapisu(&s.gdaka, &CGdaka::achtungErrorRS);
    QVERIFY(s.otworz());
    auto w = polecenie("W");
    auto pusty = polecenie(QByteArray());
    auto n = polecenie("N");
    s.gdaka.pognaj(w);
    s.gdaka.pognaj(pusty);
    s.gdaka.pognaj(n);
    QVERIFY(s.pty.waitFor("W"));
    s.pty.write("\r\nOK\r\n");
    QVERIFY(s.pty.waitFor("WN"));
    QCOMPARE(bledyZapisu.count(), 1);
    QCOMPARE(bledyZapisu.at(0).at(0).value<PolecenieWsk>(), PolecenieWsk(pusty));
    s.pty.write("\r\nOK\r\n");
    QVERIFY(s.czekajNaWyniki(2));
    QCOMPARE(s.wynik(1), PolecenieWsk(n));
    QCOMPARE(s.pty.received(), QByteArray("WN"));
}

// The traffic entries hold the bytes as they went over the line, secrets
// masked even where one is cut between two reads, while the command itself
// gets the reply unmasked.
void TstCGdaka::wpisyRuchuZamaskowaneBajty()
{
    Stanowisko s;
    QVERIFY(s.otworz());
    auto p = polecenie("DOST:1,Tajne1;");
    s.gdaka.pognaj(p);
    QVERIFY(s.pty.waitFor("DOST:1,Tajne1;"));
    s.pty.write("\r\nPIN:12");
    QVERIFY(QTest::qWaitFor([&] { return s.wpisy(RWOdebrane).count() == 1; }, 5000));
    s.pty.write("34;Z\xf3\xc5\xbc\r\nOK\r\n");
    QVERIFY(s.czekajNaWyniki(1));

    const QVector<WpisRuchu> wyslane = s.wpisy(RWWyslane);
    QCOMPARE(wyslane.size(), 1);
    QCOMPARE(wyslane.at(0).bajty, QByteArray("DOST:1,***;"));
    QCOMPARE(wyslane.at(0).tekst, QStringLiteral("DOST:1,***;"));
    QCOMPARE(wyslane.at(0).polecenie, QString::fromLatin1(p->metaObject()->className()));
    QByteArray bajty;
    for (const WpisRuchu &w : s.wpisy(RWOdebrane))
        bajty += w.bajty;
    QCOMPARE(bajty, QByteArray("\r\nPIN:***;Z\xf3\xc5\xbc\r\nOK\r\n"));
    QCOMPARE(s.odebrane(), QStringLiteral("\r\nPIN:***;Zóż\r\nOK\r\n"));
    QVERIFY(wyslane.at(0).czas.timeSpec() == Qt::UTC);
    QCOMPARE(p->odpowiedz, QStringLiteral("\r\nPIN:1234;Zóż\r\nOK\r\n"));
}

void TstCGdaka::zapisPoleceniaWLogu_data()
{
    QTest::addColumn<bool>("podtrzymujDostep");
    QTest::addColumn<bool>("trybKonfiguracji");

    QTest::newRow("keeps access, config mode on") << true << true;
    QTest::newRow("keeps access, config mode off") << true << false;
    QTest::newRow("does not keep access, config mode on") << false << true;
}

// The command goes to the traffic log as sent, and restarts the access timer
// only when it keeps access while configuration mode is on.
void TstCGdaka::zapisPoleceniaWLogu()
{
    QFETCH(bool, podtrzymujDostep);
    QFETCH(bool, trybKonfiguracji);

    Stanowisko s;
    QSignalSpy popedz(&s.gdaka, &CGdaka::popedzTajmerAktywnosci);
    QVERIFY(s.otworz());
    s.gdaka.trybKonfiguracji = trybKonfiguracji;
    auto p = polecenie("AT+CPIN?\r");
    p->podtrzymujDostep = podtrzymujDostep;
    const qint64 przed = CAbsPolecenie::terazNs();
    s.gdaka.pognaj(p);

    QCOMPARE(s.linie(RWWyslane), QStringList{QStringLiteral("AT+CPIN?\r")});
    QVERIFY(p->czasStartu >= przed);
    QCOMPARE(popedz.count(), podtrzymujDostep && trybKonfiguracji ? 1 : 0);
    if (popedz.count())
        QCOMPARE(popedz.at(0).at(0).toBool(), true);
    QVERIFY(s.pty.waitFor("AT+CPIN?\r"));
}

QTEST_GUILESS_MAIN(TstCGdaka)
#include "tst_cgdaka.moc"
