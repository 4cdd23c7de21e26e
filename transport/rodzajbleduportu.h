#pragma once

#include <QMetaType>

// What went wrong with a port, beside the status-log line that says it in
// words: callers decide by the kind (which state text to show, which exit
// status to give), never by the words, the port's name or a system code.
enum RodzajBleduPortu : int {
    BPBrak = 0,      // nothing went wrong
    BPNieIstnieje,   // no such device or host, or a name that cannot be a port
    BPBrakUprawnien, // the system refused access to the device
    BPZajety,        // another program holds the device
    BPOdmowa,        // the server refused the connection (nothing listens there)
    BPNieosiagalny,  // the server could not be reached in time, or did not answer
    BPTls,           // the secure channel failed (certificate, fingerprint, handshake)
    BPProtokol,      // the server speaks another protocol than the port's kind, or breaks it
    BPUtracony,      // the line failed while open, or while it was being opened
    BPPrzerwano,     // the opening was called off (disconnect, closing the window)
    BPInny,          // anything the system did not explain
};

Q_DECLARE_METATYPE(RodzajBleduPortu)
