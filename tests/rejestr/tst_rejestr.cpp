/*
 * Exercises the register library in process. Rejestr stores visits and answers questions on
 * history, search, site listings, transmitter moves and drift. RoznicaKonfiguracji compares two
 * configuration documents, EksportCsv escapes cells, RejestratorWizyt records visits in the
 * background and reports through signals, and AdresRejestru parses register addresses. Tests that
 * fetch "baza" build each fresh register from bazy.nowy with the wizyta and konfiguracja helpers.
 * main also lets the same binary run as a child process through --dziecko.
 */
#include "tst_rejestr.h"

#include "eksportcsv.h"
#include "eksportrejestru.h"
#include "rejestr.h"
#include "rejestratorwizyt.h"
#include "roznicakonfiguracji.h"
#include "schematrejestru.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

using namespace wspolne;

// The backends are started once, and a failure here skips every test.
void TestRejestr::initTestCase()
{
    QString blad;
    QVERIFY2(bazy.start(&blad), qPrintable(blad));
}

void TestRejestr::wizytaIHistoria()
{
    QFETCH(QString, baza);
    Rejestr r;
    // nowy() gives a fresh register on each call, so the counts below see no rows from other
    // tests.
    QVERIFY2(r.otworz(bazy.nowy(baza)), qPrintable(r.blad()));
    // A new register is created at the current schema version.
    QCOMPARE(r.wersjaSchematu(), SchematRejestru::kWersja);

    const QByteArray odczyt = konfiguracja(QStringLiteral("48600100200"), QStringLiteral("Alarm"));
    Wizyta w = wizyta(QStringLiteral("Apteka Kowalski"), QStringLiteral("356938035643809"), odczyt);
    w.czas = QDateTime(QDate(2026, 3, 4), QTime(10, 20, 30), Qt::UTC);
    // The first write succeeded and the second (smsLimit.count 25 -> 40) got no reply. Only the
    // first may shape the stored after-state, which is checked further down.
    w.zapisy = {{QStringLiteral("recipients[1].number"), QStringLiteral("\"+48600100200\""),
                 QStringLiteral("\"+48600100300\""), true, QStringLiteral("OK")},
                {QStringLiteral("smsLimit.count"), QStringLiteral("25"), QStringLiteral("40"), false,
                 QStringLiteral("brak odpowiedzi")}};
    w.raporty = {
        {QStringLiteral("/home/jan/raport.html"), QDateTime(QDate(2026, 3, 4), QTime(10, 25), Qt::UTC)}};
    const qint64 pierwsza = r.zapiszWizyte(w);
    QVERIFY2(pierwsza > 0, qPrintable(r.blad()));

    // The same site, named with other case and spaces; then a visit with no
    // serial number, recorded under its site alone.
    Wizyta druga =
        wizyta(QStringLiteral("  apteka KOWALSKI "), QString(), konfiguracja(QStringLiteral("48111")));
    // Thirty days later, so it is the newer of the two and heads the history.
    druga.czas = w.czas.addDays(30);
    QVERIFY2(r.zapiszWizyte(druga) > 0, qPrintable(r.blad()));
    // Adds a report to an already stored visit by its id, which gives the first visit two reports
    // in all.
    QVERIFY(r.dopiszRaport(pierwsza, {QStringLiteral("drugi.pdf"), w.czas.addSecs(600)}));

    bool jest = false;
    // The lookup also ignores case and surrounding spaces, and jest reports that the site was
    // found.
    const QVector<WpisWizyty> historia = r.wizytyObiektu(QStringLiteral("APTEKA kowalski"), &jest);
    QVERIFY(jest);
    QCOMPARE(historia.size(), 2);
    QCOMPARE(historia.at(0).numerSeryjny, QString()); // newest first
    const WpisWizyty &h = historia.at(1);
    QCOMPARE(h.id, pierwsza);
    QCOMPARE(h.obiekt, QStringLiteral("Apteka Kowalski")); // the name as first given
    QCOMPARE(h.czas, w.czas);
    QCOMPARE(h.numerSeryjny, w.numerSeryjny);
    QCOMPARE(h.instalator, w.instalator);
    QCOMPARE(h.wersjaNarzedzia, w.wersjaNarzedzia);
    QCOMPARE(h.port, w.port);
    QCOMPARE(h.wersjaAplikacji, w.wersjaAplikacji);
    QCOMPARE(h.stanSim, w.stanSim);
    QCOMPARE(h.sygnal, 21);
    // Kept as the same document in compact form (the exact text and its
    // fingerprint are pinned on a small document in konfiguracjaTylkoProfilu).
    QCOMPARE(QJsonDocument::fromJson(h.konfiguracja), QJsonDocument::fromJson(odczyt));
    // Compact means no line breaks and no ": " between a key and its value.
    QVERIFY(!h.konfiguracja.contains('\n') && !h.konfiguracja.contains(": "));
    // The fingerprint is the hex SHA-256 of the stored bytes.
    QCOMPARE(h.odcisk, QString::fromLatin1(
                           QCryptographicHash::hash(h.konfiguracja, QCryptographicHash::Sha256).toHex()));
    QCOMPARE(h.zapisy.size(), 2);
    QCOMPARE(h.zapisy.at(0).nowa, QStringLiteral("\"+48600100300\""));
    QVERIFY(h.zapisy.at(0).udany);
    QCOMPARE(h.zapisy.at(1).wynik, QStringLiteral("brak odpowiedzi"));
    QCOMPARE(h.raporty.size(), 2);
    QCOMPARE(h.raporty.at(0).plik, QStringLiteral("/home/jan/raport.html"));
    QCOMPARE(h.raporty.at(0).czas, w.raporty.at(0).czas);
    // The state left holds the successful write only.
    const QVector<RoznicaPola> zmiany = RoznicaKonfiguracji::porownaj(h.konfiguracja, h.konfiguracjaPo);
    QCOMPARE(zmiany.size(), 1);
    QCOMPARE(zmiany.at(0).pole.sciezka(), QStringLiteral("recipients[1].number"));

    // The transmitter moves to another site; the move is kept and the list follows it.
    QVERIFY(r.zapiszWizyte(wizyta(QStringLiteral("Sklep"), w.numerSeryjny, odczyt)) > 0);
    QCOMPARE(r.obiektNadajnika(w.numerSeryjny), QStringLiteral("Sklep"));
    const QVector<PrzeniesienieNadajnika> ruchy = r.przeniesienia(w.numerSeryjny);
    QCOMPARE(ruchy.size(), 2); // first seen at the pharmacy, then moved
    QCOMPARE(ruchy.at(0).zObiektu, QString());
    QCOMPARE(ruchy.at(0).doObiektu, QStringLiteral("Apteka Kowalski"));
    QCOMPARE(ruchy.at(0).czas, w.czas);
    QCOMPARE(ruchy.at(1).zObiektu, QStringLiteral("Apteka Kowalski"));
    QCOMPARE(ruchy.at(1).doObiektu, QStringLiteral("Sklep"));
    // The pharmacy keeps its row, dated by its newest visit. That visit had no serial, so
    // numerSeryjny is empty, while the transmitter now shows under "Sklep".
    const QVector<WierszObiektu> lista = r.obiekty();
    QCOMPARE(lista.size(), 2);
    QCOMPARE(lista.at(0).obiekt, QStringLiteral("Apteka Kowalski"));
    QCOMPARE(lista.at(0).numerSeryjny, QString());
    QCOMPARE(lista.at(0).ostatniaWizyta, druga.czas);
    QCOMPARE(lista.at(1).obiekt, QStringLiteral("Sklep"));
    QCOMPARE(lista.at(1).numerSeryjny, w.numerSeryjny);
    // The installer here is the one wizyta() fills in when none is given.
    QCOMPARE(lista.at(1).ostatniInstalator, QStringLiteral("Jan Nowak"));
    QCOMPARE(r.nazwyObiektow(), (QStringList{QStringLiteral("Apteka Kowalski"), QStringLiteral("Sklep")}));

    // A transmitter seen with no site named: it belongs to none, and still shows.
    QVERIFY(r.zapiszWizyte(wizyta(QString(), QStringLiteral("490154203237518"), odczyt)) > 0);
    // A transmitter with no site gets a row with an empty site name, which is listed first here.
    QCOMPARE(r.obiekty().first().numerSeryjny, QStringLiteral("490154203237518"));
    QCOMPARE(r.obiekty().first().obiekt, QString());

    // "sklep" reaches "Sklep" because site names ignore case. The address and notes set here
    // become searchable, and "długa" finds the address with a lowercase Polish letter.
    QVERIFY(r.ustawObiekt(QStringLiteral("sklep"), QStringLiteral("ul. Długa 5"),
                          QStringLiteral("klucz u sąsiada")));
    QCOMPARE(r.obiekty(QStringLiteral("długa")).size(), 1);
    QCOMPARE(r.obiekty(QStringLiteral("długa")).first().uwagi, QStringLiteral("klucz u sąsiada"));
}

// Checks that only a recognised profile is stored, and how that profile is normalised.
void TestRejestr::konfiguracjaTylkoProfilu()
{
    // JSON that is not a sound profile (here one carrying a password) is
    // never stored: the visit is, with no configuration.
    Rejestr r;
    QVERIFY(r.otworz(bazy.nowy(QStringLiteral("sqlite"))));
    QByteArray zHaslem = konfiguracja(QStringLiteral("48600"));
    // Inserts a "password" key before "format" and keeps the JSON valid.
    zHaslem.replace("\"format\"", "\"password\": \"tajne123\", \"format\"");
    QVERIFY(zHaslem.contains("tajne123"));
    const qint64 id = r.zapiszWizyte(wizyta(QStringLiteral("A"), QString(), zHaslem));
    QVERIFY(id > 0);
    // The visit is kept but its configuration is empty, and the after-state holds no trace of the
    // password either.
    QVERIFY(r.wizyta(id).konfiguracja.isEmpty());
    QVERIFY(!r.wizyta(id).konfiguracjaPo.contains("tajne123"));

    // A sound profile is kept in one form whatever its layout: compact, keys
    // sorted; its fingerprint is the SHA-256 of that text.
    const QByteArray rozlozony = "{ \"version\": 1,\n"
                                 "  \"smsLimit\": { \"period\": 3, \"count\": 40 },\n"
                                 "  \"format\": \"vrm4-profile\" }\n";
    // Whitespace is dropped and keys are sorted, including the nested smsLimit keys.
    const qint64 drugi = r.zapiszWizyte(wizyta(QStringLiteral("B"), QString(), rozlozony));
    QVERIFY(drugi > 0);
    QCOMPARE(r.wizyta(drugi).konfiguracja,
             QByteArray(R"({"format":"vrm4-profile","smsLimit":{"count":40,"period":3},"version":1})"));
    // Pinned fingerprint of exactly the compact text above, so any change to the normal form
    // changes it.
    QCOMPARE(r.wizyta(drugi).odcisk,
             QStringLiteral("ed241dce22d9f308d89d209293b22677a916f20bc1ba5ef21ebc13be183c9e43"));
}

// The site names contain "%" and "_", which in SQL LIKE are wildcards; the rows check that search
// text matches them as plain characters. Expected lists are in the order obiekty returns sites.
void TestRejestr::szukanie_data()
{
    QTest::addColumn<QString>("baza");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QStringList>("obiekty");
    struct Przypadek {
        const char *nazwa;
        const char *tekst;
        QStringList obiekty;
    };
    const QString apteka = QStringLiteral("Apteka Kowalski");
    const QString sklep = QStringLiteral("Sklep 100%");
    const QString magazyn = QStringLiteral("Magazyn_1");
    // "600100200" finds nothing because the pharmacy's later read replaced that number; only the
    // latest configuration is searched. The last two rows check Polish-letter folding in both
    // directions.
    const Przypadek przypadki[] = {
        {"everything", "", {apteka, magazyn, sklep}},
        {"part of a name, any case", "KOWAL", {apteka}},
        {"address with a Polish letter", "DŁUGA", {apteka}},
        {"serial number", "35693803", {apteka}},
        {"recipient number of a transmitter", "600999", {apteka}},
        {"recipient number of a visit with no serial", "700200", {sklep}},
        {"input text", "zalanie", {magazyn}},
        {"number no longer set", "600100200", {}},
        {"percent sign is literal", "100%", {sklep}},
        {"underscore is literal", "n_1", {magazyn}},
        {"nothing", "xyz", {}},
        // Polish letters are found by their base letter, both ways.
        {"base letters find Polish ones", "dluga 5, gdansk", {apteka}},
        {"Polish letters find base ones", "ŻALANIE", {magazyn}},
    };
    // Each case runs on both backends.
    for (const char *baza : {"sqlite", "postgresql"}) {
        for (const Przypadek &p : przypadki)
            QTest::addRow("%s: %s", baza, p.nazwa)
                << QString::fromLatin1(baza) << QString::fromUtf8(p.tekst) << p.obiekty;
    }
}

// Builds the same three-site register for every row, then compares the site names found.
void TestRejestr::szukanie()
{
    QFETCH(QString, baza);
    QFETCH(QString, tekst);
    QFETCH(QStringList, obiekty);
    Rejestr r;
    QVERIFY2(r.otworz(bazy.nowy(baza)), qPrintable(r.blad()));
    const QString apteka = QStringLiteral("Apteka Kowalski");
    QVERIFY(r.zapiszWizyte(
        wizyta(apteka, QStringLiteral("356938035643809"),
               konfiguracja(QStringLiteral("48600100200"), QStringLiteral("Alarm w aptece")))));
    // The later configuration is the one searched.
    QVERIFY(r.zapiszWizyte(
        wizyta(apteka, QStringLiteral("356938035643809"),
               konfiguracja(QStringLiteral("48600999999"), QStringLiteral("Alarm w aptece")))));
    // This address is what the "DŁUGA" row and the base-letter row find.
    QVERIFY2(r.ustawObiekt(apteka, QStringLiteral("ul. Długa 5, Gdańsk"), QString()), qPrintable(r.blad()));
    QVERIFY(r.zapiszWizyte(
        wizyta(QStringLiteral("Sklep 100%"), QString(), konfiguracja(QStringLiteral("48700200300")))));
    QVERIFY(r.zapiszWizyte(wizyta(QStringLiteral("Magazyn_1"), QStringLiteral("490154203237518"),
                                  konfiguracja(QStringLiteral("48500"), QStringLiteral("Zalanie piwnicy")))));
    QStringList znalezione;
    // Names are collected in the order returned, so the comparison checks order as well as
    // content.
    for (const WierszObiektu &w : r.obiekty(tekst))
        znalezione << w.obiekt;
    QCOMPARE(znalezione, obiekty);
}

// Each row lists the field paths expected to differ, in document order.
void TestRejestr::roznica_data()
{
    QTest::addColumn<QByteArray>("pierwsza");
    QTest::addColumn<QByteArray>("druga");
    QTest::addColumn<QStringList>("pola");
    const QByteArray a = konfiguracja(QStringLiteral("48600100200"), QStringLiteral("Alarm"));
    QTest::newRow("same") << a << a << QStringList();
    // kanoniczny rewrites a in compact, sorted form. The comparison goes by content, so no field
    // differs.
    QTest::newRow("same, other layout") << a << Rejestr::kanoniczny(a) << QStringList();
    QTest::newRow("number") << a << konfiguracja(QStringLiteral("48600100300"), QStringLiteral("Alarm"))
                            << QStringList{QStringLiteral("recipients[1].number")};
    // The third konfiguracja argument sets smsLimit.count, here 40.
    QTest::newRow("text and limit, in field order")
        << a << konfiguracja(QStringLiteral("48600100200"), QStringLiteral("Pożar"), 40)
        << QStringList{QStringLiteral("recipients[1].inputs[1].text"), QStringLiteral("smsLimit.count")};
    // "{" does not parse, so everything in the first document counts as changed.
    QTest::newRow("unreadable second")
        << a << QByteArray("{") << QStringList{QStringLiteral("recipients[1].number")};
}

void TestRejestr::roznica()
{
    QFETCH(QByteArray, pierwsza);
    QFETCH(QByteArray, druga);
    QFETCH(QStringList, pola);
    QStringList sciezki;
    for (const RoznicaPola &r : RoznicaKonfiguracji::porownaj(pierwsza, druga))
        sciezki << r.pole.sciezka();
    // For the unreadable row only the first reported path is compared.
    if (QByteArray(QTest::currentDataTag()).startsWith("unreadable"))
        QCOMPARE(sciezki.value(0), pola.value(0)); // every field the first holds, none held by the second
    else
        QCOMPARE(sciezki, pola);
}

// Drift compares a fresh read with the state the last recorded visit left for that serial.
void TestRejestr::dryf()
{
    QFETCH(QString, baza);
    Rejestr r;
    QVERIFY2(r.otworz(bazy.nowy(baza)), qPrintable(r.blad()));
    const QString nr = QStringLiteral("356938035643809");
    const QByteArray odczyt = konfiguracja(QStringLiteral("48600100200"), QStringLiteral("Alarm"));
    const QByteArray poZapisie = konfiguracja(QStringLiteral("48600100300"), QStringLiteral("Alarm"));
    // A serial never recorded has no known state.
    QVERIFY(!r.dryf(nr, odczyt).znany);

    Wizyta w = wizyta(QStringLiteral("Apteka"), nr, odczyt);
    w.czas = QDateTime(QDate(2026, 5, 1), QTime(8, 0), Qt::UTC);
    // The number change 200 -> 300 succeeded and the text change was refused, so the known state
    // becomes poZapisie.
    w.zapisy = {{QStringLiteral("recipients[1].number"), QStringLiteral("\"+48600100200\""),
                 QStringLiteral("\"+48600100300\""), true, QStringLiteral("OK")},
                {QStringLiteral("recipients[1].inputs[1].text"), QStringLiteral("\"Alarm\""),
                 QStringLiteral("\"X\""), false, QStringLiteral("odmowa")}};
    QVERIFY(r.zapiszWizyte(w) > 0);

    // What the write left is no drift; the old read (the write undone behind
    // the tool's back) is, and so is a change nobody recorded.
    DryfKonfiguracji d = r.dryf(nr, poZapisie);
    // Known and unchanged, dated from the visit that set the state.
    QVERIFY(d.znany);
    QVERIFY(!d.zmieniona);
    QCOMPARE(d.odKiedy, w.czas);
    d = r.dryf(nr, odczyt);
    QVERIFY(d.zmieniona);
    QCOMPARE(d.roznice.size(), 1);
    QCOMPARE(d.roznice.at(0).pole.sciezka(), QStringLiteral("recipients[1].number"));
    // nadajnik holds the recorded state's value (+48600100300), and profil holds the value in the
    // read passed in (+48600100200).
    QCOMPARE(d.roznice.at(0).nadajnik.toString(), QStringLiteral("+48600100300"));
    QCOMPARE(d.roznice.at(0).profil.toString(), QStringLiteral("+48600100200"));

    // Trace of the listing's flag. After one visit there is no drift. A second visit reading
    // odczyt differs from the state the first visit left, so the flag is set. A third identical
    // read matches the state just recorded, so the flag clears.
    QVERIFY(!r.obiekty().first().dryf);
    QVERIFY(r.zapiszWizyte(wizyta(QStringLiteral("Apteka"), nr, odczyt)) > 0);
    QVERIFY(r.obiekty().first().dryf);
    // Recorded now, the read is the transmitter's last known state.
    QVERIFY(!r.dryf(nr, odczyt).zmieniona);
    QVERIFY(r.zapiszWizyte(wizyta(QStringLiteral("Apteka"), nr, odczyt)) > 0);
    QVERIFY(!r.obiekty().first().dryf);
}

// Each row gives one cell and its expected CSV form.
void TestRejestr::eksportCsv_data()
{
    QTest::addColumn<QString>("komorka");
    QTest::addColumn<QString>("csv");
    // Every cell quoted: a spreadsheet set to Polish splits on ";".
    QTest::newRow("plain") << QStringLiteral("Apteka Łódź") << QStringLiteral("\"Apteka Łódź\"");
    QTest::newRow("empty") << QString() << QStringLiteral("\"\"");
    QTest::newRow("semicolon, then formula")
        << QStringLiteral("Hala;=1+1;") << QStringLiteral("\"Hala;=1+1;\"");
    // A cell starting with =, +, - or @ gets an apostrophe inside the quotes, and embedded quotes
    // are doubled.
    QTest::newRow("formula =") << QStringLiteral("=HYPERLINK(\"http://x\")")
                               << QStringLiteral("\"'=HYPERLINK(\"\"http://x\"\")\"");
    QTest::newRow("formula +") << QStringLiteral("+48600100200") << QStringLiteral("\"'+48600100200\"");
    QTest::newRow("formula -") << QStringLiteral("-2+3") << QStringLiteral("\"'-2+3\"");
    // -85 stays without the apostrophe while -2+3 gets one, so a lone negative number is not taken
    // for a formula.
    QTest::newRow("negative number") << QStringLiteral("-85") << QStringLiteral("\"-85\"");
    QTest::newRow("formula @") << QStringLiteral("@SUM(A1)") << QStringLiteral("\"'@SUM(A1)\"");
    // A leading tab does not hide a formula: the cell still gets the apostrophe, and the tab is
    // written as <HT>.
    QTest::newRow("formula after tab") << QStringLiteral("\t=1") << QStringLiteral("\"'<HT>=1\"");
    QTest::newRow("= inside") << QStringLiteral("a=b") << QStringLiteral("\"a=b\"");
    QTest::newRow("comma") << QStringLiteral("Gdańsk, ul. Długa") << QStringLiteral("\"Gdańsk, ul. Długa\"");
    QTest::newRow("quote") << QStringLiteral("sklep \"Pod Lipą\"")
                           << QStringLiteral("\"sklep \"\"Pod Lipą\"\"\"");
    // A line break is kept as it is inside the quotes.
    QTest::newRow("line break") << QStringLiteral("a\nb") << QStringLiteral("\"a\nb\"");
    // Shown in a terminal or a spreadsheet these would reorder or act on
    // the text around them; named as in every listing.
    QTest::newRow("right-to-left override")
        << QString(QStringLiteral("Apteka ") + QChar(0x202E) + QStringLiteral("kdalS"))
        << QStringLiteral("\"Apteka <U+202E>kdalS\"");
    QTest::newRow("isolates") << QString(QChar(0x2066) + QStringLiteral("x") + QChar(0x2069))
                              << QStringLiteral("\"<U+2066>x<U+2069>\"");
    // An escape character is written as <ESC>.
    QTest::newRow("escape") << QStringLiteral("a\x1b[2Jb") << QStringLiteral("\"a<ESC>[2Jb\"");
}

void TestRejestr::eksportCsv()
{
    QFETCH(QString, komorka);
    QFETCH(QString, csv);
    // Checks the cell alone, then inside a row, where cells are joined by commas and the row ends
    // with CR LF.
    QCOMPARE(EksportCsv::komorka(komorka), csv);
    QCOMPARE(EksportCsv::wiersz({komorka, QStringLiteral("x")}), csv + QStringLiteral(",\"x\"\r\n"));
}

// Visits go through RejestratorWizyt, which stores them away from the caller and reports back by
// signals.
void TestRejestr::rejestrator()
{
    QFETCH(QString, baza);
    const AdresRejestru adres = bazy.nowy(baza);
    const QString nr = QStringLiteral("356938035643809");
    {
        RejestratorWizyt rej(adres);
        QSignalSpy zapisano(&rej, &RejestratorWizyt::zapisano);
        QSignalSpy sprawdzono(&rej, &RejestratorWizyt::sprawdzono);
        QSignalSpy blad(&rej, &RejestratorWizyt::blad);
        // Writes and reports follow the visit before it is even stored.
        const quint64 t =
            rej.rozpocznij(wizyta(QStringLiteral("Apteka"), nr, konfiguracja(QStringLiteral("48600"))));
        // dopiszZapis and dopiszRaport are addressed by the ticket that rozpocznij returned.
        rej.dopiszZapis(t, {QStringLiteral("recipients[1].number"), QStringLiteral("\"+48600\""),
                            QStringLiteral("\"+48700\""), true, QStringLiteral("OK")});
        rej.dopiszRaport(t, {QStringLiteral("raport.html"), QDateTime::currentDateTimeUtc()});
        // A second visit to the same transmitter reads +48800, while the first visit's write left
        // +48700.
        const quint64 t2 =
            rej.rozpocznij(wizyta(QStringLiteral("Apteka"), nr, konfiguracja(QStringLiteral("48800"))));
        QVERIFY(rej.zaczekaj());
        // QTRY_COMPARE keeps processing events until the expected number of signals has been
        // counted.
        QTRY_COMPARE(zapisano.size(), 2);
        QTRY_COMPARE(sprawdzono.size(), 2);
        QCOMPARE(blad.size(), 0);
        // sprawdzono carries the ticket and the drift result. The second read differs from the
        // known state, which nadajnik gives as +48700.
        QCOMPARE(sprawdzono.at(1).at(0).value<quint64>(), t2);
        const DryfKonfiguracji d = sprawdzono.at(1).at(1).value<DryfKonfiguracji>();
        QVERIFY(d.zmieniona);
        QCOMPARE(d.roznice.at(0).nadajnik.toString(), QStringLiteral("+48700"));
    }
    // The recorder was destroyed at the brace above, and a new Rejestr reads what it stored.
    Rejestr r;
    QVERIFY(r.otworz(adres));
    const QVector<WpisWizyty> h = r.wizytyObiektu(QStringLiteral("Apteka"));
    QCOMPARE(h.size(), 2);
    // Newest first, so index 1 is the first visit, with its one write and one report.
    QCOMPARE(h.at(1).zapisy.size(), 1);
    QCOMPARE(h.at(1).raporty.size(), 1);
}

void TestRejestr::rejestratorBezRejestru()
{
    // A register that cannot be opened: one message, however many visits.
    QFile plik(bazy.folder() + QStringLiteral("/zwykly-plik"));
    QVERIFY(plik.open(QIODevice::WriteOnly));
    plik.close();
    // A path under a regular file, so the register can never be created.
    RejestratorWizyt rej(AdresRejestru::plik(plik.fileName() + QStringLiteral("/rejestr.sqlite")));
    QSignalSpy blad(&rej, &RejestratorWizyt::blad);
    for (int i = 0; i < 3; ++i) {
        const quint64 t =
            rej.rozpocznij(wizyta(QStringLiteral("A"), QString(), konfiguracja(QStringLiteral("48"))));
        // Each report refers to a ticket whose visit will fail to be stored.
        rej.dopiszRaport(t, {QStringLiteral("r.html"), QDateTime()});
    }
    QVERIFY(rej.zaczekaj());
    // All three visits give rise to a single blad signal, which names the path.
    QTRY_COMPARE(blad.size(), 1);
    QVERIFY2(blad.at(0).at(0).toString().contains(plik.fileName()), qPrintable(blad.at(0).at(0).toString()));
}

// Forgetting a site removes its visits and everything found through them, but keeps the
// transmitter and the other sites.
void TestRejestr::zapomnij()
{
    QFETCH(QString, baza);
    const AdresRejestru adres = bazy.nowy(baza);
    Rejestr r;
    QVERIFY2(r.otworz(adres), qPrintable(r.blad()));
    const QString nr = QStringLiteral("356938035643809");
    Wizyta w = wizyta(QStringLiteral("Apteka"), nr,
                      konfiguracja(QStringLiteral("48601602603"), QStringLiteral("Alarm")));
    w.zapisy = {{QStringLiteral("recipients[1].number"), QStringLiteral("\"+48601602603\""),
                 QStringLiteral("\"+48601602604\""), true, QStringLiteral("OK")}};
    w.raporty = {{QStringLiteral("raport.html"), QDateTime()}};
    QVERIFY(r.zapiszWizyte(w) > 0);
    // A second pharmacy visit without a serial, plus a visit to another site that must survive.
    QVERIFY(r.zapiszWizyte(wizyta(QStringLiteral("Apteka"), QString(),
                                  konfiguracja(QStringLiteral("48601602605")))) > 0);
    const qint64 inna =
        r.zapiszWizyte(wizyta(QStringLiteral("Sklep"), QString(), konfiguracja(QStringLiteral("48700"))));
    QVERIFY(inna > 0);

    // The name is matched regardless of case and surrounding space.
    QVERIFY2(r.zapomnij(QStringLiteral(" APTEKA")), qPrintable(r.blad()));
    QVERIFY(!r.istniejeObiekt(QStringLiteral("Apteka")));
    // None of the read number 601602603, the written 601602604 or 601602605 can be found any more.
    QVERIFY(r.obiekty(QStringLiteral("601602")).isEmpty());
    // The transmitter stays known, under no site, with nothing of the site's.
    const QVector<WierszObiektu> lista = r.obiekty();
    QCOMPARE(lista.size(), 2);
    QCOMPARE(lista.at(0).numerSeryjny, nr);
    QCOMPARE(lista.at(0).obiekt, QString());
    // Its visits are gone, so it has no last visit time.
    QVERIFY(!lista.at(0).ostatniaWizyta.isValid());
    QCOMPARE(r.wizyta(inna).id, inna);
    // A second forget fails because the site no longer exists.
    QVERIFY(!r.zapomnij(QStringLiteral("Apteka")));
    if (adres.czySQLite()) {
        // Erased from the file, not only unlinked from the rows.
        r.zamknij();
        for (const QString &s : {adres.sciezka(), adres.sciezka() + QStringLiteral("-wal")}) {
            QFile f(s);
            // The -wal file need not exist, so any file that does not open is skipped.
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QByteArray tresc = f.readAll();
            QVERIFY2(!tresc.contains("601602"), qPrintable(s));
            QVERIFY2(!tresc.contains("Apteka"), qPrintable(s));
        }
    }
}

// Each row gives the address text and whether it parses, then the parts expected from it.
void TestRejestr::adres_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("baza");
    QTest::addColumn<QString>("uzytkownik");
    QTest::addColumn<QString>("opcje");
    QTest::newRow("full") << QStringLiteral("postgresql://jan@db.example:5433/rejestr?sslmode=verify-full")
                          << true << QStringLiteral("db.example") << 5433 << QStringLiteral("rejestr")
                          << QStringLiteral("jan") << QStringLiteral("sslmode=verify-full");
    // Without a port in the address the port is -1, and the host may be a socket folder.
    QTest::newRow("socket folder") << QStringLiteral("postgres://jan@/rejestr?host=/run/postgresql") << true
                                   << QStringLiteral("/run/postgresql") << -1 << QStringLiteral("rejestr")
                                   << QStringLiteral("jan") << QString();
    QTest::newRow("password in URI") << QStringLiteral("postgresql://jan:tajne@db/rejestr") << false
                                     << QString() << 0 << QString() << QString() << QString();
    QTest::newRow("password parameter") << QStringLiteral("postgresql://jan@db/rejestr?password=tajne")
                                        << false << QString() << 0 << QString() << QString() << QString();
    // An encoded space followed by host= inside a value must not add a parameter.
    QTest::newRow("parameter smuggled in a value")
        << QStringLiteral("postgresql://jan@db/r?sslmode=disable%20host%3Devil") << false << QString() << 0
        << QString() << QString() << QString();
    QTest::newRow("unknown parameter") << QStringLiteral("postgresql://jan@db/r?options=-c") << false
                                       << QString() << 0 << QString() << QString() << QString();
    // libpq would wait for ever on 0; a long wait is cut to a minute.
    QTest::newRow("connect_timeout 0")
        << QStringLiteral("postgresql://jan@db/r?connect_timeout=0") << true << QStringLiteral("db") << -1
        << QStringLiteral("r") << QStringLiteral("jan") << QStringLiteral("connect_timeout=10");
    // 3600 seconds is cut to 60, and the row above shows 0 becoming 10.
    QTest::newRow("connect_timeout long")
        << QStringLiteral("postgresql://jan@db/r?connect_timeout=3600") << true << QStringLiteral("db") << -1
        << QStringLiteral("r") << QStringLiteral("jan") << QStringLiteral("connect_timeout=60");
    QTest::newRow("connect_timeout not a number")
        << QStringLiteral("postgresql://jan@db/r?connect_timeout=5s") << false << QString() << 0 << QString()
        << QString() << QString();
    QTest::newRow("other scheme") << QStringLiteral("mysql://jan@db/r") << false << QString() << 0
                                  << QString() << QString() << QString();
}

void TestRejestr::adres()
{
    QFETCH(QString, tekst);
    QFETCH(bool, ok);
    AdresRejestru a;
    QString blad;
    QCOMPARE(AdresRejestru::zTekstu(tekst, &a, &blad), ok);
    if (!ok) {
        // A refusal always carries a reason, and that reason never repeats the password.
        QVERIFY(!blad.isEmpty());
        QVERIFY2(!blad.contains(QLatin1String("tajne")), qPrintable(blad));
        // Only where the register really looks: libpq's password file.
        QVERIFY2(!blad.contains(QLatin1String("pęku kluczy")), qPrintable(blad));
        return;
    }
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(QString, baza);
    QFETCH(QString, uzytkownik);
    QFETCH(QString, opcje);
    QCOMPARE(a.rodzaj(), AdresRejestru::PostgreSQL);
    QCOMPARE(a.host(), host);
    QCOMPARE(a.port(), port);
    QCOMPARE(a.baza(), baza);
    QCOMPARE(a.uzytkownik(), uzytkownik);
    QCOMPARE(a.opcje(), opcje);
    // Read back from its own description, it is the same register.
    AdresRejestru znowu;
    // opis() parses back into an address with the same description.
    QVERIFY(AdresRejestru::zTekstu(a.opis(), &znowu, &blad));
    QCOMPARE(znowu.opis(), a.opis());
}

// Covers the default register file: its location, its permissions and the refusal of a symbolic
// link.
void TestRejestr::plikWlasny()
{
    // Points XDG_DATA_HOME into the scratch folder, where the empty text then resolves to
    // vrm4/rejestr.sqlite.
    qputenv("XDG_DATA_HOME", QFile::encodeName(bazy.folder() + QStringLiteral("/dane")));
    AdresRejestru a;
    QString blad;
    QVERIFY(AdresRejestru::zTekstu(QString(), &a, &blad));
    QCOMPARE(a.sciezka(), bazy.folder() + QStringLiteral("/dane/vrm4/rejestr.sqlite"));
    Rejestr r;
    QVERIFY2(r.otworz(a), qPrintable(r.blad()));
    QVERIFY(r.zapiszWizyte(wizyta(QStringLiteral("A"), QString(), konfiguracja(QStringLiteral("48")))) > 0);
    const QFileDevice::Permissions inni = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                          QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                          QFileDevice::WriteOther | QFileDevice::ExeOther;
    // Neither the file nor its folder may grant anything to group or others.
    QCOMPARE(QFileInfo(a.sciezka()).permissions() & inni, QFileDevice::Permissions());
    const QFileInfo folder(QFileInfo(a.sciezka()).absolutePath());
    QCOMPARE(folder.permissions() & inni, QFileDevice::Permissions());
    // A symbolic link in the register's place is refused, never followed.
    const QString dowiazanie = bazy.folder() + QStringLiteral("/dane/vrm4/inny.sqlite");
    // A link made beside the real register, pointing at it.
    QVERIFY(QFile::link(a.sciezka(), dowiazanie));
    Rejestr przez;
    QVERIFY(!przez.otworz(AdresRejestru::plik(dowiazanie)));
}

// Given exactly three arguments, the first being --dziecko, the binary runs dzieckoRejestru on the
// other two and exits with its result instead of running the tests. Each branch makes its own
// QCoreApplication.
int main(int argc, char **argv)
{
    if (argc == 4 && qstrcmp(argv[1], "--dziecko") == 0) {
        QCoreApplication app(argc, argv);
        return dzieckoRejestru(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    QCoreApplication app(argc, argv);
    TestRejestr t;
    return QTest::qExec(&t, argc, argv);
}
