// The traffic window as the user sees it: colours, the running transcript of
// sent and received text, waiting-time paragraphs, pause, visibility, and
// that no secret is ever shown.
#include "ctemplog.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtTest>

namespace
{
struct Kawalek {
    QString tekst;
    QColor kolor;
};

// Every run of text in the window with its colour, in order.
QVector<Kawalek> kawalki(const CTempLog &okno)
{
    QVector<Kawalek> wynik;
    for (QTextBlock b = okno.tekst->document()->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            wynik.append({f.text(), f.charFormat().foreground().color()});
        }
    }
    return wynik;
}

QString caly(const CTempLog &okno)
{
    return okno.tekst->toPlainText();
}

// A short session with every kind of secret, some cut between chunks.
void sesjaZSekretami(CTempLog &okno)
{
    okno.wpiszDoLogu(QStringLiteral("\n<ROZKAZ> DOST:1,Sekret1;\n<ODPOWIEDŹ>\n"), LKRozowy, 0);
    okno.wpiszDoLogu(QStringLiteral("\r\nOK\r\n"), LKFioletowy, 0);
    okno.wpiszDoLogu(QStringLiteral("\n<ROZKAZ> AT#FILEPWD=1,\"Sekret2\"\r\n<ODPOWIEDŹ>\n"), LKRozowy, 0);
    okno.wpiszDoLogu(QStringLiteral("ILE:25,OKNO:1;PIN:12"), LKFioletowy, 0);
    okno.wpiszDoLogu(QStringLiteral("34;JEZYK:0;HASLO:Sek"), LKFioletowy, 0);
    okno.wpiszDoLogu(QStringLiteral("ret3;\r\nI11"), LKFioletowy, 0);
    okno.wpiszDoLogu(QStringLiteral("Niezaakceptowano:\nAT+CPIN=87654321,4321\r\n\n<KLUCZ> ERROR"),
                     LKCzerwony, 10);
}

// The secrets of sesjaZSekretami as text and as the hex view would show them.
QStringList sekrety()
{
    QStringList wynik;
    for (const char *s : {"Sekret", "1234", "87654321", "4321", "Sek", "ret3"}) {
        wynik << QLatin1String(s);
        wynik << QString::fromLatin1(QByteArray(s).toHex(' ').toUpper());
    }
    return wynik;
}

// Stands in for the desktop's file manager.
class Przegladarka : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> otwarte;
public slots:
    void otworz(const QUrl &url) { otwarte.append(url); }
};
} // namespace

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
    void zrzut();
    void widoki_data();
    void widoki();
    void sekretyWKazdymWidoku_data();
    void sekretyWKazdymWidoku();
    void wpisyTakzeWPauzie();
    void limitLinii();
    void szukanie();
    void kopiowanie();
    void zapisLogu();
    void folderLogow();
    void zrzutWidokow_data();
    void zrzutWidokow();
};

void TestTempLog::wyglad()
{
    CTempLog okno;
    QCOMPARE(okno.windowTitle(), QStringLiteral("TAJNE OKNO -- ruch na porcie/info"));
    QVERIFY(!(okno.windowFlags() & Qt::WindowContextHelpButtonHint));
    QCOMPARE(okno.minimumSize(), QSize(400, 700));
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
    QTest::addColumn<int>("kolor");
    QTest::addColumn<QColor>("rgb");
    QTest::newRow("czerwony") << int(LKCzerwony) << QColor(250, 20, 20);
    QTest::newRow("czarny") << int(LKCzarny) << QColor(0, 0, 0);
    QTest::newRow("zielony") << int(LKZielony) << QColor(0, 102, 20);
    QTest::newRow("niebieski") << int(LKNiebieski) << QColor(29, 0, 176);
    QTest::newRow("fioletowy") << int(LKFioletowy) << QColor(140, 0, 129);
    QTest::newRow("rozowy") << int(LKRozowy) << QColor(242, 53, 198);
    QTest::newRow("bordowy") << int(LKBordowy) << QColor(204, 0, 0);
    QTest::newRow("nieznany") << 42 << QColor(0, 0, 0);
    QTest::newRow("ujemny") << -1 << QColor(0, 0, 0);
}

void TestTempLog::kolory()
{
    QFETCH(int, kolor);
    QFETCH(QColor, rgb);
    CTempLog okno;
    okno.wpiszDoLogu(QStringLiteral("linia"), LogKolor(kolor), 0);
    const QVector<Kawalek> k = kawalki(okno);
    QCOMPARE(k.size(), 1);
    QCOMPARE(k.at(0).tekst, QStringLiteral("linia"));
    QCOMPARE(k.at(0).kolor, rgb);
}

void TestTempLog::zapisPrzebieguRozmowy()
{
    // The worker's lines for one exchange and a refused one after it.
    CTempLog okno;
    okno.wpiszDoLogu(QStringLiteral("\n<ROZKAZ> AT\r\n<ODPOWIEDŹ>\n"), LKRozowy, 0);
    okno.wpiszDoLogu(QStringLiteral("\r\nO"), LKFioletowy, 0);
    okno.wpiszDoLogu(QStringLiteral("K\r\n"), LKFioletowy, 0);
    okno.wpiszDoLogu(QStringLiteral("Niezaakceptowano:\n\r\nERROR\r\n\n<KLUCZ> ERROR"), LKCzerwony, 250);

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
    okno.wpiszDoLogu(QStringLiteral("poprzednia"), LKCzarny, 0);
    okno.wpiszDoLogu(QStringLiteral("odmowa"), LKCzerwony, czas);
    // A paragraph of its own, after the running text.
    QCOMPARE(caly(okno), QStringLiteral("poprzednia\n<WYNIK> Czas oczekiwania: %1 s\nodmowa").arg(sekundy));
}

void TestTempLog::pauzaGubiLinie()
{
    CTempLog okno;
    okno.show();
    okno.wpiszDoLogu(QStringLiteral("przed;"), LKCzarny, 0);
    QTest::mouseClick(okno.przyciskPauzy, Qt::LeftButton);
    QVERIFY(okno.pauza);
    QCOMPARE(okno.przyciskPauzy->text(), QStringLiteral("ODPAUZUJ LOG"));
    okno.wpiszDoLogu(QStringLiteral("w pauzie;"), LKCzarny, 0);
    okno.wpiszDoLogu(QStringLiteral("\r\nOK\r\n"), LKFioletowy, 0);
    okno.wpiszDoLogu(QStringLiteral("odmowa"), LKCzerwony, 100);
    QCOMPARE(caly(okno), QStringLiteral("przed;"));
    // Pausing is not hiding: the window stays shown and the toggle knows it.
    QVERIFY(okno.widoczne);

    QTest::mouseClick(okno.przyciskPauzy, Qt::LeftButton);
    QVERIFY(!okno.pauza);
    QCOMPARE(okno.przyciskPauzy->text(), QStringLiteral("Pauzuj log"));
    okno.wpiszDoLogu(QStringLiteral("po"), LKCzarny, 0);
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
    okno.wpiszDoLogu(QStringLiteral("jeden "), LKCzarny, 0);
    QTextCursor c = okno.tekst->textCursor();
    c.movePosition(QTextCursor::Start);
    c.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor, 3);
    okno.tekst->setTextCursor(c);
    okno.wpiszDoLogu(QStringLiteral("dwa"), LKCzarny, 0);
    QCOMPARE(caly(okno), QStringLiteral("jeden dwa"));
}

void TestTempLog::sekretyNiewidoczne()
{
    CTempLog okno;
    okno.wpiszDoLogu(QStringLiteral("\n<ROZKAZ> DOST:1,Sekret1;\n<ODPOWIEDŹ>\n"), LKRozowy, 0);
    okno.wpiszDoLogu(QStringLiteral("\r\nOK\r\n"), LKFioletowy, 0);
    okno.wpiszDoLogu(QStringLiteral("TIMEOUT(6000 ms): AT#FILEPWD=1,\"Sekret2\"\r"), LKCzerwony, 0);
    okno.wpiszDoLogu(QStringLiteral("\n<ROZKAZ> CONFIG\n<ODPOWIEDŹ>\n"), LKRozowy, 0);
    // The configuration reply arrives cut inside both secrets.
    okno.wpiszDoLogu(QStringLiteral("ILE:25,OKNO:1;PIN:12"), LKFioletowy, 0);
    okno.wpiszDoLogu(QStringLiteral("34;JEZYK:0;HASLO:Sek"), LKFioletowy, 0);
    okno.wpiszDoLogu(QStringLiteral("ret3;\r\nI11"), LKFioletowy, 0);
    okno.wpiszDoLogu(QStringLiteral("Niezaakceptowano:\nAT+CPIN=87654321,4321\r\n\n<KLUCZ> ERROR"),
                     LKCzerwony, 10);

    const QString tekst = caly(okno);
    for (const char *sekret : {"Sekret", "1234", "87654321", "4321"})
        QVERIFY2(!tekst.contains(QLatin1String(sekret)), sekret);
    QVERIFY(tekst.contains(QLatin1String("DOST:1,***;")));
    QVERIFY(tekst.contains(QLatin1String("AT#FILEPWD=1,***\n")));
    QVERIFY(tekst.contains(QLatin1String("ILE:25,OKNO:1;PIN:***;JEZYK:0;HASLO:***;\nI11")));
    QVERIFY(tekst.contains(QLatin1String("AT+CPIN=***\n")));
}

void TestTempLog::zrzut()
{
    // A short session as the installer's support sees it; saved for the
    // documentation when VRM4_ZRZUTY names a folder.
    CTempLog okno;
    okno.resize(560, 700);
    okno.wpiszDoLogu(QStringLiteral("\nWysyłanie AT"), LKNiebieski, 0);
    okno.wpiszDoLogu(QStringLiteral("\n<ROZKAZ> AT\r\n<ODPOWIEDŹ>\n"), LKRozowy, 0);
    okno.wpiszDoLogu(QStringLiteral("\r\nOK\r\n"), LKFioletowy, 0);
    okno.wpiszDoLogu(QStringLiteral("\nUzyskiwanie dostępu..."), LKNiebieski, 0);
    okno.wpiszDoLogu(QStringLiteral("\n<ROZKAZ> DOST:1,Sekret1;\n<ODPOWIEDŹ>\n"), LKRozowy, 0);
    okno.wpiszDoLogu(QStringLiteral("\r\nOK\r\n"), LKFioletowy, 0);
    okno.wpiszDoLogu(QStringLiteral("\n<ROZKAZ> AT+CPIN?\r\n<ODPOWIEDŹ>\n"), LKRozowy, 0);
    okno.wpiszDoLogu(QStringLiteral("\r\n+CPIN: READY\r\n"), LKFioletowy, 0);
    okno.wpiszDoLogu(QStringLiteral("\r\nOK\r\n"), LKFioletowy, 0);
    okno.wpiszDoLogu(QStringLiteral("\n<ROZKAZ> WERSJA;\n<ODPOWIEDŹ>\n"), LKRozowy, 0);
    okno.wpiszDoLogu(QStringLiteral("TIMEOUT(8000 ms): WERSJA;"), LKCzerwony, 0);
    okno.wpiszDoLogu(QStringLiteral("\n<ROZKAZ> PIN:1234;\n<ODPOWIEDŹ>\n"), LKRozowy, 0);
    okno.wpiszDoLogu(QStringLiteral("\r\nERROR\r\n"), LKFioletowy, 0);
    okno.wpiszDoLogu(QStringLiteral("Niezaakceptowano:\n\r\nERROR\r\n\n<KLUCZ> ERROR"), LKCzerwony, 182.4f);
    okno.wpiszDoLogu(QStringLiteral("\nOdpytywanie CSQ"), LKNiebieski, 0);
    okno.wpiszDoLogu(QStringLiteral("\n<ROZKAZ> AT+CSQ\r\n<ODPOWIEDŹ>\n"), LKRozowy, 0);
    okno.wpiszDoLogu(QStringLiteral("\r\n+CSQ: 21,99\r\n\r\nOK\r\n"), LKFioletowy, 0);
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    const QImage obraz = okno.grab().toImage();
    QCOMPARE(obraz.size(), okno.size() * obraz.devicePixelRatio());
    QVERIFY(!okno.tekst->toPlainText().contains(QLatin1String("Sekret1")));
    const QString folder = qEnvironmentVariable("VRM4_ZRZUTY");
    if (!folder.isEmpty())
        QVERIFY(obraz.save(folder + QStringLiteral("/traffic-window.png")));
}

void TestTempLog::widoki_data()
{
    QTest::addColumn<QString>("przelacznik");
    QTest::addColumn<QString>("widac");
    QTest::newRow("znaki sterujace") << "sterujace"
                                     << "\\n\n<ROZKAZ> I11<FS>A<RS>\\r\\n\nOK\\r\\n\n";
    QTest::newRow("hex") << "hex"
                         << "0A\n3C 52 4F 5A 4B 41 5A 3E 20 49 31 31 1C 41 1E 0D 0A\n4F 4B 0D 0A\n";
}

void TestTempLog::widoki()
{
    QFETCH(QString, przelacznik);
    QFETCH(QString, widac);
    CTempLog okno;
    okno.wpiszDoLogu(QStringLiteral("\n<ROZKAZ> I11\x1c"
                                    "A\x1e\r\n"),
                     LKRozowy, 0);
    okno.wpiszDoLogu(QStringLiteral("OK\r\n"), LKFioletowy, 0);
    const QString zwykly = caly(okno);
    QCOMPARE(zwykly, QStringLiteral("\n<ROZKAZ> I11\x1c"
                                    "A\x1e\nOK\n"));

    QCheckBox *box = przelacznik == QLatin1String("hex") ? okno.przelacznikHex : okno.przelacznikSterujacych;
    box->setChecked(true);
    QCOMPARE(caly(okno), widac);
    // Colours stay in every view.
    const QVector<Kawalek> k = kawalki(okno);
    QVERIFY(!k.isEmpty());
    QCOMPARE(k.constFirst().kolor, QColor(242, 53, 198));
    QCOMPARE(k.constLast().kolor, QColor(140, 0, 129));
    // New lines follow the view; switching back brings the plain text back.
    okno.wpiszDoLogu(QStringLiteral("\x1b"), LKRozowy, 0);
    QVERIFY(caly(okno).endsWith(przelacznik == QLatin1String("hex") ? QLatin1String("1B")
                                                                    : QLatin1String("<ESC>")));
    box->setChecked(false);
    QCOMPARE(caly(okno), zwykly + QStringLiteral("\x1b"));

    okno.przelacznikCzasu->setChecked(true);
    const QRegularExpression znacznik(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d <ROZKAZ> I11"));
    QVERIFY2(znacznik.match(caly(okno).split(QLatin1Char('\n')).value(1)).hasMatch(), qPrintable(caly(okno)));
}

void TestTempLog::sekretyWKazdymWidoku_data()
{
    QTest::addColumn<bool>("czas");
    QTest::addColumn<bool>("sterujace");
    QTest::addColumn<bool>("hex");
    QTest::newRow("zwykly") << false << false << false;
    QTest::newRow("czas") << true << false << false;
    QTest::newRow("sterujace") << false << true << false;
    QTest::newRow("hex") << false << false << true;
    QTest::newRow("wszystkie") << true << true << true;
}

void TestTempLog::sekretyWKazdymWidoku()
{
    QFETCH(bool, czas);
    QFETCH(bool, sterujace);
    QFETCH(bool, hex);
    CTempLog okno;
    // Switched on before and after the lines arrive: both ways are masked.
    okno.przelacznikCzasu->setChecked(czas);
    sesjaZSekretami(okno);
    okno.przelacznikSterujacych->setChecked(sterujace);
    okno.przelacznikHex->setChecked(hex);
    const QString tekst = caly(okno);
    for (const QString &s : sekrety())
        QVERIFY2(!tekst.contains(s), qPrintable(s + QStringLiteral(" in ") + tekst));
    // The mask itself is there: "***" or its bytes.
    QVERIFY(tekst.contains(hex ? QStringLiteral("2A 2A 2A") : QStringLiteral("***")));

    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("log.txt"));
    QCOMPARE(okno.zapiszDoPliku(plik), QString());
    QFile f(plik);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString zapisany = QString::fromUtf8(f.readAll());
    for (const QString &s : sekrety())
        QVERIFY2(!zapisany.contains(s), qPrintable(s));
}

void TestTempLog::wpisyTakzeWPauzie()
{
    // The connection log files get every line, masked, even while the window is paused.
    CTempLog okno;
    QSignalSpy wpisy(&okno, &CTempLog::nowyWpis);
    okno.przelaczPauze();
    sesjaZSekretami(okno);
    QCOMPARE(caly(okno), QString());
    QCOMPARE(wpisy.count(), 7);
    QString razem;
    for (const QList<QVariant> &w : wpisy)
        razem += w.at(0).value<WpisRuchu>().tekst;
    for (const QString &s : sekrety())
        QVERIFY2(!razem.contains(s), qPrintable(s));
    QVERIFY(razem.contains(QLatin1String("PIN:***;JEZYK:0;HASLO:***;\r\nI11")));
    const WpisRuchu ostatni = wpisy.last().at(0).value<WpisRuchu>();
    QCOMPARE(int(ostatni.kolor), int(LKCzerwony));
    QCOMPARE(ostatni.czasOczekiwania, 10.0f);
    QVERIFY(qAbs(ostatni.czas.msecsTo(QDateTime::currentDateTime())) < 60000);
}

void TestTempLog::limitLinii()
{
    // Polling every 3 s for hours: the window keeps the last lines and says so.
    CTempLog okno;
    const int limit = CZapisRuchu::kLimitLinii;
    for (int i = 0; i <= limit; ++i)
        okno.wpiszDoLogu(QStringLiteral("\nlinia %1").arg(i), LKNiebieski, 0);
    const QStringList linie = caly(okno).split(QLatin1Char('\n'));
    QVERIFY(linie.size() <= limit + 1);
    QVERIFY(linie.first().contains(QStringLiteral("starsze linie usunięte: %1").arg(limit / 10 + 1)));
    QCOMPARE(linie.last(), QStringLiteral("linia %1").arg(limit));
    QVERIFY(!caly(okno).contains(QStringLiteral("linia %1\n").arg(limit / 10)));
    QVERIFY(caly(okno).contains(QStringLiteral("linia %1\n").arg(limit / 10 + 1)));
    // The note is the window's own, in grey; the lines keep their colour.
    QCOMPARE(kawalki(okno).constFirst().kolor, QColor(128, 128, 128));
    QCOMPARE(kawalki(okno).constLast().kolor, QColor(29, 0, 176));
    // No undo history piles up behind the text.
    QVERIFY(!okno.tekst->document()->isUndoRedoEnabled());
}

void TestTempLog::szukanie()
{
    CTempLog okno;
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    okno.wpiszDoLogu(QStringLiteral("\n<ROZKAZ> AT+CSQ\r\n"), LKRozowy, 0);
    okno.wpiszDoLogu(QStringLiteral("\r\n+CSQ: 21,99\r\n"), LKFioletowy, 0);
    okno.wpiszDoLogu(QStringLiteral("\n<ROZKAZ> AT+CSQ\r\n"), LKRozowy, 0);
    QVERIFY(okno.poleSzukania->isHidden());
    QTest::keyClick(&okno, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(okno.poleSzukania->isVisible());
    QTRY_VERIFY(okno.poleSzukania->hasFocus());

    QTest::keyClicks(okno.poleSzukania, QStringLiteral("AT+CSQ"));
    QTest::keyClick(okno.poleSzukania, Qt::Key_Return);
    const int pierwszy = okno.tekst->textCursor().selectionStart();
    QCOMPARE(okno.tekst->textCursor().selectedText(), QStringLiteral("AT+CSQ"));
    QTest::keyClick(okno.poleSzukania, Qt::Key_Return);
    QVERIFY(okno.tekst->textCursor().selectionStart() > pierwszy);
    // At the end it starts from the top again.
    QTest::keyClick(okno.poleSzukania, Qt::Key_Return);
    QCOMPARE(okno.tekst->textCursor().selectionStart(), pierwszy);
    // Nothing to find: the field says so.
    okno.poleSzukania->setText(QStringLiteral("HASLO"));
    QVERIFY(!okno.szukaj());
    QVERIFY(!okno.poleSzukania->styleSheet().isEmpty());
    QVERIFY(okno.isVisible());
}

void TestTempLog::kopiowanie()
{
    CTempLog okno;
    okno.show();
    okno.wpiszDoLogu(QStringLiteral("\n<ROZKAZ> PIN:1234;\n"), LKRozowy, 0);
    okno.tekst->setFocus();
    QTest::keyClick(okno.tekst, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(okno.tekst, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("\n<ROZKAZ> PIN:***;\n"));
    // Read-only: typing changes nothing.
    QTest::keyClicks(okno.tekst, QStringLiteral("x"));
    QCOMPARE(caly(okno), QStringLiteral("\n<ROZKAZ> PIN:***;\n"));
}

void TestTempLog::zapisLogu()
{
    CTempLog okno;
    okno.wpiszDoLogu(QStringLiteral("\n<ROZKAZ> AT\r\n"), LKRozowy, 0);
    okno.wpiszDoLogu(QStringLiteral("\r\nOK\r\n"), LKFioletowy, 0);
    okno.przelacznikSterujacych->setChecked(true);
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("log.txt"));
    QCOMPARE(okno.zapiszDoPliku(plik), QString());
    QFile f(plik);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // What it shows, in the view it shows.
    QCOMPARE(QString::fromUtf8(f.readAll()), caly(okno));
    QVERIFY(caly(okno).contains(QLatin1String("OK\\r\\n")));
    QVERIFY(!okno.zapiszDoPliku(katalog.filePath(QStringLiteral("brak/log.txt"))).isEmpty());
}

void TestTempLog::folderLogow()
{
    Przegladarka przegladarka;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &przegladarka, "otworz");
    QTemporaryDir katalog;
    CTempLog okno;
    okno.folderLogow = katalog.filePath(QStringLiteral("vrm4/logs"));
    QTest::mouseClick(okno.przyciskFolderu, Qt::LeftButton);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(przegladarka.otwarte.size(), 1);
    QCOMPARE(przegladarka.otwarte.at(0), QUrl::fromLocalFile(okno.folderLogow));
    // Opened even before the first connection wrote there.
    QVERIFY(QFileInfo(okno.folderLogow).isDir());
}

void TestTempLog::zrzutWidokow_data()
{
    QTest::addColumn<QString>("jezyk");
    QTest::newRow("pl") << "pl";
    QTest::newRow("en") << "en";
}

void TestTempLog::zrzutWidokow()
{
    // Times and control characters switched on, in both languages; saved for
    // the documentation when VRM4_ZRZUTY names a folder.
    QFETCH(QString, jezyk);
    QTranslator tlumacz;
    if (jezyk == QLatin1String("en")) {
        QVERIFY(tlumacz.load(QStringLiteral(":/tlumoczenia/rirerida2_en.qm")));
        QCoreApplication::installTranslator(&tlumacz);
    }
    CTempLog okno;
    QCoreApplication::removeTranslator(&tlumacz);
    okno.resize(560, 700);
    okno.wpiszDoLogu(QStringLiteral("\nOdpytywanie CSQ"), LKNiebieski, 0);
    okno.wpiszDoLogu(QStringLiteral("\n<ROZKAZ> AT+CSQ\r\n<ODPOWIEDŹ>\n"), LKRozowy, 0);
    okno.wpiszDoLogu(QStringLiteral("\r\n+CSQ: 21,99\r\n\r\nOK\r\n"), LKFioletowy, 0);
    okno.wpiszDoLogu(QStringLiteral("\n<ROZKAZ> I11\x1c"
                                    "Alarm strefa A\x1e\r\n<ODPOWIEDŹ>\n"),
                     LKRozowy, 0);
    okno.wpiszDoLogu(QStringLiteral("\r\nOK\r\n"), LKFioletowy, 0);
    okno.wpiszDoLogu(QStringLiteral("\n<ROZKAZ> DOST:1,Sekret1;\n<ODPOWIEDŹ>\n"), LKRozowy, 0);
    okno.wpiszDoLogu(QStringLiteral("\r\nERROR\r\n"), LKFioletowy, 0);
    okno.wpiszDoLogu(QStringLiteral("Niezaakceptowano:\n\r\nERROR\r\n\n<KLUCZ> ERROR"), LKCzerwony, 182.4f);
    okno.przelacznikCzasu->setChecked(true);
    okno.przelacznikSterujacych->setChecked(true);
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    QTest::keyClick(&okno, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(okno.poleSzukania->isVisible());
    QTest::keyClicks(okno.poleSzukania, QStringLiteral("+CSQ"));
    QVERIFY(okno.szukaj());
    if (jezyk == QLatin1String("en"))
        QCOMPARE(okno.przyciskZapisz->text(), QStringLiteral("Save log…"));
    const QImage obraz = okno.grab().toImage();
    QVERIFY(!okno.tekst->toPlainText().contains(QLatin1String("Sekret1")));
    const QString folder = qEnvironmentVariable("VRM4_ZRZUTY");
    if (!folder.isEmpty())
        QVERIFY(obraz.save(folder + QStringLiteral("/traffic-window-views-%1.png").arg(jezyk)));
}

QTEST_MAIN(TestTempLog)
#include "tst_templog.moc"
