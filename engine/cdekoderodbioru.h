#pragma once

#include <QByteArray>
#include <QString>

// Turns the bytes read from the port into text. A valid UTF-8 sequence reads
// as its character; any other byte reads as Latin-1, since the transmitter
// returns the Latin-1 bytes it was given. The decoder keeps the start of a
// sequence that a read cut off, so a character split between two reads
// arrives whole with the second one.
class CDekoderOdbioru
{
public:
    QString dekoduj(const QByteArray &bajty);

    // Bytes that arrive whole, with nothing after them (a command as sent):
    // read the same way, and a sequence cut off at their end reads as Latin-1.
    static QString dekodujCalosc(const QByteArray &bajty);

    // Forgets a held partial sequence (a new opening starts from nothing).
    void zeruj() { zalegle.clear(); }

private:
    QByteArray zalegle;
};
