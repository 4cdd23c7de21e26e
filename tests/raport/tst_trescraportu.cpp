/*
 * Checks the HTML report and the configuration fingerprint built from the sample report, in Polish
 * and English. Each test starts from a fresh przykladowyRaport() and changes a copy where it needs
 * other data, so no test depends on another. The report checks look for whole label-and-value rows
 * and take the recipients' table apart row by row. They also make sure no form of the password, no
 * PIN or PUK and no raw input markup reaches the page, and cover missing signal polls and an
 * installed translator. The fingerprint checks cover its form, a profile round trip, the fields it
 * ignores and the fields it must tell apart.
 */
#include "czytnikprofilu.h"
#include "profilkonfiguracji.h"
#include "przykladowyraport.h"
#include "rejestr.h"
#include "trescraportu.h"

#include <QRegularExpression>
#include <QTranslator>
#include <QtTest>

namespace
{
// The rows of the recipients' table, tags removed, one string per row.
QStringList wierszeTabeli(const QString &html)
{
    const int poczatek = html.indexOf(QStringLiteral("<table class=\"adresaci\""));
    const int koniec = html.indexOf(QStringLiteral("</table>"), poczatek);
    QStringList wiersze;
    // The match is non-greedy, so each one stops at its own </tr>; the capture keeps the th or td
    // cells and drops only the tr pair. A row broken across lines would not match, since a dot
    // does not cross a newline by default.
    static const QRegularExpression tr(QStringLiteral("<tr>(.*?)</tr>"));
    // Only the slice from the table's opening tag to its first </table> is searched, so rows of
    // other tables on the page are not counted.
    auto it = tr.globalMatch(html.mid(poczatek, koniec - poczatek));
    while (it.hasNext())
        wiersze.append(it.next().captured(1));
    return wiersze;
}
} // namespace

class TstTrescRaportu : public QObject
{
    Q_OBJECT

private slots:
    void pola_data();
    void pola();
    void adresaci_data();
    void adresaci();
    void bezSekretow();
    void jezykNiezaleznyOdZainstalowanego();
    void sygnalBezPomiarow();
    void odciskStaly();
    void odciskRozrozniaKonfiguracje_data();
    void odciskRozrozniaKonfiguracje();
};

void TstTrescRaportu::pola_data()
{
    QTest::addColumn<QString>("jezyk");
    QTest::addColumn<QString>("fragment");
    // Label and value together, so a value in the wrong row fails.
    const QList<QPair<QString, QString>> wiersze{
        {"pl", "<html lang=\"pl\">"},
        {"pl", "<h1>Raport konfiguracji nadajnika VRM-4</h1>"},
        {"pl", "<tr><th>Program</th><td>Vudizodudidu VRM-4 v1.1</td></tr>"},
        {"pl", "<tr><th>Data i godzina</th><td>2026-03-14 09:26</td></tr>"},
        {"pl", "<tr><th>Obiekt (nazwa i adres)</th><td>Hala 3, ul. Długa 5, Kraków</td></tr>"},
        {"pl", "<tr><th>Instalator</th><td>Jan Kowalski</td></tr>"},
        {"pl", "<tr><th>Wersja aplikacji</th><td>VRM4 app 2.07</td></tr>"},
        {"pl", "<tr><th>Stan karty SIM</th><td>READY</td></tr>"},
        {"pl", "<tr><th>Poziom sygnału</th><td>-67 dBm (najniższy -80, średni -71, najwyższy -65 dBm; "
               "pomiarów: 4)</td></tr>"},
        {"pl", "<tr><th>Limit SMS</th><td>10 SMS na okres 1 godzina</td></tr>"},
        {"pl", "<tr><th>Język SMS</th><td>Română (2)</td></tr>"},
        {"pl", "Podpis instalatora: ....."},
        {"en", "<html lang=\"en\">"},
        {"en", "<h1>VRM-4 transmitter configuration report</h1>"},
        {"en", "<tr><th>Site (name and address)</th><td>Hala 3, ul. Długa 5, Kraków</td></tr>"},
        {"en", "<tr><th>Installer</th><td>Jan Kowalski</td></tr>"},
        {"en", "<tr><th>Application version</th><td>VRM4 app 2.07</td></tr>"},
        {"en", "<tr><th>SIM state</th><td>READY</td></tr>"},
        {"en", "<tr><th>Signal level</th><td>-67 dBm (lowest -80, average -71, highest -65 dBm; polls: 4)"
               "</td></tr>"},
        {"en", "<tr><th>SMS limit</th><td>10 SMS per 1 hour</td></tr>"},
        {"en", "<tr><th>SMS language</th><td>Română (2)</td></tr>"},
        {"en", "Installer's signature: ....."},
    };
    for (const auto &w : wiersze)
        QTest::addRow("%s: %s", qPrintable(w.first), qPrintable(w.second.left(40))) << w.first << w.second;
    // The expected fingerprint comes from the same function under test, so these rows check where
    // and how it is shown, not its value.
    const QString odcisk = TrescRaportu::odcisk(przykladowyRaport().konfiguracja);
    QTest::addRow("pl: odcisk") << "pl" << QStringLiteral("Odcisk konfiguracji: <b>%1</b>").arg(odcisk);
    QTest::addRow("en: odcisk") << "en" << QStringLiteral("Configuration fingerprint: <b>%1</b>").arg(odcisk);
}

void TstTrescRaportu::pola()
{
    QFETCH(QString, jezyk);
    QFETCH(QString, fragment);
    const QString html = TrescRaportu::html(przykladowyRaport(), jezyk);
    // On failure the whole page is printed, so the missing row can be found.
    QVERIFY2(html.contains(fragment), qPrintable(html));
}

void TstTrescRaportu::adresaci_data()
{
    QTest::addColumn<QString>("jezyk");
    QTest::addColumn<int>("wiersz"); // 0 is the heading
    QTest::addColumn<QString>("oczekiwany");
    QTest::newRow("pl naglowek") << "pl" << 0
                                 << "<th>Nr</th><th>Numer telefonu</th><th>Aktywny</th><th>Zdarzenia</th>"
                                    "<th>Wejścia: SMS i jego treść</th>";
    // The input text is escaped (&lt;, &gt;, &amp;, &quot;) and wrapped in entity quotes, and the
    // number gains a leading +.
    QTest::newRow("pl adresat 1")
        << "pl" << 1
        << "<td>1</td><td>+48600100200</td><td>tak</td><td>Alarm pożarowy, Uszkodzenie</td>"
           "<td>1: tak — &#8222;Pożar hala &lt;A&gt; &amp; &quot;B&quot;&#8221;<br/>2: nie<br/>3: nie<br/>"
           "4: nie<br/>5: tak — &#8222;Zasilanie&#8221;</td>";
    // An inactive recipient's default number is no number.
    QTest::newRow("pl adresat 2 bez zmian") << "pl" << 2
                                            << "<td>2</td><td>&#8212;</td><td>nie</td><td>brak</"
                                               "td><td>1: nie<br/>2: nie<br/>3: nie<br/>4: nie<br/>"
                                               "5: nie</td>";
    // An inactive recipient that has a number set still shows that number.
    QTest::newRow("pl adresat 3 nieaktywny") << "pl" << 3
                                             << "<td>3</td><td>+48500400300</td><td>nie</td><td>brak</td>"
                                                "<td>1: nie<br/>2: nie<br/>3: nie<br/>4: nie<br/>5: nie</td>";
    QTest::newRow("en naglowek") << "en" << 0
                                 << "<th>No.</th><th>Phone number</th><th>Active</th><th>Events</th>"
                                    "<th>Inputs: SMS and its text</th>";
    QTest::newRow("en adresat 1")
        << "en" << 1
        << "<td>1</td><td>+48600100200</td><td>yes</td><td>Fire alarm, Fault</td>"
           "<td>1: yes — &#8222;Pożar hala &lt;A&gt; &amp; &quot;B&quot;&#8221;<br/>2: no<br/>3: no<br/>"
           "4: no<br/>5: yes — &#8222;Zasilanie&#8221;</td>";
    // Recipient 5's number was cleared, so its cell shows the dash entity.
    QTest::newRow("en adresat 5") << "en" << 5
                                  << "<td>5</td><td>&#8212;</td><td>no</td><td>none</td>"
                                     "<td>1: no<br/>2: no<br/>3: no<br/>4: no<br/>5: no</td>";
}

void TstTrescRaportu::adresaci()
{
    QFETCH(QString, jezyk);
    QFETCH(int, wiersz);
    QFETCH(QString, oczekiwany);
    const QStringList wiersze = wierszeTabeli(TrescRaportu::html(przykladowyRaport(), jezyk));
    // One heading row plus one row per recipient. This is checked first, so a short table fails on
    // the count rather than on an out-of-range at().
    QCOMPARE(wiersze.size(), 1 + DaneKonfiguracji::kLiczbaAdresatow);
    QCOMPARE(wiersze.at(wiersz), oczekiwany);
}

// The record carries the access password; the report must show it in no form.
void TstTrescRaportu::bezSekretow()
{
    const DaneRaportu d = przykladowyRaport();
    // Confirms the password really is in the record, so the checks below cannot pass just because
    // it is empty.
    QCOMPARE(d.konfiguracja.dawajHaslo(), QByteArrayLiteral("Tajne!Haslo7"));
    for (const QString &jezyk : {QStringLiteral("pl"), QStringLiteral("en")}) {
        const QString html = TrescRaportu::html(d, jezyk);
        QVERIFY(!html.contains(QStringLiteral("Tajne!Haslo7")));
        // Each stored form is checked: the plain text, the decoded bytes, and the stored bytes
        // both as hex and as raw Latin-1 text.
        QVERIFY(!html.contains(QString::fromLatin1(d.konfiguracja.dawajHaslo())));
        QVERIFY(!html.contains(QString::fromLatin1(d.konfiguracja.genialneHaslo.toHex())));
        const QByteArray &zaszyfrowane = d.konfiguracja.genialneHaslo;
        QVERIFY(!html.contains(QString::fromLatin1(zaszyfrowane.constData(), zaszyfrowane.size())));
        QVERIFY(!html.contains(QStringLiteral("PIN"), Qt::CaseSensitive));
        QVERIFY(!html.contains(QStringLiteral("PUK"), Qt::CaseSensitive));
        // Nothing from the outside reaches the page as markup.
        QVERIFY(!html.contains(QStringLiteral("<A>")));
    }
    // A copy with a script tag in the site field shows that outside text is escaped there too.
    DaneRaportu zTagiem = d;
    zTagiem.obiekt = QStringLiteral("<script>alert(1)</script>");
    QVERIFY(!TrescRaportu::html(zTagiem, QStringLiteral("pl")).contains(QStringLiteral("<script>")));
}

// vrm4-cli installs its English catalogue for good; a Polish report stays Polish.
void TstTrescRaportu::jezykNiezaleznyOdZainstalowanego()
{
    QTranslator angielski;
    QVERIFY(angielski.load(QStringLiteral(":/tlumoczenia/rirerida2_en.qm")));
    QCoreApplication::installTranslator(&angielski);
    const QString pl = TrescRaportu::html(przykladowyRaport(), QStringLiteral("pl"));
    // Removed before any check, so a failing check cannot leave the translator installed for later
    // tests.
    QCoreApplication::removeTranslator(&angielski);
    QVERIFY(pl.contains(QStringLiteral("<td>Alarm pożarowy, Uszkodzenie</td>")));
    QVERIFY(pl.contains(QStringLiteral("<th>Instalator</th>")));
    // An unknown language falls back to Polish rather than a mix.
    QCOMPARE(TrescRaportu::html(przykladowyRaport(), QStringLiteral("de")), pl);
}

// Three cases: no polls at all, only unanswered polls, and one answer followed by an unanswered
// poll.
void TstTrescRaportu::sygnalBezPomiarow()
{
    DaneRaportu d = przykladowyRaport();
    d.sygnal.clear();
    QVERIFY(TrescRaportu::html(d, QStringLiteral("pl"))
                .contains(QStringLiteral("<tr><th>Poziom sygnału</th><td>nieznany</td></tr>")));
    // With the -999 entries left out this list is empty, which gives the same unknown text as no
    // list.
    d.sygnal = {-999, -999};
    QVERIFY(TrescRaportu::html(d, QStringLiteral("en"))
                .contains(QStringLiteral("<tr><th>Signal level</th><td>unknown</td></tr>")));
    // Only -70 counts, so lowest, average and highest are all -70 over one poll, while the current
    // value from the last entry shows as ?. In the sample, {-71, -999, -65, -80, -67} gives
    // current -67 and an average of -283/4 = -70.75, shown as -71.
    d.sygnal = {-70, -999};
    QVERIFY(
        TrescRaportu::html(d, QStringLiteral("en"))
            .contains(QStringLiteral("<td>? dBm (lowest -70, average -70, highest -70 dBm; polls: 1)</td>")));
}

// The fingerprint of a configuration, of the profile saved from it and read
// back, and of the same configuration with another password, is one text.
void TstTrescRaportu::odciskStaly()
{
    const DaneKonfiguracji k = przykladowyRaport().konfiguracja;
    const QString odcisk = TrescRaportu::odcisk(k);
    // Lowercase hex with 64 digits, the length of a SHA-256 digest.
    QVERIFY2(QRegularExpression(QStringLiteral("^[0-9a-f]{64}$")).match(odcisk).hasMatch(),
             qPrintable(odcisk));

    ProfilKonfiguracji wczytany;
    // The full profile is written to JSON and read back; an empty result from czytaj is taken as a
    // successful read, and the data read back must give the same fingerprint.
    QVERIFY(CzytnikProfilu::czytaj(ProfilKonfiguracji::pelny(k).doJson(), &wczytany).isEmpty());
    QCOMPARE(TrescRaportu::odcisk(wczytany.dane()), odcisk);

    // Neither the password nor listaNR enters the fingerprint.
    DaneKonfiguracji inneHaslo = k;
    inneHaslo.ustawHaslo(QStringLiteral("zupelnie inne"));
    inneHaslo.listaNR = 3;
    QCOMPARE(TrescRaportu::odcisk(inneHaslo), odcisk);

    // A text as typed and as the transmitter holds it after writing it
    // (transliterated) are one configuration, the one diff finds no
    // difference in: one fingerprint.
    DaneKonfiguracji wpisany = k;
    wpisany.adresaci[1].trescIOsmsa[2] = QStringLiteral("Pożar strefa A");
    DaneKonfiguracji zapisany = k;
    zapisany.adresaci[1].trescIOsmsa[2] = QStringLiteral("Pozar strefa A");
    QCOMPARE(TrescRaportu::odcisk(wpisany), TrescRaportu::odcisk(zapisany));
    // The changed text itself does enter it, however.
    QVERIFY(TrescRaportu::odcisk(wpisany) != odcisk);

    // Pinned: pages already printed must keep matching their profiles. The
    // value was worked out apart from Qt: SHA-256 of the default profile as
    // JSON with sorted keys and no blanks. Pages printed with its first 16
    // digits in groups ("7653-e9bc-3d77-a2ad") still match its beginning.
    QVERIFY(TrescRaportu::odcisk(DaneKonfiguracji()).startsWith(QStringLiteral("7653e9bc3d77a2ad")));
    // The register's own form of a configuration as the transmitter holds
    // it: one text on the page and in the register.
    QCOMPARE(TrescRaportu::odcisk(DaneKonfiguracji()),
             Rejestr::odcisk(ProfilKonfiguracji::pelny(DaneKonfiguracji()).doJson()));
}

void TstTrescRaportu::odciskRozrozniaKonfiguracje_data()
{
    QTest::addColumn<int>("zmiana");
    QTest::newRow("numer") << 0;
    QTest::newRow("aktywny") << 1;
    QTest::newRow("zdarzenie") << 2;
    QTest::newRow("sms wejscia") << 3;
    QTest::newRow("tekst wejscia") << 4;
    QTest::newRow("limit") << 5;
    QTest::newRow("okres") << 6;
}

// Each row changes one field, either on recipient 5 or in the limits, and the fingerprint must
// change.
void TstTrescRaportu::odciskRozrozniaKonfiguracje()
{
    QFETCH(int, zmiana);
    const DaneKonfiguracji k = przykladowyRaport().konfiguracja;
    DaneKonfiguracji z = k;
    // Recipient 5 has an empty number in the sample, so any number set in case 0 is a change.
    DaneAdresata &a = z.adresaci[4];
    switch (zmiana) {
    case 0:
        a.tel = QStringLiteral("48600100201");
        break;
    case 1:
        a.aktywny = !a.aktywny;
        break;
    case 2:
        // Flips the 17th event flag, so the recipient's event string must hold at least 17
        // characters for index 16.
        a.zdarzenia[16] = a.zdarzenia.at(16) == QLatin1Char('1') ? QLatin1Char('0') : QLatin1Char('1');
        break;
    case 3:
        a.czyIOaktywny[4] = !a.czyIOaktywny[4];
        break;
    case 4:
        a.trescIOsmsa[4] += QLatin1Char('.');
        break;
    case 5:
        ++z.ile;
        break;
    case 6:
        // Toggling between 6 and 1 always gives a different period whatever the sample holds; the
        // sample's 4 becomes 6.
        z.okno = z.okno == 6 ? 1 : 6;
        break;
    }
    QVERIFY(TrescRaportu::odcisk(z) != TrescRaportu::odcisk(k));
}

QTEST_GUILESS_MAIN(TstTrescRaportu)
#include "tst_trescraportu.moc"
