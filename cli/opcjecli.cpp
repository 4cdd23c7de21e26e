/*
 * Takes the command line apart and holds the table of commands that both checks it and builds the
 * help. rozbierz walks the arguments once: words go to slowa, and options are put under their
 * canonical names, given their values and recorded in the order given. It then copies the values
 * into the fields and checks the numeric and exclusive ones. Last, it finds the command in
 * kKomendy and refuses any option that is neither general (kOgolne) nor the command's own.
 * pomocOgolna and pomocKomendy read the same table, so a command added to it is both accepted and
 * described.
 */
#include "opcjecli.h"

#include <QHash>

namespace
{

// One row per command. nazwa is the name as komenda() returns it, one or two words. skladnia is
// its line in the help and opis its text. opcje is an empty string for a command with only the
// general options: split with SkipEmptyParts, it adds nothing.
struct OpisKomendy {
    const char *nazwa;
    const char *skladnia;
    const char *opis;
    const char *opcje; // the command's own options, separated by spaces
};

// The order of the rows is the order of the general help's command list. A name with a space is a
// group word and its sub-command; pomocKomendy finds a group's rows by the prefix "group ".
const OpisKomendy kKomendy[] = {
    {"ports", "ports", "List the serial ports: path, stable /dev/serial/by-id name, description.", ""},
    {"info", "info", "Modem check, SIM state, application version and signal level.", ""},
    {"read", "read [-o FILE] [--fingerprint] [--site NAME] [--installer TEXT]",
     "Read the configuration and event codes as a profile (JSON), to standard output or FILE. "
     "--fingerprint prints the configuration's fingerprint instead (the one a report ends with). "
     "The visit is recorded in the site register under NAME (or the transmitter's site); a "
     "configuration changed since the transmitter's last visit is reported on standard error "
     "(with --json as one JSON object).",
     "o fingerprint site installer"},
    {"report", "report [-o FILE.html] [--lang pl|en] [--site TEXT] [--installer TEXT] [--profile FILE]",
     "The configuration report as a self-contained HTML file, to standard output or FILE: from the "
     "transmitter, or from a full profile FILE without one. Language, site and installer default to "
     "the window's settings.",
     "o lang site installer profile"},
    {"diff", "diff FILE", "Show what differs between the transmitter and the profile FILE, one field a line.",
     ""},
    {"write", "write FILE [--all] [--dry-run] [--site NAME] [--installer TEXT]",
     "Write what differs from the profile FILE (everything with --all), then read back and verify. "
     "--dry-run only shows the commands that would be sent. The visit, with each field written, is "
     "recorded in the site register.",
     "all dry-run site installer"},
    {"signal", "signal [--watch] [--interval S] [--count N]",
     "Signal level, once or (with --watch) one line per poll every S seconds (3), N times (no limit).",
     "watch interval count"},
    {"sms send", "sms send NUMBER TEXT", "Send an SMS message from the transmitter's SIM.", ""},
    {"sms list", "sms list", "List the messages on the SIM.", ""},
    {"sms delete", "sms delete INDEX", "Delete the message with the storage INDEX.", ""},
    {"sms delete-all", "sms delete-all", "Delete every message on the SIM.", ""},
    {"app start", "app start",
     "Start the transmitter application; works on a stopped application too, with modem commands alone.", ""},
    {"app stop", "app stop",
     "Send the application's stop command only (the configuration files stay; see factory-reset). "
     "Until app start, every other command ends with exit status 9.",
     ""},
    {"app autostart", "app autostart on|off", "Start the application with the modem, or not.", ""},
    {"language list", "language list", "The languages of generated SMS messages and the one in use.", ""},
    {"language set", "language set N", "Use language N for generated SMS messages.", ""},
    {"password change", "password change",
     "Change the access password: the old one is the access password, the new one comes from "
     "VRM4_NEW_PASSWORD, --new-password-file FILE or a prompt asked twice.",
     "new-password-file"},
    {"factory-reset", "factory-reset --yes",
     "Stop the application, delete its configuration files (the access password with them: the factory "
     "one holds afterwards) and its start with the modem; the application stays stopped until app start.",
     "yes"},
    {"register sites", "register sites",
     "The site register: every site with its transmitter's serial number, last visit (local time), last "
     "installer and \"changed\" when the last read differed from what the visit before it left.",
     ""},
    {"register history", "register history SITE",
     "Every visit to SITE, newest first, with its writes and reports.", ""},
    {"register diff", "register diff SITE [VISIT VISIT]",
     "The fields in which two configurations read at SITE differ: the two latest visits, or the VISIT "
     "numbers history shows (exit status 1 when they differ).",
     ""},
    {"register find", "register find TEXT",
     "The sites whose name, address, transmitter serial number, or any recipient number or input text "
     "contains TEXT.",
     ""},
    {"register export", "register export [SITE] [-o FILE]",
     "The site list (or SITE's history) as CSV (UTF-8; JSON with --json), to standard output or FILE "
     "(made readable by its owner only).",
     "o"},
    {"register forget", "register forget SITE --yes",
     "Delete SITE with every visit, write and report recorded there, and its transmitters' visits "
     "recorded under no site (the transmitters stay known, under no site); say what went.",
     "yes"},
};

// Options every command accepts, separated by spaces and split again at each use. max-parallel and
// batch-worker are among them, so no command refuses them; the several-ports check in rozbierz
// limits what --port may do instead.
const char *const kOgolne =
    "port baud json quiet trace password-file remembered-password register help max-parallel batch-worker";

// Options that take a value.
const QSet<QString> &zWartoscia()
{
    // Built once on first use. It holds "output" as well as "o": the parser renames output to o
    // before any lookup, so the alias matters only to bierzeWartosc.
    static const QSet<QString> z{"port", "baud",      "trace",    "password-file", "new-password-file",
                                 "o",    "output",    "interval", "count",         "lang",
                                 "site", "installer", "profile",  "max-parallel",  "register"};
    return z;
}

// The commands that may run over several ports at once.
const QStringList kWielePortow{"info", "read", "diff", "write", "signal", "report"};

// Parses an int and checks it against both bounds. On failure *cel is left as it was. Text that is
// not a whole number, or is too large for an int, fails in toInt. Example: "--count 0" with bounds
// 1 and 1000000 gives: --count needs a whole number from 1 to 1000000, not "0".
bool liczba(const QString &nazwa, const QString &tekst, int min, int max, int *cel, QString *blad)
{
    bool ok = false;
    const int v = tekst.toInt(&ok);
    if (!ok || v < min || v > max) {
        *blad = QStringLiteral("--%1 needs a whole number from %2 to %3, not \"%4\"")
                    .arg(nazwa)
                    .arg(min)
                    .arg(max)
                    .arg(tekst);
        return false;
    }
    *cel = v;
    return true;
}

// Exact match against the table; "sms" alone, a group, finds nothing. The pointer is into the
// static table, so it stays valid as long as the program runs.
const OpisKomendy *znajdz(const QString &komenda)
{
    for (const OpisKomendy &k : kKomendy) {
        if (komenda == QLatin1String(k.nazwa))
            return &k;
    }
    return nullptr;
}

} // namespace

// Only a group word followed by a second word makes a two-word name: {"sms","send","123","hi"}
// gives "sms send", {"sms"} gives "sms", and {"read","x"} gives "read". "sms bogus" gives "sms
// bogus", which neither the table nor the group help knows, so rozbierz reports it as an unknown
// command.
QString OpcjeCli::komenda() const
{
    if (slowa.isEmpty())
        return QString();
    const QString pierwsze = slowa.first();
    static const QSet<QString> zPodkomenda{"sms", "app", "language", "password", "register"};
    if (zPodkomenda.contains(pierwsze) && slowa.size() >= 2)
        return pierwsze + QLatin1Char(' ') + slowa.at(1);
    return pierwsze;
}

// Fills *o in place; on a refusal some fields may already be set. main still reads opcje.komenda()
// after a refusal, to print that command's help.
bool OpcjeCli::rozbierz(const QStringList &argumenty, OpcjeCli *o, QString *blad)
{
    QHash<QString, QString> wartosci;
    QStringList kolejnosc; // as given, so a refusal names the first that does not fit
    // Set by "--": every later argument is a word, even one that starts with a dash.
    bool tylkoSlowa = false;
    for (int i = 0; i < argumenty.size(); ++i) {
        const QString a = argumenty.at(i);
        // A lone "-" is a word, not an option.
        if (tylkoSlowa || !a.startsWith(QLatin1Char('-')) || a == QLatin1String("-")) {
            o->slowa.append(a);
            continue;
        }
        if (a == QLatin1String("--")) {
            tylkoSlowa = true;
            continue;
        }
        // One dash drops one character and two drop two, so "-o" and "--o" both give "o".
        QString nazwa = a.mid(a.startsWith(QLatin1String("--")) ? 2 : 1);
        QString wartosc;
        bool maWartosc = false;
        // "--port=/dev/ttyUSB0" splits here. "--trace=" gives an empty value that still counts as
        // given, so it does not take the next argument.
        const int rowne = nazwa.indexOf(QLatin1Char('='));
        if (rowne >= 0) {
            wartosc = nazwa.mid(rowne + 1);
            nazwa.truncate(rowne);
            maWartosc = true;
        }
        // The aliases are renamed before the checks, so podane, kolejnosc and the per-command
        // check see only help and o.
        if (nazwa == QLatin1String("h"))
            nazwa = QStringLiteral("help");
        if (nazwa == QLatin1String("output"))
            nazwa = QStringLiteral("o");
        // Refused before the unknown-option check, with or without a value, so the reason is this
        // one.
        if (nazwa == QLatin1String("password")) {
            *blad = QStringLiteral("the password is never taken from the command line (it would show in the "
                                   "process list): use VRM4_PASSWORD, --password-file FILE or the prompt");
            return false;
        }
        const bool znana = QString::fromLatin1(kOgolne).split(QLatin1Char(' ')).contains(nazwa) ||
                           zWartoscia().contains(nazwa) ||
                           QStringList{"all", "dry-run", "watch", "yes", "fingerprint"}.contains(nazwa);
        if (!znana) {
            *blad = QStringLiteral("unknown option \"%1\"").arg(a);
            return false;
        }
        // The value is the next argument as it stands, whatever it starts with: in "--trace
        // --json", "--json" is the trace file's name.
        if (zWartoscia().contains(nazwa) && !maWartosc) {
            if (i + 1 >= argumenty.size()) {
                *blad = QStringLiteral("option \"%1\" needs a value").arg(a);
                return false;
            }
            wartosc = argumenty.at(++i);
        } else if (!zWartoscia().contains(nazwa) && maWartosc) {
            *blad = QStringLiteral("option \"--%1\" takes no value").arg(nazwa);
            return false;
        }
        // kolejnosc keeps each name once, at its first place. In wartosci a repeated option's last
        // value wins, while every --port is appended to porty.
        if (!o->podane.contains(nazwa))
            kolejnosc.append(nazwa);
        o->podane.insert(nazwa);
        wartosci.insert(nazwa, wartosc);
        if (nazwa == QLatin1String("port"))
            o->porty.append(wartosc);
    }

    // The first --port, or an empty text when none was given (value(0) of an empty list).
    o->port = o->porty.value(0);
    o->dlaRodzica = o->podane.contains(QStringLiteral("batch-worker"));
    // naRaz stays 0, meaning every port at once, unless --max-parallel gives 1 to 1000.
    if (o->podane.contains(QStringLiteral("max-parallel")) &&
        !liczba(QStringLiteral("max-parallel"), wartosci.value(QStringLiteral("max-parallel")), 1, 1000,
                &o->naRaz, blad))
        return false;
    o->json = o->podane.contains(QStringLiteral("json"));
    o->cicho = o->podane.contains(QStringLiteral("quiet"));
    o->pomoc = o->podane.contains(QStringLiteral("help"));
    o->plikSladu = wartosci.value(QStringLiteral("trace"));
    o->plikHasla = wartosci.value(QStringLiteral("password-file"));
    o->zapamietaneHaslo = o->podane.contains(QStringLiteral("remembered-password"));
    // Each of the two gives the access password; VRM4_PASSWORD and the prompt are not options, so
    // they are not weighed here.
    if (o->zapamietaneHaslo && o->podane.contains(QStringLiteral("password-file"))) {
        *blad = QStringLiteral("--remembered-password and --password-file each give the access password: "
                               "use one of them");
        return false;
    }
    o->plikNowegoHasla = wartosci.value(QStringLiteral("new-password-file"));
    o->plikWyjscia = wartosci.value(QStringLiteral("o"));
    o->wszystko = o->podane.contains(QStringLiteral("all"));
    o->naSucho = o->podane.contains(QStringLiteral("dry-run"));
    o->obserwuj = o->podane.contains(QStringLiteral("watch"));
    o->tak = o->podane.contains(QStringLiteral("yes"));
    o->odcisk = o->podane.contains(QStringLiteral("fingerprint"));
    o->jezyk = wartosci.value(QStringLiteral("lang"));
    o->obiekt = wartosci.value(QStringLiteral("site"));
    o->instalator = wartosci.value(QStringLiteral("installer"));
    o->plikProfilu = wartosci.value(QStringLiteral("profile"));
    o->rejestr = wartosci.value(QStringLiteral("register"));
    if (o->podane.contains(QStringLiteral("lang")) && o->jezyk != QLatin1String("pl") &&
        o->jezyk != QLatin1String("en")) {
        *blad = QStringLiteral("--lang needs pl or en, not \"%1\"").arg(o->jezyk);
        return false;
    }
    // baud stays 0 when not given; the help says 0 means the remembered rate, else 9600.
    if (o->podane.contains(QStringLiteral("baud")) &&
        !liczba(QStringLiteral("baud"), wartosci.value(QStringLiteral("baud")), 300, 4000000, &o->baud, blad))
        return false;
    if (o->podane.contains(QStringLiteral("count")) &&
        !liczba(QStringLiteral("count"), wartosci.value(QStringLiteral("count")), 1, 1000000, &o->ile, blad))
        return false;
    // odstepS keeps its default of 3.0 when the option is absent. "--interval 0.2" is refused
    // because it is below the 0.5-second floor.
    if (o->podane.contains(QStringLiteral("interval"))) {
        bool ok = false;
        const double s = wartosci.value(QStringLiteral("interval")).toDouble(&ok);
        // Written so that NaN, which fails every comparison, is refused too.
        if (!ok || !(s >= 0.5 && s <= 86400)) {
            *blad = QStringLiteral("--interval needs a number of seconds from 0.5 to 86400, not \"%1\"")
                        .arg(wartosci.value(QStringLiteral("interval")));
            return false;
        }
        o->odstepS = s;
    }

    // Without a command only --help makes sense; with one, only its own options.
    const QString komenda = o->komenda();
    // Options without a command are accepted as they are; main then prints the help asked for or
    // the general help with usage status 2.
    if (komenda.isEmpty())
        return true;
    // Checked before the command is looked up, so a command that is not in kWielePortow, including
    // an unknown one, given several ports gets this message.
    if (o->wielePortow() && !kWielePortow.contains(komenda)) {
        *blad = QStringLiteral("\"%1\" takes one port; several ports (or --port all) serve %2")
                    .arg(komenda, kWielePortow.join(QLatin1String(", ")));
        return false;
    }
    // Null for a group word alone and for an unknown name; pomocKomendy tells them apart by
    // whether it returns any text.
    const OpisKomendy *opis = znajdz(komenda);
    if (!opis) {
        // "sms --help" asks for the group's help; "sms" alone lacks its sub-command.
        if (o->pomoc && !pomocKomendy(komenda).isEmpty())
            return true;
        *blad = pomocKomendy(komenda).isEmpty() ? QStringLiteral("unknown command \"%1\"").arg(komenda)
                                                : QStringLiteral("\"%1\" needs a sub-command").arg(komenda);
        return false;
    }
    // The general options plus the command's own. new-password-file is in zWartoscia but not in
    // kOgolne, so only "password change" accepts it.
    const QStringList dozwolone =
        QString::fromLatin1(kOgolne).split(QLatin1Char(' ')) +
        QString::fromLatin1(opis->opcje).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Walking kolejnosc names the first option in the order given that the command does not take.
    // A one-letter name is shown with one dash: "diff -o x" gives "diff" does not take -o.
    for (const QString &n : qAsConst(kolejnosc)) {
        if (!dozwolone.contains(n)) {
            *blad = QStringLiteral("\"%1\" does not take %2%3")
                        .arg(komenda, n.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), n);
            return false;
        }
    }
    return true;
}

// Asks the same set the parser uses, so the two never disagree about which options need a value.
bool OpcjeCli::bierzeWartosc(const QString &nazwa)
{
    return zWartoscia().contains(nazwa);
}

// "--port all" counts as several even when given alone. "--port x --port x" counts too;
// ListaPortowCli::rozwin then refuses the repeat before anything opens.
bool OpcjeCli::wielePortow() const
{
    return porty.size() > 1 || porty.contains(QStringLiteral("all"));
}

// The command lines come from kKomendy in table order; the option and exit-status text that
// follows is fixed.
QString OpcjeCli::pomocOgolna()
{
    QString t =
        QStringLiteral("Usage: vrm4-cli [--port PORT] [--baud N] [--json] [--quiet] [--trace FILE]\n"
                       "                [--password-file FILE | --remembered-password] COMMAND [ARGS]\n\n"
                       "Configures a VRM-4 transmitter over a serial port without a window.\n\nCommands:\n");
    for (const OpisKomendy &k : kKomendy)
        t += QStringLiteral("  %1\n").arg(QLatin1String(k.skladnia));
    t += QStringLiteral(
        "\nOptions:\n"
        "  --port PORT           serial port path, or a serial device server's network port:\n"
        "                        rfc2217://HOST:PORT or socket://HOST:PORT, options ?ssl,\n"
        "                        &cafile=PEM, &sha256=FINGERPRINT (default: the window's remembered port).\n"
        "                        Given more than once, or \"all\" (every USB serial adapter, by its\n"
        "                        /dev/serial/by-id name), info, read, diff, write, signal and report run on\n"
        "                        every port at once, see \"Several ports\" below\n"
        "  --max-parallel N      with several ports, at most N at once (default: all)\n"
        "  --baud N              speed (default: the remembered one, else 9600)\n"
        "  --json                machine-readable output (info, diff, signal, sms list, ports, language "
        "list)\n"
        "  --quiet               no progress on standard error\n"
        "  --trace FILE          the whole traffic with timestamps, secrets masked\n"
        "  --password-file FILE  the access password is the file's first line\n"
        "  --remembered-password the access password the window remembered (desktop keyring,\n"
        "                        else its settings file), never printed\n"
        "  --register URI|FILE   the site register: postgresql://USER@HOST:PORT/DB?sslmode=...\n"
        "                        (?host=/socket/folder for a local socket; the password comes from\n"
        "                        ~/.pgpass or PGPASSFILE) or an SQLite file (default: the setting\n"
        "                        ustawienia/rejestr, else $XDG_DATA_HOME/vrm4/rejestr.sqlite)\n"
        "  --help                this text; COMMAND --help: the command's\n\n"
        "The access password comes from VRM4_PASSWORD, --password-file or a prompt without echo\n"
        "(when standard input is a terminal), or with --remembered-password from what the\n"
        "window remembered; it is never taken from the command line.\n\n"
        "Exit status: 0 done, 1 refused / differences / verification failed, 2 usage or profile\n"
        "error, 3 port cannot be opened, 4 no answer or port lost, 5 access refused,\n"
        "6 --remembered-password found none remembered or the keyring did not answer,\n"
        "7 output not written whole (standard output, -o FILE, --trace FILE),\n"
        "8 the site register is busy, locked or unreachable,\n"
        "9 the transmitter application does not answer (stopped: start it with app start),\n"
        "10 the site register cannot be written (read-only, full disk, newer version),\n"
        "11 it is not a register to use (damaged, another program's); a --site run whose\n"
        "visit was not stored fails with the register's status,\n"
        "129/130/143 interrupted by SIGHUP/SIGINT/SIGTERM, after leaving configuration mode.\n\n"
        "Several ports: each port has its own connection, session and trace; they run at once.\n"
        "The access password is found once (a prompt is asked once) and used for every port.\n"
        "A port given twice, or two names of one device, is refused before anything opens.\n"
        "On a terminal one live line per port; otherwise one result line per port as each ends,\n"
        "its output prefixed with the port; with --json one object per port (port, serial,\n"
        "result, exit, error, output, file; a cut write lists written, in_doubt, not_written),\n"
        "then a summary object. read and report write one file per port into the folder -o\n"
        "(default: the current one), --trace one trace per port into its folder; a file is\n"
        "named after the port and never replaces another (\"-2\", \"-3\" are added).\n"
        "Exit status: 0 when every port is done, else the most serious of theirs, in this\n"
        "order: interrupted, 4, 3, 9, 5, 6, 2, 7, 8/10/11, 1.\n");
    return t;
}

// An exact name gives its syntax and description. A group word gives every row whose name starts
// with that word and a space. Anything else, or an empty name, gives an empty text, and rozbierz
// and main take that emptiness to mean "unknown".
QString OpcjeCli::pomocKomendy(const QString &komenda)
{
    const OpisKomendy *k = znajdz(komenda);
    if (!k) {
        // A group ("sms", "app"): the help of each of its commands.
        QString grupa;
        for (const OpisKomendy &g : kKomendy) {
            // The space keeps a group word from matching a longer first word: "app" matches "app
            // start" but would not match a command named "apps".
            if (!komenda.isEmpty() && QLatin1String(g.nazwa).startsWith(komenda + QLatin1Char(' ')))
                grupa +=
                    QStringLiteral("  %1\n      %2\n").arg(QLatin1String(g.skladnia), QLatin1String(g.opis));
        }
        return grupa.isEmpty() ? QString() : QStringLiteral("Usage: vrm4-cli [OPTIONS] COMMAND\n\n") + grupa;
    }
    return QStringLiteral("Usage: vrm4-cli [OPTIONS] %1\n\n%2\n\nSee vrm4-cli --help for the options.\n")
        .arg(QLatin1String(k->skladnia), QLatin1String(k->opis));
}
