#include "haslocli.h"

#include <QFile>

#include <cstdio>
#include <termios.h>
#include <unistd.h>

bool HasloCli::dostepu(const QString &plik, QString *haslo, QString *blad)
{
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
    if (drugi != *haslo) {
        *blad = QStringLiteral("the two passwords differ");
        return false;
    }
    return true;
}

bool HasloCli::pierwszaLinia(const QString &plik, QString *linia, QString *blad)
{
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly)) {
        *blad = QStringLiteral("cannot read the password file %1: %2").arg(plik, f.errorString());
        return false;
    }
    QByteArray bajty = f.readLine();
    while (bajty.endsWith('\n') || bajty.endsWith('\r'))
        bajty.chop(1);
    *linia = QString::fromUtf8(bajty);
    return true;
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
        termios bezEcha = przed;
        bezEcha.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &bezEcha);
    }
    QByteArray bajty;
    char znak = 0;
    bool koniec = false;
    while (!koniec) {
        const ssize_t n = ::read(STDIN_FILENO, &znak, 1);
        if (n <= 0 || znak == '\n' || znak == '\r')
            koniec = true;
        else
            bajty.append(znak);
    }
    if (terminal)
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &przed);
    std::fputs("\n", stderr);
    if (bajty.isEmpty() && znak != '\n' && znak != '\r') {
        *blad = QStringLiteral("no password was typed");
        return false;
    }
    *haslo = QString::fromLocal8Bit(bajty);
    return true;
}
