// Control of the transmitter application (the modem's script): start, enable
// and disable its start at power-up, switch it off, and the factory reset.
// Switching off and the reset stop the application first and touch its files
// only after a delay, when it has really stopped.
#include "mainwindow.h"

#include "cgdaka.h"
#include "cpasekzaglady.h"
#include "kontrolaramki.h"
#include "skryptyaplikacji.h"

#include <QTimer>

void MainWindow::uruchomAplikacje()
{
    wyslij(SkryptyAplikacji::uruchom());
}

void MainWindow::aktywujAplikacje()
{
    ustawAutostart(true);
}

void MainWindow::dezaktywujAplikacje()
{
    ustawAutostart(false);
}

// The script the modem starts at power-up is changed only with its files
// unlocked by the stored password, and locked again right after.
void MainWindow::ustawAutostart(bool wlaczony)
{
    const QString haslo = hasloPrzezRekord();
    if (!zgoda(KontrolaRamki::sprawdzHaslo(haslo, tr("Hasło dostępu"))))
        return;
    wyslij(SkryptyAplikacji::autostart(wlaczony, haslo));
}

void MainWindow::wylaczAplikacje()
{
    zatrzymajIPozniej(7, &SkryptyAplikacji::wylaczenie);
}

void MainWindow::przywrocFabryczne()
{
    zatrzymajIPozniej(9, &SkryptyAplikacji::fabryczne);
}

// The password is the record's as it stands at the click; the whole batch
// (ile commands) is announced with the first one.
void MainWindow::zatrzymajIPozniej(int ile, std::function<QVector<PolecenieWsk>(const QString &)> budowa)
{
    const QString haslo = hasloRekordu();
    if (!zgoda(KontrolaRamki::sprawdzHaslo(haslo, tr("Hasło dostępu"))))
        return;
    const PolecenieWsk stop = SkryptyAplikacji::zatrzymaj();
    if (!gdaka->sprawdzPolaczenie({stop}))
        return;
    pasekZaglady->dopodajTransakcji(ile);
    gdaka->pognaj(stop);
    pozniej([haslo, budowa] { return budowa(haslo); });
}

// The batch belongs to the connection it was started on. Once that has ended
// (a disconnect, a lost port, even a new connection since) it is dropped: it
// deletes files and could reach another transmitter than the one meant.
void MainWindow::pozniej(std::function<QVector<PolecenieWsk>()> budowa)
{
    const quint64 polaczenie = gdaka->numerPolaczenia();
    QTimer::singleShot(opoznienieSkryptowMs, this, [this, budowa, polaczenie] {
        const QVector<PolecenieWsk> polecenia = budowa();
        if (polaczenie == 0 || gdaka->numerPolaczenia() != polaczenie) {
            loguj(tr("Połączenie zakończone przed upływem opóźnienia - nie wysłano: %1")
                      .arg(CGdaka::opisPolecen(polecenia)));
            return;
        }
        for (const PolecenieWsk &p : polecenia)
            gdaka->pognaj(p);
    });
}
