/*
 * Validates a user's text before it goes into a wire frame. Each check returns an empty string on
 * success, or a translated reason that begins with the field name. The character checks share
 * pierwszyZakazany, which names the first forbidden character by its 1-based position. SMS length
 * is counted on the Latin-1 transliteration the modem actually receives. zamienioneZnaki reports
 * what that transliteration replaced or dropped.
 */
#include "kontrolaramki.h"

#include "c_at_cmgs.h"
#include "transliteracja.h"

#include <QStringList>

namespace
{
// How a character is named in a reason: control characters by their code.
QString nazwaZnaku(QChar znak)
{
    // Control characters are invisible when quoted, so they are shown as two-digit uppercase hex;
    // for example, a tab becomes 0x09.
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
        // With sterujace set, any Other_Control character is refused even when zakazane does not
        // list it.
        if (zakazane.contains(znak) || (sterujace && sterujacy)) {
            return tr("%1: niedozwolony znak %2 na pozycji %3.")
                .arg(pole, nazwaZnaku(znak), QString::number(i + 1));
        }
    }
    return {};
}

QString KontrolaRamki::sprawdzTekstWejscia(const QString &tekst, const QString &pole)
{
    // These are the input frame's own delimiters plus the line ends and NUL; any of them in the
    // text would end or split the frame.
    static const QString zakazane = QStringLiteral("\x1C\x1E\r\n") + QChar(0);
    return pierwszyZakazany(tekst, pole, zakazane, false);
}

QString KontrolaRamki::sprawdzTrescSms(const QString &tekst, const QString &pole)
{
    // 0x1A ends the SMS body and 0x1B cancels it, so either one inside the text would cut the
    // message short or abort it.
    static const QString zakazane = QStringLiteral("\x1A\x1B");
    return pierwszyZakazany(tekst, pole, zakazane, false);
}

// The GSM 7-bit default alphabet as far as Latin-1 reaches (its Greek
// capitals, like the extension table's euro sign, have no Latin-1 form and
// never reach the modem), and the characters its extension table adds at two
// units each.
int KontrolaRamki::dlugoscSms(const QString &tekst, int *limit)
{
    static const QString podstawowe = QStringLiteral(
        "@\u00A3$\u00A5\u00E8\u00E9\u00F9\u00EC\u00F2\u00C7\n\u00D8\u00F8\r\u00C5\u00E5_\u00C6\u00E6"
        "\u00DF\u00C9 !\"#\u00A4%&'()*+,-./0123456789:;<=>?\u00A1ABCDEFGHIJKLMNOPQRSTUVWXYZ\u00C4\u00D6\u00D1"
        "\u00DC\u00A7\u00BFabcdefghijklmnopqrstuvwxyz\u00E4\u00F6\u00F1\u00FC\u00E0");
    static const QString rozszerzone = QStringLiteral("\f^{}\\[~]|");
    // What the modem gets: the text after the one rule for sent texts.
    const QString wyslany = QString::fromLatin1(Transliteracja::latin1(tekst));
    int jednostki = 0;
    for (const QChar znak : wyslany) {
        // Each character costs one unit in the basic set and two in the extension set; for
        // example, "a[b" gives 1+2+1 = 4 against 160.
        if (podstawowe.contains(znak)) {
            jednostki += 1;
        } else if (rozszerzone.contains(znak)) {
            jednostki += 2;
        } else {
            *limit = kZnakowUcs2;
            return wyslany.size();
        }
    }
    *limit = kZnakowGsm;
    return jednostki;
}

QString KontrolaRamki::sprawdzDlugoscSms(const QString &tekst, const QString &pole)
{
    int limit = 0;
    const int dlugosc = dlugoscSms(tekst, &limit);
    if (dlugosc <= limit)
        return QString();
    // The reason depends on the limit, so the user learns whether doubled characters or a
    // character outside the alphabet caused the overflow.
    if (limit == kZnakowGsm)
        return tr("%1: tekst nie mieści się w jednym SMSie (%2 z %3 znaków; znaki [ ] { } ^ ~ \\ | liczą się "
                  "podwójnie).")
            .arg(pole)
            .arg(dlugosc)
            .arg(limit);
    return tr("%1: tekst nie mieści się w jednym SMSie (%2 z %3 znaków: tekst ze znakami spoza alfabetu SMS "
              "mieści najwyżej %3).")
        .arg(pole)
        .arg(dlugosc)
        .arg(limit);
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
    // The number is checked in the form the send command will transmit, so spaces and a '+' typed
    // by the user are not refused.
    return sprawdzTelefon(C_AT_CMGS::numerDoWyslania(numer), pole);
}

QString KontrolaRamki::sprawdzHaslo(const QString &haslo, const QString &pole)
{
    const QString powod = pierwszyZakazany(haslo, pole, QStringLiteral("\":;,"), true);
    if (!powod.isEmpty())
        return powod;
    // The check runs per code point, not per UTF-16 unit, so a character beyond the BMP is named
    // whole, not as half of a surrogate pair.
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
        // Each replaced character is transliterated on its own to show the pair as
        // original→replacement.
        pary << jaki + QChar(0x2192) + Transliteracja::naLatin1(jaki);
    }
    QStringList pominieteZnaki;
    for (const char32_t znak : pominiete.toUcs4())
        pominieteZnaki << QString::fromUcs4(&znak, 1);
    const QString lista = pary.join(QStringLiteral(", "));
    const QString bez = pominieteZnaki.join(QLatin1Char(' '));
    // There are three outcomes: only replacements, only omissions, or both in one line. With
    // neither, the text goes out unchanged and nothing is logged.
    if (bez.isEmpty())
        return lista.isEmpty()
                   ? QString()
                   : tr("%1: znaki spoza Latin-1 zamienione przed wysłaniem: %2.").arg(pole, lista);
    if (lista.isEmpty())
        return tr("%1: znaki spoza Latin-1 pominięte przed wysłaniem: %2.").arg(pole, bez);
    return tr("%1: znaki spoza Latin-1 zamienione przed wysłaniem: %2; pominięte: %3.").arg(pole, lista, bez);
}
