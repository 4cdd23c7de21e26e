#pragma once

#include <QString>

#include <memory>

class QSettings;

// Where the settings file "temp.ini" lives and whether it can be written.
//
// A portable install keeps the file beside the executable; when that directory
// is read-only (a system-wide install) the user's configuration directory is
// used instead. The environment variable VRM4_SETTINGS_DIR overrides both, so
// tests and side-by-side installs never share one file by accident.
class PlikUstawien
{
public:
    static constexpr const char *nazwaPliku = "temp.ini";
    static constexpr const char *zmiennaKatalogu = "VRM4_SETTINGS_DIR";
    // The window's program name: its configuration directory is named after
    // it, whichever program (the window or the command-line tool) reads it.
    static constexpr const char *nazwaProgramu = "vrm4-config";

    // The user's configuration directory for the settings (not created).
    static QString katalogUzytkownika();

    // Chooses the directory for a program living in katalogAplikacji and
    // creates it when it is missing. Never returns an empty path.
    static QString wybierzKatalog(const QString &katalogAplikacji);

    // Opens "temp.ini" in the chosen directory as an INI file, with no parent.
    // zapisywalny (when given) says whether the file can be written.
    static std::unique_ptr<QSettings> otworz(const QString &katalogAplikacji, bool *zapisywalny = nullptr);

    // True when the file can be written: an existing file opens for writing,
    // or a missing one could be created in its directory.
    static bool czyZapisywalny(const QString &sciezkaPliku);

    // True when a file can be created in the directory.
    static bool czyKatalogZapisywalny(const QString &katalog);
};
