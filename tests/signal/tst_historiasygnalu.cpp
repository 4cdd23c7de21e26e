// The signal levels of a connection: polls in, the points, statistics, bands
// and CSV out; polls without a level are marks, never values.
#include "chistoriasygnalu.h"
#include "pasmosygnalu.h"

#include <QBuffer>
#include <QtTest>

namespace
{
const qint64 kStart =
    QDateTime(QDate(2026, 12, 13), QTime(9, 0), Qt::OffsetFromUTC, 3600).toMSecsSinceEpoch();

PomiarSygnalu pomiar(qint64 sekunda, const QStringList &wartosci)
{
    return CHistoriaSygnalu::pomiar(kStart + sekunda * 1000, wartosci);
}
} // namespace

class TestHistoriaSygnalu : public QObject
{
    Q_OBJECT
private slots:
    void pomiarZWartosci_data();
    void pomiarZWartosci();
    void pasma_data();
    void pasma();
    void oknoIStatystyka();
    void sameBraki();
    void csv();
    void ograniczonaPamiec();
};

void TestHistoriaSygnalu::pomiarZWartosci_data()
{
    QTest::addColumn<QStringList>("wartosci");
    QTest::addColumn<int>("rssi");
    QTest::addColumn<int>("ber");
    QTest::addColumn<int>("dbm");
    const int brak = PomiarSygnalu::kBrak;
    const int bezPoziomu = PomiarSygnalu::kBrakPoziomu;
    QTest::newRow("21,99") << QStringList{"21", "99"} << 21 << 99 << -71;
    QTest::newRow("0,0") << QStringList{"0", "0"} << 0 << 0 << -113;
    QTest::newRow("1,3") << QStringList{"1", "3"} << 1 << 3 << -111;
    QTest::newRow("31,7") << QStringList{"31", "7"} << 31 << 7 << -51;
    QTest::newRow("99,99 nieznany") << QStringList{"99", "99"} << 99 << 99 << bezPoziomu;
    QTest::newRow("puste rssi liczy sie jak 0") << QStringList{"", "5"} << 0 << 5 << -113;
    QTest::newRow("brak linii") << QStringList{} << brak << brak << bezPoziomu;
    QTest::newRow("jedna liczba") << QStringList{"21"} << brak << brak << bezPoziomu;
}

void TestHistoriaSygnalu::pomiarZWartosci()
{
    QFETCH(QStringList, wartosci);
    QFETCH(int, rssi);
    QFETCH(int, ber);
    QFETCH(int, dbm);
    const PomiarSygnalu p = pomiar(3, wartosci);
    QCOMPARE(p.czasMs, kStart + 3000);
    QCOMPARE(p.rssi, rssi);
    QCOMPARE(p.ber, ber);
    QCOMPARE(p.dbm, dbm);
    QCOMPARE(p.maPoziom(), dbm != PomiarSygnalu::kBrakPoziomu);
}

void TestHistoriaSygnalu::pasma_data()
{
    QTest::addColumn<int>("dbm");
    QTest::addColumn<int>("pasmo");
    QTest::newRow("-113") << -113 << int(PSNieuzyteczny);
    QTest::newRow("-107") << -107 << int(PSNieuzyteczny);
    QTest::newRow("-105 krawedz") << -105 << int(PSSlaby);
    QTest::newRow("-93 krawedz") << -93 << int(PSSlaby);
    QTest::newRow("-91") << -91 << int(PSSredni);
    QTest::newRow("-83 krawedz") << -83 << int(PSSredni);
    QTest::newRow("-81") << -81 << int(PSDobry);
    QTest::newRow("-51") << -51 << int(PSDobry);
    QTest::newRow("brak") << int(PomiarSygnalu::kBrakPoziomu) << int(PSBrak);
}

void TestHistoriaSygnalu::pasma()
{
    QFETCH(int, dbm);
    QFETCH(int, pasmo);
    QCOMPARE(int(pasmoSygnalu(dbm)), pasmo);
}

void TestHistoriaSygnalu::oknoIStatystyka()
{
    CHistoriaSygnalu h;
    // An antenna moved about over 12 minutes, a poll every 3 s, with two polls without a level.
    h.dodaj(pomiar(0, {"5", "0"}));    // -103, older than the window at the end
    h.dodaj(pomiar(150, {"10", "0"})); // -93, the first in the window
    h.dodaj(pomiar(300, {"99", "99"}));
    h.dodaj(pomiar(450, {"20", "1"})); // -73
    h.dodaj(pomiar(600, {}));
    h.dodaj(pomiar(720, {"15", "2"})); // -83, the latest
    const qint64 teraz = kStart + 720 * 1000;

    const QVector<PomiarSygnalu> okno = h.wOknie(teraz);
    QCOMPARE(okno.size(), 5);
    QCOMPARE(okno.first().dbm, -93);
    QCOMPARE(okno.last().dbm, -83);

    const StatystykaSygnalu s = CHistoriaSygnalu::statystyka(okno);
    QCOMPARE(s.obecny, -83);
    QCOMPARE(s.najnizszy, -93);
    QCOMPARE(s.najwyzszy, -73);
    QCOMPARE(s.sredni, (-93 - 73 - 83) / 3.0);
    QCOMPARE(s.zPoziomem, 3);
    QCOMPARE(s.braki, 2);

    // The window ends at its end: nothing later is drawn.
    QCOMPARE(h.wOknie(kStart + 300 * 1000).size(), 3);
}

void TestHistoriaSygnalu::sameBraki()
{
    CHistoriaSygnalu h;
    h.dodaj(pomiar(0, {}));
    h.dodaj(pomiar(3, {"99", "99"}));
    const StatystykaSygnalu s = CHistoriaSygnalu::statystyka(h.wOknie(kStart + 3000));
    QVERIFY(!s.maPoziomy());
    QCOMPARE(s.braki, 2);
    // No level is never a value: not -999 as the lowest, not in the mean.
    QCOMPARE(s.obecny, PomiarSygnalu::kBrakPoziomu);
    QCOMPARE(s.najnizszy, PomiarSygnalu::kBrakPoziomu);
    QCOMPARE(s.sredni, 0.0);
    QVERIFY(!CHistoriaSygnalu::statystyka({}).maPoziomy());
}

void TestHistoriaSygnalu::csv()
{
    CHistoriaSygnalu h;
    h.dodaj(pomiar(0, {"21", "99"}));
    h.dodaj(pomiar(3, {"99", "99"}));
    h.dodaj(pomiar(6, {}));
    // Every cell quoted (a Polish spreadsheet splits on ";"); a level below
    // zero is a number, not a formula to defuse. Local time with its offset,
    // in the zone main() fixes (CET in December).
    const QString oczekiwany = QStringLiteral("\"time\",\"rssi\",\"ber\",\"dBm\"\r\n"
                                              "\"2026-12-13T09:00:00.000+01:00\",\"21\",\"99\",\"-71\"\r\n"
                                              "\"2026-12-13T09:00:03.000+01:00\",\"99\",\"99\",\"\"\r\n"
                                              "\"2026-12-13T09:00:06.000+01:00\",\"\",\"\",\"\"\r\n");
    QCOMPARE(h.csv(), oczekiwany);

    QBuffer bufor;
    QVERIFY(bufor.open(QIODevice::WriteOnly));
    QVERIFY(h.zapiszCsv(&bufor));
    QCOMPARE(QString::fromUtf8(bufor.data()), oczekiwany);
    QVERIFY(!h.zapiszCsv(nullptr));
}

void TestHistoriaSygnalu::ograniczonaPamiec()
{
    // Three days of polls every 3 s: only the newest day stays.
    CHistoriaSygnalu h;
    const int dzien = CHistoriaSygnalu::kLimitPomiarow;
    QCOMPARE(dzien, 24 * 3600 / 3);
    for (qint64 i = 0; i < 3 * dzien; ++i)
        h.dodaj(pomiar(3 * i, {QString::number(i % 32), "0"}));
    QCOMPARE(int(h.pomiary().size()), dzien);
    QCOMPARE(h.pomiary().front().czasMs, kStart + 3000 * qint64(2 * dzien));
    h.wyczysc();
    QVERIFY(h.pomiary().empty());
}

int main(int argc, char *argv[])
{
    // The CSV gives local times with their offset: one zone, with summer time,
    // for every machine, so the expected lines can be written out.
    qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    QCoreApplication app(argc, argv);
    TestHistoriaSygnalu test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_historiasygnalu.moc"
