#pragma once

// A report with something to see in every field: an input text holding
// markup characters and a letter outside Latin-1, a recipient as the device
// ships it, one with no number at all, a signal poll that got no answer. The
// report's text, its PDF and the window's report all start from it.
#include "daneraportu.h"

inline DaneKonfiguracji przykladowaKonfiguracja()
{
    DaneKonfiguracji k;
    k.adresaci[0].tel = QStringLiteral("48600100200");
    k.adresaci[0].aktywny = true;
    k.adresaci[0].zdarzenia = QStringLiteral("01000000000100000"); // fire alarm, fault
    k.adresaci[0].czyIOaktywny = {true, false, false, false, true};
    k.adresaci[0].trescIOsmsa = {QStringLiteral("Pożar hala <A> & \"B\""), QString(), QString(), QString(),
                                 QStringLiteral("Zasilanie")};
    k.adresaci[2].tel = QStringLiteral("48500400300");
    k.adresaci[2].zdarzenia = QString(17, QLatin1Char('0'));
    k.adresaci[4].tel.clear(); // no number at all
    k.ile = 10;
    k.okno = 4;
    k.ustawHaslo(QStringLiteral("Tajne!Haslo7"));
    return k;
}

inline DaneRaportu przykladowyRaport()
{
    DaneRaportu d;
    d.konfiguracja = przykladowaKonfiguracja();
    d.wersjaNarzedzia = QStringLiteral("1.1");
    d.kiedy = QDateTime(QDate(2026, 3, 14), QTime(9, 26));
    d.obiekt = QStringLiteral("Hala 3, ul. Długa 5, Kraków");
    d.instalator = QStringLiteral("Jan Kowalski");
    d.wersjaAplikacji = QStringLiteral("VRM4 app 2.07");
    d.stanSim = QStringLiteral("READY");
    d.jezykSms = 2;
    d.sygnal = {-71, -999, -65, -80, -67};
    return d;
}
