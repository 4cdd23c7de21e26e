#pragma once

#include <QString>

// The look of the signal-quality bar: a grey frame and a green chunk whose
// shade alternates dark and light with every answered poll.
class StylPaskaSygnalu
{
public:
    static QString arkusz(bool jasny);
};
