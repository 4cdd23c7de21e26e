#pragma once

// Whether the user may open serial ports through the "dialout" group. The
// running session keeps the groups it had at login, so a user just added to
// the group has it in the group database but not yet in this process.
enum class GrupaDialout {
    Czlonek,          // this process has the group (or is root): the cause is elsewhere
    DopisanyBezSesji, // listed in the group database, not yet in this session
    NieCzlonek,       // not in the group at all
    Nieznana,         // the system has no such group
};

// Reads the process's groups and the group database.
GrupaDialout grupaDialout();
