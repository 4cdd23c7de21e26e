#pragma once

#include <QMetaType>

// State of the connection sequence. The numbers are fixed: the main window
// passes them as literals. The underlying type is fixed, so a value outside
// the list is still a valid StanProgramu (it runs the "other" entry actions).
enum StanProgramu : int {
    SPSprawdzAutokonekt = 0, // start-up only: look at the autoconnect option
    SPGotowy = 1,            // ready, autoconnect follows
    SPOtwieraniePortu = 2,   // open the serial port
    SPWysylanieAT = 3,       // port open, send "AT"
    SPWpisywanieHasla = 4,   // modem answered, enter configuration mode
    SPLaczenie = 5,          // start connecting, passes on to SPOtwieraniePortu
    SPWysylanieWersji = 6,   // SIM state known, read the application version
    SPWysylanieCPIN = 7,     // access granted, query the SIM state
    SPOdpytywanieCSQ = 8,    // connected, signal quality polled
    SPBezczynny = 9,         // idle, port closed
};

Q_DECLARE_METATYPE(StanProgramu)
