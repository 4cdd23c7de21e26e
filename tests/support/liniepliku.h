#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

// A text file's non-empty lines, as the logs and traces under test write
// them (UTF-8); none when the file cannot be read.
inline QStringList liniePliku(const QString &sciezka)
{
    QFile f(sciezka);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
