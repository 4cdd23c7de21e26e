/*
 * Decides where the INI settings file lives and opens it with QSettings. otworz asks
 * wybierzKatalog for a directory. That choice takes the environment variable first, then the
 * program's own folder when it is not the install bin folder and a file can be created there, and
 * otherwise the user's configuration directory. utworzPlik then makes a missing file owner-only
 * before QSettings is given the path. Writability is found by really opening the file or creating
 * a temporary one, not by reading permission bits.
 */
#include "plikustawien.h"

#include "plikwlasny.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>

QString PlikUstawien::katalogInstalacji()
{
    // A string literal supplied when the program is built, through the VRM4_KATALOG_BINARIOW
    // macro.
    return QStringLiteral(VRM4_KATALOG_BINARIOW);
}

bool PlikUstawien::czyZainstalowany(const QString &katalogAplikacji, const QString &zainstalowany)
{
    if (katalogAplikacji.isEmpty() || zainstalowany.isEmpty())
        return false;
    // canonicalFilePath is empty for a path that does not exist, so a missing application folder
    // never counts as installed, even when the install folder is missing too.
    const QString aplikacja = QFileInfo(katalogAplikacji).canonicalFilePath();
    const QString instalacja = QFileInfo(zainstalowany).canonicalFilePath();
    return !aplikacja.isEmpty() && aplikacja == instalacja;
}

QString PlikUstawien::wybierzKatalog(const QString &katalogAplikacji)
{
    return wybierzKatalog(katalogAplikacji, katalogInstalacji());
}

QString PlikUstawien::wybierzKatalog(const QString &katalogAplikacji, const QString &zainstalowany)
{
    // An empty variable counts as unset; a relative value is made absolute against the current
    // directory.
    const QString zeSrodowiska = qEnvironmentVariable(zmiennaKatalogu);
    if (!zeSrodowiska.isEmpty()) {
        utworzKatalog(zeSrodowiska);
        return QDir(zeSrodowiska).absolutePath();
    }
    // An installed copy skips its own folder even when it could write there, for example when run
    // as root.
    if (!katalogAplikacji.isEmpty() && !czyZainstalowany(katalogAplikacji, zainstalowany) &&
        czyKatalogZapisywalny(katalogAplikacji))
        return QDir(katalogAplikacji).absolutePath();

    const QString konfiguracja = katalogUzytkownika();
    utworzKatalog(konfiguracja);
    return konfiguracja;
}

QString PlikUstawien::katalogUzytkownika()
{
    // Empty when Qt knows no configuration location; the home directory then takes its place,
    // giving home/vrm4-config.
    const QString ogolny = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(ogolny.isEmpty() ? QDir::homePath() : ogolny).filePath(QLatin1String(nazwaProgramu));
}

void PlikUstawien::utworzKatalog(const QString &katalog)
{
    // Anything already at that path, even a file, is left untouched, so an existing folder's mode
    // is never changed.
    if (QFileInfo::exists(katalog))
        return;
    // Ours to make, so ours alone: the file in it may hold passwords.
    if (QDir().mkpath(katalog))
        QFile::setPermissions(katalog,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void PlikUstawien::utworzPlik(const QString &sciezka)
{
    // The settings are saved by replacing the file with a new one that takes
    // the old one's mode: a file made owner-only stays so at every save.
    QFile plik;
    QString powod;
    // Only a missing file is created; a failed creation is not reported here, and czyZapisywalny
    // in otworz then judges the file or its directory.
    if (!QFileInfo::exists(sciezka) && PlikWlasny::utworz(plik, sciezka, &powod))
        plik.close();
}

std::unique_ptr<QSettings> PlikUstawien::otworz(const QString &katalogAplikacji, bool *zapisywalny)
{
    // The file is created before the check so that the check tests the real file rather than only
    // its directory.
    const QString sciezka = QDir(wybierzKatalog(katalogAplikacji)).filePath(QLatin1String(nazwaPliku));
    utworzPlik(sciezka);
    if (zapisywalny)
        *zapisywalny = czyZapisywalny(sciezka);
    return std::make_unique<QSettings>(sciezka, QSettings::IniFormat);
}

bool PlikUstawien::czyZapisywalny(const QString &sciezkaPliku)
{
    const QFileInfo info(sciezkaPliku);
    if (info.exists()) {
        // Opening for read-write neither truncates nor changes the file; it is
        // the only check that also holds for root and read-only mounts.
        if (info.isDir())
            return false;
        QFile plik(sciezkaPliku);
        const bool otwarty = plik.open(QIODevice::ReadWrite);
        plik.close();
        return otwarty;
    }
    // For a missing file the answer is whether a test file can be created beside it.
    return czyKatalogZapisywalny(info.absolutePath());
}

bool PlikUstawien::czyKatalogZapisywalny(const QString &katalog)
{
    if (!QFileInfo(katalog).isDir())
        return false;
    // QTemporaryFile replaces XXXXXX with unique characters and removes the file when proba goes
    // out of scope, so the probe leaves nothing behind.
    QTemporaryFile proba(QDir(katalog).filePath(QStringLiteral("vrm4-proba-XXXXXX")));
    return proba.open();
}
