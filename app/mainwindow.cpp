#include "mainwindow.h"

#include "c_operatorlogu.h"
#include "cdostep.h"
#include "cgdaka.h"
#include "chistoriasygnalu.h"
#include "cinne.h"
#include "ciosmsy.h"
#include "ckrokipolaczenia.h"
#include "cogolneinfomk2.h"
#include "covermind.h"
#include "cpasekzaglady.h"
#include "ctemplog.h"
#include "ctimerdostepu.h"
#include "custokno.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QResizeEvent>
#include <QSettings>
#include <QTabWidget>

MainWindow::MainWindow(QWidget *parent) : MainWindow(QCoreApplication::arguments(), parent)
{
}

// The whole system is put together here, in a fixed order: each part exists
// before the first connection that needs it.
MainWindow::MainWindow(const QStringList &_argumenty, QWidget *parent) : QMainWindow(parent)
{
    zbudujFormularz();
    argumenty = _argumenty;
    ustawTytulIIkone();
    otworzUstawienia();
    const DaneKonfiguracji daneStartowe = odczytajUstawieniaStartowe();
    ustawRozmiary();
    przywrocGeometrie();
    ustawJezyk();

    zbudujUstOkno();

    gdaka = new CGdaka(this);
    overmind = new COvermind(this);
    krokiPolaczenia = new CKrokiPolaczenia(gdaka, overmind, this);
    polaczGdakeZOvermindem();

    operatorLogu = new C_OperatorLogu(this);
    operatorLogu->etykieta->setParent(this);
    polaczOperatoraLogu();

    timerDostepu = new CTimerDostepu(overmind, this);
    etykietaOdliczania = new QLabel(timerDostepu->dawajTekst(), this);
    etykietaOdliczania->setFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold));
    etykietaOdliczania->setToolTip(CTimerDostepu::podpowiedz());
    timerDostepu->odpalTimer1min();
    polaczTimerDostepu();
    polaczKrokiIOdliczanie();

    zbudujGrupePortu();
    polaczGuzikUstawienPortu();
    zbudujGrupeStanu();
    zbudujGuzikZamknij();
    polaczGuzikZamknij();

    zbudujPasekZaglady();
    zbudujZakladki();
    zbudujPanele(daneStartowe);
    zbudujTempLog();
    zbudujSkrotLogu();

    zbudujWyjscie();
    polaczReszte();
    polaczDodatkowe();
    zbudujDiagnostyke();
    polaczDiagnostyke();
    polaczProfile();
    polaczRaport();
    polaczRejestr();
    uruchomZapamietaneHasla();
    rozmiescRamke();

    if (!ustawieniaZapisywalne) {
        qWarning().noquote() << ostrzezenieUstawien();
        loguj(ostrzezenieUstawien());
    }

    // Auto-connect opens the port at once, and everything that hooks on a
    // connection (its log file, the graph, the profile handler, the
    // remembered passwords) must already be there: it starts from the event
    // loop, once the window is whole.
    if (autokonektNaStarcie)
        QMetaObject::invokeMethod(
            this, [this] { overmind->napedzStan(SPLaczenie, tr("Czytanie ustawień...")); },
            Qt::QueuedConnection);
}

// The worker, the countdown and the controller go first, in that order: while
// the window's children are torn down none of them may still report into
// panels or handlers that are already gone.
MainWindow::~MainWindow()
{
    delete gdaka;
    gdaka = nullptr;
    delete timerDostepu;
    timerDostepu = nullptr;
    delete overmind;
    overmind = nullptr;
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    rozmiescRamke();
}

// Children are placed by absolute rectangles in the window's client area; the
// height is fixed, so only the widths follow the window. The recipients
// panel's two columns are left to its own layout, which keeps them readable
// at every width.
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
    if (pasekZaglady)
        pasekZaglady->setGeometry(0, h - 67, w, 20);
    // As wide as the status-log line above it: at 200 pixels the bold
    // "Tryb konfiguracji zablokowany" was cut off.
    if (etykietaOdliczania)
        etykietaOdliczania->setGeometry(120, h - 27, 400, 30);
    if (operatorLogu && operatorLogu->etykieta)
        operatorLogu->etykieta->setGeometry(120, h - 47, 200, 30);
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
