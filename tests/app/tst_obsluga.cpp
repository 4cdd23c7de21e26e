// The window's handlers against the simulator: the connect button, the two
// delayed script batches, the SMS-language number, texts refused before they
// reach a frame, and ports that cannot be opened or are lost.
#include "cdostep.h"
#include "cinne.h"
#include "cogolneinfomk2.h"
#include "cpasekzaglady.h"
#include "ctemplog.h"
#include "zestawzoknem.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace
{
const QString kHaslo = QStringLiteral("tajne7");
} // namespace

class TestObsluga : public ZestawZOknem
{
    Q_OBJECT

public:
    TestObsluga() : ZestawZOknem(kHaslo) {}

private slots:
    void guzikGlownyNaprzemian();
    void skryptyZOpoznieniem_data();
    void skryptyZOpoznieniem();
    void nieznanyJezykSms();
    void jezykSmsTylkoZListy();
    void jedenStanAplikacji();
    void krotkiNumer_data();
    void krotkiNumer();
    void odrzuconeTeksty_data();
    void odrzuconeTeksty();
    void portNieDoOtwarcia();
    void utraconyPort();
};

void TestObsluga::guzikGlownyNaprzemian()
{
    QPushButton *glowny = st->okno->findChild<QPushButton *>("guzikGlowny");
    for (int runda = 0; runda < 2; ++runda) {
        QVERIFY(st->polacz(kHaslo));
        QCOMPARE(glowny->text(), QStringLiteral("Rozłącz"));
        const int przed = st->wyslane.size();
        Stanowisko::klik(glowny);
        QCOMPARE(st->stan(), SPBezczynny);
        QCOMPARE(glowny->text(), QStringLiteral("Połącz"));
        QCOMPARE(st->okno->findChild<QLabel *>("etykietaStanu")->text(),
                 QStringLiteral("Bezczynny - rozłączono"));
        QCOMPARE(st->okno->findChild<QLabel *>("etykietaBaud")->text(), QStringLiteral("Baud: -"));
        QCOMPARE(st->wyslane.mid(przed).first(), QStringLiteral("DOST:0,***;"));
        // The real password went out: the transmitter left configuration mode.
        QTRY_VERIFY_WITH_TIMEOUT(!st->sim->inConfigMode(), kCzekaj);
    }
}

void TestObsluga::skryptyZOpoznieniem_data()
{
    QTest::addColumn<bool>("fabryczne");
    QTest::addColumn<QStringList>("pozniej");
    // As the traffic record shows them: which password went out shows in
    // the simulator's state.
    const QString pwd1 = QStringLiteral("AT#FILEPWD=1,***\r");
    const QString pwd2 = QStringLiteral("AT#FILEPWD=2,***\r");
    const QString bezHasla = pwd1;
    const QString kody = QStringLiteral("AT#DSCRIPT=\"kody.txt\"\r");
    const QString config = QStringLiteral("AT#DSCRIPT=\"config.txt\"\r");
    const QString bezSkryptu = QStringLiteral("AT#ESCRIPT=\"\"\r");
    QTest::newRow("switch-off") << false << QStringList{pwd1, pwd2, bezHasla, kody, config, bezSkryptu};
    QTest::newRow("factory reset") << true << QStringList{pwd1, pwd2,   bezHasla,        bezSkryptu,
                                                          kody, config, "AT#ESCRIPT?\r", "AT#LSCRIPT\r"};
}

// The application is stopped at once; its files are touched only after the
// delay, with the password the record held at the click.
void TestObsluga::skryptyZOpoznieniem()
{
    QFETCH(bool, fabryczne);
    QFETCH(QStringList, pozniej);
    st->okno->opoznienieSkryptowMs = 1500;
    QVERIFY(st->polacz(kHaslo));
    // The modem's files are protected by the same password: any other one
    // would be refused, and the password would stay.
    StanUrzadzenia stan = st->sim->state();
    stan.hasloSystemowe = kHaslo;
    st->sim->setState(stan);
    CPasekZaglady *pasek = st->okno->dawajPasekZaglady();
    // Signal polls count the bar down too: without them it empties only when
    // every command of the batch has been accepted. The bar starts empty and
    // not pausing (as after a click on the connect button), so the batch is
    // counted at once.
    st->okno->dawajOverminda()->togglujOdpytywanieCSQBoWkurza();
    QVERIFY(!st->okno->dawajOverminda()->czyOdpytywacCSQ());
    pasek->tajmaut();
    pasek->pasekIdle();
    const int przed = st->wyslane.size();
    if (fabryczne)
        Stanowisko::klik(st->okno->dawajTempLog()->przyciskFabryczne);
    else
        Stanowisko::klik(st->okno->dawajInne()->dawajGuzikWylacz());
    // Announced in one go with the first command.
    QCOMPARE(pasek->pozostale, pozniej.size() + 1);
    // A password typed after the click does not change the batch.
    st->okno->dawajDostep()->poleHasla()->setText(QStringLiteral("inne"));
    QTRY_VERIFY_WITH_TIMEOUT(!st->sim->state().aplikacjaDziala, kCzekaj);
    QCOMPARE(st->wyslaneBezOdpytywania(przed), QStringList{"WYLACZ"});

    QTRY_COMPARE_WITH_TIMEOUT(pasek->pozostale, 0, kCzekaj);
    QCOMPARE(st->wyslaneBezOdpytywania(przed), QStringList{"WYLACZ"} + pozniej);
    QTest::qWait(300);
    QCOMPARE(st->wyslaneBezOdpytywania(przed).size(), pozniej.size() + 1);
    QCOMPARE(st->sim->state().hasloSystemowe, QString());
    QCOMPARE(st->odmowy, 0);
}

void TestObsluga::nieznanyJezykSms()
{
    CInne *inne = st->okno->dawajInne();
    inne->inicjalizujKomboBoxOzorow(3);
    inne->dawajKomboBoxOzorow()->setCurrentIndex(1);
    emit st->okno->dawajOverminda()->zmienJezykSMSRKV(3);
    QCOMPARE(st->statusLog().last(), QStringLiteral("Błąd - język SMS nieznany (3)"));
    QCOMPARE(inne->dawajKomboBoxOzorow()->currentIndex(), 1);
    emit st->okno->dawajOverminda()->zmienJezykSMSRKV(-1);
    QCOMPARE(st->statusLog().last(), QStringLiteral("Błąd - język SMS nieznany (-1)"));
    QCOMPARE(inne->dawajKomboBoxOzorow()->currentIndex(), 1);
}

// "Brak danych" is no language: the button waits for the transmitter's list.
void TestObsluga::jezykSmsTylkoZListy()
{
    QVERIFY(st->polacz(kHaslo));
    CInne *inne = st->okno->dawajInne();
    QPushButton *zmien = inne->dawajGuzikZmienJezyk();
    QCOMPARE(inne->dawajKomboBoxOzorow()->currentText(), QStringLiteral("Brak danych"));
    QVERIFY(!zmien->isEnabled());
    const int przed = st->wyslane.size();
    Stanowisko::klik(zmien);
    // The handler itself refuses too, whatever reaches it (a click that came
    // before the button greyed out): it says so and sends nothing.
    emit zmien->clicked();
    QCOMPARE(st->statusLog().last(),
             QStringLiteral("Nie zmieniono języka SMS: najpierw odczytaj dostępne języki."));

    Stanowisko::klik(inne->dawajGuzikSprawdzJezyki());
    QTRY_VERIFY_WITH_TIMEOUT(zmien->isEnabled(), kCzekaj);
    inne->dawajKomboBoxOzorow()->setCurrentIndex(1);
    Stanowisko::klik(zmien);
    QTRY_VERIFY_WITH_TIMEOUT(st->wyslaneBezOdpytywania(przed).contains(QStringLiteral("JEZYK:1;")), kCzekaj);
    // The line carries commands in the order given: a language 0 sent before
    // would have arrived by now.
    QVERIFY(!st->wyslaneBezOdpytywania(przed).contains(QStringLiteral("JEZYK:0;")));
}

// Starting the application reports the script twice (named, then started):
// the panel shows the latest state only.
void TestObsluga::jedenStanAplikacji()
{
    QVERIFY(st->polacz(kHaslo));
    CInne *inne = st->okno->dawajInne();
    Stanowisko::klik(inne->dawajGuzikUruchom());
    QTRY_COMPARE_WITH_TIMEOUT(inne->dawajLabelExecscr()->text(), QStringLiteral("Skrypt uruchomiony"),
                              kCzekaj);
    QCOMPARE(inne->dawajLabelOperujSkryptem()->text(), QString());
}

// A number shorter than a telephone number is written only when the user
// says so after a warning.
void TestObsluga::krotkiNumer_data()
{
    QTest::addColumn<bool>("mimoTo");
    QTest::newRow("written anyway") << true;
    QTest::newRow("not written") << false;
}

void TestObsluga::krotkiNumer()
{
    QFETCH(bool, mimoTo);
    QVERIFY(st->polacz(kHaslo));
    COgolneInfoMk2 *panel = st->okno->dawajOgolneInfo();
    panel->dawajListeAdresatow()->setCurrentRow(2);
    QLineEdit *tel = panel->dawajPoleTelefonu();
    tel->setFocus();
    tel->clear();
    tel->setCursorPosition(0);
    QTest::keyClicks(tel, QStringLiteral("4860012"));
    QCOMPARE(tel->text().trimmed(), QStringLiteral("+48 600 12"));

    QString ostrzezenie;
    QTimer::singleShot(0, st->okno.get(), [&] {
        auto *pytanie = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (pytanie == nullptr)
            return;
        ostrzezenie = pytanie->text();
        pytanie->button(mimoTo ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    const int przed = st->wyslane.size();
    Stanowisko::klik(panel->dawajGuzikZapiszAdresata());
    QVERIFY2(ostrzezenie.contains(QStringLiteral("+4860012")), qPrintable(ostrzezenie));
    if (mimoTo) {
        QTRY_COMPARE_WITH_TIMEOUT(st->sim->state().adresaci[2].tel, QStringLiteral("4860012"), kCzekaj);
    } else {
        QTest::qWait(200);
        QVERIFY(st->wyslaneBezOdpytywania(przed).isEmpty());
        QVERIFY(st->statusLog().last().startsWith(QStringLiteral("Nie zapisano: ")));
    }
}

void TestObsluga::odrzuconeTeksty_data()
{
    QTest::addColumn<QString>("pole"); // which field gets the text
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("powod"); // start of the status-log line
    QTest::newRow("quote in the access password") << "dostep"
                                                  << "ab\"c"
                                                  << "Hasło dostępu: niedozwolony znak";
    QTest::newRow("control character in the access password") << "dostep"
                                                              << "ab\rAT"
                                                              << "Hasło dostępu: niedozwolony znak";
    QTest::newRow("letter in the PIN") << "pin"
                                       << "12a4"
                                       << "PIN: numer może zawierać tylko cyfry";
    QTest::newRow("separator in the new password") << "nowe"
                                                   << "a;b"
                                                   << "Nowe hasło: niedozwolony znak";
}

// A text that would break its frame sends nothing; the status log names the field.
void TestObsluga::odrzuconeTeksty()
{
    QFETCH(QString, pole);
    QFETCH(QString, tekst);
    QFETCH(QString, powod);
    QVERIFY(st->polacz(kHaslo));
    CDostep *dostep = st->okno->dawajDostep();
    CInne *inne = st->okno->dawajInne();
    const int przed = st->wyslane.size();
    if (pole == QLatin1String("dostep")) {
        dostep->poleHasla()->setText(tekst);
        Stanowisko::klik(dostep->guzikWpiszHaslo());
    } else if (pole == QLatin1String("pin")) {
        inne->dawajPolePIN()->setText(tekst);
        Stanowisko::klik(inne->dawajGuzikWpiszPIN());
    } else {
        dostep->poleStaregoHasla()->setText(kHaslo);
        dostep->poleNowegoHasla()->setText(tekst);
        Stanowisko::klik(dostep->guzikZmienHaslo());
    }
    QVERIFY2(st->statusLog().last().startsWith(powod), qPrintable(st->statusLog().last()));
    QTest::qWait(200);
    QCOMPARE(st->wyslaneBezOdpytywania(przed), QStringList());
    QCOMPARE(st->sim->state().haslo, kHaslo);
}

void TestObsluga::portNieDoOtwarcia()
{
    st->sim->stop();
    QFile::remove(st->dowiazanie());
    Stanowisko::klik(st->okno->findChild<QPushButton *>("guzikGlowny"));
    QCOMPARE(st->stan(), SPBezczynny);
    // A port that is gone is named as gone, never as one already in use.
    QCOMPARE(st->okno->findChild<QLabel *>("etykietaStanu")->text(),
             QStringLiteral("Bezczynny - port nie istnieje"));
    const QStringList log = st->statusLog();
    QVERIFY2(log.filter(QStringLiteral("w użyciu")).isEmpty(), qPrintable(log.join('\n')));
    QVERIFY2(log.last().startsWith(QStringLiteral("Port nie istnieje")), qPrintable(log.join('\n')));

    Stanowisko::klik(st->okno->dawajUstOkno()->przyciskPolacz);
    QCOMPARE(st->okno->findChild<QLabel *>("etykietaStanu")->text(),
             QStringLiteral("Bezczynny - port nie istnieje"));
}

// The far end goes away while connected: the tool goes idle, says why, and
// can connect again once the device is back.
void TestObsluga::utraconyPort()
{
    QVERIFY(st->polacz(kHaslo));
    st->sim->stop();
    QTRY_COMPARE_WITH_TIMEOUT(st->stan(), SPBezczynny, kCzekaj);
    QCOMPARE(st->okno->findChild<QPushButton *>("guzikGlowny")->text(), QStringLiteral("Połącz"));
    QCOMPARE(st->okno->findChild<QLabel *>("etykietaPortu")->text(), QStringLiteral("Port: -"));
    QVERIFY(!st->okno->czyTrybKonfiguracji());
    QVERIFY(st->sim->restart());
    QVERIFY(st->polacz(kHaslo));
}

QTEST_MAIN(TestObsluga)
#include "tst_obsluga.moc"
