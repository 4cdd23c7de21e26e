// The status log: the latest message on the label, the last 40 with their
// times in the tooltip.
#include "c_operatorlogu.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTime>
#include <QWidget>
#include <QtTest>

class TestOperatorLogu : public QObject
{
    Q_OBJECT
private slots:
    void etykieta();
    void pierwszyIDrugiWpis();
    void historiaCzterdziestu();
    void tekstJakoTekst();
    void etykietaUWlasciciela();
    void dlugiTekstSkrocony();
    void przyczynaDoNastepnejAkcji();
};

void TestOperatorLogu::etykieta()
{
    C_OperatorLogu log;
    QVERIFY(log.etykieta);
    QVERIFY(!log.etykieta->parent());
    QCOMPARE(log.etykieta->minimumWidth(), 400);
    QCOMPARE(log.etykieta->maximumWidth(), 400);
    QCOMPARE(log.etykieta->font().family(), QStringLiteral("Arial"));
    QCOMPARE(log.etykieta->font().pointSize(), 8);
    QVERIFY(log.etykieta->font().bold());
    QVERIFY(log.etykieta->text().isEmpty());
    QCOMPARE(log.limitHistorii, 40);
}

void TestOperatorLogu::pierwszyIDrugiWpis()
{
    C_OperatorLogu log;
    const QTime przed = QTime::currentTime();
    log.cpnijInformacje(QStringLiteral("Port otwarty..."));
    log.cpnijInformacje(QString()); // an empty message is a line too
    log.cpnijInformacje(QStringLiteral("Hasło OK"));
    const QTime po = QTime::currentTime();

    QCOMPARE(log.etykieta->text(), QStringLiteral("Hasło OK"));
    const QRegularExpression wzor(
        QStringLiteral("^<(\\d\\d:\\d\\d:\\d\\d)>  Port otwarty\\.\\.\\.\\n<\\d\\d:\\d\\d:\\d\\d>  "
                       "\\n<\\d\\d:\\d\\d:\\d\\d>  Hasło OK$"));
    const QRegularExpressionMatch m = wzor.match(log.etykieta->toolTip());
    QVERIFY2(m.hasMatch(), qPrintable(log.etykieta->toolTip()));
    const QTime czas = QTime::fromString(m.captured(1), QStringLiteral("hh:mm:ss"));
    QVERIFY(czas.isValid());
    // Whole seconds; a run across midnight is not worth a failure.
    if (przed <= po)
        QVERIFY(czas >= przed.addMSecs(-przed.msec()) && czas <= po);
}

void TestOperatorLogu::historiaCzterdziestu()
{
    C_OperatorLogu log;
    for (int i = 1; i <= 41; ++i)
        log.cpnijInformacje(QStringLiteral("komunikat %1").arg(i));
    QCOMPARE(log.historia.size(), 40);
    QVERIFY(log.historia.constFirst().endsWith(QLatin1String(">  komunikat 2")));
    QVERIFY(log.historia.constLast().endsWith(QLatin1String(">  komunikat 41")));
    const QString dymek = log.etykieta->toolTip();
    // The only entry without a leading line feed was the one that went.
    QVERIFY(dymek.startsWith(QLatin1Char('\n')));
    QCOMPARE(dymek.count(QLatin1Char('\n')), 40);
    QVERIFY(!dymek.contains(QLatin1String("komunikat 1\n")));

    for (int i = 0; i < 100; ++i)
        log.cpnijInformacje(QStringLiteral("dalej"));
    QCOMPARE(log.historia.size(), 40);
}

void TestOperatorLogu::tekstJakoTekst()
{
    // Messages may carry modem replies: markup in them is shown, not rendered.
    C_OperatorLogu log;
    QCOMPARE(log.etykieta->textFormat(), Qt::PlainText);
    log.cpnijInformacje(QStringLiteral("CPIN: <b>%1</b>."));
    QCOMPARE(log.etykieta->text(), QStringLiteral("CPIN: <b>%1</b>."));
    QVERIFY(log.etykieta->toolTip().endsWith(QLatin1String(">  CPIN: <b>%1</b>.")));
}

void TestOperatorLogu::etykietaUWlasciciela()
{
    // The main window takes the label; whichever goes first, nothing is freed twice.
    auto *okno = new QWidget;
    auto *log = new C_OperatorLogu;
    log->etykieta->setParent(okno);
    delete okno;
    QVERIFY(!log->etykieta);
    log->cpnijInformacje(QStringLiteral("po zamknięciu okna"));
    delete log;

    QWidget okno2;
    auto *log2 = new C_OperatorLogu;
    QLabel *etykieta = log2->etykieta;
    etykieta->setParent(&okno2);
    delete log2;
    QCOMPARE(etykieta->parentWidget(), &okno2);
}

// A line wider than the label ends in "…" on it, never cut mid-word without
// a sign; the tooltip has it whole, and a wider label shows more of it.
void TestOperatorLogu::dlugiTekstSkrocony()
{
    C_OperatorLogu log;
    const QString dlugi =
        QStringLiteral("Odczyt konfiguracji przerwany - panel pokazuje dane sprzed odczytu, nie "
                       "konfigurację transmitera.");
    log.cpnijInformacje(dlugi);
    const QString pokazany = log.etykieta->text();
    QVERIFY2(pokazany.endsWith(QChar(0x2026)) && pokazany.size() < dlugi.size(), qPrintable(pokazany));
    QVERIFY(dlugi.startsWith(pokazany.chopped(1)));
    QVERIFY(log.etykieta->fontMetrics().horizontalAdvance(pokazany) <= log.etykieta->width());
    QVERIFY(log.etykieta->toolTip().endsWith(dlugi));
    QCOMPARE(log.tekst(), dlugi);

    log.etykieta->show();
    QVERIFY(QTest::qWaitForWindowExposed(log.etykieta));
    log.etykieta->setMaximumWidth(2000);
    log.etykieta->setMinimumWidth(2000);
    QTRY_COMPARE(log.etykieta->text(), dlugi);

    log.cpnijInformacje(QStringLiteral("Hasło OK"));
    QCOMPARE(log.etykieta->text(), QStringLiteral("Hasło OK"));
}

// A failure's cause stays on the label over the lines that follow it (the
// idle state's own), which still reach the history and the connection log;
// the user's next action lets the next line show.
void TestOperatorLogu::przyczynaDoNastepnejAkcji()
{
    C_OperatorLogu log;
    QSignalSpy zapisane(&log, &C_OperatorLogu::zapisano);
    log.cpnijPrzyczyne(QStringLiteral("Utracono połączenie z portem: brak"));
    log.cpnijInformacje(QStringLiteral("Bezczynny"));
    QCOMPARE(log.etykieta->text(), QStringLiteral("Utracono połączenie z portem: brak"));
    QVERIFY(log.etykieta->toolTip().endsWith(QLatin1String(">  Bezczynny")));
    QCOMPARE(zapisane.size(), 2);
    QCOMPARE(zapisane.at(1).at(0).toString(), QStringLiteral("Bezczynny"));

    // A later cause takes its place; one already logged is held without a second entry.
    log.cpnijInformacje(QStringLiteral("Zapis niepełny"));
    log.przytrzymaj(QStringLiteral("Zapis niepełny"));
    QCOMPARE(log.etykieta->text(), QStringLiteral("Zapis niepełny"));
    QCOMPARE(log.historia.size(), 3);
    QCOMPARE(zapisane.size(), 3);

    log.zwolnijPrzyczyne();
    log.cpnijInformacje(QStringLiteral("Port otwarty..."));
    QCOMPARE(log.etykieta->text(), QStringLiteral("Port otwarty..."));
}

QTEST_MAIN(TestOperatorLogu)
#include "tst_operatorlogu.moc"
