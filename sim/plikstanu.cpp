/*
 * Loads and saves the device state as JSON at one path. wczytaj creates a missing file from the
 * factory state through zapisz; otherwise it limits the size, parses the JSON and passes the
 * object to StanUrzadzenia::zJson. zapisz writes the whole document through QSaveFile, which
 * replaces the file only on commit().
 */
#include "plikstanu.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>

namespace
{
// Far more than any real state; a larger file is not ours.
constexpr qint64 maksRozmiar = 4 * 1024 * 1024;
} // namespace

bool PlikStanu::wczytaj(StanUrzadzenia *stan, QString *blad) const
{
    QFile f(plik);
    if (!f.exists()) {
        // The new file is written first, and *stan is set only if that write succeeded.
        const StanUrzadzenia fabryczny;
        if (!zapisz(fabryczny, blad))
            return false;
        *stan = fabryczny;
        return true;
    }
    if (!f.open(QIODevice::ReadOnly)) {
        *blad = QStringLiteral("cannot read the state file %1: %2").arg(plik, f.errorString());
        return false;
    }
    // Checked before readAll, so an oversized file is never read into memory.
    if (f.size() > maksRozmiar) {
        *blad = QStringLiteral("the state file %1 is too large to be a device state").arg(plik);
        return false;
    }
    QJsonParseError bladJson{};
    const QJsonDocument dok = QJsonDocument::fromJson(f.readAll(), &bladJson);
    // dok.isNull separates a parse error from valid JSON that is not an object, and each case gets
    // its own message.
    if (bladJson.error != QJsonParseError::NoError || !dok.isObject()) {
        *blad = QStringLiteral("the state file %1 is corrupt (%2 at byte %3); fix or delete it")
                    .arg(plik, dok.isNull() ? bladJson.errorString() : QStringLiteral("not a JSON object"))
                    .arg(bladJson.offset);
        return false;
    }
    QString powod;
    if (!StanUrzadzenia::zJson(dok.object(), stan, &powod)) {
        *blad = QStringLiteral("the state file %1 is corrupt: %2; fix or delete it").arg(plik, powod);
        return false;
    }
    return true;
}

bool PlikStanu::zapisz(const StanUrzadzenia &stan, QString *blad) const
{
    const QString katalog = QFileInfo(plik).absolutePath();
    // mkpath also succeeds when the directory already exists.
    if (!QDir().mkpath(katalog)) {
        *blad = QStringLiteral("cannot create the directory %1").arg(katalog);
        return false;
    }
    QSaveFile f(plik);
    if (!f.open(QIODevice::WriteOnly)) {
        *blad = QStringLiteral("cannot write the state file %1: %2").arg(plik, f.errorString());
        return false;
    }
    // The file holds the device's passwords and PINs: keep it to its owner.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray dane = QJsonDocument(stan.doJson()).toJson(QJsonDocument::Indented);
    // A short write or a failed commit discards the temporary file, leaving the previous file as
    // it was.
    if (f.write(dane) != dane.size() || !f.commit()) {
        *blad = QStringLiteral("cannot write the state file %1: %2").arg(plik, f.errorString());
        return false;
    }
    return true;
}
