/*
 * Tests KontrolaRamki's checks on texts typed by a user, the Latin-1 transliteration applied
 * before sending, and the SMS length count. The five checks share one signature, taking a text and
 * a field name and returning an empty string to accept or a reason that starts with that field
 * name. A single table can therefore hold a pointer to the right check in each row. zamiany
 * compares both the bytes from Transliteracja::latin1 and the status line from zamienioneZnaki for
 * the same text. dlugoscSms checks the counted length, the limit chosen for the text, and that
 * sprawdzDlugoscSms refuses exactly when the length exceeds that limit.
 */
#include "kontrolaramki.h"
#include "transliteracja.h"

#include <QtTest>

using Sprawdzenie = QString (*)(const QString &, const QString &);
// The function pointer type must be registered as a metatype before it can sit in a QTest column.
Q_DECLARE_METATYPE(Sprawdzenie)

// The check a handler runs before a user's text goes inside a wire frame.
class TstKontrolaRamki : public QObject
{
    Q_OBJECT

private slots:
    void kontrola_data();
    void kontrola();
    void zamiany_data();
    void zamiany();
    void dlugoscSms_data();
    void dlugoscSms();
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
    // A refusal names the character and its 1-based position. A control character appears as a hex
    // code and a printable one in quotes, so "a\x1Cb" gives 0x1C at position 2.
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
    // Ctrl-Z (0x1A) is allowed in an input text but refused in an SMS body below.
    QTest::newRow("wejście Ctrl-Z wolno") << wejscie << QStringLiteral("a\x1A") << QString();

    // An SMS body may hold CR, LF and tab, although the input check refuses CR and LF.
    QTest::newRow("SMS wielowierszowy") << sms << QStringLiteral("a\r\nb\tc") << QString();
    // The text after the Ctrl-Z is a modem command, and only the Ctrl-Z at position 2 is reported.
    QTest::newRow("SMS Ctrl-Z") << sms
                                << QStringLiteral("a\x1A"
                                                  "AT+CMGD=1,4\r")
                                << znak.arg(QStringLiteral("0x1A"), QStringLiteral("2"));
    QTest::newRow("SMS ESC") << sms << QStringLiteral("a\x1B")
                             << znak.arg(QStringLiteral("0x1B"), QStringLiteral("2"));

    const QString cyfry = QStringLiteral("Pole: numer może zawierać tylko cyfry.");
    QTest::newRow("telefon 12 cyfr") << telefon << QStringLiteral("486001002001") << QString();
    QTest::newRow("telefon pusty") << telefon << QString() << QString();
    // Twelve digits are the most accepted. Thirteen give the length reason, not the digits reason.
    QTest::newRow("telefon 13 cyfr") << telefon << QStringLiteral("4860010020012")
                                     << QStringLiteral("Pole: numer może mieć najwyżej 12 cyfr.");
    QTest::newRow("telefon z plusem") << telefon << QStringLiteral("+48600") << cyfry;
    QTest::newRow("telefon ze średnikiem") << telefon << QStringLiteral("48;AKT") << cyfry;
    // A digit from another script, U+0663, is refused, so the check does not accept every Unicode
    // digit.
    QTest::newRow("telefon cyfra arabska") << telefon << QStringLiteral("48\u0663") << cyfry;
    // The SMS number accepts the plus sign and spaces of the entry mask but still refuses a CR.
    QTest::newRow("numer SMS z maski") << numerSms << QStringLiteral("+48 600 100 200") << QString();
    QTest::newRow("numer SMS z CR") << numerSms << QStringLiteral("+48 600\r") << cyfry;

    QTest::newRow("hasło zwykłe") << haslo << QStringLiteral("Ab3!@#$%^&*()") << QString();
    // Quote, colon, semicolon and comma are each refused in a password and shown in quotes with
    // their position.
    QTest::newRow("hasło cudzysłów") << haslo << QStringLiteral("a\"b")
                                     << znak.arg(QStringLiteral("'\"'"), QStringLiteral("2"));
    QTest::newRow("hasło dwukropek") << haslo << QStringLiteral("a:b")
                                     << znak.arg(QStringLiteral("':'"), QStringLiteral("2"));
    QTest::newRow("hasło średnik") << haslo << QStringLiteral("a;b")
                                   << znak.arg(QStringLiteral("';'"), QStringLiteral("2"));
    QTest::newRow("hasło przecinek") << haslo << QStringLiteral("a,b")
                                     << znak.arg(QStringLiteral("','"), QStringLiteral("2"));
    // A CR as the third character reports position 3.
    QTest::newRow("hasło CR") << haslo << QStringLiteral("ab\r")
                              << znak.arg(QStringLiteral("0x0D"), QStringLiteral("3"));
    QTest::newRow("hasło DEL") << haslo << QStringLiteral("ab\x7F")
                               << znak.arg(QStringLiteral("0x7F"), QStringLiteral("3"));
    // A password goes out byte for byte: outside Latin-1 it is refused, never changed.
    const QString spozaLatin1 =
        QStringLiteral("Pole: znak '%1' spoza Latin-1; hasło może zawierać tylko znaki Latin-1.");
    // Latin-1 letters such as ó, Ä and ß pass, since each goes out as one byte.
    QTest::newRow("hasło litery Latin-1") << haslo << QStringLiteral("haslóÄß") << QString();
    QTest::newRow("hasło ł") << haslo << QStringLiteral("hasło") << spozaLatin1.arg(QStringLiteral("ł"));
    QTest::newRow("hasło euro") << haslo << QStringLiteral("5€") << spozaLatin1.arg(QStringLiteral("€"));
    // A character outside the BMP is named whole, not as half of its surrogate pair.
    QTest::newRow("hasło spoza BMP") << haslo << QStringLiteral("a🔥") << spozaLatin1.arg(QStringLiteral("🔥"));
}

// What a text written to the transmitter or the modem becomes, and the
// status-log line that says so before anything is sent.
void TstKontrolaRamki::zamiany_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QByteArray>("bajty");
    QTest::addColumn<QString>("linia");
    const QString zamienione = QStringLiteral("Pole: znaki spoza Latin-1 zamienione przed wysłaniem: %1.");

    QTest::newRow("ASCII unchanged") << QStringLiteral("Alarm strefa 1") << QByteArray("Alarm strefa 1")
                                     << QString();
    // A Latin-1 character becomes its single byte, for example ó becomes 0xF3, and produces no
    // status line.
    QTest::newRow("Latin-1 unchanged")
        << QStringLiteral("óÓéßÿ") << QByteArray("\xF3\xD3\xE9\xDF\xFF") << QString();
    QTest::newRow("Polish small letters")
        << QStringLiteral("ąćęłńśźż") << QByteArray("acelnszz")
        << zamienione.arg(QStringLiteral("ą→a, ć→c, ę→e, ł→l, ń→n, ś→s, ź→z, ż→z"));
    QTest::newRow("Polish capitals") << QStringLiteral("ĄĆĘŁŃŚŹŻ") << QByteArray("ACELNSZZ")
                                     << zamienione.arg(
                                            QStringLiteral("Ą→A, Ć→C, Ę→E, Ł→L, Ń→N, Ś→S, Ź→Z, Ż→Z"));
    // A replaced letter is listed after "zamienione" and a dropped character after "pominięte".
    // When both occur, they share one line, separated by a semicolon.
    QTest::newRow("fire alarm text") << QStringLiteral("Pożar – strefa ó") << QByteArray("Pozar  strefa \xF3")
                                     << QStringLiteral(
                                            "Pole: znaki spoza Latin-1 zamienione przed wysłaniem: "
                                            "ż→z; pominięte: –.");
    // Each replaced character is named once, in order of first appearance, although ż occurs three
    // times. The ó stays as 0xF3.
    QTest::newRow("each character named once")
        << QStringLiteral("żużel żółty") << QByteArray("zuzel z\xF3lty")
        << zamienione.arg(QStringLiteral("ż→z, ł→l"));
    // Only Polish letters have a base letter here; the rest is left out, as
    // the editors leave it out while it is typed.
    const QString pominiete = QStringLiteral("Pole: znaki spoza Latin-1 pominięte przed wysłaniem: %1.");
    // Č and š have no base letter here, so they are dropped and listed separated by a space.
    QTest::newRow("other letters left out")
        << QStringLiteral("Čeština") << QByteArray("etina") << pominiete.arg(QStringLiteral("Č š"));
    QTest::newRow("euro sign") << QStringLiteral("5 €") << QByteArray("5 ")
                               << pominiete.arg(QStringLiteral("€"));
    // The surrogate pair is dropped as one character, leaving "ab".
    QTest::newRow("surrogate pair left out whole")
        << QStringLiteral("a🔥b") << QByteArray("ab") << pominiete.arg(QStringLiteral("🔥"));
    QTest::newRow("Łódź with a dash, as a profile may hold it")
        << QStringLiteral("Awaria zasilania – Łódź")
        << QByteArray("Awaria zasilania  L\xF3"
                      "dz")
        << QStringLiteral("Pole: znaki spoza Latin-1 zamienione przed wysłaniem: Ł→L, ź→z; pominięte: –.");
}

void TstKontrolaRamki::zamiany()
{
    QFETCH(QString, tekst);
    // QTEST fetches the expected value by column name, so no separate QFETCH is needed for "bajty"
    // and "linia".
    QTEST(Transliteracja::latin1(tekst), "bajty");
    QTEST(KontrolaRamki::zamienioneZnaki(tekst, QStringLiteral("Pole")), "linia");
}

void TstKontrolaRamki::kontrola()
{
    QFETCH(Sprawdzenie, sprawdz);
    QFETCH(QString, tekst);
    QFETCH(QString, powod);
    QCOMPARE(sprawdz(tekst, QStringLiteral("Pole")), powod);
}

void TstKontrolaRamki::dlugoscSms_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("dlugosc");
    QTest::addColumn<int>("limit");
    const QString a = QStringLiteral("a");
    // Counts follow the GSM 7-bit alphabet. A plain character counts one and an extension
    // character such as [ or ] counts two, against a limit of 160, so 156 letters plus "[]" make
    // exactly 160.
    QTest::newRow("empty") << QString() << 0 << 160;
    QTest::newRow("160 plain") << a.repeated(160) << 160 << 160;
    QTest::newRow("161 plain") << a.repeated(161) << 161 << 160;
    QTest::newRow("extension counts two") << a.repeated(156) + QStringLiteral("[]") << 160 << 160;
    QTest::newRow("extension over") << a.repeated(157) + QStringLiteral("[]") << 161 << 160;
    // The eight extension characters count 16.
    QTest::newRow("every extension character") << QStringLiteral("^{}\\[~]|") << 16 << 160;
    QTest::newRow("GSM Latin-1 letters")
        << QStringLiteral("\u00E0\u00C4\u00F1\u00DF\u00A3\u00A7\u00BF") << 7 << 160;
    // ł counts one because it goes out as its base letter l, so 160 of them still fit.
    QTest::newRow("Polish letters go as their base") << QStringLiteral("\u0142").repeated(160) << 160 << 160;
    // One character outside the alphabet, such as á or the grave accent, switches the whole text
    // to a limit of 70, counted one per character.
    QTest::newRow("outside GSM: 70") << QStringLiteral("\u00E1") + a.repeated(69) << 70 << 70;
    QTest::newRow("outside GSM over") << QStringLiteral("\u00E1") + a.repeated(70) << 71 << 70;
    QTest::newRow("grave accent is outside GSM") << QStringLiteral("`") + a.repeated(80) << 81 << 70;
}

// What the modem would refuse after the number went out is refused before.
void TstKontrolaRamki::dlugoscSms()
{
    QFETCH(QString, tekst);
    QFETCH(int, dlugosc);
    QFETCH(int, limit);
    // dlugoscSms returns the length and writes the chosen limit through its pointer argument.
    int naprawde = 0;
    QCOMPARE(KontrolaRamki::dlugoscSms(tekst, &naprawde), dlugosc);
    QCOMPARE(naprawde, limit);
    const QString powod = KontrolaRamki::sprawdzDlugoscSms(tekst, QStringLiteral("Pole"));
    // A refusal must occur exactly when the length exceeds the limit. Its reason must contain the
    // count and the limit, for example "161 z 160 znaków".
    QCOMPARE(powod.isEmpty(), dlugosc <= limit);
    if (!powod.isEmpty())
        QVERIFY2(powod.startsWith(QStringLiteral("Pole: ")) &&
                     powod.contains(QStringLiteral("%1 z %2 znaków").arg(dlugosc).arg(limit)),
                 qPrintable(powod));
}

QTEST_GUILESS_MAIN(TstKontrolaRamki)
#include "tst_kontrolaramki.moc"
