// Secrets never reach a log: the masking of passwords, PINs and PUKs in sent
// commands and received replies, whole or in chunks.
#include "maskowanie.h"

#include <QtTest>

namespace
{
const QChar kPoczatekTekstu(0x1C);
const QChar kKoniecTekstu(0x1E);

// A configuration reply as the transmitter sends it, with its PIN and password.
QString odpowiedzKonfig(const QString &pin, const QString &haslo)
{
    QString t = QStringLiteral("Aktualna konfiguracja: ");
    for (int a = 1; a <= 5; ++a)
        t += QStringLiteral("TEL%1:+48600100200,AKT:1,IO:10101;").arg(a);
    t += QStringLiteral("ILE:25,OKNO:1;PIN:%1;JEZYK:0;HASLO:%2;\r\n").arg(pin, haslo);
    for (int w = 1; w <= 5; ++w)
        for (int a = 1; a <= 5; ++a)
            t += QStringLiteral("I%1%2").arg(w).arg(a) + kPoczatekTekstu +
                 QStringLiteral("Wejscie %1").arg(w) + kKoniecTekstu;
    return t + QStringLiteral("\r\n");
}
} // namespace

class TestMaskowanie : public QObject
{
    Q_OBJECT
private slots:
    void calyTekst_data();
    void calyTekst();
    void wKawalkach_data();
    void wKawalkach();
    void urwanaOdpowiedz();
};

void TestMaskowanie::calyTekst_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("pokazany");

    // Commands as the worker logs them when sending.
    QTest::newRow("wejscie do konfiguracji") << "\n<ROZKAZ> DOST:1,tajne;\n<ODPOWIEDŹ>\n"
                                             << "\n<ROZKAZ> DOST:1,***;\n<ODPOWIEDŹ>\n";
    QTest::newRow("wyjscie z konfiguracji") << "DOST:0,tajne;"
                                            << "DOST:0,***;";
    QTest::newRow("haslo ze srednikiem") << "DOST:1,ab;cd;\n"
                                         << "DOST:1,***;\n";
    QTest::newRow("puste haslo") << "DOST:1,;"
                                 << "DOST:1,***;";
    QTest::newRow("zmiana hasla") << "\n<ROZKAZ> HASLO:stare,nowe;\n<ODPOWIEDŹ>\n"
                                  << "\n<ROZKAZ> HASLO:***;\n<ODPOWIEDŹ>\n";
    QTest::newRow("PIN dla aplikacji") << "\n<ROZKAZ> PIN:1234;\n<ODPOWIEDŹ>\n"
                                       << "\n<ROZKAZ> PIN:***;\n<ODPOWIEDŹ>\n";
    QTest::newRow("PUK") << "\n<ROZKAZ> AT+CPIN=12345678,4321\r\n<ODPOWIEDŹ>\n"
                         << "\n<ROZKAZ> AT+CPIN=***\r\n<ODPOWIEDŹ>\n";
    QTest::newRow("haslo plikow") << "AT#FILEPWD=1,\"tajne\"\r"
                                  << "AT#FILEPWD=1,***\r";
    QTest::newRow("haslo plikow, wylaczenie") << "AT#FILEPWD=2,\"tajne\",\"\"\r"
                                              << "AT#FILEPWD=2,***\r";
    QTest::newRow("przekroczony czas") << "TIMEOUT(9000 ms): DOST:1,tajne;"
                                       << "TIMEOUT(9000 ms): DOST:1,***;";
    QTest::newRow("odrzucona z echem")
        << "Niezaakceptowano:\nAT+CPIN=1111,2222\r\r\n+CME ERROR: 16\r\n\n<KLUCZ> x"
        << "Niezaakceptowano:\nAT+CPIN=***\r\r\n+CME ERROR: 16\r\n\n<KLUCZ> x";
    QTest::newRow("male litery") << "dost:1,tajne;"
                                 << "dost:1,***;";

    // Texts with nothing secret in them stay exactly as they are.
    QTest::newRow("stan karty") << "\r\n+CPIN: READY\r\n\r\nOK\r\n"
                                << "\r\n+CPIN: READY\r\n\r\nOK\r\n";
    QTest::newRow("karta czeka na PIN") << "\r\n+CPIN: SIM PIN\r\n"
                                        << "\r\n+CPIN: SIM PIN\r\n";
    QTest::newRow("zapytanie o karte") << "\n<ROZKAZ> AT+CPIN?\r\n<ODPOWIEDŹ>\n"
                                       << "\n<ROZKAZ> AT+CPIN?\r\n<ODPOWIEDŹ>\n";
    QTest::newRow("jakosc") << "\r\n+CSQ: 21,99\r\n\r\nOK\r\n"
                            << "\r\n+CSQ: 21,99\r\n\r\nOK\r\n";
    QTest::newRow("wersja") << "WERSJA;"
                            << "WERSJA;";
    QTest::newRow("stan") << "Hasło OK"
                          << "Hasło OK";
    QTest::newRow("pusty") << ""
                           << "";

    // The reply to "CONFIG": the PIN and the password go, the rest stays.
    const QString konfig = odpowiedzKonfig(QStringLiteral("1234"), QStringLiteral("Sekret1"));
    QString ukryty = konfig;
    ukryty.replace(QStringLiteral("PIN:1234;"), QStringLiteral("PIN:***;"));
    ukryty.replace(QStringLiteral("HASLO:Sekret1;"), QStringLiteral("HASLO:***;"));
    QTest::newRow("odpowiedz CONFIG") << konfig << ukryty;
    const QString zSrednikiem = odpowiedzKonfig(QString(), QStringLiteral("a;b,c"));
    ukryty = zSrednikiem;
    ukryty.replace(QStringLiteral("PIN:;"), QStringLiteral("PIN:***;"));
    ukryty.replace(QStringLiteral("HASLO:a;b,c;"), QStringLiteral("HASLO:***;"));
    QTest::newRow("CONFIG, pusty PIN, haslo ze srednikiem") << zSrednikiem << ukryty;
}

void TestMaskowanie::calyTekst()
{
    QFETCH(QString, tekst);
    QTEST(zamaskujSekrety(tekst), "pokazany");
}

void TestMaskowanie::wKawalkach_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::newRow("CONFIG") << odpowiedzKonfig(QStringLiteral("1234"), QStringLiteral("Sekret1"));
    QTest::newRow("CONFIG, haslo ze srednikiem")
        << odpowiedzKonfig(QStringLiteral("98"), QStringLiteral("x;y"));
    QTest::newRow("echo PUK i stan") << "AT+CPIN=12345678,4321\r\r\nOK\r\n\r\n+CPIN: READY\r\n";
    QTest::newRow("echo DOST") << "DOST:1,Sekret1;\r\nOK\r\n";
    QTest::newRow("echo hasla plikow") << "AT#FILEPWD=12,\"abc\"\r\r\nOK\r\nPIN:12;";
    QTest::newRow("dlugi numer po DOST") << "DOST:123456789012345;\r\n";
}

void TestMaskowanie::wKawalkach()
{
    // The port hands over text in arbitrary pieces: whatever the cut, the
    // pieces shown together must be the whole text masked, so nothing of a
    // secret leaks when a keyword or a value is split.
    QFETCH(QString, tekst);
    const QString calosc = zamaskujSekrety(tekst);
    for (int i = 0; i <= tekst.size(); ++i) {
        StanMaskowania stan;
        // Two statements: the pieces must be masked in order.
        QString pokazany = zamaskujSekrety(tekst.left(i), &stan);
        pokazany += zamaskujSekrety(tekst.mid(i), &stan);
        QVERIFY2(pokazany == calosc, qPrintable(QStringLiteral("cut at %1: %2").arg(i).arg(pokazany)));
    }
    // One character at a time: the worst split there is.
    StanMaskowania stan;
    QString pokazany;
    for (const QChar c : tekst)
        pokazany += zamaskujSekrety(QString(c), &stan);
    QCOMPARE(pokazany, calosc);
}

void TestMaskowanie::urwanaOdpowiedz()
{
    // A reply cut off inside the password keeps hiding the rest of its line
    // only; the next line is shown again.
    StanMaskowania urwany;
    QCOMPARE(zamaskujSekrety(QStringLiteral("HASLO:Sek"), &urwany), QStringLiteral("HASLO:***"));
    QCOMPARE(zamaskujSekrety(QStringLiteral("ret1;"), &urwany), QString());
    QCOMPARE(zamaskujSekrety(QStringLiteral("\r\nOK\r\n"), &urwany), QStringLiteral(";\r\nOK\r\n"));
}

QTEST_GUILESS_MAIN(TestMaskowanie)
#include "tst_maskowanie.moc"
