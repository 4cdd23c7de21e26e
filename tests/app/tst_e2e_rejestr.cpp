// The site register from the window, end to end against the simulator on a
// line as a real modem gives it: connect, read, name the site, write one
// field, produce a report, disconnect; the register then holds one visit with
// the read, the write (field, old and new value) and the report. The
// configuration changed behind the tool's back is shown as drift on the next
// connection, with that field; a visit's configuration loads into the panel
// from the "Rejestr…" window. On an SQLite file (the default) and on a real
// PostgreSQL server named in the settings.
#include "cdialograportu.h"
#include "cdostep.h"
#include "cinne.h"
#include "cobslugaprofilu.h"
#include "cobslugaraportu.h"
#include "cobslugarejestru.h"
#include "coknorejestru.h"
#include "rejestr.h"
#include "rejestratorwizyt.h"
#include "serwerpostgresql.h"
#include "stanowisko.h"
#include "watekrejestru.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>

namespace
{
const QString kHaslo = QStringLiteral("tajne7");
const QString kImei = QStringLiteral("490154203237518");
const QString kObiekt = QStringLiteral("Hala 3");
} // namespace

class TestE2eRejestr : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { serwerDziala = serwer.start(); }
    void wizytaZapisRaportIDryf_data();
    void wizytaZapisRaportIDryf();
    void modemBezNumeruSeryjnego();
    void rejestrNieDoUzycia();
    void zmianaHaslaWWizycie();
    void rejestrTylkoDoOdczytu();
    void oknoRejestruPonawiaOtwarcie();
    void zatrzymanyPostgreSQL();

private:
    // Everything the recorder was given so far, stored.
    static void zaczekajNaRejestr(Stanowisko &st)
    {
        QVERIFY(st.okno->dawajObslugeRejestru()->rejestrator()->zaczekaj());
    }
    QVector<WpisWizyty> wizyty(const QString &obiekt)
    {
        Rejestr r;
        if (!r.otworz(adres))
            return {};
        return r.wizytyObiektu(obiekt);
    }

    SerwerPostgreSQL serwer;
    bool serwerDziala = false;
    AdresRejestru adres; // set by each case once its workbench exists
};

void TestE2eRejestr::wizytaZapisRaportIDryf_data()
{
    QTest::addColumn<QString>("baza");
    QTest::newRow("sqlite") << QStringLiteral("sqlite");
    QTest::newRow("postgresql") << QStringLiteral("postgresql");
}

void TestE2eRejestr::wizytaZapisRaportIDryf()
{
    QFETCH(QString, baza);
    QString blad;
    auto st = std::make_unique<Stanowisko>();
    QVERIFY2(st->uruchomSymulator(kHaslo, &blad, SimHarness::realLine() + QStringList{"--imei", kImei}),
             qPrintable(blad));
    adres = AdresRejestru::domyslny();
    if (baza == QLatin1String("postgresql")) {
        QVERIFY2(serwerDziala, qPrintable(serwer.blad()));
        const QString uri = serwer.nowaBaza();
        QVERIFY2(!uri.isEmpty() && AdresRejestru::zTekstu(uri, &adres, &blad),
                 qPrintable(serwer.blad() + blad));
        QSettings(st->plikIni(), QSettings::IniFormat).setValue(QStringLiteral("ustawienia/rejestr"), uri);
    }
    st->otworzOkno();
    StanUrzadzenia s = st->sim->state();
    s.adresaci[0].tel = QStringLiteral("48600100200");
    s.adresaci[0].aktywny = true;
    st->sim->setState(s);
    CInne *inne = st->okno->dawajInne();
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("raport.pdf"));
    st->okno->dawajObslugeRaportu()->wyborPliku = [&](const QString &) { return pdf; };

    QVERIFY(st->polacz(kHaslo));
    QVERIFY(st->odczytajKonfiguracje());
    QTRY_COMPARE_WITH_TIMEOUT(inne->dawajLabelNumeruSeryjnego()->text(), QStringLiteral("IMEI: ") + kImei,
                              kCzekaj);
    // The register's answer comes from its own thread, after the number.
    QTRY_VERIFY_WITH_TIMEOUT(st->statusLog().contains(QStringLiteral(
                                 "Nowy transmiter w rejestrze: wpisz nazwę obiektu w polu „Obiekt”.")),
                             kCzekaj);
    QVERIFY(st->wyslane.contains(QStringLiteral("AT+CGSN\r")));

    // The site is named while the work goes on.
    QTest::keyClicks(inne->dawajPoleObiektu(), kObiekt);
    QTest::keyClick(inne->dawajPoleObiektu(), Qt::Key_Return);

    // One field written through the profile write.
    COgolneInfoMk2 *panel = st->okno->dawajOgolneInfo();
    DaneKonfiguracji dane = panel->daneKonfiguracji();
    dane.adresaci[0].tel = QStringLiteral("48600100999");
    panel->ustawDane(dane);
    QSignalSpy zapis(st->okno->dawajObslugeProfilu(), &CObslugaProfilu::zakonczonoZapis);
    panel->dawajAkcjeZapiszRoznice()->trigger();
    QVERIFY(zapis.wait(kCzekaj));
    QCOMPARE(zapis.at(0).at(0).toBool(), true);

    // The SMS limit with its own button, and recipient 2 with the recipient's
    // write (its series of commands).
    dane = panel->daneKonfiguracji();
    dane.ile = 40;
    dane.adresaci[1].tel = QStringLiteral("48500600700");
    panel->ustawDane(dane);
    Stanowisko::klik(panel->dawajGuzikZapiszIleOkno());
    QTRY_COMPARE_WITH_TIMEOUT(st->sim->state().ile, 40, kCzekaj);
    panel->dawajListeAdresatow()->setCurrentRow(1);
    const int linii = st->statusLog().size();
    Stanowisko::klik(panel->dawajGuzikZapiszAdresata());
    QTRY_VERIFY_WITH_TIMEOUT(
        st->statusLog().mid(linii).join(QLatin1Char('\n')).contains(QStringLiteral("Zapis adresata 2")),
        kCzekaj);

    // A report as a PDF.
    QSignalSpy raport(st->okno->dawajObslugeRaportu(), &CObslugaRaportu::zakonczono);
    Stanowisko::klik(inne->dawajGuzikRaport());
    QTRY_VERIFY_WITH_TIMEOUT(st->okno->dawajObslugeRaportu()->dawajDialog(), kCzekaj);
    QTest::mouseClick(st->okno->dawajObslugeRaportu()->dawajDialog()->dawajGuzikPdf(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(raport.count(), 1, kCzekaj);
    QVERIFY(raport.at(0).at(0).toBool());

    QVERIFY(st->rozlacz());
    zaczekajNaRejestr(*st);
    QVector<WpisWizyty> w = wizyty(kObiekt);
    QCOMPARE(w.size(), 1);
    QCOMPARE(w.at(0).numerSeryjny, kImei);
    QVERIFY(w.at(0).konfiguracja.contains("+48600100200"));
    QVERIFY(!w.at(0).konfiguracja.contains(kHaslo.toUtf8()));
    QStringList zapisy;
    for (const ZapisWizyty &z : qAsConst(w.at(0).zapisy))
        zapisy << QStringLiteral("%1 %2>%3 %4").arg(z.sciezka, z.stara, z.nowa).arg(z.udany);
    zapisy.sort();
    QCOMPARE(zapisy, (QStringList{"recipients[1].number \"+48600100200\">\"+48600100999\" 1",
                                  "recipients[2].number \"+00000000000\">\"+48500600700\" 1",
                                  "smsLimit.count 25>40 1"}));
    QCOMPARE(w.at(0).raporty.size(), 1);
    QCOMPARE(w.at(0).raporty.at(0).plik, pdf);
    QVERIFY(inne->dawajPoleObiektu()->text().isEmpty());

    // Someone changes a text at the transmitter; the next connection says so
    // at once, with the field.
    s = st->sim->state();
    s.adresaci[0].teksty[1] = QStringLiteral("Zalanie piwnicy");
    st->sim->setState(s);
    QVERIFY(st->polacz(kHaslo));
    QVERIFY(st->odczytajKonfiguracje());
    QTRY_VERIFY_WITH_TIMEOUT(inne->dawajGuzikDryfu()->isVisibleTo(inne), kCzekaj);
    QCOMPARE(inne->dawajPoleObiektu()->text(), kObiekt); // the transmitter's site, from the register
    bool linia = false;
    for (const QString &l : st->statusLog())
        linia = linia || l.startsWith(QStringLiteral("Konfiguracja zmieniona od ostatniej wizyty ") +
                                      w.at(0).czas.toLocalTime().toString(QStringLiteral("yyyy-MM-dd")));
    QVERIFY2(linia, qPrintable(st->statusLog().join(QLatin1Char('\n'))));
    Stanowisko::klik(inne->dawajGuzikDryfu());
    QDialog *dialog = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((dialog = st->okno->findChild<QDialog *>(QStringLiteral("dialogDryfu"))),
                             kCzekaj);
    const QListWidget *lista = dialog->findChild<QListWidget *>();
    QCOMPARE(lista->count(), 1);
    // Named as the panels name the field, and wide enough to read the values.
    QVERIFY2(lista->item(0)->text().startsWith(QStringLiteral("Adresat 1, wejście 2: treść SMSa: \"\" → ")),
             qPrintable(lista->item(0)->text()));
    QTRY_VERIFY(dialog->isVisible());
    QCOMPARE(lista->horizontalScrollBar()->maximum(), 0);
    dialog->close();

    // The first visit's configuration back into the panel, marked against
    // the transmitter as a loaded profile is.
    zaczekajNaRejestr(*st);
    st->okno->pokazOknoRejestru();
    COknoRejestru *rejestr = st->okno->dawajOknoRejestru();
    QVERIFY(rejestr);
    QTRY_VERIFY(!rejestr->czeka());
    QCOMPARE(rejestr->dawajTabeleObiektow()->model()->rowCount(), 1);
    rejestr->dawajTabeleObiektow()->selectRow(0);
    QTRY_VERIFY(!rejestr->czeka());
    QCOMPARE(rejestr->wizyty().size(), 2);
    rejestr->dawajTabeleWizyt()->selectRow(1); // the older visit
    // What it found had no number for recipient 2, which the write added:
    // loading it is asked first.
    st->pytania.clear();
    QTest::mouseClick(rejestr->dawajGuzikWczytaj(), Qt::LeftButton);
    QCOMPARE(st->pytania.size(), 1);
    QVERIFY2(st->pytania.at(0).contains(QStringLiteral("adresatów 2,")), qPrintable(st->pytania.at(0)));
    QCOMPARE(panel->daneKonfiguracji().adresaci[0].trescIOsmsa.value(1), QString());
    QVERIFY(!panel->oznaczonePola().isEmpty());
    QVERIFY(st->rozlacz());
}

void TestE2eRejestr::modemBezNumeruSeryjnego()
{
    QString blad;
    auto st = Stanowisko::zOknem(kHaslo, &blad, SimHarness::realLine() + QStringList{"--no-imei"});
    QVERIFY2(st, qPrintable(blad));
    adres = AdresRejestru::domyslny(); // the workbench's own file
    CInne *inne = st->okno->dawajInne();
    QVERIFY(st->polacz(kHaslo));
    QVERIFY(st->odczytajKonfiguracje());
    QTRY_COMPARE_WITH_TIMEOUT(inne->dawajLabelNumeruSeryjnego()->text(),
                              QStringLiteral("brak numeru seryjnego"), kCzekaj);
    QTest::keyClicks(inne->dawajPoleObiektu(), kObiekt);
    QTest::keyClick(inne->dawajPoleObiektu(), Qt::Key_Return);
    QVERIFY(st->rozlacz());
    zaczekajNaRejestr(*st);
    const QVector<WpisWizyty> w = wizyty(kObiekt);
    QCOMPARE(w.size(), 1);
    QVERIFY(w.at(0).numerSeryjny.isEmpty());
}

// The tool's own change outside the profile's fields is one of the visit's
// writes, its value never stored: the password change here.
void TestE2eRejestr::zmianaHaslaWWizycie()
{
    QString blad;
    auto st = Stanowisko::zOknem(kHaslo, &blad, SimHarness::realLine() + QStringList{"--imei", kImei});
    QVERIFY2(st, qPrintable(blad));
    adres = AdresRejestru::domyslny(); // the workbench's own file
    CInne *inne = st->okno->dawajInne();
    QVERIFY(st->polacz(kHaslo));
    QVERIFY(st->odczytajKonfiguracje());
    QTRY_COMPARE_WITH_TIMEOUT(inne->dawajLabelNumeruSeryjnego()->text(), QStringLiteral("IMEI: ") + kImei,
                              kCzekaj);
    QTest::keyClicks(inne->dawajPoleObiektu(), kObiekt);
    QTest::keyClick(inne->dawajPoleObiektu(), Qt::Key_Return);
    const QString nowe = QStringLiteral("nowe9x");
    CDostep *dostep = st->okno->dawajDostep();
    QTest::keyClicks(dostep->poleStaregoHasla(), kHaslo);
    QTest::keyClicks(dostep->poleNowegoHasla(), nowe);
    Stanowisko::klik(dostep->guzikZmienHaslo());
    QTRY_VERIFY_WITH_TIMEOUT(st->statusLog().contains(QStringLiteral("Hasło skutecznie zmienione na nowe.")),
                             kCzekaj);
    QCOMPARE(st->sim->state().haslo, nowe);
    QVERIFY(st->rozlacz());
    zaczekajNaRejestr(*st);
    const QVector<WpisWizyty> w = wizyty(kObiekt);
    QCOMPARE(w.size(), 1);
    QCOMPARE(w.at(0).zapisy.size(), 1);
    QCOMPARE(w.at(0).zapisy.at(0).sciezka, QStringLiteral("password"));
    QCOMPARE(w.at(0).zapisy.at(0).nowa, QStringLiteral("\"***\""));
    QVERIFY2(w.at(0).zapisy.at(0).udany, qPrintable(w.at(0).zapisy.at(0).wynik));
    for (const QString &sciezka : {adres.sciezka(), adres.sciezka() + QStringLiteral("-wal")}) {
        QFile plik(sciezka);
        if (plik.open(QIODevice::ReadOnly))
            QVERIFY2(!plik.readAll().contains(nowe.toUtf8()), qPrintable(sciezka));
    }
}

// A register made by a newer version is only read: the window says so once
// and does not ask for the new transmitter's site as if its visit were stored.
void TestE2eRejestr::rejestrTylkoDoOdczytu()
{
    Stanowisko st;
    QString blad;
    QVERIFY2(st.uruchomSymulator(kHaslo, &blad, SimHarness::realLine() + QStringList{"--imei", kImei}),
             qPrintable(blad));
    QTemporaryDir folder;
    QVERIFY(QFile::setPermissions(folder.path(),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    adres = AdresRejestru::plik(folder.filePath(QStringLiteral("rejestr.sqlite")));
    {
        Rejestr r;
        QVERIFY(r.otworz(adres));
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("nowszy"));
        db.setDatabaseName(adres.sciezka());
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("UPDATE schemat SET wersja = 99")));
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("nowszy"));
    QSettings(st.plikIni(), QSettings::IniFormat)
        .setValue(QStringLiteral("ustawienia/rejestr"), adres.sciezka());
    st.otworzOkno();
    QVERIFY(st.polacz(kHaslo));
    QVERIFY(st.odczytajKonfiguracje());
    QTRY_COMPARE_WITH_TIMEOUT(st.okno->dawajInne()->dawajLabelNumeruSeryjnego()->text(),
                              QStringLiteral("IMEI: ") + kImei, kCzekaj);
    QTRY_VERIFY_WITH_TIMEOUT(
        st.statusLog().join(QLatin1Char('\n')).contains(QLatin1String("tylko do odczytu")), kCzekaj);
    QVERIFY(st.rozlacz());
    QCoreApplication::processEvents();
    const QString log = st.statusLog().join(QLatin1Char('\n'));
    QVERIFY2(!log.contains(QStringLiteral("wpisz nazwę obiektu")), qPrintable(log));
    QCOMPARE(log.count(QStringLiteral("tylko do odczytu")), 1);
}

// A register setting that names a file which is not a register: one status-log
// line naming it, the file left as it was, and the read and the write done.
void TestE2eRejestr::rejestrNieDoUzycia()
{
    Stanowisko st;
    QString blad;
    QVERIFY2(st.uruchomSymulator(kHaslo, &blad, SimHarness::realLine()), qPrintable(blad));
    QTemporaryDir folder;
    const QString obcy = folder.filePath(QStringLiteral("notatki.txt"));
    const QByteArray tresc("to nie jest rejestr\n");
    {
        QFile f(obcy);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(tresc);
        QSettings u(st.plikIni(), QSettings::IniFormat);
        u.setValue(QStringLiteral("ustawienia/rejestr"), obcy);
    }
    st.otworzOkno();
    QVERIFY(st.polacz(kHaslo));
    QVERIFY(st.odczytajKonfiguracje());
    QTRY_VERIFY_WITH_TIMEOUT(!st.okno->dawajInne()->dawajLabelNumeruSeryjnego()->text().isEmpty(), kCzekaj);
    QTest::keyClicks(st.okno->dawajInne()->dawajPoleObiektu(), kObiekt);
    QTest::keyClick(st.okno->dawajInne()->dawajPoleObiektu(), Qt::Key_Return);
    COgolneInfoMk2 *panel = st.okno->dawajOgolneInfo();
    DaneKonfiguracji dane = panel->daneKonfiguracji();
    dane.adresaci[0].tel = QStringLiteral("48600100999");
    panel->ustawDane(dane);
    QSignalSpy zapis(st.okno->dawajObslugeProfilu(), &CObslugaProfilu::zakonczonoZapis);
    panel->dawajAkcjeZapiszRoznice()->trigger();
    QVERIFY(zapis.wait(kCzekaj));
    QCOMPARE(zapis.at(0).at(0).toBool(), true);
    QVERIFY(st.rozlacz());
    st.okno->dawajObslugeRejestru()->rejestrator()->zaczekaj();
    QCoreApplication::processEvents();

    int linie = 0;
    for (const QString &l : st.statusLog())
        linie += l.contains(obcy) ? 1 : 0;
    QVERIFY2(linie == 1, qPrintable(st.statusLog().join(QLatin1Char('\n'))));
    QFile f(obcy);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), tresc);
}

// A register that cannot be opened leaves the window open with the reason;
// the next "Rejestr…" tries again and finds it.
void TestE2eRejestr::oknoRejestruPonawiaOtwarcie()
{
    Stanowisko st;
    QTemporaryDir folder;
    const QString plik = folder.filePath(QStringLiteral("rejestr.sqlite"));
    QVERIFY(QDir().mkdir(plik)); // a folder where the file should be
    QSettings(st.plikIni(), QSettings::IniFormat).setValue(QStringLiteral("ustawienia/rejestr"), plik);
    st.otworzOkno();
    st.okno->pokazOknoRejestru();
    COknoRejestru *okno = st.okno->dawajOknoRejestru();
    QVERIFY(okno && okno->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!okno->czeka(), kCzekaj);
    QVERIFY2(okno->dawajLabelStanu()->text().contains(plik), qPrintable(okno->dawajLabelStanu()->text()));
    QVERIFY(QDir().rmdir(plik));
    okno->close();
    st.okno->pokazOknoRejestru();
    QVERIFY(okno->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!okno->czeka(), kCzekaj);
    QCOMPARE(okno->dawajLabelStanu()->text(), QStringLiteral("Obiektów: 0"));
}

// The register's server stops answering (SIGSTOP) while the window polls the
// line: opening "Rejestr…" and typing a search return at once, the signal
// poll goes on every 3 s, and closing the program waits a few seconds at
// most, leaving the hung connection behind.
void TestE2eRejestr::zatrzymanyPostgreSQL()
{
    QVERIFY2(serwerDziala, qPrintable(serwer.blad()));
    QString blad;
    auto st = std::make_unique<Stanowisko>();
    QVERIFY2(st->uruchomSymulator(kHaslo, &blad, SimHarness::realLine()), qPrintable(blad));
    const QString uri = serwer.nowaBaza();
    QVERIFY2(!uri.isEmpty(), qPrintable(serwer.blad()));
    QSettings(st->plikIni(), QSettings::IniFormat).setValue(QStringLiteral("ustawienia/rejestr"), uri);
    st->otworzOkno();
    QVERIFY(st->polacz(kHaslo));
    QVERIFY(serwer.zatrzymaj());

    QElapsedTimer zegar;
    zegar.start();
    st->okno->pokazOknoRejestru();
    COknoRejestru *okno = st->okno->dawajOknoRejestru();
    QVERIFY(okno && okno->isVisible());
    QTest::keyClicks(okno->dawajPoleSzukania(), QStringLiteral("hala"));
    QVERIFY2(zegar.elapsed() < 1000, qPrintable(QString::number(zegar.elapsed())));
    QVERIFY(okno->czeka());

    const int od = st->wyslane.size();
    zegar.restart();
    QTRY_VERIFY_WITH_TIMEOUT(st->wyslane.mid(od).count(QStringLiteral("AT+CSQ\r")) >= 2, kCzekaj);
    // Two polls 3 s apart: the first within one interval, the second one later.
    QVERIFY2(zegar.elapsed() < 8000, qPrintable(QString::number(zegar.elapsed())));
    QVERIFY(okno->czeka());

    QVERIFY(st->rozlacz());
    zegar.restart();
    st->okno.reset();
    QVERIFY2(zegar.elapsed() < WatekRejestru::kCzasZamykaniaMs + 2000,
             qPrintable(QString::number(zegar.elapsed())));
    QVERIFY(serwer.wznow());
}

QTEST_MAIN(TestE2eRejestr)
#include "tst_e2e_rejestr.moc"
