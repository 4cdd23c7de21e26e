#pragma once

#include <QString>

class QSettings;

// The folder a save dialog opens in: the one the user last saved to with it,
// else the home folder. Kept under its own settings key, so it lasts from one
// run to the next; without settings, for this run only.
class FolderZapisu
{
public:
    explicit FolderZapisu(const QString &klucz);

    void ustawUstawienia(QSettings *ustawienia);
    // `nazwa` in that folder: what the dialog proposes.
    QString propozycja(const QString &nazwa) const;
    // A file was saved at `plik`: its folder is the next dialog's.
    void zapamietaj(const QString &plik);
    QString folder() const;

private:
    QString klucz;
    QSettings *ustawienia = nullptr;
    QString ostatni; // for this run, when there are no settings
};
