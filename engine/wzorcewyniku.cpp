/*
 * Builds regex pattern texts from shared pieces and reads replies with them; every pattern here is
 * compiled anew on each call, with default options.
 */
#include "wzorcewyniku.h"

#include <QRegularExpression>

namespace WzorceWyniku
{

QString liniaIOK(const QString &linia)
{
    // The lazy group lets framed lines, such as unsolicited ones, sit between the information line
    // and the closing OK.
    return QStringLiteral("\\r\\n") + linia +
           QStringLiteral("\\r\\n(?:\\r\\n[^\\r\\n]*\\r\\n)*?\\r\\nOK\\r\\n");
}

QString liniaPozaTekstami(const QString &naglowek, const QString &linia)
{
    // From the very start: each line either a header together with the text
    // line after it, or any other line; then `linia`, after a CR LF.
    return QStringLiteral("^(?:%1[^\\n]*\\n[^\\n]*\\n|(?!%1)[^\\n]*\\n)*?(?<=\\r\\n)").arg(naglowek) + linia +
           QStringLiteral("\\r\\n");
}

QStringList linie(const QString &tekst)
{
    static const QRegularExpression konceLinii(QStringLiteral("[\r\n]+"));
    return tekst.split(konceLinii, Qt::SkipEmptyParts);
}

QString linia(const QString &tekst, const QString &poczatek)
{
    for (const QString &l : linie(tekst)) {
        if (l.startsWith(poczatek))
            return l;
    }
    return {};
}

QStringList dopasowanie(const QString &tekst, const QString &wzorzec)
{
    const QRegularExpressionMatch m = QRegularExpression(wzorzec).match(tekst);
    if (!m.hasMatch()) {
        return {};
    }
    // Only the whole match is returned, never any capture groups.
    return {m.captured(0)};
}

QStringList werdykt(const QString &tekst, const QString &wzorzec, const QString &tak, const QString &nie)
{
    if (QRegularExpression(wzorzec).match(tekst).hasMatch()) {
        return {tak, QStringLiteral("1")};
    }
    return {nie, QStringLiteral("0")};
}

bool werdyktPozytywny(const QStringList &lista)
{
    // Any list whose length is not exactly two counts as negative.
    return lista.size() == 2 && lista.at(1).toInt() == 1;
}

QVector<WynikPolecenia> jedenZ(bool sukces, const WynikPolecenia &tak, const WynikPolecenia &nie)
{
    return {sukces ? tak : nie};
}

} // namespace WzorceWyniku
