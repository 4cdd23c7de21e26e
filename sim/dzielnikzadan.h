#pragma once

#include <QByteArray>

// Finds where one request ends in the bytes received so far. Modem commands
// end with a carriage return, but the transmitter application's commands have
// no terminator: each is recognised by its own shape (a fixed word, a ';' that
// closes "TEL…;" or "DOST:…;", the 0x1E that closes an input text).
class DzielnikZadan
{
public:
    enum Rodzaj {
        Niepelne, // the bytes may still become a request: wait for more
        Zadanie,  // a whole request of `dlugosc` bytes starts after `pomin` bytes
        Smiec,    // the first byte after `pomin` can start no request
    };
    struct Ocena {
        Rodzaj rodzaj = Niepelne;
        int pomin = 0;   // line ends between requests, ignored as a modem ignores them
        int dlugosc = 0; // with Zadanie
    };

    // `trescSms`: the modem has shown its "> " prompt, so everything up to
    // Ctrl-Z (send) or ESC (cancel) is the message text.
    static Ocena ocen(const QByteArray &bufor, bool trescSms);
};
