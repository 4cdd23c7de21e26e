#pragma once

// Switchable views of the traffic window; all off shows the running
// transcript as it always looked.
struct OpcjeWidoku {
    bool znacznikiCzasu = false; // the time at the start of every line
    bool znakiSterujace = false; // control characters as <FS>, \r, \n ...
    bool hex = false;            // the bytes as hexadecimal pairs
};
