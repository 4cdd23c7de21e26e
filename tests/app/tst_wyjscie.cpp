// Leaving the program while connected, against the simulator: every way out
// (the close button, the title bar, the desktop, the language restart) says
// goodbye to the transmitter first and quits only once the port is free; a
// write still running is not cut without a question, and what it left is in
// the connection log. A failure's cause stays where the installer looks.
#include "cdziennikpolaczen.h"
#include "cogolneinfomk2.h"
#include "csymulator.h"
#include "zestawzoknem.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDirIterator>
#include <QListWidget>
#include <QPushButton>
#include <QWindow>
#include <QtTest>

namespace
{
const QString kHaslo = QStringLiteral("tajne7");

enum Droga { GuzikZamknij, PasekTytulu, Pulpit };
} // namespace
Q_DECLARE_METATYPE(Droga)

class TestWyjscie : public ZestawZOknem
{
    Q_OBJECT

public:
    TestWyjscie() : ZestawZOknem(kHaslo, {}, true) {}

private slots:
    void zamkniecieZegnaSie_data();
    void zamkniecieZegnaSie();
    void restartPoZwolnieniuPortu();
    void zamkniecieWTrakcieZapisu();
    void przyczynaUtratyZostaje();

private:
    // The connection log files' lines, oldest file first.
    QStringList dziennik() const;
    bool wyslanoPozegnanie() const
    {
        return !st->wyslane.filter(QRegularExpression(QStringLiteral("^DOST:0,"))).isEmpty();
    }
};

QStringList TestWyjscie::dziennik() const
{
    st->okno->dawajDziennikPolaczen()->czekajNaZapis();
    QStringList pliki;
    QDirIterator it(st->folderLogow(), QDir::Files);
    while (it.hasNext())
        pliki << it.next();
    pliki.sort();
    QStringList linie;
    for (const QString &sciezka : pliki) {
        QFile f(sciezka);
        if (f.open(QIODevice::ReadOnly))
            linie += QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    return linie;
}

void TestWyjscie::zamkniecieZegnaSie_data()
{
    QTest::addColumn<Droga>("droga");
    QTest::newRow("Zamknij") << GuzikZamknij;
    QTest::newRow("title bar") << PasekTytulu;
    QTest::newRow("desktop") << Pulpit;
}

// The window stays until the transmitter has answered the farewell and the
// port is closed; the transmitter is out of configuration mode.
void TestWyjscie::zamkniecieZegnaSie()
{
    QFETCH(Droga, droga);
    MainWindow *w = st->okno.get();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QVERIFY(st->sim->inConfigMode());
    bool otwartePrzyZwolnieniu = false;
    connect(w->dawajGdake(), &CGdaka::portZwolniony, this, [&] { otwartePrzyZwolnieniu = w->isVisible(); });

    switch (droga) {
    case GuzikZamknij:
        Stanowisko::klik(w->findChild<QPushButton *>(QStringLiteral("guzikZamknij")));
        break;
    case PasekTytulu:
        w->windowHandle()->close();
        break;
    case Pulpit: {
        QCloseEvent zamkniecie;
        QCoreApplication::sendEvent(w, &zamkniecie);
        QVERIFY(!zamkniecie.isAccepted());
        break;
    }
    }
    QVERIFY(wyslanoPozegnanie());
    QTRY_VERIFY_WITH_TIMEOUT(!w->isVisible(), kCzekaj);
    QVERIFY(otwartePrzyZwolnieniu);
    QVERIFY(!w->dawajGdake()->czyZegna());
    QVERIFY(!st->sim->inConfigMode());
    QCOMPARE(st->stan(), SPBezczynny);
}

// The new copy is started only once the old one let the port go, and the
// transmitter has left configuration mode by then.
void TestWyjscie::restartPoZwolnieniuPortu()
{
    MainWindow *w = st->okno.get();
    bool wolnyPrzyStarcie = false;
    bool konfiguracjaPrzyStarcie = true;
    w->restart.uruchom = [&](const QString &, const QStringList &) {
        ++st->restart.uruchomienia;
        wolnyPrzyStarcie = !w->dawajGdake()->czyZegna() && !w->dawajGdake()->czyPolaczony();
        konfiguracjaPrzyStarcie = st->sim->inConfigMode();
        return true;
    };
    w->findChild<QComboBox *>(QStringLiteral("wyborJezyka"))->setCurrentIndex(1);
    QCOMPARE(st->pytania.size(), 1); // "Zmienić język programu teraz?"
    QVERIFY(wyslanoPozegnanie());
    QTRY_COMPARE_WITH_TIMEOUT(st->restart.zakonczenia, 1, kCzekaj);
    QCOMPARE(st->restart.uruchomienia, 1);
    QVERIFY(wolnyPrzyStarcie);
    QVERIFY(!konfiguracjaPrzyStarcie);
}

// Closing in the middle of a recipient's write asks first; refused, the
// write goes on; accepted, the farewell goes out and the connection log says
// how much of the write the transmitter confirmed and what never went.
void TestWyjscie::zamkniecieWTrakcieZapisu()
{
    MainWindow *w = st->okno.get();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    COgolneInfoMk2 *panel = w->dawajOgolneInfo();
    panel->dawajListeAdresatow()->setCurrentRow(1);

    st->zgoda = false;
    Stanowisko::klik(panel->dawajGuzikZapiszAdresata());
    QVERIFY(!w->close());
    QCOMPARE(st->pytania.size(), 1);
    QVERIFY2(st->pytania.first().contains(
                 QStringLiteral("Trwa zapis do transmitera: potwierdzono 0 z 23 poleceń.")),
             qPrintable(st->pytania.first()));
    QVERIFY(w->isVisible());
    QVERIFY(!wyslanoPozegnanie());
    QTRY_VERIFY_WITH_TIMEOUT(!st->statusLog().filter(QStringLiteral("Zapis adresata 2 zakończony")).isEmpty(),
                             kCzekaj);

    // Each answer now takes a while, so the write is surely still running
    // (a few commands confirmed, most not) when the window is closed.
    st->zgoda = true;
    st->sim->simulator()->ustawOpoznienie(150);
    const int przed = st->wyslane.size();
    Stanowisko::klik(panel->dawajGuzikZapiszAdresata());
    QTRY_VERIFY_WITH_TIMEOUT(st->wyslaneBezOdpytywania(przed).size() >= 3, kCzekaj);
    w->close();
    QCOMPARE(st->pytania.size(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(!w->isVisible(), kCzekaj);
    QVERIFY(wyslanoPozegnanie());
    const QStringList linie = dziennik();
    const QStringList podsumowanie = linie.filter(
        QRegularExpression(QStringLiteral(" NOTE Program zamknięty w trakcie zapisu: potwierdzono "
                                          "\\d+ z 23 poleceń \\(odrzucone: 0, bez odpowiedzi: \\d, "
                                          "niewysłane: \\d+\\)\\.$")));
    QVERIFY2(podsumowanie.size() == 1, qPrintable(linie.join(QLatin1Char('\n'))));
    QCOMPARE(linie.filter(QStringLiteral(" NOTE Zapis adresata 2 niepełny: potwierdzono ")).size(), 1);
}

// A lost port: the state says idle, and the status log keeps showing why
// (over the idle line that follows) until the user acts again; the
// connection log has the cause as a note.
void TestWyjscie::przyczynaUtratyZostaje()
{
    C_OperatorLogu *log = st->okno->dawajOperatoraLogu();
    st->sim->simulator()->odlacz();
    QTRY_COMPARE_WITH_TIMEOUT(st->stan(), SPBezczynny, kCzekaj);
    QVERIFY(st->statusLog().contains(QStringLiteral("Bezczynny")));
    QVERIFY2(log->tekst().startsWith(QStringLiteral("Utracono połączenie z portem: ")),
             qPrintable(log->tekst()));
    QVERIFY(log->etykieta->text().startsWith(QStringLiteral("Utracono połączenie")));
    QVERIFY(!dziennik()
                 .filter(QRegularExpression(QStringLiteral(" NOTE Utracono połączenie z portem: .+")))
                 .isEmpty());

    QString blad;
    QVERIFY2(st->sim->simulator()->podlacz(&blad), qPrintable(blad));
    QVERIFY(st->polacz(kHaslo));
    QVERIFY2(!log->tekst().startsWith(QStringLiteral("Utracono")), qPrintable(log->tekst()));
}

QTEST_MAIN(TestWyjscie)
#include "tst_wyjscie.moc"
