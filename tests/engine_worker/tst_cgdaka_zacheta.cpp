// The modem's "> " prompt: whatever is written while it waits becomes message
// text, so the worker answers it at once with the command meant for it, or
// leaves it with ESC, and only then goes on with the queue.

#include "c_porzuczachete.h"
#include "osadzanie.h"
#include "stanowisko.h"

#include <QHash>
#include <QtTest>

namespace
{
const QByteArray kEsc("\x1B");
const QByteArray kOk("\r\nOK\r\n");
const QByteArray kNumer("AT+CMGS=48600100200\r");
const QByteArray kTekst("Pozar\x1A");
const QByteArray kNastepne("AT+CSQ\r");

// A modem that answers each request it knows with a fixed reply, and stays
// silent to the others.
struct Modem {
    QHash<QByteArray, QByteArray> odpowiedzi;
    QByteArray zebrane;

    void podlacz(PtyPair &pty)
    {
        QObject::connect(&pty, &PtyPair::bytesReceived, &pty, [this, &pty](const QByteArray &b) {
            zebrane += b;
            for (auto it = odpowiedzi.constBegin(); it != odpowiedzi.constEnd(); ++it) {
                if (zebrane.endsWith(it.key())) {
                    zebrane.clear();
                    if (!it.value().isEmpty())
                        pty.write(it.value());
                    return;
                }
            }
        });
    }
};

TestoweWsk numer(int czas = 5000)
{
    auto p =
        TestoweWsk(new PolecenieTestowe(kNumer, czas, QStringLiteral("\r\n> "), QStringLiteral("ERROR")));
    p->zostawiaZachete = true;
    return p;
}

TestoweWsk tekst(int czas = 5000)
{
    auto p = TestoweWsk(new PolecenieTestowe(
        kTekst, czas, QStringLiteral("\r\n\\+CMGS: [0-9]+\r\n\r\nOK\r\n"), QStringLiteral("ERROR")));
    p->odpowiadaNaZachete = true;
    return p;
}
} // namespace

class TstCGdakaZacheta : public QObject
{
    Q_OBJECT
private slots:
    void anulowanie_data();
    void anulowanie();
    void porzucenieZachety_data();
    void porzucenieZachety();
    void milczacyModemPoESC();
    void bladPoESCNieObciazaNastepnego();
};

// The cancel itself: one ESC byte, a short wait, judged only by the modem's
// own closing and error lines.
void TstCGdakaZacheta::anulowanie_data()
{
    QTest::addColumn<QString>("odpowiedz");
    QTest::addColumn<Osad>("osad");

    QTest::newRow("OK") << "\r\nOK\r\n" << Osad::Przyjete;
    QTest::newRow("error line") << "\r\nERROR\r\n" << Osad::Odrzucone;
    QTest::newRow("SMS error line") << "\r\n+CMS ERROR: 321\r\n" << Osad::Odrzucone;
    QTest::newRow("nothing yet") << "" << Osad::Czeka;
    QTest::newRow("error inside a line") << "\r\nNO ERRORS\r\n" << Osad::Czeka;
    QTest::newRow("error line not ended yet") << "\r\nERROR" << Osad::Czeka;
}

void TstCGdakaZacheta::anulowanie()
{
    QFETCH(QString, odpowiedz);
    QFETCH(Osad, osad);
    C_PorzucZachete p;
    QCOMPARE(p.rozkaz, kEsc);
    QCOMPARE(p.czasOczekiwania, 2000);
    QVERIFY(!p.podtrzymujDostep && !p.przetoczPoBledzie && !p.przetoczPoTimeoucie);
    QCOMPARE(osadz(p, odpowiedz), osad);
    QVERIFY(wynikiDla(p, odpowiedz).isEmpty());
}

// What the worker writes after the number, for each way the message can go,
// with one more command already waiting behind it.
void TstCGdakaZacheta::porzucenieZachety_data()
{
    QTest::addColumn<QByteArray>("naNumer");  // the modem's answer to the number; empty: silence
    QTest::addColumn<bool>("zTekstem");       // the delivery of the number submits the text
    QTest::addColumn<QByteArray>("naTekst");  // the answer to the text; empty: silence
    QTest::addColumn<QByteArray>("zapisane"); // all the worker wrote, in order
    QTest::addColumn<QList<bool>>("paski");

    const QByteArray zacheta("\r\n> ");
    const QByteArray wyslany("\r\n+CMGS: 7\r\n\r\nOK\r\n");
    QTest::newRow("text refused before sending")
        << zacheta << false << QByteArray() << kNumer + kEsc + kNastepne << QList<bool>{true, true};
    QTest::newRow("text goes before the waiting command")
        << zacheta << true << wyslany << kNumer + kTekst + kNastepne << QList<bool>{true, true, true};
    QTest::newRow("no prompt in time")
        << QByteArray() << false << QByteArray() << kNumer + kEsc + kNastepne << QList<bool>{false, true};
    QTest::newRow("no confirmation after the text")
        << zacheta << true << QByteArray() << kNumer + kTekst + kEsc + kNastepne
        << QList<bool>{true, false, true};
    QTest::newRow("number refused: no prompt to leave")
        << QByteArray("\r\nERROR\r\n") << false << QByteArray() << kNumer + kNastepne
        << QList<bool>{false, true};
}

void TstCGdakaZacheta::porzucenieZachety()
{
    QFETCH(QByteArray, naNumer);
    QFETCH(bool, zTekstem);
    QFETCH(QByteArray, naTekst);
    QFETCH(QByteArray, zapisane);
    QFETCH(QList<bool>, paski);

    Stanowisko s;
    Modem modem;
    modem.odpowiedzi = {{kNumer, naNumer}, {kTekst, naTekst}, {kEsc, kOk}, {kNastepne, kOk}};
    modem.podlacz(s.pty);
    QVERIFY(s.otworz());

    auto pierwsza = numer(300);
    auto druga = tekst(300);
    auto nastepne = polecenie(kNastepne);
    // The controller answers the prompt from inside the delivery, as the main window does.
    connect(&s.gdaka, &CGdaka::przetoczWynik, &s.gdaka, [&](PolecenieWsk p) {
        if (p == PolecenieWsk(pierwsza) && zTekstem)
            s.gdaka.pognaj(druga);
    });
    s.gdaka.pognaj(pierwsza);
    s.gdaka.pognaj(nastepne);

    QVERIFY(QTest::qWaitFor(
        [&] {
            return !s.wyniki.isEmpty() &&
                   s.wyniki.constLast().at(0).value<PolecenieWsk>() == PolecenieWsk(nastepne);
        },
        10000));
    QCOMPARE(s.pty.received(), zapisane);
    QCOMPARE(s.paski(), paski);
    // The cancel is the worker's own: never delivered, and no time-out of its own reported.
    for (int i = 0; i < s.wyniki.count(); ++i)
        QVERIFY(s.wynik(i)->rozkaz != kEsc);
    QVERIFY(!s.ostatnioZajety());
}

// Some modems say nothing to ESC: the worker goes on after a short wait,
// without a time-out in the status log or on the progress bar.
void TstCGdakaZacheta::milczacyModemPoESC()
{
    Stanowisko s;
    Modem modem;
    modem.odpowiedzi = {{kNumer, "\r\n> "}, {kEsc, QByteArray()}, {kNastepne, kOk}};
    modem.podlacz(s.pty);
    QVERIFY(s.otworz());

    s.gdaka.pognaj(numer());
    s.gdaka.pognaj(polecenie(kNastepne));
    QVERIFY(s.czekajNaWyniki(2, 10000));
    QCOMPARE(s.pty.received(), kNumer + kEsc + kNastepne);
    QCOMPARE(s.paski(), (QList<bool>{true, true}));
    QCOMPARE(s.dobryLog.count(), 0);
}

// An error line answering ESC is the cancel's; the next command is judged on its own reply.
void TstCGdakaZacheta::bladPoESCNieObciazaNastepnego()
{
    Stanowisko s;
    Modem modem;
    modem.odpowiedzi = {{kNumer, "\r\n> "}, {kEsc, "\r\nERROR\r\n"}, {kNastepne, kOk}};
    modem.podlacz(s.pty);
    QVERIFY(s.otworz());

    s.gdaka.pognaj(numer());
    auto nastepne = polecenie(kNastepne);
    s.gdaka.pognaj(nastepne);
    QVERIFY(s.czekajNaWyniki(2));
    QCOMPARE(s.wynik(1), PolecenieWsk(nastepne));
    QCOMPARE(s.wynik(1)->odpowiedz, QString::fromLatin1(kOk));
    QCOMPARE(s.paski(), (QList<bool>{true, true}));
}

QTEST_GUILESS_MAIN(TstCGdakaZacheta)
#include "tst_cgdaka_zacheta.moc"
