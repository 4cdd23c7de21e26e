// The site register's commands: they read (or forget) what the window and
// earlier runs recorded, and need no transmitter.
#include "ckomendycli.h"
#include "czaswizyty.h"
#include "eksportrejestru.h"
#include "jsonlinia.h"
#include "kodwyjscia.h"
#include "rejestr.h"
#include "roznicakonfiguracji.h"
#include "ustawienierejestru.h"
#include "zapiswlasny.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>

namespace
{
// The allowed word count runs from odSlow to doSlow, both included.
struct SkladniaRejestru {
    int odSlow; // words with "register" and the sub-command, arguments included
    int doSlow;
    const char *uzycie;
};

const QHash<QString, SkladniaRejestru> &skladnieRejestru()
{
    // "register diff" takes 3 or 5 words; the count of 4, a single visit number, is refused
    // separately in sprawdzRejestr.
    static const QHash<QString, SkladniaRejestru> s{
        {"register sites", {2, 2, "register sites"}},
        {"register history", {3, 3, "register history SITE"}},
        {"register diff", {3, 5, "register diff SITE [VISIT VISIT] (visit numbers from register history)"}},
        {"register find", {3, 3, "register find TEXT"}},
        {"register export", {2, 3, "register export [SITE] [-o FILE]"}},
        {"register forget", {3, 3, "register forget SITE --yes"}},
    };
    return s;
}

// A visit without a valid time is shown as "-" in the listings.
QString lokalnie(const QDateTime &utc)
{
    return utc.isValid() ? czasWizyty(utc) : QStringLiteral("-");
}

// Anything but an array is taken as an object, and toObject gives an empty object for other JSON
// values.
QString json(const QJsonValue &v)
{
    const QJsonDocument d = v.isArray() ? QJsonDocument(v.toArray()) : QJsonDocument(v.toObject());
    return QString::fromUtf8(d.toJson(QJsonDocument::Indented));
}
} // namespace

// Checks run before the register is opened, so a mistyped command touches no file.
int CKomendyCli::sprawdzRejestr()
{
    const QString k = opcje.komenda();
    const auto it = skladnieRejestru().constFind(k);
    if (it == skladnieRejestru().cend())
        return blad(KWUzycie, QStringLiteral("unknown command \"%1\" (see --help)").arg(k));
    const int n = opcje.slowa.size();
    // Visits are compared in pairs, so one visit number alone is refused.
    if (n < it->odSlow || n > it->doSlow || (k == QLatin1String("register diff") && n == 4))
        return blad(KWUzycie, QStringLiteral("usage: %1").arg(QLatin1String(it->uzycie)));
    if (k == QLatin1String("register diff") && n == 5) {
        bool a = false;
        bool b = false;
        // Only the number format is checked here; whether the visits belong to the site is checked
        // in rejestrRoznica.
        opcje.slowa.at(3).toLongLong(&a);
        opcje.slowa.at(4).toLongLong(&b);
        if (!a || !b)
            return blad(KWUzycie, QStringLiteral("usage: %1").arg(QLatin1String(it->uzycie)));
    }
    // Deleting a site's history needs --yes, like factory-reset.
    if (k == QLatin1String("register forget") && !opcje.tak)
        return blad(KWUzycie,
                    QStringLiteral("register forget deletes the site's whole history: confirm with --yes"));
    return KWGotowe;
}

int CKomendyCli::bladRejestru(const Rejestr &r)
{
    // The register's kind of failure picks the exit status through kodRejestru.
    return blad(kodRejestru(r.rodzaj()), r.blad());
}

int CKomendyCli::rejestr()
{
    // The option, else the window's setting, else the default file.
    QString tekst = opcje.rejestr;
    // An explicitly given --register wins even when empty; otherwise the window's setting is read.
    if (!opcje.podane.contains(QStringLiteral("register"))) {
        const QSettings okno(plikUstawienOkna(), QSettings::IniFormat);
        tekst = okno.value(UstawienieRejestru::klucz()).toString();
    }
    AdresRejestru adres;
    QString powod;
    // A register address that cannot be understood ends with KWUsage before anything is opened.
    if (!AdresRejestru::zTekstu(tekst, &adres, &powod))
        return blad(KWUzycie, powod);
    Rejestr r;
    if (!r.otworz(adres))
        return bladRejestru(r);
    // The register's notice on opening is passed on as the window would show it.
    if (!r.uwaga().isEmpty())
        uwaga(r.uwaga());

    const QString k = opcje.komenda();
    // The third word is the site or search text; value() gives an empty string when it is absent.
    const QString obiekt = opcje.slowa.value(2);
    // Listing, searching and forgetting work on the register directly and load no visits.
    if (k == QLatin1String("register sites") || k == QLatin1String("register find"))
        return rejestrLista(r);
    if (k == QLatin1String("register forget"))
        return rejestrZapomnij(r);

    bool znaleziony = true;
    // Without a site (export of the site list) no visits are loaded and the site counts as found.
    const QVector<WpisWizyty> wizyty =
        obiekt.isEmpty() ? QVector<WpisWizyty>() : r.wizytyObiektu(obiekt, &znaleziony);
    if (!r.blad().isEmpty())
        return bladRejestru(r);
    // An unknown site is a refusal, KWOdmowa, not a usage error.
    if (!znaleziony)
        return blad(KWOdmowa,
                    QStringLiteral("no site \"%1\" in the register %2").arg(kolumna(obiekt), adres.opis()));
    if (k == QLatin1String("register history"))
        return rejestrHistoria(wizyty);
    if (k == QLatin1String("register diff"))
        return rejestrRoznica(wizyty);
    return rejestrEksport(r, wizyty);
}

int CKomendyCli::rejestrLista(Rejestr &r)
{
    const bool szukaj = opcje.komenda() == QLatin1String("register find");
    // An empty filter lists every site; "register find" passes its text as the filter.
    const QVector<WierszObiektu> lista = r.obiekty(szukaj ? opcje.slowa.value(2) : QString());
    if (!r.blad().isEmpty())
        return bladRejestru(r);
    if (opcje.json) {
        out << json(EksportRejestru::listaJson(lista));
    } else {
        // One tab-separated row per site; an empty site or serial number gets a placeholder so the
        // column is never blank, and the last column says "changed" when drift was seen.
        for (const WierszObiektu &w : lista)
            out << kolumna(w.obiekt.isEmpty() ? QStringLiteral("(no site)") : w.obiekt) << '\t'
                << kolumna(w.numerSeryjny.isEmpty() ? QStringLiteral("(no serial number)") : w.numerSeryjny)
                << '\t' << lokalnie(w.ostatniaWizyta) << '\t' << kolumna(w.ostatniInstalator) << '\t'
                << (w.dryf ? QStringLiteral("changed") : QString()) << '\n';
    }
    // find: whether anything matched, as grep says it.
    return szukaj && lista.isEmpty() ? KWOdmowa : KWGotowe;
}

int CKomendyCli::rejestrZapomnij(Rejestr &r)
{
    const QString obiekt = opcje.slowa.value(2);
    // A false answer may mean an error rather than absence, so the register's error is checked
    // first.
    if (!r.istniejeObiekt(obiekt)) {
        if (!r.blad().isEmpty())
            return bladRejestru(r);
        return blad(
            KWOdmowa,
            QStringLiteral("no site \"%1\" in the register %2").arg(kolumna(obiekt), r.adres().opis()));
    }
    Rejestr::Zapomniane z;
    if (!r.zapomnij(obiekt, &z))
        return bladRejestru(r);
    // What went, so that nobody believes less (or more) is gone.
    if (opcje.json) {
        out << jsonLinia(QJsonObject{{"forgotten", obiekt},
                                     {"visits", z.wizyty},
                                     {"siteLessVisits", z.wizytyBezObiektu},
                                     {"serials", QJsonArray::fromStringList(z.nadajniki)},
                                     {"erasedFromLog", z.usunieteZDziennika}})
            << '\n';
    } else {
        out << QStringLiteral("forgotten: site \"%1\" with %2 visit(s)").arg(kolumna(obiekt)).arg(z.wizyty);
        if (z.wizytyBezObiektu > 0)
            out << QStringLiteral(", and %1 visit(s) recorded under no site of its transmitter(s) %2")
                       .arg(z.wizytyBezObiektu)
                       .arg(kolumna(z.nadajniki.join(QStringLiteral(", "))));
        out << '\n';
    }
    // The output above is printed either way; when the write-ahead log still holds the deleted
    // visits the command ends with KWRejestr.
    if (z.usunieteZDziennika)
        return KWGotowe;
    return blad(KWRejestr,
                QStringLiteral("the deleted visits are still in the register's write-ahead log (%1-wal): "
                               "another program has the register open; they are erased once it closes it")
                    .arg(r.adres().sciezka()));
}

int CKomendyCli::rejestrHistoria(const QVector<WpisWizyty> &wizyty)
{
    if (opcje.json) {
        out << json(EksportRejestru::historiaJson(wizyty));
        return KWGotowe;
    }
    for (const WpisWizyty &w : wizyty) {
        // Only the first 16 characters of the fingerprint are shown, and "-" stands for a visit
        // without a signal measurement.
        out << '#' << w.id << '\t' << lokalnie(w.czas) << '\t'
            << kolumna(w.numerSeryjny.isEmpty() ? QStringLiteral("(no serial number)") : w.numerSeryjny)
            << '\t' << kolumna(w.instalator) << '\t' << kolumna(w.port) << '\t' << kolumna(w.wersjaAplikacji)
            << '\t' << kolumna(w.stanSim) << '\t'
            << (w.sygnal ? QString::number(*w.sygnal) : QStringLiteral("-")) << '\t' << w.odcisk.left(16)
            << (w.dryf ? QStringLiteral("\tchanged") : QString()) << '\n';
        // Each write and report of the visit follows on its own indented line.
        for (const ZapisWizyty &z : w.zapisy)
            out << "  write " << kolumna(EksportRejestru::linia(z)) << '\n';
        for (const RaportWizyty &rp : w.raporty)
            out << "  report " << kolumna(rp.plik) << '\n';
    }
    return KWGotowe;
}

int CKomendyCli::rejestrRoznica(const QVector<WpisWizyty> &wizyty)
{
    const QString obiekt = opcje.slowa.value(2);
    const WpisWizyty *a = nullptr;
    const WpisWizyty *b = nullptr;
    // Explicit visit numbers are looked up among the site's visits; a number not found there is a
    // usage error.
    if (opcje.slowa.size() == 5) {
        const qint64 ida = opcje.slowa.at(3).toLongLong();
        const qint64 idb = opcje.slowa.at(4).toLongLong();
        for (const WpisWizyty &w : wizyty) {
            if (w.id == ida)
                a = &w;
            if (w.id == idb)
                b = &w;
        }
        // The message names the visit not found: the fourth word when only it is missing, else the
        // third.
        if (!a || !b)
            return blad(KWUzycie, QStringLiteral("visit %1 is not one of \"%2\" (see register history)")
                                      .arg(a ? opcje.slowa.at(4) : opcje.slowa.at(3), kolumna(obiekt)));
    } else {
        // Without numbers the two visits at the head of the list are compared, index 1 as "from"
        // and index 0 as "to", so the list is taken as newest first.
        if (wizyty.size() < 2)
            return blad(KWOdmowa, QStringLiteral("\"%1\" has fewer than two visits").arg(kolumna(obiekt)));
        a = &wizyty.at(1); // older first
        b = &wizyty.at(0);
    }
    // The older configuration fills the "nadajnik" side and the newer the "profil" side, printed
    // as "old" and "new".
    const QVector<RoznicaPola> roznice = RoznicaKonfiguracji::porownaj(a->konfiguracja, b->konfiguracja);
    if (opcje.json) {
        QJsonArray lista;
        for (const RoznicaPola &r : roznice)
            lista.append(QJsonObject{{"field", r.pole.sciezka()}, {"old", r.nadajnik}, {"new", r.profil}});
        out << json(QJsonObject{{"from", a->id}, {"to", b->id}, {"differences", lista}});
    } else {
        for (const RoznicaPola &r : roznice)
            out << kolumna(r.linia()) << '\n';
    }
    // As with diff, differences end with KWOdmowa and identical visits with KWGotowe.
    return roznice.isEmpty() ? KWGotowe : KWOdmowa;
}

int CKomendyCli::rejestrEksport(Rejestr &r, const QVector<WpisWizyty> &wizyty)
{
    // A site word exports that site's history; without one the list of all sites is exported, as
    // JSON or CSV.
    const bool obiekt = !opcje.slowa.value(2).isEmpty();
    const QString tresc = opcje.json ? json(obiekt ? QJsonValue(EksportRejestru::historiaJson(wizyty))
                                                   : QJsonValue(EksportRejestru::listaJson(r.obiekty())))
                          : obiekt   ? EksportRejestru::historiaCsv(wizyty)
                                     : EksportRejestru::listaCsv(r.obiekty());
    // A failed read of the site list shows only through the register's error, checked here before
    // anything is written.
    if (!r.blad().isEmpty())
        return bladRejestru(r);
    // Without -o the export goes to standard output.
    if (opcje.plikWyjscia.isEmpty()) {
        out << tresc;
        return KWGotowe;
    }
    // Recipients' numbers are personal data: the file is the user's alone.
    if (const QString p = ZapisWlasny::zapisz(opcje.plikWyjscia, tresc.toUtf8()); !p.isEmpty())
        return blad(KWWyjscie, QStringLiteral("cannot write %1: %2").arg(opcje.plikWyjscia, p));
    return KWGotowe;
}
