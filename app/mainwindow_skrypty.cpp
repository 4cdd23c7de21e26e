// Control of the transmitter application (the modem's script): start, enable
// and disable its start at power-up, switch it off, and the factory reset.
// Switching off and the reset stop the application first and touch its files
// only after a delay, when it has really stopped.
#include "mainwindow.h"

#include "cgdaka.h"
#include "cpasekzaglady.h"
#include "cpotwierdzenie.h"
#include "ctimerdostepu.h"
#include "kontrolaramki.h"
#include "skryptyaplikacji.h"

#include <QTimer>

void MainWindow::uruchomAplikacje()
{
    const QVector<PolecenieWsk> polecenia = SkryptyAplikacji::uruchom();
    // Started from outside configuration mode (stopped, or silent at the
    // connection), the application needs the password next.
    polecenia.last()->poRozstrzygnieciu(this, [this](const PolecenieWsk &, Rozstrzygniecie jak) {
        if (jak == RPotwierdzone && !trybKonfiguracji)
            aplikacjaUruchomiona();
    });
    wyslijAkcje(tr("Uruchomienie aplikacji"), polecenia);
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
    wyslijAkcje(wlaczony ? tr("Aktywacja aplikacji") : tr("Dezaktywacja aplikacji"),
                SkryptyAplikacji::autostart(wlaczony, haslo));
}

// Both delete the application's configuration files, so both say what goes.
QString MainWindow::tekstUtratyKonfiguracji()
{
    return tr("Aplikacja transmitera zostanie zatrzymana i nie uruchomi się sama po zasileniu, a jej "
              "konfiguracja zostanie usunięta: numery, aktywność, filtry zdarzeń i teksty SMS wszystkich "
              "pięciu adresatów oraz limit SMSów, a także hasło dostępu: po ponownym uruchomieniu aplikacji "
              "obowiązuje hasło fabryczne. Do ponownego uruchomienia i skonfigurowania aplikacji transmiter "
              "nie wyśle żadnego SMSa. Tej operacji nie można cofnąć.");
}

void MainWindow::wylaczAplikacje()
{
    zatrzymajIPozniej(7, &SkryptyAplikacji::wylaczenie, tr("Wyłącz aplikację"),
                      tr("Wyłączyć aplikację transmitera?"));
}

void MainWindow::przywrocFabryczne()
{
    zatrzymajIPozniej(9, &SkryptyAplikacji::fabryczne, tr("Przywróć ustawienia fabryczne"),
                      tr("Wyłączyć aplikację transmitera i przywrócić ustawienia fabryczne?"));
}

// The password is the record's as it stands at the click; the whole batch
// (ile commands) is announced with the first one. The question comes only
// when the batch could be sent at all, and its default is to send nothing.
void MainWindow::zatrzymajIPozniej(int ile, std::function<QVector<PolecenieWsk>(const QString &)> budowa,
                                   const QString &tytul, const QString &pytanie)
{
    const QString haslo = hasloRekordu();
    if (!zgoda(KontrolaRamki::sprawdzHaslo(haslo, tr("Hasło dostępu"))))
        return;
    const PolecenieWsk stop = SkryptyAplikacji::zatrzymaj();
    if (!gdaka->sprawdzPolaczenie({stop}))
        return;
    if (!CPotwierdzenie::zapytaj(this, tytul, pytanie + QStringLiteral("\n\n") + tekstUtratyKonfiguracji(),
                                 tytul))
        return;
    // The answer may come after the connection has ended.
    if (!gdaka->sprawdzPolaczenie({stop}))
        return;
    pasekZaglady->dopodajTransakcji(ile);
    zglaszajLos(stop, tytul);
    // The stopped application holds no configuration mode: its countdown ends
    // here, without the farewell an expired access sends.
    stop->poRozstrzygnieciu(this, [this](const PolecenieWsk &, Rozstrzygniecie jak) {
        if (jak != RPotwierdzone)
            return;
        ustawTrybKonfiguracji(false);
        timerDostepu->zatrzymaj();
    });
    gdaka->pognaj(stop);
    pozniej([this, haslo, budowa, tytul] {
        const QVector<PolecenieWsk> polecenia = budowa(haslo);
        for (const PolecenieWsk &p : polecenia)
            zglaszajLos(p, tytul);
        sledzUsuwanieKonfiguracji(polecenia);
        return polecenia;
    });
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
