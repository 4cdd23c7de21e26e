#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

// One JSON document on one line, as the command line prints every JSON
// result and message: scripts read it line by line.
inline QString jsonLinia(const QJsonObject &o)
{
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}
