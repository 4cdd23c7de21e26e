#include "pracarejestratora.h"

#include "rejestr.h"

#include <QMutexLocker>
#include <QTimer>

PracaRejestratora::PracaRejestratora(const AdresRejestru &adres)
    : adresRejestru(adres), ponowienie(new QTimer(this))
{
    ponowienie->setSingleShot(true);
    ponowienie->setInterval(kPonowienieMs);
    connect(ponowienie, &QTimer::timeout, this, &PracaRejestratora::ponow);
}

PracaRejestratora::~PracaRejestratora() = default;

PracaRejestratora::Zaleglosci PracaRejestratora::zaleglosci() const
{
    QMutexLocker blokada(&mutex);
    return stan;
}

bool PracaRejestratora::gotowy()
{
    if (rejestr && rejestr->otwarty() && !rejestr->tylkoDoOdczytu())
        return true;
    rejestr = std::make_unique<Rejestr>();
    if (!rejestr->otworz(adresRejestru)) {
        bladRejestru = rejestr->blad();
        rodzajBledu = rejestr->rodzaj();
        return false;
    }
    if (rejestr->tylkoDoOdczytu()) {
        bladRejestru = rejestr->uwaga();
        rodzajBledu = rejestr->rodzajUwagiOtwarcia();
        return false;
    }
    return true;
}

PracaRejestratora::Oczekujace *PracaRejestratora::oczekujace(quint64 token)
{
    for (Oczekujace &o : kolejka)
        if (o.token == token)
            return &o;
    return nullptr;
}

void PracaRejestratora::rozpocznij(quint64 token, const Wizyta &wizyta)
{
    // The drift is answered even when the register cannot tell it, so that
    // nobody waits for it.
    DryfKonfiguracji dryf;
    if (kolejka.isEmpty() && gotowy())
        dryf = rejestr->dryf(wizyta.numerSeryjny, wizyta.konfiguracja);
    emit sprawdzono(token, dryf);
    Oczekujace o;
    o.token = token;
    o.wizyta = wizyta;
    kolejka.append(o);
    zapiszKolejke();
}

void PracaRejestratora::dopiszZapis(quint64 token, const ZapisWizyty &zapis)
{
    Oczekujace *o = oczekujace(token);
    if (!o && zapisane.contains(token)) {
        kolejka.append(Oczekujace{token, zapisane.value(token), Wizyta(), {}, {}});
        o = &kolejka.last();
    }
    if (!o)
        return; // never begun here: nothing to add it to
    if (o->id == 0)
        o->wizyta.zapisy.append(zapis);
    else
        o->zapisy.append(zapis);
    zapiszKolejke();
}

void PracaRejestratora::dopiszRaport(quint64 token, const RaportWizyty &raport)
{
    Oczekujace *o = oczekujace(token);
    if (!o && zapisane.contains(token)) {
        kolejka.append(Oczekujace{token, zapisane.value(token), Wizyta(), {}, {}});
        o = &kolejka.last();
    }
    if (!o)
        return;
    if (o->id == 0)
        o->wizyta.raporty.append(raport);
    else
        o->raporty.append(raport);
    zapiszKolejke();
}

void PracaRejestratora::ponow()
{
    zapiszKolejke();
}

void PracaRejestratora::zakoncz()
{
    ponowienie->stop();
    zapiszKolejke();
    ponowienie->stop();
    rejestr.reset();
}

// Stores one visit, or what was added to it, as far as the register lets
// it; what is stored leaves `o`.
bool PracaRejestratora::zapiszJedno(Oczekujace &o)
{
    if (o.id == 0) {
        const qint64 id = rejestr->zapiszWizyte(o.wizyta);
        if (id <= 0) {
            bladRejestru = rejestr->blad();
            rodzajBledu = rejestr->rodzaj();
            return false;
        }
        o.id = id;
        zapisane.insert(o.token, id);
        emit zapisano(o.token, id);
    }
    while (!o.zapisy.isEmpty()) {
        if (!rejestr->dopiszZapis(o.id, o.zapisy.first()))
            return usunietaWizyta(o);
        o.zapisy.removeFirst();
    }
    while (!o.raporty.isEmpty()) {
        if (!rejestr->dopiszRaport(o.id, o.raporty.first()))
            return usunietaWizyta(o);
        o.raporty.removeFirst();
    }
    return true;
}

// A visit forgotten (its site deleted) while its connection went on takes
// nothing more: what was added to it is dropped, not kept before every
// later visit for ever.
bool PracaRejestratora::usunietaWizyta(Oczekujace &o)
{
    const QString blad = rejestr->blad();
    const RodzajBleduRejestru rodzaj = rejestr->rodzaj();
    // The look-up's own failure would change the kind.
    if (rodzaj != RodzajBleduRejestru::Inny || rejestr->wizyta(o.id).id != 0 ||
        rejestr->rodzaj() != RodzajBleduRejestru::Inny) {
        bladRejestru = blad;
        rodzajBledu = rodzaj;
        return false;
    }
    o.zapisy.clear();
    o.raporty.clear();
    return true;
}

void PracaRejestratora::zapiszKolejke()
{
    bool udane = true;
    if (!kolejka.isEmpty()) {
        udane = gotowy();
        while (udane && !kolejka.isEmpty()) {
            udane = zapiszJedno(kolejka.first());
            if (udane)
                kolejka.removeFirst();
        }
    }
    zglos(udane);
    if (!udane)
        ponowienie->start();
}

void PracaRejestratora::zglos(bool udane)
{
    {
        QMutexLocker blokada(&mutex);
        stan.wizyty = kolejka.size();
        stan.blad = udane ? QString() : bladRejestru;
        stan.rodzaj = udane ? RodzajBleduRejestru::Brak : rodzajBledu;
    }
    if (udane) {
        zgloszono = false;
        return;
    }
    // One line for a register that stays unwritable, not one per visit or
    // try, in the register's own words: the window's lookups, which meet
    // the same register, say the same line, and it is said once.
    if (!zgloszono)
        emit blad(bladRejestru);
    zgloszono = true;
}
