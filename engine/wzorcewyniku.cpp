#include "wzorcewyniku.h"

#include <QRegularExpression>

namespace WzorceWyniku
{

namespace
{
// The base letter of a Polish letter outside Latin-1, or a null character.
QChar literaBazowa(uint znak)
{
    static const QString polskie = QStringLiteral("ąćęłńśźżĄĆĘŁŃŚŹŻ");
    static const QString bazowe = QStringLiteral("acelnszzACELNSZZ");
    const int i = znak < 0x10000 ? polskie.indexOf(QChar(ushort(znak))) : -1;
    return i >= 0 ? bazowe.at(i) : QChar();
}

// A character outside Latin-1 as it goes out, given as one code point.
QChar zamiennik(uint znak)
{
    const QChar litera = literaBazowa(znak);
    return litera.isNull() ? QLatin1Char('?') : litera;
}

void dopiszRaz(QString *lista, const QString &znak)
{
    if (lista != nullptr && !lista->contains(znak))
        *lista += znak;
}
} // namespace

QString naLatin1(const QString &tekst)
{
    QString wynik;
    wynik.reserve(tekst.size());
    for (const char32_t znak : tekst.toUcs4())
        wynik += znak < 256 ? QChar(ushort(znak)) : zamiennik(znak);
    return wynik;
}

QString doWpisania(const QString &tekst, QString *zamienione, QString *pominiete)
{
    QString wynik;
    wynik.reserve(tekst.size());
    for (const char32_t znak : tekst.toUcs4()) {
        if (znak < 256) {
            wynik += QChar(ushort(znak));
            continue;
        }
        const QString jaki = QString::fromUcs4(&znak, 1);
        const QChar litera = literaBazowa(znak);
        if (litera.isNull()) {
            dopiszRaz(pominiete, jaki);
            continue;
        }
        wynik += litera;
        dopiszRaz(zamienione, jaki);
    }
    return wynik;
}

QByteArray latin1(const QString &tekst)
{
    return naLatin1(tekst).toLatin1();
}

QString opisZamian(const QString &tekst)
{
    QStringList zamiany;
    for (const char32_t znak : tekst.toUcs4()) {
        if (znak < 256)
            continue;
        const QString para = QString::fromUcs4(&znak, 1) + QChar(0x2192) + zamiennik(znak);
        if (!zamiany.contains(para))
            zamiany << para;
    }
    return zamiany.join(QStringLiteral(", "));
}

QString liniaIOK(const QString &linia)
{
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
    return lista.size() == 2 && lista.at(1).toInt() == 1;
}

QVector<WynikPolecenia> jedenZ(bool sukces, const WynikPolecenia &tak, const WynikPolecenia &nie)
{
    return {sukces ? tak : nie};
}

} // namespace WzorceWyniku
