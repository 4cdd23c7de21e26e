/*
 * Tests the CIOsmsy SMS panel offscreen by feeding it listing records and modem lines directly and
 * spying on the signals it emits. Each zbierzOdebraneSmsy call adds one record to the received
 * list, and the spin box pages through that list. The read button empties the list. Deleting one
 * message or all of them queues a delete command followed by a fresh listing, and the view stays
 * empty until that listing comes back. Sending is built in two phases, the number command first
 * and the text second; the text is turned into Latin-1 and refused when it holds control bytes.
 * The confirmation dialog is answered through the CPotwierdzenie::odpowiedz hook, which is reset
 * after each use.
 */
#include "ciosmsy.h"

#include "cpotwierdzenie.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

namespace
{
// One code-44 record as the listing command hands it over.
QString rekord(int indeks, const QString &tekst, const QString &ok = QStringLiteral("1"))
{
    // A record is three fields, each followed by the 0x15 separator: the memory index, the listing
    // entry, and a flag that is "1" for a readable entry.
    const QChar k(0x15);
    return QString::number(indeks) + k +
           QStringLiteral("+CMGL: %1,\"REC READ\",\"+48600100200\",\"\",\"\"\r\n%2\r\n")
               .arg(indeks)
               .arg(tekst) +
           k + ok + k;
}

// Collects the command bytes of every queued PolecenieWsk, in the order the spy saw them, so tests
// compare the exact sequence sent.
QList<QByteArray> rozkazy(const QSignalSpy &spy)
{
    QList<QByteArray> wynik;
    for (const QList<QVariant> &argumenty : spy)
        wynik << argumenty.at(0).value<PolecenieWsk>()->rozkaz;
    return wynik;
}
} // namespace

class TestCIOsmsy : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void polaZUstawien();
    void pierwszyRekordWlaczaListe();
    void stronicowanie();
    void rekordInnegoKsztaltu();
    void pozycjaPozaListaPokazujePustyTekst();
    void flushujCzysciListe();
    void usunZaznaczonegoUzywaIndeksuPamieci();
    void usunZaznaczonegoBezWiadomosciNicNieRobi();
    void usunZaznaczonegoNieczytelnegoOdmawia();
    void usunZaznaczonegoZnikaZWidoku_data();
    void usunZaznaczonegoZnikaZWidoku();
    void usunWszystkie_data();
    void usunWszystkie();
    void aktywacjaWidzetow();
    void usuwanieTylkoZPokazanaWiadomoscia();
    void naglowekWiadomosci_data();
    void naglowekWiadomosci();
    void nowySmsZgloszonyPrzezModem();
    void wpisanaTrescJestWysylana();
    void wysylanieSms_data();
    void wysylanieSms();
    void wysylanieSmsOdmowa_data();
    void wysylanieSmsOdmowa();

private:
    QTemporaryDir katalog;
    QSettings *ustawienia = nullptr;
    CIOsmsy *panel = nullptr;
};

void TestCIOsmsy::initTestCase()
{
    // QSignalSpy stores arguments as QVariant, so the pointer type must be registered before any
    // spy watches a signal that carries it.
    qRegisterMetaType<PolecenieWsk>();
}

void TestCIOsmsy::init()
{
    ustawienia = new QSettings(katalog.filePath(QStringLiteral("temp.ini")), QSettings::IniFormat);
    // Presets the number and text that polaZUstawien checks; the stored digits come back formatted
    // with a plus sign and spaces.
    ustawienia->setValue(QStringLiteral("iosmsy/nr_wysylany"), QStringLiteral("48600100200"));
    ustawienia->setValue(QStringLiteral("iosmsy/tresc_wysylana"), QStringLiteral("Test VRM-4"));
    panel = new CIOsmsy(ustawienia);
    panel->resize(750, 305);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel));
}

void TestCIOsmsy::cleanup()
{
    delete panel;
    delete ustawienia;
}

void TestCIOsmsy::polaZUstawien()
{
    QCOMPARE(panel->dawajPoleNumeru()->text(), QStringLiteral("+48 600 100 200"));
    QCOMPARE(panel->dawajTrescWysylana()->toPlainText(), QStringLiteral("Test VRM-4"));
    // Before any listing the counter shows a dash, and the spin box is off with a maximum of 0.
    QCOMPARE(panel->dawajLicznik()->text(), QStringLiteral("SMS: -/0"));
    QVERIFY(!panel->dawajSpinBox()->isEnabled());
    QCOMPARE(panel->dawajSpinBox()->maximum(), 0);
}

void TestCIOsmsy::pierwszyRekordWlaczaListe()
{
    // The button is switched off first, to show that the first record enables it.
    panel->dawajGuzikUsunWszystkie()->setEnabled(false);
    panel->zbierzOdebraneSmsy(rekord(3, QStringLiteral("Alarm A")));
    QSpinBox *spin = panel->dawajSpinBox();
    QVERIFY(spin->isEnabled());
    QCOMPARE(spin->minimum(), 1);
    QCOMPARE(spin->maximum(), 1);
    // The text alone; the sender above it, the raw header left to the traffic window.
    QCOMPARE(panel->dawajTrescOdebrana()->toPlainText(), QStringLiteral("Alarm A"));
    QCOMPARE(panel->dawajNaglowekWiadomosci()->text(), QStringLiteral("Od: +48600100200"));
    QCOMPARE(panel->dawajLicznik()->text(), QStringLiteral("SMS: 1/1"));
    QVERIFY(panel->dawajGuzikUsunWszystkie()->isEnabled());
    QCOMPARE(panel->liczbaOdebranych(), 1);
    // The index is the memory index from the record, 3, not the position in the list.
    QCOMPARE(panel->dawajWiadomosci().at(0).indeks, 3);
    QVERIFY(panel->dawajWiadomosci().at(0).czyOK);
}

void TestCIOsmsy::stronicowanie()
{
    // Memory indexes 11 to 14, so positions and indexes differ.
    for (int i = 1; i <= 4; ++i)
        panel->zbierzOdebraneSmsy(rekord(10 + i, QStringLiteral("Tresc %1").arg(i)));
    QCOMPARE(panel->dawajLicznik()->text(), QStringLiteral("SMS: 1/4"));
    QVERIFY(panel->dawajTrescOdebrana()->toPlainText().contains(QStringLiteral("Tresc 1")));

    QSpinBox *spin = panel->dawajSpinBox();
    spin->setFocus();
    // Two steps up from position 1 reach position 3.
    QTest::keyClick(spin, Qt::Key_Up);
    QTest::keyClick(spin, Qt::Key_Up);
    QCOMPARE(panel->dawajLicznik()->text(), QStringLiteral("SMS: 3/4"));
    QVERIFY(panel->dawajTrescOdebrana()->toPlainText().contains(QStringLiteral("Tresc 3")));

    // A fifth message arriving leaves the shown one in place.
    panel->zbierzOdebraneSmsy(rekord(20, QStringLiteral("Tresc 5")));
    QCOMPARE(panel->dawajLicznik()->text(), QStringLiteral("SMS: 3/5"));
    QVERIFY(panel->dawajTrescOdebrana()->toPlainText().contains(QStringLiteral("Tresc 3")));
    // ostatniRekord keeps the raw text of the record passed in last.
    QCOMPARE(panel->ostatniRekord(), rekord(20, QStringLiteral("Tresc 5")));
}

void TestCIOsmsy::rekordInnegoKsztaltu()
{
    const QChar k(0x15);
    // With only two fields the record is not collected and the list stays empty, though
    // ostatniRekord still keeps it.
    panel->zbierzOdebraneSmsy(QStringLiteral("1") + k + QStringLiteral("tylko dwa") + k);
    QCOMPARE(panel->liczbaOdebranych(), 0);
    QVERIFY(!panel->dawajSpinBox()->isEnabled());
    QCOMPARE(panel->ostatniRekord(), QStringLiteral("1") + k + QStringLiteral("tylko dwa") + k);

    // The listing's stand-in for an unreadable entry is collected like any other.
    panel->zbierzOdebraneSmsy(QStringLiteral("0") + k + QStringLiteral("0") + k + QStringLiteral("0") + k);
    // The ok flag "0" gives czyOK false, and the entry text "0" is shown as it is.
    QCOMPARE(panel->liczbaOdebranych(), 1);
    QCOMPARE(panel->dawajWiadomosci().at(0).indeks, 0);
    QVERIFY(!panel->dawajWiadomosci().at(0).czyOK);
    QCOMPARE(panel->dawajTrescOdebrana()->toPlainText(), QStringLiteral("0"));
}

void TestCIOsmsy::pozycjaPozaListaPokazujePustyTekst()
{
    panel->zbierzOdebraneSmsy(rekord(1, QStringLiteral("Jedyna")));
    QSignalSpy licznik(panel, &CIOsmsy::cpajNowyLicznik);
    // Positions outside 1..1, on both sides and far beyond, clear the shown text without emitting
    // the counter signal.
    for (int pozycja : {0, 2, -1, 1000}) {
        panel->przerzucSpinBox(pozycja);
        QCOMPARE(panel->dawajTrescOdebrana()->toPlainText(), QString());
    }
    QCOMPARE(licznik.count(), 0);
    QCOMPARE(panel->dawajLicznik()->text(), QStringLiteral("SMS: 1/1"));
}

void TestCIOsmsy::flushujCzysciListe()
{
    panel->zbierzOdebraneSmsy(rekord(1, QStringLiteral("Jedna")));
    panel->zbierzOdebraneSmsy(rekord(2, QStringLiteral("Druga")));
    QTest::mouseClick(panel->dawajGuzikOdczytaj(), Qt::LeftButton);
    // The read button empties the list and turns off the spin box, but leaves the counter label
    // alone.
    QCOMPARE(panel->liczbaOdebranych(), 0);
    QVERIFY(panel->dawajWiadomosci().isEmpty());
    QVERIFY(!panel->dawajSpinBox()->isEnabled());
    QCOMPARE(panel->dawajLicznik()->text(), QStringLiteral("SMS: 1/2")); // left as it was

    // The next listing starts again at the first message.
    panel->zbierzOdebraneSmsy(rekord(7, QStringLiteral("Nowa")));
    // The next record starts the count again at 1/1.
    QCOMPARE(panel->dawajLicznik()->text(), QStringLiteral("SMS: 1/1"));
    QVERIFY(panel->dawajTrescOdebrana()->toPlainText().contains(QStringLiteral("Nowa")));
}

void TestCIOsmsy::usunZaznaczonegoUzywaIndeksuPamieci()
{
    panel->zbierzOdebraneSmsy(rekord(5, QStringLiteral("A")));
    panel->zbierzOdebraneSmsy(rekord(7, QStringLiteral("B")));
    panel->zbierzOdebraneSmsy(rekord(9, QStringLiteral("C")));
    // Position 2 holds memory index 7, which must be the index in the delete command.
    panel->dawajSpinBox()->setValue(2);
    QSignalSpy polecenia(panel, &CIOsmsy::rnijPolecenieGdakowe);
    QSignalSpy pasek(panel, &CIOsmsy::cpajPasekZaglady);

    QTest::mouseClick(panel->dawajGuzikUsunZaznaczony(), Qt::LeftButton);

    // Deletion sends AT+CMGD with the record's memory index and 0, then asks for the full listing
    // again. Until that listing arrives the list is empty and every list control is off.
    QCOMPARE(rozkazy(polecenia), (QList<QByteArray>{"AT+CMGD=7,0\r", "AT+CMGL=\"ALL\"\r"}));
    QCOMPARE(pasek.count(), 1);
    // The progress signal fires once, with 2, while two commands are sent.
    QCOMPARE(pasek.at(0).at(0).toInt(), 2);
    QVERIFY(panel->dawajWiadomosci().isEmpty());
    QVERIFY(!panel->dawajGuzikUsunZaznaczony()->isEnabled());
    QVERIFY(!panel->dawajGuzikUsunWszystkie()->isEnabled());
    QVERIFY(!panel->dawajGuzikOdczytaj()->isEnabled());
    QVERIFY(!panel->dawajSpinBox()->isEnabled());
}

void TestCIOsmsy::usunZaznaczonegoBezWiadomosciNicNieRobi()
{
    QSignalSpy polecenia(panel, &CIOsmsy::rnijPolecenieGdakowe);
    QSignalSpy pasek(panel, &CIOsmsy::cpajPasekZaglady);
    // Called with an empty list, nothing is sent, no progress shows, and the read button stays on.
    panel->likwidujZaznaczonegoSMSa();
    QCOMPARE(polecenia.count(), 0);
    QCOMPARE(pasek.count(), 0);
    QVERIFY(panel->dawajGuzikOdczytaj()->isEnabled());
}

void TestCIOsmsy::usunZaznaczonegoNieczytelnegoOdmawia()
{
    const QChar k(0x15);
    panel->zbierzOdebraneSmsy(QStringLiteral("0") + k + QStringLiteral("0") + k + QStringLiteral("0") + k);
    QSignalSpy polecenia(panel, &CIOsmsy::rnijPolecenieGdakowe);
    QSignalSpy log(panel, &CIOsmsy::cpnijWDobryLog);
    // An entry with czyOK false is not deleted: it yields one log line and no command, and the
    // list and its button stay as they were.
    panel->likwidujZaznaczonegoSMSa();
    QCOMPARE(polecenia.count(), 0);
    QCOMPARE(log.count(), 1);
    QCOMPARE(panel->dawajWiadomosci().size(), 1);
    QVERIFY(panel->dawajGuzikUsunZaznaczony()->isEnabled());
}

// A deleted message disappears at once: the listing that follows shows only
// what is left, and when nothing is left it adds nothing.
void TestCIOsmsy::usunZaznaczonegoZnikaZWidoku_data()
{
    QTest::addColumn<int>("ile");
    QTest::addColumn<int>("pozycja");
    QTest::newRow("the only message") << 1 << 1;
    QTest::newRow("the first of three") << 3 << 1;
    QTest::newRow("the last of three") << 3 << 3;
}

void TestCIOsmsy::usunZaznaczonegoZnikaZWidoku()
{
    QFETCH(int, ile);
    QFETCH(int, pozycja);
    for (int i = 1; i <= ile; ++i)
        panel->zbierzOdebraneSmsy(rekord(i, QStringLiteral("Tekst %1").arg(i)));
    panel->dawajSpinBox()->setValue(pozycja);
    QVERIFY(panel->dawajTrescOdebrana()->toPlainText().contains(QStringLiteral("Tekst %1").arg(pozycja)));

    QTest::mouseClick(panel->dawajGuzikUsunZaznaczony(), Qt::LeftButton);
    // Right after the click, the text, counter and range are cleared, before any new listing.
    QCOMPARE(panel->dawajTrescOdebrana()->toPlainText(), QString());
    QCOMPARE(panel->dawajLicznik()->text(), QStringLiteral("SMS: -/0"));
    QCOMPARE(panel->dawajSpinBox()->maximum(), 0);

    // The fresh listing holds the others only.
    for (int i = 1; i <= ile; ++i)
        if (i != pozycja)
            panel->zbierzOdebraneSmsy(rekord(i, QStringLiteral("Tekst %1").arg(i)));
    QCOMPARE(panel->liczbaOdebranych(), ile - 1);
    QCOMPARE(panel->dawajSpinBox()->maximum(), ile - 1);
    // With at least one message left, the view starts again at position 1, and the deleted text is
    // not shown.
    if (ile > 1) {
        QCOMPARE(panel->dawajLicznik()->text(), QStringLiteral("SMS: 1/%1").arg(ile - 1));
        QVERIFY(
            !panel->dawajTrescOdebrana()->toPlainText().contains(QStringLiteral("Tekst %1").arg(pozycja)));
    }
}

void TestCIOsmsy::usunWszystkie_data()
{
    QTest::addColumn<bool>("zgoda");
    QTest::newRow("confirmed") << true;
    QTest::newRow("cancelled") << false;
}

// The button asks first, naming what goes; cancelled, nothing is sent and the
// listed message stays shown.
void TestCIOsmsy::usunWszystkie()
{
    QFETCH(bool, zgoda);
    panel->zbierzOdebraneSmsy(rekord(5, QStringLiteral("A")));
    QSignalSpy polecenia(panel, &CIOsmsy::rnijPolecenieGdakowe);
    QSignalSpy pasek(panel, &CIOsmsy::cpajPasekZaglady);
    QStringList pytania;
    // The hook replaces the real dialog and records the question text.
    CPotwierdzenie::odpowiedz = [&](const QString &, const QString &tresc) {
        pytania << tresc;
        return zgoda;
    };

    QTest::mouseClick(panel->dawajGuzikUsunWszystkie(), Qt::LeftButton);
    // Reset right after the click, before any check can fail, so later tests do not inherit the
    // answer.
    CPotwierdzenie::odpowiedz = nullptr;
    QCOMPARE(pytania.size(), 1);
    QVERIFY(pytania.first().contains(QStringLiteral("wszystkie SMSy")));
    if (!zgoda) {
        QCOMPARE(polecenia.size(), 0);
        QCOMPARE(pasek.size(), 0);
        QCOMPARE(panel->liczbaOdebranych(), 1);
        QVERIFY(panel->dawajTrescOdebrana()->toPlainText().contains(QStringLiteral("A")));
        return;
    }
    // Once confirmed, it sends AT+CMGD=1,4 and then the listing, and empties the view at once.
    QCOMPARE(rozkazy(polecenia), (QList<QByteArray>{"AT+CMGD=1,4\r", "AT+CMGL=\"ALL\"\r"}));
    QCOMPARE(pasek.at(0).at(0).toInt(), 2);
    QCOMPARE(panel->dawajLicznik()->text(), QStringLiteral("SMS: -/0"));
    QCOMPARE(panel->dawajTrescOdebrana()->toPlainText(), QString());
    QCOMPARE(panel->dawajSpinBox()->maximum(), 0);
    QCOMPARE(panel->liczbaOdebranych(), 0);

    // With nothing listed it still deletes and lists again.
    polecenia.clear();
    // Called directly, holokaustSMSow sends the same pair even with nothing listed.
    panel->holokaustSMSow();
    QCOMPARE(rozkazy(polecenia), (QList<QByteArray>{"AT+CMGD=1,4\r", "AT+CMGL=\"ALL\"\r"}));
}

void TestCIOsmsy::aktywacjaWidzetow()
{
    panel->aktuvovatWidzety(false);
    const QList<QWidget *> widzety = {panel->dawajPoleNumeru(),
                                      panel->dawajTrescWysylana(),
                                      panel->dawajGuzikWysylaj(),
                                      panel->dawajLicznik(),
                                      panel->dawajGuzikOdczytaj(),
                                      panel->dawajGuzikUsunZaznaczony(),
                                      panel->dawajGuzikUsunWszystkie(),
                                      panel->dawajTrescOdebrana(),
                                      panel->dawajSpinBox()};
    for (QWidget *w : widzety)
        QVERIFY(!w->isEnabled());
    panel->aktuvovatWidzety(true);
    for (QWidget *w : widzety) {
        // Nothing is listed: there is nothing to delete.
        const bool usuwanie = w == panel->dawajGuzikUsunZaznaczony() || w == panel->dawajGuzikUsunWszystkie();
        // After reactivation everything is on except the two delete buttons, since nothing is
        // listed.
        QCOMPARE(w->isEnabled(), !usuwanie);
    }
}

void TestCIOsmsy::usuwanieTylkoZPokazanaWiadomoscia()
{
    QPushButton *zaznaczony = panel->dawajGuzikUsunZaznaczony();
    QPushButton *wszystkie = panel->dawajGuzikUsunWszystkie();
    // True when both delete buttons match the given state.
    const auto oba = [&](bool stan) {
        return zaznaczony->isEnabled() == stan && wszystkie->isEnabled() == stan;
    };
    QVERIFY(oba(false)); // a fresh panel lists nothing
    panel->aktuvovatWidzety(false);
    panel->aktuvovatWidzety(true);
    // Activation alone does not enable them while the list is empty.
    QVERIFY(oba(false));
    panel->zbierzOdebraneSmsy(rekord(4, QStringLiteral("Alarm")));
    QVERIFY(oba(true));
    panel->aktuvovatWidzety(false);
    QVERIFY(oba(false));
    panel->aktuvovatWidzety(true);
    // With a message listed, they follow the panel's activation both ways.
    QVERIFY(oba(true));
    // A new read empties the list until the first record arrives.
    QTest::mouseClick(panel->dawajGuzikOdczytaj(), Qt::LeftButton);
    QVERIFY(oba(false));
    panel->zbierzOdebraneSmsy(rekord(4, QStringLiteral("Alarm")));
    QVERIFY(oba(true));
    // Deleting everything asks first: answered yes here.
    CPotwierdzenie::odpowiedz = [](const QString &, const QString &) { return true; };
    QTest::mouseClick(wszystkie, Qt::LeftButton);
    CPotwierdzenie::odpowiedz = nullptr;
    QVERIFY(oba(false));
}

void TestCIOsmsy::naglowekWiadomosci_data()
{
    QTest::addColumn<QString>("wpis");
    QTest::addColumn<QString>("naglowek");
    QTest::addColumn<QString>("tekst");
    // The zone is counted in quarter hours: +04 is 4×15 = 60 minutes, shown as +01:00. The
    // two-digit year is widened to four digits.
    QTest::newRow("sender and time with zone")
        << "+CMGL: 2,\"REC UNREAD\",\"+48500111222\",\"\",\"26/12/13,15:20:05+04\"\r\nAlarm strefa ó\r\n"
        << "Od: +48500111222\nCzas: 2026-12-13 15:20:05 +01:00"
        << "Alarm strefa ó";
    // -22 quarters is 22×15 = 330 minutes, shown as -05:30.
    QTest::newRow("negative zone in quarters")
        << "+CMGL: 2,\"REC READ\",\"+1555\",\"\",\"26/01/02,03:04:05-22\"\r\nX\r\n"
        << "Od: +1555\nCzas: 2026-01-02 03:04:05 -05:30"
        << "X";
    // A stamp that does not parse is shown unchanged.
    QTest::newRow("time in another shape kept as it came")
        << "+CMGL: 2,\"REC READ\",\"+48500\",\"\",\"wczoraj\"\r\nX\r\n"
        << "Od: +48500\nCzas: wczoraj"
        << "X";
    // An empty stamp leaves out the Czas line, and the sender's tags show as typed because the
    // header is plain text.
    QTest::newRow("markup in the sender stays text")
        << "+CMGL: 1,\"REC READ\",\"<b>Bank</b>\",\"\",\"\"\r\nKod 1234\r\n"
        << "Od: <b>Bank</b>"
        << "Kod 1234";
}

void TestCIOsmsy::naglowekWiadomosci()
{
    QFETCH(QString, wpis);
    QFETCH(QString, naglowek);
    QFETCH(QString, tekst);
    const QChar k(0x15);
    // Wraps the entry as a record with index 2 and ok flag 1.
    panel->zbierzOdebraneSmsy(QStringLiteral("2") + k + wpis + k + QStringLiteral("1") + k);
    QCOMPARE(panel->dawajNaglowekWiadomosci()->text(), naglowek);
    QCOMPARE(panel->dawajNaglowekWiadomosci()->textFormat(), Qt::PlainText);
    QCOMPARE(panel->dawajTrescOdebrana()->toPlainText(), tekst);
    // The record keeps the whole entry.
    QCOMPARE(panel->dawajWiadomosci().at(0).tresc, wpis);
}

void TestCIOsmsy::nowySmsZgloszonyPrzezModem()
{
    QLabel *nowe = panel->dawajEtykieteNowych();
    QVERIFY(nowe->isHidden());
    // Unsolicited lines come between others and may be cut anywhere.
    panel->odebranoZLinii(QStringLiteral("\r\n+CSQ: 21,99\r\n\r\nOK\r\n\r\n+CM"));
    QVERIFY(nowe->isHidden());
    panel->odebranoZLinii(QStringLiteral("TI: \"SM\",3\r\n"));
    QVERIFY(nowe->isVisible());
    QCOMPARE(nowe->text(), QStringLiteral("Nowy SMS (1)"));
    // RING is ignored, and both +CMTI lines count whatever storage they name: 1 + 2 = 3.
    panel->odebranoZLinii(QStringLiteral("\r\nRING\r\n\r\n+CMTI: \"SM\",4\r\n\r\n+CMTI: \"ME\",5\r\n"));
    QCOMPARE(nowe->text(), QStringLiteral("Nowy SMS (3)"));
    // A message text that merely mentions it is no announcement.
    panel->odebranoZLinii(QStringLiteral("Tekst +CMTI: \"SM\",6\r\n"));
    // Only a line that begins with +CMTI is counted.
    QCOMPARE(panel->liczbaNowych(), 3);
    // Reading the messages shows them all: the note goes.
    QTest::mouseClick(panel->dawajGuzikOdczytaj(), Qt::LeftButton);
    QVERIFY(!nowe->isVisible());
    QCOMPARE(panel->liczbaNowych(), 0);
}

void TestCIOsmsy::wpisanaTrescJestWysylana()
{
    // What the user types is what goes out: no status-log line about changes.
    QPlainTextEdit *tresc = panel->dawajTrescWysylana();
    tresc->clear();
    tresc->setFocus();
    // Each key is sent as one event carrying its text, as typing would be. The field turns ż and ł
    // into z and l, and keeps ó, which Latin-1 has.
    for (const QChar znak : QStringLiteral("Test żółw")) {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(znak));
        QApplication::sendEvent(tresc, &e);
    }
    QCOMPARE(tresc->toPlainText(), QStringLiteral("Test zólw"));
    QSignalSpy log(panel, &CIOsmsy::cpnijWDobryLog);
    const PolecenieWsk faza2 = panel->zbudujWysylanieSMS(2);
    QVERIFY(faza2);
    // Phase 2 is the text as Latin-1 bytes, with ó as 0xF3, closed by 0x1A.
    QCOMPARE(faza2->rozkaz, QByteArray("Test z\xF3lw\x1A"));
    QVERIFY(panel->zbudujWysylanieSMS(1));
    // The field already held only Latin-1, so neither phase logs a replacement.
    QCOMPARE(log.count(), 0);
}

// The number field takes the twelve digits the transmitter stores and the
// eleven it always took; the text goes out in Latin-1, Polish letters as
// their base letters, said once in the status log before the number is sent.
void TestCIOsmsy::wysylanieSms_data()
{
    QTest::addColumn<QString>("klawisze");
    QTest::addColumn<QString>("tresc");
    QTest::addColumn<QByteArray>("faza1");
    QTest::addColumn<QByteArray>("faza2");
    QTest::addColumn<QString>("zamiany"); // the one status-log line, or empty for none

    // The x is refused, leaving eleven digits; ż, ł and ć are replaced and named once in the log,
    // while ó is kept.
    QTest::newRow("eleven digits, letters refused")
        << "48x500400300" << QStringLiteral("Zażółć") << QByteArray("AT+CMGS=48500400300\r")
        << QByteArray("Zaz\xF3lc\x1A")
        << QStringLiteral("Treść SMSa: znaki spoza Latin-1 zamienione przed wysłaniem: ż→z, ł→l, ć→c.");
    QTest::newRow("twelve digits") << "486001002003" << QStringLiteral("Alarm ó")
                                   << QByteArray("AT+CMGS=486001002003\r") << QByteArray("Alarm \xF3\x1A")
                                   << QString();
    // The thirteenth digit is refused; the dash has no base letter, so it is dropped, leaving two
    // spaces.
    QTest::newRow("a thirteenth digit is refused")
        << "4860010020039" << QStringLiteral("Pożar – strefa 1") << QByteArray("AT+CMGS=486001002003\r")
        << QByteArray("Pozar  strefa 1\x1A")
        << QStringLiteral("Treść SMSa: znaki spoza Latin-1 zamienione przed wysłaniem: ż→z; pominięte: –.");
}

void TestCIOsmsy::wysylanieSms()
{
    QFETCH(QString, klawisze);
    QFETCH(QString, tresc);
    QFETCH(QString, zamiany);
    QLineEdit *numer = panel->dawajPoleNumeru();
    numer->clear();
    // The click gives the field focus before the keys are typed.
    QTest::mouseClick(numer, Qt::LeftButton, Qt::NoModifier, QPoint(numer->width() - 4, numer->height() / 2));
    QTest::keyClicks(numer, klawisze);
    panel->dawajTrescWysylana()->setPlainText(tresc);

    QSignalSpy log(panel, &CIOsmsy::cpnijWDobryLog);
    const PolecenieWsk faza1 = panel->zbudujWysylanieSMS(1);
    // The replacement line is emitted while phase 1 is built.
    QCOMPARE(log.count(), zamiany.isEmpty() ? 0 : 1);
    if (!zamiany.isEmpty())
        QCOMPARE(log.at(0).at(0).toString(), zamiany);
    const PolecenieWsk faza2 = panel->zbudujWysylanieSMS(2);
    QVERIFY(faza1 && faza2);
    QTEST(faza1->rozkaz, "faza1");
    QTEST(faza2->rozkaz, "faza2");
    // Building phase 2 does not repeat the log line.
    QCOMPARE(log.count(), zamiany.isEmpty() ? 0 : 1);
}

void TestCIOsmsy::wysylanieSmsOdmowa_data()
{
    QTest::addColumn<QString>("tresc");
    QTest::addColumn<int>("faza");
    // The adjacent literals join, so the text holds 0x1A followed by a delete command; phase 1
    // already refuses it, so the number command is never built.
    QTest::newRow("ctrl-z, phase 1") << "raz\x1A"
                                        "AT+CMGD=1,4"
                                     << 1;
    QTest::newRow("ctrl-z, phase 2") << "raz\x1A" << 2;
    // A lone escape byte is refused too.
    QTest::newRow("escape, phase 2") << "\x1B" << 2;
}

void TestCIOsmsy::wysylanieSmsOdmowa()
{
    QFETCH(QString, tresc);
    QFETCH(int, faza);
    panel->dawajTrescWysylana()->setPlainText(tresc);
    QSignalSpy log(panel, &CIOsmsy::cpnijWDobryLog);
    // A refused text yields a null command and exactly one log line that names the text field.
    QVERIFY(panel->zbudujWysylanieSMS(faza).isNull());
    QCOMPARE(log.count(), 1);
    QVERIFY2(log.at(0).at(0).toString().contains(QStringLiteral("Treść SMSa")),
             qPrintable(log.at(0).at(0).toString()));
}

QTEST_MAIN(TestCIOsmsy)
#include "tst_ciosmsy.moc"
