// The traffic window made for reading: switchable views, masking in every
// view and in what it saves, the line limit, search, copy, save and the logs
// folder.
#include "cdziennikpolaczen.h"
#include "ctemplog.h"
#include "oknoruchu.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace
{
// The window built in `jezyk` ("pl" or "en"): its texts are set when it is
// constructed, so the catalogue is installed only for that moment.
bool zbudujWJezyku(const QString &jezyk, std::unique_ptr<CTempLog> *okno)
{
    QTranslator tlumacz;
    if (jezyk == QLatin1String("en")) {
        if (!tlumacz.load(QStringLiteral(":/tlumoczenia/rirerida2_en.qm")))
            return false;
        QCoreApplication::installTranslator(&tlumacz);
    }
    okno->reset(new CTempLog);
    QCoreApplication::removeTranslator(&tlumacz);
    return true;
}

// The English catalogue installed while it lives: the transcript's tags are
// made when each entry arrives.
class PoAngielsku
{
public:
    bool wczytaj()
    {
        if (!tlumacz.load(QStringLiteral(":/tlumoczenia/rirerida2_en.qm")))
            return false;
        QCoreApplication::installTranslator(&tlumacz);
        return true;
    }
    ~PoAngielsku() { QCoreApplication::removeTranslator(&tlumacz); }

private:
    QTranslator tlumacz;
};
} // namespace

using namespace okno_ruchu;

namespace
{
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

class TestTempLogWidoki : public QObject
{
    Q_OBJECT
private slots:
    void widoki_data();
    void widoki();
    void sekretyWKazdymWidoku_data();
    void sekretyWKazdymWidoku();
    void wpisyTakzeWPauzie();
    void sekretyWPlikachLogow();
    void limitLinii();
    void szukanie();
    void kopiowanie();
    void zapisLogu();
    void zapisWOstatnimFolderze();
    void folderLogow();
    void folderBezMenedzeraPlikow();
    void enterIEscWSzukaniu();
    void caleEtykiety_data();
    void caleEtykiety();
    void zrzutWidokow_data();
    void zrzutWidokow();
    void poAngielsku();
};

void TestTempLogWidoki::widoki_data()
{
    QTest::addColumn<QString>("przelacznik");
    QTest::addColumn<QString>("widac");
    QTest::newRow("znaki sterujace") << "sterujace"
                                     << "\\n\n<ROZKAZ> I11<FS>A<RS>\\r\\n\n\\n\n<ODPOWIEDŹ>\\n\nOK\\r\\n\n";
    // The bytes that went over the line, and none of the transcript's headings.
    QTest::newRow("hex") << "hex"
                         << "49 31 31 1C 41 1E 0D 0A\n4F 4B 0D 0A\n";
}

void TestTempLogWidoki::widoki()
{
    QFETCH(QString, przelacznik);
    QFETCH(QString, widac);
    CTempLog okno;
    okno.wpiszDoLogu(tx("I11\x1c"
                        "A\x1e\r\n"));
    okno.wpiszDoLogu(rx("OK\r\n"));
    const QString zwykly = caly(okno);
    QCOMPARE(zwykly, QStringLiteral("\n<ROZKAZ> I11\x1c"
                                    "A\x1e\n\n<ODPOWIEDŹ>\nOK\n"));

    QCheckBox *box = przelacznik == QLatin1String("hex") ? okno.przelacznikHex : okno.przelacznikSterujacych;
    box->setChecked(true);
    QCOMPARE(caly(okno), widac);
    // Colours stay in every view.
    const QVector<Kawalek> k = kawalki(okno);
    QVERIFY(!k.isEmpty());
    QCOMPARE(k.constFirst().kolor, QColor(242, 53, 198));
    QCOMPARE(k.constLast().kolor, QColor(140, 0, 129));
    // New lines follow the view; switching back brings the plain text back.
    okno.wpiszDoLogu(rx("\x1b"));
    QVERIFY(caly(okno).endsWith(przelacznik == QLatin1String("hex") ? QLatin1String("1B")
                                                                    : QLatin1String("<ESC>")));
    box->setChecked(false);
    QCOMPARE(caly(okno), zwykly + QStringLiteral("\x1b"));

    okno.przelacznikCzasu->setChecked(true);
    const QRegularExpression znacznik(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d <ROZKAZ> I11"));
    QVERIFY2(znacznik.match(caly(okno).split(QLatin1Char('\n')).value(1)).hasMatch(), qPrintable(caly(okno)));
}

void TestTempLogWidoki::sekretyWKazdymWidoku_data()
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

void TestTempLogWidoki::sekretyWKazdymWidoku()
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

void TestTempLogWidoki::wpisyTakzeWPauzie()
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
    QCOMPARE(int(ostatni.rodzaj), int(RWOdrzucone));
    QCOMPARE(ostatni.czasOczekiwania, 10.0f);
    QVERIFY(qAbs(ostatni.czas.msecsTo(QDateTime::currentDateTimeUtc())) < 60000);
}

void TestTempLogWidoki::sekretyWPlikachLogow()
{
    // The window's lines reach the connection log file masked, secrets cut
    // between chunks included, and while the window is paused too.
    QTemporaryDir katalog;
    CTempLog okno;
    CDziennikPolaczen dziennik(katalog.path(), nullptr);
    connect(&okno, &CTempLog::nowyWpis, &dziennik, &CDziennikPolaczen::zapisz);
    dziennik.nowePolaczenie(QStringLiteral("/dev/ttyUSB0"));
    okno.wpiszDoLogu(stan(QStringLiteral("Przed pauza")));
    okno.przelaczPauze();
    sesjaZSekretami(okno);
    dziennik.czekajNaZapis();
    const QStringList pliki = QDir(katalog.path()).entryList({QStringLiteral("*.log")}, QDir::Files);
    QCOMPARE(pliki.size(), 1);
    QFile f(QDir(katalog.path()).filePath(pliki.at(0)));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString tresc = QString::fromUtf8(f.readAll());
    for (const QString &s : sekrety())
        QVERIFY2(!tresc.contains(s), qPrintable(s));
    QVERIFY(tresc.contains(QLatin1String("RX ILE:25,OKNO:1;PIN:***\n")));
    QVERIFY(tresc.contains(QLatin1String("RX ;JEZYK:0;HASLO:***\n")));
    QVERIFY(tresc.contains(QStringLiteral("TX DOST:1,***;\n")));
    QCOMPARE(tresc.count(QLatin1Char('\n')), 1 + 1 + 7);
}

void TestTempLogWidoki::limitLinii()
{
    // Polling every 3 s for hours: the window keeps the last lines and says so.
    CTempLog okno;
    const int limit = CZapisRuchu::kLimitLinii;
    for (int i = 0; i <= limit; ++i)
        okno.wpiszDoLogu(stan(QStringLiteral("linia %1").arg(i)));
    const QStringList linie = caly(okno).split(QLatin1Char('\n'));
    QVERIFY(linie.size() <= limit + 1);
    QVERIFY(linie.first().contains(QStringLiteral("starsze linie usunięte: %1").arg(limit / 10 + 1)));
    QCOMPARE(linie.last(), QStringLiteral("<STAN> linia %1").arg(limit));
    QVERIFY(!caly(okno).contains(QStringLiteral("linia %1\n").arg(limit / 10)));
    QVERIFY(caly(okno).contains(QStringLiteral("linia %1\n").arg(limit / 10 + 1)));
    // The note is the window's own, in grey; the lines keep their colour.
    QCOMPARE(kawalki(okno).constFirst().kolor, QColor(128, 128, 128));
    QCOMPARE(kawalki(okno).constLast().kolor, QColor(29, 0, 176));
    // No undo history piles up behind the text.
    QVERIFY(!okno.tekst->document()->isUndoRedoEnabled());
}

void TestTempLogWidoki::szukanie()
{
    CTempLog okno;
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    okno.wpiszDoLogu(tx("AT+CSQ\r"));
    okno.wpiszDoLogu(rx("\r\n+CSQ: 21,99\r\n"));
    okno.wpiszDoLogu(tx("AT+CSQ\r"));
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

void TestTempLogWidoki::kopiowanie()
{
    CTempLog okno;
    okno.show();
    okno.wpiszDoLogu(tx("PIN:1234;"));
    okno.tekst->setFocus();
    QTest::keyClick(okno.tekst, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(okno.tekst, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("\n<ROZKAZ> PIN:***;\n<ODPOWIEDŹ>\n"));
    // Read-only: typing changes nothing.
    QTest::keyClicks(okno.tekst, QStringLiteral("x"));
    QCOMPARE(caly(okno), QStringLiteral("\n<ROZKAZ> PIN:***;\n<ODPOWIEDŹ>\n"));
}

void TestTempLogWidoki::zapisLogu()
{
    CTempLog okno;
    okno.wpiszDoLogu(tx("AT\r"));
    okno.wpiszDoLogu(rx("\r\nOK\r\n"));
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

// "Zapisz log…" opens where the user saved last, in this window and in the
// next run's (the folder is kept in the settings); a folder since removed
// gives way to the home folder.
void TestTempLogWidoki::zapisWOstatnimFolderze()
{
    QTemporaryDir katalog;
    QSettings ustawienia(katalog.filePath(QStringLiteral("temp.ini")), QSettings::IniFormat);
    const QString folder = katalog.filePath(QStringLiteral("serwis"));
    QVERIFY(QDir().mkpath(folder));
    QStringList proponowane;
    const auto zbuduj = [&](CTempLog &okno) {
        okno.folderZapisu.ustawUstawienia(&ustawienia);
        okno.wyborPliku = [&](const QString &propozycja) {
            proponowane << propozycja;
            // The fourth dialog is cancelled: its folder is gone.
            return proponowane.size() > 3
                       ? QString()
                       : QDir(folder).filePath(QStringLiteral("log%1.txt").arg(proponowane.size()));
        };
    };
    {
        CTempLog okno;
        zbuduj(okno);
        QTest::mouseClick(okno.przyciskZapisz, Qt::LeftButton);
        QTest::mouseClick(okno.przyciskZapisz, Qt::LeftButton);
    }
    CTempLog nastepne;
    zbuduj(nastepne);
    QTest::mouseClick(nastepne.przyciskZapisz, Qt::LeftButton);
    QCOMPARE(proponowane.size(), 3);
    QCOMPARE(QFileInfo(proponowane.at(0)).absolutePath(), QDir::homePath());
    QCOMPARE(QFileInfo(proponowane.at(1)).absolutePath(), folder);
    QCOMPARE(QFileInfo(proponowane.at(2)).absolutePath(), folder);
    QVERIFY(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("log3.txt"))));

    QVERIFY(QDir(folder).removeRecursively());
    QTest::mouseClick(nastepne.przyciskZapisz, Qt::LeftButton);
    QCOMPARE(QFileInfo(proponowane.at(3)).absolutePath(), QDir::homePath());
}

void TestTempLogWidoki::folderLogow()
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

void TestTempLogWidoki::folderBezMenedzeraPlikow()
{
    // No file manager on the machine: the window says where the logs are.
    QTemporaryDir katalog;
    CTempLog okno;
    okno.folderLogow = katalog.filePath(QStringLiteral("logs"));
    okno.otworzUrl = [](const QUrl &) { return false; };
    QString pokazane;
    QTimer::singleShot(0, &okno, [&] {
        auto *pudlo = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (pudlo == nullptr)
            return;
        pokazane = pudlo->text();
        pudlo->accept();
    });
    QTest::mouseClick(okno.przyciskFolderu, Qt::LeftButton);
    QVERIFY2(pokazane.contains(QDir::toNativeSeparators(okno.folderLogow)), qPrintable(pokazane));
    QVERIFY(QFileInfo(okno.folderLogow).isDir());
}

void TestTempLogWidoki::enterIEscWSzukaniu()
{
    CTempLog okno;
    okno.wpiszDoLogu(rx("\r\nOK\r\n"));
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    QTest::keyClick(&okno, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(okno.poleSzukania->hasFocus());
    QTest::keyClicks(okno.poleSzukania, QStringLiteral("OK"));
    // Enter finds; it presses no button of the window.
    QTest::keyClick(okno.poleSzukania, Qt::Key_Return);
    QTest::keyClick(okno.poleSzukania, Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(!okno.pauza);
    QCOMPARE(okno.przyciskPauzy->text(), QStringLiteral("Pauzuj log"));
    QCOMPARE(okno.tekst->textCursor().selectedText(), QStringLiteral("OK"));
    // Esc closes the search bar and leaves the window open...
    QTest::keyClick(okno.poleSzukania, Qt::Key_Escape);
    QVERIFY(okno.poleSzukania->isHidden());
    QVERIFY(okno.isVisible());
    QVERIFY(okno.widoczne);
    // ...and once it is closed, Esc closes the window as before.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!okno.isVisible());
    QVERIFY(!okno.widoczne);
}

void TestTempLogWidoki::caleEtykiety_data()
{
    QTest::addColumn<QString>("jezyk");
    QTest::newRow("pl") << "pl";
    QTest::newRow("en") << "en";
}

void TestTempLogWidoki::caleEtykiety()
{
    // At the window's smallest, every label of the bottom row is whole.
    QFETCH(QString, jezyk);
    std::unique_ptr<CTempLog> wsk;
    QVERIFY(zbudujWJezyku(jezyk, &wsk));
    CTempLog &okno = *wsk;
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    okno.resize(1, 1);
    QTRY_COMPARE(okno.width(), okno.minimumWidth());
    QCoreApplication::processEvents();
    QVERIFY(okno.minimumHeight() >= 700);
    for (QAbstractButton *b : std::initializer_list<QAbstractButton *>{
             okno.przelacznikCzasu, okno.przelacznikSterujacych, okno.przelacznikHex, okno.przyciskZapisz,
             okno.przyciskFolderu, okno.przyciskFabryczne})
        QVERIFY2(
            b->width() >= b->sizeHint().width(),
            qPrintable(
                QStringLiteral("%1: %2 < %3").arg(b->text()).arg(b->width()).arg(b->sizeHint().width())));
}

void TestTempLogWidoki::zrzutWidokow_data()
{
    QTest::addColumn<QString>("jezyk");
    QTest::newRow("pl") << "pl";
    QTest::newRow("en") << "en";
}

void TestTempLogWidoki::zrzutWidokow()
{
    // Times and control characters switched on, in both languages; saved for
    // the documentation when VRM4_ZRZUTY names a folder.
    QFETCH(QString, jezyk);
    PoAngielsku angielski;
    if (jezyk == QLatin1String("en"))
        QVERIFY(angielski.wczytaj());
    CTempLog okno;
    okno.resize(560, 700);
    okno.wpiszDoLogu(stan(QStringLiteral("Odpytywanie CSQ")));
    okno.wpiszDoLogu(tx("AT+CSQ\r"));
    okno.wpiszDoLogu(rx("\r\n+CSQ: 21,99\r\n\r\nOK\r\n"));
    okno.wpiszDoLogu(tx("I11\x1c"
                        "Alarm strefa A\x1e\r"));
    okno.wpiszDoLogu(rx("\r\nOK\r\n"));
    okno.wpiszDoLogu(tx("DOST:1,Sekret1;"));
    okno.wpiszDoLogu(rx("\r\nERROR\r\n"));
    okno.wpiszDoLogu(odmowa(QStringLiteral("\r\nERROR\r\n"), QStringLiteral("ERROR"), 182.4f));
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

// In the English interface the whole window is English: its title, its
// buttons (the factory reset's too) and the transcript's tags.
void TestTempLogWidoki::poAngielsku()
{
    PoAngielsku angielski;
    QVERIFY(angielski.wczytaj());
    CTempLog okno;
    QCOMPARE(okno.windowTitle(), QStringLiteral("SERVICE WINDOW -- port traffic/info"));
    QCOMPARE(okno.przyciskPauzy->text(), QStringLiteral("Pause log"));
    QCOMPARE(okno.przyciskCSQ->text(), QStringLiteral("Pause/resume +CSQ polling"));
    QCOMPARE(okno.przyciskFabryczne->text(),
             QStringLiteral("Stop the application and restore factory settings"));
    QTest::mouseClick(okno.przyciskPauzy, Qt::LeftButton);
    QCOMPARE(okno.przyciskPauzy->text(), QStringLiteral("RESUME LOG"));
    QTest::mouseClick(okno.przyciskPauzy, Qt::LeftButton);

    okno.wpiszDoLogu(stan(QStringLiteral("Odpytywanie CSQ")));
    okno.wpiszDoLogu(tx("AT+CSQ\r"));
    okno.wpiszDoLogu(odmowa(QStringLiteral("\r\nERROR\r\n"), QStringLiteral("ERROR"), 182.4f));
    const QString tekst = okno.tekst->toPlainText();
    for (const char *polskie :
         {"<STAN>", "<ROZKAZ>", "<ODPOWIEDŹ>", "<KLUCZ>", "Niezaakceptowano", "<WYNIK>"})
        QVERIFY2(!tekst.contains(QString::fromUtf8(polskie)), polskie);
    for (const char *angielskie :
         {"<STATE> Odpytywanie CSQ", "<COMMAND> AT+CSQ", "<REPLY>", "Not accepted:", "<KEY> ERROR"})
        QVERIFY2(tekst.contains(QLatin1String(angielskie)), qPrintable(tekst));
}

QTEST_MAIN(TestTempLogWidoki)
#include "tst_templog_widoki.moc"
