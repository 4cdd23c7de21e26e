#pragma once

#include "logkolor.h"
#include "maskowanie.h"

#include <QFile>
#include <QString>

// The --trace file: every command sent and every piece of reply received,
// one timestamped line each, with passwords, PINs and PUKs masked as the
// traffic window masks them. Control characters are written as escapes, so
// each line stays one line.
class CSladCli
{
public:
    // False with the reason in *blad when the file cannot be created.
    bool otworz(const QString &sciezka, QString *blad);
    bool czyOtwarty() const { return plik.isOpen(); }

    // One entry of the worker's or the controller's traffic log.
    void zapisz(const QString &tekst, LogKolor kolor, float czas);
    // A line of the tool's own (connection steps, outcome).
    void uwaga(const QString &tekst);

    // Closes the file; empty when every line was written, else why not.
    QString zamknij();

    // Control characters (C0, DEL and C1) as \r, \n, \xHH.
    static QString czytelnie(const QString &tekst);

private:
    void linia(const char *rodzaj, const QString &tekst);

    QFile plik;
    StanMaskowania stanOdbioru;
    bool zapisanyCaly = true;
};
