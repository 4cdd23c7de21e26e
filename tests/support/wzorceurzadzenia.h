#pragma once

// What the tool accepts and refuses, written out here from the exchanges the
// tool relies on, independently of the tool's command classes: the simulator
// is checked against the contract, not against the code it serves.

#include "cdekoderodbioru.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>

namespace wzorce
{

inline const QString ok = QStringLiteral("\r\nOK\r\n");
// Verdicts look only at whole lines, framed by CR LF as the modem frames its
// own: user text, stored messages and unsolicited lines never decide a reply.
inline const QString blad = QStringLiteral("\r\n(?:ERROR|\\+CM[ES] ERROR: [^\r\n]*)\r\n");
inline const QString bladCme = blad;
inline const QString cme = QStringLiteral("\r\n\\+CME ERROR: [^\r\n]*\r\n");
inline const QString zleHasloSystemowe = QStringLiteral("\r\n\\+CME ERROR: incorrect password\r\n");

inline const QString cpin = QStringLiteral("\r\n(?:OK|\\+CME ERROR: SIM not inserted)\r\n");
// An information line, any unsolicited lines, then the closing OK.
inline QString liniaIOK(const QString &linia)
{
    return QStringLiteral("\r\n") + linia + QStringLiteral("\r\n(?:\r\n[^\r\n]*\r\n)*?\r\nOK\r\n");
}
inline const QString csq = liniaIOK(QStringLiteral("\\+CSQ: [0-9]*,?[0-9]+"));
inline const QString wersja = QStringLiteral("Wersja aplikacji: [0-9]*\\.[0-9]*\r");

inline QString config()
{
    QString w = QStringLiteral("Aktualna konfiguracja: ");
    for (int a = 1; a <= 5; ++a)
        w += QStringLiteral("TEL%1:\\+[0-9]{0,12},AKT:[0-1],IO:[0-1]{0,5};").arg(a);
    w += QStringLiteral("ILE:[0-9]*,OKNO:[1-6]{1};PIN:[0-9]*;JEZYK:[0-9]*;HASLO:.*?;\\r\\n");
    for (int we = 1; we <= 5; ++we)
        for (int a = 1; a <= 5; ++a)
            w += QStringLiteral("I%1%2").arg(we).arg(a) + QChar(0x1c) + QStringLiteral(".*?") + QChar(0x1e);
    return w + QStringLiteral("\r\n");
}

inline QString kody()
{
    const QString p = QStringLiteral("008-[0-1],009-[0-1],010-[0-1],011-[0-1],012-[0-1],013-[0-1],014-[0-1],"
                                     "015-[0-1],016-[0-1],017-[0-1],018-[0-1],019-[0-1],020-[0-1],021-[0-1],"
                                     "210-[0-1],214-[0-1],215-[0-1];");
    QString w = QStringLiteral("Aktualna konfiguracja kodow zdarzen: ");
    for (int a = 1; a <= 4; ++a)
        w += QStringLiteral("TEL%1:").arg(a) + p;
    return w + QStringLiteral("TEL5:") + p + QStringLiteral("\\r\\n");
}

inline const QString zapisTelefonu = QStringLiteral("Konfiguracja TEL zmieniona\r\n");
inline const QString zapisTekstu = QStringLiteral("Konfiguracja wejscia zmieniona");
inline const QString zapisLimitu = QStringLiteral("Konfiguracja ILE/OKNO zmieniona");
inline QString zapisKodu(char flaga)
{
    return QStringLiteral("Konfiguracja kodu [0|2][0-2][0-9] zmieniona na %1\\r\\n").arg(QLatin1Char(flaga));
}

inline const QString jezyki = QStringLiteral(".*?\r\nEOF[0-9]");
inline const QString wylacz = QStringLiteral("# restore sys.stderr\n\r");
inline const QString escriptPytanie = liniaIOK(QStringLiteral("#ESCRIPT: [^\r\n]*"));
inline const QString lscript = QStringLiteral(".*?\r\nOK\r\n");
inline const QString cmgsZacheta = QStringLiteral("\r\n> ");
inline const QString cmgsWyslany = liniaIOK(QStringLiteral("\\+CMGS: [0-9]*"));
// The closing OK on a line of its own that is not the text line after a
// +CMGL header (a message may read "OK").
inline const QString cmgl =
    QStringLiteral("^(?:\\+CMGL: [^\n]*\n[^\n]*\n|(?!\\+CMGL: )[^\n]*\n)*?(?<=\r\n)OK\r\n");
// One listing entry, after the text was split at "+CMGL: ".
inline const QString wpisCmgl = QStringLiteral("(([0-9]*),\".*?\",\".*?\",\".*?\",\".*?\"\r\n.*?\r\n)");

} // namespace wzorce

// True when `wzor` is found anywhere in the received bytes read as the tool
// reads a reply: UTF-8 where valid, Latin-1 otherwise.
inline bool pasuje(const QString &wzor, const QByteArray &tekst)
{
    return QRegularExpression(wzor).match(CDekoderOdbioru().dekoduj(tekst)).hasMatch();
}
