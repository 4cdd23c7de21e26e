// Looking things up: the site list and its search, a site's visits, drift,
// and forgetting a site.
#include "rejestr.h"

#include "roznicakonfiguracji.h"

#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

namespace
{
// The register's own form, "2026-05-04T10:20:30.123Z", read by position:
// the site list reads ten thousand of them, and the general ISO parser would
// take most of its time.
QDateTime czasZTekstu(const QVariant &v)
{
    const QString t = v.toString();
    if (t.size() < 19 || t.at(4) != QLatin1Char('-') || t.at(10) != QLatin1Char('T'))
        return v.isNull() ? QDateTime() : QDateTime::fromString(t, Qt::ISODateWithMs).toUTC();
    auto liczba = [&t](int od, int ile) { return QStringView(t).mid(od, ile).toInt(); };
    const int ms = t.size() >= 23 && t.at(19) == QLatin1Char('.') ? liczba(20, 3) : 0;
    return QDateTime(QDate(liczba(0, 4), liczba(5, 2), liczba(8, 2)),
                     QTime(liczba(11, 2), liczba(14, 2), liczba(17, 2), ms), Qt::UTC);
}

// The letters a search finds by their base letter ("lodz" finds "Łódź",
// "Pożar" finds "Pozar"): folded alike in the typed text (here) and in the
// stored search text (by the query), so both databases match the same way.
const QVector<QPair<QString, QString>> &litery()
{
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
    QString w = kolumna;
    for (const auto &l : litery())
        w = QStringLiteral("REPLACE(%1, '%2', '%3')").arg(w, l.first, l.second);
    return w;
}

// A LIKE pattern that matches `tekst` anywhere, its own % and _ taken
// literally, lower case and folded as zlozonaKolumna() folds.
QString wzorzecLike(const QString &tekst)
{
    QString t = tekst.toLower();
    for (const auto &l : litery())
        t.replace(l.first, l.second);
    t.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    t.replace(QLatin1Char('%'), QLatin1String("\\%"));
    t.replace(QLatin1Char('_'), QLatin1String("\\_"));
    return QLatin1Char('%') + t + QLatin1Char('%');
}

const QString kPolaWizyty = QStringLiteral(
    "w.id, w.czas, o.nazwa, n.numer, w.instalator, w.wersja_narzedzia, w.port, w.wersja_aplikacji, "
    "w.stan_sim, w.sygnal, w.konfiguracja, w.odcisk, w.konfiguracja_po, w.dryf "
    "FROM wizyty w LEFT JOIN obiekty o ON o.id = w.obiekt LEFT JOIN nadajniki n ON n.id = w.nadajnik ");

WpisWizyty wpisZ(const QSqlQuery &q)
{
    WpisWizyty w;
    w.id = q.value(0).toLongLong();
    w.czas = czasZTekstu(q.value(1));
    w.obiekt = q.value(2).toString();
    w.numerSeryjny = q.value(3).toString();
    w.instalator = q.value(4).toString();
    w.wersjaNarzedzia = q.value(5).toString();
    w.port = q.value(6).toString();
    w.wersjaAplikacji = q.value(7).toString();
    w.stanSim = q.value(8).toString();
    w.sygnal = q.value(9).toInt();
    w.konfiguracja = q.value(10).toString().toUtf8();
    w.odcisk = q.value(11).toString();
    w.konfiguracjaPo = q.value(12).toString().toUtf8();
    w.dryf = q.value(13).toInt() != 0;
    return w;
}
} // namespace

QVector<WierszObiektu> Rejestr::obiekty(const QString &tekst)
{
    const bool filtr = !tekst.trimmed().isEmpty();
    const QString wzorzec = wzorzecLike(tekst.trimmed());
    const QString o = zlozonaKolumna(QStringLiteral("o.szukaj"));
    const QString n = zlozonaKolumna(QStringLiteral("n.szukaj"));
    const QString warunekObiektu =
        filtr ? QStringLiteral("WHERE (%1 LIKE ? ESCAPE '\\' OR %2 LIKE ? ESCAPE '\\') ").arg(o, n)
              : QString();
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
    if (filtr) {
        q.addBindValue(wzorzec);
        q.addBindValue(wzorzec);
        q.addBindValue(wzorzec);
    }
    QVector<WierszObiektu> wynik;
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
              QStringLiteral("WHERE w.obiekt = ? ORDER BY w.czas DESC, w.id DESC"));
    q.addBindValue(id);
    if (!wykonaj(q))
        return wynik;
    while (q.next())
        wynik.append(wpisZ(q));
    for (WpisWizyty &w : wynik) {
        w.zapisy = zapisyWizyty(w.id);
        w.raporty = raportyWizyty(w.id);
    }
    return wynik;
}

WpisWizyty Rejestr::wizyta(qint64 id)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT ") + kPolaWizyty + QStringLiteral("WHERE w.id = ?"));
    q.addBindValue(id);
    if (!wykonaj(q) || !q.next())
        return WpisWizyty();
    WpisWizyty w = wpisZ(q);
    w.zapisy = zapisyWizyty(w.id);
    w.raporty = raportyWizyty(w.id);
    return w;
}

QVector<ZapisWizyty> Rejestr::zapisyWizyty(qint64 wizyta)
{
    QVector<ZapisWizyty> wynik;
    QSqlQuery q(db);
    q.prepare(
        QStringLiteral("SELECT sciezka, stara, nowa, udany, wynik FROM zapisy WHERE wizyta = ? ORDER BY id"));
    q.addBindValue(wizyta);
    if (!wykonaj(q))
        return wynik;
    while (q.next())
        wynik.append(ZapisWizyty{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                 q.value(3).toInt() != 0, q.value(4).toString()});
    return wynik;
}

QVector<RaportWizyty> Rejestr::raportyWizyty(qint64 wizyta)
{
    QVector<RaportWizyty> wynik;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT plik, czas FROM raporty WHERE wizyta = ? ORDER BY id"));
    q.addBindValue(wizyta);
    if (!wykonaj(q))
        return wynik;
    while (q.next())
        wynik.append(RaportWizyty{q.value(0).toString(), czasZTekstu(q.value(1))});
    return wynik;
}

DryfKonfiguracji Rejestr::dryf(const QString &numerSeryjny, const QByteArray &konfiguracja)
{
    DryfKonfiguracji d;
    if (numerSeryjny.isEmpty())
        return d;
    QSqlQuery q(db);
    q.prepare(
        QStringLiteral("SELECT w.id, w.czas, w.konfiguracja_po, w.odcisk_po FROM wizyty w "
                       "JOIN nadajniki n ON n.id = w.nadajnik WHERE n.numer = ? ORDER BY w.id DESC LIMIT 1"));
    q.addBindValue(numerSeryjny);
    if (!wykonaj(q) || !q.next() || q.value(3).toString().isEmpty())
        return d;
    d.znany = true;
    d.wizyta = q.value(0).toLongLong();
    d.odKiedy = czasZTekstu(q.value(1));
    d.zmieniona = q.value(3).toString() != odcisk(konfiguracja);
    if (d.zmieniona)
        d.roznice = RoznicaKonfiguracji::porownaj(q.value(2).toString().toUtf8(), konfiguracja);
    return d;
}

bool Rejestr::istniejeObiekt(const QString &nazwa)
{
    ostatniBlad.clear();
    return idObiektu(nazwa, false) > 0;
}

QString Rejestr::obiektNadajnika(const QString &numerSeryjny)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral(
        "SELECT o.nazwa FROM nadajniki n JOIN obiekty o ON o.id = n.obiekt WHERE n.numer = ?"));
    q.addBindValue(numerSeryjny);
    if (!wykonaj(q) || !q.next())
        return QString();
    return q.value(0).toString();
}

QVector<PrzeniesienieNadajnika> Rejestr::przeniesienia(const QString &numerSeryjny)
{
    QVector<PrzeniesienieNadajnika> wynik;
    QSqlQuery q(db);
    q.prepare(QStringLiteral(
        "SELECT z.nazwa, d.nazwa, p.czas FROM przeniesienia p JOIN nadajniki n ON n.id = p.nadajnik "
        "LEFT JOIN obiekty z ON z.id = p.z_obiektu LEFT JOIN obiekty d ON d.id = p.do_obiektu "
        "WHERE n.numer = ? ORDER BY p.id"));
    q.addBindValue(numerSeryjny);
    if (!wykonaj(q))
        return wynik;
    while (q.next())
        wynik.append({q.value(0).toString(), q.value(1).toString(), czasZTekstu(q.value(2))});
    return wynik;
}

QStringList Rejestr::nazwyObiektow()
{
    QStringList wynik;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT nazwa FROM obiekty"))) {
        bladZapytania(q);
        return wynik;
    }
    while (q.next())
        wynik << q.value(0).toString();
    std::sort(wynik.begin(), wynik.end(),
              [](const QString &a, const QString &b) { return kluczNazwy(a) < kluczNazwy(b); });
    return wynik;
}

bool Rejestr::zapomnij(const QString &obiekt)
{
    if (!poczatek())
        return false;
    const qint64 id = idObiektu(obiekt, false);
    if (id <= 0) {
        wycofaj();
        if (id == 0)
            bladBazy(tr("nie ma obiektu „%1”").arg(obiekt));
        return false;
    }
    // The transmitters that were there or were visited there: their latest
    // visit and search text are taken again from what stays.
    QVector<qint64> nadajniki;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT id FROM nadajniki WHERE obiekt = ? "
                             "UNION SELECT nadajnik FROM wizyty WHERE obiekt = ? AND nadajnik IS NOT NULL"));
    q.addBindValue(id);
    q.addBindValue(id);
    bool ok = wykonaj(q);
    while (ok && q.next())
        nadajniki.append(q.value(0).toLongLong());
    const QStringList polecenia{
        QStringLiteral("UPDATE nadajniki SET obiekt = NULL, ostatnia_wizyta = NULL WHERE obiekt = ?"),
        QStringLiteral("UPDATE nadajniki SET ostatnia_wizyta = NULL WHERE ostatnia_wizyta IN "
                       "(SELECT id FROM wizyty WHERE obiekt = ?)"),
        QStringLiteral("DELETE FROM zapisy WHERE wizyta IN (SELECT id FROM wizyty WHERE obiekt = ?)"),
        QStringLiteral("DELETE FROM raporty WHERE wizyta IN (SELECT id FROM wizyty WHERE obiekt = ?)"),
        QStringLiteral("DELETE FROM wizyty WHERE obiekt = ?"),
        QStringLiteral("DELETE FROM przeniesienia WHERE z_obiektu = ? OR do_obiektu = ?"),
        QStringLiteral("DELETE FROM obiekty WHERE id = ?")};
    for (const QString &p : polecenia) {
        if (!ok)
            break;
        q.prepare(p);
        for (int i = 0; i < p.count(QLatin1Char('?')); ++i)
            q.addBindValue(id);
        ok = wykonaj(q);
    }
    for (int i = 0; ok && i < nadajniki.size(); ++i)
        ok = odswiezNadajnik(nadajniki.at(i));
    if (!ok || !zatwierdz()) {
        wycofaj();
        return false;
    }
    // What was deleted must not linger in the write-ahead log either.
    if (adresRejestru.czySQLite())
        q.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    return true;
}
