// One connection's visit on its way to a real SQLite register: what a write
// meant and what it achieved becomes one entry per field, writes and reports
// made before the visit is handed over travel inside it and those made after
// follow it (those settled after the connection ended included), and texts
// nobody gave (no version read) do not cost the visit.
#include "cpodgladrejestru.h"
#include "cwizytapolaczenia.h"
#include "danekonfiguracji.h"
#include "poleprofilu.h"
#include "rejestr.h"
#include "rejestratorwizyt.h"
#include "watekrejestru.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace
{
RoznicaPola roznica(const PoleProfilu &pole, const QJsonValue &przed, const QJsonValue &po)
{
    RoznicaPola r{pole, przed, po};
    return r;
}

QStringList opisz(const QVector<ZapisWizyty> &zapisy)
{
    QStringList l;
    for (const ZapisWizyty &z : zapisy)
        l << QStringLiteral("%1 %2>%3 %4 %5").arg(z.sciezka, z.stara, z.nowa).arg(z.udany).arg(z.wynik);
    return l;
}
} // namespace

class TestWizytaPolaczenia : public QObject
{
    Q_OBJECT

private slots:
    void zapisyZRoznic_data();
    void zapisyZRoznic();
    void zapisyIRaportyPrzedIPoPrzekazaniu();
    void spoznioneZapisyNalezaDoSwojejWizyty();
    void podgladRejestruTylkoDoOdczytu();
};

// Two fields written: recipient 1's number and recipient 2's third input text,
// asked for with letters the transmitter cannot hold: the visit records the
// text as the transmitter holds it, so the next read finds no drift.
void TestWizytaPolaczenia::zapisyZRoznic_data()
{
    QTest::addColumn<bool>("tekstNiezgodny"); // the read after the write still found the text different
    QTest::addColumn<bool>("sprawdzony");
    QTest::addColumn<QStringList>("oczekiwane");
    QTest::newRow("sprawdzony, zgodny")
        << false << true
        << QStringList{"recipients[1].number \"+48600100200\">\"+48600100999\" 1 OK",
                       "recipients[2].inputs[3].text \"\">\"Pozar  Lódz\" 1 OK"};
    // Only the field still found different failed.
    QTest::newRow("jedno pole niezgodne")
        << true << true
        << QStringList{"recipients[1].number \"+48600100200\">\"+48600100999\" 1 OK",
                       "recipients[2].inputs[3].text \"\">\"Pozar  Lódz\" 0 powód"};
    // Not verified (no read after it, the connection lost): nothing counts as done.
    QTest::newRow("niesprawdzony") << false << false
                                   << QStringList{
                                          "recipients[1].number \"+48600100200\">\"+48600100999\" 0 powód",
                                          "recipients[2].inputs[3].text \"\">\"Pozar  Lódz\" 0 powód"};
}

void TestWizytaPolaczenia::zapisyZRoznic()
{
    QFETCH(bool, tekstNiezgodny);
    QFETCH(bool, sprawdzony);
    const PoleProfilu numer(PoleProfilu::Numer, 0);
    const PoleProfilu tekst(PoleProfilu::Tekst, 1, 2);
    const QVector<RoznicaPola> zamierzone{
        roznica(numer, QStringLiteral("+48600100200"), QStringLiteral("+48600100999")),
        roznica(tekst, QString(), QStringLiteral("Pożar – Łódź"))};
    QVector<RoznicaPola> niezgodne;
    if (tekstNiezgodny)
        niezgodne << roznica(tekst, QStringLiteral("Pozar"), QStringLiteral("Pożar – Łódź"));
    QTEST(opisz(CWizytaPolaczenia::zapisy(zamierzone, niezgodne, sprawdzony, QStringLiteral("powód"))),
          "oczekiwane");
}

void TestWizytaPolaczenia::zapisyIRaportyPrzedIPoPrzekazaniu()
{
    QTemporaryDir katalog;
    const AdresRejestru adres = AdresRejestru::plik(katalog.filePath(QStringLiteral("rejestr.sqlite")));
    RejestratorWizyt rejestrator(adres);
    QSignalSpy bledy(&rejestrator, &RejestratorWizyt::blad);
    CWizytaPolaczenia wizyta(&rejestrator);

    Wizyta w;
    w.instalator = QStringLiteral("Jan Kowalski");
    w.wersjaNarzedzia = QStringLiteral("1.0");
    w.konfiguracja = CWizytaPolaczenia::konfiguracja(DaneKonfiguracji());
    // No version, port or SIM state was ever told: null texts.
    wizyta.odczytano(w);
    wizyta.numerSeryjny(QStringLiteral("490154203237518"));
    const PoleProfilu numer(PoleProfilu::Numer, 0);
    wizyta.dopiszZapisy(CWizytaPolaczenia::zapisy({roznica(numer, QString(), QStringLiteral("+48600100200"))},
                                                  {}, true, QString()));
    wizyta.dopiszRaport(QStringLiteral("/tmp/raport.pdf"));
    QVERIFY(!wizyta.rozpoczeta());
    wizyta.ustawObiekt(QStringLiteral("  Hala 3 "));
    wizyta.rozpocznij();
    QVERIFY(wizyta.rozpoczeta());
    wizyta.dopiszZapisy(CWizytaPolaczenia::zapisy(
        {roznica(numer, QStringLiteral("+48600100200"), QStringLiteral("+48600100300"))}, {}, true,
        QString()));
    // A later read of the same connection is not a new visit.
    wizyta.odczytano(w);
    wizyta.zakoncz();
    QVERIFY(rejestrator.zaczekaj());
    QCOMPARE(bledy.count(), 0);

    Rejestr r;
    QVERIFY(r.otworz(adres));
    const QVector<WpisWizyty> wpisy = r.wizytyObiektu(QStringLiteral("hala 3"));
    QCOMPARE(wpisy.size(), 1);
    QCOMPARE(opisz(wpisy.at(0).zapisy),
             (QStringList{"recipients[1].number \"\">\"+48600100200\" 1 OK",
                          "recipients[1].number \"+48600100200\">\"+48600100300\" 1 OK"}));
    QCOMPARE(wpisy.at(0).raporty.size(), 1);
    QCOMPARE(wpisy.at(0).raporty.at(0).plik, QStringLiteral("/tmp/raport.pdf"));
    QVERIFY(!wizyta.odczytana());
}

// A write cut by a lost port is settled after the connection ended: it is
// that connection's, not the next one's (whose drift would then name it).
void TestWizytaPolaczenia::spoznioneZapisyNalezaDoSwojejWizyty()
{
    QTemporaryDir katalog;
    const AdresRejestru adres = AdresRejestru::plik(katalog.filePath(QStringLiteral("rejestr.sqlite")));
    RejestratorWizyt rejestrator(adres);
    CWizytaPolaczenia wizyta(&rejestrator);
    const PoleProfilu numer(PoleProfilu::Numer, 0);
    DaneKonfiguracji dane;
    dane.adresaci[0].tel = QStringLiteral("48600100200");
    const Wizyta w =
        CWizytaPolaczenia::nowa(QStringLiteral("Hala 3"), QStringLiteral("Jan"),
                                QStringLiteral("/dev/ttyUSB0"), QString(), QString(), std::nullopt, dane);

    wizyta.odczytano(w);
    wizyta.numerSeryjny(QStringLiteral("490154203237518"));
    wizyta.rozpocznij();
    wizyta.zakoncz();
    // Settled after the end: the write and the report of the first connection.
    wizyta.dopiszZapisy(CWizytaPolaczenia::zapisy(
        {roznica(numer, QStringLiteral("+48600100200"), QStringLiteral("+48600100300"))}, {}, false,
        QStringLiteral("bez odpowiedzi")));
    wizyta.dopiszRaport(QStringLiteral("/tmp/raport.pdf"));
    // The next connection's visit, of the same transmitter.
    wizyta.odczytano(w);
    wizyta.numerSeryjny(QStringLiteral("490154203237518"));
    wizyta.rozpocznij();
    wizyta.zakoncz();
    QVERIFY(rejestrator.zaczekaj());

    Rejestr r;
    QVERIFY(r.otworz(adres));
    const QVector<WpisWizyty> wpisy = r.wizytyObiektu(QStringLiteral("Hala 3"));
    QCOMPARE(wpisy.size(), 2);
    // Newest first.
    QCOMPARE(wpisy.at(1).zapisy.size(), 1);
    QCOMPARE(wpisy.at(1).raporty.size(), 1);
    QCOMPARE(wpisy.at(0).zapisy.size(), 0);
    QCOMPARE(wpisy.at(0).raporty.size(), 0);
    QVERIFY(!wpisy.at(0).dryf);
}

// A register made by a newer program is only read: the connection's lookups
// say so, so that the window does not ask for a site as if it were stored.
void TestWizytaPolaczenia::podgladRejestruTylkoDoOdczytu()
{
    QTemporaryDir katalog;
    const AdresRejestru adres = AdresRejestru::plik(katalog.filePath(QStringLiteral("rejestr.sqlite")));
    {
        Rejestr r;
        QVERIFY(r.otworz(adres));
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("nowszy"));
        db.setDatabaseName(adres.sciezka());
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("UPDATE schemat SET wersja = 99")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("nowszy"));
    WatekRejestru watek(adres);
    CPodgladRejestru podglad(&watek);
    QSignalSpy doOdczytu(&podglad, &CPodgladRejestru::tylkoDoOdczytu);
    QSignalSpy odpowiedzi(&podglad, &CPodgladRejestru::odpowiedziano);
    podglad.zapytaj(QStringLiteral("490154203237518"), QByteArray());
    QVERIFY(odpowiedzi.wait(10000));
    QCOMPARE(doOdczytu.size(), 1);
    QVERIFY(doOdczytu.at(0).at(0).toString().contains(QLatin1String("99")));
}

QTEST_GUILESS_MAIN(TestWizytaPolaczenia)
#include "tst_wizytapolaczenia.moc"
