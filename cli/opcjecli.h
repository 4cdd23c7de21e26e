#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// The command line of vrm4-cli, taken apart. Options may stand anywhere;
// what is not an option is the command, its sub-command and its arguments.
struct OpcjeCli {
    QString port;            // empty: the window's remembered port
    QStringList porty;       // every --port as given, in order ("all" stays a word)
    int naRaz = 0;           // --max-parallel N (0: all ports at once)
    bool dlaRodzica = false; // --batch-worker: one port of a run over several
    int baud = 0;            // 0: the remembered rate, else 9600
    bool json = false;
    bool cicho = false;            // --quiet
    bool pomoc = false;            // --help
    QString plikSladu;             // --trace FILE
    QString plikHasla;             // --password-file FILE
    bool zapamietaneHaslo = false; // --remembered-password
    QString plikNowegoHasla;       // --new-password-file FILE
    QString plikWyjscia;           // read -o FILE, report -o FILE
    bool odcisk = false;           // read --fingerprint
    QString jezyk;                 // report --lang (empty: the window's language)
    QString obiekt;                // report --site
    QString instalator;            // report --installer
    QString plikProfilu;           // report --profile FILE
    QString rejestr;               // --register URI or FILE (empty: the setting, else the default file)
    bool wszystko = false;         // write --all
    bool naSucho = false;          // write --dry-run
    bool obserwuj = false;         // signal --watch
    double odstepS = 3.0;          // signal --interval S
    int ile = 0;                   // signal --count N (0: no limit)
    bool tak = false;              // factory-reset --yes
    QStringList slowa;             // command, sub-command and arguments, in order
    QSet<QString> podane;          // long names of the options given

    // Takes the arguments apart (without the program's name). False with the
    // reason in *blad for an unknown option, a missing or bad value, or an
    // option the command does not take.
    static bool rozbierz(const QStringList &argumenty, OpcjeCli *opcje, QString *blad);

    // The command's name as the help and the checks know it: "sms send",
    // "app autostart", "read", ...; empty without a command.
    QString komenda() const;

    // The whole tool's help, and one command's (empty for an unknown one).
    static QString pomocOgolna();
    static QString pomocKomendy(const QString &komenda);
    // True when the option (long name without dashes) takes a value.
    static bool bierzeWartosc(const QString &nazwa);
    // True when the command runs over several ports (a --port given more than once, or "all").
    bool wielePortow() const;
};
