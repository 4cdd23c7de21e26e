#pragma once

#include "logkolor.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>

// One line the traffic window got: a command as sent, a chunk as received, a
// refusal or a state text. The text is already masked and keeps its line feeds.
struct WpisRuchu {
    QDateTime czas;            // when it arrived, local time
    QString tekst;             // masked, otherwise as it came
    LogKolor kolor = LKCzarny; // colour class
    float czasOczekiwania = 0; // ms; 0 when there is no waiting time to show
};

Q_DECLARE_METATYPE(WpisRuchu)
