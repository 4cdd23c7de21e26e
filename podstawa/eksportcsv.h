#pragma once

#include <QString>
#include <QStringList>

// CSV as spreadsheets read it (RFC 4180: fields with a comma, quote or line
// break quoted, quotes doubled, lines ended by CRLF), UTF-8. A cell that
// begins with "=", "+", "-" or "@" (or a tab or carriage return) would run as
// a formula when opened, so it gets a leading apostrophe and stays text.
class EksportCsv
{
public:
    static QString komorka(const QString &tekst);
    static QString wiersz(const QStringList &komorki);
};
