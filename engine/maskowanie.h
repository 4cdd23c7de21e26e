#pragma once

#include <QByteArray>
#include <QString>

// Where a received stream stands between two chunks: a secret may start in
// one chunk and end in the next, and a keyword may be split between them.
struct StanMaskowania {
    QString ogon;                // raw end of the previous chunk, after its last secret
    int wstrzymane = 0;          // how many characters at the end of `ogon` are not shown yet
    int otwartaWartosc = 0;      // 0: none; else the kind of secret still running
    bool zaleglySrednik = false; // the running secret so far ends with ';'
};

// Replaces the passwords, PINs and PUKs in a text meant for a log with "***":
// the values carried by "DOST:", "HASLO:", "PIN:", "AT+CPIN=" and
// "AT#FILEPWD=", in commands as sent and in replies as received (the
// configuration reply carries "PIN:" and "HASLO:"). A closing ';' stays
// visible. Without `stan` the text is taken as complete; with it, the text is
// one chunk of a stream and a secret left open at its end is hidden in the
// following chunks up to its end; a keyword at the very end of a chunk is
// held back until the next one shows where its value starts.
QString zamaskujSekrety(const QString &tekst, StanMaskowania *stan = nullptr);

// The same for bytes as they go over the line: each byte is taken as one
// character (the keywords and the masked values are ASCII), so every byte
// that is not part of a secret stays exactly as it was.
QByteArray zamaskujBajty(const QByteArray &bajty, StanMaskowania *stan = nullptr);
