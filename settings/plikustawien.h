#pragma once

#include <QString>

#include <memory>

class QSettings;

// Where the settings file "temp.ini" lives and whether it can be written.
//
// A copy run from its build or unpacked folder keeps the file beside the
// executable; when that folder is read-only the user's configuration directory
// is used instead. An installed copy (its program in the install prefix's bin
// folder) always uses the configuration directory, even when run as root, who
// could write beside it. The environment variable VRM4_SETTINGS_DIR overrides
// all of these, so tests and side-by-side installs never share one file by
// accident.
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

    // The bin folder an installed copy's program lives in.
    static QString katalogInstalacji();

    // Chooses the directory for a program living in katalogAplikacji and
    // creates it when it is missing. Never returns an empty path.
    // zainstalowany is the install bin folder to compare with.
    static QString wybierzKatalog(const QString &katalogAplikacji);
    static QString wybierzKatalog(const QString &katalogAplikacji, const QString &zainstalowany);

    // True when katalogAplikacji is the install bin folder, by the real path
    // (symbolic links resolved), so /bin linked to /usr/bin counts too.
    static bool czyZainstalowany(const QString &katalogAplikacji, const QString &zainstalowany);

    // A missing settings folder is created owner-only (0700); an existing one
    // is left as it is (a build or unpacked folder keeps its mode).
    static void utworzKatalog(const QString &katalog);
    // A missing settings file is created empty and owner-only (0600) before
    // anything is written into it; an existing one is left as it is.
    static void utworzPlik(const QString &sciezka);

    // Opens "temp.ini" in the chosen directory as an INI file, with no parent,
    // creating it owner-only when it is missing.
    // zapisywalny (when given) says whether the file can be written.
    static std::unique_ptr<QSettings> otworz(const QString &katalogAplikacji, bool *zapisywalny = nullptr);

    // True when the file can be written: an existing file opens for writing,
    // or a missing one could be created in its directory.
    static bool czyZapisywalny(const QString &sciezkaPliku);

    // True when a file can be created in the directory.
    static bool czyKatalogZapisywalny(const QString &katalog);
};
