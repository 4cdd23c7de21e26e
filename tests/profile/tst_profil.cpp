/*
 * Tests the configuration profile. It covers reading a JSON profile into a chosen set of fields,
 * writing it back, laying it onto a transmitter's configuration, listing where it differs from a
 * transmitter, and loading it from disk. Most cases start from the sample record przykladowa() and
 * the plik() wrapper, which supplies format and version. CzytnikProfilu::czytaj returns its
 * refusal lines, empty on success, and the tests check the exact lines and that a refused read
 * keeps the profile held before. Other cases build transmitter replies and parse them through
 * OdczytNadajnika, or feed PlikProfilu paths that are not regular small files.
 */
#include "cdawajkodyzdarzen.h"
#include "cdawajkonfig.h"
#include "cdekoderodbioru.h"
#include "czytnikprofilu.h"
#include "odczytnadajnika.h"
#include "plikprofilu.h"
#include "profilkonfiguracji.h"
#include "roznicapola.h"
#include "zdarzenie.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace
{
// A configuration with something different in every field kind.
DaneKonfiguracji przykladowa()
{
    // Fields not set below keep the record's defaults, so only the listed ones differ from a fresh
    // transmitter.
    DaneKonfiguracji d;
    d.adresaci[0].tel = QStringLiteral("48600100200");
    d.adresaci[0].aktywny = true;
    // One flag per event code, in the order of the code list: the diff test below shows this
    // string as ["009","210"], the second and fifteenth codes.
    d.adresaci[0].zdarzenia = QStringLiteral("01000000000000100");
    d.adresaci[0].czyIOaktywny = {true, false, true, false, false};
    // The third text mixes a semicolon, comma, quotes, a tab and braces, so the round trip through
    // JSON escaping is exercised; empty texts sit between filled ones.
    d.adresaci[0].trescIOsmsa = {QStringLiteral("Pożar strefa A"), QString(), QStringLiteral("a;b,\"c\"\t{}"),
                                 QString(), QStringLiteral("Ostatnie")};
    // An empty number, which the diff test shows as "" rather than "+".
    d.adresaci[2].tel = QString();
    // Twelve digits, the most a number may have: thirteen is refused below.
    d.adresaci[4].tel = QStringLiteral("486001002001");
    // All seventeen event flags set.
    d.adresaci[4].zdarzenia = QString(17, QLatin1Char('1'));
    d.ile = 40;
    // Period 6 is the top of the accepted 1–6 range.
    d.okno = 6;
    return d;
}

// A profile file around `reszta`, the keys after format and version.
QByteArray plik(const char *reszta)
{
    // `reszta` must start with a comma or be empty; plik("") is a valid profile holding no fields.
    return QByteArrayLiteral("{\"format\": \"vrm4-profile\", \"version\": 1") + reszta + "}";
}

// Every field of both records has the same value.
void porownajWartosci(const DaneKonfiguracji &a, const DaneKonfiguracji &b)
{
    // A failing QCOMPARE here returns only from this helper, but the failure is still recorded for
    // the calling test.
    for (const PoleProfilu &pole : PoleProfilu::wszystkie())
        QCOMPARE(pole.wartosc(a), pole.wartosc(b));
}
} // namespace

// Each slot covers one path through the profile code; the `_data` slots feed table rows to the
// slot of the same name.
class TstProfil : public QObject
{
    Q_OBJECT

private slots:
    void pelnyWObieStrony();
    void czesciowyWObieStrony();
    void bezHasla();
    void odmowy_data();
    void odmowy();
    void wieleOdmow();
    void zlyJson();
    void roznice_data();
    void roznice();
    void tekstWracaJakZapisany_data();
    void tekstWracaJakZapisany();
    void odczytZOdpowiedzi();
    void plikNaDysku();
    void plikTylkoZwykly_data();
    void plikTylkoZwykly();
};

void TstProfil::pelnyWObieStrony()
{
    const DaneKonfiguracji dane = przykladowa();
    ProfilKonfiguracji wczytany;
    // Whatever doJson writes for a full profile must read back without a single refusal.
    QCOMPARE(CzytnikProfilu::czytaj(ProfilKonfiguracji::pelny(dane).doJson(), &wczytany), QStringList());
    // A full profile holds every field the profile knows.
    QCOMPARE(wczytany.pola().size(), PoleProfilu::wszystkie().size());
    porownajWartosci(wczytany.dane(), dane);
    QVERIFY(RoznicaPola::porownaj(wczytany, dane).isEmpty());
}

void TstProfil::czesciowyWObieStrony()
{
    // Paths count from 1 while arrays count from 0: this is adresaci[1], and inputs[3].text is
    // trescIOsmsa[2].
    const QByteArray json = plik(R"(, "recipients": [null, {"number": "600100300",
        "inputs": [null, null, {"text": "Wejście 3"}, null, {"sms": true}]}, null, null, null],
        "smsLimit": {"period": 4})");
    ProfilKonfiguracji profil;
    QCOMPARE(CzytnikProfilu::czytaj(json, &profil), QStringList());
    QStringList sciezki;
    for (const PoleProfilu &pole : profil.pola())
        sciezki << pole.sciezka();
    QCOMPARE(sciezki, QStringList({"recipients[2].number", "recipients[2].inputs[3].text",
                                   "recipients[2].inputs[5].sms", "smsLimit.period"}));

    // Written again, it holds the same fields: the rest stays out (null), not defaults.
    const QByteArray znowu = profil.doJson();
    // Neither key was in the profile, so neither may be written back with a default value.
    QVERIFY(!znowu.contains("\"count\""));
    QVERIFY(!znowu.contains("\"active\""));
    ProfilKonfiguracji drugi;
    QCOMPARE(CzytnikProfilu::czytaj(znowu, &drugi), QStringList());
    QCOMPARE(drugi.pola().size(), profil.pola().size());
    porownajWartosci(drugi.dane(), profil.dane());

    // Laid onto a transmitter's configuration, only those fields change.
    const DaneKonfiguracji baza = przykladowa();
    // The result is a copy of `baza` with only the profile's fields written over it.
    const DaneKonfiguracji po = profil.nalozNa(baza);
    QCOMPARE(po.adresaci[1].tel, QStringLiteral("600100300"));
    QCOMPARE(po.adresaci[1].trescIOsmsa[2], QStringLiteral("Wejście 3"));
    QCOMPARE(po.adresaci[1].czyIOaktywny[4], true);
    QCOMPARE(po.okno, 4);
    // Count and the other recipient's texts are outside the profile, so they keep the base values.
    QCOMPARE(po.ile, baza.ile);
    QCOMPARE(po.adresaci[0].trescIOsmsa, baza.adresaci[0].trescIOsmsa);
}

void TstProfil::bezHasla()
{
    DaneKonfiguracji dane = przykladowa();
    // A password set on the record must not reach the JSON in any form.
    dane.ustawHaslo(QStringLiteral("Tajne123"));
    const QByteArray json = ProfilKonfiguracji::pelny(dane).doJson();
    QVERIFY(!json.contains("Tajne123"));
    // Lower-case checks catch any spelling of a password, PIN or PUK key.
    QVERIFY(!json.toLower().contains("pass"));
    QVERIFY(!json.toLower().contains("pin"));
    QVERIFY(!json.toLower().contains("puk"));
    // Nor can a profile bring one in.
    ProfilKonfiguracji profil;
    // Unknown keys are refused, at the root and inside an object, and listed in file order.
    QCOMPARE(CzytnikProfilu::czytaj(plik(R"(, "password": "x", "smsLimit": {"pin": "1234"})"), &profil),
             QStringList({"password: nieznany klucz.", "smsLimit.pin: nieznany klucz."}));
}

void TstProfil::odmowy_data()
{
    // Each row gives a JSON file and the exact refusal lines it must produce.
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QStringList>("bledy");

    // Positions count from 1: S, t, r, e, f, a take 1–6, so the 0x1C character is at 7.
    QTest::newRow("znak sterujący w tekście")
        << plik(
               R"(, "recipients": [null, {"inputs": [null, null, null, {"sms": true, "text": "Strefa\u001cA"}, null]},
                   null, null, null])")
        << QStringList{"recipients[2].inputs[4].text: niedozwolony znak 0x1C na pozycji 7."};
    // In "ab\ncd" the newline follows two letters, so it is at position 3.
    QTest::newRow("nowy wiersz w tekście")
        << plik(
               R"(, "recipients": [{"inputs": [{"text": "ab\ncd"}, null, null, null, null]}, null, null, null, null])")
        << QStringList{"recipients[1].inputs[1].text: niedozwolony znak 0x0A na pozycji 3."};
    // The second element of events is reported as events[2].
    QTest::newRow("nieznany kod zdarzenia")
        << plik(R"(, "recipients": [{"events": ["008", "999"]}, null, null, null, null])")
        << QStringList{"recipients[1].events[2]: nieznany kod zdarzenia \"999\"."};
    // A code must be a JSON string, even if the number matches a known code.
    QTest::newRow("kod zdarzenia liczbą")
        << plik(R"(, "recipients": [{"events": [8]}, null, null, null, null])")
        << QStringList{"recipients[1].events[1]: oczekiwano tekstu."};
    // Both ends of the 1–6 range are tested: 7 here, 0 in the next row.
    QTest::newRow("okres 7") << plik(R"(, "smsLimit": {"count": 25, "period": 7})")
                             << QStringList{"smsLimit.period: okres poza zakresem 1–6."};
    QTest::newRow("okres 0") << plik(R"(, "smsLimit": {"period": 0})")
                             << QStringList{"smsLimit.period: okres poza zakresem 1–6."};
    QTest::newRow("liczba ujemna") << plik(R"(, "smsLimit": {"count": -1})")
                                   << QStringList{"smsLimit.count: liczba nie może być ujemna."};
    QTest::newRow("liczba ułamkowa") << plik(R"(, "smsLimit": {"count": 2.5})")
                                     << QStringList{"smsLimit.count: oczekiwano liczby całkowitej."};
    // A count written as text is refused with the same message as a fraction.
    QTest::newRow("liczba jako tekst") << plik(R"(, "smsLimit": {"count": "25"})")
                                       << QStringList{"smsLimit.count: oczekiwano liczby całkowitej."};
    QTest::newRow("numer z literami")
        << plik(R"(, "recipients": [null, null, {"number": "+48600abc"}, null, null])")
        << QStringList{"recipients[3].number: numer może zawierać tylko cyfry."};
    // A single leading plus is accepted elsewhere; a second one falls under the digits-only rule.
    QTest::newRow("numer z dwoma plusami")
        << plik(R"(, "recipients": [null, null, {"number": "++48600"}, null, null])")
        << QStringList{"recipients[3].number: numer może zawierać tylko cyfry."};
    // Thirteen digits after the plus, one over the limit; the plus itself is not counted.
    QTest::newRow("numer 13 cyfr")
        << plik(R"(, "recipients": [{"number": "+4860010020012"}, null, null, null, null])")
        << QStringList{"recipients[1].number: numer może mieć najwyżej 12 cyfr."};
    QTest::newRow("aktywny jako tekst")
        << plik(R"(, "recipients": [null, null, null, null, {"active": "yes"}])")
        << QStringList{"recipients[5].active: oczekiwano true albo false."};
    // Every misspelled key is reported, including those nested in a recipient and an input.
    QTest::newRow("nieznane klucze")
        << plik(
               R"(, "recipents": [], "recipients": [{"nubmer": "1", "inputs": [{"txt": ""}, null, null, null, null]},
                   null, null, null, null])")
        << QStringList{"recipents: nieznany klucz.", "recipients[1].nubmer: nieznany klucz.",
                       "recipients[1].inputs[1].txt: nieznany klucz."};
    // Both arrays must have exactly five elements.
    QTest::newRow("cztery adresaty") << plik(R"(, "recipients": [null, null, null, null])")
                                     << QStringList{"recipients: oczekiwano tablicy 5 elementów."};
    QTest::newRow("sześć wejść")
        << plik(
               R"(, "recipients": [{"inputs": [null, null, null, null, null, null]}, null, null, null, null])")
        << QStringList{"recipients[1].inputs: oczekiwano tablicy 5 elementów."};
    // A recipient must be an object or null; a number is refused.
    QTest::newRow("adresat liczbą") << plik(R"(, "recipients": [1, null, null, null, null])")
                                    << QStringList{"recipients[1]: oczekiwano obiektu albo null."};
    QTest::newRow("zły format") << QByteArray(R"({"format": "vrm4-profil", "version": 1})")
                                << QStringList{"format: oczekiwano \"vrm4-profile\"."};
    QTest::newRow("brak formatu") << QByteArray(R"({"version": 1})")
                                  << QStringList{"format: brak wymaganego klucza."};
    // Only the version line appears: a file of an unsupported version is not checked further, so
    // "recipients": 3 goes unreported.
    QTest::newRow("wersja 2") << QByteArray(R"({"format": "vrm4-profile", "version": 2, "recipients": 3})")
                              << QStringList{"version: nieobsługiwana wersja 2 (obsługiwana: 1)."};
    // A version given as text is quoted in the message.
    QTest::newRow("wersja tekstem") << QByteArray(R"({"format": "vrm4-profile", "version": "1"})")
                                    << QStringList{"version: nieobsługiwana wersja \"1\" (obsługiwana: 1)."};
    QTest::newRow("tablica zamiast obiektu")
        << QByteArray("[1]") << QStringList{"Profil musi być obiektem JSON."};
    // A JSON reader keeps the last of two equal keys without a word.
    QTest::newRow("klucz powtórzony")
        << plik(
               R"(, "recipients": [null, {"number": "+48600100200", "number": "+48600100300"}, null, null, null],
                   "smsLimit": {"count": 5}, "smsLimit": {"count": 6})")
        << QStringList{"recipients[2].number: powtórzony klucz.", "smsLimit: powtórzony klucz."};
    QTest::newRow("klucz powtórzony w wejściu, zapisany inaczej")
        << plik(R"(, "recipients": [null, null, null, null,
                   {"inputs": [null, null, {"text": "a", "t\u0065xt": "b"}, null, null]}])")
        << QStringList{"recipients[5].inputs[3].text: powtórzony klucz."};
    QTest::newRow("klucz powtórzony w korzeniu")
        << QByteArray(R"({"format": "vrm4-profile", "version": 1, "version": 1})")
        << QStringList{"version: powtórzony klucz."};
    // Reading does not stop at the first fault: all three are listed in file order.
    QTest::newRow("wszystkie odmowy naraz")
        << plik(R"(, "recipients": [{"number": "x", "active": 1}, null, null, null, null],
                   "smsLimit": {"period": 9})")
        << QStringList{"recipients[1].number: numer może zawierać tylko cyfry.",
                       "recipients[1].active: oczekiwano true albo false.",
                       "smsLimit.period: okres poza zakresem 1–6."};
}

void TstProfil::odmowy()
{
    QFETCH(QByteArray, json);
    QFETCH(QStringList, bledy);
    ProfilKonfiguracji profil;
    // One field is set before the read, so the test can see that a refused read left it in place.
    profil.ustaw(PoleProfilu(PoleProfilu::Ile), 7);
    QCOMPARE(CzytnikProfilu::czytaj(json, &profil), bledy);
    // A refused profile leaves the one held before as it was.
    QCOMPARE(profil.pola().size(), 1);
    QCOMPARE(profil.dane().ile, 7);
}

// Thousands of faults are told by the first ten and a count: the list goes
// to one status-log line or one screen.
void TstProfil::wieleOdmow()
{
    QByteArray klucze;
    for (int i = 0; i < 5000; ++i)
        klucze += ", \"k" + QByteArray::number(i) + "\": 0";
    // With no profile to fill, the call still returns the refusal list.
    const QStringList bledy = CzytnikProfilu::czytaj(plik(klucze.constData()), nullptr);
    // 5000 unknown keys give the first kLimitOdmow lines and one summary line; 4990 left over
    // means the limit is ten.
    QCOMPARE(bledy.size(), CzytnikProfilu::kLimitOdmow + 1);
    QCOMPARE(bledy.first(), QStringLiteral("k0: nieznany klucz."));
    QCOMPARE(bledy.last(), QStringLiteral("…oraz 4990 innych."));
}

void TstProfil::zlyJson()
{
    // The trailing comma makes the JSON invalid; the closing brace after it is the 27th character,
    // which the message must name.
    const QStringList bledy =
        CzytnikProfilu::czytaj(QByteArrayLiteral("{\"format\": \"vrm4-profile\",}"), nullptr);
    QCOMPARE(bledy.size(), 1);
    QVERIFY2(bledy.first().startsWith(QStringLiteral("Plik nie jest poprawnym JSON: ")),
             qPrintable(bledy.first()));
    QVERIFY2(bledy.first().endsWith(QStringLiteral("(znak 27).")), qPrintable(bledy.first()));
}

void TstProfil::roznice_data()
{
    // Each row gives a profile and the diff lines against przykladowa().
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QStringList>("linie");

    // A number without its plus and events in another order still match: neither counts as a
    // difference.
    QTest::newRow("zgodny, plus dopisany") << plik(R"(, "recipients": [{"number": "+48600100200",
        "active": true, "events": ["210", "009"]}, null, null, null, null], "smsLimit": {"count": 40, "period": 6})")
                                           << QStringList();
    // Numbers appear in the diff with a leading plus on both sides.
    QTest::newRow("numer") << plik(R"(, "recipients": [{"number": "48600100300"}, null, null, null, null])")
                           << QStringList{R"(recipients[1].number: "+48600100200" -> "+48600100300")"};
    QTest::newRow("pusty numer") << plik(R"(, "recipients": [null, null, {"number": "1"}, null, null])")
                                 << QStringList{R"(recipients[3].number: "" -> "+1")"};
    // Events appear in code-list order, as a JSON array.
    QTest::newRow("zdarzenia") << plik(R"(, "recipients": [{"events": ["008"]}, null, null, null, null])")
                               << QStringList{R"(recipients[1].events: ["009","210"] -> ["008"])"};
    // Only the changed fields appear: the last text and the count match the transmitter.
    QTest::newRow("wejścia i limit")
        << plik(R"(, "recipients": [{"inputs": [{"sms": false, "text": "Pożar strefa B"},
        null, null, null, {"text": "Ostatnie"}]}, null, null, null, null], "smsLimit": {"count": 40, "period": 3})")
        << QStringList{R"(recipients[1].inputs[1].sms: true -> false)",
                       R"(recipients[1].inputs[1].text: "Pożar strefa A" -> "Pożar strefa B")",
                       R"(smsLimit.period: 6 -> 3)"};
    // What a profile leaves out is not compared, however far the transmitter is from the defaults.
    QTest::newRow("pominięte") << plik(R"(, "recipients": [null, null, null, null, null])") << QStringList();
}

void TstProfil::roznice()
{
    QFETCH(QByteArray, json);
    QFETCH(QStringList, linie);
    ProfilKonfiguracji profil;
    // Every row must read without refusals before the diff is taken.
    QCOMPARE(CzytnikProfilu::czytaj(json, &profil), QStringList());
    QStringList wynik;
    for (const RoznicaPola &r : RoznicaPola::porownaj(profil, przykladowa()))
        wynik << r.linia();
    QCOMPARE(wynik, linie);
}

void TstProfil::tekstWracaJakZapisany_data()
{
    QTest::addColumn<QString>("tekst");    // the profile's text
    // zgodny tells whether the returned bytes must match the profile's text.
    QTest::addColumn<QByteArray>("bajty"); // what the transmitter returns for it
    QTest::addColumn<bool>("zgodny");
    QTest::newRow("ASCII") << QStringLiteral("Strefa A") << QByteArray("Strefa A") << true;
    // D3 A0 is also a valid UTF-8 letter (U+04E0): read back as one.
    QTest::newRow("O acute and a no-break space")
        << QStringLiteral("Strefa Ó\u00a0parter") << QByteArray("Strefa \xD3\xA0parter") << true;
    // The Latin-1 bytes of "Ã©" are C3 A9, which also form valid UTF-8, yet the row must still
    // match.
    QTest::newRow("A tilde and a copyright sign") << QStringLiteral("Ã©") << QByteArray("\xC3\xA9") << true;
    // As the row shows, ó comes back as its Latin-1 byte, while the letters outside Latin-1 come
    // back as plain letters.
    QTest::newRow("Latin-1 letters") << QStringLiteral("Żółta łąka") << QByteArray("Z\xF3lta laka") << true;
    // The UTF-8 bytes of ż must also match the text.
    QTest::newRow("a text the transmitter holds in UTF-8") << QStringLiteral("Pożar")
                                                           << QByteArray("Po\xC5\xBC"
                                                                         "ar")
                                                           << true;
    // The no-break space comes back as an ordinary space, so this row must differ.
    QTest::newRow("another text") << QStringLiteral("Strefa Ó\u00a0parter")
                                  << QByteArray("Strefa \xD3 parter") << false;
}

// Every text the tool accepts verifies once written: compared as the
// transmitter returns the bytes it was sent, through the reply decoder.
void TstProfil::tekstWracaJakZapisany()
{
    QFETCH(QString, tekst);
    QFETCH(QByteArray, bajty);
    QFETCH(bool, zgodny);
    DaneKonfiguracji zapisane = przykladowa();
    // adresaci[2], input 1 from 0, is the field recipients[3].inputs[2].text.
    zapisane.adresaci[2].trescIOsmsa[1] = tekst;
    DaneKonfiguracji odczytane = przykladowa();
    // The bytes go through the same decoder as a real reply.
    odczytane.adresaci[2].trescIOsmsa[1] = CDekoderOdbioru::dekodujCalosc(bajty);
    const QVector<RoznicaPola> roznice =
        RoznicaPola::porownaj(ProfilKonfiguracji::pelny(zapisane), odczytane);
    QCOMPARE(roznice.isEmpty(), zgodny);
    if (!zgodny)
        QCOMPARE(roznice.first().pole.sciezka(), QStringLiteral("recipients[3].inputs[2].text"));
}

void TstProfil::odczytZOdpowiedzi()
{
    CdawajKonfig konfig;
    // The reply also carries PIN, language and password, an empty number "+" with empty IO for
    // recipient 2, and a short IO "111" for recipient 4.
    konfig.odpowiedz =
        QStringLiteral("Aktualna konfiguracja: TEL1:+48600100200,AKT:1,IO:10100;TEL2:+,AKT:0,IO:;"
                       "TEL3:+1,AKT:0,IO:00001;TEL4:+2,AKT:1,IO:111;TEL5:+486001002001,AKT:0,IO:00000;"
                       "ILE:40,OKNO:6;PIN:1234;JEZYK:2;HASLO:Tajne123;\r\n");
    // The token is I, then input w, then recipient a, as in odpowiedzitransmitera.h.
    for (int w = 1; w <= 5; ++w) {
        for (int a = 1; a <= 5; ++a)
            konfig.odpowiedz += QStringLiteral("I%1%2\x1Ctekst %1%2\x1E").arg(w).arg(a);
    }
    konfig.odpowiedz += QStringLiteral("\r\n");
    CDawajKodyZdarzen kody;
    kody.odpowiedz = QStringLiteral("Aktualna konfiguracja kodow zdarzen: ");
    for (int a = 1; a <= 5; ++a) {
        QStringList pary;
        for (const QString &kod : kodyZdarzen())
            pary << kod +
                        (kod == QLatin1String("210") && a == 2 ? QStringLiteral("-1") : QStringLiteral("-0"));
        kody.odpowiedz += QStringLiteral("TEL%1:").arg(a) + pary.join(QLatin1Char(',')) + QLatin1Char(';');
    }
    kody.odpowiedz += QStringLiteral("\r\n");

    DaneKonfiguracji dane;
    // The two replies are taken apart by their command objects, then joined into one record.
    QVERIFY(OdczytNadajnika::zOdpowiedzi(konfig.rozbierzOdpowiedz(), kody.rozbierzOdpowiedz(), &dane));
    QCOMPARE(dane.adresaci[0].tel, QStringLiteral("48600100200"));
    QCOMPARE(dane.adresaci[0].aktywny, true);
    QCOMPARE(dane.adresaci[0].czyIOaktywny, QVector<bool>({true, false, true, false, false}));
    QCOMPARE(dane.adresaci[1].tel, QString());
    // Empty IO gives five false flags; "111" fills the first three and leaves the rest false.
    QCOMPARE(dane.adresaci[1].czyIOaktywny, QVector<bool>(5, false));
    QCOMPARE(dane.adresaci[3].czyIOaktywny, QVector<bool>({true, true, true, false, false}));
    // 210 is the fifteenth code, so only the fifteenth flag is set.
    QCOMPARE(dane.adresaci[1].zdarzenia, QStringLiteral("00000000000000100"));
    // Input first, recipient second in the token.
    QCOMPARE(dane.adresaci[1].trescIOsmsa[3], QStringLiteral("tekst 42"));
    QCOMPARE(dane.ile, 40);
    QCOMPARE(dane.okno, 6);
    // The password in the reply is not kept in the record, so a full profile of it cannot carry it
    // either.
    QVERIFY(dane.dawajHaslo().isEmpty());
    QVERIFY(!ProfilKonfiguracji::pelny(dane).doJson().contains("Tajne123"));

    // A reply cut short is not a configuration.
    QVERIFY(
        !OdczytNadajnika::zOdpowiedzi(konfig.rozbierzOdpowiedz().mid(1), kody.rozbierzOdpowiedz(), &dane));
    // A configuration reply without the event codes reply is refused too.
    QVERIFY(!OdczytNadajnika::zOdpowiedzi(konfig.rozbierzOdpowiedz(), QStringList(), &dane));
}

void TstProfil::plikNaDysku()
{
    QTemporaryDir katalog;
    QVERIFY(katalog.isValid());
    const QString sciezka = katalog.filePath(QStringLiteral("obiekt.json"));
    // An empty string means the write succeeded.
    QCOMPARE(PlikProfilu::zapisz(sciezka, ProfilKonfiguracji::pelny(przykladowa())), QString());
    ProfilKonfiguracji profil;
    QCOMPARE(PlikProfilu::czytaj(sciezka, &profil), QStringList());
    porownajWartosci(profil.dane(), przykladowa());

    // A missing file gives one line naming the failure.
    const QStringList brak = PlikProfilu::czytaj(katalog.filePath(QStringLiteral("brak.json")), &profil);
    QCOMPARE(brak.size(), 1);
    QVERIFY(brak.first().startsWith(QStringLiteral("Nie można odczytać pliku ")));
    // Writing into a directory that does not exist returns the error text instead of creating the
    // directory.
    QVERIFY(PlikProfilu::zapisz(katalog.filePath(QStringLiteral("nie/ma/katalogu.json")), profil)
                .startsWith(QStringLiteral("Nie można zapisać pliku ")));
}

// A profile comes only from a regular file of at most 1 MiB: a device, a
// pipe or a huge file would be read without end, block, or fill the memory
// (and, in the window, hold its thread).
void TstProfil::plikTylkoZwykly_data()
{
    QTest::addColumn<QString>("rodzaj");
    QTest::addColumn<QString>("powod");
    // Rows name a path or a case the test slot builds on disk, and the reason the message must
    // contain.
    QTest::newRow("urządzenie bez końca") << "/dev/zero"
                                          << "nie jest zwykłym plikiem";
    QTest::newRow("katalog") << "katalog"
                             << "nie jest zwykłym plikiem";
    QTest::newRow("potok bez piszącego") << "potok"
                                         << "nie jest zwykłym plikiem";
    QTest::newRow("ponad 1 MiB") << "duzy"
                                 << "jest za duży: więcej niż 1024 KiB";
}

void TstProfil::plikTylkoZwykly()
{
    QFETCH(QString, rodzaj);
    QFETCH(QString, powod);
    QTemporaryDir katalog;
    QVERIFY(katalog.isValid());
    // /dev/zero is used as the path as it stands; the other cases replace it below.
    QString sciezka = rodzaj;
    if (rodzaj == QLatin1String("katalog")) {
        // The temporary directory itself is the path.
        sciezka = katalog.path();
    } else if (rodzaj == QLatin1String("potok")) {
        sciezka = katalog.filePath(QStringLiteral("potok"));
        // mkfifo returns 0 on success; the pipe has no writer, so it must be refused before any
        // read.
        QCOMPARE(::mkfifo(QFile::encodeName(sciezka).constData(), 0600), 0);
    } else if (rodzaj == QLatin1String("duzy")) {
        // A valid profile, padded with blanks past the limit.
        sciezka = katalog.filePath(QStringLiteral("duzy.json"));
        // f is closed when it leaves this block, so its bytes are on disk before the read.
        QFile f(sciezka);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(plik(""));
        // The file passes 1 MiB by the length of the profile text itself.
        f.write(QByteArray(1024 * 1024, ' '));
    }
    ProfilKonfiguracji profil;
    const QStringList bledy = PlikProfilu::czytaj(sciezka, &profil);
    QCOMPARE(bledy.size(), 1);
    // The message must name both the path and the reason.
    QVERIFY2(bledy.first().contains(sciezka) && bledy.first().contains(powod), qPrintable(bledy.first()));
}

// The suite runs without a GUI application object.
QTEST_GUILESS_MAIN(TstProfil)
#include "tst_profil.moc"
