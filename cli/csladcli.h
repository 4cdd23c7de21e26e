#pragma once

#include "wpisruchu.h"

#include <QFile>
#include <QString>

// The --trace file: every traffic entry (every command sent, every piece of
// reply received, refusals, time-outs, state notes) and the tool's own notes,
// one line each, in the format of the connection logs (TekstRuchu): UTC time,
// a tag, the text with its control characters named. Entries come masked.
class CSladCli
{
public:
    // False with the reason in *blad when the file cannot be created.
    bool otworz(const QString &sciezka, QString *blad);
    bool czyOtwarty() const { return plik.isOpen(); }

    // One entry of the worker's or the controller's traffic.
    void zapisz(const WpisRuchu &wpis);
    // A line of the tool's own (connection steps, outcome), masked here.
    void uwaga(const QString &tekst);

    // Closes the file; empty when every line was written, else why not.
    QString zamknij();

private:
    QFile plik;
    bool zapisanyCaly = true;
};
