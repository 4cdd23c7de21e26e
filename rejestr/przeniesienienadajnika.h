#pragma once

#include <QDateTime>
#include <QString>

// A transmitter seen at another site than before: from where (empty: it
// belonged to none), to where, and when (UTC).
struct PrzeniesienieNadajnika {
    QString zObiektu;
    QString doObiektu;
    QDateTime czas;
};
