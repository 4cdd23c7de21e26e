#include "eksportcsv.h"

QString EksportCsv::komorka(const QString &tekst)
{
    QString t = tekst;
    if (!t.isEmpty()) {
        const QChar c = t.at(0);
        if (c == QLatin1Char('=') || c == QLatin1Char('+') || c == QLatin1Char('-') ||
            c == QLatin1Char('@') || c == QLatin1Char('\t') || c == QLatin1Char('\r'))
            t.prepend(QLatin1Char('\''));
    }
    if (t.contains(QLatin1Char(',')) || t.contains(QLatin1Char('"')) || t.contains(QLatin1Char('\n')) ||
        t.contains(QLatin1Char('\r'))) {
        t.replace(QLatin1Char('"'), QLatin1String("\"\""));
        t = QLatin1Char('"') + t + QLatin1Char('"');
    }
    return t;
}

QString EksportCsv::wiersz(const QStringList &komorki)
{
    QStringList w;
    w.reserve(komorki.size());
    for (const QString &k : komorki)
        w << komorka(k);
    return w.join(QLatin1Char(',')) + QLatin1String("\r\n");
}
