#pragma once

#include "adresrejestru.h"
#include "dryfkonfiguracji.h"
#include "raportwizyty.h"
#include "wizyta.h"
#include "zapiswizyty.h"

#include <QHash>
#include <QObject>
#include <QThread>

#include <functional>
#include <memory>

class Rejestr;

// Records visits on a thread of its own, so the serial work never waits for
// the database. Calls only queue the work and return at once; a visit is
// named by the token rozpocznij() gives, so writes and reports can follow
// before it is even stored. A register that cannot be written gives one
// blad() (until a later success) while everything else goes on.
class RejestratorWizyt : public QObject
{
    Q_OBJECT
public:
    explicit RejestratorWizyt(const AdresRejestru &adres, QObject *parent = nullptr);
    ~RejestratorWizyt() override; // finishes the queued work first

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
    // On `watek`: the register opened on first use; false (reported) when it cannot be.
    bool gotowy();
    void zglos(bool udane, const QString &tekst);
    void wWatku(std::function<void()> praca);

    QThread watek;
    QObject *kontekst;                // lives on `watek`; the work runs in its events
    std::shared_ptr<Rejestr> rejestr; // used on `watek` only
    AdresRejestru adresRejestru;
    quint64 nastepnyToken = 1;
    bool zgloszono = false;        // on `watek`: an error already reported
    QHash<quint64, qint64> wizyty; // on `watek`: token -> the visit's id
};

Q_DECLARE_METATYPE(DryfKonfiguracji)
