// The modem commands: the three of the connection sequence and the serial
// number read after a configuration read. Their wire bytes, how their
// patterns judge real modem replies, and the result items they hand to the
// controller.
#include "cdawajcpin.h"
#include "cdawajnumerseryjny.h"
#include "cjakoscsygnalu.h"
#include "cpollat.h"
#include "osadzanie.h"
#include "pomiarsygnalu.h"

#include <QRegularExpression>
#include <QtTest>

namespace
{
PolecenieWsk nowe(const QString &rodzaj)
{
    if (rodzaj == QLatin1String("AT"))
        return PolecenieWsk(new CPollAT);
    if (rodzaj == QLatin1String("CPIN?"))
        return PolecenieWsk(new CDawajCPIN(QString(), QString(), false));
    if (rodzaj == QLatin1String("CPIN? reczne"))
        return PolecenieWsk(new CDawajCPIN(QString(), QString(), true));
    if (rodzaj == QLatin1String("PIN"))
        return PolecenieWsk(new CDawajCPIN(QStringLiteral("1234"), QString(), true));
    if (rodzaj == QLatin1String("CGSN"))
        return PolecenieWsk(new CDawajNumerSeryjny);
    return PolecenieWsk(new CjakoscSygnalu);
}

// Items as one readable line each, so a failing comparison shows what differs.
QStringList opisz(const QVector<WynikPolecenia> &wyniki)
{
    QStringList linie;
    for (const WynikPolecenia &w : wyniki)
        linie << QStringLiteral("%1|%2|%3").arg(w.kod).arg(w.wartosc, w.komunikat);
    return linie;
}

QStringList dostarcz(const PolecenieWsk &p, const QString &odpowiedz)
{
    return opisz(wynikiDla(*p, odpowiedz));
}
} // namespace

class TestPoleceniaModemu : public QObject
{
    Q_OBJECT
private slots:
    void pola_data();
    void pola();
    void rozkazCPIN_data();
    void rozkazCPIN();
    void osadOdpowiedzi_data();
    void osadOdpowiedzi();
    void wyniki_data();
    void wyniki();
    void wKawalkachIWsrodObcychLinii_data();
    void wKawalkachIWsrodObcychLinii();
    void tabelaDbm_data();
    void tabelaDbm();
    void listaNiepelna();
};

void TestPoleceniaModemu::pola_data()
{
    QTest::addColumn<QString>("rodzaj");
    QTest::addColumn<QByteArray>("rozkaz");
    QTest::addColumn<int>("czas");
    QTest::addColumn<QString>("akceptacja");
    QTest::addColumn<QString>("blad");
    QTest::addColumn<bool>("dostep");
    QTest::addColumn<bool>("poBledzie");

    // Every verdict looks at whole lines framed by CR LF, never at free text;
    // the patterns are written with the escapes spelled out.
    const QString blad = "\\r\\n(?:ERROR|\\+CM[ES] ERROR: [^\\r\\n]*)\\r\\n";
    // The AT row's patterns hold real CR LF characters rather than escapes, since nothing in them
    // is read differently by a regular expression.
    QTest::newRow("AT") << "AT" << QByteArray("AT\r") << 1500 << "\r\nOK\r\n" << blad << true << false;
    // Only CPIN? has przetoczPoBledzie set. Its acceptance pattern also takes "+CME ERROR: SIM not
    // inserted", a line its refusal pattern matches too, and osadOdpowiedzi expects that reply to
    // be accepted.
    QTest::newRow("CPIN?") << "CPIN?" << QByteArray("AT+CPIN?\r") << 10000
                           << "\\r\\n(?:OK|\\+CME ERROR: SIM not inserted)\\r\\n"
                           << "\\r\\n\\+CME ERROR: [^\\r\\n]*\\r\\n"
                           << true << true;
    // The lazy group lets any number of other framed lines sit between the +CSQ line and the
    // closing OK. The ",?" makes the second number optional, so "+CSQ: 21" matches as well.
    QTest::newRow("CSQ") << "CSQ" << QByteArray("AT+CSQ\r") << 3000
                         << "\\r\\n\\+CSQ: [0-9]*,?[0-9]+\\r\\n(?:\\r\\n[^\\r\\n]*\\r\\n)*?\\r\\nOK\\r\\n"
                         << blad << false << false;
    // Refused or silent, it is still delivered (with no number).
    QTest::newRow("CGSN") << "CGSN" << QByteArray("AT+CGSN\r") << 3000 << "\r\nOK\r\n"
                          << blad << false << true;
}

// Reads every field straight off a command built by nowe and compares it with the row.
void TestPoleceniaModemu::pola()
{
    QFETCH(QString, rodzaj);
    const PolecenieWsk p = nowe(rodzaj);
    QTEST(p->rozkaz, "rozkaz");
    QTEST(p->czasOczekiwania, "czas");
    QTEST(p->kluczAkceptacji, "akceptacja");
    QTEST(p->kluczBledu, "blad");
    QTEST(p->podtrzymujDostep, "dostep");
    QTEST(p->przetoczPoBledzie, "poBledzie");
    QVERIFY(!p->przetoczPoTimeoucie);
    // Only AT and CGSN turn silence into items. This matches the "AT cisza" and "odmowa lub cisza"
    // rows of wyniki_data, which expect items from an empty reply.
    QCOMPARE(p->brakOdpowiedziToWynik, rodzaj == "AT" || rodzaj == "CGSN");
    QVERIFY(QRegularExpression(p->kluczAkceptacji).isValid());
    QVERIFY(QRegularExpression(p->kluczBledu).isValid());
    // An empty text must never count as a refusal.
    QCOMPARE(osadz(*p, QString()), Osad::Czeka);
}

// Two strings select the bytes. A PIN with no PUK goes as a colon-framed instruction ending in a
// semicolon, not as an AT command. With a PUK both go as AT+CPIN=PUK,PIN, and an empty PIN leaves
// the trailing comma.
void TestPoleceniaModemu::rozkazCPIN_data()
{
    QTest::addColumn<QString>("pin");
    QTest::addColumn<QString>("puk");
    QTest::addColumn<QByteArray>("rozkaz");
    QTest::newRow("zapytanie") << ""
                               << "" << QByteArray("AT+CPIN?\r");
    QTest::newRow("PIN dla aplikacji") << "1234"
                                       << "" << QByteArray("PIN:1234;");
    QTest::newRow("PUK i nowy PIN") << "4321"
                                    << "12345678" << QByteArray("AT+CPIN=12345678,4321\r");
    QTest::newRow("sam PUK") << ""
                             << "12345678" << QByteArray("AT+CPIN=12345678,\r");
}

void TestPoleceniaModemu::rozkazCPIN()
{
    QFETCH(QString, pin);
    QFETCH(QString, puk);
    // The third argument is fixed at true here; the rows check only the bytes built from PIN and
    // PUK.
    CDawajCPIN p(pin, puk, true);
    QTEST(p.rozkaz, "rozkaz");
}

// Each row gives a reply text and the verdict expected from the command's patterns: Przyjete,
// Odrzucone, or Czeka while further bytes could still complete a match.
void TestPoleceniaModemu::osadOdpowiedzi_data()
{
    QTest::addColumn<QString>("rodzaj");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<Osad>("werdykt");

    QTest::newRow("AT ok") << "AT"
                           << "\r\nOK\r\n"
                           << Osad::Przyjete;
    // An echoed "AT\r" ahead of the reply still yields acceptance, because the framed OK follows
    // it intact.
    QTest::newRow("AT z echem") << "AT"
                                << "AT\r\r\nOK\r\n"
                                << Osad::Przyjete;
    // A final CR without its LF leaves the line unframed, so neither pattern matches yet and the
    // verdict waits.
    QTest::newRow("AT niepelne") << "AT"
                                 << "\r\nOK\r" << Osad::Czeka;
    QTest::newRow("AT error") << "AT"
                              << "\r\nERROR\r\n"
                              << Osad::Odrzucone;

    QTest::newRow("CPIN ready") << "CPIN?"
                                << "\r\n+CPIN: READY\r\n\r\nOK\r\n"
                                << Osad::Przyjete;
    // Accepted only with its closing OK, which would otherwise be left over
    // and count toward the next command's reply.
    QTest::newRow("CPIN ready bez OK") << "CPIN?"
                                       << "\r\n+CPIN: READY\r\n"
                                       << Osad::Czeka;
    // Without the closing OK a "+CPIN: SIM PIN" line matches neither pattern and waits. With the
    // OK, in the next row, it is accepted just like READY.
    QTest::newRow("CPIN czeka na PIN") << "CPIN?"
                                       << "\r\n+CPIN: SIM PIN\r\n"
                                       << Osad::Czeka;
    QTest::newRow("CPIN SIM PIN z OK") << "CPIN?"
                                       << "\r\n+CPIN: SIM PIN\r\n\r\nOK\r\n"
                                       << Osad::Przyjete;
    // Accepted with no OK at all, since this acceptance alternative ends at the error line's own
    // CR LF.
    QTest::newRow("brak karty") << "CPIN?"
                                << "\r\n+CME ERROR: SIM not inserted\r\n"
                                << Osad::Przyjete;
    QTest::newRow("zly PIN") << "CPIN?"
                             << "\r\n+CME ERROR: incorrect password\r\n"
                             << Osad::Odrzucone;
    // A numeric CME code is refused just like a worded one, since the refusal pattern takes any
    // text up to the line end.
    QTest::newRow("CME numer") << "CPIN?"
                               << "\r\n+CME ERROR: 16\r\n"
                               << Osad::Odrzucone;
    // A refusal also needs the closing CR LF, so an unfinished error line still waits.
    QTest::newRow("CME bez konca linii") << "CPIN?"
                                         << "\r\n+CME ERROR: 16" << Osad::Czeka;

    QTest::newRow("CSQ pelne") << "CSQ"
                               << "\r\n+CSQ: 21,99\r\n\r\nOK\r\n"
                               << Osad::Przyjete;
    QTest::newRow("CSQ z echem") << "CSQ"
                                 << "AT+CSQ\r\r\n+CSQ: 21,99\r\n\r\nOK\r\n"
                                 << Osad::Przyjete;
    QTest::newRow("CSQ jedna liczba") << "CSQ"
                                      << "\r\n+CSQ: 21\r\n\r\nOK\r\n"
                                      << Osad::Przyjete;
    QTest::newRow("CSQ bez OK") << "CSQ"
                                << "\r\n+CSQ: 21,99\r\n"
                                << Osad::Czeka;
    // Without the plus the line is not a +CSQ line. A bare OK, in the next row, is not enough
    // either, since the pattern needs the +CSQ line before it.
    QTest::newRow("CSQ bez plusa") << "CSQ"
                                   << "\r\nCSQ: 21,99\r\n\r\nOK\r\n"
                                   << Osad::Czeka;
    QTest::newRow("samo OK") << "CSQ"
                             << "\r\nOK\r\n"
                             << Osad::Czeka;
    QTest::newRow("CSQ error") << "CSQ"
                               << "\r\nERROR\r\n"
                               << Osad::Odrzucone;

    // CGSN accepts on the OK line alone, so the number line without its OK, in the next row, still
    // waits.
    QTest::newRow("CGSN numer") << "CGSN"
                                << "\r\n352099001761481\r\n\r\nOK\r\n"
                                << Osad::Przyjete;
    QTest::newRow("CGSN bez OK") << "CGSN"
                                 << "\r\n352099001761481\r\n"
                                 << Osad::Czeka;
    QTest::newRow("CGSN error") << "CGSN"
                                << "\r\nERROR\r\n"
                                << Osad::Odrzucone;
    // A CME error also refuses CGSN, because blad covers plain ERROR as well as +CME and +CMS
    // errors.
    QTest::newRow("CGSN CME") << "CGSN"
                              << "\r\n+CME ERROR: operation not supported\r\n"
                              << Osad::Odrzucone;
}

void TestPoleceniaModemu::osadOdpowiedzi()
{
    QFETCH(QString, rodzaj);
    QFETCH(QString, tekst);
    QTEST(osadz(*nowe(rodzaj), tekst), "werdykt");
}

// Each row lists the expected items as "code|value|message" lines built by opisz. An empty reply
// stands for a time-out or refusal with nothing received.
void TestPoleceniaModemu::wyniki_data()
{
    QTest::addColumn<QString>("rodzaj");
    QTest::addColumn<QString>("odpowiedz");
    QTest::addColumn<QStringList>("oczekiwane");

    QTest::newRow("AT ok") << "AT"
                           << "\r\nOK\r\n"
                           << QStringList{"40|AT OK|AT OK."};
    // Delivered after a time-out with nothing received.
    QTest::newRow("AT cisza") << "AT"
                              << "" << QStringList{"41|AT ERROR|AT ERROR. Wpisanie hasła..."};

    // CPIN? gives two items. The first keeps the reply with only its LFs removed. The second drops
    // the CRs as well, and its message repeats that text after "CPIN: ".
    QTest::newRow("SIM gotowa") << "CPIN?"
                                << "\r\n+CPIN: READY\r\n\r\nOK\r\n"
                                << QStringList{"37|\r+CPIN: READY\r\rOK\r|CPIN OK.",
                                               "50|+CPIN: READYOK|CPIN: +CPIN: READYOK."};
    // The manual flag only raises the first item's code by one: 37 becomes 38 for a ready SIM, and
    // 35 becomes 36 for one waiting for its PIN. The state item stays the same.
    QTest::newRow("SIM gotowa, recznie")
        << "CPIN? reczne"
        << "\r\n+CPIN: READY\r\n\r\nOK\r\n"
        << QStringList{"38|\r+CPIN: READY\r\rOK\r|CPIN OK.", "50|+CPIN: READYOK|CPIN: +CPIN: READYOK."};
    QTest::newRow("SIM czeka na PIN") << "CPIN?"
                                      << "\r\n+CPIN: SIM PIN\r\n\r\nOK\r\n"
                                      << QStringList{"35|\r+CPIN: SIM PIN\r\rOK\r|CPIN ERROR.",
                                                     "50|+CPIN: SIM PINOK|CPIN: +CPIN: SIM PINOK."};
    QTest::newRow("SIM czeka na PIN, recznie") << "CPIN? reczne"
                                               << "\r\n+CPIN: SIM PIN\r\n\r\nOK\r\n"
                                               << QStringList{"36|\r+CPIN: SIM PIN\r\rOK\r|CPIN ERROR.",
                                                              "50|+CPIN: SIM PINOK|CPIN: +CPIN: SIM PINOK."};
    // A missing card takes the same first-item code as a SIM waiting for its PIN, and keeps its
    // error text in both items.
    QTest::newRow("brak karty") << "CPIN?"
                                << "\r\n+CME ERROR: SIM not inserted\r\n"
                                << QStringList{
                                       "35|\r+CME ERROR: SIM not inserted\r|CPIN ERROR.",
                                       "50|+CME ERROR: SIM not inserted|CPIN: +CME ERROR: SIM not inserted."};
    // A refused reply reaches the controller with nothing stored.
    QTest::newRow("odrzucona") << "CPIN?"
                               << "" << QStringList{"35||CPIN ERROR.", "50||CPIN: ."};
    QTest::newRow("odrzucona, recznie") << "CPIN? reczne"
                                        << "" << QStringList{"36||CPIN ERROR.", "50||CPIN: ."};
    // Neither READY nor SIM: only the state text.
    QTest::newRow("PIN przyjety") << "PIN"
                                  << "\r\nOK\r\n"
                                  << QStringList{"50|OK|CPIN: OK."};

    // rssi 21 lies in the table's 2 to 30 range: -109 + 2 × (21 − 2) = -71, written as "-71 dBm"
    // with two trailing spaces. The second item keeps the raw first number, and both items carry
    // the same message.
    QTest::newRow("CSQ 21") << "CSQ"
                            << "\r\n+CSQ: 21,99\r\n\r\nOK\r\n"
                            << QStringList{"68|-71 dBm  |666", "39|21|666"};
    QTest::newRow("CSQ nieznany") << "CSQ"
                                  << "\r\n+CSQ: 99,99\r\n\r\nOK\r\n"
                                  << QStringList{"68|-999 dBm  |666", "39|99|666"};
    QTest::newRow("CSQ jedna liczba") << "CSQ"
                                      << "\r\n+CSQ: 21\r\n\r\nOK\r\n"
                                      << QStringList{"68|????|666", "39|0|666"};
    // An empty first number leaves the raw item empty, while the level is the table's value for 0,
    // -113 dBm.
    QTest::newRow("CSQ pusty rssi") << "CSQ"
                                    << "\r\n+CSQ: ,5\r\n\r\nOK\r\n"
                                    << QStringList{"68|-113 dBm  |666", "39||666"};

    // The single item every rejected serial number produces: an empty value and the fixed
    // no-number message.
    const QString brak = QStringLiteral("69||Brak numeru seryjnego modemu.");
    QTest::newRow("IMEI") << "CGSN"
                          << "\r\n352099001761481\r\n\r\nOK\r\n"
                          << QStringList{"69|352099001761481|Numer seryjny modemu: 352099001761481."};
    // The "+CGSN:" prefix and the quotes are stripped, leaving the same value and message as the
    // bare number.
    QTest::newRow("IMEI z prefiksem +CGSN")
        << "CGSN"
        << "\r\n+CGSN: \"352099001761481\"\r\n\r\nOK\r\n"
        << QStringList{"69|352099001761481|Numer seryjny modemu: 352099001761481."};
    // Anything but exactly fifteen digits on a line of its own is no serial number.
    QTest::newRow("14 cyfr") << "CGSN"
                             << "\r\n35209900176148\r\n\r\nOK\r\n"
                             << QStringList{brak};
    QTest::newRow("16 cyfr") << "CGSN"
                             << "\r\n3520990017614812\r\n\r\nOK\r\n"
                             << QStringList{brak};
    QTest::newRow("numer w tekście") << "CGSN"
                                     << "\r\nIMEI 352099001761481 \r\n\r\nOK\r\n"
                                     << QStringList{brak};
    QTest::newRow("litery") << "CGSN"
                            << "\r\n35209900176148A\r\n\r\nOK\r\n"
                            << QStringList{brak};
    QTest::newRow("samo OK") << "CGSN"
                             << "\r\nOK\r\n"
                             << QStringList{brak};
    // Refused or silent: delivered with nothing received.
    QTest::newRow("odmowa lub cisza") << "CGSN"
                                      << "" << QStringList{brak};
}

// Compares the items only; osadOdpowiedzi covers the verdicts.
void TestPoleceniaModemu::wyniki()
{
    QFETCH(QString, rodzaj);
    QFETCH(QString, odpowiedz);
    QTEST(dostarcz(nowe(rodzaj), odpowiedz), "oczekiwane");
}

void TestPoleceniaModemu::wKawalkachIWsrodObcychLinii_data()
{
    // The echo of the command and unsolicited lines before the reply, between
    // its lines and after it, the whole cut at every byte: the verdict and
    // the items stay those of the bare reply.
    kolumnyKawalkow();
    using W = QVector<WynikPolecenia>;
    const QString cmti = QStringLiteral("\r\n+CMTI: \"SM\",3\r\n");
    const QString ring = QStringLiteral("\r\nRING\r\n");
    const QString creg = QStringLiteral("\r\n+CREG: 1\r\n");
    const QString b = kBezKomunikatu;

    // A refused reply, as in the ERROR row just below, expects no items at all. An empty reply, by
    // contrast, still delivers items in wyniki_data.
    const W atOk{{QStringLiteral("AT OK"), KRModemOdpowiada, QStringLiteral("AT OK.")}};
    QTest::newRow("AT echo") << nowe("AT") << "AT\r\r\nOK\r\n" << Osad::Przyjete << atOk;
    QTest::newRow("AT CMTI przed, RING po") << nowe("AT") << cmti + kOK + ring << Osad::Przyjete << atOk;
    QTest::newRow("AT RING przed ERROR") << nowe("AT") << ring + "\r\nERROR\r\n" << Osad::Odrzucone << W{};

    const W gotowa{{"\r+CPIN: READY\r\rOK\r", KRSimGotowa, "CPIN OK."},
                   {"+CPIN: READYOK", KRStanSim, "CPIN: +CPIN: READYOK."}};
    const QString ready = QStringLiteral("\r\n+CPIN: READY\r\n");
    QTest::newRow("CPIN echo") << nowe("CPIN?") << "AT+CPIN?\r" + ready + kOK << Osad::Przyjete << gotowa;
    QTest::newRow("CPIN CMTI przed") << nowe("CPIN?") << cmti + ready + kOK << Osad::Przyjete << gotowa;
    // A RING between the +CPIN line and its OK must not leak into either item's text.
    QTest::newRow("CPIN RING w środku") << nowe("CPIN?") << ready + ring + kOK << Osad::Przyjete << gotowa;
    QTest::newRow("CPIN echo i CREG po")
        << nowe("CPIN?") << "AT+CPIN?\r" + ready + kOK + creg << Osad::Przyjete << gotowa;
    // With the manual flag, SIM PIN gives KRSimNiegotowaNaZadanie, where the automatic command
    // gives KRSimNiegotowa.
    QTest::newRow("CPIN SIM PIN wśród obcych")
        << nowe("CPIN? reczne") << "AT+CPIN?\r" + cmti + "\r\n+CPIN: SIM PIN\r\n" + ring + kOK
        << Osad::Przyjete
        << W{{"\r+CPIN: SIM PIN\r\rOK\r", KRSimNiegotowaNaZadanie, "CPIN ERROR."},
             {"+CPIN: SIM PINOK", KRStanSim, "CPIN: +CPIN: SIM PINOK."}};
    QTest::newRow("CPIN brak karty z echem")
        << nowe("CPIN?") << "AT+CPIN?\r\r\n+CME ERROR: SIM not inserted\r\n"
        << Osad::Przyjete
        << W{{"\r+CME ERROR: SIM not inserted\r", KRSimNiegotowa, "CPIN ERROR."},
             {"+CME ERROR: SIM not inserted", KRStanSim, "CPIN: +CME ERROR: SIM not inserted."}};
    // The PIN command's bad-password error is refused even with a RING line before it.
    QTest::newRow("PIN zły, RING przed") << nowe("PIN") << ring + "\r\n+CME ERROR: incorrect password\r\n"
                                         << Osad::Odrzucone << W{};

    // Both signal items carry kBezKomunikatu as their message.
    const W poziom{{"-71 dBm  ", KRPoziomSygnalu, b}, {"21", KRJakoscSurowa, b}};
    const QString csq = QStringLiteral("\r\n+CSQ: 21,99\r\n");
    QTest::newRow("CSQ echo") << nowe("CSQ") << "AT+CSQ\r" + csq + kOK << Osad::Przyjete << poziom;
    QTest::newRow("CSQ CMTI przed") << nowe("CSQ") << cmti + csq + kOK << Osad::Przyjete << poziom;
    QTest::newRow("CSQ CREG przed") << nowe("CSQ") << creg + csq + kOK << Osad::Przyjete << poziom;
    QTest::newRow("CSQ CMTI w środku") << nowe("CSQ") << csq + cmti + kOK << Osad::Przyjete << poziom;
    QTest::newRow("CSQ echo, RING w środku, CMTI po")
        << nowe("CSQ") << "AT+CSQ\r" + csq + ring + kOK + cmti << Osad::Przyjete << poziom;
    QTest::newRow("CSQ CMTI przed ERROR") << nowe("CSQ") << cmti + "\r\nERROR\r\n" << Osad::Odrzucone << W{};

    // The +CMTI line holds a number too, and a 15-digit index must not pass for the serial number.
    const W imei{{"352099001761481", KRNumerSeryjny, "Numer seryjny modemu: 352099001761481."}};
    const QString cgsn = QStringLiteral("\r\n352099001761481\r\n");
    QTest::newRow("CGSN echo") << nowe("CGSN") << "AT+CGSN\r" + cgsn + kOK << Osad::Przyjete << imei;
    QTest::newRow("CGSN CMTI przed") << nowe("CGSN") << cmti + cgsn + kOK << Osad::Przyjete << imei;
    QTest::newRow("CGSN RING w środku, CREG po")
        << nowe("CGSN") << "AT+CGSN\r" + cgsn + ring + kOK + creg << Osad::Przyjete << imei;
    // The command is still accepted, since its OK arrives; only the item reports that no number
    // was found.
    QTest::newRow("CGSN numer w niezamawianej linii")
        << nowe("CGSN") << "AT+CGSN\r\r\n+CMTI: \"SM\",352099001761481\r\n" + kOK << Osad::Przyjete
        << W{{"", KRNumerSeryjny, "Brak numeru seryjnego modemu."}};
    QTest::newRow("CGSN echo i ERROR") << nowe("CGSN") << "AT+CGSN\r\r\nERROR\r\n" << Osad::Odrzucone << W{};
}

void TestPoleceniaModemu::wKawalkachIWsrodObcychLinii()
{
    sprawdzKawalki();
}

// Rows cover both ends and the linear middle. rssi 0 and 1 are listed; 2 through 30 follow -109 +
// 2 × (rssi − 2), so 30 gives -53 and 31 gives -51. 32, 99 and -1 have no level.
void TestPoleceniaModemu::tabelaDbm_data()
{
    QTest::addColumn<int>("rssi");
    QTest::addColumn<int>("dbm");
    QTest::newRow("0") << 0 << -113;
    QTest::newRow("1") << 1 << -111;
    for (int rssi = 2; rssi <= 30; ++rssi)
        QTest::addRow("%d", rssi) << rssi << -109 + 2 * (rssi - 2);
    QTest::newRow("31") << 31 << -51;
    QTest::newRow("32") << 32 << PomiarSygnalu::kBrakPoziomu;
    QTest::newRow("99") << 99 << PomiarSygnalu::kBrakPoziomu;
    QTest::newRow("-1") << -1 << PomiarSygnalu::kBrakPoziomu;
}

void TestPoleceniaModemu::tabelaDbm()
{
    QFETCH(int, rssi);
    QFETCH(int, dbm);
    QCOMPARE(PomiarSygnalu::poziomDbm(rssi), dbm);

    // The same value through the reply, as the controller receives it.
    CjakoscSygnalu p;
    const QVector<WynikPolecenia> wyniki =
        wynikiDla(p, QStringLiteral("\r\n+CSQ: %1,0\r\n\r\nOK\r\n").arg(rssi));
    QCOMPARE(wyniki.size(), 2);
    if (rssi < 0) {
        // "-1,0" is not a +CSQ number pair: no level at all.
        QCOMPARE(wyniki.at(0).wartosc, QStringLiteral("????"));
        return;
    }
    QCOMPARE(wyniki.at(0).wartosc, QStringLiteral("%1 dBm  ").arg(dbm));
    QCOMPARE(wyniki.at(1).wartosc, QString::number(rssi));
}

void TestPoleceniaModemu::listaNiepelna()
{
    // The operations are called with their own lists only, but a list of
    // another length must still not be indexed past its end.
    CPollAT at;
    // CPollAT returns no items, whether the list is empty or holds a single "AT OK" text.
    QVERIFY(at.dawajWyniki({}).isEmpty());
    QVERIFY(at.dawajWyniki({QStringLiteral("AT OK")}).isEmpty());
    CjakoscSygnalu csq;
    QCOMPARE(opisz(csq.dawajWyniki({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")})),
             (QStringList{"68|????|666", "39|0|666"}));
    // An empty list still yields the state item, with an empty value.
    CDawajCPIN cpin(QString(), QString(), false);
    QCOMPARE(opisz(cpin.dawajWyniki({})), QStringList{"50||CPIN: ."});
    // An empty list yields the no-number item.
    CDawajNumerSeryjny cgsn;
    QCOMPARE(opisz(cgsn.dawajWyniki({})), QStringList{"69||Brak numeru seryjnego modemu."});
}

QTEST_GUILESS_MAIN(TestPoleceniaModemu)
#include "tst_polecenia_modemu.moc"
