#include "rejestratorwizyt.h"

#include "rejestr.h"

#include <QSemaphore>

RejestratorWizyt::RejestratorWizyt(const AdresRejestru &adres, QObject *parent)
    : QObject(parent), kontekst(new QObject), adresRejestru(adres)
{
    qRegisterMetaType<DryfKonfiguracji>();
    watek.setObjectName(QStringLiteral("rejestr"));
    kontekst->moveToThread(&watek);
    connect(&watek, &QThread::finished, kontekst, &QObject::deleteLater);
    watek.start();
}

RejestratorWizyt::~RejestratorWizyt()
{
    // The connection belongs to the thread: it is closed there, after the queue.
    wWatku([this] { rejestr.reset(); });
    watek.quit();
    watek.wait();
}

void RejestratorWizyt::wWatku(std::function<void()> praca)
{
    QMetaObject::invokeMethod(kontekst, std::move(praca), Qt::QueuedConnection);
}

bool RejestratorWizyt::gotowy()
{
    if (rejestr && rejestr->otwarty())
        return true;
    rejestr = std::make_shared<Rejestr>();
    if (!rejestr->otworz(adresRejestru)) {
        zglos(false, rejestr->blad());
        return false;
    }
    if (rejestr->tylkoDoOdczytu()) {
        zglos(false, rejestr->uwaga());
        return false;
    }
    return true;
}

void RejestratorWizyt::zglos(bool udane, const QString &tekst)
{
    if (udane) {
        zgloszono = false;
        return;
    }
    // One line for a register that stays unwritable, not one per visit.
    if (!zgloszono)
        emit blad(tekst);
    zgloszono = true;
}

quint64 RejestratorWizyt::rozpocznij(const Wizyta &wizyta)
{
    const quint64 token = nastepnyToken++;
    wWatku([this, token, wizyta] {
        if (!gotowy())
            return;
        emit sprawdzono(token, rejestr->dryf(wizyta.numerSeryjny, wizyta.konfiguracja));
        const qint64 id = rejestr->zapiszWizyte(wizyta);
        zglos(id > 0, rejestr->blad());
        if (id > 0) {
            wizyty.insert(token, id);
            emit zapisano(token, id);
        }
    });
    return token;
}

void RejestratorWizyt::dopiszZapis(quint64 token, const ZapisWizyty &zapis)
{
    wWatku([this, token, zapis] {
        const qint64 id = wizyty.value(token);
        if (id <= 0 || !gotowy())
            return; // the visit itself could not be stored: already reported
        zglos(rejestr->dopiszZapis(id, zapis), rejestr->blad());
    });
}

void RejestratorWizyt::dopiszRaport(quint64 token, const RaportWizyty &raport)
{
    wWatku([this, token, raport] {
        const qint64 id = wizyty.value(token);
        if (id <= 0 || !gotowy())
            return;
        zglos(rejestr->dopiszRaport(id, raport), rejestr->blad());
    });
}

bool RejestratorWizyt::zaczekaj(int ms)
{
    auto koniec = std::make_shared<QSemaphore>();
    wWatku([koniec] { koniec->release(); });
    return koniec->tryAcquire(1, ms);
}
