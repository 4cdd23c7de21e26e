#pragma once

#include <QMetaType>

// Colour class of a line in the traffic window, chosen from the kind of
// traffic entry (TekstRuchu::kolor).
enum LogKolor {
    LKCzerwony = 0, // time-outs and refused replies
    LKCzarny = 1,   // also used for any unknown value
    LKZielony = 2,
    LKNiebieski = 3, // controller state texts
    LKFioletowy = 4, // raw received text
    LKRozowy = 5,    // a command as sent
    LKBordowy = 6,
};

Q_DECLARE_METATYPE(LogKolor)
