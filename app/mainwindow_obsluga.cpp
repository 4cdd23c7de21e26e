// The window's handlers: opening and closing the port, the buttons of the
// panels that build commands, and the controller's values that land in the
// recipients panel. Every user text that goes inside a wire frame is checked
// first; a refused text sends nothing and the status log says why.
#include "mainwindow.h"

#include "c_at_cmgl.h"
#include "c_dost_haslo.h"
#include "c_operatorlogu.h"
#include "c_wypisz_jezyki.h"
#include "c_zmien_jezyk_sms.h"
#include "c_zmienhaslo.h"
#include "cdawajcpin.h"
#include "cdawajkodyzdarzen.h"
#include "cdawajkonfig.h"
#include "cdawajwersjeskryptu.h"
#include "cdostep.h"
#include "cgdaka.h"
#include "cinne.h"
#include "ciosmsy.h"
#include "ckrokipolaczenia.h"
#include "cobslugaprofilu.h"
#include "cobslugarejestru.h"
#include "cogolneinfomk2.h"
#include "covermind.h"
#include "cpasekzaglady.h"
#include "cseriapolecen.h"
#include "ctemplog.h"
#include "ctimerdostepu.h"
#include "custokno.h"
#include "cwizytapolaczenia.h"
#include "czapiswtoku.h"
#include "czapodajileokno.h"
#include "kluczeustawien.h"
#include "konfiguracjapolaczenia.h"
#include "kontrolaramki.h"
#include "powodbleduportu.h"
#include "znaczeniebledu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>

void MainWindow::loguj(const QString &tekst)
{
    operatorLogu->cpnijInformacje(tekst);
}

bool MainWindow::zgoda(const QString &powod)
{
    if (powod.isEmpty())
        return true;
    loguj(powod);
    return false;
}

void MainWindow::wyslij(const QVector<PolecenieWsk> &polecenia)
{
    // A new action: the cause of the last failure has been seen.
    operatorLogu->zwolnijPrzyczyne();
    if (polecenia.isEmpty() || !gdaka->sprawdzPolaczenie(polecenia))
        return;
    pasekZaglady->dopodajTransakcji(polecenia.size());
    for (const PolecenieWsk &p : polecenia)
        gdaka->pognaj(p);
}

void MainWindow::wyslij(CAbsPolecenie *polecenie)
{
    wyslij(QVector<PolecenieWsk>{PolecenieWsk(polecenie)});
}

void MainWindow::zglaszajLos(const PolecenieWsk &p, const QString &akcja)
{
    p->poRozstrzygnieciu(this, [this, akcja](const PolecenieWsk &q, Rozstrzygniecie jak) {
        if (const QString linia = ZnaczenieBledu::liniaAkcji(akcja, *q, jak); !linia.isEmpty())
            loguj(linia);
    });
}

void MainWindow::wyslijAkcje(const QString &akcja, const QVector<PolecenieWsk> &polecenia)
{
    for (const PolecenieWsk &p : polecenia)
        zglaszajLos(p, akcja);
    wyslij(polecenia);
}

void MainWindow::wyslijAkcje(const QString &akcja, CAbsPolecenie *polecenie)
{
    wyslijAkcje(akcja, QVector<PolecenieWsk>{PolecenieWsk(polecenie)});
}

// The SMS panel's commands (delete one or all, list) go out unannounced, as
// the panel asks; the command's own text names the action.
void MainWindow::wyslijZPanelu(const QSharedPointer<CAbsPolecenie> &p)
{
    if (!p)
        return;
    operatorLogu->zwolnijPrzyczyne();
    zglaszajLos(p, tr("Operacja SMS (%1)").arg(CGdaka::opisPolecen({p})));
    gdaka->pognaj(p);
}

// The password sent always passes through the record: stored scrambled, read
// back, and cut at the first zero byte. The record keeps it in Latin-1, the
// encoding every command sends it in (a password change included), so it is
// read back in Latin-1 too: decoded as UTF-8, a letter such as "ó" would go
// out as "?" and the transmitter would refuse the password it was given.
QString MainWindow::hasloPrzezRekord()
{
    ogolneInfo->daneKonfiguracji().ustawHaslo(dostep->poleHasla()->text());
    return hasloRekordu();
}

QString MainWindow::hasloRekordu() const
{
    QByteArray bajty = ogolneInfo->daneKonfiguracji().dawajHaslo();
    const int zero = bajty.indexOf('\0');
    if (zero >= 0)
        bajty.truncate(zero);
    return QString::fromLatin1(bajty);
}

void MainWindow::rnijHasloDeotepu(bool czy)
{
    const PolecenieWsk polecenie = krokiPolaczenia->polecenieHasla(czy, hasloPrzezRekord(), czy ? 1 : 0);
    const bool wPolaczeniu = czy && overmind->dawajStan() == SPWpisywanieHasla;
    if (!polecenie) {
        // The reason is in the status log; the field it names comes forward.
        if (wPolaczeniu)
            pokazPoleHasla();
        return;
    }
    if (wPolaczeniu)
        sledzHasloPolaczenia(polecenie);
    else if (czy)
        sledzHasloPonowne(polecenie);
    if (!czy)
        timerDostepu->zabijTimer(false);
    wyslij(QVector<PolecenieWsk>{polecenie});
}

void MainWindow::przelaczTempLog()
{
    if (!tempLog->widoczne) {
        tempLog->show();
        tempLog->widoczne = true;
    } else {
        tempLog->hide();
        tempLog->widoczne = false;
    }
}

void MainWindow::pokazTempLog()
{
    tempLog->show();
    tempLog->widoczne = true;
}

void MainWindow::obsluzLaczGdake()
{
    otworzPort(true, tr("Bezczynny - port już otwarty"));
}

// On success the sequence goes on with "AT"; a port that will not open leaves
// the controller idle with tekstPorazki and the system's reason in the log.
void MainWindow::otworzPort(bool logujSukces, const QString &tekstPorazki)
{
    krokiPolaczenia->otworzPort(ustOkno->update(), tekstPorazki, logujSukces);
}

void MainWindow::obsluzGuzikGlowny()
{
    polaczLubRozlacz(false);
}

void MainWindow::obsluzGuzikDialogu()
{
    polaczLubRozlacz(true);
}

// Idle: open the port and start the sequence. Otherwise leave configuration
// mode and end the connection.
void MainWindow::polaczLubRozlacz(bool zDialogu)
{
    operatorLogu->zwolnijPrzyczyne();
    if (overmind->dawajStan() == SPBezczynny) {
        otworzPort(zDialogu, zDialogu ? tr("Bezczynny - port już otwarty") : tr("Bezczynny - niepowodzenie"));
        return;
    }
    rozlacz(zDialogu);
}

// The farewell goes out and the window goes idle at once, without waiting
// for the transmitter's answer: the worker reads that answer before the port
// really closes, so a quick reconnection never takes it for the answer to its
// own commands.
void MainWindow::rozlacz(bool zDialogu)
{
    const PolecenieWsk wyjscie = krokiPolaczenia->polecenieHasla(false, hasloPrzezRekord(), 0);
    if (wyjscie && gdaka->czyPolaczony())
        pasekZaglady->dopodajTransakcji(1);
    gdaka->pozegnajIZamknij(wyjscie);
    // The connection has ended: the countdown's own farewell has nowhere to go.
    timerDostepu->zabijTimer(true);
    // Configuration mode ends with the connection, or the next one would
    // count the access time down before any password was accepted.
    ustawTrybKonfiguracji(false);
    overmind->napedzStan(SPBezczynny, tr("Bezczynny - rozłączono"));
    if (zDialogu)
        loguj(tr("Bezczynny - rozłączono"));
    wyzerujEtykietyPortu();
}

// The countdown ran out: leave configuration mode and grey the panels, but
// keep the way to a new password open. With no connection there is no
// transmitter to tell, and nothing is kept for the next one.
void MainWindow::obsluzCzasMinal()
{
    // Only a connected worker can take the farewell; a closed one would drop it.
    if (gdaka->czyPolaczony()) {
        if (const PolecenieWsk wyjscie = krokiPolaczenia->polecenieHasla(false, hasloPrzezRekord(), 0))
            wyslij(QVector<PolecenieWsk>{wyjscie});
    }
    aktywujPanele(false);
    dostep->poleHasla()->setEnabled(true);
    dostep->guzikWpiszHaslo()->setEnabled(true);
}

void MainWindow::obsluzUtratePortu(const QString &powod)
{
    // The controller has logged the cause and gone idle: the cause stays in view.
    operatorLogu->przytrzymaj(COvermind::tekstUtratyPortu(powod));
    ustawTrybKonfiguracji(false);
    wyzerujEtykietyPortu();
    wyczyscPoUtracie();
}

void MainWindow::aktywujPanele(bool czy)
{
    if (ogolneInfo)
        ogolneInfo->aktuvovatWidzety(czy);
    if (operacjeSms)
        operacjeSms->aktuvovatWidzety(czy);
    if (inne)
        inne->aktuvovatWidzety(czy);
    if (dostep)
        dostep->aktuvovatWidzety(czy);
}

// The panel checks the number and the text against the modem's frame.
void MainWindow::wyslijSms(int faza)
{
    const PolecenieWsk polecenie = operacjeSms->zbudujWysylanieSMS(faza);
    if (polecenie)
        wyslijAkcje(faza == 1 ? tr("Wysłanie SMSa") : tr("Wysłanie SMSa (treść)"), {polecenie});
}

void MainWindow::zapiszIleOkno()
{
    const DaneKonfiguracji &dane = ogolneInfo->daneKonfiguracji();
    const PolecenieWsk polecenie(new CZapodajIleOkno(dane.ile, dane.okno));
    // For the register: the limit's fields this write changes, settled when the device answers.
    if (const auto &nadajnik = obslugaProfilu->konfiguracjaNadajnika())
        obslugaRejestru->sledzZapis(polecenie, CObslugaRejestru::polaLimitu(dane, *nadajnik));
    polecenie->poRozstrzygnieciu(
        this, [this, ile = dane.ile, okno = dane.okno](const PolecenieWsk &, Rozstrzygniecie jak) {
            if (jak == RPotwierdzone)
                obslugaProfilu->rekord()->potwierdzonoLimit(ile, okno);
        });
    if (gdaka->czyPolaczony())
        zapisWToku->sledz({polecenie});
    wyslijAkcje(tr("Zapis ILE/OKNO"), QVector<PolecenieWsk>{polecenie});
}

// All 23 commands or none: the panel refuses a recipient whose texts would
// break their frames and says why. The write ends with one line saying how
// much of it the transmitter confirmed.
void MainWindow::zapiszAdresata()
{
    operatorLogu->zwolnijPrzyczyne();
    const QVector<PolecenieWsk> polecenia = ogolneInfo->zbudujZapisAdresata();
    if (polecenia.isEmpty() || !gdaka->sprawdzPolaczenie(polecenia))
        return;
    const int k = ogolneInfo->wybranyAdresat();
    const DaneAdresata zapisany = ogolneInfo->daneKonfiguracji().adresaci[k];
    // A number cut short is most likely a typo; the user may still mean it.
    if (const QString uwaga = ogolneInfo->ostrzezenieNumeru(k); !uwaga.isEmpty() && !czyMimoTo(uwaga))
        return;
    pasekZaglady->dopodajTransakcji(polecenia.size());
    // For the register: this recipient's fields that differ from the last read.
    const auto &nadajnik = obslugaProfilu->konfiguracjaNadajnika();
    const QVector<RoznicaPola> zamierzone =
        nadajnik ? CObslugaRejestru::polaAdresata(ogolneInfo->daneKonfiguracji(), *nadajnik, k)
                 : QVector<RoznicaPola>();
    zapisWToku->sledz(polecenia);
    auto *seria = new CSeriaPolecen(gdaka, this);
    connect(seria, &CSeriaPolecen::potwierdzono, seria, [this, k, zapisany](int pozycja) {
        obslugaProfilu->rekord()->potwierdzonoAdresata(k, zapisany, pozycja);
    });
    connect(seria, &CSeriaPolecen::zakonczono, seria,
            [this, seria, zamierzone](const QString &linia, bool komplet) {
                if (komplet)
                    loguj(linia);
                else
                    operatorLogu->cpnijPrzyczyne(linia);
                obslugaRejestru->zapisanoAdresata(zamierzone, komplet, linia);
                seria->deleteLater();
            });
    seria->uruchom(tr("adresata %1").arg(k + 1), polecenia);
}

bool MainWindow::czyMimoTo(const QString &uwaga)
{
    QMessageBox pytanie(QMessageBox::Warning, tr("Zapis adresata"), uwaga, QMessageBox::Yes | QMessageBox::No,
                        this);
    pytanie.setInformativeText(tr("Zapisać mimo to?"));
    pytanie.setDefaultButton(QMessageBox::No);
    const bool tak = pytanie.exec() == QMessageBox::Yes;
    if (!tak)
        loguj(tr("Nie zapisano: %1").arg(uwaga));
    return tak;
}

void MainWindow::odczytajKonfiguracje()
{
    const QVector<PolecenieWsk> polecenia{PolecenieWsk(new CdawajKonfig),
                                          PolecenieWsk(new CDawajKodyZdarzen)};
    // The refusal's own line first; the panel's going back ends the log.
    for (const PolecenieWsk &p : polecenia)
        zglaszajLos(p, tr("Odczyt konfiguracji"));
    if (gdaka->czyPolaczony())
        zacznijOdczyt(polecenia);
    wyslij(polecenia);
}

void MainWindow::ustawNumer(int adresat, const QString &nr)
{
    ogolneInfo->ustawNumerAdresata(adresat, nr);
}

void MainWindow::ustawAktywnosc(int adresat, bool bb)
{
    ogolneInfo->ustawAktywnoscAdresata(adresat, bb);
}

void MainWindow::odczytajSmsy()
{
    wyslijAkcje(tr("Odczyt SMSów"), new C_AT_CMGL);
}

void MainWindow::odczytajWersje()
{
    wyslijAkcje(tr("Odczyt wersji"), new CDawajWersjeSkryptu(KRWersjaNaZadanie));
}

void MainWindow::sprawdzKarteSim()
{
    wyslijAkcje(tr("Sprawdzenie karty SIM"), new CDawajCPIN(QString(), QString(), false));
}

void MainWindow::wpiszPin()
{
    const QString pin = inne->dawajPolePIN()->text();
    if (zgoda(KontrolaRamki::sprawdzTelefon(pin, tr("PIN"))))
        wyslijAkcje(tr("Wpisanie PIN"), new CDawajCPIN(pin, QString(), true));
}

void MainWindow::zmienPin()
{
    const QString pin = inne->dawajPolePIN()->text();
    const QString puk = inne->dawajPolePUK()->text();
    if (zgoda(KontrolaRamki::sprawdzTelefon(pin, tr("PIN"))) &&
        zgoda(KontrolaRamki::sprawdzTelefon(puk, tr("PUK")))) {
        const PolecenieWsk zmiana(new CDawajCPIN(pin, puk, true));
        obslugaRejestru->sledzUstawienie(
            zmiana, CWizytaPolaczenia::ustawienie(CWizytaPolaczenia::Pin, pin, false, {}));
        wyslijAkcje(tr("Zmiana PIN"), {zmiana});
    }
}

// A number the selector has no entry for (also a negative one) is reported
// and leaves the selector as it is.
void MainWindow::zmienJezykSms(int ozor)
{
    QComboBox *ozory = inne->dawajKomboBoxOzorow();
    if (ozor >= 0 && ozor < ozory->count())
        ozory->setCurrentIndex(ozor);
    else
        loguj(tr("Błąd - język SMS nieznany (%1)").arg(ozor));
}

void MainWindow::wyslijJezykSms()
{
    // Without the transmitter's list the selector names no language.
    if (!inne->czyJezykZListy()) {
        loguj(tr("Nie zmieniono języka SMS: najpierw odczytaj dostępne języki."));
        return;
    }
    const PolecenieWsk zmiana(new C_Zmien_Jezyk_SMS(inne->dawajKomboBoxOzorow()->currentIndex()));
    obslugaRejestru->sledzUstawienie(
        zmiana, CWizytaPolaczenia::ustawienie(CWizytaPolaczenia::JezykSms,
                                              inne->dawajKomboBoxOzorow()->currentText(), false, {}));
    wyslijAkcje(tr("Zmiana języka SMS"), {zmiana});
}

void MainWindow::wypiszJezyki()
{
    wyslijAkcje(tr("Odczyt języków SMS"), new C_Wypisz_Jezyki);
}

void MainWindow::wpiszHasloDostepu()
{
    loguj(tr("Sprawdzanie hasła dostępu..."));
    rnijHasloDeotepu(true);
    if (!ogolneInfo->daneKonfiguracji().wOgolePytajOHaslo)
        dostep->poleHasla()->clear();
}

void MainWindow::odlaczDostep()
{
    loguj(tr("Sprawdzanie hasła..."));
    rnijHasloDeotepu(false);
    dostep->poleNowegoHasla()->clear();
    dostep->poleStaregoHasla()->clear();
}

void MainWindow::zmienHaslo()
{
    const QString stare = dostep->poleStaregoHasla()->text();
    const QString nowe = dostep->poleNowegoHasla()->text();
    if (zgoda(KontrolaRamki::sprawdzHaslo(stare, tr("Stare hasło"))) &&
        zgoda(KontrolaRamki::sprawdzHaslo(nowe, tr("Nowe hasło")))) {
        const PolecenieWsk zmiana(new C_ZmienHaslo(stare, nowe));
        obslugaRejestru->sledzUstawienie(
            zmiana, CWizytaPolaczenia::ustawienie(CWizytaPolaczenia::HasloDostepu, nowe, false, {}));
        // A refusal (a wrong old password) is not delivered: its line is the
        // command's own "not changed" result, with the device's words.
        zmiana->poRozstrzygnieciu(this, [this](const PolecenieWsk &p, Rozstrzygniecie jak) {
            if (jak == ROdrzucone)
                loguj(tr("%1 Odpowiedź transmitera: %2")
                          .arg(p->dawajWyniki({}).value(0).komunikat,
                               ZnaczenieBledu::slowaUrzadzenia(p->odmowa)));
            else if (jak == RBezOdpowiedzi)
                loguj(ZnaczenieBledu::liniaAkcji(tr("Zmiana hasła"), *p, jak));
        });
        wyslij(QVector<PolecenieWsk>{zmiana});
    }
}

void MainWindow::ustawTrybKonfiguracji(bool stan)
{
    trybKonfiguracji = stan;
    gdaka->trybKonfiguracji = stan;
}

void MainWindow::zapiszAutokonekt(bool b)
{
    overmind->ustawAutokonekt(b);
    ustawienia->setValue(KluczUstawien::autokonekt(), b);
    ustawienia->sync();
    if (ustawienia->status() != QSettings::NoError)
        ustawieniaZapisywalne = false;
    if (!ustawieniaZapisywalne)
        loguj(ostrzezenieUstawien());
}

// The command never reached the device; it shows without its secrets.
void MainWindow::bladZapisuDoPortu(PolecenieWsk polecenie)
{
    loguj(tr("Błąd zapisu do portu szeregowego - polecenie niewysłane: %1")
              .arg(CGdaka::opisPolecen({polecenie})));
}
