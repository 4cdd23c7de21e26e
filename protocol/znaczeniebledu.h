#pragma once

#include "cabspolecenie.h"
#include "rozstrzygniecie.h"

#include <QCoreApplication>
#include <QString>

// The modem's error lines in words. A "+CME ERROR: n" (equipment) or
// "+CMS ERROR: n" (messaging) carries only a number; the installer reading
// the status log needs what it means, so the common numbers get their
// meaning. Other numbers, a bare "ERROR" and the verbose forms that already
// say it in words pass through as the modem wrote them.
class ZnaczenieBledu
{
    Q_DECLARE_TR_FUNCTIONS(ZnaczenieBledu)

public:
    // The last error line the modem or the application framed in `odpowiedz`
    // (the text a refusal matched in), trimmed; empty when there is none.
    static QString linia(const QString &odpowiedz);

    // `liniaBledu` with the meaning of its number added:
    // "+CME ERROR: 16 (nieprawidłowe hasło)".
    static QString opis(const QString &liniaBledu);

    // The meaning of n for "CME" or "CMS"; empty when the table has none.
    static QString znaczenie(const QString &rodzaj, int n);

    // The device's words for a refused command: opis(linia(odpowiedz)), or
    // the whole text (made one line) when no error line is framed in it.
    static QString slowaUrzadzenia(const QString &odpowiedz);

    // The status-log line for a command the user started (`akcja` names what
    // the user did) that did not go through: refused, with the device's
    // words, or left unanswered. Empty when it went through, when its own
    // results say how it ended (it is delivered after a refusal or a
    // time-out), or when it was never sent (the worker has said why).
    static QString liniaAkcji(const QString &akcja, const CAbsPolecenie &p, Rozstrzygniecie jak);
};
