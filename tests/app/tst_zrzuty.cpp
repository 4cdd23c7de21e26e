// The assembled window with data from the simulator, every tab in both
// languages and at both widths: no panel may need more room than its tab
// gives it. With VRM4_SCREENSHOT_DIR set the pictures at the smallest width
// are kept as window-<tab>-<language>.png, and the "Rejestr…" window as
// register-<language>.png.
#include "cinne.h"
#include "ciosmsy.h"
#include "cobslugarejestru.h"
#include "cogolneinfomk2.h"
#include "coknorejestru.h"
#include "rejestr.h"
#include "rejestratorwizyt.h"
#include "stanowisko.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

namespace
{
const QString kHaslo = QStringLiteral("tajne7");
// Names for the screenshot files: the tab at index i is saved under the i-th name, so the order
// here follows the tab widget's order.
const char *const kZakladki[] = {"ustawienia", "sms", "inne", "dostep"};
} // namespace

class TestZrzuty : public QObject
{
    Q_OBJECT

private slots:
    void zakladki_data();
    void zakladki();
};

// Each row runs the whole test once, with the window in that language.
void TestZrzuty::zakladki_data()
{
    QTest::addColumn<QString>("jezyk");
    QTest::newRow("pl") << "pl";
    QTest::newRow("en") << "en";
}

void TestZrzuty::zakladki()
{
    QFETCH(QString, jezyk);
    Stanowisko st;
    QString blad;
    QVERIFY2(st.uruchomSymulator(kHaslo, &blad), qPrintable(blad));
    // The state is a copy, so edits to it reach the simulator only through setState below;
    // recipient 0 gets a number, events, inputs and a text, and recipient 2 is made active, so the
    // settings tab shows filled rows.
    StanUrzadzenia s = st.sim->state();
    s.adresaci[0].tel = QStringLiteral("48600100200");
    s.adresaci[0].aktywny = true;
    s.adresaci[0].zdarzenia = QStringLiteral("11100000000100001");
    s.adresaci[0].wejscia = {true, false, true, false, false};
    s.adresaci[0].teksty[0] = QStringLiteral("Alarm pozarowy - strefa A");
    s.adresaci[2].aktywny = true;
    st.sim->setState(s);
    // One stored message, so that reading SMS leaves exactly one entry in the list, as checked
    // after the click.
    st.sim->addSms(QStringLiteral("+48500111222"), QStringLiteral("Test odbioru wiadomosci"));

    {
        // The selector shows the language the switch stored before restarting.
        QSettings u(st.plikIni(), QSettings::IniFormat);
        // Index 1 stands for English and 0 for Polish.
        u.setValue(QStringLiteral("mainokno/guzik_j_indeks"), jezyk == QLatin1String("en") ? 1 : 0);
    }
    // The second argument follows the same rule as the stored index: "1" for English, "0"
    // otherwise.
    MainWindow *w = st.otworzOkno(
        {QStringLiteral("vrm4-config"), jezyk == QLatin1String("en") ? QStringLiteral("1") : "0"});
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // Connect and read the configuration before any tab is measured, so each panel is sized with
    // the transmitter's data in it.
    QVERIFY(st.polacz(kHaslo));
    QVERIFY(st.odczytajKonfiguracje());
    Stanowisko::klik(w->dawajOperacjeSms()->dawajGuzikOdczytaj());
    QTRY_COMPARE_WITH_TIMEOUT(w->dawajOperacjeSms()->dawajWiadomosci().size(), 1, kCzekaj);
    // Fill the number and text fields so the SMS tab is measured with content.
    w->dawajOperacjeSms()->dawajPoleNumeru()->setText(QStringLiteral("48600100200"));
    w->dawajOperacjeSms()->dawajTrescWysylana()->setPlainText(QStringLiteral("Test"));

    // One answered signal poll, so the quality bar and label show a value.
    QTRY_VERIFY_WITH_TIMEOUT(w->findChild<QProgressBar *>("pasekSygnalu")->value() > 0, kCzekaj);

    auto *zakladki = w->findChild<QTabWidget *>("zakladki");
    const QString katalog = qEnvironmentVariable("VRM4_SCREENSHOT_DIR");
    // Each tab is checked at 1200 and then at 750 pixels wide. At 750 the pictures keep their
    // final names; at 1200 they are saved as .tmp.png files.
    for (int szerokosc : {1200, 750}) {
        w->resize(szerokosc, 500);
        // A window whose minimum width is above the requested one would stay wider, so this check
        // fails first.
        QCOMPARE(w->size(), QSize(szerokosc, 500));
        for (int i = 0; i < zakladki->count(); ++i) {
            zakladki->setCurrentIndex(i);
            QWidget *panel = zakladki->widget(i);
            // Let the layout settle after the tab switch before sizes are read.
            QCoreApplication::processEvents();
            const QSize potrzeba = panel->minimumSizeHint();
            // For example, a panel with a minimum width of 760 on a 750-wide window fails with
            // "tab i at 750: needs 760x…".
            QVERIFY2(potrzeba.width() <= panel->width() && potrzeba.height() <= panel->height(),
                     qPrintable(QStringLiteral("tab %1 at %2: needs %3x%4, has %5x%6")
                                    .arg(i)
                                    .arg(szerokosc)
                                    .arg(potrzeba.width())
                                    .arg(potrzeba.height())
                                    .arg(panel->width())
                                    .arg(panel->height())));
            const QPixmap obraz = w->grab();
            // The grab is in device pixels, so it is divided by the ratio to get logical pixels;
            // on a 2x screen a 1500x1000 pixmap becomes 750x500.
            QCOMPARE(obraz.size() / obraz.devicePixelRatio(), QSize(szerokosc, 500));
            if (!katalog.isEmpty()) {
                const QString nazwa =
                    szerokosc == 750 ? QStringLiteral("window-%1-%2.png").arg(kZakladki[i], jezyk)
                                     : QStringLiteral("window-%1-%2-1200.tmp.png").arg(kZakladki[i], jezyk);
                QVERIFY(obraz.save(QDir(katalog).filePath(nazwa)));
            }
        }
    }

    // The register window with this visit in it, its site named and picked.
    QTest::keyClicks(w->dawajInne()->dawajPoleObiektu(), QStringLiteral("Hala 3, ul. Polna 7"));
    // Return in the site field records this visit; zaczekaj has to succeed before the register is
    // read below.
    QTest::keyClick(w->dawajInne()->dawajPoleObiektu(), Qt::Key_Return);
    QVERIFY(w->dawajObslugeRejestru()->rejestrator()->zaczekaj());
    // A later visit that found another number and text, so that the two
    // can be shown side by side.
    {
        Rejestr r;
        QVERIFY2(r.otworz(AdresRejestru::domyslny()), qPrintable(r.blad()));
        // Exactly one visit has been recorded for this site so far.
        const QVector<WpisWizyty> v = r.wizytyObiektu(QStringLiteral("Hala 3, ul. Polna 7"));
        QCOMPARE(v.size(), 1);
        Wizyta pozniej;
        // The same site and serial number one hour later, with the number and zone changed in the
        // stored configuration, so the comparison has differences to show.
        pozniej.czas = v.at(0).czas.addSecs(3600);
        pozniej.obiekt = v.at(0).obiekt;
        pozniej.numerSeryjny = v.at(0).numerSeryjny;
        pozniej.instalator = QStringLiteral("Jan Kowalski");
        pozniej.port = QStringLiteral("/dev/ttyUSB0");
        pozniej.konfiguracja = QString::fromUtf8(v.at(0).konfiguracja)
                                   .replace(QStringLiteral("48600100200"), QStringLiteral("48600100300"))
                                   .replace(QStringLiteral("strefa A"), QStringLiteral("strefa B"))
                                   .toUtf8();
        // A result above zero counts as a stored visit.
        QVERIFY2(r.zapiszWizyte(pozniej) > 0, qPrintable(r.blad()));
    }
    w->pokazOknoRejestru();
    COknoRejestru *rejestr = w->dawajOknoRejestru();
    QVERIFY(rejestr && QTest::qWaitForWindowExposed(rejestr));
    // The window loads in the background; wait for each load before checking row counts.
    QTRY_VERIFY(!rejestr->czeka());
    QCOMPARE(rejestr->dawajTabeleObiektow()->model()->rowCount(), 1);
    rejestr->dawajTabeleObiektow()->selectRow(0);
    QTRY_VERIFY(!rejestr->czeka());
    QCOMPARE(rejestr->wizyty().size(), 2);
    // Select both visits, so that the compare button compares the two of them.
    rejestr->dawajTabeleWizyt()->selectAll();
    QTest::mouseClick(rejestr->dawajGuzikPorownaj(), Qt::LeftButton);
    // The register window is measured at 820x560 and must fit there, like the tabs.
    rejestr->resize(820, 560);
    QCoreApplication::processEvents();
    const QSize potrzeba = rejestr->minimumSizeHint();
    QVERIFY2(potrzeba.width() <= 820 && potrzeba.height() <= 560,
             qPrintable(QStringLiteral("%1x%2").arg(potrzeba.width()).arg(potrzeba.height())));
    if (!katalog.isEmpty())
        QVERIFY(rejestr->grab().save(QDir(katalog).filePath(QStringLiteral("register-%1.png").arg(jezyk))));
}

QTEST_MAIN(TestZrzuty)
#include "tst_zrzuty.moc"
