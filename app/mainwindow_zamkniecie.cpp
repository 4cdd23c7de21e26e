// Quitting while connected: the program (closed, or restarted in another
// language) never leaves the transmitter in configuration mode. The same
// farewell as the disconnect button goes out, its answer is read, and only
// once the worker has let the port go does the program quit, or the new copy
// start, so that copy finds the port free. A write still running is not cut
// without a question, and what it left is written to the connection log.
#include "mainwindow.h"

#include "cgdaka.h"
#include "cpotwierdzenie.h"
#include "czapiswtoku.h"

#include <QCloseEvent>
#include <QTimer>

namespace
{
// The farewell's answer is read for at most about 2 s, after the command
// still waiting (2 s more at most) and an ESC for an open prompt: past this
// the program quits anyway, rather than hang on a line that says nothing.
constexpr int kLimitWyjsciaMs = 7000;
} // namespace

void MainWindow::zbudujWyjscie()
{
    zapisWToku = new CZapisWToku(this);
    limitWyjscia = new QTimer(this);
    limitWyjscia->setSingleShot(true);
    connect(limitWyjscia, &QTimer::timeout, this, [this] { zakonczWyjscie(); });
    connect(gdaka, &CGdaka::portZwolniony, this, [this] {
        if (poPozegnaniu)
            zakonczWyjscie();
    });
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!wyjscieGotowe && pozegnajPrzedWyjsciem([this] {
                              wyjscieGotowe = true;
                              close();
                          }) != WyjscieTeraz) {
        event->ignore();
        return;
    }
    zapiszUstawienia();
    QMainWindow::closeEvent(event);
}

MainWindow::Wyjscie MainWindow::pozegnajPrzedWyjsciem(std::function<void()> potem)
{
    // Asked again while the farewell runs: the newest request is the one kept.
    if (poPozegnaniu) {
        poPozegnaniu = std::move(potem);
        return WyjscieCzeka;
    }
    const bool polaczony = gdaka->czyPolaczony();
    if (!polaczony && !gdaka->czyZegna())
        return WyjscieTeraz;
    przerwanyZapis = polaczony && zapisWToku->trwa();
    if (przerwanyZapis && !CPotwierdzenie::zapytaj(
                              this, tr("Zapis w toku"),
                              zapisWToku->pytanie() + QStringLiteral("\n\n") +
                                  tr("Zakończyć mimo to? Polecenia jeszcze niepotwierdzone mogą nie zostać "
                                     "zapisane w transmiterze."),
                              tr("Zakończ"))) {
        loguj(tr("Nie zakończono programu: trwa zapis do transmitera."));
        przerwanyZapis = false;
        return WyjscieOdmowa;
    }
    poPozegnaniu = std::move(potem);
    if (polaczony)
        rozlacz(false);
    limitWyjscia->start(kLimitWyjsciaMs);
    // No farewell to answer (the port failed meanwhile): nothing to wait for.
    if (!gdaka->czyZegna())
        QTimer::singleShot(0, this, [this] { zakonczWyjscie(); });
    return WyjscieCzeka;
}

// Queued: the lines the port's closing settles (a cut write's outcome) come
// first, so the connection log ends with them.
void MainWindow::zakonczWyjscie()
{
    if (!poPozegnaniu)
        return;
    limitWyjscia->stop();
    if (przerwanyZapis)
        loguj(zapisWToku->podsumowanie());
    przerwanyZapis = false;
    std::function<void()> potem = std::move(poPozegnaniu);
    poPozegnaniu = nullptr;
    QTimer::singleShot(0, this, potem);
}
