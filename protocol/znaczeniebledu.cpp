/*
 * Turns a modem reply into readable error text for the status log. The last error line framed by
 * CRLF or by the ends of the text is extracted, and a +CME or +CMS number in it is annotated from
 * a fixed table. When no such line is found, the whole reply collapsed to one line is used
 * instead. liniaAkcji uses this only for commands that were refused or unanswered and whose own
 * results do not report the outcome.
 */
#include "znaczeniebledu.h"

#include "wzorcewyniku.h"

#include <QRegularExpression>

QString ZnaczenieBledu::linia(const QString &odpowiedz)
{
    // The error must fill a whole line. The leading CRLF is consumed, but the trailing one is only
    // a lookahead, so it can still start the next match.
    static const QRegularExpression bledy(QStringLiteral("(?:^|\\r\\n)(") + WzorceWyniku::kTrescBledu +
                                          QStringLiteral(")(?=\\r\\n|$)"));
    QString ostatnia;
    QRegularExpressionMatchIterator it = bledy.globalMatch(odpowiedz);
    // Each match overwrites the previous one, so when there are two error lines the later one is
    // reported.
    while (it.hasNext())
        ostatnia = it.next().captured(1);
    return ostatnia.trimmed();
}

QString ZnaczenieBledu::opis(const QString &liniaBledu)
{
    // Only the numeric form matches here. A verbose form such as "+CME ERROR: SIM not inserted"
    // fails and is returned trimmed as it stands.
    static const QRegularExpression numer(QStringLiteral("^\\+(CM[ES]) ERROR: *(\\d+)$"));
    const QRegularExpressionMatch m = numer.match(liniaBledu.trimmed());
    if (!m.hasMatch())
        return liniaBledu.trimmed();
    bool ok = false;
    // toInt fails on a run of digits too long for int, and then no meaning is looked up.
    const int n = m.captured(2).toInt(&ok);
    const QString tekst = ok ? znaczenie(m.captured(1), n) : QString();
    // A number absent from the table, such as CME 99, leaves the line unchanged.
    return tekst.isEmpty() ? liniaBledu.trimmed()
                           : QStringLiteral("%1 (%2)").arg(liniaBledu.trimmed(), tekst);
}

QString ZnaczenieBledu::slowaUrzadzenia(const QString &odpowiedz)
{
    const QString l = linia(odpowiedz);
    if (!l.isEmpty())
        return opis(l);
    // simplified collapses CR, LF and runs of spaces, so a multi-line reply fits on one log line.
    return odpowiedz.simplified();
}

QString ZnaczenieBledu::liniaAkcji(const QString &akcja, const CAbsPolecenie &p, Rozstrzygniecie jak)
{
    // A refused command with przetoczPoBledzie set reports through its own results, so no line is
    // made here.
    if (jak == ROdrzucone && !p.przetoczPoBledzie)
        return tr("%1: transmiter odmówił (%2).").arg(akcja, slowaUrzadzenia(p.odmowa));
    // An unanswered command needs a line only if it is not delivered after a time-out and silence
    // is not its expected result.
    if (jak == RBezOdpowiedzi && !p.przetoczPoTimeoucie && !p.brakOdpowiedziToWynik)
        return tr("%1: brak odpowiedzi transmitera.").arg(akcja);
    return QString();
}

namespace
{
// The common numbers of the two tables, each with its meaning.
struct Znaczenie {
    const char *rodzaj;
    int numer;
    const char *tekst;
};
// The lookup uses both kind and number because CME and CMS numbers are separate tables. The texts
// are Polish sources marked for extraction and translated only at lookup.
const Znaczenie kZnaczenia[] = {
    {"CME", 0, QT_TRANSLATE_NOOP("ZnaczenieBledu", "awaria telefonu")},
    {"CME", 3, QT_TRANSLATE_NOOP("ZnaczenieBledu", "operacja niedozwolona")},
    {"CME", 4, QT_TRANSLATE_NOOP("ZnaczenieBledu", "operacja nieobsługiwana")},
    {"CME", 10, QT_TRANSLATE_NOOP("ZnaczenieBledu", "brak karty SIM")},
    {"CME", 11, QT_TRANSLATE_NOOP("ZnaczenieBledu", "wymagany PIN karty SIM")},
    {"CME", 12, QT_TRANSLATE_NOOP("ZnaczenieBledu", "wymagany PUK karty SIM")},
    {"CME", 13, QT_TRANSLATE_NOOP("ZnaczenieBledu", "awaria karty SIM")},
    {"CME", 14, QT_TRANSLATE_NOOP("ZnaczenieBledu", "karta SIM zajęta")},
    {"CME", 15, QT_TRANSLATE_NOOP("ZnaczenieBledu", "nieprawidłowa karta SIM")},
    {"CME", 16, QT_TRANSLATE_NOOP("ZnaczenieBledu", "nieprawidłowe hasło")},
    {"CME", 17, QT_TRANSLATE_NOOP("ZnaczenieBledu", "wymagany PIN2 karty SIM")},
    {"CME", 18, QT_TRANSLATE_NOOP("ZnaczenieBledu", "wymagany PUK2 karty SIM")},
    {"CME", 20, QT_TRANSLATE_NOOP("ZnaczenieBledu", "pamięć pełna")},
    {"CME", 21, QT_TRANSLATE_NOOP("ZnaczenieBledu", "nieprawidłowy indeks")},
    {"CME", 22, QT_TRANSLATE_NOOP("ZnaczenieBledu", "nie znaleziono")},
    {"CME", 23, QT_TRANSLATE_NOOP("ZnaczenieBledu", "awaria pamięci")},
    {"CME", 24, QT_TRANSLATE_NOOP("ZnaczenieBledu", "tekst za długi")},
    {"CME", 25, QT_TRANSLATE_NOOP("ZnaczenieBledu", "niedozwolone znaki w tekście")},
    {"CME", 30, QT_TRANSLATE_NOOP("ZnaczenieBledu", "brak usługi sieci")},
    {"CME", 31, QT_TRANSLATE_NOOP("ZnaczenieBledu", "przekroczony czas sieci")},
    {"CME", 32, QT_TRANSLATE_NOOP("ZnaczenieBledu", "sieć niedostępna, tylko połączenia alarmowe")},
    {"CME", 100, QT_TRANSLATE_NOOP("ZnaczenieBledu", "nieznany błąd")},
    {"CMS", 300, QT_TRANSLATE_NOOP("ZnaczenieBledu", "awaria modemu")},
    {"CMS", 301, QT_TRANSLATE_NOOP("ZnaczenieBledu", "usługa SMS modemu zarezerwowana")},
    {"CMS", 302, QT_TRANSLATE_NOOP("ZnaczenieBledu", "operacja niedozwolona")},
    {"CMS", 303, QT_TRANSLATE_NOOP("ZnaczenieBledu", "operacja nieobsługiwana")},
    {"CMS", 304, QT_TRANSLATE_NOOP("ZnaczenieBledu", "nieprawidłowy parametr trybu PDU")},
    {"CMS", 305, QT_TRANSLATE_NOOP("ZnaczenieBledu", "nieprawidłowy parametr trybu tekstowego")},
    {"CMS", 310, QT_TRANSLATE_NOOP("ZnaczenieBledu", "brak karty SIM")},
    {"CMS", 311, QT_TRANSLATE_NOOP("ZnaczenieBledu", "wymagany PIN karty SIM")},
    {"CMS", 313, QT_TRANSLATE_NOOP("ZnaczenieBledu", "awaria karty SIM")},
    {"CMS", 314, QT_TRANSLATE_NOOP("ZnaczenieBledu", "karta SIM zajęta")},
    {"CMS", 315, QT_TRANSLATE_NOOP("ZnaczenieBledu", "nieprawidłowa karta SIM")},
    {"CMS", 316, QT_TRANSLATE_NOOP("ZnaczenieBledu", "wymagany PUK karty SIM")},
    {"CMS", 320, QT_TRANSLATE_NOOP("ZnaczenieBledu", "awaria pamięci")},
    {"CMS", 321, QT_TRANSLATE_NOOP("ZnaczenieBledu", "nieprawidłowy indeks pamięci")},
    {"CMS", 322, QT_TRANSLATE_NOOP("ZnaczenieBledu", "pamięć pełna")},
    {"CMS", 330, QT_TRANSLATE_NOOP("ZnaczenieBledu", "nieznany adres centrum SMS")},
    {"CMS", 331, QT_TRANSLATE_NOOP("ZnaczenieBledu", "brak usługi sieci")},
    {"CMS", 332, QT_TRANSLATE_NOOP("ZnaczenieBledu", "przekroczony czas sieci")},
    {"CMS", 500, QT_TRANSLATE_NOOP("ZnaczenieBledu", "nieznany błąd")},
};
} // namespace

QString ZnaczenieBledu::znaczenie(const QString &rodzaj, int n)
{
    for (const Znaczenie &z : kZnaczenia) {
        if (z.numer == n && rodzaj == QLatin1String(z.rodzaj))
            return tr(z.tekst);
    }
    return QString();
}
