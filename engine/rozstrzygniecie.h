#pragma once

// How the worker settled one submitted command.
enum Rozstrzygniecie {
    RPotwierdzone,  // its acceptance pattern arrived
    ROdrzucone,     // its refusal pattern arrived
    RBezOdpowiedzi, // its time limit passed, or the port closed while it waited
    RNiewyslane,    // never written: the write failed, or the port closed first
};
