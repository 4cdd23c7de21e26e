#pragma once

#include "dryfkonfiguracji.h"
#include "zapiswizyty.h"

#include <QString>
#include <QTextStream>
#include <QVector>

#include <memory>

class CSesjaCli;
class CWizytaPolaczenia;
class DaneKonfiguracji;
class RejestratorWizyt;
struct OpcjeCli;

// The visit of a vrm4-cli run in the site register (read, write and report):
// after the run's first configuration read it asks the modem's serial number,
// hands the visit to the register's recorder and waits briefly for its drift
// answer; writes and reports follow it. A register that cannot be written
// costs one line on standard error and the command goes on; at the end, a
// run that named its site (--site) fails when its visit was not stored.
class CWizytaCli
{
public:
    // `instalator`: as given or remembered; empty gives the system user's name.
    // `ustawieniaOkna`: the window's settings file, which names the register
    // unless --register does.
    CWizytaCli(const OpcjeCli &opcje, const QString &port, const QString &instalator,
               const QString &ustawieniaOkna, QTextStream &bledy);
    ~CWizytaCli();

    // After a complete read; only the first one of the run counts.
    void poOdczycie(CSesjaCli &sesja, const DaneKonfiguracji &dane, const QString &stanSim);
    void zapisano(const QVector<ZapisWizyty> &zapisy);
    void raport(const QString &plik);
    // Waits (boundedly) until the recorder has stored everything; the run's
    // exit status as far as the register goes (KWGotowe, or why the visit of
    // a --site run was not stored, after saying so on standard error).
    int zakoncz();

    QString numerSeryjny() const { return numer; }
    bool znanyNumer() const { return odczytana; }
    const DryfKonfiguracji &dryf() const { return ostatniDryf; }

private:
    const OpcjeCli &opcje;
    QString port;
    QString instalator;
    QTextStream &err;
    std::unique_ptr<RejestratorWizyt> rejestrator;
    std::unique_ptr<CWizytaPolaczenia> wizyta;
    bool odczytana = false;
    bool zgloszono = false;
    bool bladAdresu = false; // the register's address could not be used
    bool zakonczona = false;
    int kodKonca = 0;
    QString numer;
    DryfKonfiguracji ostatniDryf;
};
