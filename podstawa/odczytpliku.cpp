/*
 * Reads a file the user names whole into memory. It first opens the file without blocking and,
 * through fstat on that same descriptor, checks that it is a regular file no larger than the
 * limit. The descriptor is then handed to a QFile, which closes it from then on. Each failure
 * fills *blad with a translated reason that names the path.
 */
#include "odczytpliku.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
QString bladSystemu(int kod)
{
    return QString::fromLocal8Bit(std::strerror(kod));
}
} // namespace

bool OdczytPliku::czytaj(const QString &sciezka, QByteArray *tresc, QString *blad, qint64 limit)
{
    const QByteArray nazwa = QFile::encodeName(sciezka);
    // O_NONBLOCK keeps open from waiting on a pipe with no writer. The kind and size of the file
    // are judged on this descriptor, so they describe the very file that is read below.
    const int fd = ::open(nazwa.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        *blad = tr("Nie można odczytać pliku %1: %2").arg(sciezka, bladSystemu(errno));
        return false;
    }
    struct stat opis {
    };
    if (::fstat(fd, &opis) != 0) {
        *blad = tr("Nie można odczytać pliku %1: %2").arg(sciezka, bladSystemu(errno));
        ::close(fd);
        return false;
    }
    if (!S_ISREG(opis.st_mode)) {
        *blad = tr("%1 nie jest zwykłym plikiem (urządzenie, potok lub katalog): nie zostanie odczytany.")
                    .arg(sciezka);
        ::close(fd);
        return false;
    }
    // The message is built once for both size checks; the default limit of 1048576 bytes shows as
    // 1024 KiB.
    const QString zaDuzy = tr("Plik %1 jest za duży: więcej niż %2 KiB.").arg(sciezka).arg(limit / 1024);
    if (opis.st_size > limit) {
        *blad = zaDuzy;
        ::close(fd);
        return false;
    }
    QFile plik;
    // Until here each failure closes fd itself; once plik holds it with AutoCloseHandle, the later
    // returns leave closing to plik.
    if (!plik.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        *blad = tr("Nie można odczytać pliku %1: %2").arg(sciezka, plik.errorString());
        ::close(fd);
        return false;
    }
    // One byte past the limit tells a file that grew since fstat.
    const QByteArray bajty = plik.read(limit + 1);
    if (plik.error() != QFileDevice::NoError) {
        *blad = tr("Nie można odczytać pliku %1: %2").arg(sciezka, plik.errorString());
        return false;
    }
    if (bajty.size() > limit) {
        *blad = zaDuzy;
        return false;
    }
    *tresc = bajty;
    return true;
}
