#pragma once

// What kind of trouble the register met, beside its text: callers (the
// recorder, the window, the command line's exit status) decide by the kind,
// never by the words, which come from two databases and two languages.
enum class RodzajBleduRejestru {
    Brak,           // no error
    Zajety,         // another writer holds it (SQLite busy, PostgreSQL deadlock or serialization)
    Zablokowany,    // another program keeps it locked (SQLite locked, PostgreSQL lock time-out)
    TylkoDoOdczytu, // the file, its folder or the database cannot be written
    Pelny,          // no room left on the disk or on the server
    Uszkodzony,     // damaged (or not a database at all)
    Obcy,           // a database of another program
    NowszySchemat,  // made by a newer program: only read
    Nieosiagalny,   // the server, or the file's storage, does not answer (I/O error, lost connection)
    Inny,           // anything else; its text says what
};
