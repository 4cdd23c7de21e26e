/*
 * Checks what this process has first (root, then the effective and supplementary groups) and only
 * then the account database, so DopisanyBezSesji means the database lists the user while the
 * session lacks the group.
 */
#include "grupadialout.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <string>
#include <vector>

GrupaDialout grupaDialout()
{
    if (geteuid() == 0)
        return GrupaDialout::Czlonek;
    const group *grupa = getgrnam("dialout");
    if (!grupa)
        return GrupaDialout::Nieznana;
    const gid_t gid = grupa->gr_gid;
    // Copied before getpwuid, which may reuse the same static storage.
    std::vector<std::string> czlonkowie;
    for (char **c = grupa->gr_mem; c && *c; ++c)
        czlonkowie.emplace_back(*c);

    if (getegid() == gid)
        return GrupaDialout::Czlonek;
    // The first call only counts the groups and the second fills them; if the second fails it
    // returns -1 and the loop does not run.
    const int ile = getgroups(0, nullptr);
    if (ile > 0) {
        std::vector<gid_t> grupy(static_cast<size_t>(ile));
        const int odczytane = getgroups(ile, grupy.data());
        for (int i = 0; i < odczytane; ++i) {
            if (grupy[static_cast<size_t>(i)] == gid)
                return GrupaDialout::Czlonek;
        }
    }

    const passwd *konto = getpwuid(geteuid());
    if (!konto)
        return GrupaDialout::NieCzlonek;
    // A primary group in the account counts the same as a place in the member list.
    if (konto->pw_gid == gid)
        return GrupaDialout::DopisanyBezSesji;
    for (const std::string &nazwa : czlonkowie) {
        if (nazwa == konto->pw_name)
            return GrupaDialout::DopisanyBezSesji;
    }
    return GrupaDialout::NieCzlonek;
}
