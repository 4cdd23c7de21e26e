// A named batch of commands through the real worker, with the device played
// on a pseudo-terminal: what it counts, and that its one outcome line comes
// last, once, and never says "complete" for a batch cut short.
#include "cgdaka.h"
#include "cseriapolecen.h"
#include "parametryportu.h"
#include "polecenietestowe.h"
#include "ptypair.h"

#include <QSignalSpy>
#include <QtTest>

namespace
{
constexpr int kCzekaj = 20000;
} // namespace

class TestCSeriaPolecen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void liczyPotwierdzoneOdrzuconeIBezOdpowiedzi_data();
    void liczyPotwierdzoneOdrzuconeIBezOdpowiedzi();
    void zamknieciePortuKonczySerieNiepelna();
    void powtornePotwierdzenieLiczySieRaz();
    void pustaSeria();

private:
    QVector<PolecenieWsk> polecenia(int ile, int czasMs = 5000);
    // The device answers the n-th command as the n-th letter of `odpowiedzi`
    // says: o with OK, e with ERROR, - not at all (o after the last letter).
    void graj(const QString &odpowiedzi);

    std::unique_ptr<PtyPair> pty;
    std::unique_ptr<CGdaka> gdaka;
    QStringList log; // the status-log lines, in order: the worker's and the batch's
};

void TestCSeriaPolecen::init()
{
    pty = std::make_unique<PtyPair>();
    gdaka = std::make_unique<CGdaka>();
    log.clear();
    connect(gdaka.get(), &CGdaka::rnijWDobryLog, this, [this](const QString &s) { log << s; });
    connect(gdaka.get(), &CGdaka::przetoczWynik, this, [this] { log << QStringLiteral("delivered"); });
    QVERIFY(pty->isOpen());
    QCOMPARE(gdaka->probojOtworzycPort(parametryPortu(pty->slavePath())), RSPortOtwarty);
}

void TestCSeriaPolecen::cleanup()
{
    gdaka.reset();
    pty.reset();
}

QVector<PolecenieWsk> TestCSeriaPolecen::polecenia(int ile, int czasMs)
{
    QVector<PolecenieWsk> wynik;
    for (int i = 1; i <= ile; ++i)
        wynik << PolecenieWsk(new PolecenieTestowe("C" + QByteArray::number(i) + ";", czasMs));
    return wynik;
}

void TestCSeriaPolecen::graj(const QString &odpowiedzi)
{
    auto n = std::make_shared<int>(0);
    connect(pty.get(), &PtyPair::bytesReceived, this, [this, n, odpowiedzi](const QByteArray &bajty) {
        for (char c : bajty) {
            if (c != ';')
                continue;
            const int i = (*n)++;
            const QChar o = i < odpowiedzi.size() ? odpowiedzi.at(i) : QLatin1Char('o');
            if (o == QLatin1Char('o'))
                pty->write("\r\nOK\r\n");
            else if (o == QLatin1Char('e'))
                pty->write("\r\nERROR\r\n");
        }
    });
}

void TestCSeriaPolecen::liczyPotwierdzoneOdrzuconeIBezOdpowiedzi_data()
{
    QTest::addColumn<QString>("odpowiedzi");
    QTest::addColumn<QString>("linia");
    QTest::newRow("all confirmed") << QString("oooo")
                                   << "Zapis adresata 3 zakończony: potwierdzono 4 z 4 poleceń.";
    QTest::newRow("one refused") << QString("oeoo")
                                 << "Zapis adresata 3 niepełny: potwierdzono 3 z 4 poleceń (odrzucone: 1, "
                                    "bez odpowiedzi: 0, niewysłane: 0).";
    QTest::newRow("last unanswered")
        << QString("ooo-")
        << "Zapis adresata 3 niepełny: potwierdzono 3 z 4 poleceń (odrzucone: 0, "
           "bez odpowiedzi: 1, niewysłane: 0).";
    QTest::newRow("none confirmed") << QString("e-e-")
                                    << "Zapis adresata 3 niepełny: potwierdzono 0 z 4 poleceń (odrzucone: 2, "
                                       "bez odpowiedzi: 2, niewysłane: 0).";
}

// The outcome line follows everything the last command's settling wrote (its
// delivery, a "Timeout."), and progress counts the confirmed commands.
void TestCSeriaPolecen::liczyPotwierdzoneOdrzuconeIBezOdpowiedzi()
{
    QFETCH(QString, odpowiedzi);
    QFETCH(QString, linia);
    graj(odpowiedzi);
    CSeriaPolecen seria(gdaka.get());
    connect(&seria, &CSeriaPolecen::zakonczono, this, [this](const QString &s) { log << s; });
    QSignalSpy koniec(&seria, &CSeriaPolecen::zakonczono);
    QSignalSpy postep(&seria, &CSeriaPolecen::postep);
    QSignalSpy potwierdzono(&seria, &CSeriaPolecen::potwierdzono);

    seria.uruchom(QStringLiteral("adresata 3"), polecenia(4, 300));
    QVERIFY(seria.trwa());
    QVERIFY(koniec.wait(kCzekaj));
    QCOMPARE(log.last(), linia);
    QCOMPARE(koniec.first().at(1).toBool(), odpowiedzi.count(QLatin1Char('o')) == 4);
    QVERIFY(!seria.trwa());
    QCOMPARE(postep.size(), 4);
    QCOMPARE(postep.last().at(0).toInt(), odpowiedzi.count(QLatin1Char('o')));
    QCOMPARE(postep.last().at(1).toInt(), 4);
    // Each confirmed command by its place in the batch, so the caller knows what was written.
    QList<int> miejsca;
    for (const QList<QVariant> &p : qAsConst(potwierdzono))
        miejsca << p.at(0).toInt();
    QList<int> oczekiwane;
    for (int i = 0; i < odpowiedzi.size(); ++i)
        if (odpowiedzi.at(i) == QLatin1Char('o'))
            oczekiwane << i;
    QCOMPARE(miejsca, oczekiwane);
    QVERIFY(!koniec.wait(400)); // once
}

// The port goes away with one command waiting and two queued: the waiting one
// is unanswered, the queued ones never sent, and the line says so after the
// worker's own report of the lost port.
void TestCSeriaPolecen::zamknieciePortuKonczySerieNiepelna()
{
    graj(QStringLiteral("o-"));
    connect(gdaka.get(), &CGdaka::utraconoPort, this, [this](const QString &) { log << "lost"; });
    CSeriaPolecen seria(gdaka.get());
    connect(&seria, &CSeriaPolecen::zakonczono, this, [this](const QString &s) { log << s; });
    QSignalSpy koniec(&seria, &CSeriaPolecen::zakonczono);

    seria.uruchom(QStringLiteral("adresata 1"), polecenia(4));
    QVERIFY(pty->waitFor("C2;"));
    pty->closeMaster();
    QVERIFY(koniec.wait(kCzekaj));
    QCOMPARE(log.mid(log.size() - 2),
             (QStringList{"lost", "Zapis adresata 1 niepełny: potwierdzono 1 z 4 poleceń (odrzucone: 0, "
                                  "bez odpowiedzi: 1, niewysłane: 2)."}));
    QCOMPARE(seria.potwierdzone() + seria.bezOdpowiedzi() + seria.niewyslane(), 4);
}

// A confirmed command stays current, so later text can judge it again (here
// a refusal): once settled it keeps its first outcome.
void TestCSeriaPolecen::powtornePotwierdzenieLiczySieRaz()
{
    graj(QStringLiteral("o"));
    QSignalSpy ruch(gdaka.get(), &CGdaka::rnijWLog);
    CSeriaPolecen seria(gdaka.get());
    QSignalSpy koniec(&seria, &CSeriaPolecen::zakonczono);
    QSignalSpy postep(&seria, &CSeriaPolecen::postep);
    seria.uruchom(QStringLiteral("x"), polecenia(1));
    QVERIFY(postep.wait(kCzekaj));
    pty->write("\r\nERROR\r\n");
    QTRY_VERIFY_WITH_TIMEOUT(std::any_of(ruch.cbegin(), ruch.cend(),
                                         [](const QList<QVariant> &l) {
                                             return l.at(0).value<WpisRuchu>().rodzaj == RWOdrzucone;
                                         }),
                             kCzekaj);
    QTRY_COMPARE_WITH_TIMEOUT(koniec.size(), 1, kCzekaj);
    QCOMPARE(postep.size(), 1);
    QCOMPARE(seria.potwierdzone(), 1);
    QCOMPARE(seria.odrzucone(), 0);
    QVERIFY(koniec.first().at(1).toBool());
}

void TestCSeriaPolecen::pustaSeria()
{
    CSeriaPolecen seria(gdaka.get());
    QSignalSpy koniec(&seria, &CSeriaPolecen::zakonczono);
    seria.uruchom(QStringLiteral("adresata 5"), {});
    QVERIFY(koniec.wait(kCzekaj));
    QCOMPARE(koniec.first().at(0).toString(),
             QStringLiteral("Zapis adresata 5 zakończony: potwierdzono 0 z 0 poleceń."));
}

QTEST_MAIN(TestCSeriaPolecen)
#include "tst_cseriapolecen.moc"
