// The window's "Raport…" button against the simulator: the configuration is
// read first when this connection has not read it, the site and installer
// dialog is answered by clicks, and the PDF that comes out is read back by
// poppler. A read that fails or a connection that ends produces nothing.
#include "cdialograportu.h"
#include "chistoriasygnalu.h"
#include "cinne.h"
#include "cobslugaprofilu.h"
#include "cobslugaraportu.h"
#include "cogolneinfomk2.h"
#include "cwizytapolaczenia.h"
#include "poppler.h"
#include "przykladowyraport.h"
#include "rejestr.h"
#include "stanowisko.h"
#include "transliteracja.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace
{
// The password the simulator is started with and every connection in these tests uses. The PDF
// text and the printed HTML are both checked not to contain it.
const QString kHaslo = QStringLiteral("Tajne7haslo");
// Written into the simulated device's state as its PIN. The PDF text is checked not to contain it,
// just like the password.
const QString kPin = QStringLiteral("2468");
// First recipient's number from the same sample configuration the simulator is loaded with. Both
// report paths are expected to show it with a "+" in front.
const QString kNumer = przykladowaKonfiguracja().adresaci[0].tel;
} // namespace

// Each test builds its own Stanowisko through uruchom, so nothing carries over between tests
// except the folder. The report handler's file choice and printing are replaced by lambdas that
// record into the fields below, so no real file dialog or printer is involved.
class TestRaportOkna : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test, including each data row. It clears what the lambdas recorded and
    // restores the default answers: a suffix-less file name and a printer that accepts.
    void init();
    // Runs after every test and leaves the shared folder existing and empty.
    void cleanup();
    // Without a connection the button is disabled, and a direct start ends at once with a failure.
    void bezPolaczeniaNicNieWysyla();
    void pdfPoOdczycie();
    void drukBezPonownegoOdczytu();
    void anulowanieNicNieZostawia_data();
    // The same cancel path is run once per data row, each one stopping the report at a different
    // step.
    void anulowanieNicNieZostawia();
    void nieudanyOdczytNicNieTworzy_data();
    // Each row ends the configuration read a different way. In every row the report must finish
    // with a failure and leave nothing behind.
    void nieudanyOdczytNicNieTworzy();
    void obiektNumerIOdciskJakWRejestrze();

private:
    // The simulator holding the sample report's configuration; `opcje` as on
    // its command line.
    void uruchom(const QStringList &opcje);
    // Remembered site and installer, as an earlier report left them.
    void zapamietaj(const QString &obiekt, const QString &instalator);
    // Clicks the button and waits for the dialog.
    CDialogRaportu *otworzDialog();
    // Counts the CONFIG commands this station has sent. The tests use it to tell whether opening
    // the report triggered a read of the configuration.
    int ileOdczytow() const;

    // Recreated by every uruchom and released in cleanup. All helpers below dereference it, so
    // uruchom has to run first in each test.
    std::unique_ptr<Stanowisko> st;
    // Created once for the whole test object, so cleanup empties it rather than letting it go.
    QTemporaryDir folder;    // where the reports go
    QStringList proponowane; // paths the file choice was offered
    QString wybranyPlik;     // what the file choice answers
    QStringList wydruki;     // HTML sent to the printer
    // Value the replaced print function returns. False makes the print step count as refused.
    bool drukarkaPrzyjmuje = true;
};

void TestRaportOkna::init()
{
    proponowane.clear();
    wydruki.clear();
    // Deliberately has no suffix, so pdfPoOdczycie can check that ".pdf" is appended to the chosen
    // name.
    wybranyPlik = folder.filePath(QStringLiteral("obiekt-hala-3"));
    drukarkaPrzyjmuje = true;
}

void TestRaportOkna::cleanup()
{
    // The station and its window go first. The folder is then removed and made again, because
    // QTemporaryDir creates it only once.
    st.reset();
    QDir(folder.path()).removeRecursively();
    QDir().mkpath(folder.path());
}

void TestRaportOkna::uruchom(const QStringList &opcje)
{
    st = std::make_unique<Stanowisko>();
    QString blad;
    QVERIFY2(st->uruchomSymulator(kHaslo, &blad, opcje), qPrintable(blad));
    // The sample configuration, the PIN and the signal level are put into the simulator before the
    // window opens, so a later read returns them.
    StanUrzadzenia s = st->sim->state();
    Stanowisko::wpiszDoUrzadzenia(przykladowaKonfiguracja(), &s);
    s.pin = kPin;
    s.rssi = 20; // -73 dBm
    st->sim->setState(s);
    MainWindow *w = st->otworzOkno();
    CObslugaRaportu *raport = w->dawajObslugeRaportu();
    // Records each offered path and answers with wybranyPlik. When wybranyPlik is empty the file
    // choice counts as cancelled, which the cancel test relies on.
    raport->wyborPliku = [this](const QString &propozycja) {
        proponowane << propozycja;
        return wybranyPlik;
    };
    // Records the HTML of each print and answers with drukarkaPrzyjmuje.
    raport->drukowanie = [this](const QString &html) {
        wydruki << html;
        return drukarkaPrzyjmuje;
    };
}

void TestRaportOkna::zapamietaj(const QString &obiekt, const QString &instalator)
{
    // These are the window's own settings, so this must run after uruchom. The dialog prefills its
    // fields from the first two keys. The folder key makes the proposed PDF path land in the
    // temporary folder.
    QSettings *u = st->okno->ustawieniaAplikacji();
    u->setValue(CObslugaRaportu::kluczObiektu(), obiekt);
    u->setValue(CObslugaRaportu::kluczInstalatora(), instalator);
    u->setValue(CObslugaRaportu::kluczFolderu(), folder.path());
}

CDialogRaportu *TestRaportOkna::otworzDialog()
{
    CObslugaRaportu *raport = st->okno->dawajObslugeRaportu();
    // Clicks the button, then waits up to kCzekaj until the handler has a dialog and that dialog
    // is shown. It returns null on timeout, so callers QVERIFY the result.
    Stanowisko::klik(st->okno->dawajInne()->dawajGuzikRaport());
    if (!QTest::qWaitFor([raport] { return raport->dawajDialog() && raport->dawajDialog()->isVisible(); },
                         kCzekaj))
        return nullptr;
    return raport->dawajDialog();
}

int TestRaportOkna::ileOdczytow() const
{
    return static_cast<int>(st->wyslane.count(QStringLiteral("CONFIG")));
}

void TestRaportOkna::bezPolaczeniaNicNieWysyla()
{
    // Started but never connected.
    uruchom({});
    QPushButton *guzik = st->okno->dawajInne()->dawajGuzikRaport();
    QVERIFY(!guzik->isEnabled());
    // Even if something calls the handler, a closed port gets nothing.
    QSignalSpy koniec(st->okno->dawajObslugeRaportu(), &CObslugaRaportu::zakonczono);
    // Called directly, bypassing the disabled button. It is expected to emit zakonczono(false)
    // exactly once, send nothing, create no dialog and log the message checked below.
    st->okno->dawajObslugeRaportu()->zacznij();
    QCOMPARE(koniec.count(), 1);
    QCOMPARE(koniec.at(0).at(0).toBool(), false);
    QVERIFY(st->wyslane.isEmpty());
    QVERIFY(!st->okno->dawajObslugeRaportu()->dawajDialog());
    QVERIFY(st->statusLog().contains(QStringLiteral("Raport wymaga połączenia z transmiterem.")));

    // The button follows the connection: it is enabled while connected and disabled again after
    // rozlacz.
    QVERIFY(st->polacz(kHaslo));
    QVERIFY(guzik->isEnabled());
    QVERIFY(st->rozlacz());
    QVERIFY(!guzik->isEnabled());
}

// The configuration was not read in this connection: the button reads it,
// then asks, then writes the PDF, whose text a reader sees.
void TestRaportOkna::pdfPoOdczycie()
{
    uruchom(SimHarness::realLine());
    zapamietaj(QStringLiteral("Stary obiekt"), QStringLiteral("Jan Kowalski"));
    QVERIFY(st->polacz(kHaslo));
    const CHistoriaSygnalu *historia = st->okno->dawajHistorieSygnalu();
    // Waits until the signal history has at least one measurement before starting the report.
    QTRY_VERIFY_WITH_TIMEOUT(!historia->pomiary().empty(), kCzekaj);
    // Connecting alone sends no CONFIG. Reading the configuration is left to the report.
    QCOMPARE(ileOdczytow(), 0);

    CDialogRaportu *dialog = otworzDialog();
    QVERIFY(dialog);
    QCOMPARE(ileOdczytow(), 1); // read before the dialog opened
    // The read also sends KODY.
    QVERIFY(st->wyslane.contains(QStringLiteral("KODY")));
    // Prefilled from the values zapamietaj stored.
    QCOMPARE(dialog->dawajPoleObiektu()->text(), QStringLiteral("Stary obiekt"));
    QCOMPARE(dialog->dawajPoleInstalatora()->text(), QStringLiteral("Jan Kowalski"));
    // Typed keys reach only ASCII here: the Polish letters go in as text.
    dialog->dawajPoleObiektu()->setText(QStringLiteral("Hala 3, ul. Długa 5, Kraków"));
    // Typed after setText, so the saved site is the concatenation checked at the end of this test.
    QTest::keyClicks(dialog->dawajPoleObiektu(), QStringLiteral(" (biuro)"));

    // The spy is created before the click so that the emission cannot be missed.
    QSignalSpy koniec(st->okno->dawajObslugeRaportu(), &CObslugaRaportu::zakonczono);
    QTest::mouseClick(dialog->dawajGuzikPdf(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(koniec.count(), 1, kCzekaj);
    QCOMPARE(koniec.at(0).at(0).toBool(), true);

    // Offered in the remembered folder under today's date; a name without a
    // suffix gets ".pdf".
    QCOMPARE(proponowane.size(), 1);
    // The offered path is built from the folder stored under kluczFolderu(), then "raport-vrm4-",
    // then the current date as yyyy-MM-dd, then ".pdf".
    QCOMPARE(proponowane.at(0),
             QDir(folder.path())
                 .filePath(QStringLiteral("raport-vrm4-%1.pdf")
                               .arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")))));
    // The lambda answered with a name that has no suffix, so the file is expected under that name
    // plus ".pdf". The status line names only the file, not its folder.
    const QString pdf = wybranyPlik + QStringLiteral(".pdf");
    QVERIFY(QFile::exists(pdf));
    QVERIFY(st->statusLog().contains(QStringLiteral("Zapisano raport obiekt-hala-3.pdf.")));

    // An empty result means the text extraction itself failed, which the message reports
    // separately from a content mismatch.
    const QString tekst = Poppler::tekst(pdf);
    QVERIFY2(!tekst.isEmpty(), "pdftotext (poppler-utils) is missing or refused the file");
    // Site, installer, the "+"-prefixed number and further device values are each expected
    // somewhere in the extracted text. A miss prints the whole text.
    for (const QString &t :
         {QStringLiteral("Długa 5"), QStringLiteral("Jan Kowalski"), QStringLiteral("+") + kNumer,
          QStringLiteral("Zasilanie"), QStringLiteral("2.10"), QStringLiteral("READY"),
          QStringLiteral("-73 dBm"), QStringLiteral("Polski (0)"), QStringLiteral("Podpis instalatora"),
          QStringLiteral("352099001761481")})
        QVERIFY2(tekst.contains(t), qPrintable(t + QStringLiteral(" not in:\n") + tekst));
    for (const QString &sekret : {kHaslo, kPin})
        QVERIFY2(!tekst.contains(sekret), qPrintable(sekret));

    // The first page is rendered into the temporary folder. More than 500 dark pixels is the
    // test's sign that the page is not blank. When VRM4_ZRZUTY is set, the page is also saved
    // there as a PNG.
    const QImage strona = Poppler::pierwszaStrona(pdf, folder.filePath(QStringLiteral("strona")));
    QVERIFY2(!strona.isNull(), "pdftoppm gave no image");
    QVERIFY(Poppler::ciemnePiksele(strona) > 500);
    const QString zrzuty = qEnvironmentVariable("VRM4_ZRZUTY");
    if (!zrzuty.isEmpty())
        QVERIFY(strona.save(QDir(zrzuty).filePath(QStringLiteral("raport-pl.png"))));

    // Remembered for the next report.
    QSettings *u = st->okno->ustawieniaAplikacji();
    // The settings now hold the site exactly as edited, including the typed suffix.
    QCOMPARE(u->value(CObslugaRaportu::kluczObiektu()).toString(),
             QStringLiteral("Hala 3, ul. Długa 5, Kraków (biuro)"));
    QCOMPARE(u->value(CObslugaRaportu::kluczInstalatora()).toString(), QStringLiteral("Jan Kowalski"));
}

// Read once with the panel's button: the report asks no second time.
void TestRaportOkna::drukBezPonownegoOdczytu()
{
    uruchom({});
    zapamietaj(QStringLiteral("Magazyn B"), QStringLiteral("Anna Nowak"));
    QVERIFY(st->polacz(kHaslo));
    // The configuration is read here through the station before the report starts. The report then
    // has to reuse it, so the CONFIG count stays at 1.
    QVERIFY(st->odczytajKonfiguracje());

    CDialogRaportu *dialog = otworzDialog();
    QVERIFY(dialog);
    QSignalSpy koniec(st->okno->dawajObslugeRaportu(), &CObslugaRaportu::zakonczono);
    QTest::mouseClick(dialog->dawajGuzikDruku(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(koniec.count(), 1, kCzekaj);
    QCOMPARE(koniec.at(0).at(0).toBool(), true);
    QCOMPARE(ileOdczytow(), 1);
    // The print path never offers a file.
    QVERIFY(proponowane.isEmpty());
    // Exactly one print is made. Its HTML carries the remembered site and installer and the
    // number, but not the password.
    QCOMPARE(wydruki.size(), 1);
    QVERIFY(wydruki.at(0).contains(QStringLiteral("Magazyn B")));
    QVERIFY(wydruki.at(0).contains(QStringLiteral("Anna Nowak")));
    QVERIFY(wydruki.at(0).contains(QStringLiteral("+") + kNumer));
    QVERIFY(!wydruki.at(0).contains(kHaslo));
    QVERIFY(st->statusLog().contains(QStringLiteral("Raport wysłany do drukarki.")));
}

void TestRaportOkna::anulowanieNicNieZostawia_data()
{
    // The four rows cover the dialog's cancel button, Escape, a file choice answered with nothing,
    // and a printer that refuses.
    QTest::addColumn<QString>("krok");
    QTest::newRow("dialog") << "dialog";
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("wybór pliku") << "plik";
    QTest::newRow("okno druku") << "druk";
}

void TestRaportOkna::anulowanieNicNieZostawia()
{
    QFETCH(QString, krok);
    uruchom({});
    zapamietaj(QStringLiteral("Magazyn B"), QStringLiteral("Anna Nowak"));
    QVERIFY(st->polacz(kHaslo));
    // Both external answers are set to refuse, so the "plik" and "druk" rows fail at the file or
    // print step rather than producing output.
    wybranyPlik.clear();
    drukarkaPrzyjmuje = false;

    CDialogRaportu *dialog = otworzDialog();
    QVERIFY(dialog);
    // An edit made before cancelling. The stored site checked below must still be the old one, so
    // a cancelled report saves nothing.
    dialog->dawajPoleObiektu()->setText(QStringLiteral("Inny obiekt"));
    QSignalSpy koniec(st->okno->dawajObslugeRaportu(), &CObslugaRaportu::zakonczono);
    if (krok == QLatin1String("dialog"))
        QTest::mouseClick(dialog->dawajGuzikAnuluj(), Qt::LeftButton);
    else if (krok == QLatin1String("Escape"))
        QTest::keyClick(dialog, Qt::Key_Escape);
    else if (krok == QLatin1String("plik"))
        QTest::mouseClick(dialog->dawajGuzikPdf(), Qt::LeftButton);
    else
        QTest::mouseClick(dialog->dawajGuzikDruku(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(koniec.count(), 1, kCzekaj);
    QCOMPARE(koniec.at(0).at(0).toBool(), false);

    // The folder must hold no files at all.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());
    QSettings *u = st->okno->ustawieniaAplikacji();
    QCOMPARE(u->value(CObslugaRaportu::kluczObiektu()).toString(), QStringLiteral("Magazyn B"));
    // Waited for rather than checked at once: the dialog may still exist when zakonczono arrives.
    QTRY_VERIFY(!st->okno->dawajObslugeRaportu()->dawajDialog());

    // The next press starts again from the dialog.
    QVERIFY(otworzDialog());
}

void TestRaportOkna::nieudanyOdczytNicNieTworzy_data()
{
    // When koniec is empty the simulator's options alone cause the failure. "rozłącz" disconnects
    // through the station, and any other value stops the simulator.
    QTest::addColumn<QStringList>("opcje");
    QTest::addColumn<QString>("koniec");
    QTest::addColumn<QString>("komunikat");
    const QString nieOdczytano =
        QStringLiteral("Raport: nie odczytano konfiguracji z transmitera - raportu nie utworzono.");
    const QString zakonczone =
        QStringLiteral("Raport: połączenie zakończone przed odczytem konfiguracji - raportu nie utworzono.");
    QTest::newRow("no reply to CONFIG") << QStringList{"--drop", "CONFIG"} << "" << nieOdczytano;
    QTest::newRow("no reply to KODY") << QStringList{"--drop", "KODY"} << "" << nieOdczytano;
    // The --latency 400 rows depend on the reply to CONFIG still being outstanding when the
    // connection ends. Otherwise the read would succeed and the expected message would not appear.
    QTest::newRow("user disconnects") << QStringList{"--latency", "400"} << "rozłącz" << zakonczone;
    QTest::newRow("port lost") << QStringList{"--latency", "400"} << "utrata" << zakonczone;
}

void TestRaportOkna::nieudanyOdczytNicNieTworzy()
{
    QFETCH(QStringList, opcje);
    QFETCH(QString, koniec);
    QFETCH(QString, komunikat);
    uruchom(opcje);
    QVERIFY(st->polacz(kHaslo));

    CObslugaRaportu *raport = st->okno->dawajObslugeRaportu();
    QSignalSpy wynik(raport, &CObslugaRaportu::zakonczono);
    Stanowisko::klik(st->okno->dawajInne()->dawajGuzikRaport());
    if (!koniec.isEmpty()) {
        // The connection is ended only after CONFIG has gone out, so the ending interrupts a read
        // already in progress.
        QTRY_VERIFY_WITH_TIMEOUT(st->wyslane.contains(QStringLiteral("CONFIG")), kCzekaj);
        if (koniec == QLatin1String("rozłącz"))
            QVERIFY(st->rozlacz());
        else
            st->sim->stop();
    }
    QTRY_COMPARE_WITH_TIMEOUT(wynik.count(), 1, kCzekaj);
    QCOMPARE(wynik.at(0).at(0).toBool(), false);
    // On failure the whole status log is printed.
    QVERIFY2(st->statusLog().contains(komunikat), qPrintable(st->statusLog().join(QLatin1Char('\n'))));
    // A failed read leaves no dialog, no offered path, no print and no file.
    QVERIFY(!raport->dawajDialog());
    QVERIFY(proponowane.isEmpty());
    QVERIFY(wydruki.isEmpty());
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());
}

// The report names the site as "Inne" names it for this transmitter (not an
// older report's), carries the modem's serial number and prints the
// configuration's fingerprint as the register keeps the visit's.
void TestRaportOkna::obiektNumerIOdciskJakWRejestrze()
{
    uruchom({});
    // The texts as a transmitter holds them: everything written reaches it in Latin-1.
    StanUrzadzenia s = st->sim->state();
    // Every text of every recipient in the simulator is replaced with its transliteration before
    // connecting.
    for (AdresatUrzadzenia &a : s.adresaci)
        for (QString &tekst : a.teksty)
            tekst = Transliteracja::naLatin1(tekst);
    st->sim->setState(s);
    // An older site is remembered here. The report must still take the one typed in "Inne"
    // instead.
    zapamietaj(QStringLiteral("Stary obiekt"), QStringLiteral("Anna Nowak"));
    QVERIFY(st->polacz(kHaslo));
    QVERIFY(st->odczytajKonfiguracje());
    CObslugaRaportu *raport = st->okno->dawajObslugeRaportu();
    // The serial number may not be there yet when the read returns, hence the wait.
    QTRY_VERIFY_WITH_TIMEOUT(!raport->numerSeryjnyPolaczenia().isEmpty(), kCzekaj);
    QLineEdit *obiekt = st->okno->dawajInne()->dawajPoleObiektu();
    obiekt->setText(QStringLiteral("Hala 7, ul. Krótka 1"));

    CDialogRaportu *dialog = otworzDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->dawajPoleObiektu()->text(), QStringLiteral("Hala 7, ul. Krótka 1"));
    QSignalSpy koniec(raport, &CObslugaRaportu::zakonczono);
    QTest::mouseClick(dialog->dawajGuzikDruku(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(koniec.count(), 1, kCzekaj);
    QCOMPARE(wydruki.size(), 1);
    const QString &html = wydruki.at(0);
    QVERIFY(html.contains(QStringLiteral("Hala 7, ul. Krótka 1")));
    QVERIFY2(html.contains(QStringLiteral("352099001761481")), qPrintable(html));
    // The fingerprint is computed as the register does, from the profile's transmitter
    // configuration. It is 64 characters long and must appear in the HTML in bold.
    const QString wRejestrze = Rejestr::odcisk(
        CWizytaPolaczenia::konfiguracja(*st->okno->dawajObslugeProfilu()->konfiguracjaNadajnika()));
    QCOMPARE(wRejestrze.size(), 64);
    QVERIFY2(html.contains(QStringLiteral("<b>%1</b>").arg(wRejestrze)), qPrintable(html));
}

QTEST_MAIN(TestRaportOkna)
#include "tst_raportokna.moc"
