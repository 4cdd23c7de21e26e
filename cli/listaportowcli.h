#pragma once

#include <QString>
#include <QStringList>

// The ports of a run over several: "all" turned into every USB serial adapter
// present, and a port named twice refused before anything is opened.
class ListaPortowCli
{
public:
    // The ports to use, in the order given, "all" in place. False with the
    // reason in *blad for a port named twice (by the same path, or by two
    // names of one device: a /dev/serial/by-id link and its /dev/ttyUSB node),
    // or for "all" when no adapter is present.
    static bool rozwin(const QStringList &podane, QStringList *porty, QString *blad);

    // Every USB serial adapter present, by its stable name, sorted; never a
    // built-in ttyS port.
    static QStringList wszystkieUsb();

    // A short name for files of the port: the by-id name or the device's
    // base name ("ttyUSB0", "pts-4"), or host-port for a network port; only
    // letters, digits and ".-_".
    static QString nazwaPliku(const QString &port);
};
