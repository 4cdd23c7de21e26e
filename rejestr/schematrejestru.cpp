#include "schematrejestru.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

QString SchematRejestru::znacznik()
{
    return QStringLiteral("vrm4-rejestr");
}

SchematRejestru::Stan SchematRejestru::rozpoznaj(QSqlDatabase &db, int *wersja, QString *powod,
                                                 QSqlError *blad)
{
    *wersja = 0;
    const bool postgres = db.driverName() == QLatin1String("QPSQL");
    QSqlQuery q(db);
    // Reading the list of tables is the first read of the file: a file that
    // is not SQLite at all, or whose first page is damaged, fails here.
    const QString tabele = postgres ? QStringLiteral("SELECT table_name FROM information_schema.tables "
                                                     "WHERE table_schema = current_schema()")
                                    : QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'");
    if (!q.exec(tabele)) {
        *powod = q.lastError().text();
        if (blad)
            *blad = q.lastError();
        return Uszkodzony;
    }
    QStringList nazwy;
    while (q.next())
        nazwy << q.value(0).toString();
    if (nazwy.isEmpty())
        return Pusty;
    if (!nazwy.contains(QLatin1String("schemat"))) {
        *powod = tr("nie ma w nim tabeli wersji rejestru");
        return Obcy;
    }
    if (!q.exec(QStringLiteral("SELECT aplikacja, wersja FROM schemat"))) {
        *powod = q.lastError().text();
        if (blad)
            *blad = q.lastError();
        return Uszkodzony;
    }
    if (!q.next() || q.value(0).toString() != znacznik()) {
        *powod = tr("jego tabela wersji nie należy do rejestru obiektów");
        return Obcy;
    }
    bool ok = false;
    *wersja = q.value(1).toInt(&ok);
    if (!ok || *wersja < 1) {
        *powod = tr("niepoprawna wersja schematu");
        return Uszkodzony;
    }
    return Rejestr;
}

QStringList SchematRejestru::migracja(int doWersji, bool postgres)
{
    const QString id = postgres ? QStringLiteral("BIGSERIAL PRIMARY KEY")
                                : QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
    // What the site list shows of a site's or transmitter's latest visit, kept
    // beside it: the list then reads two small tables and never the visits.
    const QString ostatnia = QStringLiteral("ostatni_czas TEXT, ostatni_instalator TEXT NOT NULL DEFAULT '', "
                                            "ostatni_dryf INTEGER NOT NULL DEFAULT 0");
    QStringList s;
    switch (doWersji) {
    case 1:
        s << QStringLiteral("CREATE TABLE schemat (aplikacja TEXT NOT NULL, wersja INTEGER NOT NULL)")
          << QStringLiteral("INSERT INTO schemat (aplikacja, wersja) VALUES ('%1', 0)").arg(znacznik())
          // klucz: the name as matched (trimmed, case folded), unique on both databases.
          // szukaj: what a search looks through, kept lower case.
          << QStringLiteral("CREATE TABLE obiekty (id %1, nazwa TEXT NOT NULL, klucz TEXT NOT NULL UNIQUE, "
                            "adres TEXT NOT NULL DEFAULT '', uwagi TEXT NOT NULL DEFAULT '', "
                            "szukaj TEXT NOT NULL DEFAULT '', ostatnia_wizyta BIGINT, %2)")
                 .arg(id, ostatnia)
          << QStringLiteral("CREATE TABLE nadajniki (id %1, numer TEXT NOT NULL UNIQUE, "
                            "obiekt BIGINT REFERENCES obiekty(id) ON DELETE SET NULL, "
                            "szukaj TEXT NOT NULL DEFAULT '', ostatnia_wizyta BIGINT, %2)")
                 .arg(id, ostatnia)
          << QStringLiteral("CREATE INDEX nadajniki_obiekt ON nadajniki (obiekt)")
          << QStringLiteral(
                 "CREATE TABLE przeniesienia (id %1, "
                 "nadajnik BIGINT NOT NULL REFERENCES nadajniki(id) ON DELETE CASCADE, "
                 "z_obiektu BIGINT REFERENCES obiekty(id) ON DELETE SET NULL, "
                 "do_obiektu BIGINT REFERENCES obiekty(id) ON DELETE SET NULL, czas TEXT NOT NULL)")
                 .arg(id)
          << QStringLiteral("CREATE INDEX przeniesienia_nadajnik ON przeniesienia (nadajnik)")
          // The two configurations last: SQLite reads a row's columns in
          // order, and the site list, which needs only the short ones, then
          // never reads the pages the long ones spill into.
          << QStringLiteral(
                 "CREATE TABLE wizyty (id %1, "
                 "obiekt BIGINT REFERENCES obiekty(id) ON DELETE CASCADE, "
                 "nadajnik BIGINT REFERENCES nadajniki(id) ON DELETE SET NULL, "
                 "czas TEXT NOT NULL, instalator TEXT NOT NULL DEFAULT '', "
                 "wersja_narzedzia TEXT NOT NULL DEFAULT '', port TEXT NOT NULL DEFAULT '', "
                 "wersja_aplikacji TEXT NOT NULL DEFAULT '', stan_sim TEXT NOT NULL DEFAULT '', "
                 "sygnal INTEGER NOT NULL DEFAULT -1, dryf INTEGER NOT NULL DEFAULT 0, "
                 "odcisk TEXT NOT NULL DEFAULT '', odcisk_po TEXT NOT NULL DEFAULT '', "
                 "konfiguracja TEXT NOT NULL DEFAULT '', konfiguracja_po TEXT NOT NULL DEFAULT '')")
                 .arg(id)
          << QStringLiteral("CREATE INDEX wizyty_obiekt ON wizyty (obiekt, czas)")
          << QStringLiteral("CREATE INDEX wizyty_nadajnik ON wizyty (nadajnik, id)")
          << QStringLiteral(
                 "CREATE TABLE zapisy (id %1, "
                 "wizyta BIGINT NOT NULL REFERENCES wizyty(id) ON DELETE CASCADE, "
                 "sciezka TEXT NOT NULL, stara TEXT NOT NULL DEFAULT '', nowa TEXT NOT NULL DEFAULT '', "
                 "udany INTEGER NOT NULL DEFAULT 0, wynik TEXT NOT NULL DEFAULT '')")
                 .arg(id)
          << QStringLiteral("CREATE INDEX zapisy_wizyta ON zapisy (wizyta)")
          << QStringLiteral("CREATE TABLE raporty (id %1, "
                            "wizyta BIGINT NOT NULL REFERENCES wizyty(id) ON DELETE CASCADE, "
                            "plik TEXT NOT NULL, czas TEXT NOT NULL)")
                 .arg(id)
          << QStringLiteral("CREATE INDEX raporty_wizyta ON raporty (wizyta)");
        break;
    case 2:
        // A signal level is a real "none" (NULL), not -1: -1 told "not
        // measured" in the first schema, and readers took any negative level
        // (every real one, in dBm) for it. SQLite cannot drop the first
        // column's NOT NULL, so the level moves to a column of its own; the
        // old one stays, unread, for programs of the first schema.
        s << QStringLiteral("ALTER TABLE wizyty ADD COLUMN poziom INTEGER")
          << QStringLiteral("UPDATE wizyty SET poziom = sygnal WHERE sygnal <> -1");
        break;
    default:
        break;
    }
    s << QStringLiteral("UPDATE schemat SET wersja = %1").arg(doWersji);
    return s;
}
