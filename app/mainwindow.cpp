#include "mainwindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QSettings>
#include <QTabWidget>

MainWindow::MainWindow(QWidget *parent) : MainWindow(QCoreApplication::arguments(), parent)
{
}

MainWindow::MainWindow(const QStringList &_argumenty, QWidget *parent) : QMainWindow(parent)
{
    zbudujFormularz();
    argumenty = _argumenty;
    ustawTytulIIkone();
    otworzUstawienia();
    ustawRozmiary();
    przywrocGeometrie();
    ustawJezyk();
    zbudujGrupePortu();
    zbudujGrupeStanu();
    zbudujGuzikZamknij();
    zbudujZakladki();
    rozmiescRamke();

    if (!ustawieniaZapisywalne)
        qWarning().noquote() << ostrzezenieUstawien();
}

MainWindow::~MainWindow() = default;

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    rozmiescRamke();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    zapiszUstawienia();
    QMainWindow::closeEvent(event);
}

// Children are placed by absolute rectangles in the window's client area; the
// height is fixed, so only the widths follow the window.
void MainWindow::rozmiescRamke()
{
    const int w = width();
    const int h = height();
    if (grupaPortu)
        grupaPortu->setGeometry(0, 0, 2 * w / 3, 90);
    if (grupaStanu)
        grupaStanu->setGeometry(2 * w / 3, 0, w / 3, 90);
    if (zakladki)
        zakladki->setGeometry(0, 90, w, 340);
    if (guzikZamknij)
        guzikZamknij->setGeometry(w - w / 10 - 48, h - 43, w / 10 + 45, 40);
    if (wyborJezyka)
        wyborJezyka->setGeometry(3, h - 40, 105, 37);
}

QString MainWindow::literaParzystosci(int parzystosc)
{
    switch (parzystosc) {
    case 0:
        return QStringLiteral("N");
    case 2:
        return QStringLiteral("E");
    case 3:
        return QStringLiteral("O");
    case 4:
        return QStringLiteral("S");
    case 5:
        return QStringLiteral("M");
    default:
        return QStringLiteral("?");
    }
}

QString MainWindow::tekstBitowStopu(int bityStopu)
{
    switch (bityStopu) {
    case 1:
        return QStringLiteral("1");
    case 2:
        return QStringLiteral("2");
    case 3:
        return QStringLiteral("1,5");
    default:
        return QStringLiteral("?");
    }
}

void MainWindow::uaktualnijEtykietyPortu(const RSInit &init)
{
    etykietaPortu->setText(tr("Port: ") + init.nazwaPortu);
    etykietaBaud->setText(tr("Baud: ") + QString::number(init.baudRate));
    etykietaOpcji->setText(tr("Opcje: ") + QString::number(init.bityDanych) +
                           literaParzystosci(init.parzystosc) + tekstBitowStopu(init.bityStopu));
}

void MainWindow::wyzerujEtykietyPortu()
{
    etykietaPortu->setText(tr("Port: ") + QLatin1Char('-'));
    etykietaBaud->setText(tr("Baud: ") + QLatin1Char('-'));
    etykietaOpcji->setText(tr("Opcje: ") + QLatin1Char('-'));
}

QString MainWindow::ostrzezenieUstawien() const
{
    if (ustawieniaZapisywalne)
        return QString();
    return tr("Nie można zapisać pliku ustawień %1 - ustawienia nie zostaną zachowane.")
        .arg(ustawienia->fileName());
}

// The language switch restarts the program in the new language; until the
// full settings save exists it only remembers the choice for the next start.
void MainWindow::zmienJezykAplikacji(int indeks)
{
    ustawienia->setValue(QStringLiteral("mainokno/guzik_j_indeks"), indeks);
    ustawienia->sync();
}

// Keys owned by the frame itself; the other widgets add theirs here.
void MainWindow::zapiszUstawienia()
{
    ustawienia->setValue(QStringLiteral("mainokno/guzik_j_indeks"), wyborJezyka->currentIndex());
    ustawienia->setValue(QStringLiteral("mainokno/movMAIN"), pos());
    ustawienia->setValue(QStringLiteral("mainokno/frameMAIN"), frameGeometry());
    ustawienia->sync();
    if (ustawienia->status() != QSettings::NoError) {
        ustawieniaZapisywalne = false;
        qWarning().noquote() << ostrzezenieUstawien();
    }
}
