#pragma once

#include "rodzajbleduportu.h"
#include "rsinit.h"

#include <QByteArray>
#include <QObject>
#include <QString>

// What the serial worker needs of a line to the transmitter, whether a local
// serial port or a network connection to a serial device server: open it
// with the line settings, write, read what came, drop what is waiting, close.
// The worker never learns which it has: the factory (utworzTransport) picks
// it by the port's name, and every failure comes as a kind beside its text.
class CTransport : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Opens the line. False when it failed at once: powodBledu() and
    // rodzajBledu() say why. True when it is open (czyOtwarty()), or when the
    // opening goes on with the event loop running (a network connection):
    // it then ends with exactly one otwarto or nieOtwarto, never from inside
    // this call. Progress goes out through postep meanwhile.
    virtual bool otworz(const RSInit &init) = 0;
    // Closes the line; an opening under way is called off without a signal.
    virtual void zamknij() = 0;
    virtual bool czyOtwarty() const = 0;
    // Open and not failed: what is written may still reach the device.
    virtual bool czyDziala() const = 0;
    // The bytes as the device is to receive them; false when nothing went.
    virtual bool zapisz(const QByteArray &dane) = 0;
    virtual QByteArray czytajWszystko() = 0;
    // Drops whatever the device sent that was not read yet, here.
    virtual void wyczyscWejscie() = 0;
    // Drops it also where a server keeps it on its way: for a new connection,
    // whose line may still carry an earlier one's replies. Not after each
    // reply: what the server holds then may be an unsolicited line (+CMTI)
    // that came right after it.
    virtual void odrzucZalegle() { wyczyscWejscie(); }
    // Why the last opening failed, a status-log line in the interface's language.
    virtual QString powodBledu() const = 0;
    virtual RodzajBleduPortu rodzajBledu() const = 0;

signals:
    void gotoweDoCzytania();
    // The open line failed (adapter pulled out, connection dropped, a server
    // that floods or breaks the protocol); emitted once per opening, with the
    // reason for the status log. The transport is left open: the worker
    // closes it from the event loop.
    void utracono(QString powod);
    // A step of a slow opening, for the status log.
    void postep(QString opis);
    // The opening that otworz left under way has ended.
    void otwarto();
    void nieOtwarto();
};
