/*
 * Creates and replaces owner-only files and checks the folders they go into, using POSIX calls on
 * encoded paths so that no symbolic link is followed. New files come from nowyDeskryptor, which
 * uses O_CREAT|O_EXCL at mode 0600, and are then wrapped in a QFile by otworzNaDeskryptorze.
 * zastap makes a hidden sibling with deskryptorObok, renames it onto the target through przeniesNa
 * and keeps writing on the same descriptor. The folder checks read the folder with lstat and share
 * ocenFolder, differing only in which mode bits they forbid. Most failures put the path and a
 * reason into *blad.
 */
#include "plikwlasny.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
QString powodSystemu(int numer)
{
    return QString::fromLocal8Bit(std::strerror(numer));
}

QString zPowodem(const QString &sciezka, const QString &powod)
{
    return sciezka + QStringLiteral(": ") + powod;
}

// A new owner-only file: O_EXCL with O_CREAT never follows a symbolic link,
// even a dangling one; O_NOFOLLOW says the same once more for systems that
// would. The descriptor, or -1 with errno set.
int nowyDeskryptor(const QString &sciezka)
{
    return ::open(QFile::encodeName(sciezka).constData(),
                  O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
}

bool otworzNaDeskryptorze(QFile &plik, int fd, const QString &sciezka, QString *blad)
{
    // The process's umask may only have narrowed 0600; nothing can widen it.
    plik.setFileName(sciezka);
    // On failure the descriptor is closed here, so a caller never has to close fd itself,
    // whichever way this returns.
    if (!plik.open(fd, QIODevice::WriteOnly | QIODevice::Text, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        *blad = zPowodem(sciezka, plik.errorString());
        return false;
    }
    return true;
}

// A new owner-only file beside sciezka, under a hidden name of its own. A
// name someone else took first is only another name's turn.
int deskryptorObok(const QString &sciezka, QString *tymczasowa, QString *blad)
{
    const QFileInfo cel(sciezka);
    // A path ending in "/", "." or ".." has no file name to place a sibling beside; for example,
    // QFileInfo("/tmp/").fileName() is empty.
    if (cel.fileName().isEmpty() || cel.fileName() == QLatin1String(".") ||
        cel.fileName() == QLatin1String("..")) {
        *blad = zPowodem(sciezka, QCoreApplication::translate("PlikWlasny", "to nie jest zwykły plik"));
        return -1;
    }
    // Up to 100 names are tried. Only EEXIST moves on to the next name; any other errno ends the
    // loop and is reported, as is the EEXIST of the last try.
    for (int proba = 0; proba < 100; ++proba) {
        // For /home/u/profil.json and a random value whose low 24 bits are 0x3a9f01, the name is
        // /home/u/.profil.json.3a9f01: six lowercase hex digits, padded with zeros.
        const QString nazwa = cel.dir().filePath(
            QStringLiteral(".%1.%2")
                .arg(cel.fileName())
                .arg(QRandomGenerator::global()->generate() & 0xFFFFFF, 6, 16, QLatin1Char('0')));
        const int fd = nowyDeskryptor(nazwa);
        if (fd >= 0) {
            *tymczasowa = nazwa;
            return fd;
        }
        if (errno != EEXIST)
            break;
    }
    *blad = zPowodem(sciezka, powodSystemu(errno));
    return -1;
}

// A folder of the user's own, not a link, with none of the bits in zakazane.
bool ocenFolder(const QString &czysta, const struct stat &st, mode_t zakazane, QString *blad)
{
    // st comes from lstat, so a link shows up here as a link rather than as the folder it points
    // to.
    if (S_ISLNK(st.st_mode)) {
        *blad = zPowodem(czysta,
                         QCoreApplication::translate("PlikWlasny", "folder jest dowiązaniem symbolicznym"));
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        *blad = zPowodem(czysta, QCoreApplication::translate("PlikWlasny", "to nie jest folder"));
        return false;
    }
    if (st.st_uid != ::geteuid()) {
        *blad = zPowodem(czysta,
                         QCoreApplication::translate("PlikWlasny", "folder należy do innego użytkownika"));
        return false;
    }
    // Read or search bits for group or others that zakazane includes get the 0700 message; any
    // other forbidden bit, such as write for others, gets the write message. With zakazane set to
    // S_IWGRP|S_IWOTH, this first test is always zero.
    if (st.st_mode & zakazane & (S_IRGRP | S_IXGRP | S_IROTH | S_IXOTH)) {
        *blad = zPowodem(czysta,
                         QCoreApplication::translate(
                             "PlikWlasny", "folder jest dostępny dla innych użytkowników (wymagane 0700)"));
        return false;
    }
    if (st.st_mode & zakazane) {
        *blad = zPowodem(czysta, QCoreApplication::translate(
                                     "PlikWlasny", "inni użytkownicy mogą zapisywać w tym folderze"));
        return false;
    }
    return true;
}
} // namespace

bool PlikWlasny::utworz(QFile &plik, const QString &sciezka, QString *blad, bool *istnial)
{
    // Cleared first, so *istnial is true only after an EEXIST from open.
    if (istnial)
        *istnial = false;
    const int fd = nowyDeskryptor(sciezka);
    if (fd < 0) {
        // errno is saved at once, before the string work below can change it.
        const int numer = errno;
        if (istnial)
            *istnial = numer == EEXIST;
        *blad = zPowodem(sciezka, powodSystemu(numer));
        return false;
    }
    return otworzNaDeskryptorze(plik, fd, sciezka, blad);
}

bool PlikWlasny::mozeZastapic(const QString &sciezka, QString *blad)
{
    struct stat st;
    // lstat rather than stat, so a link at sciezka, even a dangling one, is judged as a link.
    // ENOENT means the name is free and may be taken.
    if (::lstat(QFile::encodeName(sciezka).constData(), &st) != 0) {
        if (errno == ENOENT)
            return true;
        *blad = zPowodem(sciezka, powodSystemu(errno));
        return false;
    }
    if (S_ISLNK(st.st_mode)) {
        *blad = zPowodem(
            sciezka, QCoreApplication::translate("PlikWlasny", "to dowiązanie symboliczne, nie zwykły plik"));
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        *blad = zPowodem(sciezka, QCoreApplication::translate("PlikWlasny", "to nie jest zwykły plik"));
        return false;
    }
    if (st.st_uid != ::geteuid()) {
        *blad =
            zPowodem(sciezka, QCoreApplication::translate("PlikWlasny", "plik należy do innego użytkownika"));
        return false;
    }
    return true;
}

bool PlikWlasny::utworzObok(QFile &plik, const QString &sciezka, QString *tymczasowa, QString *blad)
{
    const int fd = deskryptorObok(sciezka, tymczasowa, blad);
    return fd >= 0 && otworzNaDeskryptorze(plik, fd, *tymczasowa, blad);
}

bool PlikWlasny::przeniesNa(const QString &tymczasowa, const QString &sciezka, QString *blad)
{
    const QByteArray z = QFile::encodeName(tymczasowa);
    // On every failure the temporary file is unlinked, so no hidden sibling is left behind.
    if (!mozeZastapic(sciezka, blad)) {
        ::unlink(z.constData());
        return false;
    }
    if (::rename(z.constData(), QFile::encodeName(sciezka).constData()) != 0) {
        *blad = zPowodem(sciezka, powodSystemu(errno));
        ::unlink(z.constData());
        return false;
    }
    return true;
}

bool PlikWlasny::zastap(QFile &plik, const QString &sciezka, QString *blad)
{
    QString tymczasowa;
    // Judged before the temporary file is made, so a refused path leaves no file behind;
    // przeniesNa judges it once more just before the rename.
    if (!mozeZastapic(sciezka, blad))
        return false;
    const int fd = deskryptorObok(sciezka, &tymczasowa, blad);
    if (fd < 0)
        return false;
    if (!przeniesNa(tymczasowa, sciezka, blad)) {
        ::close(fd);
        return false;
    }
    // The open file now goes by the name asked for.
    return otworzNaDeskryptorze(plik, fd, sciezka, blad);
}

bool PlikWlasny::przygotujFolder(const QString &sciezka, QString *blad)
{
    // For example, "a/../b" from /home/u becomes /home/u/b; the absolute form lets the loop below
    // rebuild the path from the root.
    const QString czysta = QDir::cleanPath(QDir(sciezka).absolutePath());
    const QByteArray nazwa = QFile::encodeName(czysta);
    struct stat st;
    if (::lstat(nazwa.constData(), &st) != 0) {
        if (errno != ENOENT) {
            *blad = zPowodem(czysta, powodSystemu(errno));
            return false;
        }
        // Missing parents are made the user's alone as well, as the XDG
        // rule asks of the state folder: never open to others by the umask.
        QString czesc;
        // For /home/u/.local/state, each prefix (/home, /home/u and so on) is made 0700 in turn.
        // EEXIST for a prefix that is already there is not an error, and mkdir leaves that
        // folder's mode as it is.
        const QStringList czesci = czysta.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        for (const QString &c : czesci) {
            czesc += QLatin1Char('/') + c;
            if (::mkdir(QFile::encodeName(czesc).constData(), S_IRWXU) != 0 && errno != EEXIST) {
                *blad = zPowodem(czesc, powodSystemu(errno));
                return false;
            }
        }
        // Made by someone else in the meantime: judged below like any other.
        if (::lstat(nazwa.constData(), &st) != 0) {
            *blad = zPowodem(czysta, powodSystemu(errno));
            return false;
        }
    }
    // Every group and other bit is forbidden here, so the folder's mode must end in 00.
    return ocenFolder(czysta, st, S_IRWXG | S_IRWXO, blad);
}

bool PlikWlasny::folderWyjscia(const QString &sciezka, QString *blad)
{
    const QString czysta = QDir::cleanPath(QDir(sciezka).absolutePath());
    struct stat st;
    if (::lstat(QFile::encodeName(czysta).constData(), &st) != 0) {
        *blad = zPowodem(czysta, powodSystemu(errno));
        return false;
    }
    // Only the group and other write bits are forbidden, so a 0755 folder passes and a 0775 or
    // 0757 one is refused.
    return ocenFolder(czysta, st, S_IWGRP | S_IWOTH, blad);
}

bool PlikWlasny::zawez(const QString &sciezka, QString *blad)
{
    const QByteArray nazwa = QFile::encodeName(sciezka);
    struct stat st;
    // A missing path, a link, anything but a regular file, or someone else's file returns false
    // and leaves *blad untouched.
    if (::lstat(nazwa.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
        return false;
    // For example, 0644 has bits in this mask and is narrowed, while 0600 returns false at once.
    if (!(st.st_mode & (S_IRWXG | S_IRWXO)))
        return false;
    if (::chmod(nazwa.constData(), S_IRUSR | S_IWUSR) != 0) {
        if (blad)
            *blad = zPowodem(sciezka, powodSystemu(errno));
        return false;
    }
    return true;
}

bool PlikWlasny::czyOtwartyDlaInnych(const QString &sciezka)
{
    struct stat st;
    // Unlike the checks above, stat follows a link and reports its target's mode; a missing file
    // gives false.
    return ::stat(QFile::encodeName(sciezka).constData(), &st) == 0 && (st.st_mode & (S_IRWXG | S_IRWXO));
}
