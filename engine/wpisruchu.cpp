/*
 * Builds traffic entries stamped with the current UTC time; commands, refusals and notes are
 * masked here as complete texts, while received bytes come in already masked and decoded by the
 * caller's stream.
 */
#include "wpisruchu.h"

#include "cdekoderodbioru.h"
#include "maskowanie.h"

WpisRuchu WpisRuchu::nowy(RodzajWpisu rodzaj, const QString &polecenie)
{
    WpisRuchu w;
    w.czas = QDateTime::currentDateTimeUtc();
    w.rodzaj = rodzaj;
    w.polecenie = polecenie;
    return w;
}

WpisRuchu WpisRuchu::wyslane(const QByteArray &rozkaz, const QString &polecenie)
{
    WpisRuchu w = nowy(RWWyslane, polecenie);
    // No masking state is passed: the command is complete, so a secret with no closing ';' or line
    // end is masked through to the end.
    w.bajty = zamaskujBajty(rozkaz);
    w.tekst = CDekoderOdbioru::dekodujCalosc(w.bajty);
    return w;
}

WpisRuchu WpisRuchu::odebrane(const QByteArray &zamaskowane, const QString &tekst, const QString &polecenie)
{
    WpisRuchu w = nowy(RWOdebrane, polecenie);
    w.bajty = zamaskowane;
    w.tekst = tekst;
    return w;
}

WpisRuchu WpisRuchu::odrzucone(const QString &odpowiedz, const QString &klucz, float czasMs,
                               const QString &polecenie)
{
    WpisRuchu w = nowy(RWOdrzucone, polecenie);
    // A refusal entry carries only the masked reply text and leaves its bytes empty.
    w.tekst = zamaskujSekrety(odpowiedz);
    w.klucz = klucz;
    w.czasOczekiwania = czasMs;
    return w;
}

WpisRuchu WpisRuchu::brakOdpowiedzi(const QByteArray &rozkaz, int limitMs, const QString &polecenie)
{
    WpisRuchu w = nowy(RWBrakOdpowiedzi, polecenie);
    w.bajty = zamaskujBajty(rozkaz);
    w.tekst = CDekoderOdbioru::dekodujCalosc(w.bajty);
    w.limitMs = limitMs;
    return w;
}

WpisRuchu WpisRuchu::uwaga(const QString &tekst)
{
    WpisRuchu w = nowy(RWUwaga, QString());
    w.tekst = zamaskujSekrety(tekst);
    return w;
}
