#pragma once

#include "adresrejestru.h"
#include "dryfkonfiguracji.h"
#include "raportwizyty.h"
#include "wizyta.h"
#include "zapiswizyty.h"

#include <QObject>

#include <functional>
#include <memory>

class Rejestr;
class WatekRejestru;

// Records visits on a thread of its own, so the serial work never waits for
// the database. Calls only queue the work and return at once; a visit is
// named by the token rozpocznij() gives, so writes and reports can follow
// before it is even stored. A register that cannot be written gives one
// blad() (until a later success) while everything else goes on.
class RejestratorWizyt : public QObject
{
    Q_OBJECT
public:
    // On a register thread of its own.
    explicit RejestratorWizyt(const AdresRejestru &adres, QObject *parent = nullptr);
    // On a register thread shared with others (not owned; it outlives the
    // work queued here).
    explicit RejestratorWizyt(WatekRejestru *watek, QObject *parent = nullptr);
    // An own thread finishes the queued work first, for a few seconds at most.
    ~RejestratorWizyt() override;

    // Queues a visit (its drift against the register is checked first and
    // answered with sprawdzono()); the token for what follows.
    quint64 rozpocznij(const Wizyta &wizyta);
    void dopiszZapis(quint64 token, const ZapisWizyty &zapis);
    void dopiszRaport(quint64 token, const RaportWizyty &raport);

    // Waits until everything queued so far is stored (at most `ms`);
    // false on time-out.
    bool zaczekaj(int ms = 30000);

signals:
    void sprawdzono(quint64 token, const DryfKonfiguracji &dryf);
    void zapisano(quint64 token, qint64 wizyta);
    void blad(const QString &tekst);

private:
    struct StanWatku;
    // What work on the register's thread is given: the register ready for
    // writing, the recorder's state there, and how it answers.
    struct Praca {
        Rejestr *rejestr;
        StanWatku &stan;
        std::function<void(bool udane, const QString &tekst)> zglos;
        std::function<void(std::function<void()>)> odpowiedz;
    };
    // Runs `praca` on the register's thread; a register that cannot be
    // written is reported (once) and the work skipped.
    void wWatku(std::function<void(const Praca &)> praca);

    std::unique_ptr<WatekRejestru> wlasnyWatek;
    WatekRejestru *watek;
    std::shared_ptr<StanWatku> stan; // used on the register's thread only
    quint64 nastepnyToken = 1;
};

Q_DECLARE_METATYPE(DryfKonfiguracji)
