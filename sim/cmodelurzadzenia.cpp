/*
 * Routes each request to the modem or the application. It ends the application's password session
 * whenever the application starts or stops, whether a modem command or the control line did it.
 */
#include "cmodelurzadzenia.h"

Reakcja CModelUrzadzenia::obsluz(const QByteArray &zadanie)
{
    const bool dzialala = stanUrzadzenia.aplikacjaDziala;
    const bool at = zadanie.size() >= 2 && (zadanie.at(0) == 'A' || zadanie.at(0) == 'a') &&
                    (zadanie.at(1) == 'T' || zadanie.at(1) == 't');
    // While an SMS body is awaited, every request goes to the modem, whether it starts with AT or
    // not.
    const Reakcja r =
        czekaNaTrescSms() || at ? modemUrzadzenia.obsluz(zadanie) : aplikacjaUrzadzenia.obsluz(zadanie);
    // A freshly started application has not seen the password yet.
    if (dzialala != stanUrzadzenia.aplikacjaDziala)
        aplikacjaUrzadzenia.zakonczSesje();
    return r;
}

void CModelUrzadzenia::ustawAplikacje(bool dziala)
{
    if (dziala != stanUrzadzenia.aplikacjaDziala)
        aplikacjaUrzadzenia.zakonczSesje();
    stanUrzadzenia.aplikacjaDziala = dziala;
}
