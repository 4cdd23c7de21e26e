// The "Raport…" button of the "Inne" tab, apart from the numbered wiring: the
// handler hears the controller's result items, how its own reads ended and
// the end of the connection.
#include "mainwindow.h"

#include "c_operatorlogu.h"
#include "cgdaka.h"
#include "cinne.h"
#include "cobslugaraportu.h"
#include "covermind.h"

#include <QLineEdit>
#include <QPushButton>

void MainWindow::polaczRaport()
{
    obslugaRaportu = new CObslugaRaportu(
        gdaka, obslugaProfilu, historiaSygnalu.get(), ustawienia.get(),
        jezykWUzyciu == 1 ? QStringLiteral("en") : QStringLiteral("pl"),
        [this](const QVector<PolecenieWsk> &p) { wyslij(p); }, this);
    obslugaRaportu->obiektPolaczenia = [this] { return inne->dawajPoleObiektu()->text(); };
    connect(inne->dawajGuzikRaport(), &QPushButton::clicked, obslugaRaportu, &CObslugaRaportu::zacznij);
    connect(overmind, &COvermind::przekazanoWynik, obslugaRaportu, &CObslugaRaportu::odebranoWynik);
    connect(gdaka, &CGdaka::utraconoPort, obslugaRaportu, &CObslugaRaportu::przerwij);
    connect(overmind, &COvermind::zamknijPortGdaki, obslugaRaportu, &CObslugaRaportu::przerwij);
    connect(obslugaRaportu, &CObslugaRaportu::cpnijWDobryLog, operatorLogu, &C_OperatorLogu::cpnijInformacje);
}
