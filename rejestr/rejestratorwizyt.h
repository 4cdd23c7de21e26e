#pragma once

#include "adresrejestru.h"
#include "dryfkonfiguracji.h"
#include "pracarejestratora.h"
#include "raportwizyty.h"
#include "wizyta.h"
#include "zapiswizyty.h"

#include <QObject>

class QThread;

// Records visits on a thread of its own, so the serial work never waits for
// the database. Calls only queue the work and return at once; a visit is
// named by the token rozpocznij() gives, so writes and reports can follow
// before it is even stored. What the register refuses (busy, locked, full,
// unreachable) is kept and tried again, and said once by blad() until a
// later success; zaleglosci() tells what is still not stored.
class RejestratorWizyt : public QObject
{
    Q_OBJECT
public:
    explicit RejestratorWizyt(const AdresRejestru &adres, QObject *parent = nullptr);
    // A last try of what is kept, waited for at most kCzasKoncaMs: a
    // register that hangs longer is left behind with its thread, never
    // waited for without end.
    ~RejestratorWizyt() override;

    static constexpr int kCzasKoncaMs = 10000;

    // Queues a visit (its drift against the register is checked first and
    // answered with sprawdzono()); the token for what follows.
    quint64 rozpocznij(const Wizyta &wizyta);
    void dopiszZapis(quint64 token, const ZapisWizyty &zapis);
    void dopiszRaport(quint64 token, const RaportWizyty &raport);

    // Waits until everything queued so far has been tried (at most `ms`);
    // false on time-out. What was tried and refused is in zaleglosci().
    bool zaczekaj(int ms = 30000);
    // Tries again at once what the register refused (it is tried again by
    // itself every PracaRejestratora::kPonowienieMs too).
    void ponow();
    PracaRejestratora::Zaleglosci zaleglosci() const;

    // Whether a recorder of this process left its thread behind (see the
    // destructor): the process should then end without its static teardown.
    static bool pozostawionoWatek();

signals:
    void sprawdzono(quint64 token, const DryfKonfiguracji &dryf);
    void zapisano(quint64 token, qint64 wizyta);
    void blad(const QString &tekst);

private:
    void wWatku(std::function<void()> praca);

    QThread *watek;
    PracaRejestratora *praca; // lives on `watek`
    quint64 nastepnyToken = 1;
};
