#pragma once

#include "adresrejestru.h"
#include "dryfkonfiguracji.h"
#include "przeniesienienadajnika.h"
#include "rodzajbledurejestru.h"
#include "wierszobiektu.h"
#include "wizyta.h"
#include "wpiswizyty.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class QSqlError;
class QSqlQuery;

// The site register: sites, the transmitters found at them (by serial
// number) and every visit, on SQLite or PostgreSQL with the same schema.
//
// One object is one connection of its own and belongs to the thread that
// opened it; two objects (two threads, or a window and a CLI run) may write
// at once. Every visit, write and report is stored in one transaction, so a
// process killed at any moment leaves every earlier visit readable.
//
// Opening checks what it finds before changing anything: a file or database
// that is not a register, or is damaged, is refused with a clear message
// and never altered; one made by a newer program is opened read-only. Every
// failure carries its kind beside its text (rodzajBledu()).
class Rejestr
{
    Q_DECLARE_TR_FUNCTIONS(Rejestr)

public:
    Rejestr();
    ~Rejestr();
    Rejestr(const Rejestr &) = delete;
    Rejestr &operator=(const Rejestr &) = delete;

    // Opens (and on first use creates, or brings up to date) the register.
    // False with the reason in blad() when it cannot be used at all. A
    // register opened read-only (a newer schema, a file that cannot be
    // written) returns true and says why in uwaga().
    bool otworz(const AdresRejestru &adres);
    void zamknij();
    bool otwarty() const;
    bool tylkoDoOdczytu() const { return doOdczytu; }
    QString blad() const { return ostatniBlad; }
    // The kind of the last failure (Brak after a success that cleared it).
    RodzajBleduRejestru rodzaj() const { return rodzajBledu; }
    QString uwaga() const { return uwagaOtwarcia; }
    // Why a register opened read-only: TylkoDoOdczytu or NowszySchemat; Brak otherwise.
    RodzajBleduRejestru rodzajUwagiOtwarcia() const { return rodzajUwagi; }
    const AdresRejestru &adres() const { return adresRejestru; }
    int wersjaSchematu() const { return wersja; }

    // Records a visit with its writes and reports, in one transaction; its
    // id, or 0 on failure (reason in blad()). A serial number seen at
    // another site than before moves the transmitter there (recorded).
    qint64 zapiszWizyte(const Wizyta &wizyta);
    // Appends to a recorded visit, each in a transaction of its own.
    bool dopiszZapis(qint64 wizyta, const ZapisWizyty &zapis);
    bool dopiszRaport(qint64 wizyta, const RaportWizyty &raport);

    // Names or updates a site (the name's case and spaces as given are kept;
    // the match ignores them). False on failure.
    bool ustawObiekt(const QString &nazwa, const QString &adres, const QString &uwagi);
    // Whether a site of that name (case and surrounding spaces ignored) is known.
    bool istniejeObiekt(const QString &nazwa);
    // The site a serial number belongs to now; empty when none.
    QString obiektNadajnika(const QString &numerSeryjny);
    // A transmitter's moves between sites, oldest first; the first one is
    // from no site. Moves to or from a forgotten site are forgotten with it.
    QVector<PrzeniesienieNadajnika> przeniesienia(const QString &numerSeryjny);
    // Site names, sorted, for suggestions.
    QStringList nazwyObiektow();

    // The site list, filtered by `tekst` when given: a part of a site's name,
    // address, a serial number, any recipient number or input text of the
    // transmitter's latest configuration (case and Polish letters' marks
    // ignored: "lodz" finds "Łódź"). Sorted by site.
    QVector<WierszObiektu> obiekty(const QString &tekst = QString());
    // A site's visits, newest first, with their writes and reports. A site
    // not found gives none and *znaleziony false.
    QVector<WpisWizyty> wizytyObiektu(const QString &obiekt, bool *znaleziony = nullptr);
    // One visit by id (id 0 in the result when not found).
    WpisWizyty wizyta(qint64 id);

    // The configuration read now against the state the transmitter's last
    // visit left. Nothing known for an empty serial number.
    DryfKonfiguracji dryf(const QString &numerSeryjny, const QByteArray &konfiguracja);

    // Deletes a site with its visits, writes and reports, and the visits
    // recorded under no site of the transmitters that were there (they hold
    // the same recipients' numbers); the transmitters stay known but belong
    // to no site. False when not found or on failure. What went in *wynik.
    struct Zapomniane {
        int wizyty = 0;           // the site's own visits
        int wizytyBezObiektu = 0; // its transmitters' visits under no site
        QStringList nadajniki;    // those transmitters' serial numbers
        // On SQLite: whether the deleted rows left the write-ahead log too.
        // Another program reading the file holds them there until it closes.
        bool usunieteZDziennika = true;
    };
    bool zapomnij(const QString &obiekt, Zapomniane *wynik = nullptr);

    // The kind's own words, for messages; empty for Brak and Inny.
    static QString opisRodzaju(RodzajBleduRejestru rodzaj);

    // The name as matched: surrounding spaces dropped, case folded.
    static QString kluczNazwy(const QString &nazwa);
    // SHA-256 (hex) of the configuration's canonical JSON (compact, keys
    // sorted), so the same configuration always has the same fingerprint.
    static QString odcisk(const QByteArray &konfiguracja);
    // The JSON kept: compact and canonical; empty for text that is not JSON.
    static QByteArray kanoniczny(const QByteArray &konfiguracja);

private:
    friend class SchematRejestru;
    friend class TransakcjaRejestru;
    bool otworzSQLite();
    bool otworzPostgreSQL();
    bool sprawdzIUaktualnij();
    // Migrations run in one transaction, after the state is read again under
    // the lock: two programs opening a new register at once migrate it once.
    bool migruj();
    bool odmowa(const QString &powod, RodzajBleduRejestru rodzaj = RodzajBleduRejestru::Inny);
    bool bladZapytania(const QSqlQuery &zapytanie);
    bool bladBazy(const QString &co, RodzajBleduRejestru rodzaj = RodzajBleduRejestru::Inny);
    static RodzajBleduRejestru rodzajZ(const QSqlError &blad, bool sqlite);
    QString tekstBledu(const QSqlError &blad) const;
    bool sprawdzSpojnosc();
    static QString napis(const QString &tekst);
    bool wyczyscDziennik();
    // How long forgetting waits for another program reading the file.
    static constexpr int kCzasCheckpointuMs = 2000;
    // A write transaction (see TransakcjaRejestru): on SQLite one that takes
    // the write lock at once, so a second writer waits out the busy time-out
    // instead of failing.
    bool poczatek();
    bool zatwierdz();
    void wycofaj();
    bool wykonaj(class QSqlQuery &zapytanie);
    bool odswiezNadajnik(qint64 nadajnik);

    qint64 idObiektu(const QString &nazwa, bool utworz);
    qint64 idNadajnika(const QString &numer, bool utworz, qint64 *obiekt);
    bool przeniesNadajnik(qint64 nadajnik, qint64 zObiektu, qint64 doObiektu, const QString &czas);
    bool odswiezStan(qint64 wizyta);
    bool odswiezObiekt(qint64 obiekt);
    QString blokada() const;
    bool odswiezWiersz(const QString &tabela, qint64 id, const QString &zapytanie);
    QVector<ZapisWizyty> zapisyWizyty(qint64 wizyta);
    QVector<RaportWizyty> raportyWizyty(qint64 wizyta);
    bool zapiszZapis(qint64 wizyta, const ZapisWizyty &zapis);
    bool zapiszRaport(qint64 wizyta, const RaportWizyty &raport);
    qint64 zapiszWizyteRaz(const Wizyta &wizyta);
    // Runs a write transaction again, whole, when it failed only because
    // another writer met it (see bladZapytania); its result otherwise.
    qint64 zPonowieniem(const std::function<qint64()> &transakcja);

    QString nazwaPolaczenia;
    QSqlDatabase db;
    AdresRejestru adresRejestru;
    bool doOdczytu = false;
    int wersja = 0;
    QString ostatniBlad;
    RodzajBleduRejestru rodzajBledu = RodzajBleduRejestru::Brak;
    bool bladPrzejsciowy = false; // the last error came from meeting another writer
    QString uwagaOtwarcia;
    RodzajBleduRejestru rodzajUwagi = RodzajBleduRejestru::Brak;
    bool spojnoscSprawdzona = false; // the file passed its quick check since opening
};
