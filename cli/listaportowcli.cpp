#include "listaportowcli.h"

#include "nazwystaleportow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QUrl>

#include <sys/stat.h>

namespace
{
// What identifies a device: its device number when it is one (two names of
// one tty share it), else its canonical path, else the text as given (a
// network port, or a path that does not exist and will fail to open).
QString tozsamosc(const QString &port)
{
    if (port.contains(QLatin1String("://")))
        return QStringLiteral("url:") + QUrl(port).toString(QUrl::NormalizePathSegments);
    struct stat opis {
    };
    if (::stat(QFile::encodeName(port).constData(), &opis) == 0 && S_ISCHR(opis.st_mode))
        return QStringLiteral("dev:%1").arg(static_cast<qulonglong>(opis.st_rdev));
    const QString kanoniczna = QFileInfo(port).canonicalFilePath();
    return kanoniczna.isEmpty() ? QStringLiteral("path:") + QDir::cleanPath(port)
                                : QStringLiteral("path:") + kanoniczna;
}
} // namespace

QStringList ListaPortowCli::wszystkieUsb()
{
    QStringList porty;
    for (const NazwyStalePortow::Nazwa &n : NazwyStalePortow::wszystkie()) {
        // A built-in UART never shows here, but a link to one must not either.
        if (!QFileInfo(n.wezel).fileName().startsWith(QLatin1String("ttyS")))
            porty << n.dowiazanie;
    }
    return porty;
}

bool ListaPortowCli::rozwin(const QStringList &podane, QStringList *porty, QString *blad)
{
    QStringList wynik;
    for (const QString &p : podane) {
        if (p != QLatin1String("all")) {
            wynik << p;
            continue;
        }
        const QStringList usb = wszystkieUsb();
        if (usb.isEmpty()) {
            *blad =
                QStringLiteral("--port all: no USB serial adapter is present (/dev/serial/by-id is empty)");
            return false;
        }
        wynik << usb;
    }
    QHash<QString, QString> widziane; // identity -> the first name given for it
    for (const QString &p : qAsConst(wynik)) {
        if (p.isEmpty()) {
            *blad = QStringLiteral("--port needs a port, not an empty text");
            return false;
        }
        const QString kto = tozsamosc(p);
        const auto it = widziane.constFind(kto);
        if (it != widziane.cend()) {
            *blad = it.value() == p
                        ? QStringLiteral("the port %1 is given twice").arg(p)
                        : QStringLiteral("%1 and %2 are the same device; give it once").arg(it.value(), p);
            return false;
        }
        widziane.insert(kto, p);
    }
    *porty = wynik;
    return true;
}

QString ListaPortowCli::nazwaPliku(const QString &port)
{
    QString nazwa;
    if (port.contains(QLatin1String("://"))) {
        const QUrl url(port);
        nazwa = url.host() + QLatin1Char('-') + QString::number(url.port());
    } else {
        // /dev/pts/4 alone would be "4": keep the folder for such numbered nodes.
        const QFileInfo f(port);
        nazwa = f.fileName();
        if (!nazwa.isEmpty() && nazwa.at(0).isDigit())
            nazwa = f.dir().dirName() + QLatin1Char('-') + nazwa;
    }
    static const QRegularExpression inne(QStringLiteral("[^A-Za-z0-9._-]"));
    nazwa.replace(inne, QStringLiteral("_"));
    while (nazwa.startsWith(QLatin1Char('.')))
        nazwa.remove(0, 1);
    return nazwa.isEmpty() ? QStringLiteral("port") : nazwa;
}
