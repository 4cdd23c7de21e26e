#include "cformaterruchu.h"

#include "tekstruchu.h"
#include "znakisterujace.h"

namespace
{
const QLatin1Char kLF('\n');
const QLatin1Char kCR('\r');

// The hexadecimal form of a character. Sent and received entries come as
// their bytes, each taken as one character up to U+00FF; any other text (a
// refusal's reply) is shown as the tool reads it, a character above U+00FF
// as its UTF-8 bytes.
QString hexZnaku(QChar c)
{
    QString wynik;
    const QByteArray bajty = c.unicode() <= 0xFF ? QByteArray(1, char(c.unicode())) : QString(c).toUtf8();
    for (char b : bajty) {
        if (!wynik.isEmpty())
            wynik += QLatin1Char(' ');
        wynik += QString::number(quint8(b), 16).rightJustified(2, QLatin1Char('0')).toUpper();
    }
    return wynik;
}
} // namespace

CFormaterRuchu::CFormaterRuchu(const OpcjeWidoku &opcje) : o(opcje)
{
}

void CFormaterRuchu::zacznijOdNowa()
{
    pusto = true;
    poczatekLinii = true;
    zaleglyCR = false;
}

int CFormaterRuchu::liczbaLinii(const WpisRuchu &wpis)
{
    const bool odebrany = wpis.rodzaj == RWOdebrane;
    int linie = wpis.czasOczekiwania != 0 ? 2 : 0;
    const QString t = TekstRuchu::tekstOkna(wpis);
    for (int i = 0; i < t.size(); ++i) {
        if (t.at(i) == kLF && !odebrany)
            ++linie;
        else if (t.at(i) == kCR && (odebrany || i + 1 >= t.size() || t.at(i + 1) != kLF))
            ++linie;
    }
    return qMax(1, linie);
}

QString CFormaterRuchu::sformatuj(const WpisRuchu &wpis)
{
    const Tryb tryb = o.hex ? Hex : o.znakiSterujace ? Sterujace : Zwykly;
    const bool bajty = wpis.rodzaj == RWWyslane || wpis.rodzaj == RWOdebrane;
    // The hexadecimal view shows what went over the line, byte for byte, and
    // never the transcript's headings, which did not.
    QString tresc = tryb == Hex && bajty ? QString::fromLatin1(wpis.bajty) : TekstRuchu::tekstOkna(wpis);
    // The plain transcript drops the line feeds of received text: the
    // modem's CR LF then breaks the line once.
    if (tryb == Zwykly && wpis.rodzaj == RWOdebrane)
        tresc.remove(kLF);

    QString wynik;
    // Bytes of the other direction go on a line of their own.
    if (tryb == Hex && !pusto && wpis.rodzaj != poprzedni && (zaleglyCR || !poczatekLinii)) {
        zaleglyCR = false;
        koniecLinii(wynik);
    }
    poprzedni = wpis.rodzaj;
    if (wpis.czasOczekiwania != 0) {
        if (zaleglyCR) {
            zaleglyCR = false;
            koniecLinii(wynik);
        }
        if (!pusto)
            koniecLinii(wynik);
        const QString naglowek = TekstRuchu::naglowekCzasu(wpis.czasOczekiwania) + kLF;
        if (tryb == Zwykly) {
            // One text as the window always inserted it, so a CR LF right
            // after the heading behaves as it did.
            dopisz(wynik, naglowek + tresc, Zwykly, wpis.czas, true);
            return wynik;
        }
        dopisz(wynik, naglowek, Zwykly, wpis.czas, false);
    }
    dopisz(wynik, tresc, tryb, wpis.czas, true);
    return wynik;
}

QString CFormaterRuchu::wiersz(const QString &tekst)
{
    QString wynik;
    if (zaleglyCR || !poczatekLinii) {
        zaleglyCR = false;
        koniecLinii(wynik);
    }
    wynik += tekst;
    koniecLinii(wynik);
    return wynik;
}

void CFormaterRuchu::dopisz(QString &wynik, const QString &tekst, Tryb tryb, const QDateTime &czas,
                            bool ostatni)
{
    int i = 0;
    if (zaleglyCR && tryb != Zwykly) {
        // The CR that ended the previous entry: an LF opening this one
        // belongs on its line.
        zaleglyCR = false;
        if (!tekst.isEmpty() && tekst.at(0) == kLF) {
            znak(wynik, tryb == Hex ? QStringLiteral("0A") : QStringLiteral("\\n"), czas, tryb == Hex);
            i = 1;
        }
        koniecLinii(wynik);
    }
    for (; i < tekst.size(); ++i) {
        const QChar c = tekst.at(i);
        const bool crlf = c == kCR && i + 1 < tekst.size() && tekst.at(i + 1) == kLF;
        if (tryb == Zwykly) {
            if (c == kCR || c == kLF) {
                if (crlf)
                    ++i;
                koniecLinii(wynik);
            } else {
                znak(wynik, QString(c), czas);
            }
            continue;
        }
        if (c == kCR || c == kLF) {
            znak(wynik,
                 tryb == Hex ? hexZnaku(c)
                 : c == kCR  ? QStringLiteral("\\r")
                             : QStringLiteral("\\n"),
                 czas, tryb == Hex);
            if (crlf) {
                ++i;
                znak(wynik, tryb == Hex ? QStringLiteral("0A") : QStringLiteral("\\n"), czas, tryb == Hex);
            } else if (c == kCR && i + 1 == tekst.size() && ostatni) {
                // Its LF may come with the next chunk.
                zaleglyCR = true;
                continue;
            }
            koniecLinii(wynik);
            continue;
        }
        if (tryb == Hex)
            znak(wynik, hexZnaku(c), czas, true);
        else
            znak(wynik, ZnakiSterujace::czySterujacy(c) ? ZnakiSterujace::nazwa(c) : QString(c), czas);
    }
}

void CFormaterRuchu::znak(QString &wynik, const QString &widoczny, const QDateTime &czas, bool bajty)
{
    if (poczatekLinii && o.znacznikiCzasu)
        wynik += czas.toLocalTime().toString(QStringLiteral("hh:mm:ss.zzz")) + QLatin1Char(' ');
    else if (!poczatekLinii && bajty)
        wynik += QLatin1Char(' ');
    wynik += widoczny;
    poczatekLinii = false;
    pusto = false;
}

void CFormaterRuchu::koniecLinii(QString &wynik)
{
    wynik += kLF;
    poczatekLinii = true;
    pusto = false;
}
