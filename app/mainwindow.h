#pragma once

#include "cabspolecenie.h"
#include "danekonfiguracji.h"
#include "restartaplikacji.h"
#include "rozstrzygniecie.h"
#include "rsinit.h"
#include "skryptyaplikacji.h"

#include <QMainWindow>
#include <QStringList>
#include <QVector>

#include <array>
#include <functional>
#include <memory>

class CDostep;
class CDziennikPolaczen;
class CHistoriaSygnalu;
class CWykresSygnalu;
class CZapisWToku;
class LapaczKlikniec;
class CObslugaProfilu;
class CObslugaRaportu;
class CObslugaRejestru;
class COknoRejestru;
class CGdaka;
class CInne;
class CKrokiPolaczenia;
class CIOsmsy;
class COgolneInfoMk2;
class COvermind;
class C_OperatorLogu;
class CPasekZaglady;
class CTempLog;
class CTimerDostepu;
class CUstOkno;
class PekKluczy;
class ZapamietaneHasla;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSettings;
class QShortcut;
class QTabWidget;
class QTimer;
class QTranslator;
class QVBoxLayout;

// The one window of the tool. Its constructor assembles the whole system (port
// dialog, serial worker, controller, logs, access countdown, progress bar, the
// four panels, the traffic window) and wires it; the button handlers build the
// commands and hand them to the worker.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // Takes the process's own arguments.
    explicit MainWindow(QWidget *parent = nullptr);
    // argumenty as QCoreApplication::arguments() gives them: the program first,
    // then the optional language number.
    explicit MainWindow(const QStringList &argumenty, QWidget *parent = nullptr);
    ~MainWindow() override;

    // The three port labels show the parameters of the port just opened.
    void uaktualnijEtykietyPortu(const RSInit &init);
    // The three port labels go back to "-".
    void wyzerujEtykietyPortu();

    QSettings *ustawieniaAplikacji() const { return ustawienia.get(); }
    // False when "temp.ini" cannot be written: settings would be lost at close.
    bool czyUstawieniaZapisywalne() const { return ustawieniaZapisywalne; }
    // Status-log text for a settings file that cannot be written; empty when it can.
    QString ostrzezenieUstawien() const;
    bool czyTrybKonfiguracji() const { return trybKonfiguracji; }

    // Where Qt's own catalogues are installed.
    static QString katalogTlumaczenQt();

    static QString literaParzystosci(int parzystosc);
    static QString tekstBitowStopu(int bityStopu);

    // The assembled parts, for tests and screenshots.
    CUstOkno *dawajUstOkno() const { return ustOkno; }
    CGdaka *dawajGdake() const { return gdaka; }
    COvermind *dawajOverminda() const { return overmind; }
    C_OperatorLogu *dawajOperatoraLogu() const { return operatorLogu; }
    CTimerDostepu *dawajTimerDostepu() const { return timerDostepu; }
    QLabel *dawajEtykieteOdliczania() const { return etykietaOdliczania; }
    CKrokiPolaczenia *dawajKrokiPolaczenia() const { return krokiPolaczenia; }
    CPasekZaglady *dawajPasekZaglady() const { return pasekZaglady; }
    COgolneInfoMk2 *dawajOgolneInfo() const { return ogolneInfo; }
    CIOsmsy *dawajOperacjeSms() const { return operacjeSms; }
    CInne *dawajInne() const { return inne; }
    CDostep *dawajDostep() const { return dostep; }
    CTempLog *dawajTempLog() const { return tempLog; }
    ZapamietaneHasla *dawajZapamietaneHasla() const { return zapamietane; }
    QShortcut *dawajSkrotLogu() const { return skrotLogu; }
    CDziennikPolaczen *dawajDziennikPolaczen() const { return dziennikPolaczen; }
    const CHistoriaSygnalu *dawajHistorieSygnalu() const { return historiaSygnalu.get(); }
    CWykresSygnalu *dawajWykresSygnalu() const { return wykresSygnalu; }
    QLabel *dawajEtykieteSygnalu() const { return etykietaSygnalu; }
    QProgressBar *dawajPasekSygnalu() const { return pasekSygnalu; }
    CObslugaProfilu *dawajObslugeProfilu() const { return obslugaProfilu; }
    CObslugaRaportu *dawajObslugeRaportu() const { return obslugaRaportu; }
    CObslugaRejestru *dawajObslugeRejestru() const { return obslugaRejestru; }
    // The "Rejestr…" window, once opened (null before).
    COknoRejestru *dawajOknoRejestru() const { return oknoRejestru; }
    void pokazOknoRejestru();

    // How the language switch starts the new copy and ends this one.
    RestartAplikacji restart;
    // Delay before the second part of the switch-off and factory-reset
    // handlers: the application needs it to stop before its files are touched.
    int opoznienieSkryptowMs = SkryptyAplikacji::kOpoznienieMs;

public slots:
    // Sends the access password: enter (true) or leave (false) configuration mode.
    void rnijHasloDeotepu(bool czy);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Frame steps, called by the constructor in this order; the rest of the
    // system is assembled between them.
    void zbudujFormularz();
    void ustawTytulIIkone();
    void otworzUstawienia();
    DaneKonfiguracji odczytajUstawieniaStartowe();
    void ustawRozmiary();
    void przywrocGeometrie();
    void ustawJezyk();
    void zbudujGrupePortu();
    void zbudujGrupeStanu();
    void zbudujGuzikZamknij();
    void zbudujZakladki();

    // Assembly steps.
    void zbudujUstOkno();
    void zbudujPasekZaglady();
    void zbudujPanele(const DaneKonfiguracji &dane);
    void zbudujTempLog();
    void zbudujSkrotLogu();

    // Connections, in the order they are made (mainwindow_polaczenia.cpp).
    void polaczGdakeZOvermindem();   // 1
    void polaczOperatoraLogu();      // 2, 3
    void polaczTimerDostepu();       // 4 to 6
    void polaczKrokiIOdliczanie();   // unnumbered: connection steps, countdown text
    void polaczGuzikUstawienPortu(); // 7
    void polaczGuzikZamknij();       // 8
    void polaczReszte();             // 9 to 96 with the start-up actions between them:
    void polaczRuch();               //   9 to 14
    void polaczSterownik();          //   15 to 26
    void wczytajAutolaczenie();
    void polaczPrzyciskiZapisu(); //   27 to 32
    void polaczWartosciPaneli();  //   33 to 57
    void polaczSmsIInne();        //   58 to 76
    void polaczAplikacje();       //   77 to 86
    void polaczDostep();          //   87 to 96
    void polaczDodatkowe();       // worker failures and the panels' own reports
    void polaczProfile();         // the profile buttons and what they listen to
    void polaczRaport();          // the report button and what it listens to (mainwindow_raport.cpp)
    void polaczRejestr();         // the site register (mainwindow_rejestr.cpp)

    // The signal graph and the connection log files (mainwindow_diagnostyka.cpp).
    void zbudujDiagnostyke();
    void polaczDiagnostyke();
    void zacznijZapisPolaczenia(const QString &nazwaPortu);
    void zapiszPomiarSygnalu(const QStringList &wartosci);
    void pokazWykresSygnalu();

    void rozmiescRamke();
    void zmienJezykAplikacji(int indeks);
    void uruchomWJezyku(int indeks);
    void przywrocWyborJezyka();
    bool zapiszUstawienia();

    // Handlers (mainwindow_obsluga.cpp).
    void przelaczTempLog();
    void pokazTempLog();
    void obsluzLaczGdake();
    void otworzPort(bool logujSukces, const QString &tekstPorazki);
    void obsluzGuzikGlowny();
    void obsluzGuzikDialogu();
    void polaczLubRozlacz(bool zDialogu);
    void rozlacz(bool zDialogu);
    void obsluzCzasMinal();
    void obsluzUtratePortu(const QString &powod);
    void wyslijSms(int faza);
    void zapiszIleOkno();
    void zapiszAdresata();
    void odczytajKonfiguracje();
    void ustawNumer(int adresat, const QString &nr);
    void ustawAktywnosc(int adresat, bool bb);
    void odczytajSmsy();
    void odczytajWersje();
    void sprawdzKarteSim();
    void wpiszPin();
    void zmienPin();
    void zmienJezykSms(int ozor);
    void wyslijJezykSms();
    void wypiszJezyki();
    void wpiszHasloDostepu();
    void odlaczDostep();
    void zmienHaslo();
    void ustawTrybKonfiguracji(bool stan);
    void aktywujPanele(bool czy);
    void zapiszAutokonekt(bool b);
    void bladZapisuDoPortu(PolecenieWsk polecenie);

    // Quitting while connected (mainwindow_zamkniecie.cpp): the program
    // quits, or restarts, only after the farewell and the port let go.
    enum Wyjscie { WyjscieTeraz, WyjscieCzeka, WyjscieOdmowa };
    void zbudujWyjscie();
    // WyjscieTeraz: nothing to say goodbye to, quit now. WyjscieCzeka: the
    // farewell runs and `potem` follows once the port is free. WyjscieOdmowa:
    // the user chose not to cut the write that runs.
    Wyjscie pozegnajPrzedWyjsciem(std::function<void()> potem);
    void zakonczWyjscie();

    // Ways out of dead ends (mainwindow_wyjscia.cpp).
    void sledzHasloPolaczenia(const PolecenieWsk &haslo);
    void sledzHasloPonowne(const PolecenieWsk &haslo);
    void aplikacjaUruchomiona();
    void sledzUsuwanieKonfiguracji(const QVector<PolecenieWsk> &polecenia);
    void aplikacjaNieOdpowiada();
    void pokazPoleHasla();
    void zacznijOdczyt(const QVector<PolecenieWsk> &polecenia);
    void odczytPrzerwany();
    void wyczyscPoUtracie();

    // Remembered passwords (mainwindow_hasla.cpp): read from the keyring or
    // the file after the window is up; the access password is sent only once
    // they are known.
    void uruchomZapamietaneHasla();
    void przyjmijZapamietane(const std::array<QByteArray, 4> &hasla);
    void wpiszHasloPoWczytaniu();
    void zapomnijHasla(bool pamietaj);
    void zapiszZapamietaneHasla();

    // Script handlers (mainwindow_skrypty.cpp).
    void uruchomAplikacje();
    void aktywujAplikacje();
    void dezaktywujAplikacje();
    void wylaczAplikacje();
    void przywrocFabryczne();
    // The autostart handlers' batch: unlock, name the script (or none), lock.
    void ustawAutostart(bool wlaczony);
    // Stops the application now; the rest, built by budowa from the record's
    // password, follows after the delay. ile: the whole batch with the stop.
    // tytul and pytanie: the question asked first, naming what will be lost.
    void zatrzymajIPozniej(int ile, std::function<QVector<PolecenieWsk>(const QString &)> budowa,
                           const QString &tytul, const QString &pytanie);
    static QString tekstUtratyKonfiguracji();
    // Builds and queues the second part of a handler once the delay has
    // passed, only if the connection open now is still the one open then.
    void pozniej(std::function<QVector<PolecenieWsk>()> budowa);

    // Shared steps of the handlers.
    // Announces the commands to the progress bar and queues them in order;
    // with no connection nothing is announced or sent, and the status log says so.
    void wyslij(const QVector<PolecenieWsk> &polecenia);
    void wyslij(CAbsPolecenie *polecenie);
    // As wyslij, for what the user asked for by name (`akcja`): a refusal or
    // a time-out of any of the commands gets its own status-log line.
    void wyslijAkcje(const QString &akcja, const QVector<PolecenieWsk> &polecenia);
    void wyslijAkcje(const QString &akcja, CAbsPolecenie *polecenie);
    void zglaszajLos(const PolecenieWsk &p, const QString &akcja);
    // A command a panel built: sent as the user's action.
    void wyslijZPanelu(const QSharedPointer<CAbsPolecenie> &p);
    void loguj(const QString &tekst);
    // The access field's password, passed through the record as it is sent.
    QString hasloPrzezRekord();
    // The record's password as it stands, without storing the field first.
    QString hasloRekordu() const;
    // True when the text may travel; otherwise the reason is in the status log.
    bool zgoda(const QString &powod);
    // Asks whether to go on despite `uwaga`; a refusal is noted in the status log.
    bool czyMimoTo(const QString &uwaga);

    QStringList argumenty;
    std::unique_ptr<QSettings> ustawienia;
    bool ustawieniaZapisywalne = true;
    bool trybKonfiguracji = false;
    bool autokonektNaStarcie = false;

    QTranslator *tlumacz = nullptr;
    QTranslator *tlumaczQt = nullptr; // Qt's own texts, in the Polish window
    // The language this copy runs in (0 Polish, 1 English): what the selector
    // shows, and what it returns to when a switch cannot restart the program.
    int jezykWUzyciu = 0;

    QGroupBox *grupaPortu = nullptr;
    QGridLayout *ukladGrupyPortu = nullptr;
    QPushButton *guzikGlowny = nullptr;
    QPushButton *guzikUstawienPortu = nullptr;
    QCheckBox *autolaczenie = nullptr;
    QLabel *etykietaPortu = nullptr;
    QLabel *etykietaOpcji = nullptr;
    QLabel *etykietaBaud = nullptr;

    QGroupBox *grupaStanu = nullptr;
    QVBoxLayout *ukladGrupyStanu = nullptr;
    QLabel *etykietaStanu = nullptr;
    QLabel *etykietaSygnalu = nullptr;
    QProgressBar *pasekSygnalu = nullptr;

    QComboBox *wyborJezyka = nullptr;
    QPushButton *guzikZamknij = nullptr;
    QTabWidget *zakladki = nullptr;

    CUstOkno *ustOkno = nullptr;
    CGdaka *gdaka = nullptr;
    COvermind *overmind = nullptr;
    C_OperatorLogu *operatorLogu = nullptr;
    CTimerDostepu *timerDostepu = nullptr;
    QLabel *etykietaOdliczania = nullptr;
    CKrokiPolaczenia *krokiPolaczenia = nullptr;
    CPasekZaglady *pasekZaglady = nullptr;
    QString stylPaskaZaglady;
    COgolneInfoMk2 *ogolneInfo = nullptr;
    CIOsmsy *operacjeSms = nullptr;
    CInne *inne = nullptr;
    CDostep *dostep = nullptr;
    CTempLog *tempLog = nullptr;
    QShortcut *skrotLogu = nullptr;

    CDziennikPolaczen *dziennikPolaczen = nullptr;
    std::unique_ptr<CHistoriaSygnalu> historiaSygnalu;
    CWykresSygnalu *wykresSygnalu = nullptr;
    LapaczKlikniec *lapaczSygnalu = nullptr;
    CObslugaProfilu *obslugaProfilu = nullptr;
    CObslugaRaportu *obslugaRaportu = nullptr;
    CObslugaRejestru *obslugaRejestru = nullptr;
    COknoRejestru *oknoRejestru = nullptr;
    PekKluczy *pekKluczy = nullptr;
    ZapamietaneHasla *zapamietane = nullptr;
    bool hasloCzeka = false; // the connection reached the password step before the passwords were known

    CZapisWToku *zapisWToku = nullptr;
    QTimer *limitWyjscia = nullptr;
    std::function<void()> poPozegnaniu; // set while the farewell before quitting runs
    bool wyjscieGotowe = false;         // the farewell is done: the close goes through
    bool przerwanyZapis = false;        // the user quits in the middle of a write

    quint64 numerOdczytu = 0;          // counts the configuration reads started
    DaneKonfiguracji przedOdczytem;    // what the recipients panel showed before that read
    quint64 numerUsuwania = 0;         // counts the switch-off and reset batches
    bool konfiguracjaUsunieta = false; // the transmitter confirmed that batch's deletion
};
