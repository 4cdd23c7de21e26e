#pragma once

#include "cabspolecenie.h"
#include "rozstrzygniecie.h"
#include "rsinit.h"
#include "wpisruchu.h"
#include "wynikpolecenia.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class CGdaka;
class QEventLoop;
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
    // is granted; KWAplikacjaZatrzymana when the modem answers and the
    // application does not (the port stays open for modem commands, such as
    // the application's start); otherwise the reason is in opisBledu().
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
    // True once the port failed while open (unplugged, peer gone).
    bool portZgubiony() const { return portUtracony; }
    // How many of the last wykonaj's commands, from the first on, the device
    // answered (confirmed or refused); a command dropped unsent counts as unanswered.
    int ilePierwszychOdpowiedzianych(const QVector<PolecenieWsk> &polecenia) const
    {
        int n = 0;
        while (n < polecenia.size() && czyUrzadzenieOdpowiedzialo(*polecenia.at(n)))
            ++n;
        return n;
    }

    // The device answered `p`, accepting or refusing it (a time-out, a lost
    // port or a command never sent is no answer).
    static bool czyUrzadzenieOdpowiedzialo(const CAbsPolecenie &p)
    {
        return p.czyRozstrzygniete() &&
               (p.jakRozstrzygniete() == RPotwierdzone || p.jakRozstrzygniete() == ROdrzucone);
    }

    // Why the last step failed, for the user.
    QString opisBledu() const { return blad; }
    // The device's words for the command it refused last (KWOdmowa), with
    // the meaning of a +CME/+CMS number.
    QString odmowaUrzadzenia() const { return slowaOdmowy; }
    // The status-log lines so far.
    QStringList komunikaty() const { return log; }

signals:
    void komunikat(QString tekst);

private:
    void pognaj(const PolecenieWsk &p);
    void sledz(const PolecenieWsk &p);
    // Something a wait may be waiting for has happened: it looks again.
    void obudz();
    // How the worker settled a command this session sent.
    static bool bezOdpowiedzi(const CAbsPolecenie &p); // unanswered, or never sent
    static bool odrzucone(const CAbsPolecenie &p);
    // The access password of the sequence went unanswered.
    bool hasloBezOdpowiedzi() const;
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

    // What this session sent since the last step; each command keeps its
    // own outcome once the worker has settled it.
    QList<PolecenieWsk> sledzone;
    QVector<WynikPolecenia> zebrane;
    QStringList log;
    QString haslo;
    RSInit parametry;
    QString blad;
    QString slowaOdmowy;
    QString wersjaAplikacji;
    QString odpowiedzSim;
    bool modemOK = false;
    bool portOtwarty = false;
    bool portUtracony = false;
    bool hasloOdrzucone = false;
    bool sekwencjaGotowa = false;
    bool urzadzenieOdpowiada = true;
    PolecenieWsk drugaFaza;
    QEventLoop *petla = nullptr; // the wait now running, if any
};
