// The end of a connection with a farewell: the connection ends at once, but the
// port stays open until the device has answered what the connection last
// asked, so nothing it answers late is taken for a new connection's reply.

#include "stanowisko.h"

#include <QtTest>
#include <memory>

namespace
{
const QByteArray kOk("\r\nOK\r\n");
const QByteArray kPozegnanie("DOST:0,tajne;");

TestoweWsk pozegnanie()
{
    return polecenie(kPozegnanie, 9000);
}

QSerialPort *portGdaki(CGdaka &gdaka)
{
    return gdaka.findChild<QSerialPort *>();
}
} // namespace

class TstCGdakaPozegnanie : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void koniecPozegnania_data();
    void koniecPozegnania();
    void ponowneOtwarcieCzekaNaOdpowiedz_data();
    void ponowneOtwarcieCzekaNaOdpowiedz();
    void czekajacePolecenieNajpierw_data();
    void czekajacePolecenieNajpierw();
    void innyPortPrzerywaPozegnanie();
    void zniszczenieWysylaPozegnanie();
    void bezPolaczeniaNicNieWysyla();
    void pozegnanieCzytaneJakKazdePolecenie();
};

void TstCGdakaPozegnanie::initTestCase()
{
    qRegisterMetaType<Rozstrzygniecie>();
}

// The connection ends at once; the port closes only when the farewell is
// answered, refused, left unanswered for a short while, or the device goes.
void TstCGdakaPozegnanie::koniecPozegnania_data()
{
    QTest::addColumn<QByteArray>("odpowiedz"); // empty: silence; "gone": the device hangs up
    QTest::addColumn<int>("jak");
    QTest::addColumn<bool>("sukces");

    QTest::newRow("answered") << QByteArray("\r\nO|K\r\n") << int(RPotwierdzone) << true;
    QTest::newRow("refused") << QByteArray("\r\nERR|OR\r\n") << int(ROdrzucone) << false;
    QTest::newRow("no answer") << QByteArray() << int(RBezOdpowiedzi) << false;
    QTest::newRow("device gone") << QByteArray("gone") << int(RBezOdpowiedzi) << false;
}

void TstCGdakaPozegnanie::koniecPozegnania()
{
    QFETCH(QByteArray, odpowiedz);
    QFETCH(int, jak);
    QFETCH(bool, sukces);

    Stanowisko s;
    QSignalSpy rozstrzygniecia(&s.gdaka, &CGdaka::rozstrzygnieto);
    QVERIFY(s.otworz());
    const auto f = pozegnanie();
    s.gdaka.pozegnajIZamknij(f);
    // The connection is over for everyone at once.
    QVERIFY(!s.gdaka.czyPolaczony());
    QVERIFY(s.ostatnioZajety());
    QVERIFY(s.pty.waitFor(kPozegnanie));
    QVERIFY(portGdaki(s.gdaka)->isOpen());

    if (odpowiedz == "gone") {
        s.pty.closeMaster();
    } else {
        for (const QByteArray &kawalek : odpowiedz.split('|')) {
            if (!kawalek.isEmpty())
                s.pty.write(kawalek);
            QTest::qWait(20);
        }
    }
    QTRY_VERIFY_WITH_TIMEOUT(!portGdaki(s.gdaka)->isOpen(), 5000);
    QCOMPARE(rozstrzygniecie(rozstrzygniecia, f), jak);
    // Counted once on the progress bar, never delivered: nobody waits for it.
    QCOMPARE(s.paski(), QList<bool>{sukces});
    QCOMPARE(s.wyniki.count(), 0);
    QCOMPARE(s.utracono.count(), 0);
    QCOMPARE(s.dobryLog.count(), 0);
    QCOMPARE(s.pty.received(), kPozegnanie);
    // The traffic record as on any other path: the farewell's password masked,
    // a refusal or a time-out of its own.
    const QVector<WpisRuchu> wyslane = s.wpisy(RWWyslane);
    QCOMPARE(wyslane.size(), 1);
    QCOMPARE(wyslane.at(0).bajty, QByteArray("DOST:0,***;"));
    QCOMPARE(s.wpisy(RWOdrzucone).size(), jak == ROdrzucone ? 1 : 0);
    QCOMPARE(s.wpisy(RWBrakOdpowiedzi).size(), odpowiedz.isEmpty() ? 1 : 0);
}

// The farewell is read by the worker's one decoder, like every command: a
// Latin-1 byte reads as its letter, not as a replacement character.
void TstCGdakaPozegnanie::pozegnanieCzytaneJakKazdePolecenie()
{
    Stanowisko s;
    QVERIFY(s.otworz());
    const QByteArray rozkaz("WYJ\xf3\xc5\xbc;");
    s.gdaka.pozegnajIZamknij(polecenie(rozkaz, 9000));
    QVERIFY(s.pty.waitFor(rozkaz));
    s.pty.write(kOk);
    QTRY_VERIFY_WITH_TIMEOUT(!portGdaki(s.gdaka)->isOpen(), 5000);
    const QVector<WpisRuchu> wyslane = s.wpisy(RWWyslane);
    QCOMPARE(wyslane.size(), 1);
    QCOMPARE(wyslane.at(0).tekst, QStringLiteral("WYJóż;"));
    QCOMPARE(wyslane.at(0).bajty, rozkaz);
}

// Disconnect and connect again at once, the farewell's answer still on its
// way in pieces: the new connection's first command goes out only after that
// answer, and only its own reply settles it.
void TstCGdakaPozegnanie::ponowneOtwarcieCzekaNaOdpowiedz_data()
{
    QTest::addColumn<QByteArray>("przedOtwarciem");
    QTest::addColumn<QByteArray>("poOtwarciu");

    QTest::newRow("whole answer after the reopening") << QByteArray() << kOk;
    QTest::newRow("split across the reopening") << QByteArray("\r\nO") << QByteArray("K\r\n");
    QTest::newRow("unsolicited line first") << QByteArray("\r\nRING\r\n") << kOk;
}

void TstCGdakaPozegnanie::ponowneOtwarcieCzekaNaOdpowiedz()
{
    QFETCH(QByteArray, przedOtwarciem);
    QFETCH(QByteArray, poOtwarciu);

    Stanowisko s;
    QVERIFY(s.otworz());
    const quint64 stare = s.gdaka.numerPolaczenia();
    s.gdaka.pozegnajIZamknij(pozegnanie());
    QVERIFY(s.pty.waitFor(kPozegnanie));
    if (!przedOtwarciem.isEmpty()) {
        s.pty.write(przedOtwarciem);
        QVERIFY(s.czekajNaOdebrane(QString::fromLatin1(przedOtwarciem)));
    }

    QVERIFY(s.otworz());
    QVERIFY(s.gdaka.czyPolaczony());
    QVERIFY(s.gdaka.numerPolaczenia() != stare);
    const auto at = polecenie("AT\r", 1500);
    s.gdaka.pognaj(at);
    QTest::qWait(50);
    QCOMPARE(s.pty.received(), kPozegnanie);

    s.pty.write(poOtwarciu);
    QVERIFY(s.pty.waitFor(kPozegnanie + "AT\r"));
    QCOMPARE(s.wyniki.count(), 0);
    s.pty.write("\r\nOK\r\n");
    QVERIFY(s.czekajNaWyniki(1));
    QCOMPARE(s.wynik(0), PolecenieWsk(at));
    QCOMPARE(at->odpowiedz, QStringLiteral("\r\nOK\r\n"));
    QTRY_VERIFY(!s.ostatnioZajety());
    QVERIFY(portGdaki(s.gdaka)->isOpen());
}

// A command still waiting for its answer is answered before the farewell is
// written, so its late reply cannot pass for the farewell's. It is never
// delivered: its connection has ended. A prompt it left open is left with ESC
// first, or the farewell would become message text.
void TstCGdakaPozegnanie::czekajacePolecenieNajpierw_data()
{
    QTest::addColumn<QString>("akceptacja");
    QTest::addColumn<bool>("zacheta");
    QTest::addColumn<QByteArray>("odpowiedz"); // empty: it never comes
    QTest::addColumn<QByteArray>("potem");     // what is written after it, before the farewell

    QTest::newRow("answered") << "\r\nOK\r\n"
                              << false << QByteArray("\r\n+CSQ: 9,0\r\n\r\nOK\r\n") << QByteArray();
    QTest::newRow("refused") << "\r\nOK\r\n" << false << QByteArray("\r\nERROR\r\n") << QByteArray();
    QTest::newRow("unanswered") << "\r\nOK\r\n" << false << QByteArray() << QByteArray();
    QTest::newRow("prompt left open") << "\r\n> " << true << QByteArray("\r\n> ") << QByteArray("\x1B");
}

void TstCGdakaPozegnanie::czekajacePolecenieNajpierw()
{
    QFETCH(QString, akceptacja);
    QFETCH(bool, zacheta);
    QFETCH(QByteArray, odpowiedz);
    QFETCH(QByteArray, potem);

    Stanowisko s;
    QSignalSpy rozstrzygniecia(&s.gdaka, &CGdaka::rozstrzygnieto);
    QVERIFY(s.otworz());
    const auto a = TestoweWsk(new PolecenieTestowe("A", 5000, akceptacja, QStringLiteral("\r\nERROR\r\n")));
    a->zostawiaZachete = zacheta;
    s.gdaka.pognaj(a);
    QVERIFY(s.pty.waitFor("A"));
    const auto f = pozegnanie();
    s.gdaka.pozegnajIZamknij(f);
    QCOMPARE(rozstrzygniecie(rozstrzygniecia, a), int(RBezOdpowiedzi));
    QTest::qWait(50);
    QCOMPARE(s.pty.received(), QByteArray("A"));

    if (!odpowiedz.isEmpty())
        s.pty.write(odpowiedz);
    if (!potem.isEmpty()) {
        QVERIFY(s.pty.waitFor("A" + potem));
        QTest::qWait(50);
        QCOMPARE(s.pty.received(), "A" + potem);
        s.pty.write(kOk);
    }
    // Unanswered, it is given up after a short while.
    QVERIFY(s.pty.waitFor("A" + potem + kPozegnanie, 4000));
    s.pty.write(kOk);
    QTRY_VERIFY_WITH_TIMEOUT(!portGdaki(s.gdaka)->isOpen(), 5000);
    QCOMPARE(rozstrzygniecie(rozstrzygniecia, f), int(RPotwierdzone));
    QCOMPARE(rozstrzygniecia.count(), 2);
    QCOMPARE(s.wyniki.count(), 0);
    QCOMPARE(s.paski(), QList<bool>{true});
}

// Another port is opened while the farewell waits behind an unanswered
// command: the farewell is written to the old port at once, the old port
// closes, and the new one is free for its own commands.
void TstCGdakaPozegnanie::innyPortPrzerywaPozegnanie()
{
    Stanowisko s;
    QSignalSpy rozstrzygniecia(&s.gdaka, &CGdaka::rozstrzygnieto);
    QVERIFY(s.otworz());
    s.gdaka.pognaj(polecenie("A"));
    QVERIFY(s.pty.waitFor("A"));
    const auto f = pozegnanie();
    s.gdaka.pozegnajIZamknij(f);

    PtyPair drugi;
    QCOMPARE(s.gdaka.probojOtworzycPort(parametryPortu(drugi.slavePath())), RSPortOtwarty);
    QVERIFY(s.pty.waitFor("A" + kPozegnanie));
    QCOMPARE(rozstrzygniecie(rozstrzygniecia, f), int(RBezOdpowiedzi));
    QCOMPARE(s.paski(), QList<bool>{false});

    const auto n = polecenie("N");
    s.gdaka.pognaj(n);
    QVERIFY(drugi.waitFor("N"));
    drugi.write(kOk);
    QVERIFY(s.czekajNaWyniki(1));
    QCOMPARE(s.wynik(0), PolecenieWsk(n));
    QCOMPARE(drugi.received(), QByteArray("N"));
}

// The program ends while the farewell still waits behind another command: it
// is written all the same, or the transmitter would stay in configuration mode.
void TstCGdakaPozegnanie::zniszczenieWysylaPozegnanie()
{
    PtyPair pty;
    auto gdaka = std::make_unique<CGdaka>();
    QCOMPARE(gdaka->probojOtworzycPort(parametryPortu(pty.slavePath())), RSPortOtwarty);
    gdaka->pognaj(polecenie("A"));
    QVERIFY(pty.waitFor("A"));
    gdaka->pozegnajIZamknij(pozegnanie());
    gdaka.reset();
    QVERIFY(pty.waitFor("A" + kPozegnanie));
}

// With no connection there is nobody to say goodbye to: nothing is written,
// and the status log says so as for any command.
void TstCGdakaPozegnanie::bezPolaczeniaNicNieWysyla()
{
    Stanowisko s;
    QSignalSpy rozstrzygniecia(&s.gdaka, &CGdaka::rozstrzygnieto);
    const auto f = pozegnanie();
    s.gdaka.pozegnajIZamknij(f);
    QCOMPARE(Stanowisko::wartosci<QString>(s.dobryLog),
             QStringList{"Nie połączono - nie wysłano: DOST:0,***;"});
    QCOMPARE(rozstrzygniecie(rozstrzygniecia, f), int(RNiewyslane));

    QVERIFY(s.otworz());
    s.gdaka.pognaj(polecenie("N"));
    QVERIFY(s.pty.waitFor("N"));
    QCOMPARE(s.pty.received(), QByteArray("N"));
}

QTEST_MAIN(TstCGdakaPozegnanie)
#include "tst_cgdaka_pozegnanie.moc"
