// The Telnet layer's bytes: data with 0xFF both ways, negotiation answered
// once and only for the options the line needs, and negotiation arriving in
// the middle of a reply or split between reads leaving the reply as it was.
#include "ctelnet.h"

#include <QtTest>

namespace
{
QByteArray b(std::initializer_list<int> bajty)
{
    QByteArray r;
    for (int x : bajty)
        r.append(char(x));
    return r;
}
} // namespace

class TestCTelnet : public QObject
{
    Q_OBJECT

private slots:
    void zakodowanie();
    void przyjecie_data();
    void przyjecie();
    void podzialNaKawalki();
    void powitanieRazIOdpowiedziBezPetli();
    void podopcjaZaDluga_data();
    void podopcjaZaDluga();
    void odpowiedziKomPort();
    void odmowaKomPort();
};

void TestCTelnet::zakodowanie()
{
    QCOMPARE(CTelnet::zakoduj(QByteArray("A\xff"
                                         "B\xff\xff",
                                         5)),
             QByteArray("A\xff\xff"
                        "B\xff\xff\xff\xff",
                        8));
    QCOMPARE(CTelnet::zakoduj("AT\r"), QByteArray("AT\r"));
    // 0xFF inside a value is doubled, the frame's own IAC SE is not.
    QCOMPARE(CTelnet::polecenieKomPort(CTelnet::SET_BAUDRATE, b({0, 0, 0xff, 0x10})),
             b({255, 250, 44, 1, 0, 0, 255, 255, 0x10, 255, 240}));
}

void TestCTelnet::przyjecie_data()
{
    QTest::addColumn<QByteArray>("wejscie");
    QTest::addColumn<QByteArray>("dane");
    QTest::addColumn<QByteArray>("odpowiedz");

    QTest::newRow("plain") << QByteArray("OK\r\n") << QByteArray("OK\r\n") << QByteArray();
    QTest::newRow("doubled IAC is one 0xFF")
        << QByteArray("X\xff\xffY", 4) << QByteArray("X\xffY", 3) << QByteArray();
    QTest::newRow("echo refused mid-reply")
        << (QByteArray("+CSQ: 2") + b({255, 251, 1}) + QByteArray("1,0\r\n")) << QByteArray("+CSQ: 21,0\r\n")
        << b({255, 254, 1});
    QTest::newRow("terminal type refused")
        << (b({255, 253, 24}) + QByteArray("OK")) << QByteArray("OK") << b({255, 252, 24});
    QTest::newRow("binary and SGA accepted") << b({255, 251, 0, 255, 253, 0, 255, 251, 3}) << QByteArray()
                                             << b({255, 253, 0, 255, 251, 0, 255, 253, 3});
    QTest::newRow("subnegotiation mid-reply dropped")
        << (QByteArray("CON") + b({255, 250, 44, 107, 0x30, 255, 240}) + QByteArray("FIG"))
        << QByteArray("CONFIG") << QByteArray();
    QTest::newRow("NOP and GA carry nothing")
        << (QByteArray("A") + b({255, 241, 255, 249}) + QByteArray("B")) << QByteArray("AB") << QByteArray();
    QTest::newRow("CR NUL without binary") << QByteArray("A\r\0B", 4) << QByteArray("A\rB") << QByteArray();
    QTest::newRow("WONT of an option never agreed") << b({255, 252, 1}) << QByteArray() << QByteArray();
}

void TestCTelnet::przyjecie()
{
    QFETCH(QByteArray, wejscie);
    CTelnet t;
    const CTelnet::Wynik w = t.przyjmij(wejscie);
    QTEST(w.dane, "dane");
    QTEST(w.odpowiedz, "odpowiedz");
}

// Every split of a reply holding negotiation, doubled IAC and a
// subnegotiation gives the same data and the same answers.
void TestCTelnet::podzialNaKawalki()
{
    const QByteArray strumien = QByteArray("\r\nA") + b({255, 255}) + b({255, 251, 1}) + QByteArray("B") +
                                b({255, 250, 44, 106, 255, 255, 255, 240}) + QByteArray("\r\nOK\r\n");
    for (int ciecie = 0; ciecie <= strumien.size(); ++ciecie) {
        CTelnet t;
        CTelnet::Wynik a = t.przyjmij(strumien.left(ciecie));
        const CTelnet::Wynik b2 = t.przyjmij(strumien.mid(ciecie));
        QCOMPARE(a.dane + b2.dane, QByteArray("\r\nA\xff"
                                              "B\r\nOK\r\n"));
        QCOMPARE(a.odpowiedz + b2.odpowiedz, b({255, 254, 1}));
    }
}

void TestCTelnet::powitanieRazIOdpowiedziBezPetli()
{
    CTelnet t;
    QCOMPARE(t.powitanie(), b({255, 251, 0, 255, 251, 3, 255, 251, 44, 255, 253, 0, 255, 253, 3}));
    QCOMPARE(t.powitanie(), QByteArray()); // already offered
    // The server's answers to our offers are not answered again.
    CTelnet::Wynik w = t.przyjmij(b({255, 253, 44, 255, 253, 0, 255, 251, 0}));
    QCOMPARE(w.odpowiedz, QByteArray());
    QCOMPARE(t.komPortZgoda(), 1);
    // Asked again for what is agreed: no answer; an option refused is
    // refused once, however often it is asked for again.
    w = t.przyjmij(b({255, 253, 44, 255, 251, 1, 255, 251, 1, 255, 253, 24}));
    QCOMPARE(w.odpowiedz, b({255, 254, 1, 255, 252, 24}));
    QByteArray znowu;
    for (int i = 0; i < 1000; ++i)
        znowu += b({255, 251, 1, 255, 253, 24});
    QCOMPARE(t.przyjmij(znowu).odpowiedz, QByteArray());
    QVERIFY(t.serwerMowiTelnet());
}

// COM-PORT values are a few bytes: a subnegotiation that runs on past the
// limit is a protocol error, and nothing after it is gathered or passed on.
void TestCTelnet::podopcjaZaDluga_data()
{
    QTest::addColumn<int>("dlugosc");
    QTest::addColumn<bool>("blad");
    QTest::newRow("at the limit") << CTelnet::kLimitPodopcji << false;
    QTest::newRow("one past it") << CTelnet::kLimitPodopcji + 1 << true;
    QTest::newRow("without end") << 4 * 1024 * 1024 << true;
}

void TestCTelnet::podopcjaZaDluga()
{
    QFETCH(int, dlugosc);
    QFETCH(bool, blad);
    CTelnet t;
    QByteArray strumien = b({255, 250, 44}) + QByteArray(dlugosc - 1, 'A');
    // Fed in pieces, as the socket delivers them.
    for (int i = 0; i < strumien.size(); i += 4096)
        t.przyjmij(strumien.mid(i, 4096));
    const CTelnet::Wynik w = t.przyjmij(b({255, 240}) + QByteArray("OK"));
    QCOMPARE(t.bladProtokolu(), blad);
    QCOMPARE(w.dane, blad ? QByteArray() : QByteArray("OK"));
}

void TestCTelnet::odpowiedziKomPort()
{
    CTelnet t;
    const CTelnet::Wynik w = t.przyjmij(b({255, 250, 44, 101, 0,   1,   194, 0,  255, 240, 255, 250,
                                           44,  103, 1,  255, 240, 255, 250, 44, 107, 0,   255, 240}) +
                                        QByteArray("OK"));
    QCOMPARE(w.dane, QByteArray("OK"));
    QCOMPARE(w.komPort.size(), 2); // the modem-state notice is not an answer
    QCOMPARE(int(w.komPort.at(0).first), int(CTelnet::SET_BAUDRATE));
    QCOMPARE(w.komPort.at(0).second, b({0, 1, 194, 0}));
    QCOMPARE(int(w.komPort.at(1).first), int(CTelnet::SET_PARITY));
}

void TestCTelnet::odmowaKomPort()
{
    CTelnet t;
    t.powitanie();
    const CTelnet::Wynik w = t.przyjmij(b({255, 254, 44}));
    QCOMPARE(w.odpowiedz, QByteArray());
    QCOMPARE(t.komPortZgoda(), -1);
}

QTEST_GUILESS_MAIN(TestCTelnet)
#include "tst_ctelnet.moc"
