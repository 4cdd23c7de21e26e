/*
 * wszystkie resolves each link in katalog to its canonical target. dla resolves the given path too
 * and compares canonical paths, so any link or path to the same node finds its name.
 */
#include "nazwystaleportow.h"

#include <QDir>
#include <QFileInfo>

QString NazwyStalePortow::katalog = QStringLiteral("/dev/serial/by-id");

QVector<NazwyStalePortow::Nazwa> NazwyStalePortow::wszystkie()
{
    QVector<Nazwa> nazwy;
    const QDir dir(katalog);
    const QFileInfoList wpisy =
        dir.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &w : wpisy) {
        const QString cel = w.canonicalFilePath();
        if (!cel.isEmpty())
            nazwy.append({w.absoluteFilePath(), cel});
    }
    return nazwy;
}

QString NazwyStalePortow::dla(const QString &wezel)
{
    const QString cel = QFileInfo(wezel).canonicalFilePath();
    // A path to nothing has no stable name.
    if (cel.isEmpty())
        return QString();
    for (const Nazwa &n : wszystkie()) {
        if (n.wezel == cel)
            return n.dowiazanie;
    }
    return QString();
}
