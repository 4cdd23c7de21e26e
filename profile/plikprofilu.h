#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class ProfilKonfiguracji;

// A profile on disk: read and checked whole, or written whole (ZapisWlasny:
// owner-only, through a temporary file, so a failed write leaves the old file
// as it was).
class PlikProfilu
{
    Q_DECLARE_TR_FUNCTIONS(PlikProfilu)

public:
    // The refusals (see CzytnikProfilu), or why the file cannot be read; empty on success.
    static QStringList czytaj(const QString &sciezka, ProfilKonfiguracji *profil);
    // Empty on success, otherwise the reason.
    static QString zapisz(const QString &sciezka, const ProfilKonfiguracji &profil);
};
