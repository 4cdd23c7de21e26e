#pragma once

#include <QString>

class QFile;

// Files that may hold a secret or personal data (connection logs, traces,
// the settings) are the user's alone. They are made owner-only (0600) at the
// moment they are created, never through a symbolic link and never into a
// file that already exists, so nobody else can have opened them first or
// have them point somewhere else. Their folders are the user's own (0700).
// Reasons are translated, for the status log or the command line.
class PlikWlasny
{
public:
    // Creates sciezka as a new file open for writing in plik. Fails (with the
    // reason in *blad) when anything already has that name, a symbolic link
    // included; *istnial then says so, for a caller that tries another name.
    static bool utworz(QFile &plik, const QString &sciezka, QString *blad, bool *istnial = nullptr);

    // As utworz, but an existing file of the user's own is replaced by a new
    // one (as truncating it would, without keeping its owner or mode). A
    // symbolic link, a folder, or someone else's file is refused. The new file
    // is made beside the old one and renamed onto it, so there is no moment
    // at which the name is free for someone else to take.
    static bool zastap(QFile &plik, const QString &sciezka, QString *blad);

    // Whether sciezka may be replaced by a file of ours: nothing there yet, or
    // a regular file of the user's own. A symbolic link (dangling or not) is
    // never resolved, only refused, as are folders, devices and other users'
    // files. The reason, naming the path, in *blad.
    static bool mozeZastapic(const QString &sciezka, QString *blad);

    // A new, empty, owner-only file in the folder of sciezka under a hidden
    // name of its own (".name.XXXXXX"), open for writing in plik; its path in
    // *tymczasowa. Renaming it onto sciezka later stays within one file system.
    static bool utworzObok(QFile &plik, const QString &sciezka, QString *tymczasowa, QString *blad);

    // Renames tymczasowa onto sciezka once more judged by mozeZastapic (rename
    // itself replaces a link put there meanwhile, never its target). On
    // failure the temporary file is removed.
    static bool przeniesNa(const QString &tymczasowa, const QString &sciezka, QString *blad);

    // A folder for such files: created 0700 (with its missing parents) when
    // it is missing. An existing one must be a real folder (not a symbolic
    // link) owned by the user and closed to others, otherwise it is refused.
    static bool przygotujFolder(const QString &sciezka, QString *blad);

    // A folder the files of several workers go into: an existing real folder
    // (not a symbolic link) of the user's own that nobody else may write
    // into, so nobody can swap a reserved file for a link or a file of their
    // own before a worker writes it. Reading by others stays allowed.
    static bool folderWyjscia(const QString &sciezka, QString *blad);

    // Narrows an existing file of the user's own to 0600. True when it was
    // wider and is now narrowed; false when it needed nothing or could not be
    // changed (the reason then in *blad, when given).
    static bool zawez(const QString &sciezka, QString *blad = nullptr);

    // Whether the mode of an existing file lets anyone but its owner in.
    static bool czyOtwartyDlaInnych(const QString &sciezka);
};
