/*
 * Runs keyring reads, writes and deletes one operation at a time. Each public call queues a
 * closure. zakolejkuj starts the first from the event loop, and zakonczOperacje starts each next
 * one the same way. An operation walks its names one entry per QKeychain job, starting the next
 * job only from the previous job's answer. A single-shot timer is restarted at every step, and if
 * it fires, the operation ends as failed. numerOperacji grows at each end, so job answers that
 * arrive after their operation ended are dropped.
 */
#include "pekkluczy.h"

#include "zgodnoscqt.h"

#include <QTimer>
#include VRM4_NAGLOWEK_PEKU

PekKluczy::PekKluczy(QObject *parent, const QString &usluga) : QObject(parent), nazwaUslugi(usluga)
{
    qRegisterMetaType<Wpisy>();
    limit = new QTimer(this);
    limit->setSingleShot(true);
}

void PekKluczy::zakolejkuj(std::function<void()> operacja)
{
    kolejka.enqueue(std::move(operacja));
    if (!trwa) {
        // Even the first answer comes from the event loop, so a caller can
        // connect to the signals after the call.
        trwa = true;
        QTimer::singleShot(0, this, [this] { kolejka.dequeue()(); });
    }
}

void PekKluczy::zakonczOperacje()
{
    // The timeout handler is stopped and disconnected before the number grows, so neither a late
    // timeout nor a late job answer can end the operation that runs next.
    limit->stop();
    limit->disconnect();
    ++numerOperacji;
    if (kolejka.isEmpty()) {
        trwa = false;
        return;
    }
    // Started on a later loop pass, so the finished operation's callback and signal, which run
    // after this returns, come before the next operation begins.
    QTimer::singleShot(0, this, [this] { kolejka.dequeue()(); });
}

// Each step of an operation gets the full time again: a keyring that answers,
// however slowly, is still a keyring.
void PekKluczy::przedluzLimit(std::function<void()> poLimicie)
{
    limit->disconnect();
    connect(limit, &QTimer::timeout, this, [poLimicie] {
        // The call runs on a copy, since the handler ends the operation and zakonczOperacje
        // disconnects the connection that holds poLimicie.
        const auto zglos = poLimicie;
        zglos();
    });
    limit->start(limitCzasuMs);
}

void PekKluczy::zakonczOdczyt(bool ok, const QString &powod)
{
    // A failed read reports no entries, even those read before the failure.
    const Wpisy wynik = ok ? odczytane : Wpisy();
    // Taken out of the member before the callback runs, so once the operation has ended the member
    // holds nothing to call again.
    const auto zglos = std::move(poOdczycie);
    poOdczycie = {};
    zakonczOperacje();
    if (zglos)
        zglos(ok, wynik, powod);
    emit wczytano(ok, wynik, powod);
}

void PekKluczy::zakonczZapis(bool ok, const QString &powod)
{
    const auto zglos = std::move(poZmianie);
    poZmianie = {};
    zakonczOperacje();
    if (zglos)
        zglos(ok, powod);
    emit zapisano(ok, powod);
}

void PekKluczy::zakonczUsuwanie(bool ok, const QString &powod)
{
    const auto zglos = std::move(poZmianie);
    poZmianie = {};
    zakonczOperacje();
    if (zglos)
        zglos(ok, powod);
    emit usunieto(ok, powod);
}

// The keyring calls back into a job by a plain pointer, so a job is never
// deleted while it runs: it has no parent and deletes itself once finished.
// Its answer reaches this object only while this object exists.

void PekKluczy::wczytajWszystkie(const QStringList &_nazwy, PoOdczycie _poOdczycie)
{
    zakolejkuj([this, _nazwy, _poOdczycie] {
        nazwy = _nazwy;
        poOdczycie = _poOdczycie;
        odczytane.clear();
        // The number is captured now, so every job of this read can later tell whether its
        // operation is still the current one.
        wczytajOd(0, numerOperacji);
    });
}

void PekKluczy::wczytajOd(int i, int numer)
{
    if (i >= nazwy.size()) {
        zakonczOdczyt(true, QString());
        return;
    }
    przedluzLimit([this] { zakonczOdczyt(false, tr("pęk kluczy nie odpowiada")); });
    auto *zadanie = new QKeychain::ReadPasswordJob(nazwaUslugi);
    zadanie->setKey(nazwy.at(i));
    connect(zadanie, &QKeychain::Job::finished, this, [this, i, numer](QKeychain::Job *z) {
        // Stale: this read already ended by timeout or error.
        if (numer != numerOperacji)
            return;
        if (z->error() == QKeychain::NoError || z->error() == QKeychain::EntryNotFound) {
            const auto *odczyt = static_cast<QKeychain::ReadPasswordJob *>(z);
            // A missing entry is stored as empty bytes, so every name reached appears in the map
            // once.
            odczytane.insert(nazwy.at(i),
                             z->error() == QKeychain::NoError ? odczyt->textData().toLatin1() : QByteArray());
            wczytajOd(i + 1, numer);
            return;
        }
        zakonczOdczyt(false, z->errorString());
    });
    zadanie->start();
}

void PekKluczy::zapiszWszystkie(const QList<QPair<QString, QByteArray>> &_wpisy, PoZmianie poZapisie)
{
    zakolejkuj([this, _wpisy, poZapisie] {
        wpisy = _wpisy;
        poZmianie = poZapisie;
        zapiszOd(0, numerOperacji);
    });
}

void PekKluczy::zapiszOd(int i, int numer)
{
    if (i >= wpisy.size()) {
        zakonczZapis(true, QString());
        return;
    }
    // For example, awariaPoWpisach 2 with four entries writes entries 0 and 1, then fails at i = 2
    // without starting a job.
    if (awariaPoWpisach >= 0 && i >= awariaPoWpisach) {
        zakonczZapis(false, tr("pęk kluczy odmówił zapisu"));
        return;
    }
    przedluzLimit([this] { zakonczZapis(false, tr("pęk kluczy nie odpowiada")); });
    auto *zadanie = new QKeychain::WritePasswordJob(nazwaUslugi);
    zadanie->setKey(wpisy.at(i).first);
    // Passwords are Latin-1; kept as text, they read as typed in the desktop's keyring viewer.
    zadanie->setTextData(QString::fromLatin1(wpisy.at(i).second));
    connect(zadanie, &QKeychain::Job::finished, this, [this, i, numer](QKeychain::Job *z) {
        if (numer != numerOperacji)
            return;
        if (z->error() == QKeychain::NoError) {
            // The next entry is written only once the keyring has confirmed this one, so a refusal
            // leaves the earlier entries written and none after it.
            zapiszOd(i + 1, numer);
            return;
        }
        zakonczZapis(false, z->errorString());
    });
    zadanie->start();
}

void PekKluczy::usunWszystkie(const QStringList &_nazwy, PoZmianie poUsunieciu)
{
    zakolejkuj([this, _nazwy, poUsunieciu] {
        nazwy = _nazwy;
        poZmianie = poUsunieciu;
        usunOd(0, numerOperacji);
    });
}

void PekKluczy::usunOd(int i, int numer)
{
    if (i >= nazwy.size()) {
        zakonczUsuwanie(true, QString());
        return;
    }
    przedluzLimit([this] { zakonczUsuwanie(false, tr("pęk kluczy nie odpowiada")); });
    auto *zadanie = new QKeychain::DeletePasswordJob(nazwaUslugi);
    zadanie->setKey(nazwy.at(i));
    connect(zadanie, &QKeychain::Job::finished, this, [this, i, numer](QKeychain::Job *z) {
        if (numer != numerOperacji)
            return;
        if (z->error() == QKeychain::NoError || z->error() == QKeychain::EntryNotFound) {
            // Missing entries count as deleted here, as in the read, so deleting names that were
            // never stored still succeeds.
            usunOd(i + 1, numer);
            return;
        }
        zakonczUsuwanie(false, z->errorString());
    });
    zadanie->start();
}
