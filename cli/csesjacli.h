#pragma once

#include "cabspolecenie.h"
#include "rozstrzygniecie.h"
#include "rsinit.h"
#include "wpisruchu.h"
#include "wynikpolecenia.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class CGdaka;
class CKrokiPolaczenia;
class COvermind;
class CSladCli;

// One connection of vrm4-cli to a transmitter, run by the same worker,
// controller and connection steps as the window. It waits on the event loop
// for what the window would show, and keeps each command's fate as the
// worker settles it: confirmed, refused by the device, or left without an
// answer (or never sent).
class CSesjaCli : public QObject
{
    Q_OBJECT
public:
    explicit CSesjaCli(CSladCli *slad = nullptr, QObject *parent = nullptr);
    ~CSesjaCli() override;

    // Opens the port and runs the connection sequence (AT, access password,
    // SIM state, version). An exit status: KWGotowe once configuration access
    // is granted; otherwise the reason is in opisBledu().
    int polacz(const RSInit &init, const QString &haslo);

    // Runs the commands in order and waits for all of them. postep (when
    // given) hears how many have finished. KWGotowe when each was delivered;
    // KWOdmowa when the device refused one; KWBrakOdpowiedzi when one went
    // unanswered or the port was lost (the rest are then not waited for);
    // KWPrzerwano when a signal came (nothing more is sent).
    int wykonaj(const QVector<PolecenieWsk> &polecenia, const std::function<void(int)> &postep = {});

    // The second phase of an SMS: sent when the modem's prompt arrives, from
    // inside its delivery, as the worker requires of an answer to a prompt.
    void poZachecie(const PolecenieWsk &druga) { drugaFaza = druga; }
    // Waits for commands already submitted (as wykonaj does for its own).
    int poczekaj(const QVector<PolecenieWsk> &polecenia, const std::function<void(int)> &postep = {});

    // Lets the event loop run for `ms` milliseconds (the worker keeps working).
    void odczekaj(int ms);

    // Leaves configuration mode and closes the port; waits for the answer
    // unless the device has already stopped answering. After a signal the
    // command still in flight is let finish first, all within a few seconds.
    void rozlacz();

    // The result items the controller dispatched since the last wyczyscWyniki.
    const QVector<WynikPolecenia> &wyniki() const { return zebrane; }
    void wyczyscWyniki() { zebrane.clear(); }
    // The values of the connection sequence.
    QString wersja() const { return wersjaAplikacji; }
    QString stanSim() const { return odpowiedzSim; }
    bool modemOdpowiada() const { return modemOK; }

    // Why the last step failed, for the user.
    QString opisBledu() const { return blad; }
    // The status-log lines so far.
    QStringList komunikaty() const { return log; }

signals:
    void komunikat(QString tekst);

private:
    enum Los { LCzeka, LPotwierdzone, LOdrzucone, LBezOdpowiedzi };

    void pognaj(const PolecenieWsk &p);
    void rozstrzygnieto(const PolecenieWsk &p, Rozstrzygniecie jak);
    void wpisLogu(const WpisRuchu &wpis);
    void dobryLog(const QString &tekst);
    void wynik(const WynikPolecenia &w);
    void wyciszOdpytywanie();
    // Runs the event loop until `gotowe` holds or limitMs passes; false on
    // the limit, or (when `przerywalne`) as soon as a signal has come.
    bool czekaj(const std::function<bool()> &gotowe, int limitMs, bool przerywalne = true);
    // True (with the reason in blad) once a signal has asked the tool to stop.
    bool przerwana();

    CGdaka *gdaka = nullptr;
    COvermind *overmind = nullptr;
    CKrokiPolaczenia *kroki = nullptr;
    CSladCli *slad = nullptr;

    QList<PolecenieWsk> sledzone;
    QHash<const CAbsPolecenie *, Los> losy;
    QVector<WynikPolecenia> zebrane;
    QStringList log;
    QString haslo;
    RSInit parametry;
    QString blad;
    QString wersjaAplikacji;
    QString odpowiedzSim;
    bool modemOK = false;
    bool portOtwarty = false;
    bool portUtracony = false;
    bool hasloOdrzucone = false;
    bool sekwencjaGotowa = false;
    bool urzadzenieOdpowiada = true;
    PolecenieWsk drugaFaza;
};
