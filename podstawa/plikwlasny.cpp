#include "plikwlasny.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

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
} // namespace

bool PlikWlasny::utworz(QFile &plik, const QString &sciezka, QString *blad, bool *istnial)
{
    if (istnial)
        *istnial = false;
    // O_EXCL with O_CREAT never follows a symbolic link, even a dangling one;
    // O_NOFOLLOW says the same once more for systems that would.
    const int fd = ::open(QFile::encodeName(sciezka).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        const int numer = errno;
        if (istnial)
            *istnial = numer == EEXIST;
        *blad = zPowodem(sciezka, powodSystemu(numer));
        return false;
    }
    // The process's umask may only have narrowed 0600; nothing can widen it.
    plik.setFileName(sciezka);
    if (!plik.open(fd, QIODevice::WriteOnly | QIODevice::Text, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        *blad = zPowodem(sciezka, plik.errorString());
        return false;
    }
    return true;
}

bool PlikWlasny::zastap(QFile &plik, const QString &sciezka, QString *blad)
{
    const QByteArray nazwa = QFile::encodeName(sciezka);
    struct stat st;
    if (::lstat(nazwa.constData(), &st) == 0) {
        if (S_ISLNK(st.st_mode)) {
            *blad = zPowodem(sciezka, QCoreApplication::translate(
                                          "PlikWlasny", "to dowiązanie symboliczne, nie zwykły plik"));
            return false;
        }
        if (!S_ISREG(st.st_mode)) {
            *blad = zPowodem(sciezka, QCoreApplication::translate("PlikWlasny", "to nie jest zwykły plik"));
            return false;
        }
        if (st.st_uid != ::geteuid()) {
            *blad = zPowodem(sciezka,
                             QCoreApplication::translate("PlikWlasny", "plik należy do innego użytkownika"));
            return false;
        }
        if (::unlink(nazwa.constData()) != 0) {
            *blad = zPowodem(sciezka, powodSystemu(errno));
            return false;
        }
    }
    return utworz(plik, sciezka, blad);
}

bool PlikWlasny::przygotujFolder(const QString &sciezka, QString *blad)
{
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
    if (st.st_mode & (S_IRWXG | S_IRWXO)) {
        *blad = zPowodem(czysta,
                         QCoreApplication::translate(
                             "PlikWlasny", "folder jest dostępny dla innych użytkowników (wymagane 0700)"));
        return false;
    }
    return true;
}

bool PlikWlasny::zawez(const QString &sciezka, QString *blad)
{
    const QByteArray nazwa = QFile::encodeName(sciezka);
    struct stat st;
    if (::lstat(nazwa.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
        return false;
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
    return ::stat(QFile::encodeName(sciezka).constData(), &st) == 0 && (st.st_mode & (S_IRWXG | S_IRWXO));
}
