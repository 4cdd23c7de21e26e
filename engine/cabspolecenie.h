#pragma once

#include "rozstrzygniecie.h"
#include "wynikpolecenia.h"

#include <QByteArray>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QtGlobal>

#include <functional>

class CAbsPolecenie;
using PolecenieWsk = QSharedPointer<CAbsPolecenie>;

// Every exchange with the modem or the transmitter application is one command.
// The worker reads the fields to send it and judge the reply; the controller
// calls the two operations, once each, in order, when the command is delivered.
//
// Concrete classes derive from QObject first and CAbsPolecenie second. They are
// created without a QObject parent: the shared pointers alone own them, so no
// parent can delete a command the worker or the controller still holds.
class CAbsPolecenie
{
public:
    CAbsPolecenie();
    // Tells one command from another (in the traffic record, where the
    // command itself, holding its secrets in clear, must not go): unique
    // within the process, never 0.
    const quint64 numer;

    QByteArray rozkaz;       // bytes written to the port in one write
    int czasOczekiwania = 0; // reply limit in ms; <= 0 means do not wait
    QString odpowiedz;       // accumulated text, set when the reply is accepted
    QString kluczAkceptacji; // regular expression: reply complete
    QString kluczBledu;      // regular expression: reply refused
    bool przetoczPoTimeoucie = false;
    // A time-out is this command's own "no answer" verdict: it is delivered
    // like a reply (with nothing received) and the transaction counts as done.
    bool brakOdpowiedziToWynik = false;
    bool przetoczPoBledzie = false;
    bool podtrzymujDostep = false;
    // An accepted reply leaves the modem at its "> " prompt, where everything
    // written next becomes message text: the worker writes a command that
    // answers the prompt next, or ESC to leave it.
    bool zostawiaZachete = false;
    bool odpowiadaNaZachete = false; // the text written at that prompt
    qint64 czasStartu = 0;           // ns of the system clock, stamped before the write
    qint64 czasKonca = 0;            // ns of the system clock, stamped on accept/refuse

    // What the device refused it with: the text the refusal pattern matched
    // in (set by the worker on a refusal; its error line is the last one).
    QString odmowa;
    // The items the controller made of its delivered reply.
    QVector<WynikPolecenia> wyniki;

    // The sender hears how its own command ended (confirmed, refused, left
    // unanswered or never sent), once, after the worker's log lines and the
    // controller's dispatch. `obsluga` runs in the thread of `kontekst`
    // (queued when that is not the worker's) and never once `kontekst` is gone.
    using ObslugaRozstrzygniecia = std::function<void(const PolecenieWsk &, Rozstrzygniecie)>;
    void poRozstrzygnieciu(QObject *kontekst, ObslugaRozstrzygniecia obsluga);
    // The worker's word on `p`; only the first one reaches the senders (a
    // command that stays current after its confirmation may be settled again).
    static void rozstrzygnij(const PolecenieWsk &p, Rozstrzygniecie jak);
    bool czyRozstrzygniete() const { return rozstrzygniete; }
    Rozstrzygniecie jakRozstrzygniete() const { return jak; }

    virtual QStringList rozbierzOdpowiedz() = 0;
    virtual QVector<WynikPolecenia> dawajWyniki(const QStringList &lista) = 0;
    virtual ~CAbsPolecenie();

    double czasTrwaniaMs() const;

    // Nanoseconds of std::chrono::system_clock, the clock of czasStartu/czasKonca.
    static qint64 terazNs();

private:
    struct Odbiorca {
        QPointer<QObject> kontekst;
        ObslugaRozstrzygniecia obsluga;
    };
    QVector<Odbiorca> odbiorcy;
    bool rozstrzygniete = false;
    Rozstrzygniecie jak = RNiewyslane;
};

Q_DECLARE_METATYPE(QSharedPointer<CAbsPolecenie>)
