// The traffic window as the user sees it: colours, the running transcript of
// sent and received text, waiting-time paragraphs, pause, visibility, and
// that no secret is ever shown.
#include "../engine_worker/stanowisko.h"
#include "ctemplog.h"
#include "logkolor.h"
#include "oknoruchu.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QtTest>

using namespace okno_ruchu;

class TestTempLog : public QObject
{
    Q_OBJECT
private slots:
    void wyglad();
    void kolory_data();
    void kolory();
    void zapisPrzebieguRozmowy();
    void czasOczekiwania_data();
    void czasOczekiwania();
    void pauzaGubiLinie();
    void widoczneZaWidocznoscia();
    void zawszeNaKoncu();
    void sekretyNiewidoczne();
    void bajtyPozaAscii_data();
    void bajtyPozaAscii();
    void zrzut();
};

void TestTempLog::wyglad()
{
    CTempLog okno;
    QCOMPARE(okno.windowTitle(), QStringLiteral("TAJNE OKNO -- ruch na porcie/info"));
    QVERIFY(!(okno.windowFlags() & Qt::WindowContextHelpButtonHint));
    // The width follows the layout, so nothing in it is cut.
    QCOMPARE(okno.minimumHeight(), 700);
    QVERIFY(!okno.widoczne);
    QVERIFY(!okno.pauza);
    QVERIFY(okno.isHidden());
    // Top to bottom: the three buttons, the text, the search field (shown by
    // Ctrl+F) and the row of views, save and logs folder.
    QCOMPARE(okno.layout->count(), 6);
    QCOMPARE(okno.layout->itemAt(0)->widget(), okno.przyciskPauzy);
    QCOMPARE(okno.layout->itemAt(1)->widget(), okno.przyciskCSQ);
    QCOMPARE(okno.layout->itemAt(2)->widget(), okno.przyciskFabryczne);
    QCOMPARE(okno.layout->itemAt(3)->widget(), okno.tekst);
    QCOMPARE(okno.layout->itemAt(4)->widget(), okno.poleSzukania);
    QVERIFY(okno.poleSzukania->isHidden());
    // Every view off: the window looks as it always did.
    QVERIFY(!okno.przelacznikCzasu->isChecked());
    QVERIFY(!okno.przelacznikSterujacych->isChecked());
    QVERIFY(!okno.przelacznikHex->isChecked());
    QVERIFY(okno.tekst->isReadOnly());
    QCOMPARE(okno.przyciskPauzy->text(), QStringLiteral("Pauzuj log"));
    QCOMPARE(okno.przyciskCSQ->text(), QStringLiteral("Pauzuj/kontynuuj spam +CSQ"));
    QCOMPARE(okno.przyciskFabryczne->text(),
             QStringLiteral("Wyłącz aplikację i przywróć ustawienia fabryczne"));
}

void TestTempLog::kolory_data()
{
    QTest::addColumn<WpisRuchu>("wpis");
    QTest::addColumn<QColor>("rgb");
    QTest::newRow("wyslane: rozowy") << tx("AT\r") << QColor(242, 53, 198);
    QTest::newRow("odebrane: fioletowy") << rx("OK") << QColor(140, 0, 129);
    QTest::newRow("odmowa: czerwony")
        << odmowa(QStringLiteral("ERROR"), QStringLiteral("ERROR"), 10) << QColor(250, 20, 20);
    QTest::newRow("brak odpowiedzi: czerwony") << brak("AT\r", 1500) << QColor(250, 20, 20);
    QTest::newRow("stan: niebieski") << stan(QStringLiteral("Bezczynny")) << QColor(29, 0, 176);
}

void TestTempLog::kolory()
{
    QFETCH(WpisRuchu, wpis);
    QFETCH(QColor, rgb);
    CTempLog okno;
    okno.wpiszDoLogu(wpis);
    const QVector<Kawalek> k = kawalki(okno);
    QVERIFY(!k.isEmpty());
    for (const Kawalek &c : k)
        QCOMPARE(c.kolor, rgb);
    // A colour class of its own for every colour the table names, any other black.
    QCOMPARE(okno.kolorDla(LKZielony), QColor(0, 102, 20));
    QCOMPARE(okno.kolorDla(LKBordowy), QColor(204, 0, 0));
    QCOMPARE(okno.kolorDla(42), QColor(0, 0, 0));
    QCOMPARE(okno.kolorDla(-1), QColor(0, 0, 0));
}

void TestTempLog::zapisPrzebieguRozmowy()
{
    // The worker's lines for one exchange and a refused one after it.
    CTempLog okno;
    okno.wpiszDoLogu(tx("AT\r"));
    okno.wpiszDoLogu(rx("\r\nO"));
    okno.wpiszDoLogu(rx("K\r\n"));
    okno.wpiszDoLogu(odmowa(QStringLiteral("\r\nERROR\r\n"), QStringLiteral("ERROR"), 250));

    // Received text loses its line feeds and keeps its carriage returns,
    // which the text area shows as line breaks (a CR LF pair as one):
    // "\r\nOK\r\n" takes one line, not three. It runs on after the command line; a refusal is a paragraph
    // of its own headed by the waiting time.
    const QString oczekiwany =
        QStringLiteral("\n<ROZKAZ> AT\n<ODPOWIEDŹ>\n"
                       "\nOK\n"
                       "\n<WYNIK> Czas oczekiwania: 0.25 s\nNiezaakceptowano:\n\nERROR\n\n<KLUCZ> ERROR");
    QCOMPARE(caly(okno), oczekiwany);

    const QVector<Kawalek> k = kawalki(okno);
    for (const Kawalek &c : k) {
        if (c.tekst.contains(QLatin1String("ROZKAZ")) || c.tekst.contains(QLatin1String("ODPOWIED")))
            QCOMPARE(c.kolor, QColor(242, 53, 198));
        else if (c.tekst.contains(QLatin1Char('O')) && !c.tekst.contains(QLatin1String("ERROR")))
            QCOMPARE(c.kolor, QColor(140, 0, 129));
        else if (!c.tekst.isEmpty())
            QCOMPARE(c.kolor, QColor(250, 20, 20));
    }
}

void TestTempLog::czasOczekiwania_data()
{
    QTest::addColumn<float>("czas");
    QTest::addColumn<QString>("sekundy");
    QTest::newRow("250 ms") << 250.0f << "0.25";
    QTest::newRow("1234.5 ms") << 1234.5f << "1.2345";
    QTest::newRow("9000 ms") << 9000.0f << "9";
    QTest::newRow("120000 ms") << 120000.0f << "120";
    QTest::newRow("0.5 ms") << 0.5f << "0.0005";
}

void TestTempLog::czasOczekiwania()
{
    QFETCH(float, czas);
    QFETCH(QString, sekundy);
    CTempLog okno;
    okno.wpiszDoLogu(rx("poprzednia"));
    okno.wpiszDoLogu(odmowa(QStringLiteral("odmowa"), QStringLiteral("ERROR"), czas));
    // A paragraph of its own, after the running text.
    QCOMPARE(
        caly(okno),
        QStringLiteral("poprzednia\n<WYNIK> Czas oczekiwania: %1 s\nNiezaakceptowano:\nodmowa\n<KLUCZ> ERROR")
            .arg(sekundy));
}

void TestTempLog::pauzaGubiLinie()
{
    CTempLog okno;
    okno.show();
    okno.wpiszDoLogu(rx("przed;"));
    QTest::mouseClick(okno.przyciskPauzy, Qt::LeftButton);
    QVERIFY(okno.pauza);
    QCOMPARE(okno.przyciskPauzy->text(), QStringLiteral("ODPAUZUJ LOG"));
    okno.wpiszDoLogu(rx("w pauzie;"));
    okno.wpiszDoLogu(rx("\r\nOK\r\n"));
    okno.wpiszDoLogu(odmowa(QStringLiteral("odmowa"), QStringLiteral("ERROR"), 100));
    QCOMPARE(caly(okno), QStringLiteral("przed;"));
    // Pausing is not hiding: the window stays shown and the toggle knows it.
    QVERIFY(okno.widoczne);

    QTest::mouseClick(okno.przyciskPauzy, Qt::LeftButton);
    QVERIFY(!okno.pauza);
    QCOMPARE(okno.przyciskPauzy->text(), QStringLiteral("Pauzuj log"));
    okno.wpiszDoLogu(rx("po"));
    QCOMPARE(caly(okno), QStringLiteral("przed;po"));
}

void TestTempLog::widoczneZaWidocznoscia()
{
    CTempLog okno;
    okno.show();
    QVERIFY(okno.widoczne);
    okno.hide();
    QVERIFY(!okno.widoczne);
    okno.show();
    QVERIFY(okno.widoczne);
    // Closed from its title bar or with Escape: hidden, so the toggle must show it again.
    okno.close();
    QVERIFY(!okno.widoczne);
    okno.show();
    QTest::keyClick(&okno, Qt::Key_Escape);
    QVERIFY(okno.isHidden());
    QVERIFY(!okno.widoczne);
}

void TestTempLog::zawszeNaKoncu()
{
    // The user may click or select somewhere in the text: new lines still go at the end.
    CTempLog okno;
    okno.wpiszDoLogu(rx("jeden "));
    QTextCursor c = okno.tekst->textCursor();
    c.movePosition(QTextCursor::Start);
    c.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor, 3);
    okno.tekst->setTextCursor(c);
    okno.wpiszDoLogu(rx("dwa"));
    QCOMPARE(caly(okno), QStringLiteral("jeden dwa"));
}

void TestTempLog::sekretyNiewidoczne()
{
    // Entries as the worker makes them: its received stream masks a secret
    // cut between reads.
    CTempLog okno;
    CStrumienOdbioru odbior;
    okno.wpiszDoLogu(tx("DOST:1,Sekret1;"));
    okno.wpiszDoLogu(odbior.wpis("\r\nOK\r\n", QString()));
    okno.wpiszDoLogu(brak("AT#FILEPWD=1,\"Sekret2\"\r", 6000));
    okno.wpiszDoLogu(tx("CONFIG"));
    // The configuration reply arrives cut inside both secrets.
    okno.wpiszDoLogu(odbior.wpis("ILE:25,OKNO:1;PIN:12", QString()));
    okno.wpiszDoLogu(odbior.wpis("34;JEZYK:0;HASLO:Sek", QString()));
    okno.wpiszDoLogu(odbior.wpis("ret3;\r\nI11", QString()));
    okno.wpiszDoLogu(odmowa(QStringLiteral("AT+CPIN=87654321,4321\r\n"), QStringLiteral("ERROR"), 10));

    const QString tekst = caly(okno);
    for (const char *sekret : {"Sekret", "1234", "87654321", "4321"})
        QVERIFY2(!tekst.contains(QLatin1String(sekret)), sekret);
    QVERIFY(tekst.contains(QLatin1String("DOST:1,***;")));
    QVERIFY(tekst.contains(QLatin1String("AT#FILEPWD=1,***\n")));
    QVERIFY(tekst.contains(QLatin1String("ILE:25,OKNO:1;PIN:***;JEZYK:0;HASLO:***;\nI11")));
    QVERIFY(tekst.contains(QLatin1String("AT+CPIN=***\n")));
}

void TestTempLog::bajtyPozaAscii_data()
{
    QTest::addColumn<QByteArray>("bajty");
    QTest::addColumn<QString>("widoczne");
    QTest::newRow("Latin-1 letter") << QByteArray("Z\xf3lw") << QStringLiteral("Zólw");
    QTest::newRow("UTF-8 sequence") << QByteArray("\xc5\xbc") << QStringLiteral("ż");
    QTest::newRow("sequence cut off at the end") << QByteArray("abc\xc3") << QStringLiteral("abcÃ");
    QTest::newRow("high control byte") << QByteArray("\x80") << QString(QChar(0x80));
}

// The same bytes read the same in both directions: a command's text as sent
// and the device's echo of it, through a real worker on a pseudo-terminal.
void TestTempLog::bajtyPozaAscii()
{
    QFETCH(QByteArray, bajty);
    QFETCH(QString, widoczne);
    Stanowisko s;
    CTempLog okno;
    connect(&s.gdaka, &CGdaka::rnijWLog, &okno, &CTempLog::wpiszDoLogu);
    QVERIFY(s.otworz());
    s.gdaka.pognaj(polecenie("X" + bajty + ";"));
    QVERIFY(s.pty.waitFor(bajty + ";"));
    QVERIFY(s.pty.write("\r\nX" + bajty + ";\r\nOK\r\n"));
    QVERIFY(s.czekajNaWyniki(1));
    const QString tekst = caly(okno);
    QVERIFY2(!tekst.contains(QChar::ReplacementCharacter), qPrintable(tekst));
    QCOMPARE(tekst.count(QLatin1Char('X') + widoczne + QLatin1Char(';')), 2);
    // The hexadecimal view shows the bytes themselves, not bytes guessed
    // back from the text: "ż" was C5 BC on the line, "ó" the single F3.
    okno.przelacznikHex->setChecked(true);
    const QString szesnastkowo = QString::fromLatin1(("X" + bajty + ";").toHex(' ').toUpper());
    QCOMPARE(caly(okno).count(szesnastkowo), 2);
}

void TestTempLog::zrzut()
{
    // A short session as the installer's support sees it; saved for the
    // documentation when VRM4_ZRZUTY names a folder.
    CTempLog okno;
    okno.resize(560, 700);
    okno.wpiszDoLogu(stan(QStringLiteral("Wysyłanie AT")));
    okno.wpiszDoLogu(tx("AT\r"));
    okno.wpiszDoLogu(rx("\r\nOK\r\n"));
    okno.wpiszDoLogu(stan(QStringLiteral("Uzyskiwanie dostępu...")));
    okno.wpiszDoLogu(tx("DOST:1,Sekret1;"));
    okno.wpiszDoLogu(rx("\r\nOK\r\n"));
    okno.wpiszDoLogu(tx("AT+CPIN?\r"));
    okno.wpiszDoLogu(rx("\r\n+CPIN: READY\r\n"));
    okno.wpiszDoLogu(rx("\r\nOK\r\n"));
    okno.wpiszDoLogu(tx("WERSJA;"));
    okno.wpiszDoLogu(brak("WERSJA;", 8000));
    okno.wpiszDoLogu(tx("PIN:1234;"));
    okno.wpiszDoLogu(rx("\r\nERROR\r\n"));
    okno.wpiszDoLogu(odmowa(QStringLiteral("\r\nERROR\r\n"), QStringLiteral("ERROR"), 182.4f));
    okno.wpiszDoLogu(stan(QStringLiteral("Odpytywanie CSQ")));
    okno.wpiszDoLogu(tx("AT+CSQ\r"));
    okno.wpiszDoLogu(rx("\r\n+CSQ: 21,99\r\n\r\nOK\r\n"));
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    const QImage obraz = okno.grab().toImage();
    QCOMPARE(obraz.size(), okno.size() * obraz.devicePixelRatio());
    QVERIFY(!okno.tekst->toPlainText().contains(QLatin1String("Sekret1")));
    const QString folder = qEnvironmentVariable("VRM4_ZRZUTY");
    if (!folder.isEmpty())
        QVERIFY(obraz.save(folder + QStringLiteral("/traffic-window.png")));
}

QTEST_MAIN(TestTempLog)
#include "tst_templog.moc"
