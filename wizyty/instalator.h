#pragma once

#include <QString>

// Who is working: the installer named in the settings, else the system
// user's full name (the first field of the passwd GECOS entry), else the
// login name.
namespace Instalator
{
QString domyslny();
// `ustawiony` trimmed when it holds anything, else domyslny().
QString zUstawien(const QString &ustawiony);
} // namespace Instalator
