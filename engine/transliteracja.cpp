/*
 * Maps text to Latin-1 one code point at a time: code points below 256 pass unchanged, Polish
 * letters outside Latin-1 take their base letter, and all others are dropped; latin1 and poZapisie
 * both go through naLatin1.
 */
#include "transliteracja.h"

#include "cdekoderodbioru.h"

namespace Transliteracja
{

namespace
{
// The base letter of a Polish letter outside Latin-1, or a null character.
QChar literaBazowa(uint znak)
{
    static const QString polskie = QStringLiteral("ąćęłńśźżĄĆĘŁŃŚŹŻ");
    static const QString bazowe = QStringLiteral("acelnszzACELNSZZ");
    // The two strings are index-aligned, so "ł" at index 3 maps to "l"; code points above the BMP
    // never match.
    const int i = znak < 0x10000 ? polskie.indexOf(QChar(ushort(znak))) : -1;
    return i >= 0 ? bazowe.at(i) : QChar();
}

void dopiszRaz(QString *lista, const QString &znak)
{
    if (lista != nullptr && !lista->contains(znak))
        *lista += znak;
}
} // namespace

QString naLatin1(const QString &tekst, QString *zamienione, QString *pominiete)
{
    QString wynik;
    wynik.reserve(tekst.size());
    // Walking UCS-4 treats a surrogate pair as one code point, so it is dropped whole.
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

QString poZapisie(const QString &tekst)
{
    return CDekoderOdbioru::dekodujCalosc(latin1(tekst));
}

} // namespace Transliteracja
