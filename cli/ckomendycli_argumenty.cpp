// The arguments of every command, checked before anything is opened: a
// mistyped command must not unlock the transmitter, nor wait for a port.
#include "ckomendycli.h"
#include "kodwyjscia.h"
#include "kontrolaramki.h"

#include <QHash>

#include <limits>

namespace
{
struct Skladnia {
    int slowa;          // words with the command's own, arguments included
    const char *uzycie; // the usage line a refusal shows
};

const QHash<QString, Skladnia> &skladnie()
{
    static const QHash<QString, Skladnia> s{
        {"ports", {1, "ports"}},
        {"info", {1, "info"}},
        {"read", {1, "read [-o FILE] [--fingerprint]"}},
        {"report", {1, "report [OPTIONS] (it takes no arguments; see report --help)"}},
        {"diff", {2, "diff FILE"}},
        {"write", {2, "write FILE [--all] [--dry-run]"}},
        {"signal", {1, "signal [--watch] [--interval S] [--count N]"}},
        {"sms send", {4, "sms send NUMBER TEXT"}},
        {"sms list", {2, "sms list"}},
        {"sms delete", {3, "sms delete INDEX (a storage index from sms list)"}},
        {"sms delete-all", {2, "sms delete-all"}},
        {"app start", {2, "app start"}},
        {"app stop", {2, "app stop"}},
        {"app autostart", {3, "app autostart on|off"}},
        {"language list", {2, "language list"}},
        {"language set", {3, "language set N (N from 0 to 9)"}},
        {"password change", {2, "password change"}},
        {"factory-reset", {1, "factory-reset --yes"}},
    };
    return s;
}

// A whole number from min to max, or false.
bool liczba(const QString &tekst, int min, int max, int *wynik)
{
    bool ok = false;
    const int n = tekst.toInt(&ok);
    if (!ok || n < min || n > max)
        return false;
    *wynik = n;
    return true;
}
} // namespace

int CKomendyCli::sprawdzArgumenty()
{
    const QString k = opcje.komenda();
    if (k.startsWith(QLatin1String("register ")))
        return sprawdzRejestr();
    const auto it = skladnie().constFind(k);
    if (it == skladnie().cend())
        return blad(KWUzycie, QStringLiteral("unknown command \"%1\" (see --help)").arg(k));
    const QString uzycie = QStringLiteral("usage: %1").arg(QLatin1String(it->uzycie));
    if (opcje.slowa.size() != it->slowa)
        return blad(KWUzycie, uzycie);
    int n = 0;
    if (k == QLatin1String("sms delete") &&
        !liczba(opcje.slowa.at(2), 0, std::numeric_limits<int>::max(), &n))
        return blad(KWUzycie, uzycie);
    if (k == QLatin1String("language set") && !liczba(opcje.slowa.at(2), 0, 9, &n))
        return blad(KWUzycie, uzycie);
    if (k == QLatin1String("app autostart") && opcje.slowa.at(2) != QLatin1String("on") &&
        opcje.slowa.at(2) != QLatin1String("off"))
        return blad(KWUzycie, uzycie);
    if (k == QLatin1String("factory-reset") && !opcje.tak)
        return blad(KWUzycie, QStringLiteral("factory-reset deletes the transmitter's configuration: "
                                             "confirm with --yes"));
    if (k == QLatin1String("sms send")) {
        // Checked before the first phase, so a message that cannot be finished is never started.
        QString powod = KontrolaRamki::sprawdzNumerSms(opcje.slowa.at(2), QStringLiteral("NUMBER"));
        if (powod.isEmpty())
            powod = KontrolaRamki::sprawdzTrescSms(opcje.slowa.at(3), QStringLiteral("TEXT"));
        if (!powod.isEmpty())
            return blad(KWUzycie, powod);
    }
    return KWGotowe;
}
