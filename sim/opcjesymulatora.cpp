/*
 * Turns the command line into OpcjeSymulatora and builds the help text, both from the one opisy
 * table, so each option is registered and described from the same entry. zArgumentow parses with
 * QCommandLineParser and checks number ranges and conflicting options. It also expands backslash
 * escapes in texts and prefixes through rozwinZnakiSterujace. It copies the result into *opcje
 * only after every check has passed. tekstPomocy word-wraps each description under a 28-column
 * left part.
 */
#include "opcjesymulatora.h"

#include "stanurzadzenia.h"

#include <QCommandLineParser>
#include <QRegularExpression>

namespace
{

// One option: its long name, the value placeholder shown in help and given to the parser, and its
// help text.
struct Opis {
    const char *nazwa;
    const char *wartosc; // nullptr: a flag
    const char *opis;
};

// The order here is the order of the help text. Each entry is also registered with the parser, but
// its value is still read by name in zArgumentow.
const Opis opisy[] = {
    {"state", "FILE",
     "Device state as JSON; created with factory values when missing, rewritten after every "
     "change. Without it the state lives in memory only."},
    {"link", "PATH",
     "Keep a symbolic link at PATH pointing to the pseudo-terminal (a stale link is replaced)."},
    {"device", "PATH", "Answer on a real serial device instead of a new pseudo-terminal."},
    {"baud", "N", "Speed of --device (default 115200)."},
    {"password", "PW", "Set the access password of configuration mode (factory value: empty)."},
    {"echo", nullptr, "Echo AT commands, as a modem with echo on (ATE1)."},
    {"latency", "MS", "Wait MS milliseconds before every reply."},
    {"chunk", "N", "Write replies N bytes at a time."},
    {"chunk-pause", "MS", "Pause between two chunks (default 2)."},
    {"unsolicited", "SECONDS", "Send an unsolicited line every SECONDS seconds while the line is idle."},
    {"unsolicited-text", "TEXT",
     "The unsolicited line, with \\r \\n \\xHH escapes (default \\r\\n+CREG: 1\\r\\n)."},
    {"drop", "PREFIX",
     "Lose the reply to every request that starts with PREFIX (escapes as above; repeatable). "
     "The request still takes effect."},
    {"noise", "PREFIX",
     "Put NUL and garbage bytes before and inside the reply to every request that starts with "
     "PREFIX (escapes as above; repeatable)."},
    {"line", "polite|real",
     "How replies travel. polite (default): each reply in one piece. real: as a modem behind a "
     "USB-serial adapter: echo on, the echo of an AT command as a piece of its own a little before "
     "the reply, every reply cut at random into pieces of 1-64 bytes with 0-20 ms pauses, "
     "unsolicited lines (+CREG: 1, RING, +CMTI: \"SM\",N when a message arrives) at random moments, "
     "also between the lines of a modem reply."},
    {"seed", "N",
     "Seed of the random choices of --line real and --noise; the same seed repeats a run "
     "(default: a new one, printed at start)."},
    {"wire-baud", "N", "Pace every byte sent at N/10 bytes a second, as a real wire at N baud."},
    {"refuse", "PREFIX",
     "Refuse every request that starts with PREFIX (escapes as above; repeatable): it takes no "
     "effect and is answered with the --refuse-reply text."},
    {"refuse-reply", "TEXT",
     "The answer to a refused request, escapes as above (default \\r\\nERROR\\r\\n; e.g. "
     "\\r\\n+CMS ERROR: 321\\r\\n)."},
    {"flip-code-flag", nullptr, "Confirm an event-code write with the other flag than the one sent."},
    {"garbage-timeout", "MS", "Silence after which an incomplete request is answered ERROR (default 300)."},
    {"imei", "NUMBER",
     "Serial number (15 digits) the modem gives to AT+CGSN (default 352099001761481, a valid IMEI)."},
    {"no-imei", nullptr, "Refuse AT+CGSN with ERROR, as a modem that gives no serial number."},
    {"trace", nullptr, "Print every request and reply on standard error (passwords and PINs masked)."},
};

// An absent option leaves *cel untouched, so the field keeps its default. A non-integer or a value
// outside min..max inclusive sets *blad and returns false; for example --chunk 0 fails against min
// 1.
bool liczba(const QCommandLineParser &p, const char *nazwa, int min, int max, int *cel, QString *blad)
{
    const QString nazwaOpcji = QLatin1String(nazwa);
    if (!p.isSet(nazwaOpcji))
        return true;
    bool ok = false;
    const int v = p.value(nazwaOpcji).toInt(&ok);
    if (!ok || v < min || v > max) {
        *blad = QStringLiteral("--%1 needs a whole number from %2 to %3, not \"%4\"")
                    .arg(nazwaOpcji)
                    .arg(min)
                    .arg(max)
                    .arg(p.value(nazwaOpcji));
        return false;
    }
    *cel = v;
    return true;
}

} // namespace

// Walks the Latin-1 bytes once, and a backslash as the very last byte is kept as it is. Any other
// unknown escape, or \x without two characters after it, makes *ok false and returns an empty
// array. Example: "\r\n" yields the two bytes CR and LF.
QByteArray OpcjeSymulatora::rozwinZnakiSterujace(const QString &tekst, bool *ok)
{
    *ok = true;
    // toLatin1 replaces characters outside Latin-1 with '?', so those never reach the escape
    // handling as themselves.
    const QByteArray z = tekst.toLatin1();
    QByteArray wynik;
    for (int i = 0; i < z.size(); ++i) {
        if (z.at(i) != '\\' || i + 1 >= z.size()) {
            wynik += z.at(i);
            continue;
        }
        const char c = z.at(++i);
        if (c == 'r')
            wynik += '\r';
        else if (c == 'n')
            wynik += '\n';
        else if (c == 't')
            wynik += '\t';
        else if (c == '\\')
            wynik += '\\';
        else if (c == 'x' && i + 2 < z.size()) {
            bool hex = false;
            // The two characters after 'x' are parsed as base 16, then i skips past them; "\x0d"
            // yields one byte of value 13.
            const int v = z.mid(i + 1, 2).toInt(&hex, 16);
            if (!hex) {
                *ok = false;
                return {};
            }
            wynik += char(v);
            i += 2;
        } else {
            *ok = false;
            return {};
        }
    }
    return wynik;
}

QString OpcjeSymulatora::tekstPomocy()
{
    // Each option line is "  --name VALUE" padded to 28 columns. Words are added while the line
    // stays within 100 characters, then continue on a new line indented by 28 spaces.
    // leftJustified only pads, so a longer left part is not cut.
    QString t =
        QStringLiteral("Usage: vrm4-sim [options]\n"
                       "Plays a VRM-4 transmitter on a new pseudo-terminal and prints its path as the "
                       "first line.\nLines on standard input control the device; type \"help\".\n\n"
                       "Options:\n");
    for (const Opis &o : opisy) {
        const QString lewa = QStringLiteral("  --%1%2")
                                 .arg(QLatin1String(o.nazwa),
                                      o.wartosc ? QLatin1Char(' ') + QLatin1String(o.wartosc) : QString());
        // Long texts wrap under their own column.
        QString linia = lewa.leftJustified(28);
        bool pierwsze = true;
        for (const QString &slowo : QString::fromLatin1(o.opis).split(QLatin1Char(' '))) {
            // The first word of a line is always placed, even if it alone passes 100 characters,
            // so an overlong word still makes progress.
            if (!pierwsze && linia.size() + 1 + slowo.size() > 100) {
                t += linia + QLatin1Char('\n');
                linia = QString(28, QLatin1Char(' '));
                pierwsze = true;
            }
            if (!pierwsze)
                linia += QLatin1Char(' ');
            linia += slowo;
            pierwsze = false;
        }
        t += linia + QLatin1Char('\n');
    }
    // --help is not in opisy, so its line is added here.
    t += QStringLiteral("  --help").leftJustified(28) + QStringLiteral("Show this text.\n");
    return t;
}

bool OpcjeSymulatora::zArgumentow(const QStringList &argumenty, OpcjeSymulatora *opcje, QString *blad,
                                  bool *pomoc)
{
    QCommandLineParser p;
    // Makes a single-dash word such as -state parse as the long option --state.
    p.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const Opis &o : opisy) {
        if (o.wartosc)
            p.addOption(
                QCommandLineOption(QLatin1String(o.nazwa), QLatin1String(o.opis), QLatin1String(o.wartosc)));
        else
            p.addOption(QCommandLineOption(QLatin1String(o.nazwa), QLatin1String(o.opis)));
    }
    // -h and --help are one option.
    p.addOption(QCommandLineOption(QStringList{QStringLiteral("help"), QStringLiteral("h")}));
    if (!p.parse(argumenty)) {
        *blad = p.errorText();
        return false;
    }
    // No positional arguments are accepted, and the error names the first one.
    if (!p.positionalArguments().isEmpty()) {
        *blad = QStringLiteral("unexpected argument \"%1\"").arg(p.positionalArguments().first());
        return false;
    }
    // pomoc may be null. --help combined with a bad option still returns false, so main reports
    // the error instead of showing help.
    if (pomoc)
        *pomoc = p.isSet(QStringLiteral("help"));

    // Filled in a local copy, so on any failure *opcje is left as it was.
    OpcjeSymulatora o;
    o.plikStanu = p.value(QStringLiteral("state"));
    o.dowiazanie = p.value(QStringLiteral("link"));
    o.urzadzenie = p.value(QStringLiteral("device"));
    // The podanoHaslo flag tells an explicit empty --password apart from no option; haslo is empty
    // in both cases.
    o.podanoHaslo = p.isSet(QStringLiteral("password"));
    o.haslo = p.value(QStringLiteral("password"));
    // An unset option gives an empty password, which this check accepts.
    if (!StanUrzadzenia::hasloPoprawne(o.haslo)) {
        *blad = QStringLiteral("--password: at most 20 characters, none of : ; , \" or control characters");
        return false;
    }
    o.echo = p.isSet(QStringLiteral("echo"));
    o.odwrocFlageKodu = p.isSet(QStringLiteral("flip-code-flag"));
    o.slad = p.isSet(QStringLiteral("trace"));
    // The chain stops at the first bad number, so *blad names only that option.
    if (!liczba(p, "baud", 50, 4000000, &o.predkosc, blad) ||
        !liczba(p, "latency", 0, 600000, &o.opoznienieMs, blad) ||
        !liczba(p, "chunk", 1, 1 << 20, &o.porcja, blad) ||
        !liczba(p, "chunk-pause", 0, 60000, &o.przerwaPorcjiMs, blad) ||
        !liczba(p, "unsolicited", 1, 86400, &o.niezamawianeCoS, blad) ||
        !liczba(p, "garbage-timeout", 10, 60000, &o.ciszaMs, blad) ||
        !liczba(p, "seed", 0, 2147483647, &o.ziarno, blad) ||
        !liczba(p, "wire-baud", 50, 4000000, &o.predkoscLinii, blad))
        return false;
    // This flag tells --seed 0 apart from no --seed, since ziarno is 0 in both cases.
    o.podanoZiarno = p.isSet(QStringLiteral("seed"));
    if (p.isSet(QStringLiteral("imei")) && p.isSet(QStringLiteral("no-imei"))) {
        *blad = QStringLiteral("--imei and --no-imei exclude each other");
        return false;
    }
    if (p.isSet(QStringLiteral("imei"))) {
        o.imei = p.value(QStringLiteral("imei"));
        // Exactly 15 ASCII digits, nothing more is checked here.
        static const QRegularExpression pietnascieCyfr(QStringLiteral("^[0-9]{15}$"));
        if (!pietnascieCyfr.match(o.imei).hasMatch()) {
            *blad = QStringLiteral("--imei needs 15 digits, not \"%1\"").arg(o.imei);
            return false;
        }
    }
    // --no-imei empties imei, replacing the default value.
    if (p.isSet(QStringLiteral("no-imei")))
        o.imei.clear();
    if (p.isSet(QStringLiteral("line"))) {
        const QString linia = p.value(QStringLiteral("line"));
        if (linia != QLatin1String("polite") && linia != QLatin1String("real")) {
            *blad = QStringLiteral("--line is polite or real, not \"%1\"").arg(linia);
            return false;
        }
        // --line polite leaves echo as --echo set it, while real turns echo on.
        o.liniaRzeczywista = linia == QLatin1String("real");
        // A modem's factory default.
        o.echo = o.echo || o.liniaRzeczywista;
    }
    // Uses isSet, so --link with an empty value is still refused together with --device.
    if (p.isSet(QStringLiteral("device")) && p.isSet(QStringLiteral("link"))) {
        *blad = QStringLiteral("--link applies to the pseudo-terminal only, not to --device");
        return false;
    }
    // One ok flag is shared by every expansion below; each rozwinZnakiSterujace call resets it to
    // true first.
    bool ok = true;
    if (p.isSet(QStringLiteral("unsolicited-text"))) {
        o.tekstNiezamawiany = rozwinZnakiSterujace(p.value(QStringLiteral("unsolicited-text")), &ok);
        // An escape error and an empty result give the same message.
        if (!ok || o.tekstNiezamawiany.isEmpty()) {
            *blad = QStringLiteral("--unsolicited-text needs a text (escapes \\r \\n \\t \\\\ \\xHH)");
            return false;
        }
    }
    // Repeatable: values() returns each occurrence in order, and each one becomes a prefix.
    for (const QString &prefiks : p.values(QStringLiteral("drop"))) {
        const QByteArray b = rozwinZnakiSterujace(prefiks, &ok);
        if (!ok || b.isEmpty()) {
            *blad = QStringLiteral("--drop needs a request prefix (escapes \\r \\n \\t \\\\ \\xHH)");
            return false;
        }
        o.pomijane << b;
    }
    for (const QString &prefiks : p.values(QStringLiteral("refuse"))) {
        const QByteArray b = rozwinZnakiSterujace(prefiks, &ok);
        if (!ok || b.isEmpty()) {
            *blad = QStringLiteral("--refuse needs a request prefix (escapes \\r \\n \\t \\\\ \\xHH)");
            return false;
        }
        o.odmawiane << b;
    }
    // Only replaces the default ERROR reply when given, and an empty text is refused.
    if (p.isSet(QStringLiteral("refuse-reply"))) {
        o.odpowiedzOdmowy = rozwinZnakiSterujace(p.value(QStringLiteral("refuse-reply")), &ok);
        if (!ok || o.odpowiedzOdmowy.isEmpty()) {
            *blad = QStringLiteral("--refuse-reply needs a text (escapes \\r \\n \\t \\\\ \\xHH)");
            return false;
        }
    }
    for (const QString &prefiks : p.values(QStringLiteral("noise"))) {
        const QByteArray b = rozwinZnakiSterujace(prefiks, &ok);
        if (!ok || b.isEmpty()) {
            *blad = QStringLiteral("--noise needs a request prefix (escapes \\r \\n \\t \\\\ \\xHH)");
            return false;
        }
        o.zaszumiane << b;
    }
    *opcje = o;
    return true;
}
