#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

// One port of a run over several, as its worker reported it.
struct WynikPortu {
    enum Stan { Czeka, Trwa, Koniec };

    QString port;
    Stan stan = Czeka;
    QString postep;       // the worker's last progress line
    QString numerSeryjny; // empty until the worker reports the transmitter's serial number
    int kod = -1;         // the worker's exit status, once it has ended
    // The worker crashed or never started: nothing is known of the port, and
    // kod is only the status a run reports for it.
    bool bezPracownika = false;
    QString blad;           // why it failed: the worker's last "vrm4-cli:" message and what followed
    QStringList komunikaty; // every message the worker wrote on standard error
    QByteArray wyjscie;     // the command's own output (info, diff, signal, write)
    QString plik;           // read, report: the file written for this port
    QString plikSladu;      // --trace: this port's trace
    QJsonObject przerwany;  // a cut write: what was and was not written
};
