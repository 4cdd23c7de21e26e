// The status log: the latest message on the label, the last 40 with their
// times in the tooltip.
#include "c_operatorlogu.h"

#include <QRegularExpression>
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

QTEST_MAIN(TestOperatorLogu)
#include "tst_operatorlogu.moc"
