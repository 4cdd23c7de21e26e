#pragma once

// Replies of the transmitter application, built as it sends them, and the
// result items they must give: shared by the suites that judge them.

#include "cabspolecenie.h"
#include "zdarzenie.h"

#include <QString>
#include <QStringList>
#include <QVector>

inline QString tokenWejscia(int w, int a, const QString &tekst)
{
    return QStringLiteral("I%1%2").arg(w).arg(a) + QChar(0x1C) + tekst + QChar(0x1E);
}

// A complete "CONFIG" reply: recipient a has number 4860010020<a>, AKT a%2,
// IO "10100"; window `okno`; input text "tekst <w><a>".
inline QString odpowiedzKonfig(const QString &okno = QStringLiteral("3"))
{
    QString t = QStringLiteral("Aktualna konfiguracja: ");
    for (int a = 1; a <= 5; ++a) {
        t += QStringLiteral("TEL%1:+4860010020%1,AKT:%2,IO:10100;").arg(a).arg(a % 2);
    }
    t += QStringLiteral("ILE:25,OKNO:%1;PIN:1234;JEZYK:2;HASLO:tajne;\r\n").arg(okno);
    for (int w = 1; w <= 5; ++w) {
        for (int a = 1; a <= 5; ++a) {
            t += tokenWejscia(w, a, QStringLiteral("tekst %1%2").arg(w).arg(a));
        }
    }
    return t + QStringLiteral("\r\n");
}

// A "KODY" reply with every flag set to `flaga`, groups 1..`grup`.
inline QString odpowiedzKody(const QString &flaga, int grup = 5)
{
    QStringList pary;
    for (const QString &kod : kodyZdarzen()) {
        pary.append(kod + QLatin1Char('-') + flaga);
    }
    QString t = QStringLiteral("Aktualna konfiguracja kodow zdarzen: ");
    for (int a = 1; a <= grup; ++a) {
        t += QStringLiteral("TEL%1:").arg(a) + pary.join(QLatin1Char(',')) + QLatin1Char(';');
    }
    return t + QStringLiteral("\r\n");
}

// A "CONFIG" reply like odpowiedzKonfig() with every input text `tekst` and
// password `haslo`, and the 45 items it must give.
inline QString konfigZTekstem(const QString &tekst, const QString &haslo)
{
    QString t = QStringLiteral("Aktualna konfiguracja: ");
    for (int a = 1; a <= 5; ++a) {
        t += QStringLiteral("TEL%1:+4860010020%1,AKT:%2,IO:10100;").arg(a).arg(a % 2);
    }
    t += QStringLiteral("ILE:25,OKNO:3;PIN:1234;JEZYK:2;HASLO:%1;\r\n").arg(haslo);
    for (int w = 1; w <= 5; ++w) {
        for (int a = 1; a <= 5; ++a) {
            t += tokenWejscia(w, a, tekst);
        }
    }
    return t + QStringLiteral("\r\n");
}

inline QVector<WynikPolecenia> wynikiKonfigZTekstem(const QString &tekst, const QString &haslo)
{
    const QString b = kBezKomunikatu;
    QVector<WynikPolecenia> w;
    for (int a = 1; a <= 5; ++a) {
        w << WynikPolecenia(QStringLiteral("4860010020%1").arg(a), KodWyniku(KRNumer1 - 1 + a), b)
          << WynikPolecenia(QString::number(a % 2), KodWyniku(KRAktywny1 - 1 + a), b)
          << WynikPolecenia(QStringLiteral("10100"), KodWyniku(KRWejscia1 - 1 + a), b);
    }
    w << WynikPolecenia(QStringLiteral("25"), KRIle, b) << WynikPolecenia(QStringLiteral("2"), KROkno, b)
      << WynikPolecenia(QStringLiteral("2"), KRJezykSms, b) << WynikPolecenia(haslo, KRHasloOdczytane, b);
    for (int w1 = 1; w1 <= 5; ++w1) {
        for (int a = 1; a <= 5; ++a) {
            w << WynikPolecenia(tokenWejscia(w1, a, tekst), KRTekstWejscia, b);
        }
    }
    return w << WynikPolecenia(tokenWejscia(5, 5, tekst), KRTekstWejscia,
                               QStringLiteral("Konfiguracja telefonów odczytana."));
}

inline const QString kCmti = QStringLiteral("\r\n+CMTI: \"SM\",3\r\n");
inline const QString kRing = QStringLiteral("\r\nRING\r\n");
