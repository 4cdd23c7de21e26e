// Received bytes to text: valid UTF-8 as UTF-8, every other byte as Latin-1,
// and the same text however the bytes are cut into reads.
#include "cdekoderodbioru.h"

#include <QtTest>

class TestDekoderOdbioru : public QObject
{
    Q_OBJECT
private slots:
    void jednymKawalkiem_data();
    void jednymKawalkiem();
    void kazdyPodzial_data();
    void kazdyPodzial();
    void zerowanieZapominaUcietaSekwencje();
};

void TestDekoderOdbioru::jednymKawalkiem_data()
{
    QTest::addColumn<QByteArray>("bajty");
    QTest::addColumn<QString>("tekst");

    QTest::newRow("ASCII") << QByteArray("\r\nOK\r\n") << QStringLiteral("\r\nOK\r\n");
    QTest::newRow("UTF-8 two bytes") << QByteArray("Po\xC5\xBC"
                                                   "ar")
                                     << QStringLiteral("Pożar");
    QTest::newRow("UTF-8 three bytes") << QByteArray("\xE2\x80\x93") << QStringLiteral("–");
    QTest::newRow("UTF-8 four bytes") << QByteArray("\xF0\x9F\x94\xA5") << QStringLiteral("🔥");
    QTest::newRow("Latin-1 o acute, then a line end")
        << QByteArray("strefa \xF3\r\n") << QStringLiteral("strefa ó\r\n");
    QTest::newRow("Latin-1 letters in a row") << QByteArray("\xE9t\xE9 \xE0.") << QStringLiteral("été à.");
    QTest::newRow("Latin-1 Agrave before a continuation byte")
        << QByteArray("\xC0\xA9") << QStringLiteral("À©");
    QTest::newRow("lone continuation byte") << QByteArray("a\xA9z") << QStringLiteral("a©z");
    QTest::newRow("overlong three-byte form")
        << QByteArray("\xE0\x80\xAF") << QString::fromLatin1("\xE0\x80\xAF");
    QTest::newRow("surrogate form") << QByteArray("\xED\xA0\x80") << QString::fromLatin1("\xED\xA0\x80");
    QTest::newRow("above U+10FFFF") << QByteArray("\xF4\x90\x80\x80")
                                    << QString::fromLatin1("\xF4\x90\x80\x80");
    // A byte that may still begin a sequence waits for the next read; every
    // reply ends with a line end, which settles it.
    QTest::newRow("possible lead byte at the end waits")
        << QByteArray("strefa \xF3") << QStringLiteral("strefa ");
    QTest::newRow("F5..FF never start a sequence") << QByteArray("\xFF\xFE") << QStringLiteral("ÿþ");
    QTest::newRow("sequence broken by ASCII") << QByteArray("\xE2\x82"
                                                            "A")
                                              << QString::fromLatin1("\xE2\x82"
                                                                     "A");
}

void TestDekoderOdbioru::jednymKawalkiem()
{
    QFETCH(QByteArray, bajty);
    CDekoderOdbioru dekoder;
    QTEST(dekoder.dekoduj(bajty), "tekst");
}

// Mixed UTF-8 and Latin-1, cut at every position into two reads.
void TestDekoderOdbioru::kazdyPodzial_data()
{
    QTest::addColumn<QByteArray>("bajty");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("podzial");

    const QByteArray bajty("I11\x1CPo\xC5\xBC"
                           "ar \xE2\x80\x93 strefa \xF3\x1E \xF0\x9F\x94\xA5 \xC0\r\nOK\r\n");
    const QString tekst = QStringLiteral("I11\x1CPożar – strefa ó\x1E 🔥 À\r\nOK\r\n");
    for (int i = 0; i <= bajty.size(); ++i)
        QTest::addRow("cut at %d", i) << bajty << tekst << i;
}

void TestDekoderOdbioru::kazdyPodzial()
{
    QFETCH(QByteArray, bajty);
    QFETCH(int, podzial);
    CDekoderOdbioru dekoder;
    QString tekst = dekoder.dekoduj(bajty.left(podzial));
    tekst += dekoder.dekoduj(bajty.mid(podzial));
    QTEST(tekst, "tekst");
}

void TestDekoderOdbioru::zerowanieZapominaUcietaSekwencje()
{
    CDekoderOdbioru dekoder;
    QCOMPARE(dekoder.dekoduj("ab\xC5"), QStringLiteral("ab"));
    dekoder.zeruj();
    // The continuation byte now starts the text alone, so it reads as Latin-1.
    QCOMPARE(dekoder.dekoduj("\xBC"
                             "c"),
             QStringLiteral("¼c"));
}

QTEST_GUILESS_MAIN(TestDekoderOdbioru)
#include "tst_dekoderodbioru.moc"
