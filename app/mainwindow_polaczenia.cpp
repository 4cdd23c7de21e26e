// Every connection of the system, in the order the constructor makes them;
// the numbers in the comments count them in that order. A connection to a
// handler uses its sender as context.
#include "mainwindow.h"

#include "c_operatorlogu.h"
#include "cdostep.h"
#include "cgdaka.h"
#include "cinne.h"
#include "ciosmsy.h"
#include "ckrokipolaczenia.h"
#include "cobslugaprofilu.h"
#include "cogolneinfomk2.h"
#include "covermind.h"
#include "cpasekzaglady.h"
#include "ctemplog.h"
#include "ctimerdostepu.h"
#include "custokno.h"
#include "czapiswtoku.h"
#include "kluczeustawien.h"
#include "stylpaskasygnalu.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>

// Connection 1: the worker's busy reports go straight to the controller, so the controller's state
// machine hears them without passing through the window.
void MainWindow::polaczGdakeZOvermindem()
{
    connect(gdaka, &CGdaka::spawnujZajetosc, overmind, &COvermind::zbierzZajetosc); // 1
}

void MainWindow::polaczOperatoraLogu()
{
    // Connections 2 and 3 send both the controller's and the worker's messages to the same status
    // log slot, so the user sees one stream whichever part spoke.
    connect(overmind, &COvermind::cpnijWDobryLog, operatorLogu, &C_OperatorLogu::cpnijInformacje); // 2
    connect(gdaka, &CGdaka::rnijWDobryLog, operatorLogu, &C_OperatorLogu::cpnijInformacje);        // 3
}

void MainWindow::polaczTimerDostepu()
{
    // qOverload picks the bool overload of aktualizujZegar; without it the member pointer is
    // ambiguous and the connect does not compile. Each worker nudge restarts or updates the access
    // countdown.
    connect(gdaka, &CGdaka::popedzTajmerAktywnosci, timerDostepu,
            qOverload<bool>(&CTimerDostepu::aktualizujZegar));                                     // 4
    // obsluzCzasMinal sends the farewell only while the worker is connected, then greys the panels
    // but re-enables the password field and its button. With the timer as context, the connection
    // ends when the timer is destroyed.
    connect(timerDostepu, &CTimerDostepu::czasMinal, timerDostepu, [this] { obsluzCzasMinal(); }); // 5
    // The panels do not exist yet: the handler reaches them when it runs.
    connect(timerDostepu, &CTimerDostepu::wyszarzSignal, timerDostepu,
            [this](bool czy) { aktywujPanele(czy); }); // 6
}

// Not in the numbered table: what the window shows of two widget-free parts,
// made before auto-connect can start.
void MainWindow::polaczKrokiIOdliczanie()
{
    // The connection steps report the port they opened and why one would not open.
    connect(krokiPolaczenia, &CKrokiPolaczenia::portOtwarty, this, &MainWindow::uaktualnijEtykietyPortu);
    // Failures to open the port, and the reasons for them, reach the status log by the same slot
    // as connections 2 and 3.
    connect(krokiPolaczenia, &CKrokiPolaczenia::cpnijWDobryLog, operatorLogu,
            &C_OperatorLogu::cpnijInformacje);
    // The countdown's text is shown under the status log.
    connect(timerDostepu, &CTimerDostepu::zmienionoTekst, etykietaOdliczania, &QLabel::setText);
}

void MainWindow::polaczGuzikUstawienPortu()
{
    // Connection 7 only shows the port settings window; the settings themselves are read when the
    // port is opened, through ustOkno->update().
    connect(guzikUstawienPortu, &QPushButton::clicked, ustOkno, &CUstOkno::ukaz); // 7
}

void MainWindow::polaczGuzikZamknij()
{
    // Connection 8 goes through close(), so whatever the window does on closing, such as storing
    // remembered passwords, runs as for any other close.
    connect(guzikZamknij, &QPushButton::clicked, this, &MainWindow::close); // 8
}

// The numbered connections from 9 on, in the table's order, a job at a time,
// with the start-up actions between them where the table has them.
void MainWindow::polaczReszte()
{
    // Order matters here: the controller's connections (15 to 26) must exist before
    // wczytajAutolaczenie drives it into SPSprawdzAutokonekt, so any button text, label or
    // laczGdake signal emitted on that change already has a receiver.
    polaczRuch();      // 9 to 14
    polaczSterownik(); // 15 to 26
    wczytajAutolaczenie();
    polaczPrzyciskiZapisu(); // 27 to 32
    polaczWartosciPaneli();  // 33 to 57
    polaczSmsIInne();        // 58 to 76
    // All four panels start greyed after their own connections are made; aktywujPanele skips any
    // panel pointer that is null. The controller's aktivovatOgolneInfo (77 to 80) turns them on
    // later.
    aktywujPanele(false);
    polaczAplikacje(); // 77 to 86
    polaczDostep();    // 87 to 96
}

// The traffic window, its shortcut and its buttons.
void MainWindow::polaczRuch()
{
    // przelaczTempLog flips the widoczne flag together with the window, so the button hides what
    // the shortcut showed.
    connect(inne->dawajGuzikLog(), &QPushButton::clicked, inne->dawajGuzikLog(),
            [this] { przelaczTempLog(); });                                           // 9
    // The shortcut only shows the traffic window and never hides it.
    connect(skrotLogu, &QShortcut::activated, skrotLogu, [this] { pokazTempLog(); }); // 10
    connect(tempLog->przyciskCSQ, &QPushButton::clicked, overmind,
            &COvermind::togglujOdpytywanieCSQBoWkurza);                      // 11
    // Both the controller and the worker write into the traffic window. Its nowyWpis signal is
    // what feeds the connection log files, so every line shown here is also stored.
    connect(overmind, &COvermind::rnijLog, tempLog, &CTempLog::wpiszDoLogu); // 12
    connect(gdaka, &CGdaka::rnijWLog, tempLog, &CTempLog::wpiszDoLogu);      // 13
    connect(tempLog->przyciskFabryczne, &QPushButton::clicked, tempLog->przyciskFabryczne,
            [this] { przywrocFabryczne(); }); // 14
}

// The controller and the worker, and the two connect buttons they drive.
void MainWindow::polaczSterownik()
{
    QPushButton *guzikDialogu = ustOkno->przyciskPolacz;
    // The controller's own commands go to pognaj directly. They skip wyslij's connection check and
    // its progress count; the controller adds to the bar itself through connection 69.
    connect(overmind, &COvermind::rnijWGdakePolecenie, gdaka, &CGdaka::pognaj);                          // 15
    connect(overmind, &COvermind::rnijWWidzetString, etykietaSygnalu, &QLabel::setText);                 // 16
    connect(overmind, &COvermind::zamknijPortGdaki, gdaka, &CGdaka::zabijPort);                          // 17
    // Every result goes back to the controller first. The profile handler connects to the same
    // signal later, so it hears each result afterwards.
    connect(gdaka, &CGdaka::przetoczWynik, overmind, &COvermind::odbierzWynik);                          // 18
    connect(overmind, &COvermind::aktywacjaGuzikaGlownego, guzikGlowny, &QPushButton::setEnabled);       // 19
    connect(overmind, &COvermind::aktywacjaGuzikaUstawien, guzikDialogu, &QPushButton::setEnabled);      // 20
    connect(overmind, &COvermind::rnijTekstNaGuzik, guzikGlowny, &QPushButton::setText);                 // 21
    connect(overmind, &COvermind::rnijTekstNaGuzikUstawien, guzikDialogu, &QPushButton::setText);        // 22
    // The main button passes false and the dialog's button passes true. In polaczLubRozlacz this
    // flag picks the failure text, and it also decides whether a successful open or a disconnect
    // is logged.
    connect(guzikGlowny, &QPushButton::clicked, guzikGlowny, [this] { obsluzGuzikGlowny(); });           // 23
    connect(guzikDialogu, &QPushButton::clicked, guzikDialogu, [this] { obsluzGuzikDialogu(); });        // 24
    // When the controller asks for the port, for example on auto-connect, the port is opened with
    // success logging on.
    connect(overmind, &COvermind::laczGdake, overmind, [this] { obsluzLaczGdake(); });                   // 25
    connect(overmind, &COvermind::rnijNowyStanWLabelOdEwidentnieStanu, etykietaStanu, &QLabel::setText); // 26
}

// The remembered auto-connect choice, before the controller checks it.
void MainWindow::wczytajAutolaczenie()
{
    // A missing key reads as false, so auto-connect is off until the user turns it on.
    autokonektNaStarcie = ustawienia->value(KluczUstawien::autokonekt()).toBool();
    // The box is set before connection 27 exists, so loading the value never calls
    // zapiszAutokonekt and never writes the setting back.
    autolaczenie->setChecked(autokonektNaStarcie);
    overmind->ustawAutokonekt(autokonektNaStarcie);
    overmind->napedzStan(SPSprawdzAutokonekt, tr("Sprawdzanie opcji automatycznego łączenia"));
}

// Auto-connect, the SMS send phases and the recipients panel's buttons.
void MainWindow::polaczPrzyciskiZapisu()
{
    connect(autolaczenie, &QCheckBox::toggled, autolaczenie, [this](bool b) { zapiszAutokonekt(b); }); // 27
    // Phase 2, the message text, starts when the controller signals it. Phase 1 comes from the
    // send button in connection 29. wyslijSms names the two actions differently in the log.
    connect(overmind, &COvermind::odpalF2CMGS, overmind, [this] { wyslijSms(2); });                    // 28
    QPushButton *wysylaj = operacjeSms->dawajGuzikWysylaj();
    connect(wysylaj, &QPushButton::clicked, wysylaj, [this] { wyslijSms(1); }); // 29
    QPushButton *ileOkno = ogolneInfo->dawajGuzikZapiszIleOkno();
    connect(ileOkno, &QPushButton::clicked, ileOkno, [this] { zapiszIleOkno(); }); // 30
    QPushButton *zapiszAdr = ogolneInfo->dawajGuzikZapiszAdresata();
    connect(zapiszAdr, &QPushButton::clicked, zapiszAdr, [this] { zapiszAdresata(); }); // 31
    QPushButton *odczytaj = ogolneInfo->dawajGuzikOdczytaj();
    connect(odczytaj, &QPushButton::clicked, odczytaj, [this] { odczytajKonfiguracje(); }); // 32
}

// The values the controller reads into the recipients panel and the signal bar.
void MainWindow::polaczWartosciPaneli()
{
    QPushButton *odczytaj = ogolneInfo->dawajGuzikOdczytaj();
    // Each of the five number signals maps to a fixed recipient number, 1 to 5, which is passed to
    // the panel as is. Connections 38 to 42 do the same for the activity boxes.
    connect(overmind, &COvermind::rnijNumer1, overmind, [this](QString nr) { ustawNumer(1, nr); }); // 33
    connect(overmind, &COvermind::rnijNumer2, overmind, [this](QString nr) { ustawNumer(2, nr); }); // 34
    connect(overmind, &COvermind::rnijNumer3, overmind, [this](QString nr) { ustawNumer(3, nr); }); // 35
    connect(overmind, &COvermind::rnijNumer4, overmind, [this](QString nr) { ustawNumer(4, nr); }); // 36
    connect(overmind, &COvermind::rnijNumer5, overmind, [this](QString nr) { ustawNumer(5, nr); }); // 37
    connect(overmind, &COvermind::rnijBoxAktywnosci1, overmind,
            [this](bool bb) { ustawAktywnosc(1, bb); }); // 38
    connect(overmind, &COvermind::rnijBoxAktywnosci2, overmind,
            [this](bool bb) { ustawAktywnosc(2, bb); }); // 39
    connect(overmind, &COvermind::rnijBoxAktywnosci3, overmind,
            [this](bool bb) { ustawAktywnosc(3, bb); }); // 40
    connect(overmind, &COvermind::rnijBoxAktywnosci4, overmind,
            [this](bool bb) { ustawAktywnosc(4, bb); }); // 41
    connect(overmind, &COvermind::rnijBoxAktywnosci5, overmind,
            [this](bool bb) { ustawAktywnosc(5, bb); });                                                 // 42
    // All five filter signals share one panel slot.
    connect(overmind, &COvermind::rnijMenuFiltraZdarzen1, ogolneInfo, &COgolneInfoMk2::rnijZOvieFiltry); // 43
    connect(overmind, &COvermind::rnijMenuFiltraZdarzen2, ogolneInfo, &COgolneInfoMk2::rnijZOvieFiltry); // 44
    connect(overmind, &COvermind::rnijMenuFiltraZdarzen3, ogolneInfo, &COgolneInfoMk2::rnijZOvieFiltry); // 45
    connect(overmind, &COvermind::rnijMenuFiltraZdarzen4, ogolneInfo, &COgolneInfoMk2::rnijZOvieFiltry); // 46
    connect(overmind, &COvermind::rnijMenuFiltraZdarzen5, ogolneInfo, &COgolneInfoMk2::rnijZOvieFiltry); // 47
    // Any one of the five filter signals re-enables the read button. The lambda holds the button
    // pointer, and the button is the context, so the connection ends with the button.
    const auto wlaczOdczyt = [odczytaj] { odczytaj->setEnabled(true); };
    connect(overmind, &COvermind::rnijMenuFiltraZdarzen1, odczytaj, wlaczOdczyt); // 48
    connect(overmind, &COvermind::rnijMenuFiltraZdarzen2, odczytaj, wlaczOdczyt); // 49
    connect(overmind, &COvermind::rnijMenuFiltraZdarzen3, odczytaj, wlaczOdczyt); // 50
    connect(overmind, &COvermind::rnijMenuFiltraZdarzen4, odczytaj, wlaczOdczyt); // 51
    connect(overmind, &COvermind::rnijMenuFiltraZdarzen5, odczytaj, wlaczOdczyt); // 52
    // The controller passes the period number (1..6); the selector is 0-based.
    QComboBox *okresy = ogolneInfo->dawajKomboBoxOkno();
    // For example, period 3 from the controller selects selector item 2, and period 1 selects item
    // 0.
    const auto ustawOkres = [okresy](int okno) { okresy->setCurrentIndex(okno - 1); };
    connect(overmind, &COvermind::rnijKomboBoxOkno, okresy, ustawOkres);                                 // 53
    connect(overmind, &COvermind::rnijLineeditIle, ogolneInfo->dawajLineeditIle(), &QLineEdit::setText); // 54
    connect(overmind, &COvermind::rnijIO_Checkbox, ogolneInfo, &COgolneInfoMk2::rozdysponujIOselect);    // 55
    connect(overmind, &COvermind::zapodajTekstySMS, ogolneInfo, &COgolneInfoMk2::rozdysponujTekstySMS);  // 56
    // The signal bar shows the quality value directly; its colour is handled separately by
    // connection 72.
    connect(overmind, &COvermind::rnijJakoscPasek, pasekSygnalu, &QProgressBar::setValue);               // 57
}

// The SMS panel, the "Inne" tab's reads, the buttons the controller enables, the progress bar.
void MainWindow::polaczSmsIInne()
{
    QPushButton *guzikDialogu = ustOkno->przyciskPolacz;
    QPushButton *zapiszAdr = ogolneInfo->dawajGuzikZapiszAdresata();
    QPushButton *ileOkno = ogolneInfo->dawajGuzikZapiszIleOkno();
    QPushButton *wysylaj = operacjeSms->dawajGuzikWysylaj();
    QPushButton *odczytajSms = operacjeSms->dawajGuzikOdczytaj();
    connect(odczytajSms, &QPushButton::clicked, odczytajSms, [this] { odczytajSmsy(); });              // 58
    connect(overmind, &COvermind::rnijTrescOdebranegoSMSa, operacjeSms, &CIOsmsy::zbierzOdebraneSmsy); // 59
    // Deletion and listing commands from the SMS panel go through wyslijZPanelu, which neither
    // checks the connection nor counts them on the bar. The panel counts its own commands through
    // the cpajPasekZaglady connection made in polaczDodatkowe.
    connect(operacjeSms, &CIOsmsy::rnijPolecenieGdakowe, this, &MainWindow::wyslijZPanelu);            // 60
    QPushButton *wersja = inne->dawajGuzikOdczytajWersje();
    connect(wersja, &QPushButton::clicked, wersja, [this] { odczytajWersje(); });                       // 61
    connect(overmind, &COvermind::rnijWersjaLabeLInne, inne->dawajLabelWersji(), &QLabel::setText);     // 62
    // The same version signal also re-enables the version button; the lambda ignores the text it
    // carries.
    connect(overmind, &COvermind::rnijWersjaLabeLInne, wersja, [wersja] { wersja->setEnabled(true); }); // 63
    connect(overmind, &COvermind::aktywujGuzikWpiszTenNr, zapiszAdr, &QPushButton::setEnabled);         // 64
    connect(overmind, &COvermind::aktywujGuzikILEOKNO, ileOkno, &QPushButton::setEnabled);              // 65
    connect(overmind, &COvermind::aktualiozujGuzikZapodawaniaSMS, wysylaj, &QPushButton::setEnabled);   // 66
    connect(overmind, &COvermind::aktualiozujGuzikSprawdzneniaSMS, odczytajSms,
            &QPushButton::setEnabled);                                                                // 67
    // The bar goes up on each queued command, from wyslij or from connection 69, and down once per
    // worker report. For example, a recipient write adds polecenia.size() and then steps down as
    // each command ends.
    connect(gdaka, &CGdaka::cpajPasekZaglady, pasekZaglady, &CPasekZaglady::dekrementuj);             // 68
    connect(overmind, &COvermind::cpajPasekZaglady, pasekZaglady, &CPasekZaglady::dopodajTransakcji); // 69
    QPushButton *sprawdzSim = inne->dawajGuzikSprawdzSIM();
    connect(sprawdzSim, &QPushButton::clicked, sprawdzSim, [this] { sprawdzKarteSim(); }); // 70
    connect(overmind, &COvermind::zapodajRawCPIN, inne, &CInne::pokazStanSIM);             // 71
    // The controller only says light or dark; StylPaskaSygnalu turns that into the style sheet.
    connect(overmind, &COvermind::zapodajZmienionyKolorPaskaCSQ, pasekSygnalu,
            [this](bool jasny) { pasekSygnalu->setStyleSheet(StylPaskaSygnalu::arkusz(jasny)); }); // 72
    QPushButton *wpiszPinG = inne->dawajGuzikWpiszPIN();
    connect(wpiszPinG, &QPushButton::clicked, wpiszPinG, [this] { wpiszPin(); }); // 73
    QPushButton *zmienPinG = inne->dawajGuzikZmienPIN();
    connect(zmienPinG, &QPushButton::clicked, zmienPinG, [this] { zmienPin(); });          // 74
    // Qt calls slots in connection order, so connections 23 and 24 have already started the
    // connect or disconnect when these two reset the bar to idle.
    connect(guzikGlowny, &QPushButton::clicked, pasekZaglady, &CPasekZaglady::pasekIdle);  // 75
    connect(guzikDialogu, &QPushButton::clicked, pasekZaglady, &CPasekZaglady::pasekIdle); // 76
}

// The panels' activation and the transmitter application's scripts.
void MainWindow::polaczAplikacje()
{
    // One activation signal reaches the same four panels that aktywujPanele reaches.
    connect(overmind, &COvermind::aktivovatOgolneInfo, ogolneInfo, &COgolneInfoMk2::aktuvovatWidzety); // 77
    connect(overmind, &COvermind::aktivovatOgolneInfo, operacjeSms, &CIOsmsy::aktuvovatWidzety);       // 78
    connect(overmind, &COvermind::aktivovatOgolneInfo, inne, &CInne::aktuvovatWidzety);                // 79
    connect(overmind, &COvermind::aktivovatOgolneInfo, dostep, &CDostep::aktuvovatWidzety);            // 80
    QPushButton *wylacz = inne->dawajGuzikWylacz();
    connect(wylacz, &QPushButton::clicked, wylacz, [this] { wylaczAplikacje(); }); // 81
    QPushButton *dezaktywuj = inne->dawajGuzikDezaktywuj();
    connect(dezaktywuj, &QPushButton::clicked, dezaktywuj, [this] { dezaktywujAplikacje(); }); // 82
    QPushButton *uruchom = inne->dawajGuzikUruchom();
    connect(uruchom, &QPushButton::clicked, uruchom, [this] { uruchomAplikacje(); }); // 83
    QPushButton *aktywuj = inne->dawajGuzikAktywuj();
    connect(aktywuj, &QPushButton::clicked, aktywuj, [this] { aktywujAplikacje(); });         // 84
    connect(overmind, &COvermind::zapodajOperujSkryptem, inne, &CInne::pokazOperacjeSkryptu); // 85
    connect(overmind, &COvermind::zapodajExecscr, inne, &CInne::pokazStartSkryptu);           // 86
}

// The access password and the SMS language.
void MainWindow::polaczDostep()
{
    // The password is not sent on unlock if the keyring has not answered yet;
    // wpiszHasloPoWczytaniu sets hasloCzeka, and przyjmijZapamietane sends it when the passwords
    // arrive.
    connect(overmind, &COvermind::zapodajOdblokowanie, overmind, [this] { wpiszHasloPoWczytaniu(); }); // 87
    QCheckBox *zapamietaj = dostep->boxZapamietajHaslo();
    // The same box sets the record's wOgolePytajOHaslo. When that flag is false, wpiszHasloDostepu
    // clears the password field after sending. The box is also connected to zapomnijHasla
    // elsewhere.
    connect(zapamietaj, &QCheckBox::toggled, zapamietaj,
            [this](bool b) { ogolneInfo->daneKonfiguracji().wOgolePytajOHaslo = b; }); // 88

    // This runs after connection 88 so the stored choice reaches the record. toggled fires only on
    // a change, so a stored value equal to the box's current state leaves the flag as it was. A
    // missing key reads as false.
    zapamietaj->setChecked(ustawienia->value(KluczUstawien::pytajOHaslo()).toBool());

    QPushButton *wpiszHaslo = dostep->guzikWpiszHaslo();
    connect(wpiszHaslo, &QPushButton::clicked, wpiszHaslo, [this] { wpiszHasloDostepu(); }); // 89
    QPushButton *odlacz = dostep->guzikOdlaczDostep();
    // odlaczDostep sends the password with czy false, which stops the access countdown, and it
    // clears the new and old password fields.
    connect(odlacz, &QPushButton::clicked, odlacz, [this] { odlaczDostep(); }); // 90
    QPushButton *zmien = dostep->guzikZmienHaslo();
    connect(zmien, &QPushButton::clicked, zmien, [this] { zmienHaslo(); }); // 91
    // ustawTrybKonfiguracji sets the window's flag and the worker's flag together, so they always
    // agree.
    connect(overmind, &COvermind::zmienStanCfg, overmind,
            [this](bool stan) { ustawTrybKonfiguracji(stan); }); // 92
    // A language number outside the selector's range is logged and leaves the selector as it is.
    connect(overmind, &COvermind::zmienJezykSMSRKV, overmind,
            [this](int ozor) { zmienJezykSms(ozor); }); // 93
    QPushButton *zmienJezyk = inne->dawajGuzikZmienJezyk();
    connect(zmienJezyk, &QPushButton::clicked, zmienJezyk, [this] { wyslijJezykSms(); }); // 94
    QPushButton *jezyki = inne->dawajGuzikSprawdzJezyki();
    connect(jezyki, &QPushButton::clicked, jezyki, [this] { wypiszJezyki(); });                   // 95
    connect(overmind, &COvermind::zapodawajKomboBoxSMS, inne, &CInne::inicjalizujKomboBoxOzorow); // 96
}

// After the numbered ones: reports that would otherwise reach nobody.
void MainWindow::polaczDodatkowe()
{
    // A port that fails while open sends the controller back to idle; the
    // window forgets the port and the session with it.
    connect(gdaka, &CGdaka::utraconoPort, overmind, &COvermind::utraconoPort);

    // This is connected after the controller's own handler, so the controller has gone idle and
    // logged the cause before the window holds that cause in view and forgets the port.
    connect(gdaka, &CGdaka::utraconoPort, gdaka, [this](const QString &powod) { obsluzUtratePortu(powod); });
    connect(gdaka, &CGdaka::achtungErrorRS, gdaka, [this](PolecenieWsk p) { bladZapisuDoPortu(p); });
    // A long queue is written only to debug output, never to the status log.
    connect(gdaka, &CGdaka::achtungKolejka, gdaka,
            [](int ile) { qDebug().noquote() << "Długa kolejka poleceń:" << ile; });
    // Deletions on the SMS panel queue two commands of their own.
    connect(operacjeSms, &CIOsmsy::cpajPasekZaglady, pasekZaglady, &CPasekZaglady::dopodajTransakcji);
    // The modem announces new messages in the received text at any time.
    connect(gdaka, &CGdaka::rnijWLog, operacjeSms, [this](const WpisRuchu &wpis) {
        // Only received lines go to the SMS panel; lines the program sent are ignored there.
        if (wpis.rodzaj == RWOdebrane)
            operacjeSms->odebranoZLinii(wpis.tekst);
    });
    // Texts the panels refuse to send are explained in the status log.
    connect(operacjeSms, &CIOsmsy::cpnijWDobryLog, operatorLogu, &C_OperatorLogu::cpnijInformacje);
    connect(ogolneInfo, &COgolneInfoMk2::cpnijWDobryLog, operatorLogu, &C_OperatorLogu::cpnijInformacje);
}

// Profiles, apart from the numbered connections: the handler hears every
// delivered command after the controller (connection 18 comes first), so the
// panel already shows a read when the handler looks at it.
void MainWindow::polaczProfile()
{
    // Profile writes are sent through this lambda. They are tracked as a write in progress only
    // while connected, then go through wyslijAkcje, so each command's failure gets its own log
    // line.
    obslugaProfilu = new CObslugaProfilu(
        ogolneInfo, ustawienia.get(),
        [this](const QVector<PolecenieWsk> &p) {
            if (gdaka->czyPolaczony())
                zapisWToku->sledz(p);
            wyslijAkcje(tr("Zapis profilu"), p);
        },
        this);
    // Connected after connection 18, so the handler sees a read only after the controller has put
    // it into the panel.
    connect(gdaka, &CGdaka::przetoczWynik, obslugaProfilu, &CObslugaProfilu::odebranoWynik);
    // Both a lost port and the controller's request to close the port abort any profile operation
    // in progress.
    connect(gdaka, &CGdaka::utraconoPort, obslugaProfilu, &CObslugaProfilu::przerwij);
    connect(overmind, &COvermind::zamknijPortGdaki, obslugaProfilu, &CObslugaProfilu::przerwij);
    connect(obslugaProfilu, &CObslugaProfilu::cpnijWDobryLog, operatorLogu, &C_OperatorLogu::cpnijInformacje);
    QAction *wczytaj = ogolneInfo->dawajAkcjeWczytajProfil();
    // The load and save actions pass the window to the handler. The differences action takes no
    // window.
    connect(wczytaj, &QAction::triggered, wczytaj, [this] { obslugaProfilu->wybierzIWczytaj(this); });
    QAction *zapisz = ogolneInfo->dawajAkcjeZapiszProfil();
    connect(zapisz, &QAction::triggered, zapisz, [this] { obslugaProfilu->wybierzIZapisz(this); });
    QAction *roznice = ogolneInfo->dawajAkcjeZapiszRoznice();
    connect(roznice, &QAction::triggered, roznice, [this] { obslugaProfilu->zapiszRoznice(); });
}
