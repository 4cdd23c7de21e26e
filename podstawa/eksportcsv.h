#pragma once

#include <QString>
#include <QStringList>

// CSV as spreadsheets read it (RFC 4180, UTF-8, lines ended by CRLF), with
// every cell quoted and its quotes doubled: a spreadsheet set to Polish takes
// ";" as the separator, and an unquoted "Hala;=1+1;" would split into a formula
// cell there. A cell that begins with "=", "+", "-" or "@" (or a tab or
// carriage return) would still run as a formula when opened, so it gets a
// leading apostrophe and stays text; a plain number such as "-85" is left as
// it is, since no formula can hide in it. Control characters (bidirectional
// ones included) are named as everywhere else text from outside is shown;
// line breaks stay, quoted, as a cell may hold several lines.
class EksportCsv
{
public:
    static QString komorka(const QString &tekst);
    static QString wiersz(const QStringList &komorki);
};
