// The window's own frame: form, title, settings file, size, language, the
// "Port" and "Stan programu" groups, the close button and the tab widget.
#include "kluczeustawien.h"
#include "mainwindow.h"
#include "plikustawien.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QTranslator>
#include <QVBoxLayout>

namespace
{
const char *const stylPaskaSygnalu =
    "QProgressBar {border: 0.5px solid #4d4d4d; border-radius: 3px;background-color: #cccccc;}"
    "QProgressBar::chunk {background-color: #009933; border-radius: 2px;}";
}

void MainWindow::zbudujFormularz()
{
    // The resources live in a static library: referencing them here keeps the
    // linker from dropping the icon and the catalogue.
    Q_INIT_RESOURCE(zasoby);

    setObjectName(QStringLiteral("MainWindow"));
    resize(400, 300);
    auto *centralny = new QWidget(this);
    centralny->setObjectName(QStringLiteral("centralWidget"));
    setCentralWidget(centralny);
    auto *pasekStatusu = new QStatusBar(this);
    pasekStatusu->setObjectName(QStringLiteral("statusBar"));
    setStatusBar(pasekStatusu);
    setWindowTitle(QStringLiteral("MainWindow"));
}

void MainWindow::ustawTytulIIkone()
{
    setWindowTitle(tr("Vudizodudidu VRM-4") + QStringLiteral("    v1.1"));
    setWindowIcon(QIcon(QStringLiteral(":/ikony/logo.png")));
}

void MainWindow::otworzUstawienia()
{
    ustawienia = PlikUstawien::otworz(QCoreApplication::applicationDirPath(), &ustawieniaZapisywalne);
}

void MainWindow::ustawRozmiary()
{
    setMinimumSize(750, 500);
    setMaximumSize(1200, 500);
}

// A key that was never written would put the window at the screen's corner at
// its minimum size, so only stored placements are applied.
void MainWindow::przywrocGeometrie()
{
    const QString ramka = KluczUstawien::ramkaOkna();
    const QString pozycja = KluczUstawien::pozycjaOkna();
    if (ustawienia->contains(ramka))
        setGeometry(ustawienia->value(ramka).toRect());
    if (ustawienia->contains(pozycja))
        move(ustawienia->value(pozycja).toPoint());
}

void MainWindow::ustawJezyk()
{
    const QString kluczIndeksu = KluczUstawien::jezyk();

    tlumacz = new QTranslator(this);
    const QString kod = argumenty.size() > 1 ? argumenty.at(1) : ustawienia->value(kluczIndeksu).toString();
    bool liczba = false;
    jezykWUzyciu = kod.toInt(&liczba) == 1 && liczba ? 1 : 0;
    // The catalogue is built into the program, so a failure means a broken build.
    if (jezykWUzyciu == 1 && !tlumacz->load(QStringLiteral("rirerida2_en"), QStringLiteral(":/tlumoczenia")))
        qWarning("The English catalogue is missing from the program; the window stays in Polish.");
    QCoreApplication::installTranslator(tlumacz);
    // Qt's own texts (standard buttons, context menus, file dialogs) are
    // English by themselves; the Polish window gets Qt's Polish catalogue.
    tlumaczQt = new QTranslator(this);
    if (jezykWUzyciu == 0 && tlumaczQt->load(QLocale(QLocale::Polish), QStringLiteral("qtbase"),
                                             QStringLiteral("_"), katalogTlumaczenQt()))
        QCoreApplication::installTranslator(tlumaczQt);

    wyborJezyka = new QComboBox(this);
    wyborJezyka->setObjectName(QStringLiteral("wyborJezyka"));
    wyborJezyka->setToolTip(tr("Zmiana języka aplikacji"));
    wyborJezyka->addItems({QStringLiteral("Polski"), QStringLiteral("English")});
    // The language in use, which a language argument may have chosen over the
    // stored index; anything but English is Polish, so the selector is never blank.
    wyborJezyka->setCurrentIndex(jezykWUzyciu);
    // Connected only now, so setting the stored index never triggers a switch.
    connect(wyborJezyka, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &MainWindow::zmienJezykAplikacji);
}

QString MainWindow::katalogTlumaczenQt()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#else
    return QLibraryInfo::location(QLibraryInfo::TranslationsPath);
#endif
}

void MainWindow::zbudujGrupePortu()
{
    grupaPortu = new QGroupBox(tr("Port"), this);
    grupaPortu->setObjectName(QStringLiteral("grupaPortu"));
    ukladGrupyPortu = new QGridLayout(grupaPortu);
    // Three label rows must fit the fixed 90-pixel group under its title.
    ukladGrupyPortu->setContentsMargins(6, 2, 6, 4);
    ukladGrupyPortu->setVerticalSpacing(1);

    etykietaPortu = new QLabel(grupaPortu);
    etykietaPortu->setObjectName(QStringLiteral("etykietaPortu"));
    etykietaPortu->setToolTip(tr("Numer portu szeregowego"));
    // The port's name comes from the system or the environment, not from us.
    etykietaPortu->setTextFormat(Qt::PlainText);
    etykietaOpcji = new QLabel(grupaPortu);
    etykietaOpcji->setObjectName(QStringLiteral("etykietaOpcji"));
    etykietaOpcji->setToolTip(tr("Ilość bitów danych/parzystość/ilość bitów stopu"));
    etykietaBaud = new QLabel(grupaPortu);
    etykietaBaud->setObjectName(QStringLiteral("etykietaBaud"));
    etykietaBaud->setToolTip(tr("Baud: Kb/s"));
    wyzerujEtykietyPortu();

    guzikUstawienPortu = new QPushButton(tr("Ustawienia portu"), grupaPortu);
    guzikUstawienPortu->setObjectName(QStringLiteral("guzikUstawienPortu"));
    guzikUstawienPortu->setMinimumHeight(10);
    guzikUstawienPortu->setMaximumHeight(60);

    guzikGlowny = new QPushButton(tr("Połącz"), grupaPortu);
    guzikGlowny->setObjectName(QStringLiteral("guzikGlowny"));
    guzikGlowny->setToolTip(tr("Inicjacja połączenia z modemem"));
    guzikGlowny->setFixedHeight(50);

    autolaczenie = new QCheckBox(tr("Autołączenie"), grupaPortu);
    autolaczenie->setObjectName(QStringLiteral("autolaczenie"));
    autolaczenie->setToolTip(tr("Włączenie automatycznej próby połączenia po uruchomieniu aplikacji"));

    ukladGrupyPortu->addWidget(guzikGlowny, 0, 0, 2, 2);
    ukladGrupyPortu->addWidget(etykietaPortu, 0, 2);
    ukladGrupyPortu->addWidget(etykietaOpcji, 1, 2);
    ukladGrupyPortu->addWidget(etykietaBaud, 2, 2);
    ukladGrupyPortu->addWidget(guzikUstawienPortu, 0, 3, 2, 1);
    ukladGrupyPortu->addWidget(autolaczenie, 2, 3);

    grupaPortu->setMaximumHeight(90);
    grupaPortu->setMinimumSize(500, 90);
    grupaPortu->setMaximumSize(800, 90);
}

void MainWindow::zbudujGrupeStanu()
{
    grupaStanu = new QGroupBox(tr("Stan programu"), this);
    grupaStanu->setObjectName(QStringLiteral("grupaStanu"));
    ukladGrupyStanu = new QVBoxLayout(grupaStanu);
    ukladGrupyStanu->setContentsMargins(6, 2, 6, 4);
    ukladGrupyStanu->setSpacing(1);

    etykietaStanu = new QLabel(tr("Bezczynny"), grupaStanu);
    etykietaStanu->setObjectName(QStringLiteral("etykietaStanu"));
    etykietaSygnalu = new QLabel(tr("Jakość sygnału: ?"), grupaStanu);
    etykietaSygnalu->setObjectName(QStringLiteral("etykietaSygnalu"));

    pasekSygnalu = new QProgressBar(grupaStanu);
    pasekSygnalu->setObjectName(QStringLiteral("pasekSygnalu"));
    pasekSygnalu->setToolTip(tr("Wskaźnik jakości sygnału"));
    pasekSygnalu->setTextVisible(false);
    pasekSygnalu->setRange(0, 31);
    pasekSygnalu->setValue(0);
    pasekSygnalu->setStyleSheet(QLatin1String(stylPaskaSygnalu));

    ukladGrupyStanu->addWidget(etykietaStanu);
    ukladGrupyStanu->addWidget(etykietaSygnalu);
    ukladGrupyStanu->addWidget(pasekSygnalu);

    grupaStanu->setMinimumSize(250, 90);
    grupaStanu->setMaximumSize(400, 90);
}

void MainWindow::zbudujGuzikZamknij()
{
    guzikZamknij = new QPushButton(tr("Zamknij"), this);
    guzikZamknij->setObjectName(QStringLiteral("guzikZamknij"));
    guzikZamknij->setToolTip(tr("Zamknij aplikację"));
}

void MainWindow::zbudujZakladki()
{
    zakladki = new QTabWidget(this);
    zakladki->setObjectName(QStringLiteral("zakladki"));
}
