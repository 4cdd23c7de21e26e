/*
 * Runs protocol commands and helpers with the English catalogue installed for the whole
 * application, and checks which texts come out English and which stay Polish. The translator is
 * loaded once in initTestCase and stays in force for every later function. Each data row pairs a
 * command with a raw modem reply and the expected value and log line of the last result item.
 * Other functions check the closing item that the configuration and event-code reads append, plus
 * the event names and a frame-check message.
 */
#include "osadzanie.h"

#include "c_at_cmgd.h"
#include "c_at_cmgl.h"
#include "c_at_cmgs.h"
#include "c_at_escript.h"
#include "c_at_execscr.h"
#include "c_at_filepwd.h"
#include "c_dost_haslo.h"
#include "c_wylacz.h"
#include "c_wypisz_jezyki.h"
#include "c_zmien_jezyk_sms.h"
#include "cdawajkodyzdarzen.h"
#include "cdawajkonfig.h"
#include "czapodajileokno.h"
#include "czapodajiosms.h"
#include "czapodajkodzdarzenia.h"
#include "czapodajtelefon.h"
#include "kontrolaramki.h"
#include "zdarzenie.h"

#include <QTranslator>
#include <QtTest>

// The protocol's texts under the English catalogue, as the program loads it:
// a text whose context or source does not match the code stays Polish.
class TstTlumaczeniaProtokolu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void komunikaty_data();
    void komunikaty();
    void koniecOdczytow();
    void nazwyZdarzenIKontrola();

private:
    // A member rather than a local, so the installed translator outlives initTestCase and serves
    // every test function.
    QTranslator tlumacz;
};

// Both steps must pass. A failing initTestCase stops QtTest from running the rest, so no row is
// ever checked against untranslated text.
void TstTlumaczeniaProtokolu::initTestCase()
{
    // QTranslator adds the .qm suffix when it looks up the base name in the resource directory.
    QVERIFY(tlumacz.load(QStringLiteral("rirerida2_en"), QStringLiteral(":/tlumoczenia")));
    QVERIFY(QCoreApplication::installTranslator(&tlumacz));
}

void TstTlumaczeniaProtokolu::komunikaty_data()
{
    // Each row builds a fresh command object, so state left by one row's parsing cannot reach
    // another.
    QTest::addColumn<PolecenieWsk>("polecenie");
    QTest::addColumn<QString>("odpowiedz");
    QTest::addColumn<QString>("wartosc");
    QTest::addColumn<QString>("komunikat");
    // Of the rows given an empty reply, all but ILE/OKNO expect an error or no-response line.
    QTest::newRow("IO SMS błąd") << PolecenieWsk(new CZapodajIOSMS(1, 1, QString())) << QString() << QString()
                                 << QStringLiteral("IO SMS configuration errror.");
    // The same command with a reply naming code 009 instead is expected to give the error line, so
    // the code named in the reply decides the outcome.
    QTest::newRow("kod zdarzenia") << PolecenieWsk(new CZapodajKodZdarzenia(1, 0, true))
                                   << QStringLiteral("Konfiguracja kodu 008 zmieniona na 1\r\n") << QString()
                                   << QStringLiteral("Event code setting OK.");
    // The value is the count after EOF in the reply: "EOF3" gives "3" and the plural message.
    QTest::newRow("3 języki") << PolecenieWsk(new C_Wypisz_Jezyki) << QStringLiteral("a\r\nEOF3")
                              << QStringLiteral("3") << QStringLiteral("Read 3 available message languages.");
    // One language must take the singular form, so the catalogue's plural handling is checked
    // along with the count.
    QTest::newRow("1 język") << PolecenieWsk(new C_Wypisz_Jezyki) << QStringLiteral("a\r\nEOF1")
                             << QStringLiteral("1") << QStringLiteral("Read 1 available message language.");
    // The controller looks for the Polish value; only the log line is translated.
    QTest::newRow("WYLACZ") << PolecenieWsk(new C_WYLACZ) << QStringLiteral("# restore sys.stderr\n\r")
                            << QStringLiteral("Skrypt wyłączony")
                            << QStringLiteral("Shutdown OK - terminating application.");
    // Both the value and the message stay Polish, following the class rule for texts with no
    // matching English entry.
    QTest::newRow("FILEPWD zostaje po polsku")
        << PolecenieWsk(new C_AT_FILEPWD(true, QString())) << QStringLiteral("\r\nOK\r\n")
        << QStringLiteral("FILEPWD OK") << QStringLiteral("Hasło systemowe OK.");
    // The prompt reply for part 1 of a multipart send. Its value stays Polish while the progress
    // line is translated.
    QTest::newRow("CMGS") << PolecenieWsk(new C_AT_CMGS(QString(), QString(), 1)) << QStringLiteral("\r\n> ")
                          << QStringLiteral("Nr adresata SMS OK")
                          << QStringLiteral("Transmitting message part 1/2 OK");
    QTest::newRow("DOST") << PolecenieWsk(new C_DOST_Haslo(true, QStringLiteral("x"), 1))
                          << QStringLiteral("\r\nOK\r\n") << QStringLiteral("Haslo OK")
                          << QStringLiteral("Password accepted.");
    // The TEL and IO SMS rows take a Polish confirmation line from the device as the reply and
    // expect an empty value.
    QTest::newRow("TEL") << PolecenieWsk(new CZapodajTelefon(1, QString(), true, QString()))
                         << QStringLiteral("Konfiguracja TEL zmieniona\r\n") << QString()
                         << QStringLiteral("Recipient profile modified.");
    // Same command as above, but with an empty reply: the error line takes the place of the
    // confirmation.
    QTest::newRow("TEL błąd") << PolecenieWsk(new CZapodajTelefon(1, QString(), true, QString())) << QString()
                              << QString() << QStringLiteral("Recipient profile configuration ERROR.");
    QTest::newRow("IO SMS") << PolecenieWsk(new CZapodajIOSMS(1, 1, QString()))
                            << QStringLiteral("Konfiguracja wejscia zmieniona\r\n") << QString()
                            << QStringLiteral("SMS configuration modified.");
    // Unlike the other rows with an empty reply, this one expects the OK line.
    QTest::newRow("ILE/OKNO") << PolecenieWsk(new CZapodajIleOkno(25, 1)) << QString() << QString()
                              << QStringLiteral("SMS quantity/time setting OK.");
    QTest::newRow("kod zdarzenia błąd") << PolecenieWsk(new CZapodajKodZdarzenia(1, 0, true))
                                        << QStringLiteral("Konfiguracja kodu 009 zmieniona na 1\r\n")
                                        << QString() << QStringLiteral("Event code:ERROR.");
    // The value of a language change stays Polish; its failure line has no English entry.
    QTest::newRow("JEZYK") << PolecenieWsk(new C_Zmien_Jezyk_SMS(1)) << QStringLiteral("\r\nOK\r\n")
                           << QStringLiteral("Jezyk SMSów zmieniony.")
                           << QStringLiteral("Messages language altered.");
    QTest::newRow("JEZYK błąd") << PolecenieWsk(new C_Zmien_Jezyk_SMS(1)) << QString()
                                << QStringLiteral("Błąd zmiany języka (brak pliku?).")
                                << QStringLiteral("Jezyk SMSów zmieniony - ERROR.");
    QTest::newRow("7 języków") << PolecenieWsk(new C_Wypisz_Jezyki) << QStringLiteral("a\r\nEOF7")
                               << QStringLiteral("7")
                               << QStringLiteral("Read 7 available message languages.");
    // With no reply, the value is a Polish no-response marker and only the log line is English.
    // The ESCRIPT and EXECSCR pairs below follow the same pattern.
    QTest::newRow("WYLACZ brak") << PolecenieWsk(new C_WYLACZ) << QString()
                                 << QStringLiteral("BRAK ODPOWIEDZI WYLACZ")
                                 << QStringLiteral("Shutdown - no response");
    // The one script value that is translated.
    QTest::newRow("ESCRIPT") << PolecenieWsk(new C_AT_ESCRIPT(QString(), 0)) << QStringLiteral("\r\nOK\r\n")
                             << QStringLiteral("Application inactive")
                             << QStringLiteral("ESCRIPT OK. Application inactive.");
    QTest::newRow("ESCRIPT brak") << PolecenieWsk(new C_AT_ESCRIPT(QString(), 1)) << QString()
                                  << QStringLiteral("BRAK ODPOWIEDZI ESCRIPT")
                                  << QStringLiteral("ESCRIPT no response.");
    QTest::newRow("EXECSCR") << PolecenieWsk(new C_AT_EXECSCR) << QStringLiteral("\r\nOK\r\n")
                             << QStringLiteral("Skrypt uruchomiony")
                             << QStringLiteral("EXECSCR OK. Application has been launched.");
    QTest::newRow("EXECSCR brak") << PolecenieWsk(new C_AT_EXECSCR) << QString()
                                  << QStringLiteral("BRAK ODPOWIEDZI #EXECSCR")
                                  << QStringLiteral("EXECSCR no response.");
    // Part 2 of 2 gets the final +CMGS reply followed by OK, and its value is empty.
    QTest::newRow("CMGS 2, ostatni") << PolecenieWsk(new C_AT_CMGS(QString(), QString(), 2))
                                     << QStringLiteral("\r\n+CMGS: 1\r\n\r\nOK\r\n") << QString()
                                     << QStringLiteral("Transmitting message part 2/2 OK");
    QTest::newRow("CMGL") << PolecenieWsk(new C_AT_CMGL) << QStringLiteral("\r\nOK\r\n") << QString()
                          << QStringLiteral("CMGL OK.");
    // The CMGD failure keeps its Polish value and translates only the message.
    QTest::newRow("CMGD błąd") << PolecenieWsk(new C_AT_CMGD(1, false)) << QString()
                               << QStringLiteral("ERROR ODBIORU CMGD") << QStringLiteral("CMGD ERROR.");
}

// Only the last result item is compared; earlier items are not checked here.
void TstTlumaczeniaProtokolu::komunikaty()
{
    QFETCH(PolecenieWsk, polecenie);
    QFETCH(QString, odpowiedz);
    QFETCH(QString, wartosc);
    QFETCH(QString, komunikat);
    // The item that carries the status-log line: the last one.
    const QVector<WynikPolecenia> w = wynikiDla(*polecenie, odpowiedz);
    // Guards the last() calls below, which need a non-empty vector.
    QVERIFY(!w.isEmpty());
    QCOMPARE(w.last().wartosc, wartosc);
    QCOMPARE(w.last().komunikat, komunikat);
}

// Feeds each read a list of zeros and checks only the message on the item appended after the data.
void TstTlumaczeniaProtokolu::koniecOdczytow()
{
    // The reads report their end on an extra last item.
    QStringList wartosci;
    // The configuration read gets 45 values; the event-code read gets just the first five of the
    // same list.
    for (int i = 0; i < 45; ++i)
        wartosci << QStringLiteral("0");
    CdawajKonfig konfig;
    QCOMPARE(konfig.dawajWyniki(wartosci).last().komunikat, QStringLiteral("Telephones configuration read."));
    CDawajKodyZdarzen kody;
    QCOMPARE(kody.dawajWyniki(wartosci.mid(0, 5)).last().komunikat,
             QStringLiteral("Downloaded event configuration."));
}

void TstTlumaczeniaProtokolu::nazwyZdarzenIKontrola()
{
    // The name list must hold one entry per event, indexed by the event constants.
    const QStringList nazwy = nazwyZdarzen();
    QCOMPARE(nazwy.size(), kLiczbaZdarzen);
    QCOMPARE(nazwy.at(ZOdblokowanie), QStringLiteral("Enablament"));
    QCOMPARE(nazwy.at(ZPotwierdzenie), QStringLiteral("Acknowledgement"));
    // For a number containing a letter, the frame check puts the given label first and then the
    // translated rule.
    QCOMPARE(KontrolaRamki::sprawdzTelefon(QStringLiteral("12a"), QStringLiteral("Phone 2")),
             QStringLiteral("Phone 2: the number may contain digits only."));
}

QTEST_GUILESS_MAIN(TstTlumaczeniaProtokolu)
#include "tst_tlumaczeniaprotokolu.moc"
