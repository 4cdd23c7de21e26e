// The settings file as the whole window uses it: the start-up read's two
// branches, the save of every key on the language switch and the restore in
// the restarted copy, remembered passwords, and a file that cannot be written.
#include "cdostep.h"
#include "cinne.h"
#include "ciosmsy.h"
#include "cogolneinfomk2.h"
#include "ctemplog.h"
#include "odczytstartowy.h"
#include "porownajadresatow.h"
#include "stanowisko.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QtTest>

// Each test starts from a new Stanowisko. The window's writes are checked by reading the station's
// ini file directly through plik.
class TestUstawieniaOkna : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void normalnyStartPiszeDomyslneUlozenie();
    void startZArgumentemPrzywracaDane();
    void zapamietajHasloNaStarcie_data();
    void zapamietajHasloNaStarcie();
    void zmianaJezykaZapisujeIPrzywracaWszystko();
    void dwaNormalneStartyNiePrzenosza();
    void hasloNiezapamietaneJestWymazywane();
    void autolaczenieZapisywaneOdRazu();
    void niezapisywalnyPlikWstrzymujeZmianeJezyka();
    void nieudanyRestartZostawiaOkno();

private:
    // Returns a new object on the station's ini file that the caller owns. The tests wrap it in
    // unique_ptr and reset it whenever they need to read again after a further change.
    QSettings *plik() { return new QSettings(st->plikIni(), QSettings::IniFormat); }
    std::unique_ptr<Stanowisko> st;
};

void TestUstawieniaOkna::init()
{
    st = std::make_unique<Stanowisko>();
    // Only zmianaJezykaZapisujeIPrzywracaWszystko sets this variable, and the process environment
    // outlives a test. Unsetting it here keeps the extra ports out of every other test.
    qunsetenv("VRM4_EXTRA_PORTS");
}

void TestUstawieniaOkna::cleanup()
{
    st.reset();
}

// A start without an argument writes a freshly computed layout. It ignores what the file held and
// leaves the record at its defaults.
void TestUstawieniaOkna::normalnyStartPiszeDomyslneUlozenie()
{
    {
        // Written in its own scope so the QSettings is destroyed, and the file written, before the
        // window reads it.
        QSettings u(st->plikIni(), QSettings::IniFormat);
        u.setValue(QStringLiteral("mainokno/czyOknoUST"), true);
        u.setValue(QStringLiteral("dane/tel0"), QStringLiteral("48111222333"));
    }
    MainWindow *w = st->otworzOkno();
    const QScreen *ekran = QGuiApplication::primaryScreen();
    // Recomputes the expected positions from the same screen geometry that the window sees.
    const DomyslneUlozenie u = OdczytStartowy::policzUlozenie(ekran->geometry(), ekran->virtualGeometry(),
                                                              QRect(0, 0, 400, 300), QRect(0, 0, 400, 300));
    std::unique_ptr<QSettings> s(plik());
    QCOMPARE(s->value(QStringLiteral("mainokno/movMAIN")).toPoint(), u.movMAIN);
    QCOMPARE(s->value(QStringLiteral("mainokno/movLOG")).toPoint(), u.movLOG);
    QCOMPARE(s->value(QStringLiteral("mainokno/movUST")).toPoint(), u.movUST);
    // The true written above becomes false.
    QCOMPARE(s->value(QStringLiteral("mainokno/czyOknoUST")).toBool(), false);
    QCOMPARE(s->value(QStringLiteral("mainokno/czyOknoLOG")).toBool(), true);
    // Applied at once: the minimum size at the computed place, dialogs hidden.
    QCOMPARE(w->size(), QSize(750, 500));
    QCOMPARE(w->pos(), u.movMAIN);
    QVERIFY(!w->dawajUstOkno()->isVisible());
    QVERIFY(!w->dawajTempLog()->isVisible());
    QCOMPARE(w->dawajTempLog()->pos(), u.movLOG);
    // The record starts from its defaults.
    QCOMPARE(w->dawajOgolneInfo()->daneKonfiguracji().adresaci[0].tel, QStringLiteral("00000000000"));
}

// A start with an argument restores the record and the selections from the file.
void TestUstawieniaOkna::startZArgumentemPrzywracaDane()
{
    {
        QSettings u(st->plikIni(), QSettings::IniFormat);
        u.setValue(QStringLiteral("mainokno/guzik_j_indeks"), 0);
        u.setValue(QStringLiteral("dane/tel2"), QStringLiteral("48111222333"));
        u.setValue(QStringLiteral("dane/aktywny2"), true);
        // The digits after the key name are recipient then input: "trescIOsmsa24" lands in
        // adresaci[2].trescIOsmsa[4].
        u.setValue(QStringLiteral("dane/trescIOsmsa24"), QStringLiteral("Wejście pięć"));
        // Becomes the selected recipient, 2.
        u.setValue(QStringLiteral("dane/listaNR"), 2);
        u.setValue(QStringLiteral("dane/ile"), 17);
        // Stored 4 gives combo index 3: the stored value is one above the combo index.
        u.setValue(QStringLiteral("dane/okno"), 4);
        u.setValue(QStringLiteral("mainokno/czyOknoLOG"), true);
    }
    // The first element stands for the program name. "1" is the argument the language switch
    // passes on.
    MainWindow *w = st->otworzOkno({QStringLiteral("vrm4-config"), QStringLiteral("1")});
    QCOMPARE(w->findChild<QPushButton *>("guzikGlowny")->text(), QStringLiteral("Connect"));
    const DaneKonfiguracji &d = w->dawajOgolneInfo()->daneKonfiguracji();
    QCOMPARE(d.adresaci[2].tel, QStringLiteral("48111222333"));
    QVERIFY(d.adresaci[2].aktywny);
    QCOMPARE(d.adresaci[2].trescIOsmsa.at(4), QStringLiteral("Wejście pięć"));
    QCOMPARE(d.ile, 17);
    QCOMPARE(w->dawajOgolneInfo()->wybranyAdresat(), 2);
    QCOMPARE(w->dawajOgolneInfo()->dawajKomboBoxOkno()->currentIndex(), 3);
    // The traffic window starts hidden whatever the file says.
    QVERIFY(!w->dawajTempLog()->isVisible());
}

void TestUstawieniaOkna::zapamietajHasloNaStarcie_data()
{
    QTest::addColumn<QStringList>("argumenty");
    // Both a start without an argument and a start with "0" must restore the remember-password
    // flag.
    QTest::newRow("normal start") << QStringList{"vrm4-config"};
    QTest::newRow("restart") << QStringList{"vrm4-config", "0"};
}

void TestUstawieniaOkna::zapamietajHasloNaStarcie()
{
    QFETCH(QStringList, argumenty);
    {
        QSettings u(st->plikIni(), QSettings::IniFormat);
        // The only key written. Both the checkbox and the record must pick it up.
        u.setValue(QStringLiteral("dane/wOgolePytajOHaslo"), true);
    }
    MainWindow *w = st->otworzOkno(argumenty);
    QVERIFY(w->dawajDostep()->boxZapamietajHaslo()->isChecked());
    QVERIFY(w->dawajOgolneInfo()->daneKonfiguracji().wOgolePytajOHaslo);
}

// Everything the save writes comes back in the copy the switch starts.
void TestUstawieniaOkna::zmianaJezykaZapisujeIPrzywracaWszystko()
{
    // Two extra ports, separated by a colon. The second one is chosen so that the test does not
    // pass simply by taking the first.
    const QString port = QStringLiteral("/tmp/vrm4-drugi");
    qputenv("VRM4_EXTRA_PORTS", QFile::encodeName(QStringLiteral("/tmp/vrm4-pierwszy:") + port));
    MainWindow *w = st->otworzOkno();
    QTableWidget *porty = w->dawajUstOkno()->tabelaPortow;
    const QList<QTableWidgetItem *> wiersz = porty->findItems(port, Qt::MatchExactly);
    QCOMPARE(wiersz.size(), 1);
    // Column 1 is made current on purpose, so the saved port has to come from the row rather than
    // from the current cell.
    porty->setCurrentCell(wiersz.first()->row(), 1);
    COgolneInfoMk2 *ogolne = w->dawajOgolneInfo();
    DaneKonfiguracji &d = ogolne->daneKonfiguracji();
    // Every recipient and input gets distinct values, so a mix-up shows. For n=2 and m=4 this
    // gives tel "48600100202" and "SMS 24", and aktywny false because 2 % 2 is 0.
    for (int n = 0; n < DaneKonfiguracji::kLiczbaAdresatow; ++n) {
        d.adresaci[n].tel = QStringLiteral("4860010020") + QString::number(n);
        d.adresaci[n].aktywny = n % 2;
        d.adresaci[n].zdarzenia = QStringLiteral("0100000000000000") + QString::number(n % 2);
        // Gives 1, 2, 3, 4, 0, … in turn, so neighbouring recipients differ.
        d.adresaci[n].indeksListyIO = (n + 1) % 5;
        for (int m = 0; m < DaneAdresata::kLiczbaWejsc; ++m) {
            d.adresaci[n].czyIOaktywny[m] = (n + m) % 2;
            d.adresaci[n].trescIOsmsa[m] = QStringLiteral("SMS %1%2").arg(n).arg(m);
        }
    }
    d.ile = 44;
    d.okno = 5;
    // Saved as listaNR 3.
    ogolne->dawajListeAdresatow()->setCurrentRow(3);
    w->findChild<QTabWidget *>("zakladki")->setCurrentIndex(2);
    w->findChild<QCheckBox *>("autolaczenie")->setChecked(true);
    w->dawajUstOkno()->czekBoxUstawien->setChecked(true);
    w->dawajOperacjeSms()->dawajPoleNumeru()->setText(QStringLiteral("48500600700"));
    w->dawajOperacjeSms()->dawajTrescWysylana()->setPlainText(QStringLiteral("Treść testowa"));
    // Read back as JezykiKIle 3 and JezykiKStan 2.
    w->dawajInne()->inicjalizujKomboBoxOzorow(3);
    w->dawajInne()->dawajKomboBoxOzorow()->setCurrentIndex(2);
    CDostep *dostep = w->dawajDostep();
    // Ticks remember-password and types the password before it is stored.
    Stanowisko::klik(dostep->boxZapamietajHaslo());
    QTest::keyClicks(dostep->poleHasla(), QStringLiteral("tajne7"));
    // The change fields are greyed while not connected.
    dostep->poleStaregoHasla()->setText(QStringLiteral("stare"));
    dostep->poleNowegoHasla()->setText(QStringLiteral("nowe"));
    Stanowisko::klik(dostep->guzikWpiszHaslo()); // stores the password in the record
    QCOMPARE(d.dawajHaslo(), QByteArray("tajne7"));
    // A copy of the record taken before the switch, compared with the restarted copy's record.
    const DaneKonfiguracji zapisane = d;

    // Picking index 1 saves every key and then restarts through st->restart. Exactly one start of
    // this executable with argument "1" and one quit are expected.
    w->findChild<QComboBox *>("wyborJezyka")->setCurrentIndex(1);
    QCOMPARE(st->restart.uruchomienia, 1);
    QCOMPARE(st->restart.argumenty, QStringList{"1"});
    QCOMPARE(st->restart.program, QCoreApplication::applicationFilePath());
    QCOMPARE(st->restart.zakonczenia, 1);

    {
        std::unique_ptr<QSettings> s(plik());
        QCOMPARE(s->value(QStringLiteral("mainokno/guzik_j_indeks")).toInt(), 1);
        QCOMPARE(s->value(QStringLiteral("mainokno/tab")).toInt(), 2);
        QCOMPARE(s->value(QStringLiteral("mainokno/frameMAIN")).toRect(), w->frameGeometry());
        QCOMPARE(s->value(QStringLiteral("mainokno/movMAIN")).toPoint(), w->pos());
        QCOMPARE(s->value(QStringLiteral("mainokno/movLOG")).toPoint(), w->dawajTempLog()->pos());
        QCOMPARE(s->value(QStringLiteral("mainokno/movUST")).toPoint(), w->dawajUstOkno()->pos());
        QCOMPARE(s->value(QStringLiteral("mainokno/frameLOG")).toRect(), w->dawajTempLog()->frameGeometry());
        QCOMPARE(s->value(QStringLiteral("mainokno/czyOknoUST")).toBool(), false);
        QCOMPARE(s->value(QStringLiteral("mainokno/czyOknoLOG")).toBool(), false);
        QCOMPARE(s->value(QStringLiteral("ustawienia/autokonekt")).toBool(), true);
        QCOMPARE(s->value(QStringLiteral("ustawienia/pamietajOpcjePortu")).toBool(), true);
        // Column 0 of the selected row, whichever cell of it is current.
        QCOMPARE(s->value(QStringLiteral("ustawienia/ostatniCOM")).toString(), port);
        QCOMPARE(s->value(QStringLiteral("dane/trescIOsmsa24")).toString(), QStringLiteral("SMS 24"));
        QCOMPARE(s->value(QStringLiteral("dane/czyIOaktywny24")).toBool(), false);
        QCOMPARE(s->value(QStringLiteral("dane/listaNR")).toInt(), 3);
        QCOMPARE(s->value(QStringLiteral("dane/stanOvie")).toInt(), int(SPBezczynny));
        QCOMPARE(s->value(QStringLiteral("dane/StanOknaUstt")).toInt(), 6);
        QCOMPARE(s->value(QStringLiteral("dane/GenialneHaslo")).toByteArray().size(), 20);
        QCOMPARE(s->value(QStringLiteral("dane/StanOkna4")).toInt(), 6);
        QCOMPARE(s->value(QStringLiteral("dane/StanOkna5")).toInt(), 4);
        QCOMPARE(s->value(QStringLiteral("dane/StanOkna6")).toInt(), 5);
        QCOMPARE(s->value(QStringLiteral("dane/wOgolePytajOHaslo")).toBool(), true);
        QCOMPARE(s->value(QStringLiteral("dane/zapamietajHasloWPytaniu")).toBool(), false);
        // The number entered as "48500600700" is stored formatted, with a plus and grouped digits.
        QCOMPARE(s->value(QStringLiteral("iosmsy/nr_wysylany")).toString(),
                 QStringLiteral("+48 500 600 700"));
        QCOMPARE(s->value(QStringLiteral("iosmsy/tresc_wysylana")).toString(),
                 QStringLiteral("Treść testowa"));
        QCOMPARE(s->value(QStringLiteral("iosmsy/licznosc_odebrane")).toInt(), 0);
        QVERIFY(s->contains(QStringLiteral("iosmsy/calystr")));
        QCOMPARE(s->value(QStringLiteral("dane/JezykiKStan")).toInt(), 2);
        QCOMPARE(s->value(QStringLiteral("dane/JezykiKIle")).toInt(), 3);
        QCOMPARE(s->value(QStringLiteral("dane/JezykiStr2")).toString(), QStringLiteral("Română"));
        // Nothing secret in the clear.
        QFile f(st->plikIni());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray tresc = f.readAll();
        QVERIFY(!tresc.contains("tajne7") && !tresc.contains("stare") && !tresc.contains("nowe"));
    }

    // The copy the switch starts, with its one argument.
    const QRect ramka = w->frameGeometry();
    w = st->otworzOkno({QStringLiteral("vrm4-config"), QStringLiteral("1")});
    const DaneKonfiguracji &p = w->dawajOgolneInfo()->daneKonfiguracji();
    // porownajAdresatow records its mismatches as test failures. Returning on the first failure
    // keeps the remaining checks from piling up noise.
    porownajAdresatow(p, zapisane);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(p.adresaci[3].indeksListyIO, zapisane.adresaci[3].indeksListyIO);
    QCOMPARE(p.ile, 44);
    QCOMPARE(p.okno, 5);
    QCOMPARE(p.dawajHaslo(), QByteArray("tajne7"));
    QVERIFY(p.wOgolePytajOHaslo);
    QCOMPARE(w->dawajOgolneInfo()->wybranyAdresat(), 3);
    QTableWidget *portyPo = w->dawajUstOkno()->tabelaPortow;
    QVERIFY(portyPo->currentRow() >= 0);
    // The same port is current again after the restart.
    QCOMPARE(portyPo->item(portyPo->currentRow(), 0)->text(), port);
    QCOMPARE(w->findChild<QTabWidget *>("zakladki")->currentIndex(), 2);
    QCOMPARE(w->findChild<QComboBox *>("wyborJezyka")->currentIndex(), 1);
    // The English text shows that the language chosen before the restart took effect.
    QCOMPARE(w->findChild<QPushButton *>("guzikZamknij")->text(), QStringLiteral("Close"));
    QVERIFY(w->findChild<QCheckBox *>("autolaczenie")->isChecked());
    QVERIFY(w->dawajUstOkno()->czekBoxUstawien->isChecked());
    QCOMPARE(w->size(), ramka.size());
    QCOMPARE(w->dawajOperacjeSms()->dawajTrescWysylana()->toPlainText(), QStringLiteral("Treść testowa"));
    // The password field and both change fields come back as they were typed.
    QCOMPARE(w->dawajDostep()->poleHasla()->text(), QStringLiteral("tajne7"));
    QCOMPARE(w->dawajDostep()->poleStaregoHasla()->text(), QStringLiteral("stare"));
    QCOMPARE(w->dawajDostep()->poleNowegoHasla()->text(), QStringLiteral("nowe"));
}

// A close writes the record, but the next start without an argument does not load it.
void TestUstawieniaOkna::dwaNormalneStartyNiePrzenosza()
{
    MainWindow *w = st->otworzOkno();
    w->dawajOgolneInfo()->daneKonfiguracji().adresaci[1].tel = QStringLiteral("48999888777");
    // Closing is what writes the file.
    QVERIFY(w->close());
    {
        std::unique_ptr<QSettings> s(plik());
        QCOMPARE(s->value(QStringLiteral("dane/tel1")).toString(), QStringLiteral("48999888777"));
    }
    w = st->otworzOkno();
    QCOMPARE(w->dawajOgolneInfo()->daneKonfiguracji().adresaci[1].tel, QStringLiteral("00000000000"));
}

void TestUstawieniaOkna::hasloNiezapamietaneJestWymazywane()
{
    {
        // An earlier run remembered the password.
        MainWindow *w = st->otworzOkno();
        Stanowisko::klik(w->dawajDostep()->boxZapamietajHaslo());
        QTest::keyClicks(w->dawajDostep()->poleHasla(), QStringLiteral("tajne7"));
        Stanowisko::klik(w->dawajDostep()->guzikWpiszHaslo());
        QVERIFY(w->close());
        std::unique_ptr<QSettings> s(plik());
        QCOMPARE(s->value(QStringLiteral("dane/StanOknaUstt")).toInt(), 6);
    }
    MainWindow *w = st->otworzOkno();
    QCOMPARE(w->dawajDostep()->poleHasla()->text(), QStringLiteral("tajne7"));
    // A second click on the button stores the record again with the box now cleared.
    Stanowisko::klik(w->dawajDostep()->boxZapamietajHaslo()); // now off
    Stanowisko::klik(w->dawajDostep()->guzikWpiszHaslo());
    QVERIFY(w->close());
    std::unique_ptr<QSettings> s(plik());
    // All four password keys and all four flag keys must be cleared, and the ask-for-password flag
    // with them.
    for (const char *klucz :
         {"dane/GenialneHaslo", "dane/GenialneHaslo2", "dane/GenialneHaslo3", "dane/GenialneHaslo4"})
        QCOMPARE(s->value(QLatin1String(klucz)).toByteArray(), QByteArray());
    for (const char *klucz : {"dane/StanOknaUstt", "dane/StanOkna4", "dane/StanOkna5", "dane/StanOkna6"})
        QCOMPARE(s->value(QLatin1String(klucz)).toInt(), 0);
    QCOMPARE(s->value(QStringLiteral("dane/wOgolePytajOHaslo")).toBool(), false);
}

void TestUstawieniaOkna::autolaczenieZapisywaneOdRazu()
{
    MainWindow *w = st->otworzOkno();
    // The file is read again after each click without closing the window, so the value must be
    // written as soon as the box changes.
    Stanowisko::klik(w->findChild<QCheckBox *>("autolaczenie"));
    std::unique_ptr<QSettings> s(plik());
    QCOMPARE(s->value(QStringLiteral("ustawienia/autokonekt")).toBool(), true);
    Stanowisko::klik(w->findChild<QCheckBox *>("autolaczenie"));
    s.reset(plik());
    QCOMPARE(s->value(QStringLiteral("ustawienia/autokonekt")).toBool(), false);
}

// The restart would lose the edits the file cannot keep: this copy stays and says why.
void TestUstawieniaOkna::niezapisywalnyPlikWstrzymujeZmianeJezyka()
{
    // A directory at the ini path means the file cannot be written. Every action that writes it is
    // preceded by an expected warning naming temp.ini.
    QVERIFY(QDir().mkpath(st->plikIni()));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("temp\\.ini"));
    MainWindow *w = st->otworzOkno();
    // The start-up log names the path it could not write.
    QVERIFY(st->statusLog().join('\n').contains(st->plikIni()));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("temp\\.ini"));
    w->findChild<QComboBox *>("wyborJezyka")->setCurrentIndex(1);
    // The switch neither starts a new copy nor quits this one.
    QCOMPARE(st->restart.uruchomienia, 0);
    QCOMPARE(st->restart.zakonczenia, 0);
    QVERIFY(st->statusLog().last().startsWith(QStringLiteral("Nie zmieniono języka")));
    // The window stays in Polish, and so does its selector.
    QCOMPARE(w->findChild<QComboBox *>("wyborJezyka")->currentIndex(), 0);
    // Closing tries to write the file once more, so a third warning is expected.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("temp\\.ini"));
    w->close();
}

void TestUstawieniaOkna::nieudanyRestartZostawiaOkno()
{
    MainWindow *w = st->otworzOkno();
    // The next start attempt reports failure, so the switch tries a start but never quits.
    st->restart.udaje = false;
    w->findChild<QComboBox *>("wyborJezyka")->setCurrentIndex(1);
    QCOMPARE(st->restart.uruchomienia, 1);
    QCOMPARE(st->restart.zakonczenia, 0);
    QCOMPARE(st->statusLog().last(),
             QStringLiteral("Nie zmieniono języka: nie można uruchomić programu ponownie."));
    // This copy stays in Polish: the selector and the stored index say so,
    // and picking English again tries again.
    QComboBox *wybor = w->findChild<QComboBox *>("wyborJezyka");
    QCOMPARE(wybor->currentIndex(), 0);
    std::unique_ptr<QSettings> s(plik());
    // The stored index is set back to 0 as well as the selector.
    QCOMPARE(s->value(QStringLiteral("mainokno/guzik_j_indeks")).toInt(), 0);
    st->restart.udaje = true;
    // With starts succeeding again, picking English once more restarts normally and stores index
    // 1.
    wybor->setCurrentIndex(1);
    QCOMPARE(st->restart.uruchomienia, 2);
    QCOMPARE(st->restart.zakonczenia, 1);
    s.reset(plik());
    QCOMPARE(s->value(QStringLiteral("mainokno/guzik_j_indeks")).toInt(), 1);
}

QTEST_MAIN(TestUstawieniaOkna)
#include "tst_ustawieniaokna.moc"
