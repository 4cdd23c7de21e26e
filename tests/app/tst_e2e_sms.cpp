// The SMS tab against the simulator: send a message, list the received ones,
// page through them and delete one, all by clicks on the real window.
#include "ciosmsy.h"
#include "zestawzoknem.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

namespace
{
const QString kHaslo = QStringLiteral("sms123");
} // namespace

class TestE2ESms : public ZestawZOknem
{
    Q_OBJECT

public:
    TestE2ESms() : ZestawZOknem(kHaslo, SimHarness::realLine(), true) {}

private slots:
    void wyslanieSms();
    void niedozwolonaTrescNieWychodzi_data();
    void niedozwolonaTrescNieWychodzi();
    void odczytStronicowanieIUsuniecie();
    void znakiSpozaLatin1();
    void usuniecieJedynej();
    void wpisanyTekstWychodziBezZmian();
    void nowySmsOgloszony();
};

void TestE2ESms::wyslanieSms()
{
    CIOsmsy *panel = st->okno->dawajOperacjeSms();
    QLineEdit *numer = panel->dawajPoleNumeru();
    numer->setFocus();
    numer->setCursorPosition(0);
    QTest::keyClicks(numer, QStringLiteral("48600100200"));
    QCOMPARE(numer->text(), QStringLiteral("+48 600 100 200"));
    QPlainTextEdit *tresc = panel->dawajTrescWysylana();
    tresc->setFocus();
    QTest::keyClicks(tresc, QStringLiteral("Test transmitera"));

    Stanowisko::klik(panel->dawajGuzikWysylaj());
    QTRY_COMPARE_WITH_TIMEOUT(st->sim->sentSms().size(), 1, kCzekaj);
    QCOMPARE(st->sim->sentSms().first().first, QStringLiteral("48600100200"));
    QCOMPARE(st->sim->sentSms().first().second, QStringLiteral("Test transmitera"));
    // Phase 1 carries the number, phase 2 (started by the controller) the text.
    QVERIFY(st->wyslane.contains(QStringLiteral("AT+CMGS=48600100200\r")));
    QVERIFY(st->wyslane.contains(QStringLiteral("Test transmitera\x1A")));
}

void TestE2ESms::niedozwolonaTrescNieWychodzi_data()
{
    QTest::addColumn<QString>("tresc");
    QTest::addColumn<QString>("powod");
    QTest::newRow("Ctrl-Z") << QStringLiteral("abc\x1A"
                                              "AT+CPIN=1111")
                            << QStringLiteral("0x1A");
    QTest::newRow("longer than one message")
        << QStringLiteral("Alarm ").repeated(26) + QStringLiteral("abcde")
        << QStringLiteral("161 z 160 znaków");
    QTest::newRow("brackets count two") << QStringLiteral("[Alarm] ").repeated(16) + QStringLiteral("ab")
                                        << QStringLiteral("162 z 160 znaków");
    QTest::newRow("outside the SMS alphabet")
        << QStringLiteral("Alarm strefa \u00F3 ").repeated(5) << QStringLiteral("75 z 70 znaków");
}

// A Ctrl-Z inside the text would end the message early and let the rest run
// as modem commands; a text longer than one message would be refused by the
// modem after the number went out: nothing is sent and the status log says why.
void TestE2ESms::niedozwolonaTrescNieWychodzi()
{
    QFETCH(QString, tresc);
    QFETCH(QString, powod);
    CIOsmsy *panel = st->okno->dawajOperacjeSms();
    panel->dawajPoleNumeru()->setText(QStringLiteral("48600100200"));
    panel->dawajTrescWysylana()->setPlainText(tresc);
    const int przed = st->wyslane.size();
    Stanowisko::klik(panel->dawajGuzikWysylaj());
    QVERIFY2(st->statusLog().last().startsWith(QStringLiteral("Nie wysłano SMSa. Treść SMSa")) &&
                 st->statusLog().last().contains(powod),
             qPrintable(st->statusLog().last()));
    QTest::qWait(200);
    for (const QString &w : st->wyslane.mid(przed))
        QVERIFY2(!w.startsWith(QStringLiteral("AT+CMGS")), qPrintable(w));
    QVERIFY(st->sim->sentSms().isEmpty());
}

void TestE2ESms::odczytStronicowanieIUsuniecie()
{
    QVERIFY(st->sim->addSms(QStringLiteral("+48500111222"), QStringLiteral("Pierwsza wiadomosc")) >= 0);
    QVERIFY(st->sim->addSms(QStringLiteral("+48500333444"), QStringLiteral("Druga wiadomosc")) >= 0);

    CIOsmsy *panel = st->okno->dawajOperacjeSms();
    Stanowisko::klik(panel->dawajGuzikOdczytaj());
    QTRY_COMPARE_WITH_TIMEOUT(panel->dawajWiadomosci().size(), 2, kCzekaj);
    QSpinBox *pozycja = panel->dawajSpinBox();
    QVERIFY(pozycja->isEnabled());
    QCOMPARE(pozycja->maximum(), 2);
    QVERIFY(panel->dawajTrescOdebrana()->toPlainText().contains(QStringLiteral("Pierwsza wiadomosc")));

    pozycja->setFocus();
    QTest::keyClick(pozycja, Qt::Key_Up);
    QCOMPARE(pozycja->value(), 2);
    QVERIFY(panel->dawajTrescOdebrana()->toPlainText().contains(QStringLiteral("Druga wiadomosc")));
    QCOMPARE(panel->dawajLicznik()->text(), QStringLiteral("SMS: 2/2"));

    // Deleting the shown message removes exactly that one, then lists again.
    Stanowisko::klik(panel->dawajGuzikUsunZaznaczony());
    QTRY_COMPARE_WITH_TIMEOUT(st->sim->smsStore().size(), 1, kCzekaj);
    QCOMPARE(st->sim->smsStore().first().tekst, QStringLiteral("Pierwsza wiadomosc"));
    QTRY_COMPARE_WITH_TIMEOUT(panel->dawajWiadomosci().size(), 1, kCzekaj);
    QVERIFY(panel->dawajWiadomosci().first().tresc.contains(QStringLiteral("Pierwsza wiadomosc")));
    // The status says what the deletion did, not the listing's own "CMGL OK.".
    QTRY_COMPARE_WITH_TIMEOUT(st->statusLog().last(),
                              QStringLiteral("Usunięto SMS; na karcie SIM zostało wiadomości: 1."), kCzekaj);
}

// A text with letters outside Latin-1 goes out as the modem can carry it,
// to a twelve-digit number, and the status log says what changed before the
// number is sent. The device keeps the bytes, so a stored "ó" lists as "ó".
void TestE2ESms::znakiSpozaLatin1()
{
    CIOsmsy *panel = st->okno->dawajOperacjeSms();
    QLineEdit *numer = panel->dawajPoleNumeru();
    numer->setFocus();
    numer->setCursorPosition(0);
    QTest::keyClicks(numer, QStringLiteral("486001002003"));
    QCOMPARE(numer->text(), QStringLiteral("+48 600 100 2003"));
    panel->dawajTrescWysylana()->setPlainText(QStringLiteral("Pożar – strefa ó")); // pasted

    const int przed = st->wyslane.size();
    int wyslanePrzedLinia = -1;
    connect(panel, &CIOsmsy::cpnijWDobryLog, this, [&] { wyslanePrzedLinia = st->wyslane.size(); });
    Stanowisko::klik(panel->dawajGuzikWysylaj());
    QTRY_COMPARE_WITH_TIMEOUT(st->sim->sentSms().size(), 1, kCzekaj);
    QCOMPARE(st->sim->sentSms().first().first, QStringLiteral("486001002003"));
    QCOMPARE(st->sim->sentSms().first().second, QStringLiteral("Pozar  strefa ó"));
    QVERIFY(st->statusLog().contains(
        QStringLiteral("Treść SMSa: znaki spoza Latin-1 zamienione przed wysłaniem: ż→z; pominięte: –.")));
    QCOMPARE(wyslanePrzedLinia, przed);

    QVERIFY(st->sim->addSms(QStringLiteral("+48500111222"), QStringLiteral("Alarm strefa ó")) >= 0);
    Stanowisko::klik(panel->dawajGuzikOdczytaj());
    QTRY_COMPARE_WITH_TIMEOUT(panel->dawajWiadomosci().size(), 1, kCzekaj);
    QVERIFY2(panel->dawajTrescOdebrana()->toPlainText().contains(QStringLiteral("Alarm strefa ó")),
             qPrintable(panel->dawajTrescOdebrana()->toPlainText()));
}

// The only message deleted: it disappears from the screen, counter included.
void TestE2ESms::usuniecieJedynej()
{
    QVERIFY(st->sim->addSms(QStringLiteral("+48500111222"), QStringLiteral("Jedyna wiadomosc")) >= 0);
    CIOsmsy *panel = st->okno->dawajOperacjeSms();
    Stanowisko::klik(panel->dawajGuzikOdczytaj());
    QTRY_COMPARE_WITH_TIMEOUT(panel->dawajWiadomosci().size(), 1, kCzekaj);
    QCOMPARE(panel->dawajLicznik()->text(), QStringLiteral("SMS: 1/1"));

    QSignalSpy wyniki(st->okno->dawajGdake(), &CGdaka::przetoczWynik);
    const auto listaOdebrana = [&] {
        for (const QList<QVariant> &w : qAsConst(wyniki))
            if (w.at(0).value<PolecenieWsk>()->rozkaz == "AT+CMGL=\"ALL\"\r")
                return true;
        return false;
    };
    Stanowisko::klik(panel->dawajGuzikUsunZaznaczony());
    QTRY_VERIFY_WITH_TIMEOUT(st->sim->smsStore().isEmpty(), kCzekaj);
    // The listing after the deletion has been answered, with nothing in it.
    QTRY_VERIFY_WITH_TIMEOUT(listaOdebrana(), kCzekaj);
    QCOMPARE(panel->dawajTrescOdebrana()->toPlainText(), QString());
    QCOMPARE(panel->dawajLicznik()->text(), QStringLiteral("SMS: -/0"));
    QVERIFY(panel->dawajWiadomosci().isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(st->statusLog().last(),
                              QStringLiteral("Usunięto SMS; na karcie SIM zostało wiadomości: 0."), kCzekaj);
}

// Typed with a Polish keyboard, the text is made sendable as it is typed:
// what the window shows is what the recipient gets, with nothing to explain.
void TestE2ESms::wpisanyTekstWychodziBezZmian()
{
    CIOsmsy *panel = st->okno->dawajOperacjeSms();
    panel->dawajPoleNumeru()->setText(QStringLiteral("48600100200"));
    QPlainTextEdit *tresc = panel->dawajTrescWysylana();
    tresc->clear();
    tresc->setFocus();
    for (const QChar znak : QStringLiteral("Test żółw")) {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(znak));
        QApplication::sendEvent(tresc, &e);
    }
    QCOMPARE(tresc->toPlainText(), QStringLiteral("Test zólw"));
    const int linii = st->statusLog().size();
    Stanowisko::klik(panel->dawajGuzikWysylaj());
    QTRY_COMPARE_WITH_TIMEOUT(st->sim->sentSms().size(), 1, kCzekaj);
    QCOMPARE(st->sim->sentSms().first().second, QStringLiteral("Test zólw"));
    for (const QString &linia : st->statusLog().mid(linii))
        QVERIFY2(!linia.contains(QStringLiteral("zamienione")), qPrintable(linia));
}

// The modem's "+CMTI" reaches the SMS tab as a note with the count; the
// listing then shows each message's sender and time above its text.
void TestE2ESms::nowySmsOgloszony()
{
    CIOsmsy *panel = st->okno->dawajOperacjeSms();
    QVERIFY(!panel->dawajGuzikUsunZaznaczony()->isEnabled());
    QVERIFY(!panel->dawajGuzikUsunWszystkie()->isEnabled());
    QVERIFY(st->sim->addSms(QStringLiteral("+48500111222"), QStringLiteral("Pierwsza")) >= 0);
    QTRY_COMPARE_WITH_TIMEOUT(panel->dawajEtykieteNowych()->text(), QStringLiteral("Nowy SMS (1)"), kCzekaj);
    QVERIFY(!panel->dawajEtykieteNowych()->isHidden());
    QVERIFY(st->sim->addSms(QStringLiteral("+48500333444"), QStringLiteral("Druga")) >= 0);
    QTRY_COMPARE_WITH_TIMEOUT(panel->dawajEtykieteNowych()->text(), QStringLiteral("Nowy SMS (2)"), kCzekaj);

    Stanowisko::klik(panel->dawajGuzikOdczytaj());
    QVERIFY(panel->dawajEtykieteNowych()->isHidden());
    QTRY_COMPARE_WITH_TIMEOUT(panel->dawajWiadomosci().size(), 2, kCzekaj);
    const QString naglowek = panel->dawajNaglowekWiadomosci()->text();
    QVERIFY2(naglowek.startsWith(QStringLiteral("Od: +48500111222\nCzas: 20")), qPrintable(naglowek));
    QCOMPARE(panel->dawajTrescOdebrana()->toPlainText(), QStringLiteral("Pierwsza"));
    QVERIFY(panel->dawajGuzikUsunZaznaczony()->isEnabled());
    QVERIFY(panel->dawajGuzikUsunWszystkie()->isEnabled());
}

QTEST_MAIN(TestE2ESms)
#include "tst_e2e_sms.moc"
