// Register failures by their kind: a folder that cannot be written, a full
// disk, damage past what opening reads, a server gone or read-only. None of
// them is "not a register", and a damaged file takes no write.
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
#include <QtTest>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace wspolne;

namespace
{
// SHA-256 of the file's bytes; empty when it cannot be opened.
QByteArray skrot(const QString &sciezka)
{
    QFile f(sciezka);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// The page size and the first page of a table's tree, read as SQLite keeps them.
bool stronaTabeli(const QString &sciezka, const QString &tabela, qint64 *rozmiar, qint64 *strona)
{
    // Uses its own connection named "strony", removed before returning. `rootpage` is 1-based, so
    // the page begins at byte (page - 1) × page size. For example, page size 4096 and root page 3
    // mean byte offset 8192.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("strony"));
    db.setDatabaseName(sciezka);
    bool ok = db.open();
    if (ok) {
        QSqlQuery q(db);
        // Each query runs only if the previous step succeeded; on failure both outputs are set to
        // 0.
        ok = q.exec(QStringLiteral("PRAGMA page_size")) && q.next();
        *rozmiar = ok ? q.value(0).toLongLong() : 0;
        ok = ok &&
             q.exec(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = '%1'").arg(tabela)) &&
             q.next();
        *strona = ok ? q.value(0).toLongLong() : 0;
    }
    // Closed and released whether or not opening succeeded, so the connection name can be removed.
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("strony"));
    return ok;
}
} // namespace

// Opening reads the list of tables and the version row; a page further in
// damaged is found by the check before the first write, and the file is
// left exactly as it was.
void TestRejestr::uszkodzonyDalej()
{
    const AdresRejestru adres = bazy.nowy(QStringLiteral("sqlite"));
    {
        Rejestr r;
        QVERIFY(r.otworz(adres));
        // Twenty visits are stored, so the `wizyty` table has content to damage.
        for (int i = 0; i < 20; ++i)
            QVERIFY(r.zapiszWizyte(wizyta(QStringLiteral("Obiekt %1").arg(i), QString(),
                                          konfiguracja(QStringLiteral("48600%1").arg(i)))) > 0);
    }
    qint64 rozmiar = 0;
    qint64 strona = 0;
    QVERIFY(stronaTabeli(adres.sciezka(), QStringLiteral("wizyty"), &rozmiar, &strona));
    // Page 1 holds the header and the table list that opening reads, so the damaged page must lie
    // beyond it.
    QVERIFY(strona > 1);
    {
        QFile f(adres.sciezka());
        QVERIFY(f.open(QIODevice::ReadWrite));
        // The whole root page of `wizyty` is filled with one repeated byte.
        QVERIFY(f.seek((strona - 1) * rozmiar));
        f.write(QByteArray(static_cast<int>(rozmiar), '\x5a'));
    }
    const QByteArray przed = skrot(adres.sciezka());
    Rejestr r;
    // Opening still succeeds, since it reads only page 1 and the version row.
    QVERIFY2(r.otworz(adres), qPrintable(r.blad()));
    // The first write runs the check, is refused with 0, reports `Uszkodzony`, and names the file.
    QCOMPARE(r.zapiszWizyte(wizyta(QStringLiteral("Nowy"), QString(), konfiguracja(QStringLiteral("48")))),
             0);
    QCOMPARE(r.rodzaj(), RodzajBleduRejestru::Uszkodzony);
    QVERIFY2(r.blad().contains(adres.sciezka()), qPrintable(r.blad()));
    // Later writes are refused with the same kind.
    QVERIFY(!r.ustawObiekt(QStringLiteral("Nowy"), QString(), QString()));
    QCOMPARE(r.rodzaj(), RodzajBleduRejestru::Uszkodzony);
    r.zamknij();
    // Closing leaves the damaged file byte for byte as it was.
    QCOMPARE(skrot(adres.sciezka()), przed);
}

// A register whose folder cannot be written (its write-ahead log's index
// cannot be made beside it) is refused as such, not as "not a register".
void TestRejestr::folderTylkoDoOdczytu()
{
    const AdresRejestru adres = bazy.nowy(QStringLiteral("sqlite"));
    {
        Rejestr r;
        QVERIFY(r.otworz(adres));
        QVERIFY(r.zapiszWizyte(
                    wizyta(QStringLiteral("Apteka"), QString(), konfiguracja(QStringLiteral("48")))) > 0);
    }
    const QString folder = QFileInfo(adres.sciezka()).absolutePath();
    QString uzytkownik;
    // Under root, ownership goes to "nobody", as in `plikTylkoDoOdczytu`, so the folder's mode
    // actually binds the child.
    if (::geteuid() == 0) {
        const passwd *pw = ::getpwnam("nobody");
        QVERIFY(pw);
        uzytkownik = QStringLiteral("nobody");
        for (const QString &s : {folder, adres.sciezka()})
            QCOMPARE(::chown(QFile::encodeName(s).constData(), pw->pw_uid, pw->pw_gid), 0);
        QCOMPARE(::chmod(QFile::encodeName(QFileInfo(folder).absolutePath()).constData(), 0755), 0);
    }
    // The folder keeps read and execute but loses write, so nothing new can be created beside the
    // file.
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    std::unique_ptr<QProcess> p(dziecko(QStringLiteral("tylko-odczyt"), adres.sciezka(), uzytkownik,
                                        QFileInfo(folder).absolutePath()));
    QVERIFY(p->waitForFinished(60000));
    // Write access is restored right after the child ends, before any check can return early.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QByteArray odpowiedz = p->readAllStandardOutput();
    const QJsonObject o = QJsonDocument::fromJson(odpowiedz).object();
    // The text to check is the warning when the child opened the register, otherwise the error.
    const QString tekst =
        o.value("otwarty").toBool() ? o.value("uwaga").toString() : o.value("blad").toString();
    QVERIFY2(!tekst.contains(QLatin1String("nie jest rejestrem")), odpowiedz.constData());
    // Neither a "not a register" message nor "readonly" wording may appear, yet the path must.
    QVERIFY2(!tekst.contains(QLatin1String("readonly")), odpowiedz.constData());
    QVERIFY2(tekst.contains(adres.sciezka()), odpowiedz.constData());
    QCOMPARE(o.value("rodzaj").toInt(), static_cast<int>(RodzajBleduRejestru::TylkoDoOdczytu));
}

// A disk with no room left when the register is opened: the index beside
// the file cannot be made. Said as what it is.
void TestRejestr::pelnyDyskPrzyOtwarciu()
{
    const AdresRejestru adres = bazy.nowy(QStringLiteral("sqlite"));
    {
        Rejestr r;
        QVERIFY(r.otworz(adres));
    }
    // In this role the child caps every file at 1 KiB before opening.
    std::unique_ptr<QProcess> p(dziecko(QStringLiteral("pelny-przy-otwarciu"), adres.sciezka()));
    QVERIFY(p->waitForFinished(60000));
    const QByteArray odpowiedz = p->readAllStandardOutput();
    const QJsonObject o = QJsonDocument::fromJson(odpowiedz).object();
    QVERIFY2(!o.value("otwarty").toBool(), odpowiedz.constData());
    QVERIFY2(!o.value("blad").toString().contains(QLatin1String("nie jest rejestrem")),
             odpowiedz.constData());
    // The message must not be a "disk I/O" one either.
    QVERIFY2(!o.value("blad").toString().contains(QLatin1String("disk I/O")), odpowiedz.constData());
    const auto rodzaj = static_cast<RodzajBleduRejestru>(o.value("rodzaj").toInt());
    // Either kind is accepted: unreachable or full.
    QVERIFY2(rodzaj == RodzajBleduRejestru::Nieosiagalny || rodzaj == RodzajBleduRejestru::Pelny,
             odpowiedz.constData());
}

void TestRejestr::rodzajePostgreSQL_data()
{
    QTest::addColumn<QString>("przypadek");
    QTest::addColumn<int>("rodzaj");
    // Each row pairs a setup case with the kind the register must report.
    QTest::newRow("server gone") << QStringLiteral("nieosiagalny")
                                 << static_cast<int>(RodzajBleduRejestru::Nieosiagalny);
    QTest::newRow("read-only database, new")
        << QStringLiteral("tylko-odczyt-nowa") << static_cast<int>(RodzajBleduRejestru::TylkoDoOdczytu);
    QTest::newRow("read-only database, a register")
        << QStringLiteral("tylko-odczyt") << static_cast<int>(RodzajBleduRejestru::TylkoDoOdczytu);
    QTest::newRow("another program's database")
        << QStringLiteral("obca") << static_cast<int>(RodzajBleduRejestru::Obcy);
}

void TestRejestr::rodzajePostgreSQL()
{
    QFETCH(QString, przypadek);
    QFETCH(int, rodzaj);
    // Not const: the unreachable case replaces the address.
    AdresRejestru adres = bazy.nowy(QStringLiteral("postgresql"));
    Rejestr r;
    bool otwarty = false;
    if (przypadek == QLatin1String("nieosiagalny")) {
        QString blad;
        // The socket folder ("host") points under the suite's folder at "brak", and the expected
        // kind is `Nieosiagalny`.
        QVERIFY(AdresRejestru::zTekstu(
            QStringLiteral("postgresql://vrm4@/b1?host=%1/brak").arg(bazy.folder()), &adres, &blad));
    } else if (przypadek == QLatin1String("obca")) {
        QVERIFY(bazy.serwer().sql(adres.baza(), QStringLiteral("CREATE TABLE klienci (nazwa TEXT)")));
    } else {
        // "tylko-odczyt" first creates a register in the database; "tylko-odczyt-nowa" leaves it
        // empty.
        if (przypadek == QLatin1String("tylko-odczyt")) {
            QVERIFY(r.otworz(adres));
            r.zamknij();
        }
        // Set from the "postgres" database. The setting applies to sessions opened afterwards,
        // including the `otworz` below.
        QVERIFY(bazy.serwer().sql(
            QStringLiteral("postgres"),
            QStringLiteral("ALTER DATABASE %1 SET default_transaction_read_only = on").arg(adres.baza())));
    }
    otwarty = r.otworz(adres);
    // An opened register must still refuse a write with 0.
    if (otwarty) {
        QCOMPARE(r.zapiszWizyte(wizyta(QStringLiteral("A"), QString(), konfiguracja(QStringLiteral("48")))),
                 0);
    }
    // The kind is checked whether or not opening succeeded, and the message must name the address
    // description.
    QCOMPARE(static_cast<int>(r.rodzaj()), rodzaj);
    QVERIFY2(r.blad().contains(adres.opis()), qPrintable(r.blad()));
}
