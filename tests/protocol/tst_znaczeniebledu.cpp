// The modem's error lines in words: the line picked out of a refused reply,
// and the meaning of the common +CME/+CMS numbers added to it.
#include "znaczeniebledu.h"

#include <QtTest>

// Two checks: the words made from a refused reply, and the single action line built from how a
// command ended.
class TestZnaczenieBledu : public QObject
{
    Q_OBJECT

private slots:
    void slowa_data();
    void slowa();
    void liniaAkcji_data();
    void liniaAkcji();
};

void TestZnaczenieBledu::slowa_data()
{
    QTest::addColumn<QString>("odpowiedz"); // the text a refusal matched in
    QTest::addColumn<QString>("slowa");

    // Every framed line in these rows is wrapped in CR LF, as the modem sends it.
    const QString cr = QStringLiteral("\r\n");
    QTest::newRow("ERROR") << cr + "ERROR" + cr << "ERROR";
    // A known number gets its meaning appended in parentheses after the line as it stands.
    QTest::newRow("CME 3") << cr + "+CME ERROR: 3" + cr << "+CME ERROR: 3 (operacja niedozwolona)";
    QTest::newRow("CME 10") << cr + "+CME ERROR: 10" + cr << "+CME ERROR: 10 (brak karty SIM)";
    QTest::newRow("CME 16") << cr + "+CME ERROR: 16" + cr << "+CME ERROR: 16 (nieprawidłowe hasło)";
    QTest::newRow("CME 21") << cr + "+CME ERROR: 21" + cr << "+CME ERROR: 21 (nieprawidłowy indeks)";
    QTest::newRow("CME 100") << cr + "+CME ERROR: 100" + cr << "+CME ERROR: 100 (nieznany błąd)";
    QTest::newRow("CMS 302") << cr + "+CMS ERROR: 302" + cr << "+CMS ERROR: 302 (operacja niedozwolona)";
    QTest::newRow("CMS 321") << cr + "+CMS ERROR: 321" + cr
                             << "+CMS ERROR: 321 (nieprawidłowy indeks pamięci)";
    QTest::newRow("CMS 330") << cr + "+CMS ERROR: 330" + cr << "+CMS ERROR: 330 (nieznany adres centrum SMS)";
    QTest::newRow("CMS 500") << cr + "+CMS ERROR: 500" + cr << "+CMS ERROR: 500 (nieznany błąd)";
    // The same number means different things in the two tables.
    QTest::newRow("CME 30 is not CMS 30")
        << cr + "+CME ERROR: 30" + cr << "+CME ERROR: 30 (brak usługi sieci)";
    // Number 10 has a meaning only in the +CME table, so the +CMS line comes back bare.
    QTest::newRow("CMS 10: not in its table") << cr + "+CMS ERROR: 10" + cr << "+CMS ERROR: 10";
    QTest::newRow("number outside the table") << cr + "+CME ERROR: 777" + cr << "+CME ERROR: 777";
    // Text after the colon that is not a bare number leaves the line unchanged, even when it
    // begins with a digit.
    QTest::newRow("verbose form as it is")
        << cr + "+CME ERROR: SIM not inserted" + cr << "+CME ERROR: SIM not inserted";
    QTest::newRow("verbose form with a number inside")
        << cr + "+CMS ERROR: 3 retries left" + cr << "+CMS ERROR: 3 retries left";
    // The echoed command and the +CMTI line are skipped, and the final error line is the one
    // picked.
    QTest::newRow("after an echo and unsolicited lines")
        << "AT+CMGD=3,0\r" + cr + "+CMTI: \"SM\",4" + cr + cr + "+CMS ERROR: 321" + cr
        << "+CMS ERROR: 321 (nieprawidłowy indeks pamięci)";
    // A line that merely starts with ERROR inside SMS text does not count; only a line that is
    // ERROR alone is taken.
    QTest::newRow("an SMS reading ERROR is not the modem's line")
        << cr + "+CMGL: 1,\"REC READ\"" + cr + "ERROR w tekscie" + cr + cr + "ERROR" + cr << "ERROR";
    // With no framed line, the text comes back without its line end.
    QTest::newRow("no framed line: the text itself") << QStringLiteral("zle\r\n") << "zle";
}

void TestZnaczenieBledu::slowa()
{
    QFETCH(QString, odpowiedz);
    QFETCH(QString, slowa);
    QCOMPARE(ZnaczenieBledu::slowaUrzadzenia(odpowiedz), slowa);
}

namespace
{
// The smallest concrete command. Its stubs return nothing, so only the base fields set in
// liniaAkcji take part.
class Polecenie : public CAbsPolecenie
{
public:
    QStringList rozbierzOdpowiedz() override { return {}; }
    QVector<WynikPolecenia> dawajWyniki(const QStringList &) override { return {}; }
};
} // namespace

// A line only for what went wrong, and not for a command whose own results
// report it (delivered after a refusal or a time-out).
void TestZnaczenieBledu::liniaAkcji_data()
{
    // The outcome is stored as int and cast back to Rozstrzygniecie at the call, so the column
    // needs no metatype of its own.
    QTest::addColumn<int>("jak");
    QTest::addColumn<bool>("poBledzie");
    QTest::addColumn<bool>("poTimeoucie");
    QTest::addColumn<QString>("linia");

    // The line is the label followed by the refusal's words in parentheses; "+CME ERROR: 16"
    // becomes "+CME ERROR: 16 (nieprawidłowe hasło)" via slowaUrzadzenia.
    QTest::newRow("refused") << int(ROdrzucone) << false << false
                             << "Akcja: transmiter odmówił (+CME ERROR: 16 (nieprawidłowe hasło)).";
    // The after-error flag silences the refused line, and the after-time-out flag does the same
    // for no answer.
    QTest::newRow("refused, delivered anyway") << int(ROdrzucone) << true << false << QString();
    QTest::newRow("no answer") << int(RBezOdpowiedzi) << false << false
                               << "Akcja: brak odpowiedzi transmitera.";
    QTest::newRow("no answer, delivered anyway") << int(RBezOdpowiedzi) << false << true << QString();
    QTest::newRow("confirmed") << int(RPotwierdzone) << false << false << QString();
    QTest::newRow("never sent") << int(RNiewyslane) << false << false << QString();
}

void TestZnaczenieBledu::liniaAkcji()
{
    QFETCH(int, jak);
    QFETCH(bool, poBledzie);
    QFETCH(bool, poTimeoucie);
    QFETCH(QString, linia);
    Polecenie p;
    // Every row uses the same refusal, but it only shows up in the refused case.
    p.odmowa = QStringLiteral("\r\n+CME ERROR: 16\r\n");
    p.przetoczPoBledzie = poBledzie;
    p.przetoczPoTimeoucie = poTimeoucie;
    QCOMPARE(ZnaczenieBledu::liniaAkcji(QStringLiteral("Akcja"), p, Rozstrzygniecie(jak)), linia);
}

QTEST_GUILESS_MAIN(TestZnaczenieBledu)
#include "tst_znaczeniebledu.moc"
