#include "kontrolaramki.h"

#include <QtTest>

using Sprawdzenie = QString (*)(const QString &, const QString &);
Q_DECLARE_METATYPE(Sprawdzenie)

// The check a handler runs before a user's text goes inside a wire frame.
class TstKontrolaRamki : public QObject
{
    Q_OBJECT

private slots:
    void kontrola_data();
    void kontrola();
};

void TstKontrolaRamki::kontrola_data()
{
    QTest::addColumn<Sprawdzenie>("sprawdz");
    QTest::addColumn<QString>("tekst");
    // Empty: accepted; otherwise the expected reason.
    QTest::addColumn<QString>("powod");
    const Sprawdzenie wejscie = &KontrolaRamki::sprawdzTekstWejscia;
    const Sprawdzenie sms = &KontrolaRamki::sprawdzTrescSms;
    const Sprawdzenie telefon = &KontrolaRamki::sprawdzTelefon;
    const Sprawdzenie numerSms = &KontrolaRamki::sprawdzNumerSms;
    const Sprawdzenie haslo = &KontrolaRamki::sprawdzHaslo;
    const QString znak = QStringLiteral("Pole: niedozwolony znak %1 na pozycji %2.");

    QTest::newRow("wejście zwykłe") << wejscie << QStringLiteral("Pożar; strefa \"A\", 100%") << QString();
    QTest::newRow("wejście puste") << wejscie << QString() << QString();
    QTest::newRow("wejście 0x1C") << wejscie
                                  << QStringLiteral("a\x1C"
                                                    "b")
                                  << znak.arg(QStringLiteral("0x1C"), QStringLiteral("2"));
    QTest::newRow("wejście 0x1E") << wejscie << QStringLiteral("a\x1E")
                                  << znak.arg(QStringLiteral("0x1E"), QStringLiteral("2"));
    QTest::newRow("wejście CR") << wejscie << QStringLiteral("a\rb")
                                << znak.arg(QStringLiteral("0x0D"), QStringLiteral("2"));
    QTest::newRow("wejście LF") << wejscie << QStringLiteral("a\nb")
                                << znak.arg(QStringLiteral("0x0A"), QStringLiteral("2"));
    QTest::newRow("wejście NUL") << wejscie << QStringLiteral("a") + QChar(0) + QStringLiteral("b")
                                 << znak.arg(QStringLiteral("0x00"), QStringLiteral("2"));
    QTest::newRow("wejście Ctrl-Z wolno") << wejscie << QStringLiteral("a\x1A") << QString();

    QTest::newRow("SMS wielowierszowy") << sms << QStringLiteral("a\r\nb\tc") << QString();
    QTest::newRow("SMS Ctrl-Z") << sms
                                << QStringLiteral("a\x1A"
                                                  "AT+CMGD=1,4\r")
                                << znak.arg(QStringLiteral("0x1A"), QStringLiteral("2"));
    QTest::newRow("SMS ESC") << sms << QStringLiteral("a\x1B")
                             << znak.arg(QStringLiteral("0x1B"), QStringLiteral("2"));

    const QString cyfry = QStringLiteral("Pole: numer może zawierać tylko cyfry.");
    QTest::newRow("telefon 12 cyfr") << telefon << QStringLiteral("486001002001") << QString();
    QTest::newRow("telefon pusty") << telefon << QString() << QString();
    QTest::newRow("telefon 13 cyfr") << telefon << QStringLiteral("4860010020012")
                                     << QStringLiteral("Pole: numer może mieć najwyżej 12 cyfr.");
    QTest::newRow("telefon z plusem") << telefon << QStringLiteral("+48600") << cyfry;
    QTest::newRow("telefon ze średnikiem") << telefon << QStringLiteral("48;AKT") << cyfry;
    QTest::newRow("telefon cyfra arabska") << telefon << QStringLiteral("48\u0663") << cyfry;
    QTest::newRow("numer SMS z maski") << numerSms << QStringLiteral("+48 600 100 200") << QString();
    QTest::newRow("numer SMS z CR") << numerSms << QStringLiteral("+48 600\r") << cyfry;

    QTest::newRow("hasło zwykłe") << haslo << QStringLiteral("Ab3!@#$%^&*()") << QString();
    QTest::newRow("hasło cudzysłów") << haslo << QStringLiteral("a\"b")
                                     << znak.arg(QStringLiteral("'\"'"), QStringLiteral("2"));
    QTest::newRow("hasło dwukropek") << haslo << QStringLiteral("a:b")
                                     << znak.arg(QStringLiteral("':'"), QStringLiteral("2"));
    QTest::newRow("hasło średnik") << haslo << QStringLiteral("a;b")
                                   << znak.arg(QStringLiteral("';'"), QStringLiteral("2"));
    QTest::newRow("hasło przecinek") << haslo << QStringLiteral("a,b")
                                     << znak.arg(QStringLiteral("','"), QStringLiteral("2"));
    QTest::newRow("hasło CR") << haslo << QStringLiteral("ab\r")
                              << znak.arg(QStringLiteral("0x0D"), QStringLiteral("3"));
    QTest::newRow("hasło DEL") << haslo << QStringLiteral("ab\x7F")
                               << znak.arg(QStringLiteral("0x7F"), QStringLiteral("3"));
}

void TstKontrolaRamki::kontrola()
{
    QFETCH(Sprawdzenie, sprawdz);
    QFETCH(QString, tekst);
    QFETCH(QString, powod);
    QCOMPARE(sprawdz(tekst, QStringLiteral("Pole")), powod);
}

QTEST_GUILESS_MAIN(TstKontrolaRamki)
#include "tst_kontrolaramki.moc"
