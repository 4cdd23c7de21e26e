#include "kontrolaramki.h"

#include "c_at_cmgs.h"
#include "transliteracja.h"

#include <QStringList>

namespace
{
// How a character is named in a reason: control characters by their code.
QString nazwaZnaku(QChar znak)
{
    if (znak.category() == QChar::Other_Control) {
        return QStringLiteral("0x") +
               QString::number(znak.unicode(), 16).toUpper().rightJustified(2, QLatin1Char('0'));
    }
    return QLatin1Char('\'') + QString(znak) + QLatin1Char('\'');
}
} // namespace

QString KontrolaRamki::pierwszyZakazany(const QString &tekst, const QString &pole, const QString &zakazane,
                                        bool sterujace)
{
    // The position counts from 1, as a person counts characters in a field.
    for (int i = 0; i < tekst.size(); ++i) {
        const QChar znak = tekst.at(i);
        const bool sterujacy = znak.category() == QChar::Other_Control;
        if (zakazane.contains(znak) || (sterujace && sterujacy)) {
            return tr("%1: niedozwolony znak %2 na pozycji %3.")
                .arg(pole, nazwaZnaku(znak), QString::number(i + 1));
        }
    }
    return {};
}

QString KontrolaRamki::sprawdzTekstWejscia(const QString &tekst, const QString &pole)
{
    static const QString zakazane = QStringLiteral("\x1C\x1E\r\n") + QChar(0);
    return pierwszyZakazany(tekst, pole, zakazane, false);
}

QString KontrolaRamki::sprawdzTrescSms(const QString &tekst, const QString &pole)
{
    static const QString zakazane = QStringLiteral("\x1A\x1B");
    return pierwszyZakazany(tekst, pole, zakazane, false);
}

QString KontrolaRamki::sprawdzTelefon(const QString &numer, const QString &pole)
{
    for (const QChar znak : numer) {
        if (znak < QLatin1Char('0') || znak > QLatin1Char('9')) {
            return tr("%1: numer może zawierać tylko cyfry.").arg(pole);
        }
    }
    if (numer.size() > kMaksCyfrTelefonu) {
        return tr("%1: numer może mieć najwyżej %2 cyfr.").arg(pole, QString::number(kMaksCyfrTelefonu));
    }
    return {};
}

QString KontrolaRamki::sprawdzNumerSms(const QString &numer, const QString &pole)
{
    return sprawdzTelefon(C_AT_CMGS::numerDoWyslania(numer), pole);
}

QString KontrolaRamki::sprawdzHaslo(const QString &haslo, const QString &pole)
{
    const QString powod = pierwszyZakazany(haslo, pole, QStringLiteral("\":;,"), true);
    if (!powod.isEmpty())
        return powod;
    for (const char32_t znak : haslo.toUcs4()) {
        if (znak > 0xFF) {
            return tr("%1: znak '%2' spoza Latin-1; hasło może zawierać tylko znaki Latin-1.")
                .arg(pole, QString::fromUcs4(&znak, 1));
        }
    }
    return {};
}

QString KontrolaRamki::zamienioneZnaki(const QString &tekst, const QString &pole)
{
    QString zamienione;
    QString pominiete;
    Transliteracja::naLatin1(tekst, &zamienione, &pominiete);
    QStringList pary;
    for (const char32_t znak : zamienione.toUcs4()) {
        const QString jaki = QString::fromUcs4(&znak, 1);
        pary << jaki + QChar(0x2192) + Transliteracja::naLatin1(jaki);
    }
    QStringList pominieteZnaki;
    for (const char32_t znak : pominiete.toUcs4())
        pominieteZnaki << QString::fromUcs4(&znak, 1);
    const QString lista = pary.join(QStringLiteral(", "));
    const QString bez = pominieteZnaki.join(QLatin1Char(' '));
    if (bez.isEmpty())
        return lista.isEmpty()
                   ? QString()
                   : tr("%1: znaki spoza Latin-1 zamienione przed wysłaniem: %2.").arg(pole, lista);
    if (lista.isEmpty())
        return tr("%1: znaki spoza Latin-1 pominięte przed wysłaniem: %2.").arg(pole, bez);
    return tr("%1: znaki spoza Latin-1 zamienione przed wysłaniem: %2; pominięte: %3.").arg(pole, lista, bez);
}
