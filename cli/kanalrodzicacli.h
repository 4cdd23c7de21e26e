#pragma once

#include <QJsonObject>
#include <QString>

// A worker's side of a run over several ports (vrm4-cli --batch-worker, one
// port each, started by the vrm4-cli that serves them all). Its standard
// output stays the command's own; standard error carries, besides the usual
// "vrm4-cli: ..." lines, one JSON object a line for the parent: progress,
// the transmitter's serial number, what a cut write did and did not write.
// The access password comes on standard input, never on the command line or
// in the environment, where other users could read it.
class KanalRodzicaCli
{
public:
    // Before the command runs: takes the password from standard input's
    // first line, leaves interruption to the parent (the terminal's Ctrl-C
    // reaches the whole process group; the parent forwards one SIGTERM, so a
    // worker never counts two signals and skips its farewell), and asks to be
    // ended when the parent dies. False with the reason when no password came.
    static bool przygotuj(QString *blad);

    // One line for the parent: {"progress": tekst}.
    static QString postep(const QString &tekst);
    // One line for the parent: {"serial": numer}. The session sends it once
    // it has read the transmitter's serial number; the parent puts it in the
    // port's result and names the port's files after it.
    static QString numerSeryjny(const QString &numer);
    // One line for the parent: {"cut": szczegoly} (see OpisPrzerwanegoZapisu).
    static QString przerwanyZapis(const QJsonObject &szczegoly);

    // What the parent reads from one line of a worker's standard error: the
    // object when the line is one of the above, else an empty one.
    static QJsonObject rozbierz(const QByteArray &linia);
};
