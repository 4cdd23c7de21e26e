// The site register, apart from the numbered wiring: the handler hears the
// profile handler's reads and writes, the controller's result items, the
// report handler's reports and the end of the connection.
#include "mainwindow.h"

#include "c_operatorlogu.h"
#include "cgdaka.h"
#include "chistoriasygnalu.h"
#include "cinne.h"
#include "ckrokipolaczenia.h"
#include "cobslugaprofilu.h"
#include "cobslugaraportu.h"
#include "cobslugarejestru.h"
#include "cogolneinfomk2.h"
#include "coknorejestru.h"
#include "covermind.h"
#include "rejestratorwizyt.h"
#include "watekrejestru.h"

#include <QAction>
#include <QPushButton>

void MainWindow::polaczRejestr()
{
    obslugaRejestru = new CObslugaRejestru(
        inne, obslugaRaportu, historiaSygnalu.get(), ustawienia.get(),
        [this](const QVector<PolecenieWsk> &p) { wyslij(p); }, this);
    connect(krokiPolaczenia, &CKrokiPolaczenia::portOtwarty, obslugaRejestru,
            [this](const RSInit &init) { obslugaRejestru->otwartoPort(init.nazwaPortu); });
    connect(obslugaProfilu, &CObslugaProfilu::odczytanoKonfiguracje, obslugaRejestru,
            &CObslugaRejestru::odczytano);
    connect(obslugaProfilu, &CObslugaProfilu::zapisanoRoznice, obslugaRejestru,
            &CObslugaRejestru::zapisanoRoznice);
    connect(obslugaRaportu, &CObslugaRaportu::utworzono, obslugaRejestru, &CObslugaRejestru::utworzonoRaport);
    connect(overmind, &COvermind::przekazanoWynik, obslugaRejestru, &CObslugaRejestru::odebranoWynik);
    connect(gdaka, &CGdaka::rozstrzygnieto, obslugaRejestru, &CObslugaRejestru::rozstrzygnieto);
    connect(gdaka, &CGdaka::utraconoPort, obslugaRejestru, &CObslugaRejestru::przerwij);
    connect(overmind, &COvermind::zamknijPortGdaki, obslugaRejestru, &CObslugaRejestru::przerwij);
    connect(obslugaRejestru, &CObslugaRejestru::cpnijWDobryLog, operatorLogu,
            &C_OperatorLogu::cpnijInformacje);
    connect(inne->dawajGuzikDryfu(), &QPushButton::clicked, obslugaRejestru,
            [this] { obslugaRejestru->pokazDryf(this); });
    QAction *akcja = ogolneInfo->dawajAkcjeRejestru();
    connect(akcja, &QAction::triggered, akcja, [this] { pokazOknoRejestru(); });
}

void MainWindow::pokazOknoRejestru()
{
    if (!oknoRejestru) {
        WatekRejestru *watek = obslugaRejestru->watekRejestru();
        if (!watek) {
            operatorLogu->cpnijInformacje(obslugaRejestru->bladUstawienia());
            return;
        }
        oknoRejestru = new COknoRejestru(watek, this);
        oknoRejestru->folderZapisu.ustawUstawienia(ustawienia.get());
        // A visit recorded while the window is open shows up in it.
        if (RejestratorWizyt *rejestrator = obslugaRejestru->rejestrator())
            connect(rejestrator, &RejestratorWizyt::zapisano, oknoRejestru, [this] {
                if (oknoRejestru->isVisible())
                    oknoRejestru->odswiez();
            });
        connect(oknoRejestru, &COknoRejestru::wczytajJakoProfil, obslugaProfilu,
                &CObslugaProfilu::wczytajDokument);
    }
    // Asked on every opening: a register that could not be reached the last
    // time is tried again.
    oknoRejestru->odswiez();
    oknoRejestru->show();
    oknoRejestru->raise();
}
