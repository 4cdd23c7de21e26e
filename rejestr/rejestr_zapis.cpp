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
QString czasTekst(const QDateTime &czas)
{
    const QDateTime c = czas.isValid() ? czas.toUTC() : QDateTime::currentDateTimeUtc();
    return c.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ"));
}

// Texts are NOT NULL columns: a null QString would bind as NULL.
QString napis(const QString &tekst)
{
    return tekst.isNull() ? QStringLiteral("") : tekst;
}

QVariant id(qint64 wartosc)
{
    return wartosc > 0 ? QVariant(wartosc) : QVariant();
}

// What a search finds a transmitter by: every recipient number and input
// text of its configuration.
QString tekstyKonfiguracji(const QByteArray &json)
{
    const std::optional<ProfilKonfiguracji> p = CzytnikProfilu::dokument(json);
    if (!p)
        return QString();
    QStringList teksty;
    for (const PoleProfilu &pole : p->pola()) {
        if (pole.rodzaj() != PoleProfilu::Numer && pole.rodzaj() != PoleProfilu::Tekst)
            continue;
        const QString t = pole.wartosc(p->dane()).toString();
        if (!t.isEmpty())
            teksty << t;
    }
    return teksty.join(QLatin1Char('\n'));
}

// The state a visit leaves: the read with its successful writes applied.
QByteArray stanPoZapisach(const QByteArray &odczyt, const QVector<ZapisWizyty> &zapisy)
{
    std::optional<ProfilKonfiguracji> p = CzytnikProfilu::dokument(odczyt);
    if (!p)
        return odczyt;
    bool zmiana = false;
    for (const ZapisWizyty &z : zapisy) {
        if (!z.udany)
            continue;
        // The configuration wiped (the application switched off, the factory
        // reset): what the transmitter holds after it replaces everything.
        if (z.sciezka == ZapisWizyty::calaKonfiguracja()) {
            ProfilKonfiguracji nowy;
            if (CzytnikProfilu::czytaj(z.nowa.toUtf8(), &nowy).isEmpty()) {
                p = nowy;
                zmiana = true;
            }
            continue;
        }
        const QJsonDocument d = QJsonDocument::fromJson("[" + z.nowa.toUtf8() + "]");
        if (!d.isArray() || d.array().size() != 1)
            continue;
        for (const PoleProfilu &pole : PoleProfilu::wszystkie()) {
            if (pole.sciezka() == z.sciezka) {
                p->ustaw(pole, d.array().at(0));
                zmiana = true;
                break;
            }
        }
    }
    return zmiana ? Rejestr::kanoniczny(p->doJson()) : odczyt;
}
} // namespace

// On PostgreSQL a visit locks its site's and transmitter's rows as it finds
// them: a second writer of the same transmitter then waits, and takes the
// latest visit only once the first one's is there. SQLite's write lock
// already holds every other writer off for the whole transaction.
QString Rejestr::blokada() const
{
    return adresRejestru.czySQLite() || doOdczytu ? QString() : QStringLiteral(" FOR UPDATE");
}

qint64 Rejestr::idObiektu(const QString &nazwa, bool utworz)
{
    const QString klucz = kluczNazwy(nazwa);
    if (klucz.isEmpty())
        return 0;
    QSqlQuery q(db);
    // Two writers may name a new site at once: the second one's insert does
    // nothing (after waiting for the first), and both then find the same row.
    for (int proba = 0; proba < 2; ++proba) {
        q.prepare(QStringLiteral("SELECT id FROM obiekty WHERE klucz = ?") +
                  (utworz ? blokada() : QString()));
        q.addBindValue(klucz);
        if (!wykonaj(q))
            return -1;
        if (q.next())
            return q.value(0).toLongLong();
        if (!utworz || proba > 0)
            break;
        q.prepare(QStringLiteral("INSERT INTO obiekty (nazwa, klucz, szukaj) VALUES (?, ?, ?) "
                                 "ON CONFLICT (klucz) DO NOTHING"));
        q.addBindValue(nazwa.trimmed());
        q.addBindValue(klucz);
        q.addBindValue(nazwa.trimmed().toLower() + QStringLiteral("\n\n"));
        if (!wykonaj(q))
            return -1;
    }
    return utworz ? (bladBazy(tr("nie udało się dodać obiektu „%1”").arg(nazwa)), -1) : 0;
}

qint64 Rejestr::idNadajnika(const QString &numer, bool utworz, qint64 *obiekt)
{
    *obiekt = 0;
    QSqlQuery q(db);
    for (int proba = 0; proba < 2; ++proba) {
        q.prepare(QStringLiteral("SELECT id, obiekt FROM nadajniki WHERE numer = ?") +
                  (utworz ? blokada() : QString()));
        q.addBindValue(numer);
        if (!wykonaj(q))
            return -1;
        if (q.next()) {
            *obiekt = q.value(1).toLongLong();
            return q.value(0).toLongLong();
        }
        if (!utworz || proba > 0)
            break;
        q.prepare(QStringLiteral(
            "INSERT INTO nadajniki (numer, szukaj) VALUES (?, ?) ON CONFLICT (numer) DO NOTHING"));
        q.addBindValue(numer);
        q.addBindValue(numer.toLower());
        if (!wykonaj(q))
            return -1;
    }
    return utworz ? (bladBazy(tr("nie udało się dodać nadajnika %1").arg(numer)), -1) : 0;
}

bool Rejestr::przeniesNadajnik(qint64 nadajnik, qint64 zObiektu, qint64 doObiektu, const QString &czas)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE nadajniki SET obiekt = ? WHERE id = ?"));
    q.addBindValue(id(doObiektu));
    q.addBindValue(nadajnik);
    if (!wykonaj(q))
        return false;
    q.prepare(QStringLiteral(
        "INSERT INTO przeniesienia (nadajnik, z_obiektu, do_obiektu, czas) VALUES (?, ?, ?, ?)"));
    q.addBindValue(nadajnik);
    q.addBindValue(id(zObiektu));
    q.addBindValue(id(doObiektu));
    q.addBindValue(czas);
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
    return zPonowieniem([&] { return zapiszWizyteRaz(w); });
}

qint64 Rejestr::zapiszWizyteRaz(const Wizyta &w)
{
    const QByteArray konfiguracja = tylkoProfil(w.konfiguracja);
    const QString odciskOdczytu = odcisk(konfiguracja);
    const QString czas = czasTekst(w.czas);
    TransakcjaRejestru t(*this);
    if (!t.rozpoczeta())
        return 0;
    qint64 obiekt = w.obiekt.trimmed().isEmpty() ? 0 : idObiektu(w.obiekt, true);
    qint64 nadajnik = 0;
    qint64 obiektNadajnika = 0;
    bool ok = obiekt >= 0;
    if (ok && !w.numerSeryjny.isEmpty()) {
        nadajnik = idNadajnika(w.numerSeryjny, true, &obiektNadajnika);
        ok = nadajnik > 0;
        if (ok && obiekt == 0)
            obiekt = obiektNadajnika;
        else if (ok && obiekt != obiektNadajnika)
            ok = przeniesNadajnik(nadajnik, obiektNadajnika, obiekt, czas);
    }
    // Drift: this read against the state the transmitter's previous visit left.
    bool dryf = false;
    if (ok && nadajnik > 0 && !odciskOdczytu.isEmpty()) {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT odcisk_po FROM wizyty WHERE nadajnik = ? ORDER BY id DESC LIMIT 1"));
        q.addBindValue(nadajnik);
        ok = wykonaj(q);
        if (ok && q.next())
            dryf = !q.value(0).toString().isEmpty() && q.value(0).toString() != odciskOdczytu;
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
        q.bindValue(QStringLiteral(":poziom"), w.sygnal ? QVariant(*w.sygnal) : QVariant());
        // The state left starts as the state read; the writes are applied below.
        q.bindValue(QStringLiteral(":konfiguracja"), napis(QString::fromUtf8(konfiguracja)));
        q.bindValue(QStringLiteral(":odcisk"), napis(odciskOdczytu));
        q.bindValue(QStringLiteral(":konfiguracja_po"), napis(QString::fromUtf8(konfiguracja)));
        q.bindValue(QStringLiteral(":odcisk_po"), napis(odciskOdczytu));
        q.bindValue(QStringLiteral(":dryf"), dryf ? 1 : 0);
        ok = wykonaj(q) && q.next();
        if (ok)
            nowa = q.value(QStringLiteral("id")).toLongLong();
    }
    for (int i = 0; ok && i < w.zapisy.size(); ++i)
        ok = zapiszZapis(nowa, w.zapisy.at(i));
    for (int i = 0; ok && i < w.raporty.size(); ++i)
        ok = zapiszRaport(nowa, w.raporty.at(i));
    if (ok)
        ok = odswiezStan(nowa);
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

// After a visit or anything added to it: the state it left, and what the
// site list and the search show for its site and transmitter.
bool Rejestr::odswiezStan(qint64 wizyta)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT obiekt, nadajnik, konfiguracja FROM wizyty WHERE id = :id"));
    q.bindValue(QStringLiteral(":id"), wizyta);
    if (!wykonaj(q))
        return false;
    if (!q.next())
        return bladBazy(tr("nie ma wizyty %1").arg(wizyta));
    const qint64 obiekt = q.value(QStringLiteral("obiekt")).toLongLong();
    const qint64 nadajnik = q.value(QStringLiteral("nadajnik")).toLongLong();
    const QByteArray odczyt = q.value(QStringLiteral("konfiguracja")).toString().toUtf8();
    const QByteArray po = stanPoZapisach(odczyt, zapisyWizyty(wizyta));
    q.prepare(QStringLiteral("UPDATE wizyty SET konfiguracja_po = :po, odcisk_po = :odcisk WHERE id = :id"));
    q.bindValue(QStringLiteral(":po"), napis(QString::fromUtf8(po)));
    q.bindValue(QStringLiteral(":odcisk"), napis(odcisk(po)));
    q.bindValue(QStringLiteral(":id"), wizyta);
    if (!wykonaj(q))
        return false;
    return (nadajnik <= 0 || odswiezNadajnik(nadajnik)) && (obiekt <= 0 || odswiezObiekt(obiekt));
}

// A transmitter's latest visit and its search text: its serial number and
// every recipient number and input text of the state that visit left.
bool Rejestr::odswiezNadajnik(qint64 nadajnik)
{
    return odswiezWiersz(
        QStringLiteral("nadajniki"), nadajnik,
        QStringLiteral("SELECT n.numer, w.id, w.konfiguracja_po, w.czas, w.instalator, w.dryf "
                       "FROM nadajniki n LEFT JOIN wizyty w ON w.id = "
                       "(SELECT MAX(id) FROM wizyty WHERE nadajnik = n.id) WHERE n.id = ?"));
}

// A site's latest visit and its search text: its name, address, and the
// numbers and texts of its latest visit with no serial number (a
// transmitter's are found through the transmitter).
bool Rejestr::odswiezObiekt(qint64 obiekt)
{
    return odswiezWiersz(
        QStringLiteral("obiekty"), obiekt,
        QStringLiteral("SELECT o.nazwa || ? || o.adres, w.id, (SELECT konfiguracja_po FROM wizyty "
                       "WHERE obiekt = o.id AND nadajnik IS NULL ORDER BY id DESC LIMIT 1), "
                       "w.czas, w.instalator, w.dryf FROM obiekty o LEFT JOIN wizyty w ON w.id = "
                       "(SELECT MAX(id) FROM wizyty WHERE obiekt = o.id) WHERE o.id = ?"));
}

// `zapytanie` gives the row's own text, its latest visit's id, the
// configuration whose numbers and texts are searched, and that visit's time,
// installer and drift mark: what the site list shows is kept in the row.
bool Rejestr::odswiezWiersz(const QString &tabela, qint64 id, const QString &zapytanie)
{
    QSqlQuery q(db);
    q.prepare(zapytanie);
    if (zapytanie.count(QLatin1Char('?')) == 2)
        q.addBindValue(QStringLiteral("\n"));
    q.addBindValue(id);
    if (!wykonaj(q) || !q.next())
        return false;
    const QString szukaj =
        (q.value(0).toString() + QLatin1Char('\n') + tekstyKonfiguracji(q.value(2).toString().toUtf8()))
            .toLower();
    const QVariant ostatnia = q.value(1).isNull() ? QVariant() : q.value(1);
    const QVariant czas = q.value(3).isNull() ? QVariant() : q.value(3);
    const QString instalator = q.value(4).toString();
    const int dryf = q.value(5).toInt();
    q.prepare(QStringLiteral(
                  "UPDATE %1 SET ostatnia_wizyta = ?, szukaj = ?, ostatni_czas = ?, ostatni_instalator = ?, "
                  "ostatni_dryf = ? WHERE id = ?")
                  .arg(tabela));
    q.addBindValue(ostatnia);
    q.addBindValue(szukaj);
    q.addBindValue(czas);
    q.addBindValue(napis(instalator));
    q.addBindValue(dryf);
    q.addBindValue(id);
    return wykonaj(q);
}

bool Rejestr::dopiszZapis(qint64 wizyta, const ZapisWizyty &zapis)
{
    return zPonowieniem([&]() -> qint64 {
               TransakcjaRejestru t(*this);
               return t.rozpoczeta() && zapiszZapis(wizyta, zapis) && odswiezStan(wizyta) && t.zatwierdz();
           }) > 0;
}

bool Rejestr::dopiszRaport(qint64 wizyta, const RaportWizyty &raport)
{
    return zPonowieniem([&]() -> qint64 {
               TransakcjaRejestru t(*this);
               return t.rozpoczeta() && zapiszRaport(wizyta, raport) && t.zatwierdz();
           }) > 0;
}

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
        q.prepare(QStringLiteral("UPDATE obiekty SET nazwa = ?, adres = ?, uwagi = ? WHERE id = ?"));
        q.addBindValue(nazwa.trimmed());
        q.addBindValue(napis(adres));
        q.addBindValue(napis(uwagi));
        q.addBindValue(obiekt);
        ok = wykonaj(q) && odswiezObiekt(obiekt);
    }
    return ok && t.zatwierdz();
}
