#include "rejestr.h"

#include "plikwlasny.h"
#include "schematrejestru.h"

#include <QAtomicInt>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
QAtomicInt licznikPolaczen;

// Long enough for a window and a CLI run that store a visit at the same
// moment: each transaction is short, so the second waits milliseconds.
constexpr int kCzasZajetosciMs = 15000;
// The longest statement the register runs (the whole site list of a large
// firm) takes a fraction of a second; past this the server has a problem.
constexpr int kCzasZapytaniaMs = 30000;

} // namespace

Rejestr::Rejestr()
    : nazwaPolaczenia(QStringLiteral("vrm4-rejestr-%1").arg(licznikPolaczen.fetchAndAddRelaxed(1)))
{
}

Rejestr::~Rejestr()
{
    zamknij();
}

bool Rejestr::otwarty() const
{
    return db.isValid() && db.isOpen();
}

void Rejestr::zamknij()
{
    if (db.isValid()) {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(nazwaPolaczenia);
    }
    doOdczytu = false;
    wersja = 0;
}

bool Rejestr::wykonaj(QSqlQuery &zapytanie)
{
    return zapytanie.exec() || bladZapytania(zapytanie);
}

bool Rejestr::poczatek()
{
    if (doOdczytu)
        return bladBazy(uwagaOtwarcia.isEmpty() ? tr("otwarty tylko do odczytu") : uwagaOtwarcia,
                        rodzajUwagi);
    if (!sprawdzSpojnosc())
        return false;
    QSqlQuery q(db);
    return q.exec(db.driverName() == QLatin1String("QSQLITE") ? QStringLiteral("BEGIN IMMEDIATE")
                                                              : QStringLiteral("BEGIN")) ||
           bladZapytania(q);
}

// A failed COMMIT leaves the transaction to its owner, who rolls it back once.
bool Rejestr::zatwierdz()
{
    QSqlQuery q(db);
    return q.exec(QStringLiteral("COMMIT")) || bladZapytania(q);
}

void Rejestr::wycofaj()
{
    QSqlQuery q(db);
    q.exec(QStringLiteral("ROLLBACK"));
}

bool Rejestr::otworz(const AdresRejestru &adres)
{
    zamknij();
    adresRejestru = adres;
    ostatniBlad.clear();
    rodzajBledu = RodzajBleduRejestru::Brak;
    uwagaOtwarcia.clear();
    rodzajUwagi = RodzajBleduRejestru::Brak;
    spojnoscSprawdzona = false;
    const bool otwarto = adres.czySQLite() ? otworzSQLite() : otworzPostgreSQL();
    if (!otwarto || !sprawdzIUaktualnij())
        return false;
    // An older copy made wider (restored from a backup, say) is narrowed
    // once it is known to be a register: a foreign file is left as it was.
    if (adres.czySQLite() && !doOdczytu)
        PlikWlasny::zawez(adres.sciezka());
    return true;
}

bool Rejestr::otworzSQLite()
{
    const QString sciezka = adresRejestru.sciezka();
    const QString folder = QFileInfo(sciezka).absolutePath();
    QString powod;
    if (!PlikWlasny::przygotujFolder(folder, &powod))
        return odmowa(tr("rejestr %1: %2").arg(sciezka, powod));
    struct stat st;
    const QByteArray nazwa = QFile::encodeName(sciezka);
    if (::lstat(nazwa.constData(), &st) != 0) {
        // First use: the file is made owner-only before SQLite ever sees it.
        QFile plik;
        bool istnial = false;
        if (!PlikWlasny::utworz(plik, sciezka, &powod, &istnial) && !istnial)
            return odmowa(tr("rejestr %1").arg(powod));
        plik.close();
    } else if (!S_ISREG(st.st_mode)) {
        return odmowa(tr("rejestr %1: to nie jest zwykły plik").arg(sciezka));
    } else if (st.st_uid != ::geteuid()) {
        return odmowa(tr("rejestr %1: plik należy do innego użytkownika").arg(sciezka));
    }
    // SQLite needs to write the file and its folder (the write-ahead log
    // lives beside it); otherwise the register is only read.
    const bool zapisywalny =
        ::access(nazwa.constData(), W_OK) == 0 && ::access(QFile::encodeName(folder).constData(), W_OK) == 0;
    db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nazwaPolaczenia);
    db.setDatabaseName(sciezka);
    QString opcje = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kCzasZajetosciMs);
    if (!zapisywalny) {
        opcje += QStringLiteral(";QSQLITE_OPEN_READONLY");
        doOdczytu = true;
        rodzajUwagi = RodzajBleduRejestru::TylkoDoOdczytu;
        uwagaOtwarcia = tr("rejestr %1 jest tylko do odczytu: wizyty nie są zapisywane").arg(sciezka);
    }
    db.setConnectOptions(opcje);
    if (!db.open())
        return odmowa(tr("rejestr %1: %2").arg(sciezka, tekstBledu(db.lastError())),
                      rodzajZ(db.lastError(), true));
    return true;
}

bool Rejestr::otworzPostgreSQL()
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
        return odmowa(
            tr("rejestr %1: brak sterownika PostgreSQL (pakiet libqt5sql5-psql lub libqt6sql6-psql)")
                .arg(adresRejestru.opis()));
    db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), nazwaPolaczenia);
    db.setHostName(adresRejestru.host());
    if (adresRejestru.port() > 0)
        db.setPort(adresRejestru.port());
    db.setDatabaseName(adresRejestru.baza());
    db.setUserName(adresRejestru.uzytkownik());
    // A server that stops answering must not hold the register for ever:
    // the connection attempt, every statement and every wait for another
    // writer's lock are bounded, and a peer gone silent over TCP is noticed
    // by keepalives (a Unix socket has none, nor needs them).
    QStringList opcje = adresRejestru.opcje().split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (!adresRejestru.opcje().contains(QLatin1String("connect_timeout=")))
        opcje << QStringLiteral("connect_timeout=%1").arg(AdresRejestru::kCzasPolaczeniaS);
    opcje << QStringLiteral("keepalives=1") << QStringLiteral("keepalives_idle=30")
          << QStringLiteral("keepalives_interval=10") << QStringLiteral("keepalives_count=3")
          << QStringLiteral("options='-c statement_timeout=%1 -c lock_timeout=%2'")
                 .arg(kCzasZapytaniaMs)
                 .arg(kCzasZajetosciMs);
    db.setConnectOptions(opcje.join(QLatin1Char(';')));
    if (!db.open())
        return odmowa(tr("rejestr %1: %2").arg(adresRejestru.opis(), tekstBledu(db.lastError())),
                      rodzajZ(db.lastError(), false));
    return true;
}

bool Rejestr::sprawdzIUaktualnij()
{
    const bool postgres = !adresRejestru.czySQLite();
    QString powod;
    QSqlError bladOdczytu;
    SchematRejestru::Stan stan = SchematRejestru::rozpoznaj(db, &wersja, &powod, &bladOdczytu);
    const QString opis = adresRejestru.opis();
    // A read that failed for a reason of its own (a folder that cannot be
    // written, a full disk, an I/O error, a server gone) says that reason:
    // the file may be a sound register.
    const RodzajBleduRejestru rodzajOdczytu = rodzajZ(bladOdczytu, !postgres);
    if (bladOdczytu.isValid() && rodzajOdczytu != RodzajBleduRejestru::Uszkodzony &&
        rodzajOdczytu != RodzajBleduRejestru::Inny)
        return odmowa(tr("rejestr %1: %2").arg(opis, tekstBledu(bladOdczytu)), rodzajOdczytu);
    if (stan == SchematRejestru::Uszkodzony)
        return odmowa(tr("%1 nie jest rejestrem obiektów albo jest uszkodzony (%2); nie został zmieniony")
                          .arg(opis, powod),
                      RodzajBleduRejestru::Uszkodzony);
    if (stan == SchematRejestru::Obcy)
        return odmowa(tr("%1 nie jest rejestrem obiektów (%2); nie został zmieniony").arg(opis, powod),
                      RodzajBleduRejestru::Obcy);
    if (stan == SchematRejestru::Rejestr && wersja > SchematRejestru::kWersja) {
        doOdczytu = true;
        rodzajUwagi = RodzajBleduRejestru::NowszySchemat;
        uwagaOtwarcia =
            tr("rejestr %1 ma schemat w wersji %2, nowszej niż ten program (%3): otwarty tylko do "
               "odczytu, wizyty nie są zapisywane")
                .arg(opis)
                .arg(wersja)
                .arg(SchematRejestru::kWersja);
    }
    QSqlQuery q(db);
    if (!postgres) {
        q.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(kCzasZajetosciMs));
        q.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
        // Forgetting a site must erase its numbers, not leave them in free pages.
        q.exec(QStringLiteral("PRAGMA secure_delete = ON"));
        // The site list and the search read every site and transmitter row:
        // 16 MiB keeps them in memory (SQLite's default is 2 MiB).
        q.exec(QStringLiteral("PRAGMA cache_size = -16384"));
    }
    if (doOdczytu) {
        q.exec(postgres ? QStringLiteral("SET default_transaction_read_only = on")
                        : QStringLiteral("PRAGMA query_only = ON"));
        if (stan == SchematRejestru::Pusty)
            return odmowa(uwagaOtwarcia, rodzajUwagi);
        return true;
    }
    if (!postgres) {
        // Switching a new file to write-ahead logging takes the file for a
        // moment, and SQLite answers a second program doing the same at that
        // moment "locked" at once, without its busy time-out: wait it out here.
        QElapsedTimer zegar;
        zegar.start();
        bool wal = false;
        while (!(wal = q.exec(QStringLiteral("PRAGMA journal_mode = WAL")) && q.next()) &&
               (q.lastError().nativeErrorCode() == QLatin1String("5") ||
                q.lastError().nativeErrorCode() == QLatin1String("6")) &&
               zegar.elapsed() < kCzasZajetosciMs)
            QThread::msleep(10);
        if (!wal)
            return odmowa(tr("rejestr %1: %2").arg(opis, tekstBledu(q.lastError())),
                          rodzajZ(q.lastError(), true));
        q.finish();
    }
    if (stan == SchematRejestru::Rejestr && wersja == SchematRejestru::kWersja)
        return true;
    return migruj();
}

QString Rejestr::kluczNazwy(const QString &nazwa)
{
    return nazwa.trimmed().toCaseFolded();
}

QByteArray Rejestr::kanoniczny(const QByteArray &konfiguracja)
{
    const QJsonDocument d = QJsonDocument::fromJson(konfiguracja);
    if (d.isNull())
        return QByteArray();
    // QJsonObject keeps its keys sorted, so the compact form is canonical.
    return d.toJson(QJsonDocument::Compact);
}

QString Rejestr::odcisk(const QByteArray &konfiguracja)
{
    const QByteArray k = kanoniczny(konfiguracja);
    if (k.isEmpty())
        return QString();
    return QString::fromLatin1(QCryptographicHash::hash(k, QCryptographicHash::Sha256).toHex());
}
