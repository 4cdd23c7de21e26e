// Two writers at once, a writer killed mid-way, and registers that are not
// (or no longer) what the program expects.
#include "tst_rejestr.h"

#include "rejestr.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace wspolne;

namespace
{
// The child is given its register as text: a SQLite register by its file path, any other by its
// description, which `dzieckoRejestru` parses back with `AdresRejestru::zTekstu`.
QString tekstAdresu(const AdresRejestru &a)
{
    return a.czySQLite() ? a.sciezka() : a.opis();
}

// SHA-256 of the whole file, so a single changed byte shows. A file that cannot be opened gives an
// empty array, and two unreadable files would then compare equal.
QByteArray skrotPliku(const QString &sciezka)
{
    QFile f(sciezka);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Object names cycle through seven values ("Obiekt 0" to "Obiekt 6") and transmitters through
// five. For example, n = 12 gives "Obiekt 5", transmitter "35693803564" + "0002", and a
// configuration with number "4860012".
Wizyta wizytaZZapisami(int n)
{
    Wizyta w = wizyta(QStringLiteral("Obiekt %1").arg(n % 7),
                      QStringLiteral("35693803564%1").arg(n % 5, 4, 10, QLatin1Char('0')),
                      konfiguracja(QStringLiteral("48600%1").arg(n), QStringLiteral("Tekst %1").arg(n)));
    // Exactly two writes and one report, the counts that `sprawdzWizyty` expects of every visit.
    w.zapisy = {{QStringLiteral("recipients[1].number"), QStringLiteral("\"+48600%1\"").arg(n),
                 QStringLiteral("\"+48601%1\"").arg(n), true, QStringLiteral("OK")},
                {QStringLiteral("smsLimit.count"), QStringLiteral("25"), QStringLiteral("30"), true,
                 QStringLiteral("OK")}};
    w.raporty = {{QStringLiteral("raport-%1.html").arg(n), QDateTime()}};
    return w;
}

// Every visit of `ids` is there whole (its two writes and its report), and
// the register holds `razem` visits in all (-1: not counted).
void sprawdzWizyty(Rejestr &r, const QList<qint64> &ids, int razem)
{
    // Each id must come back as a visit with that same id.
    for (qint64 id : ids) {
        const WpisWizyty w = r.wizyta(id);
        QCOMPARE(w.id, id);
        QCOMPARE(w.zapisy.size(), 2);
        QCOMPARE(w.raporty.size(), 1);
    }
    // A count of -1 skips the total, for callers that cannot know how many visits made it in.
    if (razem < 0)
        return;
    // The total is the sum of the visits listed under each object name.
    int jest = 0;
    for (const QString &o : r.nazwyObiektow())
        jest += r.wizytyObiektu(o).size();
    QCOMPARE(jest, razem);
}
} // namespace

// The suite's own program as a child, with a role; its answer on standard
// output. Another user runs a copy in `folder`, since the build tree may be
// closed to it.
QProcess *dziecko(const QString &rola, const QString &adres, const QString &jakoUzytkownik,
                  const QString &folder)
{
    // The caller owns the returned process, which has only been started. Waiting for it and
    // reading its output are left to the caller.
    auto *p = new QProcess;
    const QStringList argumenty{QStringLiteral("--dziecko"), rola, adres};
    // Same user: this very executable runs directly with the child arguments.
    if (jakoUzytkownik.isEmpty()) {
        p->start(QCoreApplication::applicationFilePath(), argumenty);
        return p;
    }
    // Any old copy is removed first, since `QFile::copy` does not overwrite an existing file.
    const QString kopia = folder + QStringLiteral("/dziecko-rejestru");
    QFile::remove(kopia);
    QFile::copy(QCoreApplication::applicationFilePath(), kopia);
    // Owner rwx plus read and execute for others, so the other user can run the copy.
    QFile::setPermissions(kopia, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                     QFileDevice::ReadOther | QFileDevice::ExeOther);
    // Runs as `runuser -u USER -- COPY --dziecko ROLE ADRES`.
    p->start(QStringLiteral("runuser"),
             QStringList{QStringLiteral("-u"), jakoUzytkownik, QStringLiteral("--"), kopia} + argumenty);
    return p;
}

// Exit codes: 3 when the address text cannot be parsed, 2 when a writing role cannot open the
// register, and 0 otherwise, including when a write fails mid-loop.
int dzieckoRejestru(const QString &rola, const QString &tekst)
{
    AdresRejestru adres;
    QString blad;
    if (!AdresRejestru::zTekstu(tekst, &adres, &blad))
        return 3;
    Rejestr r;
    QFile wyjscie;
    // Standard output wrapped in a `QFile`, so answers go out as raw bytes.
    wyjscie.open(stdout, QIODevice::WriteOnly);
    // These two roles answer with one compact JSON object whether or not opening succeeded. The
    // tests read that object instead of exit codes.
    if (rola == QLatin1String("tylko-odczyt") || rola == QLatin1String("pelny-przy-otwarciu")) {
        if (rola == QLatin1String("pelny-przy-otwarciu")) {
            // No file may grow past 1 KiB: the index SQLite makes beside the
            // register (32 KiB) cannot be made, as on a disk with no room.
            signal(SIGXFSZ, SIG_IGN);
            // Soft limit 1024 bytes, hard limit unlimited. With SIGXFSZ ignored, a write past the
            // limit fails with an error instead of ending the process.
            const rlimit limit{1024, RLIM_INFINITY};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        const bool otwarty = r.otworz(adres);
        // An opened register reports the kind of its opening warning; one that failed to open
        // reports the kind of its error.
        const int rodzaj = static_cast<int>(otwarty ? r.rodzajUwagiOtwarcia() : r.rodzaj());
        // When opened, a write is attempted and its id reported. The read-only tests expect that
        // id to be 0, with `blad` set.
        const QJsonObject o{{"otwarty", otwarty},
                            {"tylkoDoOdczytu", r.tylkoDoOdczytu()},
                            {"uwaga", r.uwaga()},
                            {"rodzaj", rodzaj},
                            {"wizyta", otwarty ? r.zapiszWizyte(wizytaZZapisami(1)) : 0},
                            {"blad", r.blad()},
                            {"obiekty", otwarty ? r.obiekty().size() : 0}};
        wyjscie.write(QJsonDocument(o).toJson(QJsonDocument::Compact));
        return 0;
    }
    // The writing roles need an open register; otherwise they print one "blad: " line and exit
    // with 2.
    if (!r.otworz(adres)) {
        wyjscie.write("blad: " + r.blad().toUtf8() + "\n");
        return 2;
    }
    if (rola == QLatin1String("pelny-dysk")) {
        // The file may grow a little, then every write past it fails as on a full disk.
        signal(SIGXFSZ, SIG_IGN);
        // Files may grow to the register's current size plus 96 KiB. For example, a 40 KiB
        // register may reach 136 KiB before writes start failing.
        const rlimit limit{static_cast<rlim_t>(QFileInfo(adres.sciezka()).size() + 96 * 1024), RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Each stored visit's id as soon as its transaction is committed.
    for (int n = 0; n < 100000; ++n) {
        // The loop stops at the first refused write, printing "blad: " and the message.
        // `pelnyDysk` looks for that line.
        const qint64 id = r.zapiszWizyte(wizytaZZapisami(n));
        if (id <= 0) {
            wyjscie.write("blad: " + r.blad().toUtf8() + "\n");
            return 0;
        }
        // Flushed per id, so the parent sees every committed visit before it kills the child.
        wyjscie.write(QByteArray::number(id) + "\n");
        wyjscie.flush();
    }
    return 0;
}

// Both threads open the same fresh register and store the same 40 visits. Afterwards all 80 must
// be whole, and the seven object names must exist once each despite being created concurrently.
void TestRejestr::dwochPiszacych()
{
    QFETCH(QString, baza);
    const AdresRejestru adres = bazy.nowy(baza);
    constexpr int kWizyt = 40;
    // Two threads, each with its connection, as a window and a CLI run: the
    // same sites and transmitters, new ones named by both at once.
    QList<qint64> ids[2];
    // Only the last error of each thread is kept.
    QString bledy[2];
    QThread *watki[2];
    for (int k = 0; k < 2; ++k) {
        // Captures by reference apart from `k`. Each thread owns its own `Rejestr`, and so its own
        // connection.
        watki[k] = QThread::create([&, k] {
            Rejestr r;
            if (!r.otworz(adres)) {
                bledy[k] = r.blad();
                return;
            }
            for (int n = 0; n < kWizyt; ++n) {
                const qint64 id = r.zapiszWizyte(wizytaZZapisami(n));
                // A refused id (0 or less) is still appended, so the final check would fail on it
                // as well as on `bledy`.
                if (id <= 0)
                    bledy[k] = r.blad();
                ids[k].append(id);
            }
        });
        watki[k]->start();
    }
    for (QThread *w : watki) {
        // Up to two minutes per thread.
        QVERIFY(w->wait(120000));
        delete w;
    }
    QVERIFY2(bledy[0].isEmpty(), qPrintable(bledy[0]));
    QVERIFY2(bledy[1].isEmpty(), qPrintable(bledy[1]));
    Rejestr r;
    QVERIFY(r.otworz(adres));
    // 2 × 40 = 80 visits in all, each with its two writes and report.
    sprawdzWizyty(r, ids[0] + ids[1], 2 * kWizyt);
    // Names come from n % 7, so both writers together must yield exactly seven objects, with no
    // duplicates.
    QCOMPARE(r.nazwyObiektow().size(), 7);
}

void TestRejestr::zabityWTrakcie()
{
    QFETCH(QString, baza);
    const AdresRejestru adres = bazy.nowy(baza);
    {
        Rejestr r; // made here, so the child only writes
        QVERIFY2(r.otworz(adres), qPrintable(r.blad()));
    }
    // "zapisuje" is not one of the special roles, so the child just writes visits until killed.
    std::unique_ptr<QProcess> p(dziecko(QStringLiteral("zapisuje"), tekstAdresu(adres)));
    QVERIFY(p->waitForStarted());
    QList<qint64> zapisane;
    QByteArray bufor;
    // Reads until 60 committed ids have been announced, waiting at most 60 s for each chunk and
    // showing the child's stderr on a timeout.
    while (zapisane.size() < 60) {
        QVERIFY2(p->waitForReadyRead(60000), qPrintable(QString::fromUtf8(p->readAllStandardError())));
        bufor += p->readAllStandardOutput();
        // Only complete lines are taken; a partial line stays in `bufor` until the rest arrives.
        while (bufor.contains('\n')) {
            const int koniec = bufor.indexOf('\n');
            const QByteArray linia = bufor.left(koniec);
            bufor.remove(0, koniec + 1);
            QVERIFY2(!linia.startsWith("blad"), linia.constData());
            zapisane.append(linia.toLongLong());
        }
    }
    // Killed in the middle of its next visit.
    ::kill(static_cast<pid_t>(p->processId()), SIGKILL);
    // SIGKILL cannot be caught, so the child gets no chance to finish or roll back its open
    // transaction.
    QVERIFY(p->waitForFinished(30000));

    Rejestr r;
    QVERIFY2(r.otworz(adres), qPrintable(r.blad()));
    // A visit committed just before the kill may not have been announced yet.
    sprawdzWizyty(r, zapisane, -1);
    // Stops here if any announced visit was missing or incomplete.
    if (QTest::currentTestFailed())
        return;
    // After the kill, the register must still accept a new visit.
    QVERIFY2(r.zapiszWizyte(wizytaZZapisami(1)) > 0, qPrintable(r.blad()));
    if (adres.czySQLite()) {
        // A separate named connection checks the SQLite file itself; `integrity_check` answers a
        // single row "ok" when it finds no damage.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("sprawdzenie"));
        db.setDatabaseName(adres.sciezka());
        QVERIFY(db.open());
        {
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next());
            QCOMPARE(q.value(0).toString(), QStringLiteral("ok"));
        }
        // The handle is closed and cleared before `removeDatabase`, which Qt otherwise reports as
        // a connection still in use.
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("sprawdzenie"));
    }
}

void TestRejestr::nowszySchemat()
{
    QFETCH(QString, baza);
    const AdresRejestru adres = bazy.nowy(baza);
    {
        Rejestr r;
        QVERIFY(r.otworz(adres));
        // One visit under "Apteka", to be read back later through the read-only register.
        QVERIFY(r.zapiszWizyte(
                    wizyta(QStringLiteral("Apteka"), QString(), konfiguracja(QStringLiteral("48")))) > 0);
    }
    // A later program's register.
    if (adres.czySQLite()) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("nowszy"));
        db.setDatabaseName(adres.sciezka());
        QVERIFY(db.open());
        {
            QSqlQuery q(db);
            // A schema version above what this program knows. The TRUNCATE checkpoint moves the
            // change from the write-ahead log into the main file and empties the log, so the hash
            // taken next covers it.
            QVERIFY(q.exec(QStringLiteral("UPDATE schemat SET wersja = 99")));
            QVERIFY(q.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")));
        }
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("nowszy"));
    } else {
        // On PostgreSQL the same change goes through the test server's helper.
        QVERIFY2(bazy.serwer().sql(adres.baza(), QStringLiteral("UPDATE schemat SET wersja = 99")),
                 qPrintable(bazy.serwer().blad()));
    }
    // A hash only for SQLite; PostgreSQL is checked by query below.
    const QByteArray przed = adres.czySQLite() ? skrotPliku(adres.sciezka()) : QByteArray();
    {
        Rejestr r;
        QVERIFY2(r.otworz(adres), qPrintable(r.blad()));
        // Opened read-only with a warning that names version 99. Reading still works; storing a
        // visit (0) and forgetting are refused, and the old visit stays.
        QVERIFY(r.tylkoDoOdczytu());
        QVERIFY2(r.uwaga().contains(QLatin1String("99")), qPrintable(r.uwaga()));
        QCOMPARE(r.obiekty().size(), 1);
        QCOMPARE(r.zapiszWizyte(wizyta(QStringLiteral("B"), QString(), konfiguracja(QStringLiteral("48")))),
                 0);
        QVERIFY(!r.blad().isEmpty());
        QVERIFY(!r.zapomnij(QStringLiteral("Apteka")));
        QCOMPARE(r.wizytyObiektu(QStringLiteral("Apteka")).size(), 1);
    }
    // SQLite: the bytes are unchanged. PostgreSQL: the DO block raises an exception, failing
    // `sql()`, if the version or the visit count moved.
    if (adres.czySQLite())
        QCOMPARE(skrotPliku(adres.sciezka()), przed);
    else
        QVERIFY2(bazy.serwer().sql(adres.baza(),
                                   QStringLiteral("DO $$ BEGIN IF (SELECT wersja FROM schemat) <> 99 OR "
                                                  "(SELECT COUNT(*) FROM wizyty) <> 1 THEN RAISE "
                                                  "EXCEPTION 'zmieniony'; END IF; END $$")),
                 qPrintable(bazy.serwer().blad()));
}

// The expected kind is carried as an int so it can be compared with `QTEST`.
void TestRejestr::obcyLubUszkodzony_data()
{
    QTest::addColumn<QString>("rodzaj");
    QTest::addColumn<int>("rodzajBledu");
    const int obcy = static_cast<int>(RodzajBleduRejestru::Obcy);
    const int uszkodzony = static_cast<int>(RodzajBleduRejestru::Uszkodzony);
    QTest::newRow("another program's SQLite database") << QStringLiteral("obca") << obcy;
    QTest::newRow("a register-like table of another program") << QStringLiteral("obcy-schemat") << obcy;
    QTest::newRow("a text file") << QStringLiteral("tekst") << uszkodzony;
    QTest::newRow("a register with its first page damaged") << QStringLiteral("uszkodzony") << uszkodzony;
}

// Builds a file at a SQLite register's path that is not a usable register, then requires opening
// to refuse it without touching anything.
void TestRejestr::obcyLubUszkodzony()
{
    QFETCH(QString, rodzaj);
    const AdresRejestru adres = bazy.nowy(QStringLiteral("sqlite"));
    const QString folder = QFileInfo(adres.sciezka()).absolutePath();
    QVERIFY(QDir().mkpath(folder));
    // The folder is made owner-only before anything is created in it.
    QVERIFY(QFile::setPermissions(folder,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    if (rodzaj == QLatin1String("tekst")) {
        QFile f(adres.sciezka());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Nazwa;Telefon\nApteka;600100200\n");
    } else if (rodzaj == QLatin1String("uszkodzony")) {
        {
            Rejestr r;
            QVERIFY(r.otworz(adres));
            QVERIFY(r.zapiszWizyte(
                        wizyta(QStringLiteral("A"), QString(), konfiguracja(QStringLiteral("48")))) > 0);
        }
        QFile f(adres.sciezka());
        QVERIFY(f.open(QIODevice::ReadWrite));
        f.seek(0);
        f.write(QByteArray(64, '\x5a'));
    } else {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("obca"));
        db.setDatabaseName(adres.sciezka());
        QVERIFY(db.open());
        {
            QSqlQuery q(db);
            // "obca" gets an unrelated table. "obcy-schemat" gets a `schemat` table whose row
            // names another application.
            if (rodzaj == QLatin1String("obca")) {
                QVERIFY(q.exec(QStringLiteral("CREATE TABLE klienci (nazwa TEXT, telefon TEXT)")));
            } else {
                QVERIFY(q.exec(QStringLiteral("CREATE TABLE schemat (aplikacja TEXT, wersja INTEGER)")));
                QVERIFY(q.exec(QStringLiteral("INSERT INTO schemat VALUES ('inny', 1)")));
            }
        }
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("obca"));
    }
    // Group read is set only as a marker; the check below shows the mode survived the failed open.
    QFile::setPermissions(adres.sciezka(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    const QByteArray przed = skrotPliku(adres.sciezka());
    Rejestr r;
    // Refused with a "nie jest rejestrem" message naming the path, the row's kind, and the
    // register left closed.
    QVERIFY(!r.otworz(adres));
    QVERIFY2(r.blad().contains(QLatin1String("nie jest rejestrem")), qPrintable(r.blad()));
    QVERIFY2(r.blad().contains(adres.sciezka()), qPrintable(r.blad()));
    QTEST(static_cast<int>(r.rodzaj()), "rodzajBledu");
    QVERIFY(!r.otwarty());
    // Left exactly as it was: its bytes, its mode, and nothing beside it.
    QCOMPARE(skrotPliku(adres.sciezka()), przed);
    QVERIFY(QFileInfo(adres.sciezka()).permissions() & QFileDevice::ReadGroup);
    // No write-ahead log was created beside the file.
    QVERIFY(!QFile::exists(adres.sciezka() + QStringLiteral("-wal")));
}

// A PostgreSQL database holding only a foreign table must be refused, and no register table may be
// added to it.
void TestRejestr::obcaBazaPostgreSQL()
{
    const AdresRejestru adres = bazy.nowy(QStringLiteral("postgresql"));
    QVERIFY(bazy.serwer().sql(adres.baza(), QStringLiteral("CREATE TABLE klienci (nazwa TEXT)")));
    Rejestr r;
    QVERIFY(!r.otworz(adres));
    QVERIFY2(r.blad().contains(QLatin1String("nie jest rejestrem")), qPrintable(r.blad()));
    // Untouched: no table of the register was made beside the foreign one.
    QVERIFY(!bazy.serwer().sql(adres.baza(), QStringLiteral("SELECT * FROM schemat")));
    QVERIFY(bazy.serwer().sql(adres.baza(), QStringLiteral("SELECT * FROM klienci")));
}

void TestRejestr::plikTylkoDoOdczytu()
{
    const AdresRejestru adres = bazy.nowy(QStringLiteral("sqlite"));
    {
        Rejestr r;
        QVERIFY(r.otworz(adres));
        QVERIFY(r.zapiszWizyte(
                    wizyta(QStringLiteral("Apteka"), QString(), konfiguracja(QStringLiteral("48")))) > 0);
    }
    const QString folder = QFileInfo(adres.sciezka()).absolutePath();
    // Root writes any file whatever its mode: the reader is then "nobody",
    // owning the folder and the file as it would its own.
    QString uzytkownik;
    // Under root, the folder and the file are handed to "nobody", and the child runs as "nobody".
    if (::geteuid() == 0) {
        const passwd *pw = ::getpwnam("nobody");
        QVERIFY(pw);
        uzytkownik = QStringLiteral("nobody");
        for (const QString &s : {folder, adres.sciezka()})
            QCOMPARE(::chown(QFile::encodeName(s).constData(), pw->pw_uid, pw->pw_gid), 0);
        // Their parent becomes 0755 so "nobody" can reach the folder and run the child's copy
        // placed there.
        QCOMPARE(::chmod(QFile::encodeName(QFileInfo(folder).absolutePath()).constData(), 0755), 0);
    }
    // Owner read only: the child opens without write access.
    QVERIFY(QFile::setPermissions(adres.sciezka(), QFileDevice::ReadOwner));
    const QByteArray przed = skrotPliku(adres.sciezka());
    // The child's copy goes into the parent folder, which "nobody" can read.
    std::unique_ptr<QProcess> p(dziecko(QStringLiteral("tylko-odczyt"), adres.sciezka(), uzytkownik,
                                        QFileInfo(folder).absolutePath()));
    QVERIFY(p->waitForFinished(60000));
    const QByteArray odpowiedz = p->readAllStandardOutput();
    const QJsonObject o = QJsonDocument::fromJson(odpowiedz).object();
    QVERIFY2(o.value("otwarty").toBool(), odpowiedz.constData());
    QVERIFY(o.value("tylkoDoOdczytu").toBool());
    QVERIFY2(o.value("uwaga").toString().contains(QLatin1String("tylko do odczytu")), odpowiedz.constData());
    QCOMPARE(o.value("rodzaj").toInt(), static_cast<int>(RodzajBleduRejestru::TylkoDoOdczytu));
    // Opened read-only: the write is refused (id 0) with an error, while reading still finds the
    // one object.
    QCOMPARE(o.value("wizyta").toInt(), 0);
    QVERIFY(!o.value("blad").toString().isEmpty());
    QCOMPARE(o.value("obiekty").toInt(), 1);
    // The file's bytes are unchanged.
    QCOMPARE(skrotPliku(adres.sciezka()), przed);
}

// The child writes until its file-size limit makes writes fail as on a full disk. Every id it
// announced must be whole, and the register must still take visits afterwards.
void TestRejestr::pelnyDysk()
{
    const AdresRejestru adres = bazy.nowy(QStringLiteral("sqlite"));
    {
        Rejestr r;
        QVERIFY(r.otworz(adres));
    }
    std::unique_ptr<QProcess> p(dziecko(QStringLiteral("pelny-dysk"), adres.sciezka()));
    QVERIFY(p->waitForFinished(120000));
    // The child has ended, so its whole output is read at once. Empty lines, such as the one after
    // the last newline, are skipped.
    const QList<QByteArray> linie = p->readAllStandardOutput().split('\n');
    QList<qint64> zapisane;
    QByteArray bladLinia;
    for (const QByteArray &l : linie) {
        if (l.startsWith("blad"))
            bladLinia = l;
        else if (!l.isEmpty())
            zapisane.append(l.toLongLong());
    }
    // At least one visit must have been committed before the limit was hit.
    QVERIFY2(!zapisane.isEmpty(), qPrintable(QString::fromUtf8(bladLinia)));
    // The failure said so, naming the register; every visit stored before it is whole.
    QVERIFY2(bladLinia.contains(QFile::encodeName(adres.sciezka())), bladLinia.constData());
    Rejestr r;
    QVERIFY2(r.otworz(adres), qPrintable(r.blad()));
    // Exactly the announced visits: the failed one left no part of itself behind.
    sprawdzWizyty(r, zapisane, zapisane.size());
    if (QTest::currentTestFailed())
        return;
    // The parent has no size limit, so storing must work again.
    QVERIFY2(r.zapiszWizyte(wizytaZZapisami(1)) > 0, qPrintable(r.blad()));
}
