/*
 * Picks the installer's name: the set name when it is not blank, else the account's full name from
 * the first comma field of the password entry, else its login name, else USER.
 */
#include "instalator.h"

#include <pwd.h>
#include <unistd.h>

namespace Instalator
{

QString domyslny()
{
    if (const passwd *pw = getpwuid(getuid())) {
        // "Jan Kowalski,Pokój 5,..." : the full name is the first field.
        const QString pelne =
            QString::fromLocal8Bit(pw->pw_gecos ? pw->pw_gecos : "").section(QLatin1Char(','), 0, 0);
        if (!pelne.trimmed().isEmpty())
            return pelne.trimmed();
        if (pw->pw_name && *pw->pw_name)
            return QString::fromLocal8Bit(pw->pw_name);
    }
    return QString::fromLocal8Bit(qgetenv("USER"));
}

QString zUstawien(const QString &ustawiony)
{
    const QString t = ustawiony.trimmed();
    return t.isEmpty() ? domyslny() : t;
}

} // namespace Instalator
