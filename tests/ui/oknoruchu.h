#pragma once

// What the traffic window suites share: the text and colours the window
// shows, and a short session with every kind of secret.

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

// A short session with every kind of secret, some cut between chunks.
inline void sesjaZSekretami(CTempLog &okno)
{
    okno.wpiszDoLogu(QStringLiteral("\n<ROZKAZ> DOST:1,Sekret1;\n<ODPOWIEDŹ>\n"), LKRozowy, 0);
    okno.wpiszDoLogu(QStringLiteral("\r\nOK\r\n"), LKFioletowy, 0);
    okno.wpiszDoLogu(QStringLiteral("\n<ROZKAZ> AT#FILEPWD=1,\"Sekret2\"\r\n<ODPOWIEDŹ>\n"), LKRozowy, 0);
    okno.wpiszDoLogu(QStringLiteral("ILE:25,OKNO:1;PIN:12"), LKFioletowy, 0);
    okno.wpiszDoLogu(QStringLiteral("34;JEZYK:0;HASLO:Sek"), LKFioletowy, 0);
    okno.wpiszDoLogu(QStringLiteral("ret3;\r\nI11"), LKFioletowy, 0);
    okno.wpiszDoLogu(QStringLiteral("Niezaakceptowano:\nAT+CPIN=87654321,4321\r\n\n<KLUCZ> ERROR"),
                     LKCzerwony, 10);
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
