// What a visit leaves in the register: its signal level (or none), forgetting
// a site with everything that names its transmitters, the tool's own changes
// outside the profile's fields, and the recorder that keeps what the register
// refused until it can store it.
#include "tst_rejestr.h"

#include "cwizytapolaczenia.h"
#include "eksportcsv.h"
#include "eksportrejestru.h"
#include "rejestr.h"
#include "rejestratorwizyt.h"
#include "schematrejestru.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

using namespace wspolne;

void TestRejestr::sygnal()
{
    QFETCH(QString, baza);
    Rejestr r;
    QVERIFY2(r.otworz(bazy.nowy(baza)), qPrintable(r.blad()));
    Wizyta z = wizyta(QStringLiteral("Apteka"), QStringLiteral("356938035643809"),
                      konfiguracja(QStringLiteral("48600")));
    z.sygnal = -71;
    z.czas = QDateTime(QDate(2026, 5, 1), QTime(8, 0), Qt::UTC);
    Wizyta bez = z;
    bez.sygnal.reset();
    bez.czas = z.czas.addSecs(60);
    const qint64 idZ = r.zapiszWizyte(z);
    const qint64 idBez = r.zapiszWizyte(bez);
    QVERIFY2(idZ > 0 && idBez > 0, qPrintable(r.blad()));
    QCOMPARE(r.wizyta(idZ).sygnal, std::optional<int>(-71));
    QCOMPARE(r.wizyta(idBez).sygnal, std::optional<int>());

    // History (newest first) as JSON and CSV: the level, and nothing for none.
    const QVector<WpisWizyty> h = r.wizytyObiektu(QStringLiteral("Apteka"));
    const QJsonArray json = EksportRejestru::historiaJson(h);
    QCOMPARE(json.at(1).toObject().value(QStringLiteral("signal")).toInt(), -71);
    QVERIFY(json.at(0).toObject().value(QStringLiteral("signal")).isNull());
    const QStringList csv = EksportRejestru::historiaCsv(h).split(QStringLiteral("\r\n"));
    const int kolumna =
        csv.at(0).split(QLatin1Char(',')).indexOf(EksportCsv::komorka(QStringLiteral("Sygnał")));
    QVERIFY(kolumna > 0);
    QCOMPARE(csv.at(2).split(QLatin1Char(',')).at(kolumna), EksportCsv::komorka(QStringLiteral("-71")));
    QCOMPARE(csv.at(1).split(QLatin1Char(',')).at(kolumna), EksportCsv::komorka(QString()));
}

// A register of the first schema, as earlier versions left it (-1 for no
// level), opens and keeps its levels.
void TestRejestr::migracjaSygnalu()
{
    QFETCH(QString, baza);
    const AdresRejestru adres = bazy.nowy(baza);
    {
        QSqlDatabase db;
        if (adres.czySQLite()) {
            const QString folder = QFileInfo(adres.sciezka()).absolutePath();
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                      QFileDevice::ExeOwner));
            db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("stary"));
            db.setDatabaseName(adres.sciezka());
        } else {
            db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("stary"));
            db.setHostName(adres.host());
            db.setDatabaseName(adres.baza());
            db.setUserName(adres.uzytkownik());
        }
        QVERIFY(db.open());
        QSqlQuery q(db);
        for (const QString &p : SchematRejestru::migracja(1, !adres.czySQLite()))
            QVERIFY2(q.exec(p), qPrintable(p));
        QVERIFY(q.exec(QStringLiteral("INSERT INTO obiekty (nazwa, klucz) VALUES ('Apteka', 'apteka')")));
        QVERIFY(q.exec(
            QStringLiteral("INSERT INTO wizyty (obiekt, czas, sygnal) VALUES "
                           "(1, '2026-05-01T08:00:00.000Z', -71), (1, '2026-05-02T08:00:00.000Z', -1)")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("stary"));
    Rejestr r;
    QVERIFY2(r.otworz(adres), qPrintable(r.blad()));
    QCOMPARE(r.wersjaSchematu(), SchematRejestru::kWersja);
    const QVector<WpisWizyty> h = r.wizytyObiektu(QStringLiteral("Apteka"));
    QCOMPARE(h.size(), 2);
    QCOMPARE(h.at(1).sygnal, std::optional<int>(-71));
    QCOMPARE(h.at(0).sygnal, std::optional<int>());
}

// Forgetting a site takes the visits its transmitter had under no site (the
// recipients' numbers were there too), says what went, and leaves others'.
void TestRejestr::zapomnijBezObiektu()
{
    QFETCH(QString, baza);
    Rejestr r;
    QVERIFY2(r.otworz(bazy.nowy(baza)), qPrintable(r.blad()));
    const QString nr = QStringLiteral("356938035643809");
    const QString inny = QStringLiteral("490154203237518");
    QVERIFY(r.zapiszWizyte(wizyta(QString(), nr, konfiguracja(QStringLiteral("48601602603")))) > 0);
    QVERIFY(r.zapiszWizyte(wizyta(QString(), nr, konfiguracja(QStringLiteral("48601602604")))) > 0);
    QVERIFY(r.zapiszWizyte(
                wizyta(QStringLiteral("Apteka"), nr, konfiguracja(QStringLiteral("48601602605")))) > 0);
    const qint64 obca = r.zapiszWizyte(wizyta(QString(), inny, konfiguracja(QStringLiteral("48700800900"))));
    QVERIFY(obca > 0);

    Rejestr::Zapomniane z;
    QVERIFY2(r.zapomnij(QStringLiteral("Apteka"), &z), qPrintable(r.blad()));
    QCOMPARE(z.wizyty, 1);
    QCOMPARE(z.wizytyBezObiektu, 2);
    QCOMPARE(z.nadajniki, QStringList{nr});
    QVERIFY(z.usunieteZDziennika);
    // The transmitter's latest visit would otherwise be a site-less one, and
    // the search would find its numbers.
    QVERIFY(r.obiekty(QStringLiteral("601602")).isEmpty());
    // Another transmitter's site-less visit stays, and so does the transmitter.
    QCOMPARE(r.wizyta(obca).id, obca);
    QCOMPARE(r.obiekty(QStringLiteral("700800900")).size(), 1);
    QCOMPARE(r.obiekty(nr).size(), 1);
}

// Another program reading the file holds the deleted rows in the
// write-ahead log: forgetting says so, at once, instead of waiting and
// calling it done.
void TestRejestr::zapomnijZCzytelnikiem()
{
    const AdresRejestru adres = bazy.nowy(QStringLiteral("sqlite"));
    Rejestr r;
    QVERIFY2(r.otworz(adres), qPrintable(r.blad()));
    QVERIFY(r.zapiszWizyte(wizyta(QStringLiteral("Apteka"), QString(),
                                  konfiguracja(QStringLiteral("48601602603")))) > 0);
    QSqlDatabase czytelnik =
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("czytelnik"));
    czytelnik.setDatabaseName(adres.sciezka());
    QVERIFY(czytelnik.open());
    {
        QSqlQuery q(czytelnik);
        QVERIFY(q.exec(QStringLiteral("BEGIN")));
        QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM wizyty")) && q.next());
        QElapsedTimer zegar;
        zegar.start();
        Rejestr::Zapomniane z;
        QVERIFY2(r.zapomnij(QStringLiteral("Apteka"), &z), qPrintable(r.blad()));
        QVERIFY(!z.usunieteZDziennika);
        QVERIFY2(zegar.elapsed() < 10000, qPrintable(QString::number(zegar.elapsed())));
        QVERIFY(q.exec(QStringLiteral("COMMIT")));
    }
    czytelnik.close();
    czytelnik = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("czytelnik"));
    // With the reader gone, forgetting finds the log empty.
    QVERIFY(r.zapiszWizyte(
                wizyta(QStringLiteral("Sklep"), QString(), konfiguracja(QStringLiteral("48700")))) > 0);
    Rejestr::Zapomniane z;
    QVERIFY(r.zapomnij(QStringLiteral("Sklep"), &z));
    QVERIFY(z.usunieteZDziennika);
}

// The tool's own changes outside the profile's fields, recorded as writes:
// after switching the application off (the configuration wiped) the next
// read of the factory state is no drift, and secrets are never stored.
void TestRejestr::wlasneZmianyToNieDryf()
{
    QFETCH(QString, baza);
    Rejestr r;
    QVERIFY2(r.otworz(bazy.nowy(baza)), qPrintable(r.blad()));
    const QString nr = QStringLiteral("356938035643809");
    Wizyta w = wizyta(QStringLiteral("Apteka"), nr,
                      konfiguracja(QStringLiteral("48600100200"), QStringLiteral("Pożar")));
    w.zapisy = {CWizytaPolaczenia::ustawienie(CWizytaPolaczenia::HasloDostepu, QStringLiteral("nowe7"), true,
                                              QStringLiteral("OK")),
                CWizytaPolaczenia::ustawienie(CWizytaPolaczenia::Pin, QStringLiteral("4321"), true,
                                              QStringLiteral("OK")),
                CWizytaPolaczenia::ustawienie(CWizytaPolaczenia::JezykSms, QStringLiteral("polski"), true,
                                              QStringLiteral("OK")),
                CWizytaPolaczenia::usuniecieKonfiguracji(true, QStringLiteral("OK"))};
    const qint64 id = r.zapiszWizyte(w);
    QVERIFY2(id > 0, qPrintable(r.blad()));
    const QByteArray fabryczna = CWizytaPolaczenia::konfiguracja(DaneKonfiguracji());
    const DryfKonfiguracji d = r.dryf(nr, fabryczna);
    QVERIFY(d.znany);
    QVERIFY2(!d.zmieniona, qPrintable(QString::number(d.roznice.size())));
    const WpisWizyty zapisana = r.wizyta(id);
    QCOMPARE(zapisana.zapisy.size(), 4);
    const QString wszystko =
        QString::fromUtf8(QJsonDocument(EksportRejestru::historiaJson({zapisana})).toJson());
    QVERIFY(!wszystko.contains(QLatin1String("nowe7")));
    QVERIFY(!wszystko.contains(QLatin1String("4321")));
    QVERIFY(wszystko.contains(QLatin1String("polski")));

    // A wipe that was not confirmed leaves the state as read.
    w.zapisy = {CWizytaPolaczenia::usuniecieKonfiguracji(false, QStringLiteral("bez odpowiedzi"))};
    QVERIFY(r.zapiszWizyte(w) > 0);
    QVERIFY(r.dryf(nr, fabryczna).zmieniona);
    QVERIFY(!r.dryf(nr, w.konfiguracja).zmieniona);
}

// A visit the register refused is kept with what followed it, said once,
// and stored when the register can take it: nothing is dropped.
void TestRejestr::rejestratorPonawia()
{
    QFETCH(QString, baza);
    AdresRejestru adres;
    std::function<void()> napraw;
    const QString przeszkoda = bazy.folder() + QStringLiteral("/przeszkoda-%1").arg(baza);
    if (baza == QLatin1String("sqlite")) {
        // Its folder's place is taken by a file, until the file goes.
        QFile plik(przeszkoda);
        QVERIFY(plik.open(QIODevice::WriteOnly));
        plik.close();
        adres = AdresRejestru::plik(przeszkoda + QStringLiteral("/rejestr.sqlite"));
        napraw = [przeszkoda] { QFile::remove(przeszkoda); };
    } else {
        // A database not made yet.
        QString blad;
        QVERIFY(AdresRejestru::zTekstu(
            QStringLiteral("postgresql://vrm4@/bponow?host=%1").arg(bazy.serwer().folderGniazda()), &adres,
            &blad));
        napraw = [this] {
            QVERIFY(bazy.serwer().sql(QStringLiteral("postgres"), QStringLiteral("CREATE DATABASE bponow")));
        };
    }
    const QString nr = QStringLiteral("356938035643809");
    {
        RejestratorWizyt rej(adres);
        QSignalSpy blad(&rej, &RejestratorWizyt::blad);
        const quint64 t =
            rej.rozpocznij(wizyta(QStringLiteral("Apteka"), nr, konfiguracja(QStringLiteral("48600"))));
        rej.dopiszZapis(t, {QStringLiteral("recipients[1].number"), QStringLiteral("\"+48600\""),
                            QStringLiteral("\"+48700\""), true, QStringLiteral("OK")});
        rej.dopiszRaport(t, {QStringLiteral("raport.html"), QDateTime::currentDateTimeUtc()});
        QVERIFY(rej.zaczekaj());
        QCOMPARE(rej.zaleglosci().wizyty, 1);
        QVERIFY(rej.zaleglosci().rodzaj != RodzajBleduRejestru::Brak);
        QTRY_COMPARE(blad.size(), 1);
        napraw();
        rej.ponow();
        QVERIFY(rej.zaczekaj());
        QCOMPARE(rej.zaleglosci().wizyty, 0);
        // A later visit after the recovery is stored too, and nothing is said again.
        rej.rozpocznij(wizyta(QStringLiteral("Apteka"), nr, konfiguracja(QStringLiteral("48700"))));
        QVERIFY(rej.zaczekaj());
        QCOMPARE(blad.size(), 1);
    }
    Rejestr r;
    QVERIFY2(r.otworz(adres), qPrintable(r.blad()));
    const QVector<WpisWizyty> h = r.wizytyObiektu(QStringLiteral("Apteka"));
    QCOMPARE(h.size(), 2);
    QCOMPARE(h.at(1).zapisy.size(), 1);
    QCOMPARE(h.at(1).raporty.size(), 1);
    // The write of the kept visit counts: the second visit found no drift.
    QVERIFY(!h.at(0).dryf);
}
