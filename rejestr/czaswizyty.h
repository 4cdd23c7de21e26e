#pragma once

#include <QDateTime>
#include <QString>

// A time the register keeps (UTC) as the installer reads it in lists and
// messages: local time to the minute; empty for a time not known.
inline QString czasWizyty(const QDateTime &utc)
{
    return utc.isValid() ? utc.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")) : QString();
}
