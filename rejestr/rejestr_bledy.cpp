// Errors by their kind: what the database answered, named in the register's
// own words, and the integrity check before the first write.
#include "rejestr.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace
{
// A database's own messages may run over several lines (libpq's do): one
// line each, for the status log and standard error.
QString jednaLinia(const QString &tekst)
{
    QString t = tekst.trimmed();
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t;
}

// SQLite's primary result codes; an extended code carries one in its low byte.
enum KodSQLite {
    SQLiteZajety = 5,
    SQLiteZablokowany = 6,
    SQLiteTylkoDoOdczytu = 8,
    SQLiteWeWy = 10,
    SQLiteUszkodzony = 11,
    SQLitePelny = 13,
    SQLiteNieOtwarty = 14,
    SQLiteNieBaza = 26,
};

RodzajBleduRejestru rodzajSQLite(const QString &natywny)
{
    bool ok = false;
    const int kod = natywny.toInt(&ok);
    if (!ok)
        return RodzajBleduRejestru::Inny;
    switch (kod & 0xff) {
    case SQLiteZajety:
        return RodzajBleduRejestru::Zajety;
    case SQLiteZablokowany:
        return RodzajBleduRejestru::Zablokowany;
    case SQLiteTylkoDoOdczytu:
        return RodzajBleduRejestru::TylkoDoOdczytu;
    case SQLiteWeWy:
    case SQLiteNieOtwarty:
        return RodzajBleduRejestru::Nieosiagalny;
    case SQLiteUszkodzony:
    case SQLiteNieBaza:
        return RodzajBleduRejestru::Uszkodzony;
    case SQLitePelny:
        return RodzajBleduRejestru::Pelny;
    default:
        return RodzajBleduRejestru::Inny;
    }
}

// PostgreSQL's SQLSTATE, by class where the class says enough.
RodzajBleduRejestru rodzajPostgreSQL(const QString &stan, QSqlError::ErrorType typ)
{
    if (stan == QLatin1String("40P01") || stan == QLatin1String("40001"))
        return RodzajBleduRejestru::Zajety;
    if (stan == QLatin1String("55P03"))
        return RodzajBleduRejestru::Zablokowany;
    if (stan == QLatin1String("25006"))
        return RodzajBleduRejestru::TylkoDoOdczytu;
    if (stan == QLatin1String("53100"))
        return RodzajBleduRejestru::Pelny;
    if (stan.startsWith(QLatin1String("XX")))
        return RodzajBleduRejestru::Uszkodzony;
    // No SQLSTATE at all: libpq lost (or never had) the server.
    if (stan.startsWith(QLatin1String("08")) || stan.startsWith(QLatin1String("57P")) ||
        (stan.isEmpty() && typ == QSqlError::ConnectionError) || stan.isEmpty())
        return RodzajBleduRejestru::Nieosiagalny;
    return RodzajBleduRejestru::Inny;
}
} // namespace

RodzajBleduRejestru Rejestr::rodzajZ(const QSqlError &blad, bool sqlite)
{
    return sqlite ? rodzajSQLite(blad.nativeErrorCode())
                  : rodzajPostgreSQL(blad.nativeErrorCode(), blad.type());
}

QString Rejestr::opisRodzaju(RodzajBleduRejestru rodzaj)
{
    switch (rodzaj) {
    case RodzajBleduRejestru::Zajety:
        return tr("zajęty przez inny zapis");
    case RodzajBleduRejestru::Zablokowany:
        return tr("zablokowany przez inny program");
    case RodzajBleduRejestru::TylkoDoOdczytu:
        return tr("nie można w nim zapisywać (plik, folder albo baza tylko do odczytu)");
    case RodzajBleduRejestru::Pelny:
        return tr("brak miejsca na dysku");
    case RodzajBleduRejestru::Uszkodzony:
        return tr("uszkodzony");
    case RodzajBleduRejestru::Obcy:
        return tr("to nie jest rejestr obiektów");
    case RodzajBleduRejestru::NowszySchemat:
        return tr("zapisany przez nowszy program");
    case RodzajBleduRejestru::Nieosiagalny:
        return tr("nieosiągalny (błąd odczytu lub zapisu albo brak połączenia)");
    case RodzajBleduRejestru::Brak:
    case RodzajBleduRejestru::Inny:
        break;
    }
    return QString();
}

QString Rejestr::tekstBledu(const QSqlError &blad) const
{
    const RodzajBleduRejestru r = rodzajZ(blad, adresRejestru.czySQLite());
    // SQLite's words add nothing to a kind it names exactly; PostgreSQL's
    // (the server's reason for a lost connection, say) and anything
    // unclassified are kept.
    const QString wlasny = opisRodzaju(r);
    if (wlasny.isEmpty())
        return blad.text();
    if (!adresRejestru.czySQLite())
        return QStringLiteral("%1 (%2)").arg(wlasny, blad.text());
    if (r == RodzajBleduRejestru::Nieosiagalny)
        return tr("błąd odczytu lub zapisu pliku (dysk pełny, odłączony albo uszkodzony)");
    return wlasny;
}

bool Rejestr::odmowa(const QString &powod, RodzajBleduRejestru rodzaj)
{
    ostatniBlad = jednaLinia(powod);
    rodzajBledu = rodzaj;
    zamknij();
    return false;
}

bool Rejestr::bladZapytania(const QSqlQuery &zapytanie)
{
    // Two writers at once: PostgreSQL ends one of them on a deadlock or a
    // serialization failure (SQLSTATE 40P01, 40001), SQLite answers busy or
    // locked (5, 6) once its time-out has passed. Each is expected of a
    // shared database and cured by running the transaction again.
    const QSqlError e = zapytanie.lastError();
    const QString kod = e.nativeErrorCode();
    bladPrzejsciowy = adresRejestru.czySQLite()
                          ? (kod == QLatin1String("5") || kod == QLatin1String("6"))
                          : (kod == QLatin1String("40P01") || kod == QLatin1String("40001"));
    rodzajBledu = rodzajZ(e, adresRejestru.czySQLite());
    ostatniBlad = jednaLinia(tr("rejestr %1: %2").arg(adresRejestru.opis(), tekstBledu(e)));
    return false;
}

bool Rejestr::bladBazy(const QString &co, RodzajBleduRejestru rodzaj)
{
    ostatniBlad = tr("rejestr %1: %2").arg(adresRejestru.opis(), co);
    rodzajBledu = rodzaj;
    return false;
}

// Opening reads only the first pages; a file damaged further in would take
// a write into pages SQLite cannot read. Checked once per opening, before
// the first write, and never written into when damaged.
bool Rejestr::sprawdzSpojnosc()
{
    if (spojnoscSprawdzona || !adresRejestru.czySQLite())
        return true;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("PRAGMA quick_check")))
        return bladZapytania(q);
    QStringList uwagi;
    while (q.next() && uwagi.size() < 3)
        uwagi << q.value(0).toString();
    if (!uwagi.isEmpty() && uwagi != QStringList{QStringLiteral("ok")})
        return bladBazy(tr("plik jest uszkodzony (%1); nic nie zostało w nim zapisane")
                            .arg(uwagi.join(QLatin1String("; "))),
                        RodzajBleduRejestru::Uszkodzony);
    spojnoscSprawdzona = true;
    return true;
}
