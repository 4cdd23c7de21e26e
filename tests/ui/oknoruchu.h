#pragma once

// What the traffic window suites share: the text and colours the window
// shows, and a short session with every kind of secret.

#include "cstrumienodbioru.h"
#include "ctemplog.h"

#include <QTextBlock>
#include <QTextEdit>
#include <QUrl>

namespace okno_ruchu
{
struct Kawalek {
    QString tekst;
    QColor kolor;
};

// Every run of text in the window with its colour, in order.
inline QVector<Kawalek> kawalki(const CTempLog &okno)
{
    QVector<Kawalek> wynik;
    for (QTextBlock b = okno.tekst->document()->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            wynik.append({f.text(), f.charFormat().foreground().color()});
        }
    }
    return wynik;
}

inline QString caly(const CTempLog &okno)
{
    return okno.tekst->toPlainText();
}

// Entries as the worker and the controller make them (masked by their factories).
inline WpisRuchu tx(const QByteArray &rozkaz)
{
    return WpisRuchu::wyslane(rozkaz, QString());
}
inline WpisRuchu rx(const QByteArray &bajty)
{
    CStrumienOdbioru strumien;
    return strumien.wpis(bajty, QString());
}
inline WpisRuchu odmowa(const QString &odpowiedz, const QString &klucz, float czas)
{
    return WpisRuchu::odrzucone(odpowiedz, klucz, czas, QString());
}
inline WpisRuchu brak(const QByteArray &rozkaz, int limitMs)
{
    return WpisRuchu::brakOdpowiedzi(rozkaz, limitMs, QString());
}
inline WpisRuchu stan(const QString &tekst)
{
    return WpisRuchu::uwaga(tekst);
}

// A short session with every kind of secret, some cut between chunks.
inline void sesjaZSekretami(CTempLog &okno)
{
    CStrumienOdbioru odbior;
    okno.wpiszDoLogu(tx("DOST:1,Sekret1;"));
    okno.wpiszDoLogu(odbior.wpis("\r\nOK\r\n", QString()));
    okno.wpiszDoLogu(tx("AT#FILEPWD=1,\"Sekret2\"\r"));
    okno.wpiszDoLogu(odbior.wpis("ILE:25,OKNO:1;PIN:12", QString()));
    okno.wpiszDoLogu(odbior.wpis("34;JEZYK:0;HASLO:Sek", QString()));
    okno.wpiszDoLogu(odbior.wpis("ret3;\r\nI11", QString()));
    okno.wpiszDoLogu(odmowa(QStringLiteral("AT+CPIN=87654321,4321\r\n"), QStringLiteral("ERROR"), 10));
}

// The secrets of sesjaZSekretami as text and as the hex view would show them.
inline QStringList sekrety()
{
    QStringList wynik;
    for (const char *s : {"Sekret", "1234", "87654321", "4321", "Sek", "ret3"}) {
        wynik << QLatin1String(s);
        wynik << QString::fromLatin1(QByteArray(s).toHex(' ').toUpper());
    }
    return wynik;
}

} // namespace okno_ruchu
