/*
 * Checks how the modem's script and SMS commands judge the reply text they are given, and which
 * result items they build from it. Each `_data` slot fills rows that its same-named slot runs
 * through a shared check. `osad` rows pair a command with a reply and the expected `Osad` verdict,
 * `wyniki` rows pair them with the expected `WynikPolecenia` list, and `wKawalkach` rows carry
 * both. The helpers in the anonymous namespace build `+CMGL` listings and the records expected for
 * them from the same entries, so a listing and its items cannot drift apart. A final slot calls
 * `dawajWyniki` directly with partial line lists.
 */
#include "osadzanie.h"

#include "c_at_cmgd.h"
#include "c_at_cmgl.h"
#include "c_at_cmgs.h"
#include "c_at_dscript.h"
#include "c_at_escript.h"
#include "c_at_execscr.h"
#include "c_at_filepwd.h"
#include "c_at_lscript.h"

#include <QtTest>

namespace
{
// Separator written after every field of a listed-message record; `TstOdpowiedziSim` splits
// records on the same character.
const QString kPole(QChar(0x15));

// One listing entry as it follows `+CMGL: `: the index, status, sender, an empty quoted name and a
// timestamp, then CRLF, the text and CRLF. Its index `1` becomes the first field of the expected
// record.
const QString kWpis1 =
    QStringLiteral("1,\"REC READ\",\"+48600100200\",\"\",\"24/01/01,12:00:00+04\"\r\nPierwsza\r\n");
// An unread entry whose text holds a comma and a non-ASCII letter; the expected record still
// carries index `2` and the whole entry, so commas in the text do not count as header fields.
const QString kWpis2 =
    QStringLiteral("2,\"REC UNREAD\",\"+48600100201\",\"\",\"24/01/02,13:00:00+04\"\r\nDruga, ó\r\n");
// Echo of the listing command (command, CR, then CRLF) that the modem sends before the first
// entry; `listaSms` starts with it unless told otherwise.
const QString kEcho = QStringLiteral("AT+CMGL=\"ALL\"\r\r\n");

// Builds a whole listing reply: `poczatek`, then each entry prefixed with `+CMGL: `, then `kOK`.
// Passing an empty `poczatek` makes the first entry open the text, as in the row at 195.
QString listaSms(const QStringList &wpisy, const QString &poczatek = kEcho)
{
    QString t = poczatek;
    for (const QString &w : wpisy) {
        t += QStringLiteral("+CMGL: ") + w;
    }
    return t + kOK;
}

// Joins the three fields with a trailing separator after each, so `rekord("1", e, "1")` gives `1`,
// sep, `e`, sep, `1`, sep. Splitting it yields four parts, the last one empty.
QString rekord(const QString &indeks, const QString &wpis, const QString &jest)
{
    return indeks + kPole + wpis + kPole + jest + kPole;
}

// A listing entry (after "+CMGL: ") with message `tekst`.
QString wpisZ(int indeks, const QString &tekst)
{
    // Same header as `kWpis1`, but with the given index and text; the text may be empty or look
    // like one of the modem's own lines.
    return QStringLiteral("%1,\"REC READ\",\"+48600100200\",\"\",\"24/01/01,12:00:00+04\"\r\n%2\r\n")
        .arg(indeks)
        .arg(tekst);
}

// The record of a listed message (KRSmsOdebrany) for that entry.
WynikPolecenia rekordZ(int indeks, const QString &tekst)
{
    // The value keeps the `+CMGL: ` prefix in front of the entry, the third field is `1`, and the
    // message is empty.
    return {rekord(QString::number(indeks), QStringLiteral("+CMGL: ") + wpisZ(indeks, tekst),
                   QStringLiteral("1")),
            KRSmsOdebrany, QString()};
}

// Unsolicited lines (new message, ring, registration) that the rows below place before, between
// and after replies; none of them may change a verdict or add an item.
const QString kCmti = QStringLiteral("\r\n+CMTI: \"SM\",3\r\n");
const QString kRing = QStringLiteral("\r\nRING\r\n");
const QString kCreg = QStringLiteral("\r\n+CREG: 1\r\n");
} // namespace

// Replies of the modem's script and SMS commands.
class TstOdpowiedziModemu : public QObject
{
    Q_OBJECT

private slots:
    // Each `_data` slot only adds rows; the slot that follows it with the same name runs them.
    void osad_data();
    void osad();
    void wyniki_data();
    void wyniki();
    void wKawalkach_data();
    void wKawalkach();
    // Calls `dawajWyniki` directly instead of going through a reply text.
    void listyNiepelneBezWynikow();
};

// Rows hold, in order, the command, the reply text and the verdict expected once that text has
// been judged.
void TstOdpowiedziModemu::osad_data()
{
    kolumnyOsadu();
    const QString nazwa = QStringLiteral("\"p.pyc\"");
    // The `1` form is the query. It is accepted only when the `#ESCRIPT:` line with a name comes
    // before `OK`; a bare `OK` leaves it waiting. Both rows share this one object.
    const PolecenieWsk pytaj(new C_AT_ESCRIPT(nazwa, 1));
    QTest::newRow("ESCRIPT? z nazwą")
        << pytaj << QStringLiteral("\r\n#ESCRIPT: \"p.pyc\"\r\n\r\nOK\r\n") << Osad::Przyjete;
    QTest::newRow("ESCRIPT? samo OK") << pytaj << kOK << Osad::Czeka;
    // The `0` form is the setting: a plain `OK` accepts it and a `+CME ERROR` refuses it.
    QTest::newRow("ESCRIPT= OK") << PolecenieWsk(new C_AT_ESCRIPT(nazwa, 0)) << kOK << Osad::Przyjete;
    QTest::newRow("ESCRIPT= CME") << PolecenieWsk(new C_AT_ESCRIPT(nazwa, 0))
                                  << QStringLiteral("\r\n+CME ERROR: 3\r\n") << Osad::Odrzucone;
    QTest::newRow("EXECSCR OK") << PolecenieWsk(new C_AT_EXECSCR) << kOK << Osad::Przyjete;
    // Only the "incorrect password" error refuses `FILEPWD`; a plain `ERROR` leaves it waiting,
    // while `DSCRIPT` at 91 is refused by the same line.
    const PolecenieWsk filepwd(new C_AT_FILEPWD(true, QStringLiteral("x")));
    QTest::newRow("FILEPWD złe hasło")
        << filepwd << QStringLiteral("\r\n+CME ERROR: incorrect password\r\n") << Osad::Odrzucone;
    QTest::newRow("FILEPWD inny błąd czeka") << filepwd << QStringLiteral("\r\nERROR\r\n") << Osad::Czeka;
    QTest::newRow("DSCRIPT ERROR") << PolecenieWsk(new C_AT_DSCRIPT(QStringLiteral("a")))
                                   << QStringLiteral("\r\nERROR\r\n") << Osad::Odrzucone;
    QTest::newRow("LSCRIPT lista") << PolecenieWsk(new C_AT_LSCRIPT)
                                   << QStringLiteral("\r\n#LSCRIPT: \"p.pyc\",1234\r\nOK\r\n")
                                   << Osad::Przyjete;

    // Phase 1 is accepted on the `> ` prompt. Phase 2 needs the `+CMGS:` reference before `OK`, so
    // a bare `OK` keeps it waiting.
    const QString numer = QStringLiteral("+48 600 100 200");
    QTest::newRow("CMGS 1 znak zachęty") << PolecenieWsk(new C_AT_CMGS(numer, QString(), 1))
                                         << QStringLiteral("AT+CMGS=48600100200\r\r\n> ") << Osad::Przyjete;
    QTest::newRow("CMGS 1 ERROR") << PolecenieWsk(new C_AT_CMGS(numer, QString(), 1))
                                  << QStringLiteral("\r\nERROR\r\n") << Osad::Odrzucone;
    QTest::newRow("CMGS 2 potwierdzenie") << PolecenieWsk(new C_AT_CMGS(numer, QString(), 2))
                                          << QStringLiteral("\r\n+CMGS: 12\r\n\r\nOK\r\n") << Osad::Przyjete;
    QTest::newRow("CMGS 2 samo OK") << PolecenieWsk(new C_AT_CMGS(numer, QString(), 2)) << kOK << Osad::Czeka;

    // One listing command is shared by these rows. An empty store is a bare `OK`, a listing
    // without the final `OK` still waits, and a `+CMS ERROR` refuses it.
    const PolecenieWsk cmgl(new C_AT_CMGL);
    QTest::newRow("CMGL pusty magazyn") << cmgl << kOK << Osad::Przyjete;
    QTest::newRow("CMGL dwa SMS-y") << cmgl << listaSms({kWpis1, kWpis2}) << Osad::Przyjete;
    QTest::newRow("CMGL bez końcowego OK")
        << cmgl << kEcho + QStringLiteral("+CMGL: ") + kWpis1 << Osad::Czeka;
    QTest::newRow("CMGL CMS ERROR") << cmgl << QStringLiteral("\r\n+CMS ERROR: 321\r\n") << Osad::Odrzucone;
    QTest::newRow("CMGD OK") << PolecenieWsk(new C_AT_CMGD(1, false)) << kOK << Osad::Przyjete;
    QTest::newRow("CMGD CME") << PolecenieWsk(new C_AT_CMGD(1, false))
                              << QStringLiteral("\r\n+CME ERROR: 21\r\n") << Osad::Odrzucone;
    // A late error line of a command that timed out stays gathered; the reply
    // of the next one still settles it: acceptance is judged first.
    QTest::newRow("CMGD OK after a late error")
        << PolecenieWsk(new C_AT_CMGD(1, false)) << QStringLiteral("\r\nERROR\r\n") + kOK << Osad::Przyjete;
}

// Runs every row from `osad_data` through the shared verdict check.
void TstOdpowiedziModemu::osad()
{
    sprawdzOsad();
}

// Rows hold the command, the reply and the expected items. An empty reply stands for no reply at
// all, and each command then yields its failure item under the same code it uses on success.
void TstOdpowiedziModemu::wyniki_data()
{
    kolumnyWynikow();
    using W = QVector<WynikPolecenia>;
    const QString nazwa = QStringLiteral("\"p.pyc\"");

    QTest::newRow("ESCRIPT OK") << PolecenieWsk(new C_AT_ESCRIPT(nazwa, 0)) << kOK
                                << W{{QStringLiteral("Skrypt nieaktywny"), KRSkryptZatrzymany,
                                      QStringLiteral("ESCRIPT OK. Skrypt nieaktywny.")}};
    QTest::newRow("ESCRIPT brak") << PolecenieWsk(new C_AT_ESCRIPT(nazwa, 1)) << QString()
                                  << W{{QStringLiteral("BRAK ODPOWIEDZI ESCRIPT"), KRSkryptZatrzymany,
                                        QStringLiteral("ESCRIPT brak odpowiedzi.")}};
    QTest::newRow("EXECSCR OK") << PolecenieWsk(new C_AT_EXECSCR) << kOK
                                << W{{QStringLiteral("Skrypt uruchomiony"), KRSkryptUruchomiony,
                                      QStringLiteral("EXECSCR OK. Skrypt jest uruchamiany.")}};
    QTest::newRow("EXECSCR brak") << PolecenieWsk(new C_AT_EXECSCR) << QString()
                                  << W{{QStringLiteral("BRAK ODPOWIEDZI #EXECSCR"), KRSkryptUruchomiony,
                                        QStringLiteral("EXECSCR brak odpowiedzi.")}};
    QTest::newRow("FILEPWD OK") << PolecenieWsk(new C_AT_FILEPWD(false, QString())) << kOK
                                << W{{QStringLiteral("FILEPWD OK"), KRHasloSystemowe,
                                      QStringLiteral("Hasło systemowe OK.")}};
    QTest::newRow("FILEPWD brak") << PolecenieWsk(new C_AT_FILEPWD(false, QString())) << QString()
                                  << W{{QStringLiteral("BRAK ODPOWIEDZI #FILEPWD"), KRHasloSystemowe,
                                        QStringLiteral("Hasło systemowe nierpawidłowe/brak odpowiedzi.")}};
    QTest::newRow("DSCRIPT OK") << PolecenieWsk(new C_AT_DSCRIPT(QStringLiteral("kody.txt"))) << kOK
                                << W{{QStringLiteral("DSCRIPT OK"), KRUsuniecieSkryptu,
                                      QStringLiteral("DSCRIPT OK")}};
    QTest::newRow("DSCRIPT brak") << PolecenieWsk(new C_AT_DSCRIPT(QStringLiteral("kody.txt"))) << QString()
                                  << W{{QStringLiteral("DSCRIPT ERROR"), KRUsuniecieSkryptu,
                                        QStringLiteral("DSCRIPT ERROR")}};
    // Any text before `OK` is enough; the listed names do not appear in the item.
    QTest::newRow("LSCRIPT OK") << PolecenieWsk(new C_AT_LSCRIPT) << QStringLiteral("a\r\nOK\r\n")
                                << W{{QStringLiteral("LSCRIPT OK"), KRZaladowanieSkryptu,
                                      QStringLiteral("LSCRIPT OK.")}};
    QTest::newRow("LSCRIPT brak") << PolecenieWsk(new C_AT_LSCRIPT) << QString()
                                  << W{{QStringLiteral("BRAK ODPOWIEDZI #LSCRIPT"), KRZaladowanieSkryptu,
                                        QStringLiteral("LSCRIPT ERROR. haslo filepwd?")}};

    // Phase 1 gives one item with the "1/2" message. Phase 2 gives `KRSmsNadany`, also with the
    // "1/2" message, followed by `KRSmsZakonczony` with the "2/2" message.
    const QString numer = QStringLiteral("+48 600 100 200");
    const QString czesc1 = QStringLiteral("Wysłanie SMSa część 1/2 OK");
    QTest::newRow("CMGS 1") << PolecenieWsk(new C_AT_CMGS(numer, QString(), 1)) << QStringLiteral("\r\n> ")
                            << W{{QStringLiteral("Nr adresata SMS OK"), KRZachetaSms, czesc1}};
    QTest::newRow("CMGS 2") << PolecenieWsk(new C_AT_CMGS(numer, QString(), 2))
                            << QStringLiteral("\r\n+CMGS: 7\r\n\r\nOK\r\n")
                            << W{{QStringLiteral("SMS nadany"), KRSmsNadany, czesc1},
                                 {QString(), KRSmsZakonczony, QStringLiteral("Wysłanie SMSa część 2/2 OK")}};

    const QString wpis1 = QStringLiteral("+CMGL: ") + kWpis1;
    const QString wpis2 = QStringLiteral("+CMGL: ") + kWpis2;
    // Every listing ends with this item, even an empty store or one whose entries could not be
    // read.
    const WynikPolecenia koniec{QString(), KRListaSmsZakonczona, QStringLiteral("CMGL OK.")};
    const PolecenieWsk cmgl(new C_AT_CMGL);
    QTest::newRow("CMGL pusty magazyn") << cmgl << kOK << W{koniec};
    QTest::newRow("CMGL pusty z echem") << cmgl << kEcho + kOK << W{koniec};
    QTest::newRow("CMGL dwa SMS-y")
        << cmgl << listaSms({kWpis1, kWpis2})
        << W{{rekord(QStringLiteral("1"), wpis1, QStringLiteral("1")), KRSmsOdebrany, QString()},
             {rekord(QStringLiteral("2"), wpis2, QStringLiteral("1")), KRSmsOdebrany, QString()},
             koniec};
    // An entry without four header fields still gives one record, with `0` in all three fields
    // (`0`, `0`, `0`), before `koniec`.
    QTest::newRow("CMGL wpis bez czterech pól")
        << cmgl << listaSms({QStringLiteral("3,\"REC READ\",123\r\ntekst\r\n")})
        << W{{rekord(QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")), KRSmsOdebrany,
              QString()},
             koniec};
    // The name field is empty with no quotes (`,,`); the record is still read with index `3` and
    // third field `1`.
    const QString bezNazwy =
        QStringLiteral("3,\"REC UNREAD\",\"+48600100200\",,\"24/05/01,12:00:00+08\"\r\nPożar\r\n");
    QTest::newRow("CMGL wpis z pustym polem nazwy")
        << cmgl << listaSms({bezNazwy})
        << W{{rekord(QStringLiteral("3"), QStringLiteral("+CMGL: ") + bezNazwy, QStringLiteral("1")),
              KRSmsOdebrany, QString()},
             koniec};
    // No echo: the listing text starts directly with `+CMGL:`.
    QTest::newRow("CMGL pierwszy wpis na samym początku")
        << cmgl << listaSms({kWpis1, kWpis2}, QString())
        << W{{rekord(QStringLiteral("1"), wpis1, QStringLiteral("1")), KRSmsOdebrany, QString()},
             {rekord(QStringLiteral("2"), wpis2, QStringLiteral("1")), KRSmsOdebrany, QString()},
             koniec};

    // With no reply the code stays `KRZapisano`; only the value and message turn to error texts.
    QTest::newRow("CMGD OK") << PolecenieWsk(new C_AT_CMGD(2, false)) << kOK
                             << W{{QStringLiteral("CMGD OK"), KRZapisano, QStringLiteral("CMGD OK.")}};
    QTest::newRow("CMGD brak") << PolecenieWsk(new C_AT_CMGD(2, false)) << QString()
                               << W{{QStringLiteral("ERROR ODBIORU CMGD"), KRZapisano,
                                     QStringLiteral("CMGD ERROR.")}};
}

void TstOdpowiedziModemu::wyniki()
{
    sprawdzWyniki();
}

// Rows hold the command, the whole reply, the verdict and the items.
void TstOdpowiedziModemu::wKawalkach_data()
{
    // Message texts, the echo and unsolicited lines that look like the
    // modem's own lines, the whole cut at every byte: the verdict and the
    // items stay those of the reply in one piece.
    kolumnyKawalkow();
    using W = QVector<WynikPolecenia>;
    const WynikPolecenia koniec{QString(), KRListaSmsZakonczona, QStringLiteral("CMGL OK.")};
    const PolecenieWsk cmgl(new C_AT_CMGL);
    // Numbers the entries from 1 through `wpisZ`, with the echo in front and `OK` at the end.
    auto lista = [](const QStringList &teksty) {
        QString t = kEcho;
        for (int i = 0; i < teksty.size(); ++i)
            t += QStringLiteral("+CMGL: ") + wpisZ(i + 1, teksty.at(i));
        return t + kOK;
    };
    // Gives the records matching `lista` for the same texts in the same order, then `koniec`,
    // which is captured by reference.
    auto rekordy = [&](const QStringList &teksty) {
        W w;
        for (int i = 0; i < teksty.size(); ++i)
            w << rekordZ(i + 1, teksty.at(i));
        return w << koniec;
    };
    // Texts equal to the modem's final result lines; the listing must still be accepted, and the
    // texts kept as message bodies.
    const QStringList mylace = {QStringLiteral("OK"), QStringLiteral("ERROR"), QStringLiteral("Alarm ACME")};
    QTest::newRow("CMGL SMS OK, ERROR, ACME") << cmgl << lista(mylace) << Osad::Przyjete << rekordy(mylace);
    const QStringList bledy = {QStringLiteral("+CMS ERROR: 500"), QStringLiteral("+CME ERROR: 10")};
    QTest::newRow("CMGL SMS jak linie błędów") << cmgl << lista(bledy) << Osad::Przyjete << rekordy(bledy);
    // The first text is itself a listing header and the second is `OK`: the expected items are two
    // records, not three.
    const QStringList naglowek = {QStringLiteral("+CMGL: 9,\"REC READ\",\"+1\",\"\",\"x\""),
                                  QStringLiteral("OK")};
    QTest::newRow("CMGL SMS z nagłówkiem w treści")
        << cmgl << lista(naglowek) << Osad::Przyjete << rekordy(naglowek);
    // A full store of long messages: the listing is walked line by line from
    // its start on every piece, which must still find the end.
    QStringList pelny;
    for (int i = 0; i < 30; ++i)
        pelny << QStringLiteral("OK ERROR ").repeated(17).left(160);
    QTest::newRow("CMGL pełny magazyn") << cmgl << lista(pelny) << Osad::Przyjete << rekordy(pelny);
    // A single entry whose text line is empty.
    QTest::newRow("CMGL pusty SMS") << cmgl << lista({QString()}) << Osad::Przyjete << rekordy({QString()});
    // Unsolicited lines sit before the echo, between entries and after `OK`, yet the records match
    // the two entries alone.
    QTest::newRow("CMGL obce linie przed, między, po")
        << cmgl
        << kCmti + kEcho + QStringLiteral("+CMGL: ") + wpisZ(1, QStringLiteral("OK")) + kRing +
               QStringLiteral("+CMGL: ") + wpisZ(2, QStringLiteral("ERROR")) + kCreg + kOK + kCmti
        << Osad::Przyjete << rekordy({QStringLiteral("OK"), QStringLiteral("ERROR")});
    QTest::newRow("CMGL pusty magazyn, echo i RING")
        << cmgl << kEcho + kRing + kOK << Osad::Przyjete << W{koniec};
    // An error line after the echo refuses the listing, and no items are expected.
    QTest::newRow("CMGL CMS ERROR po echu")
        << cmgl << kEcho + QStringLiteral("\r\n+CMS ERROR: 321\r\n") << Osad::Odrzucone << W{};

    const QString numer = QStringLiteral("+48 600 100 200");
    const QString czesc1 = QStringLiteral("Wysłanie SMSa część 1/2 OK");
    const W nadany{{QStringLiteral("SMS nadany"), KRSmsNadany, czesc1},
                   {QString(), KRSmsZakonczony, QStringLiteral("Wysłanie SMSa część 2/2 OK")}};
    // The message text contains `ERROR` and `OK` and comes back as an echo at the start of the
    // phase-2 replies, ahead of the real result.
    const PolecenieWsk faza2(new C_AT_CMGS(numer, QStringLiteral("Alarm ERROR ACME OK"), 2));
    // The echo of the number and a `+CMTI` line come before the prompt, which still accepts phase
    // 1.
    QTest::newRow("CMGS 1 echo i CMTI")
        << PolecenieWsk(new C_AT_CMGS(numer, QString(), 1)) << "AT+CMGS=48600100200\r" + kCmti + "\r\n> "
        << Osad::Przyjete << W{{QStringLiteral("Nr adresata SMS OK"), KRZachetaSms, czesc1}};
    QTest::newRow("CMGS 2 echo tekstu z ERROR")
        << faza2 << QStringLiteral("Alarm ERROR ACME OK\r\n+CMGS: 7\r\n\r\nOK\r\n") << Osad::Przyjete
        << nadany;
    QTest::newRow("CMGS 2 RING w środku, CMTI po")
        << faza2 << QStringLiteral("Alarm ERROR ACME OK\r\n+CMGS: 7\r\n") + kRing + kOK + kCmti
        << Osad::Przyjete << nadany;
    QTest::newRow("CMGS 2 CMS ERROR po echu")
        << faza2 << QStringLiteral("Alarm ERROR ACME OK\r\n+CMS ERROR: 500\r\n") << Osad::Odrzucone << W{};

    // The echo `AT+CMGD=1,0` sits between two unsolicited lines.
    QTest::newRow("CMGD echo, CMTI przed i po")
        << PolecenieWsk(new C_AT_CMGD(1, false)) << kCmti + "AT+CMGD=1,0\r" + kOK + kCmti << Osad::Przyjete
        << W{{QStringLiteral("CMGD OK"), KRZapisano, QStringLiteral("CMGD OK.")}};
    QTest::newRow("CMGD CMS ERROR, RING przed")
        << PolecenieWsk(new C_AT_CMGD(1, false)) << kRing + "\r\n+CMS ERROR: 321\r\n"
        << Osad::Odrzucone << W{};

    // Both `ESCRIPT` forms in the rows below expect this same item.
    const W nieaktywny{{QStringLiteral("Skrypt nieaktywny"), KRSkryptZatrzymany,
                        QStringLiteral("ESCRIPT OK. Skrypt nieaktywny.")}};
    // The reported file name contains `ERROR`; only the closing `OK` settles the query.
    QTest::newRow("ESCRIPT? nazwa ERROR, RING w środku")
        << PolecenieWsk(new C_AT_ESCRIPT(QString(), 1))
        << QStringLiteral("AT#ESCRIPT?\r\r\n#ESCRIPT: \"ERROR.pyc\"\r\n") + kRing + kOK << Osad::Przyjete
        << nieaktywny;
    QTest::newRow("ESCRIPT= echo i CREG")
        << PolecenieWsk(new C_AT_ESCRIPT(QStringLiteral("\"ACME.pyc\""), 0))
        << kCreg + "AT#ESCRIPT=\"ACME.pyc\"\r" + kOK << Osad::Przyjete << nieaktywny;
    QTest::newRow("EXECSCR echo, RING przed i po")
        << PolecenieWsk(new C_AT_EXECSCR) << kRing + "AT#EXECSCR\r" + kOK + kRing << Osad::Przyjete
        << W{{QStringLiteral("Skrypt uruchomiony"), KRSkryptUruchomiony,
              QStringLiteral("EXECSCR OK. Skrypt jest uruchamiany.")}};
    // The password `ERROR` appears in the echo, so the echoed line must not refuse the command.
    const PolecenieWsk filepwd(new C_AT_FILEPWD(true, QStringLiteral("ERROR")));
    QTest::newRow("FILEPWD echo hasła ERROR")
        << filepwd << "AT#FILEPWD=1,\"ERROR\"\r" + kCmti + kOK << Osad::Przyjete
        << W{{QStringLiteral("FILEPWD OK"), KRHasloSystemowe, QStringLiteral("Hasło systemowe OK.")}};
    QTest::newRow("FILEPWD złe hasło po echu")
        << filepwd << "AT#FILEPWD=1,\"ERROR\"\r\r\n+CME ERROR: incorrect password\r\n"
        << Osad::Odrzucone << W{};
    QTest::newRow("DSCRIPT echo i RING")
        << PolecenieWsk(new C_AT_DSCRIPT(QStringLiteral("kody.txt")))
        << "AT#DSCRIPT=\"kody.txt\"\r" + kRing + kOK << Osad::Przyjete
        << W{{QStringLiteral("DSCRIPT OK"), KRUsuniecieSkryptu, QStringLiteral("DSCRIPT OK")}};
    // The listed names contain `ERROR` and `ACME`, and a `+CMTI` line arrives before the
    // free-bytes line.
    QTest::newRow("LSCRIPT pliki ERROR i ACME")
        << PolecenieWsk(new C_AT_LSCRIPT)
        << QStringLiteral("AT#LSCRIPT\r\r\n#LSCRIPT: \"ERROR.txt\",12\r\n#LSCRIPT: \"ACME\",3\r\n") + kCmti +
               QStringLiteral("#LSCRIPT: free bytes: 2000\r\n") + kOK
        << Osad::Przyjete
        << W{{QStringLiteral("LSCRIPT OK"), KRZaladowanieSkryptu, QStringLiteral("LSCRIPT OK.")}};
}

// Runs the `wKawalkach_data` rows through `sprawdzKawalki`.
void TstOdpowiedziModemu::wKawalkach()
{
    sprawdzKawalki();
}

void TstOdpowiedziModemu::listyNiepelneBezWynikow()
{
    // For `DSCRIPT`, both an empty line list and a list holding only `DSCRIPT OK` give no items.
    C_AT_DSCRIPT p(QStringLiteral("kody.txt"));
    QVERIFY(p.dawajWyniki({}).isEmpty());
    QVERIFY(p.dawajWyniki({QStringLiteral("DSCRIPT OK")}).isEmpty());
    // A command that was only partly read leaves its listing leftovers out.
    C_AT_CMGL l;
    // Two leftover lines that form no entry give no record, only the closing
    // `KRListaSmsZakonczona` item.
    const QVector<WynikPolecenia> w = l.dawajWyniki({QStringLiteral("1"), QStringLiteral("x")});
    QCOMPARE(w.size(), 1);
    QCOMPARE(w.first().kod, KRListaSmsZakonczona);
}

QTEST_GUILESS_MAIN(TstOdpowiedziModemu)
#include "tst_odpowiedzimodemu.moc"
