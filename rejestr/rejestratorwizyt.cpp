#include "rejestratorwizyt.h"

#include "rejestr.h"
#include "watekrejestru.h"

#include <QHash>

// What the recorder keeps on the register's thread: shared with the work
// queued there, so work left on a thread that outlives the recorder never
// reaches into it.
struct RejestratorWizyt::StanWatku {
    bool zgloszono = false;        // an error already reported
    QHash<quint64, qint64> wizyty; // token -> the visit's id
};

RejestratorWizyt::RejestratorWizyt(const AdresRejestru &adres, QObject *parent)
    : RejestratorWizyt(static_cast<WatekRejestru *>(nullptr), parent)
{
    wlasnyWatek = std::make_unique<WatekRejestru>(adres);
    watek = wlasnyWatek.get();
}

RejestratorWizyt::RejestratorWizyt(WatekRejestru *_watek, QObject *parent)
    : QObject(parent), watek(_watek), stan(std::make_shared<StanWatku>())
{
    qRegisterMetaType<DryfKonfiguracji>();
}

RejestratorWizyt::~RejestratorWizyt() = default;

void RejestratorWizyt::wWatku(std::function<void(const Praca &)> praca)
{
    // `this` is only used in the answers, which never reach a recorder that is gone.
    watek->zlec(this, [this, s = stan, praca = std::move(praca)](Rejestr *r, const QString &bladOtwarcia,
                                                                 const WatekRejestru::Odpowiedz &odpowiedz) {
        // One line for a register that stays unwritable, not one per visit.
        const auto zglos = [this, s, odpowiedz](bool udane, const QString &tekst) {
            if (udane) {
                s->zgloszono = false;
                return;
            }
            if (!s->zgloszono)
                odpowiedz([this, tekst] { emit this->blad(tekst); });
            s->zgloszono = true;
        };
        if (!r)
            zglos(false, bladOtwarcia);
        else if (r->tylkoDoOdczytu())
            zglos(false, r->uwaga());
        else
            praca({r, *s, zglos, odpowiedz});
    });
}

quint64 RejestratorWizyt::rozpocznij(const Wizyta &wizyta)
{
    const quint64 token = nastepnyToken++;
    wWatku([this, token, wizyta](const Praca &p) {
        const DryfKonfiguracji dryf = p.rejestr->dryf(wizyta.numerSeryjny, wizyta.konfiguracja);
        p.odpowiedz([this, token, dryf] { emit sprawdzono(token, dryf); });
        const qint64 id = p.rejestr->zapiszWizyte(wizyta);
        p.zglos(id > 0, p.rejestr->blad());
        if (id > 0) {
            p.stan.wizyty.insert(token, id);
            p.odpowiedz([this, token, id] { emit zapisano(token, id); });
        }
    });
    return token;
}

void RejestratorWizyt::dopiszZapis(quint64 token, const ZapisWizyty &zapis)
{
    wWatku([token, zapis](const Praca &p) {
        const qint64 id = p.stan.wizyty.value(token);
        if (id > 0) // else the visit itself could not be stored: already reported
            p.zglos(p.rejestr->dopiszZapis(id, zapis), p.rejestr->blad());
    });
}

void RejestratorWizyt::dopiszRaport(quint64 token, const RaportWizyty &raport)
{
    wWatku([token, raport](const Praca &p) {
        const qint64 id = p.stan.wizyty.value(token);
        if (id > 0)
            p.zglos(p.rejestr->dopiszRaport(id, raport), p.rejestr->blad());
    });
}

bool RejestratorWizyt::zaczekaj(int ms)
{
    return watek->zaczekaj(ms);
}
