// What a visit leaves: the state after its writes, and what the site list
// and the search keep of each site's and transmitter's latest visit.
#include "rejestr.h"

#include "czytnikprofilu.h"
#include "profilkonfiguracji.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlQuery>
#include <QVariant>

namespace
{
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
            if (const std::optional<ProfilKonfiguracji> nowy = CzytnikProfilu::dokument(z.nowa.toUtf8())) {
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
        QStringLiteral("SELECT n.numer AS tekst, w.id AS wizyta, w.konfiguracja_po, w.czas, w.instalator, "
                       "w.dryf FROM nadajniki n LEFT JOIN wizyty w ON w.id = "
                       "(SELECT MAX(id) FROM wizyty WHERE nadajnik = n.id) WHERE n.id = :id"));
}

// A site's latest visit and its search text: its name, address, and the
// numbers and texts of its latest visit with no serial number (a
// transmitter's are found through the transmitter).
bool Rejestr::odswiezObiekt(qint64 obiekt)
{
    return odswiezWiersz(
        QStringLiteral("obiekty"), obiekt,
        QStringLiteral(
            "SELECT o.nazwa || :linia || o.adres AS tekst, w.id AS wizyta, (SELECT konfiguracja_po "
            "FROM wizyty WHERE obiekt = o.id AND nadajnik IS NULL ORDER BY id DESC LIMIT 1) "
            "AS konfiguracja_po, w.czas, w.instalator, w.dryf FROM obiekty o LEFT JOIN wizyty w "
            "ON w.id = (SELECT MAX(id) FROM wizyty WHERE obiekt = o.id) WHERE o.id = :id"));
}

// `zapytanie` gives the row's own text, its latest visit's id, the
// configuration whose numbers and texts are searched, and that visit's time,
// installer and drift mark: what the site list shows is kept in the row.
bool Rejestr::odswiezWiersz(const QString &tabela, qint64 id, const QString &zapytanie)
{
    QSqlQuery q(db);
    q.prepare(zapytanie);
    if (zapytanie.contains(QLatin1String(":linia")))
        q.bindValue(QStringLiteral(":linia"), QStringLiteral("\n"));
    q.bindValue(QStringLiteral(":id"), id);
    if (!wykonaj(q) || !q.next())
        return false;
    const QString szukaj =
        (q.value(QStringLiteral("tekst")).toString() + QLatin1Char('\n') +
         tekstyKonfiguracji(q.value(QStringLiteral("konfiguracja_po")).toString().toUtf8()))
            .toLower();
    const QVariant ostatnia =
        q.value(QStringLiteral("wizyta")).isNull() ? QVariant() : q.value(QStringLiteral("wizyta"));
    const QVariant czas =
        q.value(QStringLiteral("czas")).isNull() ? QVariant() : q.value(QStringLiteral("czas"));
    const QString instalator = q.value(QStringLiteral("instalator")).toString();
    const int dryf = q.value(QStringLiteral("dryf")).toInt();
    q.prepare(
        QStringLiteral("UPDATE %1 SET ostatnia_wizyta = :wizyta, szukaj = :szukaj, ostatni_czas = :czas, "
                       "ostatni_instalator = :instalator, ostatni_dryf = :dryf WHERE id = :id")
            .arg(tabela));
    q.bindValue(QStringLiteral(":wizyta"), ostatnia);
    q.bindValue(QStringLiteral(":szukaj"), szukaj);
    q.bindValue(QStringLiteral(":czas"), czas);
    q.bindValue(QStringLiteral(":instalator"), napis(instalator));
    q.bindValue(QStringLiteral(":dryf"), dryf);
    q.bindValue(QStringLiteral(":id"), id);
    return wykonaj(q);
}
