#pragma once

#include "cabspolecenie.h"
#include "cdekoderodbioru.h"
#include "cstrumienodbioru.h"
#include "ctransport.h"
#include "rozstrzygniecie.h"
#include "rsinit.h"
#include "sedziaodpowiedzi.h"
#include "wpisruchu.h"

#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QTimer>
#include <QVector>

// The serial link worker: owns the port and runs commands strictly one at a
// time, in the order they were submitted. It writes a command, gathers the
// reply, judges it by the command's two patterns or its time limit, reports
// every step to the traffic window and hands finished commands back through
// przetoczWynik. What the commands mean is none of its business.
class CGdaka : public QObject
{
    Q_OBJECT
public:
    explicit CGdaka(QObject *parent = nullptr);
    ~CGdaka() override;

    // Why the last opening failed, as a status-log line in the interface's
    // language (the system's reason for a local port, what went wrong for a
    // network one), and its kind; empty and BPBrak after a successful opening.
    QString ostatniPowodOtwarcia() const { return powodOtwarcia; }
    RodzajBleduPortu ostatniRodzajBleduOtwarcia() const { return rodzajBleduOtwarcia; }
    // A network connection is being made (probojOtworzycPort said RSPortOtwierany).
    bool czyOtwierany() const { return otwierany; }

    // Whether the port is open and working: only then is a command sent.
    bool czyPolaczony() const { return portCzynny; }
    // True while an ended connection's last words are still being answered:
    // the port is not let go yet (portZwolniony follows).
    bool czyZegna() const { return !pozegnanie.isEmpty(); }
    // Names the connection now open (0 when none); every opening gets a new
    // number, so work started on one connection can tell it has ended.
    quint64 numerPolaczenia() const { return portCzynny ? sesja : 0; }
    // True while connected. Otherwise the commands will not be sent, and one
    // status-log line names them.
    bool sprawdzPolaczenie(const QVector<PolecenieWsk> &polecenia);
    // Commands as a log line names them, secrets masked: the first one, and
    // how many follow it.
    static QString opisPolecen(const QVector<PolecenieWsk> &polecenia);

public slots:
    // A local port opens at once (RSPortOtwarty) or not (RSPortNieotwarty);
    // a network connection is made on the event loop (RSPortOtwierany) and
    // zakonczonoOtwieranie says later how it ended. zabijPort calls an
    // opening off, as a new opening does (BPPrzerwano).
    RSStanPortu probojOtworzycPort(RSInit init);
    void pognaj(QSharedPointer<CAbsPolecenie> polecenie);
    // Ends the connection now, as zabijPort does, but writes `pozegnanie`
    // (the command that leaves configuration mode) and keeps reading until
    // the device has answered it and the command that was waiting, or a short
    // limit has passed; only then does the port close. An opening of the same
    // port meanwhile waits for that end, so nothing the closed connection
    // asked for is ever taken for an answer to the new one.
    void pozegnajIZamknij(QSharedPointer<CAbsPolecenie> pozegnanie);
    // Ends the connection: the port closes at once, unless a farewell is
    // still being answered (it closes the port when done).
    void zabijPort();
    // Drops the commands still queued; each is settled as never sent.
    void likwiduj_kolejke();
    void odebranoReadyRead();

signals:
    void przetoczWynik(QSharedPointer<CAbsPolecenie> wynik);
    void achtungKolejka(int itamzy);
    void achtungErrorRS(QSharedPointer<CAbsPolecenie> wynik);
    // Every step on the line, as data for the traffic record, secrets masked.
    void rnijWLog(WpisRuchu wpis);
    void spawnujZajetosc(bool zaj);
    void popedzTajmerAktywnosci(bool a);
    void rnijWDobryLog(QString str);
    void cpajPasekZaglady(bool czy);
    // The open port failed (adapter pulled out, far end gone). Emitted once
    // per opening, after the worker has closed the port as zabijPort does.
    void utraconoPort(QString powod);
    // The port was closed for good: another program (or a new copy of this
    // one) may open it now.
    void portZwolniony();
    // The opening that probojOtworzycPort left under way has ended: open, or
    // not (the reason and its kind then as ostatniPowodOtwarcia and
    // ostatniRodzajBleduOtwarcia). Emitted once per such opening.
    void zakonczonoOtwieranie(RSStanPortu stan);
    // Every submitted command is settled once: confirmed, refused, unanswered
    // (also when the port closed while it waited), or not sent. Emitted after
    // the command's own delivery and log lines. A command that stays current
    // after its confirmation may be reported again by later text.
    void rozstrzygnieto(QSharedPointer<CAbsPolecenie> polecenie, Rozstrzygniecie jak);

private:
    PolecenieWsk aktualne;
    bool zajety = true;
    QTimer tajmer;
    SedziaOdpowiedzi sedzia;
    // The line to the transmitter, made by the factory from the port's name;
    // kept while the next port needs the same kind of line.
    CTransport *port = nullptr;
    void wezTransport(const QString &nazwaPortu);
    void otwarto();
    void nieOtwarto();
    void przerwijOtwieranie();
    RSStanPortu poOtwarciu();
    bool otwierany = false;
    RSInit otwierane;        // the parameters of the opening under way
    QString nazwaTransportu; // the port name the transport was made for
    // The line given up for another kind, kept until the next change: a
    // farewell written to it may still be on its way out.
    CTransport *poprzedni = nullptr;
    QList<PolecenieWsk> kolejka;

public:
    // Written by the main window whenever configuration mode changes.
    bool trybKonfiguracji = false;

private:
    bool wyslij(PolecenieWsk p); // by value: it may clear aktualne, which callers pass
    void nastepne();
    void uplynalCzas();
    void bladPortu(const QString &powod);
    void porzucZachete();
    static bool wlasne(const PolecenieWsk &p);
    void zakonczSesje(bool zamknij);
    void zamknijFizycznie();

    // The last words of an ended connection: the command that was waiting
    // for its answer, then the farewells (and an ESC where a prompt was left
    // open). The first is the one being answered now.
    struct SlowoPozegnania {
        PolecenieWsk polecenie;
        bool wyslane = false;    // written already (the command that was waiting)
        bool rozliczane = false; // a farewell: counted and settled when it ends
    };
    void wyslijPozegnanie();
    void osadzPozegnanie();
    void uplynalLimitPozegnania();
    void zakonczSlowo(Rozstrzygniecie jak);
    void koniecPozegnania();
    void przerwijPozegnanie();
    void dopiszPozegnania(const QList<SlowoPozegnania> &slowa);
    bool tenSamPort(const RSInit &init) const;
    QList<SlowoPozegnania> pozegnanie;
    QTimer limitPozegnania;
    RSInit otwarty; // the parameters the open port was opened with

    // A command that timed out may still be answered. Until the line has been
    // quiet for a moment, nothing is written and nothing received is judged,
    // so a late answer is never taken for the next command's.
    void przeczekajSpoznione();
    void przedluzCisze(); // text arrived while waiting: drop it, wait again
    void koniecCiszy();
    void przerwijCisze();
    QTimer cisza;      // restarted by every arrival while waiting for quiet
    QTimer limitCiszy; // the longest the next command is held back
    bool czekaNaCisze = false;

    // Received bytes may split a multi-byte character between two reads, so
    // the decoder keeps its state for the whole life of one opening.
    CDekoderOdbioru dekoder;
    // The traffic record gets the same bytes with their secrets masked.
    CStrumienOdbioru strumien;
    // Reads what has arrived: the traffic entry goes out, the text is returned.
    QString odbierz();
    void logujWyslane(const PolecenieWsk &p);
    void logujOdrzucone(const PolecenieWsk &p, const QString &odpowiedz);
    void logujBrakOdpowiedzi(const PolecenieWsk &p, int limitMs);
    // Bumped whenever the port is opened or closed, so work started before a
    // close (by a slot that closed the port while we were emitting) stops.
    quint64 sesja = 0;
    bool portCzynny = false;
    bool padl = false; // the open port failed; reported once
    // A delivered command left the modem at its prompt and nothing has answered it yet.
    bool zachetaCzeka = false;
    QString powodOtwarcia;
    RodzajBleduPortu rodzajBleduOtwarcia = BPBrak;
};
