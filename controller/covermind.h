#pragma once

#include "cabspolecenie.h"
#include "stanprogramu.h"
#include "wpisruchu.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>

class QTimer;

// The connection controller. It owns the program state, runs the connection
// sequence (AT, access password, SIM query, version, signal-quality polling)
// and dispatches every delivered command's results. It never touches a widget:
// what it shows leaves through its signals, what it sends leaves as a command
// through rnijWGdakePolecenie.
class COvermind : public QObject
{
    Q_OBJECT
public:
    explicit COvermind(QObject *parent = nullptr);

    // Poll flag: whether a poll tick may send a signal-quality command.
    bool czyOdpytywacCSQ() const { return odpytywacCSQ; }
    // Whether the 3000 ms poll timer is running.
    bool czyTimerCSQAktywny() const;

    // The end of the access countdown: polling stops sending and the status,
    // quality label and bar show that the session is no longer usable. The
    // state is left as it is; the texts come translated from the caller.
    void wygasDostep(const QString &tekstStanu, const QString &tekstJakosci);

signals:
    void rnijWWidzetString(QString str);
    void cpajPasekZaglady(int u);
    void rnijNumer1(QString nr);
    void rnijNumer2(QString nr);
    void rnijNumer3(QString nr);
    void rnijNumer4(QString nr);
    void rnijNumer5(QString nr);
    void rnijBoxAktywnosci1(bool bb);
    void rnijBoxAktywnosci2(bool bb);
    void rnijBoxAktywnosci3(bool bb);
    void rnijBoxAktywnosci4(bool bb);
    void rnijBoxAktywnosci5(bool bb);
    void rnijMenuFiltraZdarzen1(QString tab, int nrtel);
    void rnijMenuFiltraZdarzen2(QString tab, int nrtel);
    void rnijMenuFiltraZdarzen3(QString tab, int nrtel);
    void rnijMenuFiltraZdarzen4(QString tab, int nrtel);
    void rnijMenuFiltraZdarzen5(QString tab, int nrtel);
    void rnijIO_Checkbox(int i, QString nowy);
    void rnijLineeditIle(QString ile);
    void rnijKomboBoxOkno(int okno);
    void rnijWersjaLabel(QString ver); // kept for the wiring; nothing emits it
    void rnijJakoscPasek(int wartosc);
    void rnijWGdakePolecenie(QSharedPointer<CAbsPolecenie> polecenie);
    void laczGdake();
    void rnijWLabelPolaczenie(QString str); // kept for the wiring; nothing emits it
    void rnijNowyStanWLabelOdEwidentnieStanu(QString str);
    void rnijTekstNaGuzik(QString str);
    void rnijTekstNaGuzikUstawien(QString str);
    void aktywacjaGuzikaGlownego(bool st);
    void aktywacjaGuzikaUstawien(bool st);
    void zamknijPortGdaki();
    // The controller's state, as a note in the traffic record.
    void rnijLog(WpisRuchu wpis);
    void cpnijWDobryLog(QString str);
    void odpalF2CMGS();
    void rnijTrescOdebranegoSMSa(QString str);
    void rnijWersjaLabeLInne(QString str);
    void aktywujGuzikWpiszTenNr(bool nn);
    void aktywujGuzikILEOKNO(bool mm);
    void aktualiozujGuzikZapodawaniaSMS(bool bb);
    void aktualiozujGuzikSprawdzneniaSMS(bool vv);
    void zapodajRawCPIN(QString str);
    // Every answered poll flips the quality bar's shade (dark, then light),
    // so the user sees polling is alive; the window decides the colours.
    void zapodajZmienionyKolorPaskaCSQ(bool jasny);
    void aktivovatOgolneInfo(bool _czy);
    void aktivovatOperacjeSMS(bool _czy);
    void aktivovatInne(bool _czy);
    void aktivovatPolaTresciSMS(bool _czy);
    void aktivovatDostep(bool _czy);
    void zapodajOperujSkryptem(QString str);
    void zapodajExecscr(QString str);
    void zapodajTekstySMS(QString str);
    void zapodajOdblokowanie();
    void zmienStanCfg(bool stan);
    void zmienJezykSMSRKV(int ozor);
    void zapodawajKomboBoxSMS(int ile);
    // Every result item as delivered, before it is dispatched: the plain
    // values for a view without widgets (the command-line tool).
    void przekazanoWynik(WynikPolecenia wynik);
    // An answered signal poll, read by the command's own parser: [rssi, ber].
    void zmierzonoSygnal(QStringList wartosci);

public:
    // The status-log line for a port lost with `powod`.
    static QString tekstUtratyPortu(const QString &powod);

public slots:
    void napedzStan(StanProgramu nastepnyStan, QString tekstlogu);
    StanProgramu dawajStan() const { return stan; }
    void timerCSQtrigger();
    void togglujOdpytywanieCSQBoWkurza();
    void aktivovatGuziki(bool czy);
    // Whether the sequence connects by itself at start (the window's "Autołączenie").
    void ustawAutokonekt(bool wlaczony);
    void zbierzZajetosc(bool str);
    void odbierzWynik(QSharedPointer<CAbsPolecenie> polecenie);
    // The worker lost an open port (adapter pulled, peer gone): say why and go idle.
    void utraconoPort(QString powod);

private:
    void wejdzDoStanu();
    void tekstyGuzikow(bool bezczynny);
    void blokadaGuzikow(bool blokuj);
    void logujStan(const QString &tekst);
    void wyslij(CAbsPolecenie *polecenie);
    void wykonajWynik(const WynikPolecenia &wynik);
    // The jobs of wykonajWynik; the first two say whether the item was theirs.
    bool wynikKonfiguracji(const WynikPolecenia &wynik);
    bool wynikPolaczenia(const WynikPolecenia &wynik);
    void wynikDzialania(const WynikPolecenia &wynik);
    void mrugnijPaskiem();

    StanProgramu stan = SPBezczynny;
    QString tekstStanu;
    QTimer *timerCSQ = nullptr;
    bool odpytywacCSQ = false;
    bool gdakaZajeta = false;
    bool mrugniecie = false; // shade of the quality bar's chunk, flips on every answered poll
    bool autokonekt = false;
};
