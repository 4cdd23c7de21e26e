// Ways out of the states an installer could get stuck in: a transmitter
// application that does not answer the access password, a refused password,
// a read cut short by a lost port, and the configuration deleted by the
// transmitter application's switch-off or factory reset. Each one says what
// happened and leaves the window where the next step works.
#include "mainwindow.h"

#include "cobslugarejestru.h"
#include "cwizytapolaczenia.h"

#include "c_operatorlogu.h"
#include "cdostep.h"
#include "cgdaka.h"
#include "cinne.h"
#include "cobslugaprofilu.h"
#include "cogolneinfomk2.h"
#include "covermind.h"
#include "cpasekzaglady.h"
#include "ctimerdostepu.h"
#include "konfiguracjapolaczenia.h"
#include "znaczeniebledu.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTabWidget>

namespace
{
bool usuwaKonfiguracje(const PolecenieWsk &p)
{
    return p->rozkaz == QByteArrayLiteral("AT#DSCRIPT=\"config.txt\"\r");
}
} // namespace

// The connection sequence's access password: unanswered while the sequence
// waits for it, the application is most likely stopped; refused, the field
// to type it in comes forward.
void MainWindow::sledzHasloPolaczenia(const PolecenieWsk &haslo)
{
    haslo->poRozstrzygnieciu(this, [this](const PolecenieWsk &, Rozstrzygniecie jak) {
        if (jak == RBezOdpowiedzi && overmind->dawajStan() == SPWpisywanieHasla)
            aplikacjaNieOdpowiada();
        else if (jak == ROdrzucone)
            pokazPoleHasla();
    });
}

// The password typed again while connected: the device's refusal (or its
// silence) is delivered to no one, so it is said here as at connection time,
// with the field forward; the connection and any access it had stay.
void MainWindow::sledzHasloPonowne(const PolecenieWsk &haslo)
{
    haslo->poRozstrzygnieciu(this, [this](const PolecenieWsk &p, Rozstrzygniecie jak) {
        // A command dropped unsent has its line from the drop already.
        if (jak == RPotwierdzone || jak == RNiewyslane)
            return;
        if (jak == ROdrzucone) {
            // The command's own refusal, the line a connection attempt gets.
            loguj(p->dawajWyniki({}).value(0).komunikat);
            etykietaStanu->setText(tr("Hasło nieprawidłowe"));
        } else {
            loguj(ZnaczenieBledu::liniaAkcji(tr("Hasło dostępu"), *p, jak));
        }
        pokazPoleHasla();
    });
}

// An application started from outside configuration mode grants none yet:
// no countdown runs for it, and the user is told the next step.
void MainWindow::aplikacjaUruchomiona()
{
    timerDostepu->zatrzymaj();
    loguj(tr("Aplikacja transmitera uruchomiona. Tryb konfiguracji jest wyłączony: wpisz hasło dostępu na "
             "karcie \"Dostęp do konfiguracji\" i naciśnij \"Wpisz hasło dostępu\"."));
    pokazPoleHasla();
}

// The switch-off's or reset's batch: once its last command has been settled,
// a deletion of the configuration the transmitter confirmed is said in words.
void MainWindow::sledzUsuwanieKonfiguracji(const QVector<PolecenieWsk> &polecenia)
{
    const quint64 seria = ++numerUsuwania;
    konfiguracjaUsunieta = false;
    bool usuwa = false;
    for (const PolecenieWsk &p : polecenia) {
        if (!usuwaKonfiguracje(p))
            continue;
        usuwa = true;
        // The tool's own wipe, in the visit: the next one then finds the
        // factory state expected, not a change made behind its back.
        obslugaRejestru->sledzUstawienie(p, CWizytaPolaczenia::usuniecieKonfiguracji(false, QString()));
        p->poRozstrzygnieciu(this, [this, seria](const PolecenieWsk &, Rozstrzygniecie jak) {
            if (seria != numerUsuwania || jak != RPotwierdzone)
                return;
            konfiguracjaUsunieta = true;
            // The panels show what the transmitter now holds, not the old
            // values greyed out.
            ogolneInfo->ustawDane(DaneKonfiguracji());
            // Nothing read before it holds any more: a profile saved now must
            // not bring the deleted configuration back.
            obslugaProfilu->rekord()->zapomnij();
        });
    }
    if (!usuwa || polecenia.isEmpty())
        return;
    polecenia.last()->poRozstrzygnieciu(this, [this, seria](const PolecenieWsk &, Rozstrzygniecie) {
        if (seria != numerUsuwania)
            return;
        if (konfiguracjaUsunieta)
            loguj(tr("Konfiguracja transmitera usunięta, a z nią hasło dostępu: obowiązuje hasło fabryczne. "
                     "Aplikacja transmitera jest zatrzymana i nie wysyła SMSów; uruchom ją przyciskiem "
                     "\"Uruchom aplikację\" na karcie \"Inne\" (nie wymaga hasła dostępu)."));
        konfiguracjaUsunieta = false;
    });
}

// The modem answered but the application behind it did not: most likely it
// is stopped. The port stays open, so "Uruchom aplikację" (a modem command,
// no access password) works, and the password can be sent again after it.
void MainWindow::aplikacjaNieOdpowiada()
{
    etykietaStanu->setText(tr("Aplikacja transmitera nie odpowiada"));
    loguj(tr("Aplikacja transmitera nie odpowiada na hasło dostępu - może być zatrzymana. Uruchom ją "
             "przyciskiem \"Uruchom aplikację\" na karcie \"Inne\" (nie wymaga hasła dostępu), potem wpisz "
             "hasło na karcie \"Dostęp do konfiguracji\"."));
    zakladki->setCurrentWidget(inne);
}

// Where the password goes, with the cursor in it.
void MainWindow::pokazPoleHasla()
{
    zakladki->setCurrentWidget(dostep);
    dostep->poleHasla()->setFocus(Qt::OtherFocusReason);
}

// A read cut short (a command refused, unanswered or never sent) puts the
// panel back, once; a newer read makes an older one's outcomes stale.
void MainWindow::zacznijOdczyt(const QVector<PolecenieWsk> &polecenia)
{
    przedOdczytem = ogolneInfo->daneKonfiguracji();
    const quint64 ten = ++numerOdczytu;
    for (const PolecenieWsk &p : polecenia)
        p->poRozstrzygnieciu(this, [this, ten](const PolecenieWsk &, Rozstrzygniecie jak) {
            if (ten != numerOdczytu || jak == RPotwierdzone)
                return;
            ++numerOdczytu;
            odczytPrzerwany();
        });
}

// Half a read would pass for the transmitter's configuration: the panel goes
// back to what it showed before the read started.
void MainWindow::odczytPrzerwany()
{
    ogolneInfo->ustawDane(przedOdczytem);
    ogolneInfo->zapomnijKonfiguracjeNadajnika();
    operatorLogu->cpnijPrzyczyne(
        tr("Odczyt konfiguracji przerwany - panel pokazuje dane sprzed odczytu, nie konfigurację "
           "transmitera."));
}

// Nothing of the lost connection stays on screen as if it were alive.
void MainWindow::wyczyscPoUtracie()
{
    pasekZaglady->pasekIdle();
    pasekSygnalu->setValue(0);
    etykietaSygnalu->setText(tr("Jakość sygnału: ?"));
    timerDostepu->zabijTimer(true);
}
