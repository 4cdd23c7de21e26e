/*
 * Checks, byte for byte, what command objects put on the wire: configuration writes, reads and
 * access, modem scripts, and SMS sending, listing and deleting. Each byte table starts with the
 * two columns from kolumnyBajtow, and its test slot compares them through sprawdzBajty; the SMS
 * table adds a prompt column after them. A separate table checks each listed command's wait time,
 * its access and time-out flags, the soundness of its patterns and its lack of a parent. One test
 * reads back what an event-code command stored.
 */
#include "c_at_cmgd.h"
#include "c_at_cmgl.h"
#include "c_at_cmgs.h"
#include "c_at_dscript.h"
#include "c_at_escript.h"
#include "c_at_execscr.h"
#include "c_at_filepwd.h"
#include "c_at_lscript.h"
#include "c_dost_haslo.h"
#include "c_wylacz.h"
#include "c_wypisz_jezyki.h"
#include "c_zmien_jezyk_sms.h"
#include "c_zmienhaslo.h"
#include "cdawajkodyzdarzen.h"
#include "cdawajkonfig.h"
#include "cdawajwersjeskryptu.h"
#include "czapodajileokno.h"
#include "czapodajiosms.h"
#include "czapodajkodzdarzenia.h"
#include "czapodajtelefon.h"
#include "zdarzenie.h"

#include <QRegularExpression>
#include <QtTest>

namespace
{
// What a command does to the modem's "> " prompt.
enum Zacheta { ZBrak, ZZostawia, ZOdpowiada };
} // namespace

// What each command puts on the wire, byte for byte, and how long it waits.
class TstRozkazy : public QObject
{
    Q_OBJECT

private slots:
    // Each _data slot fills the table its twin runs row by row; kodZdarzeniaPamietaCoWyslal has no
    // table.
    void zapisyKonfiguracji_data();
    void zapisyKonfiguracji();
    void odczytyIDostep_data();
    void odczytyIDostep();
    void skrypty_data();
    void skrypty();
    void sms_data();
    void sms();
    void czasyIFlagi_data();
    void czasyIFlagi();
    void kodZdarzeniaPamietaCoWyslal();

private:
    void kolumnyBajtow();
    void sprawdzBajty();
};

// Every byte table must call this first, since sprawdzBajty fetches both columns by name.
void TstRozkazy::kolumnyBajtow()
{
    QTest::addColumn<PolecenieWsk>("polecenie");
    QTest::addColumn<QByteArray>("bajty");
}

// Compares exactly, so an extra terminator or a missing byte fails the row.
void TstRozkazy::sprawdzBajty()
{
    QFETCH(PolecenieWsk, polecenie);
    QFETCH(QByteArray, bajty);
    QCOMPARE(polecenie->rozkaz, bajty);
}

void TstRozkazy::zapisyKonfiguracji_data()
{
    kolumnyBajtow();
    // The number gets a leading "+" and the activity flag becomes 1 or 0, followed by the IO
    // string as given. An empty number still sends the bare "+".
    QTest::newRow("TEL2 aktywny IO 10100")
        << PolecenieWsk(new CZapodajTelefon(2, QStringLiteral("48600100200"), true, QStringLiteral("10100")))
        << QByteArray("TEL2:+48600100200,AKT:1,IO:10100;");
    QTest::newRow("TEL5 nieaktywny, pusty")
        << PolecenieWsk(new CZapodajTelefon(5, QString(), false, QStringLiteral("00000")))
        << QByteArray("TEL5:+,AKT:0,IO:00000;");
    // The field is "I" followed by the second argument, then the first, so (5, 4) gives "I45" and
    // (2, 1) gives "I12"; the text is framed by 0x1C and 0x1E. A letter outside Latin-1 loses its
    // mark, turning "ż" into "z". Other characters outside Latin-1 are dropped, so the dash leaves
    // two spaces. Latin-1 letters go as their single byte.
    QTest::newRow("I45 z polską literą spoza Latin-1")
        << PolecenieWsk(new CZapodajIOSMS(5, 4, QStringLiteral("Pożar strefa A")))
        << QByteArray("I45\x1CPozar strefa A\x1E");
    QTest::newRow("I45 ze znakiem spoza Latin-1")
        << PolecenieWsk(new CZapodajIOSMS(5, 4, QStringLiteral("Strefa – A")))
        << QByteArray("I45\x1CStrefa  A\x1E");
    QTest::newRow("I12 z literą z Latin-1")
        << PolecenieWsk(new CZapodajIOSMS(2, 1, QStringLiteral("Próba ó")))
        << QByteArray("I12\x1CPr\xF3"
                      "ba \xF3\x1E");
    // A character outside the BMP is dropped whole, both UTF-16 halves, with no stray byte left
    // behind.
    QTest::newRow("I33 znak spoza BMP pominięty w całości")
        << PolecenieWsk(new CZapodajIOSMS(3, 3, QStringLiteral("a\U0001F525b")))
        << QByteArray("I33\x1C"
                      "ab\x1E");
    // A "%1" in the text reaches the wire untouched and is never filled in as a format argument.
    QTest::newRow("I11 tekst z %1 nie jest podstawiany")
        << PolecenieWsk(new CZapodajIOSMS(1, 1, QStringLiteral("100%1 %2")))
        << QByteArray("I11\x1C"
                      "100%1 %2\x1E");
    QTest::newRow("ILE 25 OKNO 1") << PolecenieWsk(new CZapodajIleOkno(25, 1))
                                   << QByteArray("ILE:25,OKNO:1;");
    // The event value indexes the command's code list, shown in kodZdarzeniaPamietaCoWyslal. Value
    // 14, as the row names it, is entry "210", and value 7 is "015". The flag follows as 1 or 0.
    QTest::newRow("TEL3 zdarzenie 14 włączone")
        << PolecenieWsk(new CZapodajKodZdarzenia(3, ZAlarmPozarowyIIStopnia, true))
        << QByteArray("TEL3,210,1;");
    QTest::newRow("TEL1 zdarzenie 7 wyłączone")
        << PolecenieWsk(new CZapodajKodZdarzenia(1, ZBlokowanie, false)) << QByteArray("TEL1,015,0;");
    QTest::newRow("JEZYK 2") << PolecenieWsk(new C_Zmien_Jezyk_SMS(2)) << QByteArray("JEZYK:2;");
}

void TstRozkazy::zapisyKonfiguracji()
{
    sprawdzBajty();
}

void TstRozkazy::odczytyIDostep_data()
{
    kolumnyBajtow();
    // Reads go as bare words; CONFIG, KODY and JEZYKI have no terminator, while WERSJA ends with a
    // semicolon.
    QTest::newRow("CONFIG") << PolecenieWsk(new CdawajKonfig) << QByteArray("CONFIG");
    QTest::newRow("WERSJA") << PolecenieWsk(new CDawajWersjeSkryptu(KRWersja)) << QByteArray("WERSJA;");
    QTest::newRow("KODY") << PolecenieWsk(new CDawajKodyZdarzen) << QByteArray("KODY");
    QTest::newRow("JEZYKI") << PolecenieWsk(new C_Wypisz_Jezyki) << QByteArray("JEZYKI");
    // The entry flag becomes 1 or 0, and the password follows after a comma.
    QTest::newRow("DOST wejście") << PolecenieWsk(new C_DOST_Haslo(true, QStringLiteral("tajne1"), 1))
                                  << QByteArray("DOST:1,tajne1;");
    QTest::newRow("DOST wyjście") << PolecenieWsk(new C_DOST_Haslo(false, QStringLiteral("tajne1"), 0))
                                  << QByteArray("DOST:0,tajne1;");
    QTest::newRow("HASLO") << PolecenieWsk(new C_ZmienHaslo(QStringLiteral("stare"), QStringLiteral("nowe")))
                           << QByteArray("HASLO:stare,nowe;");
    // A "%2" in the old password is sent as typed; the new password is not put in its place.
    QTest::newRow("HASLO, %2 w starym zostaje")
        << PolecenieWsk(new C_ZmienHaslo(QStringLiteral("a%2b"), QStringLiteral("X")))
        << QByteArray("HASLO:a%2b,X;");
}

void TstRozkazy::odczytyIDostep()
{
    sprawdzBajty();
}

void TstRozkazy::skrypty_data()
{
    kolumnyBajtow();
    const QString nazwa = QStringLiteral("\"p.pyc\"");
    QTest::newRow("WYLACZ") << PolecenieWsk(new C_WYLACZ) << QByteArray("WYLACZ");
    // Mode 0 sets the script name; mode 1 only queries it.
    QTest::newRow("ESCRIPT ustaw") << PolecenieWsk(new C_AT_ESCRIPT(nazwa, 0))
                                   << QByteArray("AT#ESCRIPT=\"p.pyc\"\r");
    QTest::newRow("ESCRIPT pytaj") << PolecenieWsk(new C_AT_ESCRIPT(nazwa, 1)) << QByteArray("AT#ESCRIPT?\r");
    QTest::newRow("EXECSCR") << PolecenieWsk(new C_AT_EXECSCR) << QByteArray("AT#EXECSCR\r");
    QTest::newRow("FILEPWD 1") << PolecenieWsk(new C_AT_FILEPWD(true, QStringLiteral("sys")))
                               << QByteArray("AT#FILEPWD=1,\"sys\"\r");
    // With false, FILEPWD sends mode 2 with two empty quoted strings; with true, it sends mode 1
    // and the text in quotes.
    QTest::newRow("FILEPWD 2 puste") << PolecenieWsk(new C_AT_FILEPWD(false, QString()))
                                     << QByteArray("AT#FILEPWD=2,\"\",\"\"\r");
    QTest::newRow("DSCRIPT") << PolecenieWsk(new C_AT_DSCRIPT(QStringLiteral("kody.txt")))
                             << QByteArray("AT#DSCRIPT=\"kody.txt\"\r");
    QTest::newRow("LSCRIPT") << PolecenieWsk(new C_AT_LSCRIPT) << QByteArray("AT#LSCRIPT\r");
}

void TstRozkazy::skrypty()
{
    sprawdzBajty();
}

void TstRozkazy::sms_data()
{
    kolumnyBajtow();
    // What the command does to the modem's "> " prompt: the worker answers a
    // prompt left open with the message text or with ESC, and must never
    // take an ordinary command for the text.
    QTest::addColumn<int>("zacheta");
    const QString numer = QStringLiteral("+48 600 100 200");
    // Phase 1 strips the "+" and spaces from the number and leaves the prompt open. Phase 2
    // answers the prompt with the text, letters converted as in the I-fields, and ends it with
    // 0x1A. For empty text, 0x1A alone is sent.
    QTest::newRow("CMGS faza 1") << PolecenieWsk(new C_AT_CMGS(numer, QStringLiteral("x"), 1))
                                 << QByteArray("AT+CMGS=48600100200\r") << int(ZZostawia);
    QTest::newRow("CMGS faza 2 pusta")
        << PolecenieWsk(new C_AT_CMGS(numer, QString(), 2)) << QByteArray("\x1A") << int(ZOdpowiada);
    QTest::newRow("CMGS faza 2 tekst") << PolecenieWsk(new C_AT_CMGS(numer, QStringLiteral("Cześć ó"), 2))
                                       << QByteArray("Czesc \xF3\x1A") << int(ZOdpowiada);
    QTest::newRow("CMGL") << PolecenieWsk(new C_AT_CMGL) << QByteArray("AT+CMGL=\"ALL\"\r") << int(ZBrak);
    QTest::newRow("CMGD jedna") << PolecenieWsk(new C_AT_CMGD(3, false)) << QByteArray("AT+CMGD=3,0\r")
                                << int(ZBrak);
    // Deleting all sends the index with 4 as its second number instead of 0.
    QTest::newRow("CMGD wszystkie") << PolecenieWsk(new C_AT_CMGD(1, true)) << QByteArray("AT+CMGD=1,4\r")
                                    << int(ZBrak);
}

// After the shared byte check, at most one prompt flag may be true per row, and ZBrak rows expect
// both false.
void TstRozkazy::sms()
{
    sprawdzBajty();
    QFETCH(PolecenieWsk, polecenie);
    QFETCH(int, zacheta);
    QCOMPARE(polecenie->zostawiaZachete, zacheta == ZZostawia);
    QCOMPARE(polecenie->odpowiadaNaZachete, zacheta == ZOdpowiada);
}

// Each row gives the wait time, podtrzymujDostep and przetoczPoTimeoucie. Among these rows only
// CDawajWersjeSkryptu sets the last one.
void TstRozkazy::czasyIFlagi_data()
{
    QTest::addColumn<PolecenieWsk>("polecenie");
    QTest::addColumn<int>("czas");
    QTest::addColumn<bool>("podtrzymuje");
    QTest::addColumn<bool>("poTimeoucie");
    const QString n = QStringLiteral("\"p.pyc\"");
    QTest::newRow("CdawajKonfig") << PolecenieWsk(new CdawajKonfig) << 10000 << true << false;
    QTest::newRow("CZapodajTelefon") << PolecenieWsk(new CZapodajTelefon(1, n, true, n)) << 10000 << true
                                     << false;
    QTest::newRow("CDawajKodyZdarzen") << PolecenieWsk(new CDawajKodyZdarzen) << 10000 << true << false;
    QTest::newRow("CZapodajKodZdarzenia")
        << PolecenieWsk(new CZapodajKodZdarzenia(1, 0, true)) << 10000 << true << false;
    QTest::newRow("CZapodajIleOkno") << PolecenieWsk(new CZapodajIleOkno(1, 1)) << 10000 << true << false;
    QTest::newRow("CDawajWersjeSkryptu")
        << PolecenieWsk(new CDawajWersjeSkryptu(KRWersjaNaZadanie)) << 8000 << true << true;
    QTest::newRow("CZapodajIOSMS") << PolecenieWsk(new CZapodajIOSMS(1, 1, n)) << 8000 << true << false;
    QTest::newRow("C_AT_CMGS 1") << PolecenieWsk(new C_AT_CMGS(n, n, 1)) << 12000 << true << false;
    QTest::newRow("C_AT_CMGS 2") << PolecenieWsk(new C_AT_CMGS(n, n, 2)) << 12000 << true << false;
    QTest::newRow("C_AT_CMGL") << PolecenieWsk(new C_AT_CMGL) << 8000 << true << false;
    QTest::newRow("C_AT_CMGD") << PolecenieWsk(new C_AT_CMGD(1, false)) << 8000 << true << false;
    QTest::newRow("C_WYLACZ") << PolecenieWsk(new C_WYLACZ) << 11000 << false << false;
    QTest::newRow("C_AT_ESCRIPT") << PolecenieWsk(new C_AT_ESCRIPT(n, 1)) << 6000 << true << false;
    QTest::newRow("C_AT_EXECSCR") << PolecenieWsk(new C_AT_EXECSCR) << 6000 << true << false;
    QTest::newRow("C_DOST_Haslo wejście")
        << PolecenieWsk(new C_DOST_Haslo(true, n, 1)) << 9000 << true << false;
    // The same class keeps access when entering and drops it when leaving; only the first argument
    // differs.
    QTest::newRow("C_DOST_Haslo wyjście")
        << PolecenieWsk(new C_DOST_Haslo(false, n, 0)) << 9000 << false << false;
    QTest::newRow("C_ZmienHaslo") << PolecenieWsk(new C_ZmienHaslo(n, n)) << 8000 << false << false;
    QTest::newRow("C_Zmien_Jezyk_SMS") << PolecenieWsk(new C_Zmien_Jezyk_SMS(1)) << 20000 << true << false;
    QTest::newRow("C_Wypisz_Jezyki") << PolecenieWsk(new C_Wypisz_Jezyki) << 120000 << false << false;
    QTest::newRow("C_AT_FILEPWD") << PolecenieWsk(new C_AT_FILEPWD(true, n)) << 6000 << false << false;
    QTest::newRow("C_AT_DSCRIPT") << PolecenieWsk(new C_AT_DSCRIPT(n)) << 6000 << false << false;
    QTest::newRow("C_AT_LSCRIPT") << PolecenieWsk(new C_AT_LSCRIPT) << 6000 << false << false;
}

void TstRozkazy::czasyIFlagi()
{
    QFETCH(PolecenieWsk, polecenie);
    QFETCH(int, czas);
    QFETCH(bool, podtrzymuje);
    QFETCH(bool, poTimeoucie);
    QCOMPARE(polecenie->czasOczekiwania, czas);
    QCOMPARE(polecenie->podtrzymujDostep, podtrzymuje);
    QCOMPARE(polecenie->przetoczPoTimeoucie, poTimeoucie);
    // No command in this table sets przetoczPoBledzie, unlike CPIN? among the modem commands.
    QVERIFY(!polecenie->przetoczPoBledzie);
    // An empty refusal pattern would refuse every reply, and a broken
    // pattern would never match: both must be sound.
    QVERIFY(!polecenie->kluczBledu.isEmpty());
    QVERIFY2(QRegularExpression(polecenie->kluczAkceptacji).isValid(),
             qPrintable(polecenie->kluczAkceptacji));
    QVERIFY(QRegularExpression(polecenie->kluczBledu).isValid());
    // Commands are owned by their shared pointers alone.
    QCOMPARE(dynamic_cast<QObject *>(polecenie.data())->parent(), nullptr);
}

// The command keeps what it sent: the flag as text, the event's index, the code at that index, and
// the whole code list. ZPotwierdzenie sits at index 16, the list's last entry "215".
void TstRozkazy::kodZdarzeniaPamietaCoWyslal()
{
    const CZapodajKodZdarzenia p(4, ZPotwierdzenie, true);
    QCOMPARE(p.flaga, QStringLiteral("1"));
    QCOMPARE(p.indeksZdarzenia, 16);
    QCOMPARE(p.kodWyslany, QStringLiteral("215"));
    QCOMPARE(p.listaKodow, QStringList({"008", "009", "010", "011", "012", "013", "014", "015", "016", "017",
                                        "018", "019", "020", "021", "210", "214", "215"}));
}

QTEST_GUILESS_MAIN(TstRozkazy)
#include "tst_rozkazy.moc"
