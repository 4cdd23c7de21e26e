// Assembly steps of the constructor that create the parts around the frame:
// the port dialog, the progress bar, the four panels, the traffic window and
// its shortcut.
#include "mainwindow.h"

#include "cdostep.h"
#include "cinne.h"
#include "ciosmsy.h"
#include "cogolneinfomk2.h"
#include "cpasekzaglady.h"
#include "ctemplog.h"
#include "custokno.h"
#include "kluczeustawien.h"

#include <QKeySequence>
#include <QSettings>
#include <QShortcut>
#include <QTabWidget>

void MainWindow::zbudujUstOkno()
{
    ustOkno = new CUstOkno(ustawienia.get(), this);
    if (ustawienia->value(KluczUstawien::widocznyDialogPortu()).toBool())
        ustOkno->ukaz();
    ustOkno->move(ustawienia->value(KluczUstawien::pozycjaDialoguPortu()).toPoint());
}

void MainWindow::zbudujPasekZaglady()
{
    pasekZaglady = new CPasekZaglady(this);
    pasekZaglady->setObjectName(QStringLiteral("pasekZaglady"));
    pasekZaglady->setToolTip(tr("Wskaźnik postępu transakcji"));
    stylPaskaZaglady = pasekZaglady->styleSheet();
}

void MainWindow::zbudujPanele(const DaneKonfiguracji &dane)
{
    ogolneInfo = new COgolneInfoMk2(dane);
    zakladki->addTab(ogolneInfo, tr("Główne ustawienia"));
    operacjeSms = new CIOsmsy(ustawienia.get());
    zakladki->addTab(operacjeSms, tr("Operacje SMS"));
    inne = new CInne(ustawienia.get());
    zakladki->addTab(inne, tr("Inne"));
    dostep = new CDostep(ustawienia.get());
    zakladki->addTab(dostep, tr("Dostęp do konfiguracji"));
    zakladki->setCurrentIndex(ustawienia->value(KluczUstawien::zakladka()).toInt());
}

// The traffic window is a service tool: it always starts hidden, whatever
// the file says about its last state; only its place is restored.
void MainWindow::zbudujTempLog()
{
    tempLog = new CTempLog(this);
    tempLog->hide();
    tempLog->setGeometry(ustawienia->value(KluczUstawien::ramkaLogu()).toRect());
    tempLog->move(ustawienia->value(KluczUstawien::pozycjaLogu()).toPoint());
    tempLog->folderZapisu.ustawUstawienia(ustawienia.get());
}

void MainWindow::zbudujSkrotLogu()
{
    skrotLogu = new QShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_BracketLeft), this);
    skrotLogu->setContext(Qt::WindowShortcut);
}
