#include "maskowanie.h"

#include <QRegularExpression>

namespace
{
// How far a secret runs. The PIN is digits and ends at the first ';'. A
// password may itself hold ';' or ',', so those run to the end of the line.
enum KoniecWartosci { DoSrednika = 1, DoKoncaLinii = 2 };

const QString kMaska = QStringLiteral("***");

// Long enough for the longest keyword with its leading context ("AT#FILEPWD=1,").
constexpr int kDlugoscOgona = 32;

const QRegularExpression &slowaKluczowe()
{
    // Groups 1 and 2 run to the line end, group 3 to ';'. Group 1 keeps its
    // flag ("DOST:1,") visible. "+CPIN: READY" is the SIM state, not a PIN,
    // hence the look-behind.
    static const QRegularExpression wzor(
        QStringLiteral("((?:DOST:|AT#FILEPWD=)(?:[0-9]*,)?)|(HASLO:|AT\\+CPIN=)|(?<![A-Z0-9+])(PIN:)"),
        QRegularExpression::CaseInsensitiveOption);
    return wzor;
}

int koniecWartosci(const QString &tekst, int od, int rodzaj)
{
    for (int i = od; i < tekst.size(); ++i) {
        const QChar c = tekst.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            return i;
        if (rodzaj == DoSrednika && c == QLatin1Char(';'))
            return i;
    }
    return -1;
}
// A keyword with a flag ("DOST:", "AT#FILEPWD=") whose flag is not closed by
// its comma yet, followed by nothing but digits up to the end of the text.
bool czekajNaFlage(const QRegularExpressionMatch &m, const QString &tekst)
{
    if (m.capturedStart(1) < 0 || m.captured(1).endsWith(QLatin1Char(',')))
        return false;
    // A flag is a digit or two; a long run of digits is already the secret.
    if (tekst.size() - m.capturedEnd() > 8)
        return false;
    for (int i = m.capturedEnd(); i < tekst.size(); ++i) {
        if (!tekst.at(i).isDigit())
            return false;
    }
    return true;
}
} // namespace

QString zamaskujSekrety(const QString &tekst, StanMaskowania *stan)
{
    QString wynik;
    QString calosc = tekst;
    int wypisane = 0;   // calosc before this index is shown already (or is old context)
    int poWartosci = 0; // end of the last secret; the tail for the next chunk starts here

    if (stan && stan->otwartaWartosc != 0) {
        // The previous chunk ended inside a secret: swallow the rest of it,
        // its "***" is shown already.
        const int rodzaj = stan->otwartaWartosc;
        const int k = koniecWartosci(tekst, 0, rodzaj);
        if (k < 0) {
            if (!tekst.isEmpty())
                stan->zaleglySrednik = tekst.endsWith(QLatin1Char(';'));
            return wynik;
        }
        const bool srednik = k > 0 ? tekst.at(k - 1) == QLatin1Char(';') : stan->zaleglySrednik;
        if (rodzaj == DoKoncaLinii && srednik)
            wynik += QLatin1Char(';');
        stan->otwartaWartosc = 0;
        stan->zaleglySrednik = false;
        wypisane = poWartosci = k;
    } else if (stan) {
        // The tail of the previous chunk lets a keyword split between the two be found.
        calosc = stan->ogon + tekst;
        wypisane = stan->ogon.size() - stan->wstrzymane;
        stan->wstrzymane = 0;
    }

    int szukajOd = poWartosci;
    for (;;) {
        const QRegularExpressionMatch m = slowaKluczowe().match(calosc, szukajOd);
        if (!m.hasMatch())
            break;
        const int koniecKlucza = m.capturedEnd();
        if (koniecKlucza <= wypisane) {
            szukajOd = koniecKlucza;
            continue;
        }
        const int rodzaj = m.capturedStart(3) >= 0 ? DoSrednika : DoKoncaLinii;
        const int k = koniecWartosci(calosc, koniecKlucza, rodzaj);
        if (stan && k < 0 && czekajNaFlage(m, calosc)) {
            // "DOST:1" may yet become "DOST:1,": show nothing of it until the
            // next chunk tells where the flag ends and the secret starts.
            const int start = m.capturedStart();
            if (start > wypisane)
                wynik += calosc.mid(wypisane, start - wypisane);
            stan->ogon = calosc.mid(qMax(poWartosci, start - 1));
            stan->wstrzymane = calosc.size() - qMax(wypisane, start);
            return wynik;
        }
        wynik += calosc.mid(wypisane, koniecKlucza - wypisane);
        wynik += kMaska;
        const int koniec = k < 0 ? calosc.size() : k;
        const bool srednik = koniec > koniecKlucza && calosc.at(koniec - 1) == QLatin1Char(';');
        if (k < 0 && stan) {
            stan->otwartaWartosc = rodzaj;
            stan->zaleglySrednik = srednik;
            stan->ogon.clear();
            return wynik;
        }
        if (rodzaj == DoKoncaLinii && srednik)
            wynik += QLatin1Char(';');
        wypisane = szukajOd = poWartosci = koniec;
    }
    wynik += calosc.mid(wypisane);
    if (stan)
        stan->ogon = calosc.mid(poWartosci).right(kDlugoscOgona);
    return wynik;
}

QByteArray zamaskujBajty(const QByteArray &bajty, StanMaskowania *stan)
{
    return zamaskujSekrety(QString::fromLatin1(bajty), stan).toLatin1();
}
