/*
 * Finds a password in a fixed order: first one handed over by a parent run, then an environment
 * variable, then the first line of a file, then a prompt without echo on a terminal. The new
 * password of a change skips the handed-over one and must be typed twice when prompted. A password
 * file that group or others can read is still used, after a warning on standard error.
 */
#include "haslocli.h"

#include "odczytpliku.h"
#include "przerwaniecli.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace
{
// A separate flag, because an empty handed-over password is valid and must still win over the
// other sources.
bool zGory = false;
QString hasloZGory;
} // namespace

void HasloCli::podaneZGory(const QString &haslo)
{
    hasloZGory = haslo;
    zGory = true;
}

bool HasloCli::dostepu(const QString &plik, QString *haslo, QString *blad)
{
    if (zGory) {
        *haslo = hasloZGory;
        return true;
    }
    return zeZrodla("VRM4_PASSWORD", plik, QStringLiteral("Access password: "), false, haslo, blad);
}

bool HasloCli::nowe(const QString &plik, QString *haslo, QString *blad)
{
    return zeZrodla("VRM4_NEW_PASSWORD", plik, QStringLiteral("New access password: "), true, haslo, blad);
}

bool HasloCli::zeZrodla(const char *zmienna, const QString &plik, const QString &pytanie, bool dwaRazy,
                        QString *haslo, QString *blad)
{
    // Set but empty still counts: an empty password is valid.
    if (qEnvironmentVariableIsSet(zmienna)) {
        *haslo = QString::fromLocal8Bit(qgetenv(zmienna));
        return true;
    }
    if (!plik.isEmpty())
        return pierwszaLinia(plik, haslo, blad);
    // With no terminal, the call fails rather than reading a password from piped input.
    if (!isatty(STDIN_FILENO)) {
        *blad = QStringLiteral("no password: set %1, give a password file, or run on a terminal to be asked")
                    .arg(QLatin1String(zmienna));
        return false;
    }
    if (!zapytaj(pytanie, haslo, blad))
        return false;
    if (!dwaRazy)
        return true;
    QString drugi;
    if (!zapytaj(QStringLiteral("Repeat it: "), &drugi, blad))
        return false;
    // The two entries must match exactly, and a mismatch fails without asking again.
    if (drugi != *haslo) {
        *blad = QStringLiteral("the two passwords differ");
        return false;
    }
    return true;
}

bool HasloCli::pierwszaLinia(const QString &plik, QString *linia, QString *blad)
{
    QByteArray tresc;
    QString powod;
    if (!OdczytPliku::czytaj(plik, &tresc, &powod)) {
        *blad = QStringLiteral("cannot read the password file: %1").arg(powod);
        return false;
    }
    const QString uwaga = uwagaOUprawnieniach(plik);
    if (!uwaga.isEmpty())
        std::fputs(("vrm4-cli: " + uwaga + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
    // Only the text before the first '\n' is used, with trailing '\r' removed. For example,
    // "abc\r\nxyz" gives "abc", and a file with no '\n' is used whole.
    QByteArray bajty = tresc.left(tresc.indexOf('\n') < 0 ? tresc.size() : tresc.indexOf('\n'));
    while (bajty.endsWith('\r'))
        bajty.chop(1);
    *linia = QString::fromUtf8(bajty);
    return true;
}

QString HasloCli::uwagaOUprawnieniach(const QString &plik)
{
    struct stat opis {
    };
    // A file that cannot be stat'ed gets no warning. The mode is printed in octal, padded to four
    // digits, such as 0644.
    if (::stat(QFile::encodeName(plik).constData(), &opis) != 0 || (opis.st_mode & (S_IRGRP | S_IROTH)) == 0)
        return QString();
    return QStringLiteral("warning: the password file %1 can be read by other users (mode %2); it is used "
                          "all the same, but the password is no secret there: chmod 600 %1")
        .arg(plik)
        .arg(opis.st_mode & 07777, 4, 8, QLatin1Char('0'));
}

// The prompt goes to standard error, so standard output stays the command's
// own; echo is off while the password is typed and restored whatever happens.
bool HasloCli::zapytaj(const QString &pytanie, QString *haslo, QString *blad)
{
    std::fputs(pytanie.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    termios przed{};
    const bool terminal = tcgetattr(STDIN_FILENO, &przed) == 0;
    if (terminal) {
        // A second Ctrl-C ends the program at once: it puts echo back first.
        PrzerwanieCli::terminalDoPrzywrocenia(&przed);
        termios bezEcha = przed;
        bezEcha.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &bezEcha);
    }
    QByteArray bajty;
    char znak = 0;
    bool koniec = false;
    // Reads one byte at a time until a line end, end of input or a signal of the program's own.
    while (!koniec && PrzerwanieCli::sygnal() == 0) {
        const ssize_t n = ::read(STDIN_FILENO, &znak, 1);
        if (n < 0 && errno == EINTR)
            continue; // a signal: the loop's condition tells whether it was ours
        // End of input or a read error ends the entry as well.
        if (n <= 0 || znak == '\n' || znak == '\r')
            koniec = true;
        else
            bajty.append(znak);
    }
    if (terminal) {
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &przed);
        PrzerwanieCli::terminalDoPrzywrocenia(nullptr);
    }
    // Echo was off, so the typed Enter showed no newline; this prints it.
    std::fputs("\n", stderr);
    if (PrzerwanieCli::sygnal() != 0) {
        *blad = PrzerwanieCli::opis();
        return false;
    }
    // Enter alone gives a valid empty password. End of input with nothing typed is an error.
    if (bajty.isEmpty() && znak != '\n' && znak != '\r') {
        *blad = QStringLiteral("no password was typed");
        return false;
    }
    *haslo = QString::fromLocal8Bit(bajty);
    return true;
}
