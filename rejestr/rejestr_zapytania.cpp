// Looking things up: the site list and its search, a site's visits, drift,
// and forgetting a site.
#include "rejestr.h"

#include "roznicakonfiguracji.h"
#include "transakcjarejestru.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <algorithm>

namespace
{
// The register's own form, "2026-05-04T10:20:30.123Z", read by position:
// the site list reads ten thousand of them, and the general ISO parser would
// take most of its time.
QDateTime czasZTekstu(const QVariant &v)
{
    // Fast path only when the text has a dash at index 4 and a 'T' at index 10 and is at least 19
    // long. Otherwise a null value gives an invalid QDateTime, and any other text goes through the
    // ISO parser and is turned to UTC.
    const QString t = v.toString();
    if (t.size() < 19 || t.at(4) != QLatin1Char('-') || t.at(10) != QLatin1Char('T'))
        return v.isNull() ? QDateTime() : QDateTime::fromString(t, Qt::ISODateWithMs).toUTC();
    // Reads a field at fixed positions. For "2026-05-04T10:20:30.123Z" the year is at 0–3, month
    // 5–6, day 8–9, hour 11–12, minute 14–15 and second 17–18.
    auto liczba = [&t](int od, int ile) { return QStringView(t).mid(od, ile).toInt(); };
    // The milliseconds are read only when a '.' sits at index 19 and three digits can follow.
    // "…T10:20:30Z" (20 long) gives 0, and "…T10:20:30.123Z" gives 123.
    const int ms = t.size() >= 23 && t.at(19) == QLatin1Char('.') ? liczba(20, 3) : 0;
    // The fast path builds the time directly as UTC.
    return QDateTime(QDate(liczba(0, 4), liczba(5, 2), liczba(8, 2)),
                     QTime(liczba(11, 2), liczba(14, 2), liczba(17, 2), ms), Qt::UTC);
}

// The letters a search finds by their base letter ("lodz" finds "Łódź",
// "Pożar" finds "Pozar"): folded alike in the typed text (here) and in the
// stored search text (by the query), so both databases match the same way.
const QVector<QPair<QString, QString>> &litery()
{
    // Built once on first use. It holds lower-case letters only, so callers must lower the text
    // before folding with it.
    static const QVector<QPair<QString, QString>> l{
        {QStringLiteral("ą"), QStringLiteral("a")}, {QStringLiteral("ć"), QStringLiteral("c")},
        {QStringLiteral("ę"), QStringLiteral("e")}, {QStringLiteral("ł"), QStringLiteral("l")},
        {QStringLiteral("ń"), QStringLiteral("n")}, {QStringLiteral("ó"), QStringLiteral("o")},
        {QStringLiteral("ś"), QStringLiteral("s")}, {QStringLiteral("ź"), QStringLiteral("z")},
        {QStringLiteral("ż"), QStringLiteral("z")}};
    return l;
}

// A stored search text (kept lower case) with the letters folded, as SQL
// that SQLite and PostgreSQL both run.
QString zlozonaKolumna(const QString &kolumna)
{
    // Each of the nine pairs wraps the expression so far. After the first pair, "o.szukaj" becomes
    // "REPLACE(o.szukaj, 'ą', 'a')", and the final SQL is nine nested REPLACE calls.
    QString w = kolumna;
    for (const auto &l : litery())
        w = QStringLiteral("REPLACE(%1, '%2', '%3')").arg(w, l.first, l.second);
    return w;
}

// A LIKE pattern that matches `tekst` anywhere, its own % and _ taken
// literally, lower case and folded as zlozonaKolumna() folds.
QString wzorzecLike(const QString &tekst)
{
    // Lowering comes first so that "Ł" becomes "ł" before the table, which has lower case only,
    // folds it.
    QString t = tekst.toLower();
    for (const auto &l : litery())
        t.replace(l.first, l.second);
    // Backslashes are doubled before % and _ are escaped; otherwise the backslashes added for them
    // would be doubled too. For example, "50%_" becomes "%50\%\_%", read with ESCAPE '\'.
    t.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    t.replace(QLatin1Char('%'), QLatin1String("\\%"));
    t.replace(QLatin1Char('_'), QLatin1String("\\_"));
    return QLatin1Char('%') + t + QLatin1Char('%');
}

// Ends in a space so a WHERE clause can be appended directly. The alias "obiekt" is the site's
// name, not w.obiekt. The LEFT JOINs keep visits with no site or transmitter, whose name and
// number then read as empty.
const QString kPolaWizyty = QStringLiteral(
    "w.id, w.czas, o.nazwa AS obiekt, n.numer, w.instalator, w.wersja_narzedzia, w.port, w.wersja_aplikacji, "
    "w.stan_sim, w.poziom, w.konfiguracja, w.odcisk, w.konfiguracja_po, w.dryf "
    "FROM wizyty w LEFT JOIN obiekty o ON o.id = w.obiekt LEFT JOIN nadajniki n ON n.id = w.nadajnik ");

// The columns of kPolaWizyty by name, looked up once per query.
struct KolumnyWizyty {
    // Indexes are resolved by column name once per result, so wpisZ() does not look up names for
    // every row.
    explicit KolumnyWizyty(const QSqlRecord &r)
        : id(r.indexOf(QStringLiteral("id"))), czas(r.indexOf(QStringLiteral("czas"))),
          obiekt(r.indexOf(QStringLiteral("obiekt"))), numer(r.indexOf(QStringLiteral("numer"))),
          instalator(r.indexOf(QStringLiteral("instalator"))),
          wersjaNarzedzia(r.indexOf(QStringLiteral("wersja_narzedzia"))),
          port(r.indexOf(QStringLiteral("port"))),
          wersjaAplikacji(r.indexOf(QStringLiteral("wersja_aplikacji"))),
          stanSim(r.indexOf(QStringLiteral("stan_sim"))), poziom(r.indexOf(QStringLiteral("poziom"))),
          konfiguracja(r.indexOf(QStringLiteral("konfiguracja"))),
          odcisk(r.indexOf(QStringLiteral("odcisk"))),
          konfiguracjaPo(r.indexOf(QStringLiteral("konfiguracja_po"))),
          dryf(r.indexOf(QStringLiteral("dryf")))
    {
    }
    int id, czas, obiekt, numer, instalator, wersjaNarzedzia, port, wersjaAplikacji, stanSim, poziom,
        konfiguracja, odcisk, konfiguracjaPo, dryf;
};

// Fills one visit from the current row of `q`; it does not read the records or reports, which
// callers add separately.
WpisWizyty wpisZ(const QSqlQuery &q, const KolumnyWizyty &k)
{
    WpisWizyty w;
    w.id = q.value(k.id).toLongLong();
    w.czas = czasZTekstu(q.value(k.czas));
    w.obiekt = q.value(k.obiekt).toString();
    w.numerSeryjny = q.value(k.numer).toString();
    w.instalator = q.value(k.instalator).toString();
    w.wersjaNarzedzia = q.value(k.wersjaNarzedzia).toString();
    w.port = q.value(k.port).toString();
    w.wersjaAplikacji = q.value(k.wersjaAplikacji).toString();
    w.stanSim = q.value(k.stanSim).toString();
    // A null level leaves `sygnal` as the default of WpisWizyty.
    if (!q.value(k.poziom).isNull())
        w.sygnal = q.value(k.poziom).toInt();
    // The configuration is stored as text and returned as its UTF-8 bytes.
    w.konfiguracja = q.value(k.konfiguracja).toString().toUtf8();
    w.odcisk = q.value(k.odcisk).toString();
    w.konfiguracjaPo = q.value(k.konfiguracjaPo).toString().toUtf8();
    w.dryf = q.value(k.dryf).toInt() != 0;
    return w;
}
} // namespace

// Returns one row per site and transmitter pair. A site with no transmitter gives one row with an
// empty number, and transmitters attached to no site come after the UNION ALL with an empty name,
// address and notes.
QVector<WierszObiektu> Rejestr::obiekty(const QString &tekst)
{
    // Blank or whitespace-only text means no filter and no bound values at all.
    const bool filtr = !tekst.trimmed().isEmpty();
    const QString wzorzec = wzorzecLike(tekst.trimmed());
    const QString o = zlozonaKolumna(QStringLiteral("o.szukaj"));
    const QString n = zlozonaKolumna(QStringLiteral("n.szukaj"));
    const QString warunekObiektu =
        filtr ? QStringLiteral("WHERE (%1 LIKE ? ESCAPE '\\' OR %2 LIKE ? ESCAPE '\\') ").arg(o, n)
              : QString();
    // Transmitters with no site can match only on their own search text, since they have no site
    // text.
    const QString warunekNadajnika = filtr ? QStringLiteral("AND %1 LIKE ? ESCAPE '\\' ").arg(n) : QString();
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // From the sites and transmitters alone, which keep what the list shows
    // of their latest visit: the visits themselves are never read here.
    q.prepare(
        QStringLiteral("SELECT o.nazwa, o.adres, o.uwagi, n.numer, "
                       "CASE WHEN n.id IS NULL THEN o.ostatni_czas ELSE n.ostatni_czas END, "
                       "CASE WHEN n.id IS NULL THEN o.ostatni_instalator ELSE n.ostatni_instalator END, "
                       "CASE WHEN n.id IS NULL THEN o.ostatni_dryf ELSE n.ostatni_dryf END "
                       "FROM obiekty o LEFT JOIN nadajniki n ON n.obiekt = o.id ") +
        warunekObiektu +
        QStringLiteral("UNION ALL SELECT '', '', '', n.numer, n.ostatni_czas, n.ostatni_instalator, "
                       "n.ostatni_dryf FROM nadajniki n WHERE n.obiekt IS NULL ") +
        warunekNadajnika);
    // Placeholders are bound by position: the site text, then the transmitter text of the first
    // part, then the transmitter text after UNION ALL.
    if (filtr) {
        q.addBindValue(wzorzec);
        q.addBindValue(wzorzec);
        q.addBindValue(wzorzec);
    }
    QVector<WierszObiektu> wynik;
    // On a failed query the list is empty.
    if (!wykonaj(q))
        return wynik;
    while (q.next()) {
        WierszObiektu w;
        w.obiekt = q.value(0).toString();
        w.adres = q.value(1).toString();
        w.uwagi = q.value(2).toString();
        w.numerSeryjny = q.value(3).toString();
        w.ostatniaWizyta = czasZTekstu(q.value(4));
        w.ostatniInstalator = q.value(5).toString();
        w.dryf = q.value(6).toInt() != 0;
        wynik.append(w);
    }
    // Sorted here, not by the database: both databases then give one order.
    QVector<QPair<QString, int>> klucze;
    klucze.reserve(wynik.size());
    for (int i = 0; i < wynik.size(); ++i)
        klucze.append({kluczNazwy(wynik.at(i).obiekt) + QChar(0) + wynik.at(i).numerSeryjny, i});
    std::sort(klucze.begin(), klucze.end());
    QVector<WierszObiektu> posortowane;
    posortowane.reserve(wynik.size());
    for (const auto &k : qAsConst(klucze))
        posortowane.append(std::move(wynik[k.second]));
    return posortowane;
}

// `znaleziony` may be null. When given, it is set before any query, and a site that is not found
// returns an empty list.
QVector<WpisWizyty> Rejestr::wizytyObiektu(const QString &obiekt, bool *znaleziony)
{
    QVector<WpisWizyty> wynik;
    const qint64 id = idObiektu(obiekt, false);
    if (znaleziony)
        *znaleziony = id > 0;
    if (id <= 0)
        return wynik;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT ") + kPolaWizyty +
              QStringLiteral("WHERE w.obiekt = :obiekt ORDER BY w.czas DESC, w.id DESC"));
    q.bindValue(QStringLiteral(":obiekt"), id);
    if (!wykonaj(q))
        return wynik;
    const KolumnyWizyty k(q.record());
    while (q.next())
        wynik.append(wpisZ(q, k));
    // Records and reports are fetched by two further queries per visit, so N visits cost 2N+1
    // queries.
    for (WpisWizyty &w : wynik) {
        w.zapisy = zapisyWizyty(w.id);
        w.raporty = raportyWizyty(w.id);
    }
    return wynik;
}

// An unknown id or a failed query gives a default WpisWizyty.
WpisWizyty Rejestr::wizyta(qint64 id)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT ") + kPolaWizyty + QStringLiteral("WHERE w.id = :id"));
    q.bindValue(QStringLiteral(":id"), id);
    if (!wykonaj(q) || !q.next())
        return WpisWizyty();
    WpisWizyty w = wpisZ(q, KolumnyWizyty(q.record()));
    w.zapisy = zapisyWizyty(w.id);
    w.raporty = raportyWizyty(w.id);
    return w;
}

QVector<ZapisWizyty> Rejestr::zapisyWizyty(qint64 wizyta)
{
    QVector<ZapisWizyty> wynik;
    QSqlQuery q(db);
    // Ordered by id, so rows come in id order.
    q.prepare(QStringLiteral(
        "SELECT sciezka, stara, nowa, udany, wynik FROM zapisy WHERE wizyta = :wizyta ORDER BY id"));
    q.bindValue(QStringLiteral(":wizyta"), wizyta);
    if (!wykonaj(q))
        return wynik;
    while (q.next())
        wynik.append(ZapisWizyty{
            q.value(QStringLiteral("sciezka")).toString(), q.value(QStringLiteral("stara")).toString(),
            q.value(QStringLiteral("nowa")).toString(), q.value(QStringLiteral("udany")).toInt() != 0,
            q.value(QStringLiteral("wynik")).toString()});
    return wynik;
}

QVector<RaportWizyty> Rejestr::raportyWizyty(qint64 wizyta)
{
    QVector<RaportWizyty> wynik;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT plik, czas FROM raporty WHERE wizyta = :wizyta ORDER BY id"));
    q.bindValue(QStringLiteral(":wizyta"), wizyta);
    if (!wykonaj(q))
        return wynik;
    while (q.next())
        wynik.append(RaportWizyty{q.value(QStringLiteral("plik")).toString(),
                                  czasZTekstu(q.value(QStringLiteral("czas")))});
    return wynik;
}

// Compares the given configuration with what the transmitter's latest visit, highest id, left
// behind. An empty serial, no visit, or a visit without a stored fingerprint gives a default
// DryfKonfiguracji.
DryfKonfiguracji Rejestr::dryf(const QString &numerSeryjny, const QByteArray &konfiguracja)
{
    DryfKonfiguracji d;
    if (numerSeryjny.isEmpty())
        return d;
    QSqlQuery q(db);
    q.prepare(QStringLiteral(
        "SELECT w.id, w.czas, w.konfiguracja_po, w.odcisk_po FROM wizyty w "
        "JOIN nadajniki n ON n.id = w.nadajnik WHERE n.numer = :numer ORDER BY w.id DESC LIMIT 1"));
    q.bindValue(QStringLiteral(":numer"), numerSeryjny);
    if (!wykonaj(q) || !q.next())
        return d;
    const QString odciskPo = q.value(QStringLiteral("odcisk_po")).toString();
    // With no fingerprint stored, the result stays unknown rather than reporting a change.
    if (odciskPo.isEmpty())
        return d;
    d.znany = true;
    d.wizyta = q.value(QStringLiteral("id")).toLongLong();
    d.odKiedy = czasZTekstu(q.value(QStringLiteral("czas")));
    // Only fingerprints are compared. The detailed diff against the stored configuration is
    // computed only when they differ.
    d.zmieniona = odciskPo != odcisk(konfiguracja);
    if (d.zmieniona)
        d.roznice = RoznicaKonfiguracji::porownaj(
            q.value(QStringLiteral("konfiguracja_po")).toString().toUtf8(), konfiguracja);
    return d;
}

bool Rejestr::istniejeObiekt(const QString &nazwa)
{
    // Cleared first, so after this call `ostatniBlad` holds only what the lookup set, if anything.
    ostatniBlad.clear();
    return idObiektu(nazwa, false) > 0;
}

QString Rejestr::obiektNadajnika(const QString &numerSeryjny)
{
    QSqlQuery q(db);
    // The inner JOIN returns an empty string for an unknown transmitter as well as for one
    // attached to no site.
    q.prepare(QStringLiteral(
        "SELECT o.nazwa FROM nadajniki n JOIN obiekty o ON o.id = n.obiekt WHERE n.numer = :numer"));
    q.bindValue(QStringLiteral(":numer"), numerSeryjny);
    if (!wykonaj(q) || !q.next())
        return QString();
    return q.value(QStringLiteral("nazwa")).toString();
}

QVector<PrzeniesienieNadajnika> Rejestr::przeniesienia(const QString &numerSeryjny)
{
    QVector<PrzeniesienieNadajnika> wynik;
    QSqlQuery q(db);
    q.prepare(
        QStringLiteral("SELECT z.nazwa AS z, d.nazwa AS do_, p.czas FROM przeniesienia p JOIN nadajniki n ON "
                       "n.id = p.nadajnik "
                       "LEFT JOIN obiekty z ON z.id = p.z_obiektu LEFT JOIN obiekty d ON d.id = p.do_obiektu "
                       "WHERE n.numer = :numer ORDER BY p.id"));
    q.bindValue(QStringLiteral(":numer"), numerSeryjny);
    if (!wykonaj(q))
        return wynik;
    while (q.next())
        wynik.append({q.value(QStringLiteral("z")).toString(), q.value(QStringLiteral("do_")).toString(),
                      czasZTekstu(q.value(QStringLiteral("czas")))});
    return wynik;
}

QStringList Rejestr::nazwyObiektow()
{
    QStringList wynik;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // Run unprepared, so failures are reported through bladZapytania() rather than wykonaj().
    if (!q.exec(QStringLiteral("SELECT nazwa FROM obiekty"))) {
        bladZapytania(q);
        return wynik;
    }
    while (q.next())
        wynik << q.value(0).toString();
    // Sorted by kluczNazwy() in code, like the site list, instead of by the database.
    std::sort(wynik.begin(), wynik.end(),
              [](const QString &a, const QString &b) { return kluczNazwy(a) < kluczNazwy(b); });
    return wynik;
}

// The ids a query gives in its first column.
static bool idsZapytania(QSqlQuery &q, QVector<qint64> *ids)
{
    // Always true, so it can be chained after wykonaj() with &&.
    while (q.next())
        ids->append(q.value(0).toLongLong());
    return true;
}

// Deletes one site, its visits, and the site-less visits of its transmitters inside one
// transaction. `wynik` is written only on full success.
bool Rejestr::zapomnij(const QString &obiekt, Zapomniane *wynik)
{
    Zapomniane z;
    TransakcjaRejestru t(*this);
    if (!t.rozpoczeta())
        return false;
    const qint64 id = idObiektu(obiekt, false);
    // Zero gets a "no such site" message here. A negative id returns false without adding one.
    if (id <= 0) {
        if (id == 0)
            bladBazy(tr("nie ma obiektu „%1”").arg(obiekt));
        return false;
    }
    // The transmitters that were there or were visited there: their latest
    // visit and search text are taken again from what stays, and their
    // visits recorded under no site (before the site was named, say) hold
    // the same recipients' numbers, so they go too.
    QVector<qint64> nadajniki;
    QSqlQuery q(db);
    q.prepare(
        QStringLiteral("SELECT id FROM nadajniki WHERE obiekt = :obiekt "
                       "UNION SELECT nadajnik FROM wizyty WHERE obiekt = :obiekt AND nadajnik IS NOT NULL"));
    q.bindValue(QStringLiteral(":obiekt"), id);
    // UNION removes duplicates, so a transmitter both attached to the site and visited there is
    // listed once.
    bool ok = wykonaj(q) && idsZapytania(q, &nadajniki);
    QVector<qint64> wizyty; // the site's own visits, then its transmitters' site-less ones
    if (ok) {
        q.prepare(QStringLiteral("SELECT id FROM wizyty WHERE obiekt = :obiekt"));
        q.bindValue(QStringLiteral(":obiekt"), id);
        ok = wykonaj(q) && idsZapytania(q, &wizyty);
        z.wizyty = wizyty.size();
    }
    for (int i = 0; ok && i < nadajniki.size(); ++i) {
        q.prepare(QStringLiteral("SELECT w.id, n.numer FROM wizyty w JOIN nadajniki n ON n.id = w.nadajnik "
                                 "WHERE w.nadajnik = :nadajnik AND w.obiekt IS NULL"));
        q.bindValue(QStringLiteral(":nadajnik"), nadajniki.at(i));
        ok = wykonaj(q);
        while (ok && q.next()) {
            wizyty.append(q.value(QStringLiteral("id")).toLongLong());
            const QString numer = q.value(QStringLiteral("numer")).toString();
            // Numbers are kept once each and only for transmitters that had site-less visits.
            if (!z.nadajniki.contains(numer))
                z.nadajniki << numer;
        }
    }
    z.wizytyBezObiektu = wizyty.size() - z.wizyty;
    // For each visit, the pointers and child rows that refer to it go first and the visit row
    // last, so no kept row points to a deleted visit.
    const QStringList poWizycie{
        QStringLiteral("UPDATE nadajniki SET ostatnia_wizyta = NULL WHERE ostatnia_wizyta = :id"),
        QStringLiteral("UPDATE obiekty SET ostatnia_wizyta = NULL WHERE ostatnia_wizyta = :id"),
        QStringLiteral("DELETE FROM zapisy WHERE wizyta = :id"),
        QStringLiteral("DELETE FROM raporty WHERE wizyta = :id"),
        QStringLiteral("DELETE FROM wizyty WHERE id = :id")};
    for (int i = 0; ok && i < wizyty.size(); ++i) {
        for (int j = 0; ok && j < poWizycie.size(); ++j) {
            q.prepare(poWizycie.at(j));
            q.bindValue(QStringLiteral(":id"), wizyty.at(i));
            ok = wykonaj(q);
        }
    }
    // Transmitters are detached and moves deleted before the site row, because both refer to the
    // site's id.
    const QStringList poObiekcie{
        QStringLiteral("UPDATE nadajniki SET obiekt = NULL, ostatnia_wizyta = NULL WHERE obiekt = :obiekt"),
        QStringLiteral("DELETE FROM przeniesienia WHERE z_obiektu = :obiekt OR do_obiektu = :obiekt"),
        QStringLiteral("DELETE FROM obiekty WHERE id = :obiekt")};
    for (int j = 0; ok && j < poObiekcie.size(); ++j) {
        q.prepare(poObiekcie.at(j));
        q.bindValue(QStringLiteral(":obiekt"), id);
        ok = wykonaj(q);
    }
    // Done last, after every deletion, so each transmitter is rebuilt only from the rows that
    // remain.
    for (int i = 0; ok && i < nadajniki.size(); ++i)
        ok = odswiezNadajnik(nadajniki.at(i));
    // Any failure returns before the commit, so nothing from this call is committed.
    if (!ok || !t.zatwierdz())
        return false;
    // The log is cleared only on SQLite and only after the commit; its result is reported rather
    // than treated as an error.
    if (adresRejestru.czySQLite())
        z.usunieteZDziennika = wyczyscDziennik();
    if (wynik)
        *wynik = z;
    return true;
}

// What was deleted must not linger in the write-ahead log either. Another
// program reading the file keeps its frames there until it lets go; that is
// waited for only briefly, and told, never taken for done.
bool Rejestr::wyczyscDziennik()
{
    QSqlQuery q(db);
    // The current timeout is read so it can be restored; if it cannot be read, 0 is restored.
    const int czas = q.exec(QStringLiteral("PRAGMA busy_timeout")) && q.next() ? q.value(0).toInt() : 0;
    q.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(kCzasCheckpointuMs));
    // The checkpoint's row gives a busy flag, the frames in the log, and the frames checkpointed.
    // The log counts as cleared only when it was not busy and every frame was checkpointed.
    const bool zrobiony = q.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")) && q.next() &&
                          q.value(0).toInt() == 0 && q.value(1).toInt() == q.value(2).toInt();
    // The checkpoint statement is finished before the old timeout is restored on the same query.
    q.finish();
    q.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(czas));
    return zrobiony;
}
