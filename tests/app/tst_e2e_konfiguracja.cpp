// The real window against the transmitter simulator, driven by clicks: connect,
// read the configuration, edit one recipient, write it, and read it back after
// the device has been power-cycled.
#include "cmenufiltra.h"
#include "cogolneinfomk2.h"
#include "stanowisko.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

namespace
{
const QString kHaslo = QStringLiteral("tajne7");
} // namespace

class TestE2EKonfiguracja : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void polaczenieWypelniaStan();
    void odczytPokazujeWartosciUrzadzenia();
    void edycjaZapisIOdczytPoRestarcie();
    void zapisLimitu();
    void znakiPrzezUrzadzenie();
    void zapisZdejmujeOznaczenia();
    void bajtFFWTekscie();

private:
    void odczytajKonfiguracje();
    std::unique_ptr<Stanowisko> st;
};

void TestE2EKonfiguracja::init()
{
    st = std::make_unique<Stanowisko>();
    QString blad;
    QVERIFY2(st->uruchomSymulator(kHaslo, &blad, SimHarness::realLine()), qPrintable(blad));
    StanUrzadzenia s = st->stanZAdresatem();
    s.adresaci[1].teksty[2] = QStringLiteral("Pozar w kotlowni");
    st->sim->setState(s);
    st->otworzOkno();
}

void TestE2EKonfiguracja::cleanup()
{
    st.reset();
}

void TestE2EKonfiguracja::odczytajKonfiguracje()
{
    QVERIFY(st->odczytajKonfiguracje());
    QVERIFY(st->statusLog().contains(QStringLiteral("Konfiguracja telefonów odczytana.")));
}

void TestE2EKonfiguracja::polaczenieWypelniaStan()
{
    MainWindow *w = st->okno.get();
    QVERIFY(st->polacz(kHaslo));
    QCOMPARE(w->findChild<QLabel *>("etykietaStanu")->text(), QStringLiteral("Odpytywanie CSQ"));
    QCOMPARE(w->findChild<QLabel *>("etykietaPortu")->text(), "Port: " + st->nazwaPortu());
    QCOMPARE(w->findChild<QPushButton *>("guzikGlowny")->text(), QStringLiteral("Rozłącz"));
    QVERIFY(w->czyTrybKonfiguracji());
    QVERIFY(st->sim->inConfigMode());
    QCOMPARE(st->wyslane.mid(0, 4), (QStringList{"AT\r", "DOST:1,***;", "AT+CPIN?\r", "WERSJA;"}));
    // The panels are usable once access is granted; the signal poll fills the bar.
    QVERIFY(w->dawajOgolneInfo()->dawajGuzikOdczytaj()->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(w->findChild<QProgressBar *>("pasekSygnalu")->value(), 21, kCzekaj);
}

void TestE2EKonfiguracja::odczytPokazujeWartosciUrzadzenia()
{
    QVERIFY(st->polacz(kHaslo));
    odczytajKonfiguracje();

    COgolneInfoMk2 *panel = st->okno->dawajOgolneInfo();
    const DaneKonfiguracji &d = panel->daneKonfiguracji();
    QCOMPARE(d.adresaci[1].tel, QStringLiteral("48600100200"));
    QVERIFY(d.adresaci[1].aktywny);
    QCOMPARE(d.adresaci[1].zdarzenia, QStringLiteral("10100000000000001"));
    QCOMPARE(d.adresaci[1].czyIOaktywny, (QVector<bool>{true, false, true, false, false}));
    QCOMPARE(d.adresaci[1].trescIOsmsa.at(2), QStringLiteral("Pozar w kotlowni"));
    QCOMPARE(d.ile, 30);
    QCOMPARE(d.okno, 3);
    QCOMPARE(panel->dawajLineeditIle()->text(), QStringLiteral("30"));
    QCOMPARE(panel->dawajKomboBoxOkno()->currentIndex(), 2);

    // Selecting recipient 2 shows its values in the widgets.
    QListWidget *lista = panel->dawajListeAdresatow();
    lista->setCurrentRow(1);
    QCOMPARE(panel->dawajPoleTelefonu()->text(), QStringLiteral("+48 600 100 200"));
    QVERIFY(panel->dawajBoxAktywnosci()->isChecked());
    QCOMPARE(panel->dawajLicznikZdarzen()->text(), QStringLiteral("3/17"));
    QVERIFY(lista->item(1)->text().startsWith(QChar(0x2713)));
    panel->dawajListeIO()->setCurrentRow(0);
    QCOMPARE(panel->dawajTekstIO()->toPlainText(), QStringLiteral("Alarm strefy A"));
}

void TestE2EKonfiguracja::edycjaZapisIOdczytPoRestarcie()
{
    QVERIFY(st->polacz(kHaslo));
    odczytajKonfiguracje();
    COgolneInfoMk2 *panel = st->okno->dawajOgolneInfo();

    panel->dawajListeAdresatow()->setCurrentRow(1);
    QLineEdit *tel = panel->dawajPoleTelefonu();
    tel->clear();
    tel->setCursorPosition(0);
    QTest::keyClicks(tel, QStringLiteral("48601222333"));
    Stanowisko::klik(panel->dawajBoxAktywnosci());   // was active: now off
    panel->dawajMenuFiltra()->dawajBoxa(0)->click(); // clears the first event
    panel->dawajMenuFiltra()->dawajBoxa(5)->click(); // sets the sixth
    panel->dawajListeIO()->setCurrentRow(3);
    Stanowisko::klik(panel->dawajBoxIO());
    QPlainTextEdit *tekst = panel->dawajTekstIO();
    tekst->setFocus();
    QTest::keyClicks(tekst, QStringLiteral("Zalanie piwnicy"));

    const DaneAdresata oczekiwany = panel->daneKonfiguracji().adresaci[1];
    QCOMPARE(oczekiwany.tel, QStringLiteral("48601222333"));
    QVERIFY(!oczekiwany.aktywny);
    QCOMPARE(oczekiwany.zdarzenia, QStringLiteral("00100100000000001"));
    QCOMPARE(oczekiwany.trescIOsmsa.at(3), QStringLiteral("Zalanie piwnicy"));

    Stanowisko::klik(panel->dawajGuzikZapiszAdresata());
    QTRY_COMPARE_WITH_TIMEOUT(st->sim->state().adresaci[1].zdarzenia, oczekiwany.zdarzenia, kCzekaj);
    const AdresatUrzadzenia zapisany = st->sim->state().adresaci[1];
    QCOMPARE(zapisany.tel, oczekiwany.tel);
    QVERIFY(!zapisany.aktywny);
    QCOMPARE(zapisany.wejscia[3], true);
    QCOMPARE(zapisany.teksty[3], QStringLiteral("Zalanie piwnicy"));
    QCOMPARE(zapisany.teksty[2], QStringLiteral("Pozar w kotlowni"));
    // The write ends with one line for the whole recipient.
    QTRY_COMPARE_WITH_TIMEOUT(st->statusLog().last(),
                              QStringLiteral("Zapis adresata 2 zakończony: potwierdzono 23 z 23 poleceń."),
                              kCzekaj);

    // Power-cycle the device; a fresh start of the tool reads it all back.
    QVERIFY(st->rozlacz());
    QVERIFY(st->sim->restart());
    st->otworzOkno();
    QCOMPARE(st->okno->dawajOgolneInfo()->daneKonfiguracji().adresaci[1].tel, QStringLiteral("00000000000"));
    QVERIFY(st->polacz(kHaslo));
    odczytajKonfiguracje();
    const DaneAdresata odczytany = st->okno->dawajOgolneInfo()->daneKonfiguracji().adresaci[1];
    QCOMPARE(odczytany.tel, oczekiwany.tel);
    QCOMPARE(odczytany.aktywny, oczekiwany.aktywny);
    QCOMPARE(odczytany.zdarzenia, oczekiwany.zdarzenia);
    QCOMPARE(odczytany.czyIOaktywny, oczekiwany.czyIOaktywny);
    QCOMPARE(odczytany.trescIOsmsa, oczekiwany.trescIOsmsa);
}

// An input text with letters outside Latin-1 goes out as the transmitter can
// store it, the status log naming what changed before anything is sent, and
// reads back exactly as stored; written again, it goes out unchanged.
void TestE2EKonfiguracja::znakiPrzezUrzadzenie()
{
    QVERIFY(st->polacz(kHaslo));
    odczytajKonfiguracje();
    COgolneInfoMk2 *panel = st->okno->dawajOgolneInfo();
    panel->dawajListeAdresatow()->setCurrentRow(1);
    panel->dawajListeIO()->setCurrentRow(0);
    panel->dawajTekstIO()->setPlainText(QStringLiteral("Pożar – strefa ó")); // pasted
    const QString zapisany = QStringLiteral("Pozar  strefa ó");
    const QString linia =
        QStringLiteral("Treść SMS z Wejścia 1 dla Adresata 2: znaki spoza Latin-1 zamienione "
                       "przed wysłaniem: ż→z; pominięte: –.");

    // Counted as they come: the status log keeps only its latest lines.
    const QString zmieniona = QStringLiteral("Konfiguracja SMS zmieniona.");
    int linii = 0;
    int zmienionych = 0;
    int wyslanePrzedLinia = -1;
    connect(panel, &COgolneInfoMk2::cpnijWDobryLog, this, [&](const QString &t) {
        if (t == linia) {
            ++linii;
            wyslanePrzedLinia = st->wyslane.size();
        }
    });
    connect(st->okno->dawajOverminda(), &COvermind::cpnijWDobryLog, this, [&](const QString &t) {
        if (t == zmieniona)
            ++zmienionych;
    });
    const int przed = st->wyslane.size();
    Stanowisko::klik(panel->dawajGuzikZapiszAdresata());
    QTRY_COMPARE_WITH_TIMEOUT(st->sim->state().adresaci[1].teksty[0], zapisany, kCzekaj);
    QCOMPARE(linii, 1);
    QVERIFY(st->statusLog().contains(linia));
    QCOMPARE(wyslanePrzedLinia, przed);
    QTRY_COMPARE_WITH_TIMEOUT(zmienionych, DaneAdresata::kLiczbaWejsc, kCzekaj);

    odczytajKonfiguracje();
    QCOMPARE(panel->daneKonfiguracji().adresaci[1].trescIOsmsa.at(0), zapisany);
    QCOMPARE(panel->dawajTekstIO()->toPlainText(), zapisany);

    Stanowisko::klik(panel->dawajGuzikZapiszAdresata());
    QTRY_COMPARE_WITH_TIMEOUT(zmienionych, 2 * DaneAdresata::kLiczbaWejsc, kCzekaj);
    QCOMPARE(linii, 1);
    QCOMPARE(st->sim->state().adresaci[1].teksty[0], zapisany);
}

// What the transmitter confirmed it holds is no longer marked as changed:
// not the fields, not the recipient's entry in the list.
void TestE2EKonfiguracja::zapisZdejmujeOznaczenia()
{
    QVERIFY(st->polacz(kHaslo));
    odczytajKonfiguracje();
    COgolneInfoMk2 *panel = st->okno->dawajOgolneInfo();
    panel->dawajListeAdresatow()->setCurrentRow(1);
    QLineEdit *tel = panel->dawajPoleTelefonu();
    tel->setFocus();
    tel->clear();
    tel->setCursorPosition(0);
    QTest::keyClicks(tel, QStringLiteral("48601222333"));
    panel->dawajMenuFiltra()->dawajBoxa(5)->click();
    panel->dawajListeIO()->setCurrentRow(1);
    QPlainTextEdit *tekst = panel->dawajTekstIO();
    tekst->setFocus();
    QTest::keyClicks(tekst, QStringLiteral("Zalanie"));
    QCOMPARE(panel->oznaczonePola().size(), 3);
    QListWidgetItem *pozycja = panel->dawajListeAdresatow()->item(1);
    QVERIFY(pozycja->data(Qt::BackgroundRole).isValid());
    QVERIFY(!tel->styleSheet().isEmpty());

    Stanowisko::klik(panel->dawajGuzikZapiszAdresata());
    QTRY_COMPARE_WITH_TIMEOUT(st->statusLog().last(),
                              QStringLiteral("Zapis adresata 2 zakończony: potwierdzono 23 z 23 poleceń."),
                              kCzekaj);
    QCOMPARE(panel->oznaczonePola(), QSet<QString>());
    QVERIFY(!pozycja->data(Qt::BackgroundRole).isValid());
    QCOMPARE(tel->styleSheet(), QString());
    QCOMPARE(tekst->styleSheet(), QString());

    // Edited again after the write, the field is marked again.
    panel->dawajMenuFiltra()->dawajBoxa(5)->click();
    QCOMPARE(panel->oznaczonePola().size(), 1);
    QVERIFY(pozycja->data(Qt::BackgroundRole).isValid());
}

// "ÿ" is byte 0xFF in Latin-1, the escape byte of Telnet: over any line it is
// stored as one byte and reads back as itself.
void TestE2EKonfiguracja::bajtFFWTekscie()
{
    QVERIFY(st->polacz(kHaslo));
    odczytajKonfiguracje();
    COgolneInfoMk2 *panel = st->okno->dawajOgolneInfo();
    panel->dawajListeAdresatow()->setCurrentRow(1);
    panel->dawajListeIO()->setCurrentRow(0);
    const QString tekst = QStringLiteral("Alarm \u00ff\u00ffstrefa \u00ff");
    panel->dawajTekstIO()->setPlainText(tekst);
    Stanowisko::klik(panel->dawajGuzikZapiszAdresata());
    QTRY_COMPARE_WITH_TIMEOUT(st->sim->state().adresaci[1].teksty[0], tekst, kCzekaj);
    odczytajKonfiguracje();
    QCOMPARE(panel->daneKonfiguracji().adresaci[1].trescIOsmsa.at(0), tekst);
}

// The period read from the device goes back unchanged with the limit.
void TestE2EKonfiguracja::zapisLimitu()
{
    QVERIFY(st->polacz(kHaslo));
    odczytajKonfiguracje();
    COgolneInfoMk2 *panel = st->okno->dawajOgolneInfo();
    QLineEdit *ile = panel->dawajLineeditIle();
    ile->selectAll();
    QTest::keyClicks(ile, QStringLiteral("12"));
    Stanowisko::klik(panel->dawajGuzikZapiszIleOkno());
    QTRY_COMPARE_WITH_TIMEOUT(st->sim->state().ile, 12, kCzekaj);
    QCOMPARE(st->sim->state().okno, 3);
    QVERIFY(st->wyslane.contains(QStringLiteral("ILE:12,OKNO:3;")));
}

QTEST_MAIN(TestE2EKonfiguracja)
#include "tst_e2e_konfiguracja.moc"
