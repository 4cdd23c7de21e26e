// Renders the tab panels at the window's smallest and a wide size, in Polish
// and in English, so their layout can be looked at without a display:
//   zrzuty-paneli OUTPUT_DIR [WIDTHxHEIGHT ...]
#include "cinne.h"
#include "ciosmsy.h"
#include "cmenufiltra.h"
#include "cogolneinfomk2.h"

#include <QApplication>
#include <QCheckBox>
#include <QDebug>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTranslator>

namespace
{
// Two recipients are active, and only the first gets a number, an event string, input flags and
// one input text. The panels are therefore drawn with a filled entry beside a bare one, and the
// long text tests how wide the panel must be.
DaneKonfiguracji przykladoweDane()
{
    DaneKonfiguracji dane;
    dane.adresaci[0].aktywny = true;
    dane.adresaci[0].tel = QStringLiteral("48600100200");
    dane.adresaci[0].zdarzenia = QStringLiteral("01010101000000110");
    dane.adresaci[0].czyIOaktywny = {true, false, true, false, false};
    dane.adresaci[0].trescIOsmsa[0] = QStringLiteral("Alarm strefa A - hala magazynowa");
    dane.adresaci[2].aktywny = true;
    dane.ile = 25;
    dane.okno = 4;
    return dane;
}

// The tab widget as the main window holds it: W wide, 340 high.
void zapisz(QTabWidget *zakladki, int indeks, int szerokosc, const QString &plik)
{
    // The tab is chosen before the resize and the show, so the grab holds that tab at the
    // requested size. processEvents lets the layout and the pending paints run first, so the image
    // is not taken from widgets that are still unlaid out.
    zakladki->setCurrentIndex(indeks);
    zakladki->resize(szerokosc, 340);
    zakladki->show();
    QApplication::processEvents();
    zakladki->grab().save(plik);
    const QWidget *panel = zakladki->currentWidget();
    // This check only warns; the image is saved anyway. A panel whose minimum size hint is larger
    // than the space it got is drawn squeezed or clipped in the saved picture.
    if (panel->minimumSizeHint().width() > panel->width() ||
        panel->minimumSizeHint().height() > panel->height())
        qWarning("%s: panel %dx%d needs at least %dx%d", qPrintable(plik), panel->width(), panel->height(),
                 panel->minimumSizeHint().width(), panel->minimumSizeHint().height());
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList argumenty = app.arguments();
    // The output folder is required; without it the program exits with status 2 before any widget
    // is made.
    if (argumenty.size() < 2) {
        qWarning("usage: zrzuty-paneli OUTPUT_DIR [WIDTH ...]");
        return 2;
    }
    const QDir wyjscie(argumenty.at(1));
    QList<int> szerokosci;
    // Each further argument is read with toInt, so a value that is not a number becomes a width of
    // 0.
    for (int i = 2; i < argumenty.size(); ++i)
        szerokosci << argumenty.at(i).toInt();
    // The first width in the list is special: its files carry only the language suffix, and only
    // at that width is the events menu captured.
    if (szerokosci.isEmpty())
        szerokosci << 750 << 1200;

    // The settings live in an INI file inside a temporary folder, so the user's own settings are
    // never read or changed. The folder is declared first, so the settings object is destroyed
    // before the folder is removed.
    QTemporaryDir katalog;
    QSettings ustawienia(katalog.filePath(QStringLiteral("temp.ini")), QSettings::IniFormat);
    ustawienia.setValue(QStringLiteral("iosmsy/nr_wysylany"), QStringLiteral("48600100200"));
    ustawienia.setValue(QStringLiteral("iosmsy/tresc_wysylana"), QStringLiteral("Test transmitera VRM-4"));

    for (const QString &jezyk : {QStringLiteral("pl"), QStringLiteral("en")}) {
        QTranslator tlumacz;
        if (jezyk == QLatin1String("en")) {
            // A missing catalogue only warns. The translator is still installed while empty, and
            // the English images then show the Polish source strings.
            if (!tlumacz.load(QStringLiteral(":/tlumoczenia/rirerida2_en.qm")))
                qWarning("English catalogue not found in the resources");
            app.installTranslator(&tlumacz);
        }
        for (int szerokosc : qAsConst(szerokosci)) {
            // With the default widths the suffix is "pl" at 750 and "pl-1200" at 1200, and
            // likewise "en" and "en-1200".
            const QString przyrostek =
                szerokosc == szerokosci.first() ? jezyk : QStringLiteral("%1-%2").arg(jezyk).arg(szerokosc);
            // A new tab widget is made for each width. The panels given to addTab become its
            // children and are destroyed with it at the end of the iteration.
            QTabWidget zakladki;
            auto *odbiorcy = new COgolneInfoMk2(przykladoweDane());
            auto *sms = new CIOsmsy(&ustawienia);
            auto *inne = new CInne(&ustawienia);
            sms->zbierzOdebraneSmsy(
                QStringLiteral("3\x15+CMGL: 3,\"REC READ\",\"+48600100200\",\"\",\"24/05/01,"
                               "12:00:00+08\"\r\nAlarm strefa A\r\n\x15"
                               "1\x15"));
            inne->inicjalizujKomboBoxOzorow(4);
            zakladki.addTab(odbiorcy, QCoreApplication::translate("MainWindow", "Główne ustawienia"));
            zakladki.addTab(sms, QCoreApplication::translate("MainWindow", "Operacje SMS"));
            zakladki.addTab(inne, QCoreApplication::translate("MainWindow", "Inne"));
            // The fourth tab is empty and only fills the tab bar as the window has it; only tabs 0
            // to 2 are saved.
            zakladki.addTab(new QWidget, QCoreApplication::translate("MainWindow", "Dostęp do konfiguracji"));

            if (qEnvironmentVariableIsSet("ZRZUTY_DEBUG")) {
                for (QWidget *w : odbiorcy->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
                    qWarning() << w << w->minimumSizeHint() << w->sizeHint();
                qWarning() << odbiorcy->dawajGrupeAdresata()->minimumSizeHint()
                           << odbiorcy->dawajListeIO()->parentWidget()->minimumSizeHint();
            }
            // Example names: panel-odbiorcy-pl.png and panel-sms-en-1200.png.
            zapisz(&zakladki, 0, szerokosc,
                   wyjscie.filePath(QStringLiteral("panel-odbiorcy-%1.png").arg(przyrostek)));
            zapisz(&zakladki, 1, szerokosc,
                   wyjscie.filePath(QStringLiteral("panel-sms-%1.png").arg(przyrostek)));
            zapisz(&zakladki, 2, szerokosc,
                   wyjscie.filePath(QStringLiteral("panel-inne-%1.png").arg(przyrostek)));

            if (szerokosc == szerokosci.first()) {
                zakladki.setCurrentIndex(0);
                odbiorcy->dawajBoxZdarzen()->click();
                QMenu *menu = odbiorcy->dawajMenuZdarzen();
                QApplication::processEvents();
                menu->grab().save(wyjscie.filePath(QStringLiteral("panel-odbiorcy-menu-%1.png").arg(jezyk)));
                // The menu is hidden so that it does not stay open over the widgets made for the
                // next width or language.
                menu->hide();
            }
        }
        // The translator is removed before it goes out of scope at the end of this iteration.
        app.removeTranslator(&tlumacz);
    }
    return 0;
}
