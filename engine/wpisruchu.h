#pragma once

#include "cabspolecenie.h"

#include <QByteArray>
#include <QDateTime>
#include <QMetaType>
#include <QString>

// What happened on the line, for the traffic record.
enum RodzajWpisu {
    RWWyslane,        // a command as written to the port
    RWOdebrane,       // a piece of text as read from the port
    RWOdrzucone,      // a reply matched the command's refusal pattern
    RWBrakOdpowiedzi, // the command's time limit passed without an answer
    RWUwaga,          // a note of the tool's own (the controller's state)
};

// One entry of the traffic, as data: the worker and the controller make them,
// only trafficlog/ turns them into text (the traffic window, the connection
// logs, the command line's trace). Everything in it is masked already, by the
// factories below: no password, PIN or PUK leaves the engine in clear.
struct WpisRuchu {
    QDateTime czas; // when it happened, UTC
    RodzajWpisu rodzaj = RWUwaga;
    // Sent and received: the bytes as they went over the line, a secret's
    // bytes replaced with "***"; a time-out: the command's bytes likewise.
    QByteArray bajty;
    // The bytes as the worker's decoder reads them; a refusal: the refused
    // reply; a note: its text.
    QString tekst;
    QString polecenie; // the class of the command it belongs to; empty when none
    // That command's number (CAbsPolecenie::numer), to tell which one of a
    // kind it was; 0 when none. Never the command itself: it holds secrets.
    quint64 numerPolecenia = 0;
    QString klucz;             // a refusal: the pattern that matched
    int limitMs = 0;           // a time-out: the limit that passed
    float czasOczekiwania = 0; // a refusal: ms from the write to the refusal

    // A whole command as written.
    static WpisRuchu wyslane(const QByteArray &rozkaz, const QString &polecenie);
    // A piece of a received stream, masked and decoded by the caller, who
    // keeps the stream's state (a secret or a character may run on).
    static WpisRuchu odebrane(const QByteArray &zamaskowane, const QString &tekst, const QString &polecenie);
    static WpisRuchu odrzucone(const QString &odpowiedz, const QString &klucz, float czasMs,
                               const QString &polecenie);
    static WpisRuchu brakOdpowiedzi(const QByteArray &rozkaz, int limitMs, const QString &polecenie);
    static WpisRuchu uwaga(const QString &tekst);

private:
    static WpisRuchu nowy(RodzajWpisu rodzaj, const QString &polecenie);
};

Q_DECLARE_METATYPE(WpisRuchu)
