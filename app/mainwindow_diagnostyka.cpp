// Field aids kept apart from the numbered wiring: the signal graph fed by
// every answered signal poll, and the connection log files fed by every line
// of the traffic window.
#include "mainwindow.h"

#include "c_operatorlogu.h"
#include "cdziennikpolaczen.h"
#include "cgdaka.h"
#include "chistoriasygnalu.h"
#include "ckrokipolaczenia.h"
#include "covermind.h"
#include "ctemplog.h"
#include "cwykressygnalu.h"
#include "lapaczklikniec.h"

#include <QDateTime>
#include <QLabel>
#include <QProgressBar>

void MainWindow::zbudujDiagnostyke()
{
    dziennikPolaczen = new CDziennikPolaczen(this);
    tempLog->folderLogow = dziennikPolaczen->folder();
    historiaSygnalu = std::make_unique<CHistoriaSygnalu>();
    wykresSygnalu = new CWykresSygnalu(historiaSygnalu.get(), this);
    wykresSygnalu->hide();
    wykresSygnalu->folderZapisu.ustawUstawienia(ustawienia.get());
    lapaczSygnalu = new LapaczKlikniec(this);
    lapaczSygnalu->obserwuj(etykietaSygnalu);
    lapaczSygnalu->obserwuj(pasekSygnalu);
    const QString podpowiedz = tr("Kliknij: wykres sygnału z ostatnich 10 minut");
    etykietaSygnalu->setToolTip(podpowiedz);
    pasekSygnalu->setToolTip(pasekSygnalu->toolTip() + QLatin1Char('\n') + podpowiedz);
}

void MainWindow::polaczDiagnostyke()
{
    connect(tempLog, &CTempLog::nowyWpis, dziennikPolaczen, &CDziennikPolaczen::zapisz);
    // The status log's lines go to the connection log as notes: what the user
    // was told (a lost port, a cut write) is what support reads later.
    connect(operatorLogu, &C_OperatorLogu::zapisano, dziennikPolaczen,
            [this](const QString &tekst) { dziennikPolaczen->zapisz(WpisRuchu::uwaga(tekst)); });
    connect(dziennikPolaczen, &CDziennikPolaczen::bladZapisu, operatorLogu, &C_OperatorLogu::cpnijInformacje);
    connect(overmind, &COvermind::zmierzonoSygnal, this, &MainWindow::zapiszPomiarSygnalu);
    connect(lapaczSygnalu, &LapaczKlikniec::kliknieto, this, &MainWindow::pokazWykresSygnalu);
    connect(krokiPolaczenia, &CKrokiPolaczenia::portOtwarty, this,
            [this](const RSInit &init) { zacznijZapisPolaczenia(init.nazwaPortu); });
}

// A new port, a new connection: a new log file and a fresh graph.
void MainWindow::zacznijZapisPolaczenia(const QString &nazwaPortu)
{
    if (!dziennikPolaczen)
        return;
    dziennikPolaczen->nowePolaczenie(nazwaPortu);
    historiaSygnalu->wyczysc();
    wykresSygnalu->odswiezTeraz();
}

// The controller reads its poll with the command's own parser, so the graph
// and the label never disagree; the bit error rate is only here.
void MainWindow::zapiszPomiarSygnalu(const QStringList &wartosci)
{
    historiaSygnalu->dodaj(CHistoriaSygnalu::pomiar(QDateTime::currentMSecsSinceEpoch(), wartosci));
    if (wykresSygnalu->isVisible())
        wykresSygnalu->odswiezTeraz();
}

void MainWindow::pokazWykresSygnalu()
{
    wykresSygnalu->odswiezTeraz();
    wykresSygnalu->show();
    wykresSygnalu->raise();
    wykresSygnalu->activateWindow();
}
