// Every request the tool sends gets the reply the tool accepts, and every
// refusal the real device would give comes out as the tool's refusal pattern.

#include "liniasymulatora.h"
#include "wzorceurzadzenia.h"

#include <QRegularExpression>
#include <QSerialPort>
#include <QtTest>

#include <memory>

namespace
{
// The system password that the haslosys starting point stores. The FILEPWD rows send the same text
// literally.
const QString hasloSystemowe = QStringLiteral("sys1");
} // namespace

class TstSimProtokol : public QObject, protected LiniaSymulatora
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void odpowiedz_data();
    void odpowiedz();
    void wysylanieSms();
    void listaSmsMaWpisyDoRozebrania();
    void zapisWidacWOdczycie_data();
    void zapisWidacWOdczycie();
    void wylaczonaAplikacjaMilczyDoExecscr();
    void zlyPinTrzyRazyBlokujeKarte();

private:
    // Brings the device to the named starting point of a row.
    void przygotuj(const QString &stan);
};

// QTest calls init before every case and every data row. Each row thus starts from a fresh
// simulator in its starting state, with kHaslo set and the port open.
void TstSimProtokol::init()
{
    QVERIFY(uruchom());
}

void TstSimProtokol::cleanup()
{
    zamknij();
}

// Words are applied in the order written, so "konfig pin" sends DOST first and then sets the card
// to wait for a PIN. An empty string does nothing. A failed QVERIFY or QFAIL here returns only
// from przygotuj. QTest still records the failure, and the caller goes on.
void TstSimProtokol::przygotuj(const QString &stan)
{
    for (const QString &s : stan.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (s == QLatin1String("konfig"))
            QVERIFY(pasuje(wzorce::ok, wymien("DOST:1," + kHaslo.toLatin1() + ';', wzorce::ok)));
        else if (s == QLatin1String("pin"))
            sim->setSimCard(StanKartySim::CzekaNaPin);
        else if (s == QLatin1String("brak"))
            sim->setSimCard(StanKartySim::Brak);
        else if (s == QLatin1String("sms")) {
            // The second message holds non-ASCII text, which the listing test expects back as
            // Latin-1 bytes.
            sim->addSms(QStringLiteral("+48600100200"), QStringLiteral("Alarm strefa 1"));
            sim->addSms(QStringLiteral("+48600100201"), QStringLiteral("Grüße aus Köln, strefa ó"));
        } else if (s == QLatin1String("haslosys")) {
            // The whole state is copied, one field is changed, and it is written back, so every
            // other field keeps its value.
            StanUrzadzenia st = sim->state();
            st.hasloSystemowe = hasloSystemowe;
            sim->setState(st);
        } else
            QFAIL(qPrintable(QStringLiteral("unknown starting point ") + s));
    }
}

void TstSimProtokol::odpowiedz_data()
{
    QTest::addColumn<QString>("stan");
    QTest::addColumn<QByteArray>("zadanie");
    QTest::addColumn<QStringList>("oczekiwane"); // each must match; the first ends the wait
    QTest::addColumn<QString>("zakazane");       // must not match

    using namespace wzorce;
    // In the input-text rows a request is I, two digits, fs, the text, then gs. Each of fs and gs
    // is a single byte.
    const QByteArray fs = "\x1c", gs = "\x1e";
    // Shorthand that keeps each row on one line. The first argument becomes the row's data tag.
    auto r = [](const char *nazwa, const QString &stan, const QByteArray &z, const QStringList &o,
                const QString &zak) { QTest::newRow(nazwa) << stan << z << o << zak; };

    // Modem handshake
    r("AT", "", "AT\r", {ok}, blad);
    r("AT lower case", "", "at\r", {ok}, blad);
    // A second pattern pins the exact card state inside a general cpin reply.
    r("CPIN? ready", "", "AT+CPIN?\r", {cpin, "\\+CPIN: READY\r\n"}, cme);
    r("CPIN? waits for PIN", "pin", "AT+CPIN?\r", {cpin, "\\+CPIN: SIM PIN\r\n"}, "READY");
    r("CPIN? no card", "brak", "AT+CPIN?\r", {cpin, "SIM not inserted"}, "READY");
    // While the card waits for a PIN, PUK 12345678 with a new PIN is accepted. A different PUK, or
    // an empty new PIN, gets cme.
    r("CPIN= right PUK", "pin", "AT+CPIN=12345678,4321\r", {cpin}, cme);
    r("CPIN= wrong PUK", "pin", "AT+CPIN=11111111,4321\r", {cme}, cpin);
    r("CPIN= PUK, no new PIN", "pin", "AT+CPIN=12345678,\r", {cme}, cpin);
    r("CPIN= no card", "brak", "AT+CPIN=12345678,4321\r", {cpin, "SIM not inserted"}, "OK");
    // PIN: requires configuration access. With a waiting card only 1234 unlocks it, and outside
    // configuration it gets blad.
    r("PIN: kept", "konfig", "PIN:1234;", {cpin}, cme);
    r("PIN: unlocks waiting card", "konfig pin", "PIN:1234;", {cpin}, cme);
    r("PIN: wrong for waiting card", "konfig pin", "PIN:9999;", {cme}, cpin);
    r("PIN: outside configuration", "", "PIN:1234;", {blad}, ok);
    r("CSQ", "", "AT+CSQ\r", {csq}, blad);

    // Configuration access
    r("DOST enter", "", "DOST:1,tajne;", {ok}, blad);
    // Wrong and empty passwords are both refused, and the reply must not also contain ok.
    r("DOST enter wrong password", "", "DOST:1,zle;", {blad}, ok);
    r("DOST enter empty password", "", "DOST:1,;", {blad}, ok);
    r("DOST leave", "konfig", "DOST:0,tajne;", {ok}, blad);
    r("HASLO change", "", "HASLO:tajne,nowe;", {ok}, blad);
    r("HASLO wrong old", "", "HASLO:zle,nowe;", {blad}, ok);
    r("HASLO new with quote", "", "HASLO:tajne,a\"b;", {blad}, ok);

    // Reads
    r("WERSJA", "", "WERSJA;", {wersja}, blad);
    r("CONFIG", "konfig", "CONFIG", {config()}, blad);
    // The forbidden pattern is the full CONFIG pattern. A refusal followed by the configuration
    // would still fail the row.
    r("CONFIG outside configuration", "", "CONFIG", {blad}, config());
    r("KODY", "konfig", "KODY", {kody()}, blad);
    r("KODY outside configuration", "", "KODY", {blad}, kody());

    // Writes
    r("TEL write", "konfig", "TEL2:+48600100200,AKT:1,IO:10100;", {zapisTelefonu}, blad);
    // A number of "+" alone with an empty IO field is accepted. Thirteen digits, or recipient 6,
    // is refused.
    r("TEL write empty number", "konfig", "TEL5:+,AKT:0,IO:;", {zapisTelefonu}, blad);
    r("TEL write 13 digits", "konfig", "TEL1:+4860010020012,AKT:1,IO:00000;", {blad}, zapisTelefonu);
    r("TEL write recipient 6", "konfig", "TEL6:+48600100200,AKT:1,IO:00000;", {blad}, zapisTelefonu);
    r("TEL write outside configuration", "", "TEL1:+48600100200,AKT:1,IO:00000;", {blad}, zapisTelefonu);
    // The confirmation pattern is built with the same flag digit that was sent. Unknown code 999
    // is refused, and no reply may contain "zmieniona".
    r("event code on", "konfig", "TEL3,210,1;", {zapisKodu('1')}, blad);
    r("event code off", "konfig", "TEL1,015,0;", {zapisKodu('0')}, blad);
    r("event code unknown", "konfig", "TEL1,999,1;", {blad}, "zmieniona");
    r("event code outside configuration", "", "TEL1,015,0;", {blad}, "zmieniona");
    // The second pattern also requires the confirmation to end in CR LF. The Latin-1 row sends
    // bytes above 0x7f as they are.
    r("input text", "konfig", "I45" + fs + "Po?ar strefa A" + gs, {zapisTekstu, zapisTekstu + "\r\n"}, blad);
    r("input text Latin-1", "konfig", "I11" + fs + "Po\xf3\xb3" + gs, {zapisTekstu}, blad);
    r("input text empty", "konfig", "I55" + fs + gs, {zapisTekstu}, blad);
    // A text is refused for CR LF inside it, an fs byte inside it, input digit 6, or 161
    // characters.
    r("input text with line break", "konfig", "I11" + fs + "a\r\nb" + gs, {blad}, zapisTekstu);
    r("input text with 0x1C", "konfig", "I11" + fs + "a" + fs + "b" + gs, {blad}, zapisTekstu);
    r("input text input 6", "konfig", "I61" + fs + "a" + gs, {blad}, zapisTekstu);
    r("input text 161 chars", "konfig", "I11" + fs + QByteArray(161, 'x') + gs, {blad}, zapisTekstu);
    r("input text outside configuration", "", "I11" + fs + "a" + gs, {blad}, zapisTekstu);
    r("ILE OKNO", "konfig", "ILE:25,OKNO:1;", {zapisLimitu}, blad);
    // OKNO 7 is refused. OKNO 1 here and 6 in the write-and-read rows are accepted.
    r("ILE OKNO 7", "konfig", "ILE:25,OKNO:7;", {blad}, zapisLimitu);
    r("ILE OKNO outside configuration", "", "ILE:25,OKNO:1;", {blad}, zapisLimitu);

    // SMS languages
    r("JEZYKI", "", "JEZYKI", {jezyki, "\r\nEOF3"}, blad);
    // JEZYK:2 is accepted and JEZYK:3 is refused as beyond the list. Both need configuration
    // access.
    r("JEZYK", "konfig", "JEZYK:2;", {ok}, blad);
    r("JEZYK beyond list", "konfig", "JEZYK:3;", {blad}, ok);
    r("JEZYK outside configuration", "", "JEZYK:1;", {blad}, ok);

    // Script control
    r("WYLACZ", "konfig", "WYLACZ", {wylacz}, bladCme);
    // Outside configuration WYLACZ gets bladCme, not the blad used by the other configuration-only
    // requests.
    r("WYLACZ outside configuration", "", "WYLACZ", {bladCme}, wylacz);
    // The name may be quoted or plain. Every row starts fresh, so the quoted p.pyc in the query
    // row comes from the starting state.
    r("ESCRIPT set quoted", "", "AT#ESCRIPT=\"p.pyc\"\r", {ok}, bladCme);
    r("ESCRIPT set plain", "", "AT#ESCRIPT=p.pyc\r", {ok}, bladCme);
    r("ESCRIPT clear", "", "AT#ESCRIPT=\"\"\r", {ok}, bladCme);
    r("ESCRIPT query", "", "AT#ESCRIPT?\r", {escriptPytanie, "\"p.pyc\""}, bladCme);
    r("EXECSCR", "", "AT#EXECSCR\r", {ok}, bladCme);
    // With no system password set, FILEPWD 1 gets ok. After haslosys only "sys1" does, and DSCRIPT
    // and LSCRIPT are refused.
    r("FILEPWD 1 no password set", "", "AT#FILEPWD=1,\"tajne\"\r", {ok}, zleHasloSystemowe);
    r("FILEPWD 1 right", "haslosys", "AT#FILEPWD=1,\"sys1\"\r", {ok}, zleHasloSystemowe);
    r("FILEPWD 1 wrong", "haslosys", "AT#FILEPWD=1,\"zle\"\r", {zleHasloSystemowe}, ok);
    r("FILEPWD 2 right", "haslosys", "AT#FILEPWD=2,\"sys1\",\"\"\r", {ok}, zleHasloSystemowe);
    r("FILEPWD 2 wrong", "haslosys", "AT#FILEPWD=2,\"zle\",\"\"\r", {zleHasloSystemowe}, ok);
    // kody.txt exists in the starting state and brak.txt does not.
    r("DSCRIPT", "", "AT#DSCRIPT=\"kody.txt\"\r", {ok}, blad);
    r("DSCRIPT missing file", "", "AT#DSCRIPT=\"brak.txt\"\r", {blad}, ok);
    r("DSCRIPT protected", "haslosys", "AT#DSCRIPT=\"kody.txt\"\r", {blad}, ok);
    r("LSCRIPT", "", "AT#LSCRIPT\r", {lscript, "p\\.pyc"}, blad);
    r("LSCRIPT protected", "haslosys", "AT#LSCRIPT\r", {blad}, ok);

    // SMS
    r("CMGS phase 1", "", "AT+CMGS=48600100200\r", {cmgsZacheta}, bladCme);
    r("CMGS no card", "brak", "AT+CMGS=48600100200\r", {bladCme}, cmgsZacheta);
    r("CMGS card waits for PIN", "pin", "AT+CMGS=48600100200\r", {bladCme}, cmgsZacheta);
    r("CMGS no number", "", "AT+CMGS=\r", {bladCme}, cmgsZacheta);
    r("CMGL empty store", "", "AT+CMGL=\"ALL\"\r", {cmgl}, bladCme);
    r("CMGL two messages", "sms", "AT+CMGL=\"ALL\"\r", {cmgl, "\\+CMGL: 2,"}, bladCme);
    r("CMGL no card", "brak", "AT+CMGL=\"ALL\"\r", {bladCme}, ok);
    r("CMGD one", "sms", "AT+CMGD=1,0\r", {ok}, bladCme);
    // Index 7 is refused while only two messages are stored. The second field 4 deletes all of
    // them, as the listing test shows.
    r("CMGD missing index", "sms", "AT+CMGD=7,0\r", {bladCme}, ok);
    r("CMGD all", "sms", "AT+CMGD=1,4\r", {ok}, bladCme);

    // Unknown and malformed
    r("unknown AT", "", "ATZZ\r", {blad}, ok);
    r("unknown word", "", "HELLO", {blad}, ok);
    r("half a request", "", "CONF", {blad}, ok);
    r("DOST without ;", "", "DOST:1,tajne", {blad}, ok);
}

void TstSimProtokol::odpowiedz()
{
    QFETCH(QString, stan);
    QFETCH(QByteArray, zadanie);
    QFETCH(QStringList, oczekiwane);
    QFETCH(QString, zakazane);

    przygotuj(stan);
    // Drops anything already received, so the reply holds only this request's answer.
    port.readAll();
    // The wait ends at the first expected pattern. The other patterns and the forbidden one are
    // checked against the same bytes, so they must already be there by then.
    const QByteArray odp = wymien(zadanie, oczekiwane.first());
    for (const QString &w : qAsConst(oczekiwane))
        QVERIFY2(pasuje(w, odp), qPrintable(QStringLiteral("%1 not in %2").arg(w, QString::fromUtf8(odp))));
    QVERIFY2(!pasuje(zakazane, odp), qPrintable(QString::fromUtf8(odp)));
}

void TstSimProtokol::wysylanieSms()
{
    // After the prompt the text goes out as raw bytes ending in 0x1a. sentSms stores the number as
    // sent and the text decoded, so byte 0xf3 reads back as ó.
    QVERIFY(pasuje(wzorce::cmgsZacheta, wymien("AT+CMGS=48600100200\r", wzorce::cmgsZacheta)));
    const QByteArray odp = wymien("Test \xf3\x1a", wzorce::cmgsWyslany);
    QVERIFY2(pasuje(wzorce::cmgsWyslany, odp), odp.constData());
    QCOMPARE(sim->sentSms().size(), 1);
    QCOMPARE(sim->sentSms().first().first, QStringLiteral("48600100200"));
    QCOMPARE(sim->sentSms().first().second, QStringLiteral("Test ó"));

    // An empty message is the single byte Ctrl-Z; ESC cancels without sending.
    QVERIFY(pasuje(wzorce::cmgsZacheta, wymien("AT+CMGS=48600100200\r", wzorce::cmgsZacheta)));
    QVERIFY(pasuje(wzorce::cmgsWyslany, wymien("\x1a", wzorce::cmgsWyslany)));
    QVERIFY(pasuje(wzorce::cmgsZacheta, wymien("AT+CMGS=48600100200\r", wzorce::cmgsZacheta)));
    // After ESC the reply must not match cmgsWyslany. The count stays at 2 because the empty
    // message counts.
    QVERIFY(!pasuje(wzorce::cmgsWyslany, wymien("abc\x1b", wzorce::ok)));
    QCOMPARE(sim->sentSms().size(), 2);
    // The prompt is over: the next line is a command again.
    QVERIFY(pasuje(wzorce::ok, wymien("AT\r", wzorce::ok)));
}

void TstSimProtokol::listaSmsMaWpisyDoRozebrania()
{
    przygotuj(QStringLiteral("sms"));
    const QByteArray bajty = wymien("AT+CMGL=\"ALL\"\r", wzorce::cmgl);
    // The store holds bytes and lists them as they are: Latin-1, not UTF-8.
    QVERIFY(bajty.contains("K\xF6ln, strefa \xF3\r\n"));
    const QString tekst = QString::fromLatin1(bajty);
    QStringList czesci = tekst.split(QStringLiteral("+CMGL: "), Qt::SkipEmptyParts);
    QCOMPARE(czesci.size(), 3); // what precedes the first entry, then two entries
    czesci.removeFirst();
    // wpisCmgl captures the whole entry in group 1 and the index in group 2, as the checks below
    // use them.
    const QRegularExpression wpis(wzorce::wpisCmgl);
    QRegularExpressionMatch m = wpis.match(czesci.at(0));
    QVERIFY(m.hasMatch());
    QCOMPARE(m.captured(2), QStringLiteral("1"));
    QVERIFY(m.captured(1).contains(QStringLiteral("\"+48600100200\"")));
    // The text is on its own line, between CR LF pairs, inside the same entry as the header.
    QVERIFY(m.captured(1).contains(QStringLiteral("\r\nAlarm strefa 1\r\n")));
    m = wpis.match(czesci.at(1));
    QVERIFY(m.hasMatch());
    QCOMPARE(m.captured(2), QStringLiteral("2"));
    QVERIFY(m.captured(1).contains(QStringLiteral("Grüße aus Köln, strefa ó")));
    // Listing marks received messages read, and the store keeps that.
    for (const SmsUrzadzenia &s : sim->smsStore())
        QCOMPARE(s.status, QStringLiteral("REC READ"));
    // The status reached the state file too, not just the in-memory store.
    QCOMPARE(sim->stateOnDisk().sms.first().status, QStringLiteral("REC READ"));

    // Deleting index 1 leaves one message, and field 4 empties the store. An empty listing is then
    // just CR LF OK CR LF.
    QVERIFY(pasuje(wzorce::ok, wymien("AT+CMGD=1,0\r", wzorce::ok)));
    QCOMPARE(sim->smsStore().size(), 1);
    QVERIFY(pasuje(wzorce::ok, wymien("AT+CMGD=1,4\r", wzorce::ok)));
    QVERIFY(sim->smsStore().isEmpty());
    QVERIFY(pasuje(QStringLiteral("^\r\nOK\r\n$"), wymien("AT+CMGL=\"ALL\"\r", wzorce::cmgl)));
}

void TstSimProtokol::zapisWidacWOdczycie_data()
{
    QTest::addColumn<QByteArray>("zapis");
    QTest::addColumn<QString>("potwierdzenie");
    QTest::addColumn<QByteArray>("odczyt");
    QTest::addColumn<QString>("widac");

    // Each row writes inside configuration, then reads CONFIG or KODY and looks for the text as
    // the device stores it.
    QTest::newRow("TEL") << QByteArray("TEL2:+48600100200,AKT:1,IO:10100;") << wzorce::zapisTelefonu
                         << QByteArray("CONFIG") << QStringLiteral("TEL2:+48600100200,AKT:1,IO:10100;");
    // The short IO field "11" reads back padded with zeros to five digits: 11000.
    QTest::newRow("TEL short IO") << QByteArray("TEL4:+123,AKT:0,IO:11;") << wzorce::zapisTelefonu
                                  << QByteArray("CONFIG") << QStringLiteral("TEL4:+123,AKT:0,IO:11000;");
    QTest::newRow("ILE OKNO") << QByteArray("ILE:7,OKNO:6;") << wzorce::zapisLimitu << QByteArray("CONFIG")
                              << QStringLiteral("ILE:7,OKNO:6;");
    // PIN, JEZYK and HASLO follow other fields, so they are looked for with a leading ;. In the
    // HASLO row, ;HASLO:inne; must be followed by CR LF.
    QTest::newRow("PIN") << QByteArray("PIN:4321;") << wzorce::ok << QByteArray("CONFIG")
                         << QStringLiteral(";PIN:4321;");
    QTest::newRow("JEZYK") << QByteArray("JEZYK:1;") << wzorce::ok << QByteArray("CONFIG")
                           << QStringLiteral(";JEZYK:1;");
    QTest::newRow("HASLO") << QByteArray("HASLO:tajne,inne;") << wzorce::ok << QByteArray("CONFIG")
                           << QStringLiteral(";HASLO:inne;\r\n");
    // The bytes the tool wrote come back unchanged, as a device returns them.
    QTest::newRow("input text") << QByteArray("I34\x1cPo\xbf"
                                              "ar \xf3sma\x1e")
                                << wzorce::zapisTekstu << QByteArray("CONFIG")
                                << QStringLiteral("I34\x1cPo¿ar ósma\x1e");
    // KODY lists every code for recipient 5 with its flag, and only 215 reads 1 after the write.
    QTest::newRow("event code") << QByteArray("TEL5,215,1;") << wzorce::zapisKodu('1') << QByteArray("KODY")
                                << QStringLiteral(
                                       "TEL5:008-0,009-0,010-0,011-0,012-0,013-0,014-0,015-0,016-0,"
                                       "017-0,018-0,019-0,020-0,021-0,210-0,214-0,215-1;\r\n");
}

void TstSimProtokol::zapisWidacWOdczycie()
{
    QFETCH(QByteArray, zapis);
    QFETCH(QString, potwierdzenie);
    QFETCH(QByteArray, odczyt);
    QFETCH(QString, widac);

    przygotuj(QStringLiteral("konfig"));
    QVERIFY(pasuje(potwierdzenie, wymien(zapis, potwierdzenie)));
    // The read is chosen by its bytes. Anything other than CONFIG is checked against the kody
    // pattern.
    const QString wzor = odczyt == "CONFIG" ? wzorce::config() : wzorce::kody();
    const QByteArray odp = wymien(odczyt, wzor);
    QVERIFY2(pasuje(wzor, odp), odp.constData());
    // Decoding as Latin-1 maps each byte above 0x7f to one character, matching the row's expected
    // text.
    QVERIFY2(QString::fromLatin1(odp).contains(widac), odp.constData());
}

void TstSimProtokol::wylaczonaAplikacjaMilczyDoExecscr()
{
    przygotuj(QStringLiteral("konfig"));
    QVERIFY(pasuje(wzorce::wylacz, wymien("WYLACZ", wzorce::wylacz)));
    // A stopped application answers nothing, not even a refusal; the modem still does.
    port.write("DOST:1,tajne;");
    // Nothing may arrive within 600 ms for DOST, or within 400 ms for WERSJA.
    QCOMPARE(SimHarness::collect(port, 600), QByteArray());
    port.write("WERSJA;");
    QCOMPARE(SimHarness::collect(port, 400), QByteArray());
    QVERIFY(pasuje(wzorce::ok, wymien("AT\r", wzorce::ok)));
    // Only AT#EXECSCR brings the application back. The DOST sent before WYLACZ no longer counts.
    QVERIFY(pasuje(wzorce::ok, wymien("AT#EXECSCR\r", wzorce::ok)));
    // Started again, it wants the password before configuration.
    QVERIFY(pasuje(wzorce::blad, wymien("CONFIG", wzorce::blad)));
    QVERIFY(pasuje(wzorce::ok, wymien("DOST:1,tajne;", wzorce::ok)));
    QVERIFY(pasuje(wzorce::config(), wymien("CONFIG", wzorce::config())));
}

void TstSimProtokol::zlyPinTrzyRazyBlokujeKarte()
{
    // The card is set directly, not through przygotuj. Three wrong PINs each get cme, and after
    // that the card reports SIM PUK. PUK 12345678 with new PIN 2468 then makes it READY, and 2468
    // is written to the state file.
    sim->setSimCard(StanKartySim::CzekaNaPin);
    for (int i = 0; i < 3; ++i)
        QVERIFY(pasuje(wzorce::cme, wymien("AT+CPIN=0000\r", wzorce::cme)));
    QVERIFY(pasuje(QStringLiteral("\\+CPIN: SIM PUK\r\n"), wymien("AT+CPIN?\r", wzorce::cpin)));
    QVERIFY(pasuje(wzorce::cpin, wymien("AT+CPIN=12345678,2468\r", wzorce::cpin)));
    QVERIFY(pasuje(QStringLiteral("READY"), wymien("AT+CPIN?\r", wzorce::cpin)));
    QCOMPARE(sim->stateOnDisk().pinKarty, QStringLiteral("2468"));
}

QTEST_GUILESS_MAIN(TstSimProtokol)
#include "tst_simprotokol.moc"
