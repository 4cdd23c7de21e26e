// The traffic window's text: raw lines in, the text each view shows out, and
// the line limit that keeps a day of polling from growing without end.
#include "cformaterruchu.h"
#include "czapisruchu.h"

#include <QtTest>

namespace
{
const QDateTime kT1(QDate(2026, 12, 13), QTime(9, 5, 7, 123));
const QDateTime kT2(QDate(2026, 12, 13), QTime(9, 5, 7, 200));

WpisRuchu wpis(const QString &tekst, LogKolor kolor, float czas = 0, const QDateTime &kiedy = kT1)
{
    return {kiedy, tekst, kolor, czas};
}

OpcjeWidoku opcje(bool czas, bool sterujace, bool hex)
{
    OpcjeWidoku o;
    o.znacznikiCzasu = czas;
    o.znakiSterujace = sterujace;
    o.hex = hex;
    return o;
}
} // namespace

class TestFormaterRuchu : public QObject
{
    Q_OBJECT
private slots:
    void widoki_data();
    void widoki();
    void jednaLinia_data();
    void jednaLinia();
    void liczbaLinii_data();
    void liczbaLinii();
    void limitLinii();
};

void TestFormaterRuchu::widoki_data()
{
    QTest::addColumn<QVector<WpisRuchu>>("wpisy");
    QTest::addColumn<bool>("czas");
    QTest::addColumn<bool>("sterujace");
    QTest::addColumn<bool>("hex");
    QTest::addColumn<QString>("widac");

    const QVector<WpisRuchu> wymiana{wpis(QStringLiteral("\n<ROZKAZ> AT\r\n<ODPOWIEDŹ>\n"), LKRozowy),
                                     wpis(QStringLiteral("\r\nOK\r\n"), LKFioletowy, 0, kT2)};
    QTest::newRow("zwykly: jak zawsze")
        << wymiana << false << false << false << QStringLiteral("\n<ROZKAZ> AT\n<ODPOWIEDŹ>\n\nOK\n");
    QTest::newRow("czas na poczatku linii")
        << wymiana << true << false << false
        << QStringLiteral("\n09:05:07.123 <ROZKAZ> AT\n09:05:07.123 <ODPOWIEDŹ>\n\n09:05:07.200 OK\n");
    QTest::newRow("sterujace: CR LF widoczne")
        << wymiana << false << true << false
        << QStringLiteral("\\n\n<ROZKAZ> AT\\r\\n\n<ODPOWIEDŹ>\\n\n\\r\\n\nOK\\r\\n\n");
    QTest::newRow("sterujace: ramki tekstow")
        << QVector<WpisRuchu>{wpis(QStringLiteral("I11\x1c"
                                                  "Alarm\x1e"),
                                   LKFioletowy),
                              wpis(QStringLiteral("tekst\x1a|\x1b|\x15|\t"), LKRozowy)}
        << false << true << false << QStringLiteral("I11<FS>Alarm<RS>tekst<SUB>|<ESC>|<NAK>|<HT>");
    QTest::newRow("sterujace: C1 nazwane")
        << QVector<WpisRuchu>{wpis(QStringLiteral("a") + QChar(0x85) + QStringLiteral("b") + QChar(0x9f),
                                   LKFioletowy)}
        << false << true << false << QStringLiteral("a<U+0085>b<U+009F>");
    QTest::newRow("zwykly: ramki bez zmian") << QVector<WpisRuchu>{wpis(QStringLiteral("I11\x1c"
                                                                                       "A\x1e"),
                                                                        LKFioletowy)}
                                             << false << false << false
                                             << QStringLiteral("I11\x1c"
                                                               "A\x1e");
    QTest::newRow("sterujace: CR i LF w dwoch kawalkach")
        << QVector<WpisRuchu>{wpis(QStringLiteral("OK\r"), LKFioletowy),
                              wpis(QStringLiteral("\nX"), LKFioletowy)}
        << false << true << false << QStringLiteral("OK\\r\\n\nX");
    QTest::newRow("sterujace: samotny CR lamie linie")
        << QVector<WpisRuchu>{wpis(QStringLiteral("A\rB"), LKFioletowy),
                              wpis(QStringLiteral("C\r"), LKFioletowy),
                              wpis(QStringLiteral("D"), LKFioletowy)}
        << false << true << false << QStringLiteral("A\\r\nBC\\r\nD");
    QTest::newRow("hex") << QVector<WpisRuchu>{wpis(QStringLiteral("AT\r"), LKRozowy),
                                               wpis(QStringLiteral("\r\nOK"), LKFioletowy),
                                               wpis(QStringLiteral("Ź"), LKFioletowy)}
                         << false << false << true << QStringLiteral("41 54 0D\n0D 0A\n4F 4B C5 B9");
    // Latin-1 goes out and comes back as single bytes; only a character
    // beyond Latin-1 can have come as a UTF-8 sequence.
    QTest::newRow("hex: Latin-1 jednym bajtem")
        << QVector<WpisRuchu>{wpis(QStringLiteral("I11\x1c"
                                                  "Pozar ó"),
                                   LKRozowy),
                              wpis(QString(QChar(0x80)) + QChar(0xFF), LKFioletowy),
                              wpis(QStringLiteral("€"), LKFioletowy)}
        << false << false << true << QStringLiteral("49 31 31 1C 50 6F 7A 61 72 20 F3 80 FF E2 82 AC");
    QTest::newRow("hex z czasem") << QVector<WpisRuchu>{wpis(QStringLiteral("OK\r\n"), LKFioletowy),
                                                        wpis(QStringLiteral("A"), LKRozowy, 0, kT2)}
                                  << true << false << true
                                  << QStringLiteral("09:05:07.123 4F 4B 0D 0A\n09:05:07.200 41");
    QTest::newRow("hex wygrywa ze sterujacymi")
        << QVector<WpisRuchu>{wpis(QStringLiteral("\x1c"), LKFioletowy)} << false << true << true
        << QStringLiteral("1C");
    QTest::newRow("zwykly: czas oczekiwania")
        << QVector<WpisRuchu>{wpis(QStringLiteral("x"), LKCzarny),
                              wpis(QStringLiteral("Niezaakceptowano:\n\r\nERROR\r\n"), LKCzerwony, 250)}
        << false << false << false
        << QStringLiteral("x\n<WYNIK> Czas oczekiwania: 0.25 s\nNiezaakceptowano:\n\nERROR\n");
    QTest::newRow("sterujace: czas oczekiwania czytelny")
        << QVector<WpisRuchu>{wpis(QStringLiteral("x"), LKCzarny),
                              wpis(QStringLiteral("Niezaakceptowano:\n\r\nERROR\r\n"), LKCzerwony, 250)}
        << false << true << false
        << QStringLiteral("x\n<WYNIK> Czas oczekiwania: 0.25 s\nNiezaakceptowano:\\n\n\\r\\n\nERROR\\r\\n\n");
    QTest::newRow("hex: czas oczekiwania czytelny")
        << QVector<WpisRuchu>{wpis(QStringLiteral("ERROR"), LKCzerwony, 1234.5f)} << false << false << true
        << QStringLiteral("<WYNIK> Czas oczekiwania: 1.2345 s\n45 52 52 4F 52");
}

void TestFormaterRuchu::widoki()
{
    QFETCH(QVector<WpisRuchu>, wpisy);
    QFETCH(bool, czas);
    QFETCH(bool, sterujace);
    QFETCH(bool, hex);
    QFETCH(QString, widac);
    CFormaterRuchu f(opcje(czas, sterujace, hex));
    QString wynik;
    for (const WpisRuchu &w : wpisy)
        wynik += f.sformatuj(w);
    QCOMPARE(wynik, widac);

    // Started afresh it shows the same again: the window's rebuild.
    f.zacznijOdNowa();
    QString znowu;
    for (const WpisRuchu &w : wpisy)
        znowu += f.sformatuj(w);
    QCOMPARE(znowu, widac);
}

void TestFormaterRuchu::jednaLinia_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("linia");
    QTest::newRow("odpowiedz") << QStringLiteral("\r\n+CSQ: 21,99\r\n")
                               << QStringLiteral("\\r\\n+CSQ: 21,99\\r\\n");
    QTest::newRow("ramka") << QStringLiteral("I11\x1c"
                                             "A\x1e")
                           << QStringLiteral("I11<FS>A<RS>");
    QTest::newRow("sms") << QStringLiteral("tekst\x1a\x1b") << QStringLiteral("tekst<SUB><ESC>");
    QTest::newRow("NUL i DEL") << QString(QChar(0)) + QChar(0x7f) << QStringLiteral("<NUL><DEL>");
    QTest::newRow("polskie litery") << QStringLiteral("Źródło") << QStringLiteral("Źródło");
    QTest::newRow("C1: NEL i CSI") << QStringLiteral("a") + QChar(0x85) + QStringLiteral("b") + QChar(0x9b) +
                                          QChar(0x80)
                                   << QStringLiteral("a<U+0085>b<U+009B><U+0080>");
    QTest::newRow("tuz za C1") << QString(QChar(0xa0)) + QChar(0xff) << QString(QChar(0xa0)) + QChar(0xff);
}

void TestFormaterRuchu::jednaLinia()
{
    QFETCH(QString, tekst);
    QFETCH(QString, linia);
    QCOMPARE(CFormaterRuchu::jednaLinia(tekst), linia);
}

void TestFormaterRuchu::liczbaLinii_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("kolor");
    QTest::addColumn<float>("czas");
    QTest::addColumn<int>("linie");
    QTest::newRow("bez przerw") << QStringLiteral("OK") << int(LKFioletowy) << 0.0f << 1;
    QTest::newRow("odebrane CR LF") << QStringLiteral("\r\nOK\r\n") << int(LKFioletowy) << 0.0f << 2;
    QTest::newRow("rozkaz") << QStringLiteral("\n<ROZKAZ> AT\r\n<ODPOWIEDŹ>\n") << int(LKRozowy) << 0.0f << 3;
    QTest::newRow("z czasem") << QStringLiteral("ERROR") << int(LKCzerwony) << 10.0f << 2;
}

void TestFormaterRuchu::liczbaLinii()
{
    QFETCH(QString, tekst);
    QFETCH(int, kolor);
    QFETCH(float, czas);
    QFETCH(int, linie);
    const WpisRuchu w = wpis(tekst, LogKolor(kolor), czas);
    QCOMPARE(CFormaterRuchu::liczbaLinii(w), linie);
    // The count is what the plain view really shows, after some text.
    CFormaterRuchu f;
    f.sformatuj(wpis(QStringLiteral("x"), LKCzarny));
    QCOMPARE(qMax(1, int(f.sformatuj(w).count(QLatin1Char('\n')))), linie);
}

void TestFormaterRuchu::limitLinii()
{
    CZapisRuchu zapis(100);
    for (int i = 0; i < 100; ++i)
        QVERIFY(!zapis.dodaj(wpis(QStringLiteral("\nlinia %1").arg(i), LKNiebieski)));
    QCOMPARE(zapis.linie(), 100);
    QCOMPARE(zapis.odrzuconeLinie(), 0);

    // One over the limit: a tenth goes at once, the newest stays.
    QVERIFY(zapis.dodaj(wpis(QStringLiteral("\nlinia 100"), LKNiebieski)));
    QCOMPARE(zapis.linie(), 90);
    QCOMPARE(zapis.odrzuconeLinie(), 11);
    QCOMPARE(zapis.wpisy().front().tekst, QStringLiteral("\nlinia 11"));
    QCOMPARE(zapis.wpisy().back().tekst, QStringLiteral("\nlinia 100"));

    // Thousands more never pass the limit.
    for (int i = 101; i < 5000; ++i) {
        zapis.dodaj(wpis(QStringLiteral("\r\nOK\r\n"), LKFioletowy));
        QVERIFY(zapis.linie() <= 100);
    }
    QCOMPARE(zapis.odrzuconeLinie() + zapis.linie(), 100 + 1 + 2 * (5000 - 101));

    // One entry longer than the whole limit is still kept.
    zapis.dodaj(wpis(QString(300, QLatin1Char('\n')), LKCzarny));
    QCOMPARE(int(zapis.wpisy().size()), 1);
}

QTEST_GUILESS_MAIN(TestFormaterRuchu)
#include "tst_formaterruchu.moc"
