// The site register at the size of a large service firm: 10,000 sites, one
// transmitter each, 100,000 visits with full configurations, on SQLite and
// on PostgreSQL (a server of the benchmark's own, on a Unix socket). What is
// measured is what a user waits for: the register window's list, one search
// keystroke, one site's history, and recording one visit.
//
//   bench_rejestr          (backend 0: SQLite, 1: PostgreSQL)
//
// The register is generated once per backend, in one transaction, with the
// same rows the program would write (search texts and latest visits filled).

#include "danekonfiguracji.h"
#include "pomiary.h"
#include "profilkonfiguracji.h"
#include "rejestr.h"
#include "serwerpostgresql.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <cstdio>
#include <memory>

namespace
{
// Each site has one transmitter with the same id, so ids run from 1 to this count and
// BM_ListaObiektow expects a list of exactly this many rows.
constexpr int kObiektow = 10000;
// 10 visits for each of 10,000 sites gives the 100,000 visit rows.
constexpr int kWizytNaObiekt = 10;

// Recipient phones are "48", then 600000 plus the site, then a three-digit a*100 + wizyta%3. For
// site 5, recipient 2 and visit 4 that is "48600005" + "201". A site therefore has only three
// distinct configurations, chosen by wizyta modulo 3.
QByteArray konfiguracja(int obiekt, int wizyta)
{
    DaneKonfiguracji d;
    for (int a = 0; a < DaneKonfiguracji::kLiczbaAdresatow; ++a) {
        d.adresaci[a].tel =
            QStringLiteral("48%1%2").arg(600000 + obiekt).arg(a * 100 + wizyta % 3, 3, 10, QLatin1Char('0'));
        for (int w = 0; w < d.adresaci[a].trescIOsmsa.size(); ++w)
            d.adresaci[a].trescIOsmsa[w] = QStringLiteral("Wejscie %1 obiekt %2").arg(w + 1).arg(obiekt);
    }
    return Rejestr::kanoniczny(ProfilKonfiguracji::pelny(d).doJson());
}

QString nazwa(int obiekt)
{
    return QStringLiteral("Obiekt %1").arg(obiekt);
}

QString numer(int obiekt)
{
    // The site number is zero-padded to seven digits after the eight-digit prefix, so site 42
    // gives "356938030000042".
    return QStringLiteral("35693803%1").arg(obiekt, 7, 10, QLatin1Char('0'));
}

// Rows straight into the register's tables, many to a statement.
bool generuj(const AdresRejestru &adres, QString *blad)
{
    {
        // The Rejestr lives only inside this block, so its connection is closed before the
        // generator's own connection opens.
        Rejestr r; // makes the schema
        if (!r.otworz(adres)) {
            *blad = r.blad();
            return false;
        }
    }
    // A separately named connection keeps the generator apart from any default connection; it is
    // removed under that name at the end.
    QSqlDatabase db = QSqlDatabase::addDatabase(
        adres.czySQLite() ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"), QStringLiteral("generator"));
    if (adres.czySQLite()) {
        db.setDatabaseName(adres.sciezka());
    } else {
        db.setHostName(adres.host());
        db.setDatabaseName(adres.baza());
        db.setUserName(adres.uzytkownik());
    }
    if (!db.open()) {
        *blad = db.lastError().text();
        return false;
    }
    auto q = std::make_unique<QSqlQuery>(db);
    // The statement's first 200 characters go into the error text. The lambda reports success only
    // while blad is empty, so after the first failure every later call also returns false. blad
    // must be empty on entry.
    auto sql = [&](const QString &s) {
        if (!q->exec(s))
            *blad = q->lastError().text() + QStringLiteral(": ") + s.left(200);
        return blad->isEmpty();
    };
    QElapsedTimer czas;
    czas.start();
    // All rows go in one transaction, committed once after the last batch.
    if (!sql(QStringLiteral("BEGIN")))
        return false;
    const QString teraz = QStringLiteral("2026-01-01T00:00:00.000Z");
    // Produces an SQL string literal with inner quotes doubled, e.g. O'Neil becomes 'O''Neil'.
    auto cytat = [](const QString &s) {
        return QLatin1Char('\'') + QString(s).replace(QLatin1Char('\''), QLatin1String("''")) +
               QLatin1Char('\'');
    };
    // 100 batches of 100 sites. Each batch is three INSERT statements carrying 100 site rows, 100
    // transmitter rows and 1,000 visit rows.
    constexpr int kPaczka = 100;
    for (int od = 0; od < kObiektow; od += kPaczka) {
        QStringList obiekty, nadajniki, wizyty;
        for (int o = od; o < od + kPaczka; ++o) {
            const int id = o + 1;
            // The transmitter's search text is its number followed by each recipient's phone from
            // the last visit's variant ((10 - 1) % 3 = 0), one per line.
            QString teksty;
            for (int a = 0; a < DaneKonfiguracji::kLiczbaAdresatow; ++a)
                teksty += QStringLiteral("\n48%1%2")
                              .arg(600000 + o)
                              .arg(a * 100 + (kWizytNaObiekt - 1) % 3, 3, 10, QLatin1Char('0'));
            // This relies on visit ids being assigned from 1 in insertion order, site by site.
            // Site 0's last visit is then 10, and site o's is o*10 + 10.
            const qint64 ostatniaId = qint64(o) * kWizytNaObiekt + kWizytNaObiekt;
            // The month is kWizytNaObiekt padded to two digits, "10", matching the time of the
            // last visit, which the loop below writes as w + 1 = 10.
            const QString ostatniCzas =
                QStringLiteral("2025-%1-01T10:00:00.000Z").arg(kWizytNaObiekt, 2, 10, QLatin1Char('0'));
            // The key is the lowercased name. The search text is the name and address lowercased,
            // each followed by a newline.
            obiekty << QStringLiteral("(%1, %2, %3, %4, %5, %6, %7, 'Jan Nowak')")
                           .arg(id)
                           .arg(cytat(nazwa(o)), cytat(nazwa(o).toLower()),
                                cytat(QStringLiteral("ul. Polna %1").arg(o)),
                                cytat((nazwa(o) + QStringLiteral("\nul. polna ") + QString::number(o) +
                                       QLatin1Char('\n'))
                                          .toLower()))
                           .arg(ostatniaId)
                           .arg(cytat(ostatniCzas));
            // %1 appears twice, so the transmitter's id and its site column are both the site id.
            nadajniki << QStringLiteral("(%1, %2, %1, %3, %4, %5, 'Jan Nowak')")
                             .arg(id)
                             .arg(cytat(numer(o)), cytat(numer(o) + teksty))
                             .arg(ostatniaId)
                             .arg(cytat(ostatniCzas));
            // A site's configurations come in three variants (konfiguracja()).
            QByteArray warianty[3];
            QString odciski[3];
            // The three variants and their fingerprints are built once per site; visit w reuses
            // variant w % 3.
            for (int v = 0; v < 3; ++v) {
                warianty[v] = konfiguracja(o, v);
                odciski[v] = Rejestr::odcisk(warianty[v]);
            }
            for (int w = 0; w < kWizytNaObiekt; ++w) {
                const QByteArray &k = warianty[w % 3];
                const QString &odcisk = odciski[w % 3];
                // The configuration before and after are the same text with the same fingerprint,
                // and the drift column is 0.
                wizyty << QStringLiteral(
                              "(%1, %1, '2025-%2-01T10:00:00.000Z', 'Jan Nowak', '1.1', '/dev/ttyUSB0', "
                              "'VRM4 2.07', 'READY', 20, %3, '%4', %3, '%4', 0)")
                              .arg(id)
                              .arg(w + 1, 2, 10, QLatin1Char('0'))
                              .arg(cytat(QString::fromUtf8(k)), odcisk);
            }
        }
        if (!sql(QStringLiteral("INSERT INTO obiekty (id, nazwa, klucz, adres, szukaj, ostatnia_wizyta, "
                                "ostatni_czas, ostatni_instalator) VALUES ") +
                 obiekty.join(QLatin1Char(','))) ||
            !sql(QStringLiteral("INSERT INTO nadajniki (id, numer, obiekt, szukaj, ostatnia_wizyta, "
                                "ostatni_czas, ostatni_instalator) VALUES ") +
                 nadajniki.join(QLatin1Char(','))) ||
            !sql(QStringLiteral(
                     "INSERT INTO wizyty (obiekt, nadajnik, czas, instalator, wersja_narzedzia, port, "
                     "wersja_aplikacji, stan_sim, sygnal, konfiguracja, odcisk, konfiguracja_po, odcisk_po, "
                     "dryf) VALUES ") +
                 wizyty.join(QLatin1Char(','))))
            return false;
    }
    // Explicit ids do not advance PostgreSQL's sequences, so they are set to 10,000 and new rows
    // start at 10,001.
    if (!adres.czySQLite()) {
        // Later inserts take their ids after the generated ones.
        if (!sql(QStringLiteral("SELECT setval('obiekty_id_seq', %1)").arg(kObiektow)) ||
            !sql(QStringLiteral("SELECT setval('nadajniki_id_seq', %1)").arg(kObiektow)))
            return false;
    }
    // ANALYZE runs after the commit so the planner's statistics cover the generated rows.
    if (!sql(QStringLiteral("COMMIT")) || !sql(QStringLiteral("ANALYZE")))
        return false;
    std::fprintf(stderr, "%s: %d sites, %d visits generated in %.1f s\n",
                 adres.czySQLite() ? "SQLite" : "PostgreSQL", kObiektow, kObiektow * kWizytNaObiekt,
                 czas.elapsed() / 1000.0);
    // The query is released before the connection closes, and the handle is dropped before
    // removeDatabase, so no object still uses the connection when it is removed.
    q.reset();
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("generator"));
    return true;
}

// One register per backend, generated on first use and kept open; closed
// (and the server stopped) by main() while Qt's SQL drivers are still loaded.
std::unique_ptr<QTemporaryDir> folder;
std::unique_ptr<SerwerPostgreSQL> serwer;
std::unique_ptr<Rejestr> rejestry[2];

// Generates the register lazily, once per backend. The temporary folder and the server object are
// created together on the first call for either backend, but the server is started only for
// backend 1. On any failure the benchmark is skipped and nullptr returned.
Rejestr *rejestr(int backend, benchmark::State &state)
{
    if (!folder) {
        folder = std::make_unique<QTemporaryDir>();
        serwer = std::make_unique<SerwerPostgreSQL>();
    }
    if (rejestry[backend])
        return rejestry[backend].get();
    AdresRejestru adres;
    QString blad;
    if (backend == 0) {
        // The SQLite file sits in a subdirectory "r" of the temporary folder.
        adres = AdresRejestru::plik(folder->filePath(QStringLiteral("r/rejestr.sqlite")));
    } else if (!serwer->start() || !AdresRejestru::zTekstu(serwer->nowaBaza(), &adres, &blad)) {
        state.SkipWithError(qPrintable(serwer->blad() + blad));
        return nullptr;
    }
    if (!generuj(adres, &blad)) {
        state.SkipWithError(qPrintable(blad));
        return nullptr;
    }
    // A fresh Rejestr opens the generated register and is the one kept for every later benchmark
    // of this backend.
    rejestry[backend] = std::make_unique<Rejestr>();
    if (!rejestry[backend]->otworz(adres)) {
        state.SkipWithError(qPrintable(rejestry[backend]->blad()));
        // Dropped on failure, so the slot stays empty and nullptr is returned.
        rejestry[backend].reset();
        return nullptr;
    }
    return rejestry[backend].get();
}

void BM_ListaObiektow(benchmark::State &state)
{
    Rejestr *r = rejestr(static_cast<int>(state.range(0)), state);
    if (!r)
        return;
    for (auto _ : state) {
        const QVector<WierszObiektu> lista = r->obiekty();
        if (lista.size() != kObiektow)
            state.SkipWithError("incomplete list");
    }
}

// A keystroke in the search field: the text grows by one character each time.
void BM_Szukanie(benchmark::State &state)
{
    Rejestr *r = rejestr(static_cast<int>(state.range(0)), state);
    if (!r)
        return;
    // Phone prefixes growing by one digit, then a name fragment and an address fragment; the
    // iterations cycle through all six.
    const QStringList teksty{QStringLiteral("4860"),      QStringLiteral("48605"),
                             QStringLiteral("486051"),    QStringLiteral("4860512"),
                             QStringLiteral("obiekt 77"), QStringLiteral("polna 1234")};
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(r->obiekty(teksty.at(i++ % teksty.size())).size());
}

void BM_HistoriaObiektu(benchmark::State &state)
{
    Rejestr *r = rejestr(static_cast<int>(state.range(0)), state);
    if (!r)
        return;
    int i = 0;
    for (auto _ : state) {
        // 7919 shares no factor with 10,000, so successive iterations reach every site before any
        // repeats.
        const QVector<WpisWizyty> h = r->wizytyObiektu(nazwa((i++ * 7919) % kObiektow));
        // The check is "fewer than" because BM_ZapisWizyty adds visits to the same register.
        if (h.size() < kWizytNaObiekt)
            state.SkipWithError("history incomplete");
    }
}

void BM_ZapisWizyty(benchmark::State &state)
{
    Rejestr *r = rejestr(static_cast<int>(state.range(0)), state);
    if (!r)
        return;
    int i = 0;
    for (auto _ : state) {
        // 104729 also shares no factor with 10,000, spreading the writes over all sites.
        const int o = (i++ * 104729) % kObiektow;
        Wizyta w;
        w.obiekt = nazwa(o);
        w.numerSeryjny = numer(o);
        w.instalator = QStringLiteral("Anna Kowalska");
        // i has already been incremented, so i % 3 picks which of the site's three variants is
        // recorded.
        w.konfiguracja = konfiguracja(o, i);
        w.zapisy = {{QStringLiteral("recipients[1].number"), QStringLiteral("\"+48600\""),
                     QStringLiteral("\"+48601\""), true, QStringLiteral("OK")}};
        // A result of zero or less counts as failure and skips with the register's error text.
        if (r->zapiszWizyte(w) <= 0)
            state.SkipWithError(qPrintable(r->blad()));
    }
}

} // namespace

// Each benchmark runs once on SQLite (0) and once on PostgreSQL (1), timed in wall-clock
// milliseconds.
BENCHMARK(BM_ListaObiektow)->ArgName("backend")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Szukanie)->ArgName("backend")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HistoriaObiektu)
    ->ArgName("backend")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_ZapisWizyty)->ArgName("backend")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int kod = uruchomPomiary(argc, argv);
    // The registers are closed first so no connection is open when the server is stopped; the
    // temporary folder goes last.
    for (auto &r : rejestry)
        r.reset();
    serwer.reset();
    folder.reset();
    return kod;
}
