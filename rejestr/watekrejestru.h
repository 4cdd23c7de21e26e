#pragma once

#include "adresrejestru.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QThread;
class Rejestr;

// The site register on a thread of its own, for everything that must never
// wait on it: the window's serial work shares the main thread, and a database
// far away, stopped or gone can hold a query for as long as it likes. The
// connection is opened on first use, and opened again by the next piece of
// work after a failure, so a register that comes back is used again.
//
// Work runs in the order queued. Its answers travel back as closures run on
// the thread of the object named with the work, and never reach an object
// that is gone. Closing waits a few seconds for what is queued, then leaves
// the thread and its hung connection behind: the program always ends.
class WatekRejestru : public QObject
{
    Q_OBJECT
public:
    // On the register's thread: hands an answer to the owner's thread.
    using Odpowiedz = std::function<void(std::function<void()> naWatkuOdbiorcy)>;
    // On the register's thread: `rejestr` null when it could not be opened,
    // `blad` then says why.
    using Praca = std::function<void(Rejestr *rejestr, const QString &blad, const Odpowiedz &odpowiedz)>;

    // Long enough for queued visits on a database that answers, short
    // enough that closing the program is never felt to hang.
    static constexpr int kCzasZamykaniaMs = 3000;

    explicit WatekRejestru(const AdresRejestru &adres, QObject *parent = nullptr);
    ~WatekRejestru() override; // zakoncz() with kCzasZamykaniaMs

    const AdresRejestru &adres() const { return adresRejestru; }

    // Queues `praca`; its answers go to `odbiorca` (on this object's thread)
    // while that object lives.
    void zlec(QObject *odbiorca, Praca praca);
    // Waits until everything queued so far has run (at most `ms`); false on time-out.
    bool zaczekaj(int ms);
    // Closes the connection on its thread after the queued work and ends the
    // thread, waiting until `termin`; false when the thread was left behind.
    bool zakoncz(QDeadlineTimer termin);

private:
    struct Wspolne;

    AdresRejestru adresRejestru;
    std::shared_ptr<Wspolne> wspolne;
    QThread *watek;
    QObject *kontekst; // lives on `watek`; the work runs in its events
    bool zakonczony = false;
};
