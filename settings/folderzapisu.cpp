/*
 * Remembers the folder of the last file saved through one dialog. With settings set, the folder is
 * kept under its key; without them, it is held in memory for this run. folder() falls back to the
 * home folder when the remembered path is empty or is no longer a directory.
 */
#include "folderzapisu.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

FolderZapisu::FolderZapisu(const QString &_klucz) : klucz(_klucz)
{
}

void FolderZapisu::ustawUstawienia(QSettings *_ustawienia)
{
    ustawienia = _ustawienia;
}

QString FolderZapisu::folder() const
{
    const QString zapamietany = ustawienia ? ustawienia->value(klucz).toString() : ostatni;
    // A folder since removed would open the dialog somewhere arbitrary.
    if (!zapamietany.isEmpty() && QFileInfo(zapamietany).isDir())
        return zapamietany;
    return QDir::homePath();
}

QString FolderZapisu::propozycja(const QString &nazwa) const
{
    return QDir(folder()).filePath(nazwa);
}

void FolderZapisu::zapamietaj(const QString &plik)
{
    // "/home/u/a.pdf" gives "/home/u". The folder is kept in memory even when settings are set.
    ostatni = QFileInfo(plik).absolutePath();
    if (ustawienia)
        ustawienia->setValue(klucz, ostatni);
}
