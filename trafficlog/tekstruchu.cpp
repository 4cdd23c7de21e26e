/*
 * Turns a traffic entry into its window colour, its window transcript text and its one-line file
 * form. liniaPliku builds on znacznik and jednaLinia, and none of the functions keeps any state.
 */
#include "tekstruchu.h"

#include "znakisterujace.h"

LogKolor TekstRuchu::kolor(RodzajWpisu rodzaj)
{
    switch (rodzaj) {
    case RWWyslane:
        return LKRozowy;
    case RWOdebrane:
        return LKFioletowy;
    case RWOdrzucone:
    case RWBrakOdpowiedzi:
        return LKCzerwony;
    case RWUwaga:
        return LKNiebieski;
    }
    // Reached only for a value not among the cases above, which is then shown black.
    return LKCzarny;
}

QString TekstRuchu::tekstOkna(const WpisRuchu &wpis)
{
    switch (wpis.rodzaj) {
    case RWWyslane:
        return QLatin1Char('\n') + tr("<ROZKAZ>") + QLatin1Char(' ') + wpis.tekst + QLatin1Char('\n') +
               tr("<ODPOWIEDŹ>") + QLatin1Char('\n');
    case RWOdebrane:
        return wpis.tekst;
    case RWOdrzucone:
        return tr("Niezaakceptowano:") + QLatin1Char('\n') + wpis.tekst + QLatin1Char('\n') + tr("<KLUCZ>") +
               QLatin1Char(' ') + wpis.klucz;
    case RWBrakOdpowiedzi:
        return QStringLiteral("TIMEOUT(") + QString::number(wpis.limitMs) + QStringLiteral(" ms): ") +
               wpis.tekst;
    case RWUwaga:
        return QLatin1Char('\n') + tr("<STAN>") + QLatin1Char(' ') + wpis.tekst;
    }
    return wpis.tekst;
}

QString TekstRuchu::znacznik(RodzajWpisu rodzaj)
{
    switch (rodzaj) {
    case RWWyslane:
        return QStringLiteral("TX");
    case RWOdebrane:
        return QStringLiteral("RX");
    case RWOdrzucone:
        return QStringLiteral("REJ");
    case RWBrakOdpowiedzi:
        return QStringLiteral("TMO");
    case RWUwaga:
        break;
    }
    // RWUwaga breaks out of the switch so that it shares this return with any unlisted value.
    return QStringLiteral("NOTE");
}

QString TekstRuchu::liniaPliku(const WpisRuchu &wpis)
{
    // toUTC before formatting makes the string end in Z, so file lines read the same whatever the
    // machine's time zone.
    QString linia = wpis.czas.toUTC().toString(Qt::ISODateWithMs) + QLatin1Char(' ') + znacznik(wpis.rodzaj) +
                    QLatin1Char(' ') + jednaLinia(wpis.tekst);
    // The pattern is flattened like the text. The waiting time is printed with one decimal: 250
    // gives "after 250.0 ms".
    if (wpis.rodzaj == RWOdrzucone)
        linia += QStringLiteral(" [pattern %1, after %2 ms]")
                     .arg(jednaLinia(wpis.klucz))
                     .arg(double(wpis.czasOczekiwania), 0, 'f', 1);
    else if (wpis.rodzaj == RWBrakOdpowiedzi)
        linia += QStringLiteral(" [no answer within %1 ms]").arg(wpis.limitMs);
    return linia;
}

QString TekstRuchu::jednaLinia(const QString &tekst)
{
    QString wynik;
    wynik.reserve(tekst.size() + 8);
    for (QChar c : tekst) {
        // CR and LF are tested before ZnakiSterujace so that they get the short \r and \n forms
        // rather than that class's names.
        if (c == QLatin1Char('\r'))
            wynik += QLatin1String("\\r");
        else if (c == QLatin1Char('\n'))
            wynik += QLatin1String("\\n");
        else if (ZnakiSterujace::czySterujacy(c))
            wynik += ZnakiSterujace::nazwa(c);
        else
            wynik += c;
    }
    return wynik;
}

QString TekstRuchu::naglowekCzasu(float czasMs)
{
    // The 'g' format with 6 significant digits drops trailing zeros: 250 ms gives 0.25 and 1500 ms
    // gives 1.5.
    return tr("<WYNIK> Czas oczekiwania: %1 s").arg(QString::number(double(czasMs) / 1000.0, 'g', 6));
}
