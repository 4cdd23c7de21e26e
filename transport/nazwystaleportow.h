#pragma once

#include <QPair>
#include <QString>
#include <QVector>

// The stable names the system gives USB-serial adapters: links in
// /dev/serial/by-id named for the adapter, pointing at whichever device node
// it has now. Read in one place for the port dialog, the port list and the
// several-port run alike.
class NazwyStalePortow
{
public:
    // Where they are looked for; a test puts a folder of its own links here.
    static QString katalog;

    struct Nazwa {
        QString dowiazanie; // the link's absolute path, the name to use
        QString wezel;      // the device node it points at now (canonical path)
    };
    // Every name present, sorted by name; a link to nothing now is left out.
    static QVector<Nazwa> wszystkie();
    // The stable name of the device node `wezel` (any path to it), or an empty string.
    static QString dla(const QString &wezel);
};
