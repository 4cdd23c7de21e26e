/*
 * Turns text into CSV cells and rows for spreadsheets. wiersz passes each cell through komorka,
 * joins the results with commas and ends the row with CRLF. komorka puts an apostrophe before text
 * that could start a formula and replaces control characters with the names ZnakiSterujace gives
 * them.
 */
#include "eksportcsv.h"

#include "znakisterujace.h"

#include <QRegularExpression>

namespace
{
bool czyLiczba(const QString &t)
{
    static const QRegularExpression kLiczba(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    return kLiczba.match(t).hasMatch();
}

bool czyPoczatekFormuly(QChar c)
{
    return c == QLatin1Char('=') || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('@') ||
           c == QLatin1Char('\t') || c == QLatin1Char('\r');
}
} // namespace

QString EksportCsv::komorka(const QString &tekst)
{
    QString t;
    t.reserve(tekst.size() + 4);
    // "-85" and "-3.5" match czyLiczba and stay as they are, while "-A", "=1+1" or "+5" get the
    // apostrophe, since the pattern allows only a leading minus.
    if (!tekst.isEmpty() && czyPoczatekFormuly(tekst.at(0)) && !czyLiczba(tekst))
        t += QLatin1Char('\'');
    for (const QChar c : tekst) {
        if (c == QLatin1Char('"'))
            t += QLatin1String("\"\"");
        else if (ZnakiSterujace::czySterujacy(c) && c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            t += ZnakiSterujace::nazwa(c);
        else
            t += c;
    }
    return QLatin1Char('"') + t + QLatin1Char('"');
}

QString EksportCsv::wiersz(const QStringList &komorki)
{
    QStringList w;
    w.reserve(komorki.size());
    for (const QString &k : komorki)
        w << komorka(k);
    return w.join(QLatin1Char(',')) + QLatin1String("\r\n");
}
