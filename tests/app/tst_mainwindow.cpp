/*
 * Tests the main window on its own, with no simulator or port: title, icon and size limits, widget
 * placement at three widths, choice of language from the argument or the stored index, port
 * labels, the port-state text, what closing stores, an unwritable settings file, and screenshots.
 * Every window comes from okno(), which swaps the restart hooks so that a language switch never
 * launches or ends a process. The settings directory points at one temporary directory for the
 * whole run. init deletes temp.ini before each test, so a test sees stored values only if it
 * writes them itself before building the window.
 */
#include "c_operatorlogu.h"
#include "cpasekzaglady.h"
#include "ctimerdostepu.h"
#include "mainwindow.h"
#include "opisstanuportu.h"
#include "plikustawien.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// One temporary directory is shared by all tests. Each test builds and drops its own window, so no
// widget state passes between tests.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void tytulIkonaIRozmiary();
    void rozmieszczenie_data();
    void rozmieszczenie();
    void jezyk_data();
    void jezyk();
    void etykietyPortu_data();
    void etykietyPortu();
    void opisStanuPortu_data();
    void opisStanuPortu();
    void zamkniecieZapamietujeOkno();
    void niezapisywalnyPlikUstawien();
    void zrzutEkranu_data();
    void zrzutEkranu();

private:
    // The default list holds only the program name, with no language argument, so the stored index
    // alone decides the language.
    std::unique_ptr<MainWindow> okno(const QStringList &argumenty = {QStringLiteral("vrm4-config")});
    QString plikIni() const { return tmp.filePath(QStringLiteral("temp.ini")); }
    void zapiszIndeksJezyka(int indeks);

    // Lives as long as the test object, so the settings directory set in initTestCase stays valid
    // until the last test ends.
    QTemporaryDir tmp;
};

void TestMainWindow::initTestCase()
{
    QVERIFY(tmp.isValid());
    // Set before any window is built, so every window's settings file is tmp/temp.ini;
    // tytulIkonaIRozmiary checks that path through ustawieniaAplikacji().
    qputenv(PlikUstawien::zmiennaKatalogu, QFile::encodeName(tmp.path()));
}

void TestMainWindow::init()
{
    QFileInfo ini(plikIni());
    // niezapisywalnyPlikUstawien leaves a directory at the ini path, and QFile::remove cannot
    // delete a directory, so that case needs removeRecursively.
    if (ini.isDir())
        QDir(plikIni()).removeRecursively();
    else
        QFile::remove(plikIni());
}

std::unique_ptr<MainWindow> TestMainWindow::okno(const QStringList &argumenty)
{
    auto w = std::make_unique<MainWindow>(argumenty);
    // A language switch must never start a real process from a test.
    w->restart.uruchom = [](const QString &, const QStringList &) { return true; };
    w->restart.zakoncz = [] {};
    return w;
}

void TestMainWindow::zapiszIndeksJezyka(int indeks)
{
    QSettings ustawienia(plikIni(), QSettings::IniFormat);
    // QSettings flushes when it is destroyed at the end of this scope, so the value is on disk
    // before the window reads it.
    ustawienia.setValue(QStringLiteral("mainokno/guzik_j_indeks"), indeks);
}

void TestMainWindow::tytulIkonaIRozmiary()
{
    auto w = okno();
    QCOMPARE(w->windowTitle(), QStringLiteral("Vudizodudidu VRM-4    v1.1"));
    QVERIFY(!w->windowIcon().pixmap(32).isNull());
    // Minimum and maximum height are both 500, so only the width can change, between 750 and 1200.
    QCOMPARE(w->minimumSize(), QSize(750, 500));
    QCOMPARE(w->maximumSize(), QSize(1200, 500));
    QCOMPARE(w->ustawieniaAplikacji()->fileName(), plikIni());
    QCOMPARE(w->ustawieniaAplikacji()->format(), QSettings::IniFormat);

    // Initial texts of the frame.
    QCOMPARE(w->findChild<QGroupBox *>("grupaPortu")->title(), QStringLiteral("Port"));
    QCOMPARE(w->findChild<QGroupBox *>("grupaStanu")->title(), QStringLiteral("Stan programu"));
    // Without auto-connect the controller settles idle and ready.
    QCOMPARE(w->findChild<QLabel *>("etykietaStanu")->text(), QStringLiteral("Maszyna jest gotowa"));
    QCOMPARE(w->findChild<QLabel *>("etykietaSygnalu")->text(), QStringLiteral("Jakość sygnału: ?"));
    QCOMPARE(w->findChild<QCheckBox *>("autolaczenie")->text(), QStringLiteral("Autołączenie"));
    auto *pasek = w->findChild<QProgressBar *>("pasekSygnalu");
    QCOMPARE(pasek->maximum(), 31);
    QCOMPARE(pasek->value(), 0);
    QVERIFY(!pasek->isTextVisible());
    QVERIFY(pasek->styleSheet().contains("QProgressBar::chunk {background-color: #009933;"));
    QCOMPARE(w->findChild<QTabWidget *>("zakladki")->count(), 4);
    // The application needs this long to stop before its files may be touched.
    QCOMPARE(w->opoznienieSkryptowMs, 10000);

    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    // Requests outside the limits are clamped on each axis: 300x900 becomes 750x500, and 2000x100
    // becomes 1200x500.
    w->resize(300, 900);
    QCOMPARE(w->size(), QSize(750, 500));
    w->resize(2000, 100);
    QCOMPARE(w->size(), QSize(1200, 500));
}

void TestMainWindow::rozmieszczenie_data()
{
    QTest::addColumn<int>("szerokosc");
    QTest::addColumn<QRect>("port");
    QTest::addColumn<QRect>("stan");
    QTest::addColumn<QRect>("zakladki");
    QTest::addColumn<QRect>("zamknij");
    QTest::addColumn<QRect>("jezyk");
    QTest::addColumn<QRect>("postep"); // the transaction progress bar

    // In every row the close button ends 3 pixels short of the right edge (627+120=747,
    // 852+145=997, 1032+165=1197), and the language selector stays at its fixed place.
    QTest::newRow("750") << 750 << QRect(0, 0, 500, 90) << QRect(500, 0, 250, 90) << QRect(0, 90, 750, 340)
                         << QRect(627, 457, 120, 40) << QRect(3, 460, 105, 37) << QRect(0, 433, 750, 20);
    // 2W/3 and W/3 truncate separately, so one pixel is left over on the right.
    QTest::newRow("1000") << 1000 << QRect(0, 0, 666, 90) << QRect(666, 0, 333, 90) << QRect(0, 90, 1000, 340)
                          << QRect(852, 457, 145, 40) << QRect(3, 460, 105, 37) << QRect(0, 433, 1000, 20);
    // 1200 divides by three exactly, so 800+400 fills the width with no leftover pixel, unlike
    // 666+333 at 1000.
    QTest::newRow("1200") << 1200 << QRect(0, 0, 800, 90) << QRect(800, 0, 400, 90) << QRect(0, 90, 1200, 340)
                          << QRect(1032, 457, 165, 40) << QRect(3, 460, 105, 37) << QRect(0, 433, 1200, 20);
}

void TestMainWindow::rozmieszczenie()
{
    QFETCH(int, szerokosc);
    auto w = okno();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    w->resize(szerokosc, 500);
    // Confirms the requested width lies inside the limits, so the geometries below belong to that
    // width and not to a clamped one.
    QCOMPARE(w->size(), QSize(szerokosc, 500));

    // QTEST takes the expected value from the named column of the current data row.
    QTEST(w->findChild<QGroupBox *>("grupaPortu")->geometry(), "port");
    QTEST(w->findChild<QGroupBox *>("grupaStanu")->geometry(), "stan");
    QTEST(w->findChild<QTabWidget *>("zakladki")->geometry(), "zakladki");
    QTEST(w->findChild<QPushButton *>("guzikZamknij")->geometry(), "zamknij");
    QTEST(w->findChild<QComboBox *>("wyborJezyka")->geometry(), "jezyk");
    QTEST(w->dawajPasekZaglady()->geometry(), "postep");
    // The countdown and the status log sit at fixed places above the bottom edge.
    QCOMPARE(w->dawajEtykieteOdliczania()->geometry(), QRect(120, 473, 400, 30));
    // Its longest text is shown whole.
    const QLabel *odliczanie = w->dawajEtykieteOdliczania();
    // Measured with the label's own font, so a longer text or a larger font would fail here, not
    // only on screen.
    QVERIFY(odliczanie->fontMetrics().horizontalAdvance(odliczanie->text()) <= odliczanie->width());
    // The status log's label is placed 200 wide but keeps its own fixed width of 400.
    QCOMPARE(w->dawajOperatoraLogu()->etykieta->geometry(), QRect(120, 453, 400, 30));
}

void TestMainWindow::jezyk_data()
{
    QTest::addColumn<QStringList>("argumenty");
    // With -1, zapiszIndeksJezyka is skipped, so the key is missing from the file.
    QTest::addColumn<int>("zapisanyIndeks"); // -1: key absent
    QTest::addColumn<bool>("angielski");
    QTest::addColumn<int>("indeksWyboru");

    // The selector always shows the language in use, whichever chose it.
    const QString program = QStringLiteral("vrm4-config");
    QTest::newRow("argument 1 beats stored 0") << QStringList{program, "1"} << 0 << true << 1;
    QTest::newRow("stored 1 without argument") << QStringList{program} << 1 << true << 1;
    QTest::newRow("argument 0 beats stored 1") << QStringList{program, "0"} << 1 << false << 0;
    // A malformed argument does not fall back to the stored 1. The window opens in Polish.
    QTest::newRow("non-integer argument") << QStringList{program, "1x"} << 1 << false << 0;
    QTest::newRow("nothing stored") << QStringList{program} << -1 << false << 0;
    // A stored index of 5 has no entry in the two-item selector, so Polish at index 0 is used.
    QTest::newRow("stored index out of range") << QStringList{program} << 5 << false << 0;
}

void TestMainWindow::jezyk()
{
    QFETCH(QStringList, argumenty);
    QFETCH(int, zapisanyIndeks);
    QFETCH(bool, angielski);
    QFETCH(int, indeksWyboru);
    // Written before okno(), because the window reads the index while it is being built.
    if (zapisanyIndeks >= 0)
        zapiszIndeksJezyka(zapisanyIndeks);

    auto w = okno(argumenty);
    auto *wybor = w->findChild<QComboBox *>("wyborJezyka");
    QCOMPARE(wybor->currentIndex(), indeksWyboru);
    QCOMPARE(wybor->count(), 2);
    QCOMPARE(wybor->itemText(1), QStringLiteral("English"));
    QCOMPARE(w->findChild<QPushButton *>("guzikGlowny")->text(),
             angielski ? QStringLiteral("Connect") : QStringLiteral("Połącz"));
    QCOMPARE(w->findChild<QLabel *>("etykietaOpcji")->text(),
             angielski ? QStringLiteral("Options: -") : QStringLiteral("Opcje: -"));
    QCOMPARE(w->findChild<QGroupBox *>("grupaStanu")->title(),
             angielski ? QStringLiteral("Program state") : QStringLiteral("Stan programu"));
    // The title is the same in both languages.
    QCOMPARE(w->windowTitle(), QStringLiteral("Vudizodudidu VRM-4    v1.1"));
    // Qt's own texts (standard buttons, an editor's context menu) follow:
    // Polish from Qt's catalogue in the Polish window, Qt's English otherwise.
    QDialogButtonBox przyciski(QDialogButtonBox::Cancel);
    QCOMPARE(przyciski.button(QDialogButtonBox::Cancel)->text(),
             angielski ? QStringLiteral("Cancel") : QStringLiteral("Anuluj"));
    QPlainTextEdit pole;
    std::unique_ptr<QMenu> menu(pole.createStandardContextMenu());
    auto *akcja = menu->findChild<QAction *>(QStringLiteral("edit-paste"));
    // Guards the dereference of akcja on the next line.
    QVERIFY(akcja);
    const QString wklej = akcja->text();
    QVERIFY2(angielski ? wklej.contains(QStringLiteral("Paste")) : wklej.contains(QStringLiteral("Wklej")),
             qPrintable(wklej));
    // The window's catalogue goes with it.
    w.reset();
    // Checked after the reset, so the next row starts with Qt's English texts and not with
    // catalogues left by this window.
    QCOMPARE(QDialogButtonBox(QDialogButtonBox::Cancel).button(QDialogButtonBox::Cancel)->text(),
             QStringLiteral("Cancel"));
}

void TestMainWindow::etykietyPortu_data()
{
    QTest::addColumn<int>("baud");
    QTest::addColumn<int>("bityDanych");
    QTest::addColumn<int>("parzystosc");
    QTest::addColumn<int>("bityStopu");
    QTest::addColumn<QString>("opcje");

    // In these rows parity 0, 2, 3, 4 and 5 show as N, E, O, S and M, and 1 shows as "?". Stop
    // bits 1 and 2 show as digits, 3 as "1,5", and 0 as "?".
    QTest::newRow("8N1 9600") << 9600 << 8 << 0 << 1 << "Opcje: 8N1";
    QTest::newRow("7E2") << 19200 << 7 << 2 << 2 << "Opcje: 7E2";
    QTest::newRow("odd, one and a half") << 115200 << 8 << 3 << 3 << "Opcje: 8O1,5";
    QTest::newRow("space") << 4800 << 8 << 4 << 1 << "Opcje: 8S1";
    QTest::newRow("mark") << 1200 << 5 << 5 << 1 << "Opcje: 5M1";
    QTest::newRow("parity 1 unknown") << 9600 << 8 << 1 << 1 << "Opcje: 8?1";
    QTest::newRow("stop bits unknown") << 9600 << 8 << 0 << 0 << "Opcje: 8N?";
}

void TestMainWindow::etykietyPortu()
{
    QFETCH(int, baud);
    QFETCH(int, bityDanych);
    QFETCH(int, parzystosc);
    QFETCH(int, bityStopu);
    auto w = okno();
    auto *port = w->findChild<QLabel *>("etykietaPortu");
    auto *opcje = w->findChild<QLabel *>("etykietaOpcji");
    auto *baudLabel = w->findChild<QLabel *>("etykietaBaud");
    // The tooltips are checked before any port data is applied, so they do not depend on
    // uaktualnijEtykietyPortu.
    QCOMPARE(port->toolTip(), QStringLiteral("Numer portu szeregowego"));
    QCOMPARE(opcje->toolTip(), QStringLiteral("Ilość bitów danych/parzystość/ilość bitów stopu"));
    QCOMPARE(baudLabel->toolTip(), QStringLiteral("Baud: Kb/s"));

    RSInit init;
    init.nazwaPortu = QStringLiteral("/dev/ttyUSB0");
    init.baudRate = baud;
    init.bityDanych = bityDanych;
    init.parzystosc = parzystosc;
    init.bityStopu = bityStopu;
    w->uaktualnijEtykietyPortu(init);
    QCOMPARE(port->text(), QStringLiteral("Port: /dev/ttyUSB0"));
    QCOMPARE(baudLabel->text(), QStringLiteral("Baud: ") + QString::number(baud));
    QTEST(opcje->text(), "opcje");

    // Resets all three labels to "-", the same as the state before any port was opened.
    w->wyzerujEtykietyPortu();
    QCOMPARE(port->text(), QStringLiteral("Port: -"));
    QCOMPARE(baudLabel->text(), QStringLiteral("Baud: -"));
    QCOMPARE(opcje->text(), QStringLiteral("Opcje: -"));
}

void TestMainWindow::opisStanuPortu_data()
{
    QTest::addColumn<int>("stan");
    QTest::addColumn<QString>("opis");
    QTest::newRow("closed") << 0 << "Stan portu: RSStanPortu::RSPortNieotwarty";
    QTest::newRow("open") << 1 << "Stan portu: RSStanPortu::RSPortOtwarty";
    // 7 lies outside the enum's values, and both the free function and the QDebug operator must
    // give the same fallback text.
    QTest::newRow("out of range") << 7 << "ENUM RS PORT QDEBUG FATAL ERROR W/E";
}

void TestMainWindow::opisStanuPortu()
{
    QFETCH(int, stan);
    QFETCH(QString, opis);
    QCOMPARE(::opisStanuPortu(static_cast<RSStanPortu>(stan)), opis);
    QString wyjscie;
    QDebug(&wyjscie) << static_cast<RSStanPortu>(stan);
    // QDebug appends a trailing space when it is destroyed, so trimmed() is needed for the
    // comparison.
    QCOMPARE(wyjscie.trimmed(), opis);
}

void TestMainWindow::zamkniecieZapamietujeOkno()
{
    QRect ramka;
    {
        auto w = okno();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->resize(900, 500);
        w->findChild<QComboBox *>("wyborJezyka")->setCurrentIndex(1);
        // Taken after the resize and the language switch, which are the values closing is expected
        // to store.
        ramka = w->frameGeometry();
        QTest::mouseClick(w->findChild<QPushButton *>("guzikZamknij"), Qt::LeftButton);
        QVERIFY(!w->isVisible());
    }
    {
        QSettings zapisane(plikIni(), QSettings::IniFormat);
        QCOMPARE(zapisane.value(QStringLiteral("mainokno/guzik_j_indeks")).toInt(), 1);
        QCOMPARE(zapisane.value(QStringLiteral("mainokno/frameMAIN")).toRect(), ramka);
        // The stored position equals the top-left of the stored frame.
        QCOMPARE(zapisane.value(QStringLiteral("mainokno/movMAIN")).toPoint(), ramka.topLeft());
    }
    {
        // A restart (one argument) takes the stored frame rectangle back.
        auto w = okno({QStringLiteral("vrm4-config"), QStringLiteral("1")});
        // Only the width is compared: the 900 set before closing comes back, while the height
        // stays fixed at 500.
        QCOMPARE(w->width(), ramka.width());
        QCOMPARE(w->findChild<QComboBox *>("wyborJezyka")->currentIndex(), 1);
        // The argument 1 gives the English text of the close button.
        QCOMPARE(w->findChild<QPushButton *>("guzikZamknij")->text(), QStringLiteral("Close"));
    }
    // A normal start puts the window back to its default place and size.
    auto w = okno();
    // Without an argument the stored frame is ignored, but the stored language index 1 still
    // applies.
    QCOMPARE(w->size(), QSize(750, 500));
    QCOMPARE(w->findChild<QComboBox *>("wyborJezyka")->currentIndex(), 1);
}

void TestMainWindow::niezapisywalnyPlikUstawien()
{
    // A directory where the file should be: nothing can be written there.
    QVERIFY(QDir().mkpath(plikIni()));
    // Each ignoreMessage absorbs one warning naming temp.ini: one while the window is built, one
    // more when it closes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("temp\\.ini"));
    auto w = okno();
    QVERIFY(!w->czyUstawieniaZapisywalne());
    QVERIFY(w->ostrzezenieUstawien().contains(plikIni()));
    // Even without writable settings the window comes up usable, in Polish, ready to connect.
    QCOMPARE(w->findChild<QPushButton *>("guzikGlowny")->text(), QStringLiteral("Połącz"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("temp\\.ini"));
    QVERIFY(w->close());
}

// Renders the frame in both languages; with VRM4_SCREENSHOT_DIR set the pictures
// are kept (the English one only for a look, it is not committed).
void TestMainWindow::zrzutEkranu_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("plik");
    QTest::newRow("Polish") << "0"
                            << "mainwindow-frame.png";
    // The .tmp.png name marks the English picture as one kept only for viewing.
    QTest::newRow("English") << "1"
                             << "mainwindow-frame-en.tmp.png";
}

void TestMainWindow::zrzutEkranu()
{
    QFETCH(QString, argument);
    QFETCH(QString, plik);
    auto w = okno({QStringLiteral("vrm4-config"), argument});
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    w->resize(750, 500);
    const QPixmap obraz = w->grab();
    // The grab may have more pixels on a high-DPI screen, so the size is divided by the pixel
    // ratio before comparing to 750x500.
    QCOMPARE(obraz.size() / obraz.devicePixelRatio(), QSize(750, 500));
    const QString katalog = qEnvironmentVariable("VRM4_SCREENSHOT_DIR");
    // Without the variable only the size check runs and nothing is written.
    if (!katalog.isEmpty())
        QVERIFY(obraz.save(QDir(katalog).filePath(plik)));
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
