// The settings file seen from the window: the start-up read, the save of
// every widget's value, and the language switch that restarts the program.
#include "mainwindow.h"

#include "c_operatorlogu.h"
#include "cdostep.h"
#include "cgdaka.h"
#include "cinne.h"
#include "ciosmsy.h"
#include "cogolneinfomk2.h"
#include "covermind.h"
#include "cpotwierdzenie.h"
#include "ctemplog.h"
#include "custokno.h"
#include "danewustawieniach.h"
#include "kluczeustawien.h"
#include "odczytstartowy.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSettings>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>

DaneKonfiguracji MainWindow::odczytajUstawieniaStartowe()
{
    const QScreen *ekran = QGuiApplication::primaryScreen();
    const QRect s = ekran ? ekran->geometry() : QRect();
    const QRect d = ekran ? ekran->virtualGeometry() : QRect();
    return OdczytStartowy::wykonaj(*ustawienia, argumenty, s, d, geometry(), frameGeometry());
}

bool MainWindow::zapiszUstawienia()
{
    QSettings &u = *ustawienia;
    u.setValue(KluczUstawien::zakladka(), zakladki->currentIndex());
    u.setValue(KluczUstawien::jezyk(), wyborJezyka->currentIndex());
    u.setValue(KluczUstawien::pozycjaLogu(), tempLog->pos());
    u.setValue(KluczUstawien::pozycjaDialoguPortu(), ustOkno->pos());
    u.setValue(KluczUstawien::pozycjaOkna(), pos());
    u.setValue(KluczUstawien::ramkaOkna(), frameGeometry());
    u.setValue(KluczUstawien::ramkaLogu(), tempLog->frameGeometry());
    u.setValue(KluczUstawien::widocznyDialogPortu(), ustOkno->isVisible());
    u.setValue(KluczUstawien::widocznyLog(), tempLog->widoczne);

    u.setValue(KluczUstawien::autokonekt(), autolaczenie->isChecked());
    u.setValue(KluczUstawien::pamietajOpcjePortu(), ustOkno->czekBoxUstawien->isChecked());
    const int wiersz = ustOkno->tabelaPortow->currentRow();
    if (wiersz >= 0 && ustOkno->tabelaPortow->item(wiersz, 0))
        u.setValue(KluczUstawien::ostatniPort(), ustOkno->tabelaPortow->item(wiersz, 0)->text());

    DaneKonfiguracji dane = ogolneInfo->daneKonfiguracji();
    dane.listaNR = ogolneInfo->wybranyAdresat();
    // The record's password is one of the remembered ones, kept with the others.
    DaneWUstawieniach::zapisz(u, dane, false);
    u.setValue(QStringLiteral("dane/stanOvie"), int(overmind->dawajStan()));
    zapiszZapamietaneHasla();

    u.setValue(KluczUstawien::numerSms(), operacjeSms->dawajPoleNumeru()->text());
    u.setValue(KluczUstawien::trescSms(), operacjeSms->dawajTrescWysylana()->toPlainText());
    u.setValue(QStringLiteral("iosmsy/licznosc_odebrane"), operacjeSms->liczbaOdebranych());
    u.setValue(QStringLiteral("iosmsy/calystr"), operacjeSms->ostatniRekord());

    const QComboBox *ozory = inne->dawajKomboBoxOzorow();
    u.setValue(QStringLiteral("dane/JezykiKStan"), ozory->currentIndex());
    u.setValue(QStringLiteral("dane/JezykiKIle"), ozory->count());
    for (int i = 0; i < ozory->count(); ++i)
        u.setValue(QStringLiteral("dane/JezykiStr%1").arg(i), ozory->itemText(i));

    u.sync();
    if (u.status() != QSettings::NoError)
        ustawieniaZapisywalne = false;
    if (!ustawieniaZapisywalne) {
        qWarning().noquote() << ostrzezenieUstawien();
        loguj(ostrzezenieUstawien());
        return false;
    }
    return true;
}

// The new copy restores what is saved here. When the file cannot be written
// the restart would drop the user's edits, so this copy stays and says why.
// Whenever this copy stays, it stays in its language: the selector and the
// stored index go back to it, so neither names a language not in use.
// The switch restarts the program: asked first while connected, since the
// restart ends the connection and forgets a password not remembered.
void MainWindow::zmienJezykAplikacji(int indeks)
{
    if (gdaka->czyPolaczony()) {
        QString tresc = tr("Zmienić język programu teraz?\n\nProgram uruchomi się ponownie, a połączenie z "
                           "transmiterem zostanie zakończone.");
        if (!dostep->boxZapamietajHaslo()->isChecked())
            tresc += QLatin1Char(' ') + tr("Wpisane hasło dostępu nie zostanie zapamiętane.");
        if (!CPotwierdzenie::zapytaj(this, tr("Zmiana języka"), tresc, tr("Zmień język"))) {
            przywrocWyborJezyka();
            return;
        }
    }
    if (!zapiszUstawienia()) {
        loguj(tr("Nie zmieniono języka: nie można zapisać pliku ustawień %1.").arg(ustawienia->fileName()));
        przywrocWyborJezyka();
        return;
    }
    // The new copy opens the port at once when it connects by itself: it
    // starts only after this one has said goodbye and let the port go.
    switch (pozegnajPrzedWyjsciem([this, indeks] { uruchomWJezyku(indeks); })) {
    case WyjscieTeraz:
        uruchomWJezyku(indeks);
        break;
    case WyjscieOdmowa:
        przywrocWyborJezyka();
        break;
    case WyjscieCzeka:
        break;
    }
}

void MainWindow::uruchomWJezyku(int indeks)
{
    if (!restart.wJezyku(indeks)) {
        loguj(tr("Nie zmieniono języka: nie można uruchomić programu ponownie."));
        przywrocWyborJezyka();
    }
}

void MainWindow::przywrocWyborJezyka()
{
    const QSignalBlocker blokada(wyborJezyka);
    wyborJezyka->setCurrentIndex(jezykWUzyciu);
    ustawienia->setValue(KluczUstawien::jezyk(), jezykWUzyciu);
    ustawienia->sync();
}
