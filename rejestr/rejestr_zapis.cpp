// Recording: visits, their writes and reports, sites and transmitters.
#include "rejestr.h"

#include "czytnikprofilu.h"
#include "profilkonfiguracji.h"
#include "transakcjarejestru.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

namespace
{
// An invalid time stands for now; every time is written in UTC, fixed width, with milliseconds and
// a trailing Z, so such texts sort in time order.
QString czasTekst(const QDateTime &czas)
{
    const QDateTime c = czas.isValid() ? czas.toUTC() : QDateTime::currentDateTimeUtc();
    return c.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ"));
}

// Zero or a negative id binds as NULL, so "no site" or "no transmitter" is stored as a NULL
// reference rather than id 0.
QVariant id(qint64 wartosc)
{
    return wartosc > 0 ? QVariant(wartosc) : QVariant();
}

} // namespace

// Texts are NOT NULL columns: a null QString would bind as NULL.
QString Rejestr::napis(const QString &tekst)
{
    return tekst.isNull() ? QStringLiteral("") : tekst;
}

// On PostgreSQL a visit locks its site's and transmitter's rows as it finds
// them: a second writer of the same transmitter then waits, and takes the
// latest visit only once the first one's is there. SQLite's write lock
// already holds every other writer off for the whole transaction.
QString Rejestr::blokada() const
{
    // A read-only register and SQLite get no row lock clause; only a writing PostgreSQL connection
    // appends FOR UPDATE.
    return adresRejestru.czySQLite() || doOdczytu ? QString() : QStringLiteral(" FOR UPDATE");
}

// The site's id when found; 0 for a blank name, or when not found and utworz is false; -1 on a
// failed query or a failed creation, with the reason in blad().
qint64 Rejestr::idObiektu(const QString &nazwa, bool utworz)
{
    const QString klucz = kluczNazwy(nazwa);
    if (klucz.isEmpty())
        return 0;
    QSqlQuery q(db);
    // Two writers may name a new site at once: the second one's insert does
    // nothing (after waiting for the first), and both then find the same row.
    for (int proba = 0; proba < 2; ++proba) {
        // The row is locked only when it may be created, that is, when a write follows.
        q.prepare(QStringLiteral("SELECT id FROM obiekty WHERE klucz = :klucz") +
                  (utworz ? blokada() : QString()));
        q.bindValue(QStringLiteral(":klucz"), klucz);
        if (!wykonaj(q))
            return -1;
        if (q.next())
            return q.value(QStringLiteral("id")).toLongLong();
        // The second pass only looks again after the insert; it never inserts twice.
        if (!utworz || proba > 0)
            break;
        q.prepare(
            QStringLiteral("INSERT INTO obiekty (nazwa, klucz, szukaj) VALUES (:nazwa, :klucz, :szukaj) "
                           "ON CONFLICT (klucz) DO NOTHING"));
        q.bindValue(QStringLiteral(":nazwa"), nazwa.trimmed());
        q.bindValue(QStringLiteral(":klucz"), klucz);
        // The lowercased name followed by two newlines is the search text odswiezWiersz would
        // write for this site with an empty address and no configuration texts: "name", newline,
        // "", newline, "".
        q.bindValue(QStringLiteral(":szukaj"), nazwa.trimmed().toLower() + QStringLiteral("\n\n"));
        if (!wykonaj(q))
            return -1;
    }
    // Reached with utworz only when the insert added nothing and the second look still found no
    // row.
    return utworz ? (bladBazy(tr("nie udało się dodać obiektu „%1”").arg(nazwa)), -1) : 0;
}

// Unlike site names, the serial number is matched exactly as given. *obiekt gets the transmitter's
// current site, 0 when it has none (a NULL reads as 0). The return values follow idObiektu: id, 0,
// or -1 with the reason in blad().
qint64 Rejestr::idNadajnika(const QString &numer, bool utworz, qint64 *obiekt)
{
    *obiekt = 0;
    QSqlQuery q(db);
    for (int proba = 0; proba < 2; ++proba) {
        q.prepare(QStringLiteral("SELECT id, obiekt FROM nadajniki WHERE numer = :numer") +
                  (utworz ? blokada() : QString()));
        q.bindValue(QStringLiteral(":numer"), numer);
        if (!wykonaj(q))
            return -1;
        if (q.next()) {
            *obiekt = q.value(QStringLiteral("obiekt")).toLongLong();
            return q.value(QStringLiteral("id")).toLongLong();
        }
        if (!utworz || proba > 0)
            break;
        q.prepare(QStringLiteral(
            "INSERT INTO nadajniki (numer, szukaj) VALUES (:numer, :szukaj) ON CONFLICT (numer) DO NOTHING"));
        q.bindValue(QStringLiteral(":numer"), numer);
        // A placeholder search text until odswiezNadajnik rewrites it from the transmitter's
        // latest visit.
        q.bindValue(QStringLiteral(":szukaj"), numer.toLower());
        if (!wykonaj(q))
            return -1;
    }
    return utworz ? (bladBazy(tr("nie udało się dodać nadajnika %1").arg(numer)), -1) : 0;
}

// Updates the current site and appends one move row; a zero site on either side binds NULL, so a
// new transmitter's first move is from no site.
bool Rejestr::przeniesNadajnik(qint64 nadajnik, qint64 zObiektu, qint64 doObiektu, const QString &czas)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE nadajniki SET obiekt = :obiekt WHERE id = :id"));
    q.bindValue(QStringLiteral(":obiekt"), id(doObiektu));
    q.bindValue(QStringLiteral(":id"), nadajnik);
    if (!wykonaj(q))
        return false;
    q.prepare(QStringLiteral("INSERT INTO przeniesienia (nadajnik, z_obiektu, do_obiektu, czas) VALUES "
                             "(:nadajnik, :z, :do, :czas)"));
    q.bindValue(QStringLiteral(":nadajnik"), nadajnik);
    q.bindValue(QStringLiteral(":z"), id(zObiektu));
    q.bindValue(QStringLiteral(":do"), id(doObiektu));
    q.bindValue(QStringLiteral(":czas"), czas);
    return wykonaj(q);
}

// What is kept of a configuration: only a sound profile document, written
// anew by the profile's own writer, so nothing the profile does not hold (a
// password, PIN or PUK a caller's JSON might carry) ever reaches the register.
static QByteArray tylkoProfil(const QByteArray &json)
{
    const std::optional<ProfilKonfiguracji> p = CzytnikProfilu::dokument(json);
    return p ? Rejestr::kanoniczny(p->doJson()) : QByteArray();
}

// Runs the transaction again only when it returned 0 or less and bladZapytania marked the error as
// meeting another writer; at most five runs. The flag is cleared before each run, so an earlier
// error never causes a retry. The pause is 10 times the run's number plus 0 to 19 ms: 10 to 29 ms
// after the first run, 40 to 59 ms after the fourth, and none after the fifth.
qint64 Rejestr::zPonowieniem(const std::function<qint64()> &transakcja)
{
    constexpr int kProby = 5;
    for (int proba = 1;; ++proba) {
        bladPrzejsciowy = false;
        const qint64 wynik = transakcja();
        if (wynik > 0 || !bladPrzejsciowy || proba == kProby)
            return wynik;
        // The other writer finishes meanwhile; a little jitter keeps the two
        // from meeting again in step.
        QThread::msleep(static_cast<unsigned long>(10 * proba + QRandomGenerator::global()->bounded(20)));
    }
}

qint64 Rejestr::zapiszWizyte(const Wizyta &w)
{
    // Each retry builds the whole visit again from w, captured by reference.
    return zPonowieniem([&] { return zapiszWizyteRaz(w); });
}

// The configuration is reduced to the profile and fingerprinted once, before the transaction, so
// every retry stores the same text.
qint64 Rejestr::zapiszWizyteRaz(const Wizyta &w)
{
    const QByteArray konfiguracja = tylkoProfil(w.konfiguracja);
    const QString odciskOdczytu = odcisk(konfiguracja);
    const QString czas = czasTekst(w.czas);
    TransakcjaRejestru t(*this);
    if (!t.rozpoczeta())
        return 0;
    // A blank site name gives no site without touching obiekty; -1 from idObiektu makes ok false.
    qint64 obiekt = w.obiekt.trimmed().isEmpty() ? 0 : idObiektu(w.obiekt, true);
    qint64 nadajnik = 0;
    qint64 obiektNadajnika = 0;
    bool ok = obiekt >= 0;
    // With no serial number, the visit belongs to the site alone and no drift is computed.
    if (ok && !w.numerSeryjny.isEmpty()) {
        nadajnik = idNadajnika(w.numerSeryjny, true, &obiektNadajnika);
        ok = nadajnik > 0;
        // No site given: the visit goes under the transmitter's current site, possibly none. A
        // different named site moves the transmitter there, so a visit with no site never moves it
        // away from one.
        if (ok && obiekt == 0)
            obiekt = obiektNadajnika;
        else if (ok && obiekt != obiektNadajnika)
            ok = przeniesNadajnik(nadajnik, obiektNadajnika, obiekt, czas);
    }
    // Drift: this read against the state the transmitter's previous visit left.
    bool dryf = false;
    // Read before this visit is inserted, so the latest row is the previous visit. A first visit
    // finds no row and an empty fingerprint never marks drift; only a differing one does.
    if (ok && nadajnik > 0 && !odciskOdczytu.isEmpty()) {
        QSqlQuery q(db);
        q.prepare(QStringLiteral(
            "SELECT odcisk_po FROM wizyty WHERE nadajnik = :nadajnik ORDER BY id DESC LIMIT 1"));
        q.bindValue(QStringLiteral(":nadajnik"), nadajnik);
        ok = wykonaj(q);
        if (ok && q.next())
            dryf = !q.value(QStringLiteral("odcisk_po")).toString().isEmpty() &&
                   q.value(QStringLiteral("odcisk_po")).toString() != odciskOdczytu;
    }
    qint64 nowa = 0;
    if (ok) {
        QSqlQuery q(db);
        q.prepare(QStringLiteral(
            "INSERT INTO wizyty (obiekt, nadajnik, czas, instalator, wersja_narzedzia, port, "
            "wersja_aplikacji, stan_sim, poziom, konfiguracja, odcisk, konfiguracja_po, odcisk_po, dryf) "
            "VALUES (:obiekt, "
            ":nadajnik, :czas, :instalator, :wersja_narzedzia, :port, :wersja_aplikacji, :stan_sim, :poziom, "
            ":konfiguracja, :odcisk, :konfiguracja_po, :odcisk_po, :dryf) RETURNING id"));
        q.bindValue(QStringLiteral(":obiekt"), id(obiekt));
        q.bindValue(QStringLiteral(":nadajnik"), id(nadajnik));
        q.bindValue(QStringLiteral(":czas"), czas);
        q.bindValue(QStringLiteral(":instalator"), napis(w.instalator));
        q.bindValue(QStringLiteral(":wersja_narzedzia"), napis(w.wersjaNarzedzia));
        q.bindValue(QStringLiteral(":port"), napis(w.port));
        q.bindValue(QStringLiteral(":wersja_aplikacji"), napis(w.wersjaAplikacji));
        q.bindValue(QStringLiteral(":stan_sim"), napis(w.stanSim));
        // No signal level binds NULL.
        q.bindValue(QStringLiteral(":poziom"), w.sygnal ? QVariant(*w.sygnal) : QVariant());
        // The state left starts as the state read; the writes are applied below.
        q.bindValue(QStringLiteral(":konfiguracja"), napis(QString::fromUtf8(konfiguracja)));
        q.bindValue(QStringLiteral(":odcisk"), napis(odciskOdczytu));
        // The state left starts as the state read; odswiezStan replaces both once the writes are
        // stored.
        q.bindValue(QStringLiteral(":konfiguracja_po"), napis(QString::fromUtf8(konfiguracja)));
        q.bindValue(QStringLiteral(":odcisk_po"), napis(odciskOdczytu));
        q.bindValue(QStringLiteral(":dryf"), dryf ? 1 : 0);
        ok = wykonaj(q) && q.next();
        if (ok)
            nowa = q.value(QStringLiteral("id")).toLongLong();
    }
    // Writes, then reports; both loops stop at the first failure.
    for (int i = 0; ok && i < w.zapisy.size(); ++i)
        ok = zapiszZapis(nowa, w.zapisy.at(i));
    for (int i = 0; ok && i < w.raporty.size(); ++i)
        ok = zapiszRaport(nowa, w.raporty.at(i));
    // Runs after the writes so the state left applies them, then refreshes the rows of the site
    // and the transmitter.
    if (ok)
        ok = odswiezStan(nowa);
    // The id is returned only when the commit succeeds; any earlier failure gives 0.
    return ok && t.zatwierdz() ? nowa : 0;
}

bool Rejestr::zapiszZapis(qint64 wizyta, const ZapisWizyty &z)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO zapisy (wizyta, sciezka, stara, nowa, udany, wynik) "
                             "VALUES (:wizyta, :sciezka, :stara, :nowa, :udany, :wynik)"));
    q.bindValue(QStringLiteral(":wizyta"), wizyta);
    q.bindValue(QStringLiteral(":sciezka"), napis(z.sciezka));
    q.bindValue(QStringLiteral(":stara"), napis(z.stara));
    q.bindValue(QStringLiteral(":nowa"), napis(z.nowa));
    q.bindValue(QStringLiteral(":udany"), z.udany ? 1 : 0);
    q.bindValue(QStringLiteral(":wynik"), napis(z.wynik));
    return wykonaj(q);
}

bool Rejestr::zapiszRaport(qint64 wizyta, const RaportWizyty &r)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO raporty (wizyta, plik, czas) VALUES (:wizyta, :plik, :czas)"));
    q.bindValue(QStringLiteral(":wizyta"), wizyta);
    q.bindValue(QStringLiteral(":plik"), napis(r.plik));
    q.bindValue(QStringLiteral(":czas"), czasTekst(r.czas));
    return wykonaj(q);
}

// The bool becomes 1 or 0 for zPonowieniem. A new write changes the state the visit left, so that
// state and the site list rows are refreshed in the same transaction.
bool Rejestr::dopiszZapis(qint64 wizyta, const ZapisWizyty &zapis)
{
    return zPonowieniem([&]() -> qint64 {
               TransakcjaRejestru t(*this);
               return t.rozpoczeta() && zapiszZapis(wizyta, zapis) && odswiezStan(wizyta) && t.zatwierdz();
           }) > 0;
}

// A report leaves the configuration state unchanged, so nothing is refreshed.
bool Rejestr::dopiszRaport(qint64 wizyta, const RaportWizyty &raport)
{
    return zPonowieniem([&]() -> qint64 {
               TransakcjaRejestru t(*this);
               return t.rozpoczeta() && zapiszRaport(wizyta, raport) && t.zatwierdz();
           }) > 0;
}

// Creates the site when missing. The stored name becomes the trimmed spelling given, so changing
// only its case or spaces renames the site; the search text is refreshed with the new address.
// Unlike visits, it is not run again after meeting another writer.
bool Rejestr::ustawObiekt(const QString &nazwa, const QString &adres, const QString &uwagi)
{
    if (kluczNazwy(nazwa).isEmpty())
        return bladBazy(tr("pusta nazwa obiektu"));
    TransakcjaRejestru t(*this);
    if (!t.rozpoczeta())
        return false;
    const qint64 obiekt = idObiektu(nazwa, true);
    QSqlQuery q(db);
    bool ok = obiekt > 0;
    if (ok) {
        q.prepare(QStringLiteral(
            "UPDATE obiekty SET nazwa = :nazwa, adres = :adres, uwagi = :uwagi WHERE id = :id"));
        q.bindValue(QStringLiteral(":nazwa"), nazwa.trimmed());
        q.bindValue(QStringLiteral(":adres"), napis(adres));
        q.bindValue(QStringLiteral(":uwagi"), napis(uwagi));
        q.bindValue(QStringLiteral(":id"), obiekt);
        ok = wykonaj(q) && odswiezObiekt(obiekt);
    }
    return ok && t.zatwierdz();
}
