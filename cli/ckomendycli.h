#pragma once

#include "cabspolecenie.h"
#include "opcjecli.h"
#include "profilkonfiguracji.h"
#include "rsinit.h"

#include <QJsonObject>
#include <QString>
#include <QTextStream>
#include <QVector>

#include <functional>
#include <memory>

class CSesjaCli;
class Rejestr;
struct WpisWizyty;
class CWizytaCli;
class DaneKonfiguracji;
class PlanZapisu;
struct DaneRaportu;
class RoznicaPola;
struct WynikPolecenia;

// The commands of vrm4-cli. Each one that talks to the transmitter opens a
// session (port, access password, connection sequence), runs its commands
// through it and leaves configuration mode at the end. Results go to
// standard output, errors and progress to standard error.
class CKomendyCli
{
public:
    CKomendyCli(const OpcjeCli &opcje, QTextStream &wyjscie, QTextStream &bledy);
    ~CKomendyCli();

    // Runs the command; the exit status.
    int wykonaj();

    // The port and rate to use: the options, else the window's remembered
    // port (from its own settings file) and 9600.
    RSInit parametryPortu() const;

    // The window's own settings file, found the way the window finds it.
    static QString plikUstawienOkna();

private:
    // Every command's argument count and values, before anything is opened
    // (ckomendycli_argumenty.cpp).
    int sprawdzArgumenty();
    // Device-free commands.
    int porty();
    // Site register commands (ckomendycli_rejestr.cpp).
    int sprawdzRejestr();
    int rejestr();
    int rejestrLista(Rejestr &r);
    int rejestrZapomnij(Rejestr &r);
    int rejestrHistoria(const QVector<WpisWizyty> &wizyty);
    int rejestrRoznica(const QVector<WpisWizyty> &wizyty);
    int rejestrEksport(Rejestr &r, const QVector<WpisWizyty> &wizyty);
    // The register's failure, with the exit status of its kind.
    int bladRejestru(const Rejestr &r);
    // Commands through a session (ckomendycli.cpp).
    int info(CSesjaCli &sesja);
    int sygnal(CSesjaCli &sesja);
    int aplikacja(CSesjaCli &sesja);
    int jezyki(CSesjaCli &sesja);
    int jezyk(CSesjaCli &sesja);
    int zmianaHasla(CSesjaCli &sesja);
    int fabryczne(CSesjaCli &sesja);
    // SMS commands (ckomendycli_sms.cpp).
    int smsWyslij(CSesjaCli &sesja);
    int smsLista(CSesjaCli &sesja);
    int smsUsun(CSesjaCli &sesja); // one message, or all with "sms delete-all"
    // Profile commands (ckomendycli_profil.cpp).
    int odczyt(CSesjaCli &sesja);
    int roznice(CSesjaCli &sesja);
    int zapis(CSesjaCli &sesja);
    // Report commands (ckomendycli_raport.cpp): from the transmitter or a profile.
    int raport(CSesjaCli &sesja);
    int raportZProfilu();
    int wypiszRaport(DaneRaportu dane);
    // The modem's serial number for the report; empty when it gives none.
    QString numerSeryjny(CSesjaCli &sesja);
    // The transmitter's configuration and event codes, read fresh; the SMS
    // language index too when `jezykSms` is given.
    int odczytaj(CSesjaCli &sesja, DaneKonfiguracji *dane, int *jezykSms = nullptr);
    // The profile named by the command's argument, checked whole before
    // the port is even opened.
    int wczytajProfil();
    void wypiszRoznice(const QVector<RoznicaPola> &roznice, QTextStream &cel);
    // The site register's drift answer for this read, on standard error.
    void wypiszDryf();

    // Opens the session, runs `praca` on it, closes it; the exit status.
    int wSesji(const std::function<int(CSesjaCli &)> &praca);
    // Runs commands with progress "etykieta: n/N"; on failure says why.
    int uruchom(CSesjaCli &sesja, const QVector<PolecenieWsk> &polecenia, const QString &etykieta);
    // A progress line on standard error, when it is a terminal and not --quiet.
    void postep(const QString &tekst);
    void koniecPostepu();
    // "vrm4-cli: tekst" on standard error; returns kod.
    int blad(int kod, const QString &tekst);
    // A notice the window would put in its status log: "vrm4-cli: tekst" on
    // standard error, whatever --quiet says (it silences progress only).
    void uwaga(const QString &tekst);
    // One notice for each input text of the plan that goes out changed
    // (characters outside Latin-1 transliterated), before anything is sent.
    void uwagiOZamianach(const PlanZapisu &plan);
    // A write that ended before its last command (port lost, no answer,
    // signal): which commands the transmitter answered, which one may or may
    // not have reached it, which were never sent (ckomendycli_przerwanyzapis.cpp).
    // Says why (as blad does) and what it left; right after the session's wykonaj.
    void opiszPrzerwanyZapis(const CSesjaCli &sesja, const QVector<PolecenieWsk> &polecenia, int kod);
    // The SIM state from the connection sequence's reply: "READY", "SIM PIN", ...
    static QString stanSim(const CSesjaCli &sesja);
    // Runs one command on fresh results, without progress. KWGotowe when it
    // gave the result item `kodWyniku` (with the value `wartoscWyniku`, when
    // one is given); else `odmowa` on standard error and KWOdmowa. A failed
    // session keeps its own status.
    int potwierdz(CSesjaCli &sesja, const PolecenieWsk &p, KodWyniku kodWyniku, const QString &odmowa,
                  const QString &wartoscWyniku = QString());
    // One signal poll on fresh results; its rssi value into *rssi.
    int sygnalTeraz(CSesjaCli &sesja, int *rssi);
    // "rssi" and "dbm" (null when the level is unknown) for --json.
    static QJsonObject poziomJson(int rssi);
    // The value of the first result with `kod` since the last clear; *jest says whether there was one.
    static QString wartosc(const CSesjaCli &sesja, KodWyniku kod, bool *jest = nullptr);
    // A field of a tab-separated listing from outside text (a message, the
    // register): control characters named, tabs and line ends escaped, so it
    // can neither drive the terminal nor break the columns.
    static QString kolumna(const QString &tekst);

    const OpcjeCli &opcje;
    QTextStream &out;
    QTextStream &err;
    QString haslo;
    QString noweHaslo;         // password change
    ProfilKonfiguracji profil; // diff and write
    bool postepWidoczny = false;
    bool postepNaEkranie = false;
    // The run's visit in the site register (read, write, report).
    std::unique_ptr<CWizytaCli> wizytaCli;
};
