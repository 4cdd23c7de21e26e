// What the window saves where the user points it (the traffic log, the signal
// CSV, the PDF report, a profile) is written by one rule: owner-only, never
// through a symbolic link, never into someone else's file. Each save path is
// tried against every refusal, offscreen.
#include "chistoriasygnalu.h"
#include "ctemplog.h"
#include "cwydrukraportu.h"
#include "cwykressygnalu.h"
#include "danekonfiguracji.h"
#include "plikprofilu.h"
#include "profilkonfiguracji.h"
#include "wpisruchu.h"
#include "wyjsciatestowe.h"

#include <QtTest>

#include <functional>
#include <sys/stat.h>

namespace
{
using Zapis = std::function<QString(const QString &)>;

// Each save, as the window calls it once the user has chosen the file.
Zapis zapisOkna(const QString &rodzaj)
{
    if (rodzaj == QLatin1String("log ruchu"))
        return [](const QString &s) {
            CTempLog okno;
            okno.wpiszDoLogu(WpisRuchu::wyslane("AT+CSQ\r", QString()));
            return okno.zapiszDoPliku(s);
        };
    if (rodzaj == QLatin1String("CSV sygnalu"))
        return [](const QString &s) {
            CHistoriaSygnalu historia;
            historia.dodaj(
                CHistoriaSygnalu::pomiar(1'700'000'000'000, {QStringLiteral("21"), QStringLiteral("99")}));
            CWykresSygnalu wykres(&historia);
            return wykres.zapiszCsv(s);
        };
    if (rodzaj == QLatin1String("raport PDF"))
        return [](const QString &s) { return CWydrukRaportu::zapiszPdf(QStringLiteral("<p>Raport</p>"), s); };
    return [](const QString &s) {
        return PlikProfilu::zapisz(s, ProfilKonfiguracji::pelny(DaneKonfiguracji()));
    };
}

const QStringList kRodzaje{QStringLiteral("log ruchu"), QStringLiteral("CSV sygnalu"),
                           QStringLiteral("raport PDF"), QStringLiteral("profil")};
} // namespace

class TestZapisyOkna : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void wlasnyPlik_data();
    void wlasnyPlik();
    void odmowa_data();
    void odmowa();
};

void TestZapisyOkna::initTestCase()
{
    // The usual umask, under which the old saves made 0644 files.
    ::umask(022);
}

void TestZapisyOkna::wlasnyPlik_data()
{
    QTest::addColumn<QString>("rodzaj");
    for (const QString &r : kRodzaje)
        QTest::newRow(qPrintable(r)) << r;
}

void TestZapisyOkna::wlasnyPlik()
{
    // A new file and one of the user's own saved before (0644 by an older
    // version): both owner-only afterwards, with the new content.
    QFETCH(QString, rodzaj);
    WyjsciaTestowe pliki;
    QVERIFY(pliki.przygotuj());
    const QString nowy = pliki.wyjscie(QStringLiteral("nowy"));
    QCOMPARE(zapisOkna(rodzaj)(nowy), QString());
    QCOMPARE(WyjsciaTestowe::tryb(nowy), 0600);

    const QString stary = pliki.wyjscie(QStringLiteral("stary"));
    QVERIFY(QFile::copy(pliki.poza(QStringLiteral("cel.txt")), stary));
    QVERIFY(::chmod(QFile::encodeName(stary).constData(), 0644) == 0);
    QCOMPARE(zapisOkna(rodzaj)(stary), QString());
    QCOMPARE(WyjsciaTestowe::tryb(stary), 0600);
    QVERIFY(WyjsciaTestowe::tresc(stary) != WyjsciaTestowe::kStare);
}

void TestZapisyOkna::odmowa_data()
{
    QTest::addColumn<QString>("rodzaj");
    QTest::addColumn<QString>("nazwa");
    const QStringList nazwy{QStringLiteral("lacze"), QStringLiteral("lacze-folderu"),
                            QStringLiteral("wiszace"), QStringLiteral("folder"), QStringLiteral("cudzy")};
    for (const QString &r : kRodzaje) {
        for (const QString &n : nazwy)
            QTest::newRow(qPrintable(r + QStringLiteral(": ") + n)) << r << n;
    }
}

void TestZapisyOkna::odmowa()
{
    QFETCH(QString, rodzaj);
    QFETCH(QString, nazwa);
    WyjsciaTestowe::pominBezRoota(nazwa);
    WyjsciaTestowe pliki;
    QVERIFY(pliki.przygotuj());
    const QString powod = zapisOkna(rodzaj)(pliki.wyjscie(nazwa));
    QVERIFY2(!powod.isEmpty(), "the save went through");
    QCOMPARE(pliki.nietkniete(), QString());
}

QTEST_MAIN(TestZapisyOkna)
#include "tst_zapisyokna.moc"
