// The field aids against the simulator: the signal polls reach the graph with
// their bit error rate and their gaps, a click on the quality label opens it,
// and every connection leaves a masked log file in the state folder.
#include "cdziennikpolaczen.h"
#include "chistoriasygnalu.h"
#include "ctemplog.h"
#include "cwykressygnalu.h"
#include "stanowisko.h"

#include <QLabel>
#include <QProgressBar>
#include <QtTest>

namespace
{
const QString kHaslo = QStringLiteral("tajne7");

QStringList plikiLogow(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.log")}, QDir::Files, QDir::Name);
}

QString tresc(const QString &sciezka)
{
    QFile f(sciezka);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}
} // namespace

class TestE2EDiagnostyka : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void sygnalNaWykresie();
    void logPolaczeniaZamaskowany();
    void logNieDoZapisania();
    void autolaczenieZapisujeLog();

private:
    // Polls once more and waits until the graph has the answer.
    bool odpytaj(int rssi, int ber);

    std::unique_ptr<Stanowisko> st;
};

void TestE2EDiagnostyka::init()
{
    st = std::make_unique<Stanowisko>();
    QString blad;
    QVERIFY2(st->uruchomSymulator(kHaslo, &blad), qPrintable(blad));
}

void TestE2EDiagnostyka::cleanup()
{
    st.reset();
}

bool TestE2EDiagnostyka::odpytaj(int rssi, int ber)
{
    st->sim->setSignal(rssi, ber);
    const CHistoriaSygnalu *h = st->okno->dawajHistorieSygnalu();
    const size_t bylo = h->pomiary().size();
    // The 3 s tick, called rather than waited for; a busy worker loses a tick.
    return QTest::qWaitFor(
        [&] {
            st->okno->dawajOverminda()->timerCSQtrigger();
            return h->pomiary().size() > bylo;
        },
        kCzekaj);
}

void TestE2EDiagnostyka::sygnalNaWykresie()
{
    MainWindow *w = st->otworzOkno();
    QVERIFY(st->polacz(kHaslo));
    const CHistoriaSygnalu *h = w->dawajHistorieSygnalu();
    QVERIFY(odpytaj(21, 0));
    QVERIFY(odpytaj(99, 99));
    QVERIFY(odpytaj(5, 3));
    const PomiarSygnalu ostatni = h->pomiary().back();
    QCOMPARE(ostatni.dbm, -103);
    QCOMPARE(ostatni.ber, 3);
    bool bylBrak = false;
    bool byl71 = false;
    for (const PomiarSygnalu &p : h->pomiary()) {
        bylBrak = bylBrak || (!p.maPoziom() && p.rssi == 99);
        byl71 = byl71 || (p.dbm == -71 && p.ber == 0);
    }
    QVERIFY(bylBrak);
    QVERIFY(byl71);
    // The label shows the same level the graph got.
    QCOMPARE(w->dawajEtykieteSygnalu()->text().trimmed(), QStringLiteral("Jakość sygnału: -103 dBm"));

    // A click on the label, or on the bar, opens the graph.
    CWykresSygnalu *wykres = w->dawajWykresSygnalu();
    QVERIFY(wykres->isHidden());
    QTest::mouseClick(w->dawajEtykieteSygnalu(), Qt::LeftButton);
    QVERIFY(wykres->isVisible());
    QVERIFY2(wykres->etykietaStatystyki->text().contains(QStringLiteral("Obecny: -103 dBm (słaby)")),
             qPrintable(wykres->etykietaStatystyki->text()));
    wykres->hide();
    QTest::mouseClick(w->dawajPasekSygnalu(), Qt::LeftButton);
    QVERIFY(wykres->isVisible());
    // Shown, it follows the polls.
    QVERIFY(odpytaj(25, 0));
    QVERIFY2(wykres->etykietaStatystyki->text().contains(QStringLiteral("Obecny: -63 dBm (dobry)")),
             qPrintable(wykres->etykietaStatystyki->text()));

    // A new connection starts a new graph.
    QVERIFY(st->rozlacz());
    QVERIFY(st->polacz(kHaslo));
    QVERIFY(h->pomiary().size() <= 1);
}

void TestE2EDiagnostyka::logPolaczeniaZamaskowany()
{
    MainWindow *w = st->otworzOkno();
    QCOMPARE(w->dawajTempLog()->folderLogow, st->folderLogow());
    QVERIFY(st->polacz(kHaslo));
    QVERIFY(odpytaj(21, 99));
    // The traffic window paused: the file still gets every line.
    w->dawajTempLog()->przelaczPauze();
    QVERIFY(odpytaj(22, 99));
    QVERIFY(st->rozlacz());
    QVERIFY(st->polacz(kHaslo));
    w->dawajDziennikPolaczen()->czekajNaZapis();

    const QStringList pliki = plikiLogow(st->folderLogow());
    QCOMPARE(pliki.size(), 2);
    const QString pierwszy = tresc(QDir(st->folderLogow()).filePath(pliki.at(0)));
    QVERIFY(!pierwszy.contains(kHaslo));
    QVERIFY2(pierwszy.contains(QLatin1String("DOST:1,***;")), qPrintable(pierwszy));
    QVERIFY(pierwszy.contains(QLatin1String("+CSQ: 21,99")));
    QVERIFY(pierwszy.contains(QLatin1String("+CSQ: 22,99")));
    const QRegularExpression iso(
        QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}Z (TX|RX|REJ|TMO|NOTE) "));
    const QStringList linie = pierwszy.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY(linie.size() > 5);
    for (const QString &l : linie)
        QVERIFY2(iso.match(l).hasMatch(), qPrintable(l));
    QVERIFY(linie.first().endsWith(QLatin1String("NOTE Port: ") + st->dowiazanie()));
}

void TestE2EDiagnostyka::logNieDoZapisania()
{
    // The state folder is taken by a plain file: no log, one line, and the tool goes on.
    QFile zajety(st->katalog.filePath(QStringLiteral("stan")));
    QVERIFY(zajety.open(QIODevice::WriteOnly));
    zajety.close();
    st->otworzOkno();
    QVERIFY(st->polacz(kHaslo));
    QVERIFY(odpytaj(21, 99));
    QVERIFY(st->rozlacz());
    QVERIFY(st->polacz(kHaslo));
    QVERIFY(odpytaj(21, 99));
    int ile = 0;
    QTRY_VERIFY(
        st->statusLog().join(QLatin1Char('|')).contains(QStringLiteral("Nie można zapisać logu połączenia")));
    for (const QString &t : st->statusLog())
        ile += t.startsWith(QStringLiteral("Nie można zapisać logu połączenia")) ? 1 : 0;
    // Once per connection that could not be written, never once per line.
    QCOMPARE(ile, 2);
    QCOMPARE(st->stan(), SPOdpytywanieCSQ);
}

void TestE2EDiagnostyka::autolaczenieZapisujeLog()
{
    // The port opens before the user can click anything: the first
    // connection of the day still gets its file, from its first line on.
    QSettings(st->plikIni(), QSettings::IniFormat).setValue(QStringLiteral("ustawienia/autokonekt"), true);
    MainWindow *w = st->otworzOkno();
    const auto log = [&] {
        w->dawajDziennikPolaczen()->czekajNaZapis();
        const QStringList pliki = plikiLogow(st->folderLogow());
        return pliki.size() == 1 ? tresc(QDir(st->folderLogow()).filePath(pliki.at(0))) : QString();
    };
    QTRY_VERIFY_WITH_TIMEOUT(log().contains(QLatin1String(" TX AT\\r\n")), kCzekaj);
    QVERIFY2(log().section(QLatin1Char('\n'), 0, 0).endsWith(QLatin1String("NOTE Port: ") + st->dowiazanie()),
             qPrintable(log()));
}

QTEST_MAIN(TestE2EDiagnostyka)
#include "tst_e2e_diagnostyka.moc"
