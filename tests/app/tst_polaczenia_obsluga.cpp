// Rows of the wiring whose receiver is a handler of the window, and the
// rows between the worker, the countdown and the panels.
#include "c_dost_haslo.h"
#include "cdostep.h"
#include "cinne.h"
#include "ciosmsy.h"
#include "cogolneinfomk2.h"
#include "cpasekzaglady.h"
#include "cpollat.h"
#include "ctemplog.h"
#include "ctimerdostepu.h"
#include "tst_polaczenia.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextEdit>
#include <QtTest>

void TestPolaczenia::przyciskiDoObslugi_data()
{
    QTest::addColumn<int>("nr");
    // These rows reach the window's handlers through clicks, shortcuts or the handler signals
    // themselves, and most of them check the command the worker writes to the pty.
    for (int nr : {7,  8,  9,  10, 11, 14, 23, 24, 25, 27, 28, 29, 30, 31, 32, 58,
                   61, 70, 73, 74, 75, 76, 81, 82, 83, 84, 87, 89, 90, 91, 94, 95})
        QTest::addRow("%d", nr) << nr;
}

void TestPolaczenia::przyciskiDoObslugi()
{
    QFETCH(int, nr);
    COgolneInfoMk2 *ogolne = w->dawajOgolneInfo();
    CIOsmsy *sms = w->dawajOperacjeSms();
    CInne *inne = w->dawajInne();
    CDostep *dostep = w->dawajDostep();
    CTempLog *log = w->dawajTempLog();
    QPushButton *glowny = dziecko<QPushButton>("guzikGlowny");
    QPushButton *dialogu = w->dawajUstOkno()->przyciskPolacz;
    CPasekZaglady *pasek = w->dawajPasekZaglady();
    // The handlers are reached as the connected user reaches them.
    emit o->aktivovatOgolneInfo(true);
    // Rows 23, 24, 25, 75 and 76 exercise the connection path that opens the port itself, so the
    // worker's port is left closed for them; every other row opens it here and records `przed`.
    const bool otwieraPort = nr == 23 || nr == 24 || nr == 25 || nr == 75 || nr == 76;
    if (!otwieraPort)
        otworzPortGdaki();
    // The lambda waits up to `kCzekaj` for the row's first recorded command to start with the
    // prefix and returns false on timeout. Recorded commands show secrets as "***", so prefixes
    // use that form, while `pty->waitFor` checks the real bytes.
    auto wyslano = [this](const QString &poczatek) {
        return QTest::qWaitFor([&] { return pierwszeWyslane().startsWith(poczatek); }, kCzekaj);
    };

    switch (nr) {
    case 7:
        Stanowisko::klik(dziecko<QPushButton>("guzikUstawienPortu"));
        QVERIFY(w->dawajUstOkno()->isVisible());
        break;
    case 8:
        // The window is shown first, so its closing can be observed as a change from visible to
        // hidden.
        w->show();
        Stanowisko::klik(dziecko<QPushButton>("guzikZamknij"));
        // Connected, the window goes once the farewell has let the port go.
        QTRY_VERIFY_WITH_TIMEOUT(!w->isVisible(), kCzekaj);
        break;
    case 9:
        Stanowisko::klik(inne->dawajGuzikLog());
        // Both Qt's visibility and the log's own `widoczne` flag are checked, and a second click
        // must reset both.
        QVERIFY(log->isVisible() && log->widoczne);
        Stanowisko::klik(inne->dawajGuzikLog());
        QVERIFY(!log->isVisible() && !log->widoczne);
        break;
    case 10:
        QCOMPARE(w->dawajSkrotLogu()->key(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_BracketLeft));
        // The shortcut's signal is emitted directly instead of sending a key event, after its key
        // sequence has been checked.
        emit w->dawajSkrotLogu()->activated();
        QVERIFY(log->isVisible() && log->widoczne);
        break;
    case 11: {
        // The click must invert the polling flag whatever its starting value is.
        const bool przedKliknieciem = o->czyOdpytywacCSQ();
        Stanowisko::klik(log->przyciskCSQ);
        QCOMPARE(o->czyOdpytywacCSQ(), !przedKliknieciem);
        break;
    }
    case 14:
        Stanowisko::klik(log->przyciskFabryczne);
        QVERIFY(wyslano(QStringLiteral("WYLACZ")));
        // Factory reset loads the countdown with 9 transactions; the plain switch-off in row 81
        // loads 7.
        QCOMPARE(pasek->pozostale, 9);
        break;
    case 23:
    case 24:
    case 75:
    case 76: {
        // Rows 23 and 75 use the main button, rows 24 and 76 use the settings dialog's connect
        // button.
        QAbstractButton *guzik = (nr == 23 || nr == 75) ? glowny : dialogu;
        // Preloading the countdown with 3 makes the reset visible: rows 75 and 76 expect 0
        // afterwards.
        pasek->dopodajTransakcji(3);
        Stanowisko::klik(guzik);
        if (nr >= 75) {
            // The reset runs after the handler, so it also clears the "AT" just announced.
            QCOMPARE(pasek->pozostale, 0);
            QCOMPARE(st->stan(), SPWysylanieAT);
            break;
        }
        QCOMPARE(dziecko<QLabel>("etykietaStanu")->text(), QStringLiteral("Port otwarty..."));
        QVERIFY(wyslano(QStringLiteral("AT\r")));
        // Only the dialog's button (row 24) puts "Port otwarty..." in the status log; after the
        // main button the log holds something else.
        QCOMPARE(ostatniLog() == QStringLiteral("Port otwarty..."), nr == 24);
        break;
    }
    case 25:
        // The connect signal alone, without a click, must open the port, start sending AT, log the
        // opening and name the port.
        emit o->laczGdake();
        QCOMPARE(st->stan(), SPWysylanieAT);
        QCOMPARE(ostatniLog(), QStringLiteral("Port otwarty..."));
        // The port label is "Port: " followed by the slave path set in `init`.
        QCOMPARE(dziecko<QLabel>("etykietaPortu")->text(), "Port: " + pty->slavePath());
        break;
    case 27: {
        // A fresh `QSettings` reads the ini file, so the click must have written `autokonekt`
        // there at once.
        Stanowisko::klik(dziecko<QCheckBox>("autolaczenie"));
        QSettings u(st->plikIni(), QSettings::IniFormat);
        QCOMPARE(u.value(QStringLiteral("ustawienia/autokonekt")).toBool(), true);
        break;
    }
    case 28:
        sms->dawajTrescWysylana()->setPlainText(QStringLiteral("Druga faza"));
        emit o->odpalF2CMGS();
        // The text is followed by 0x1A (Ctrl-Z), which ends the message body of `AT+CMGS`.
        QVERIFY(wyslano(QStringLiteral("Druga faza\x1A")));
        break;
    case 29:
        sms->dawajPoleNumeru()->setText(QStringLiteral("48600100200"));
        Stanowisko::klik(sms->dawajGuzikWysylaj());
        // The number from the field goes into the command as typed, without a plus sign or quotes.
        QVERIFY(wyslano(QStringLiteral("AT+CMGS=48600100200\r")));
        break;
    case 30:
        Stanowisko::klik(ogolne->dawajGuzikZapiszIleOkno());
        // The panel's default values produce ILE 25 and OKNO 1.
        QVERIFY(wyslano(QStringLiteral("ILE:25,OKNO:1;")));
        break;
    case 31:
        Stanowisko::klik(ogolne->dawajGuzikZapiszAdresata());
        QVERIFY(wyslano(QStringLiteral("TEL1:+")));
        // Saving a recipient loads the countdown with 23 transactions, against 2 for reading the
        // configuration in row 32.
        QCOMPARE(pasek->pozostale, 23);
        break;
    case 32:
        Stanowisko::klik(ogolne->dawajGuzikOdczytaj());
        QVERIFY(wyslano(QStringLiteral("CONFIG")));
        QCOMPARE(pasek->pozostale, 2);
        break;
    case 58:
        Stanowisko::klik(sms->dawajGuzikOdczytaj());
        QVERIFY(wyslano(QStringLiteral("AT+CMGL=\"ALL\"\r")));
        break;
    case 61:
        Stanowisko::klik(inne->dawajGuzikOdczytajWersje());
        QVERIFY(wyslano(QStringLiteral("WERSJA;")));
        break;
    case 70:
        Stanowisko::klik(inne->dawajGuzikSprawdzSIM());
        QVERIFY(wyslano(QStringLiteral("AT+CPIN?\r")));
        break;
    case 73:
        inne->dawajPolePIN()->setText(QStringLiteral("1234"));
        Stanowisko::klik(inne->dawajGuzikWpiszPIN());
        // The record masks the secret; the device gets it whole.
        QVERIFY(wyslano(QStringLiteral("PIN:***;")));
        // `pty->waitFor` reads the master side of the pty, so it sees the unmasked PIN the device
        // receives.
        QVERIFY(pty->waitFor("PIN:1234;"));
        break;
    case 74:
        inne->dawajPolePIN()->setText(QStringLiteral("4321"));
        inne->dawajPolePUK()->setText(QStringLiteral("12345678"));
        Stanowisko::klik(inne->dawajGuzikZmienPIN());
        QVERIFY(wyslano(QStringLiteral("AT+CPIN=***")));
        // The PUK comes first and the new PIN second, with a trailing carriage return.
        QVERIFY(pty->waitFor("AT+CPIN=12345678,4321\r"));
        break;
    case 81:
        Stanowisko::klik(inne->dawajGuzikWylacz());
        QVERIFY(wyslano(QStringLiteral("WYLACZ")));
        QCOMPARE(pasek->pozostale, 7);
        break;
    case 82:
    case 84:
        dostep->poleHasla()->setText(QStringLiteral("pw"));
        // Both start disabled; the application's state decides when they are offered.
        (nr == 82 ? inne->dawajGuzikDezaktywuj() : inne->dawajGuzikAktywuj())->setEnabled(true);
        Stanowisko::klik(nr == 82 ? inne->dawajGuzikDezaktywuj() : inne->dawajGuzikAktywuj());
        QVERIFY(wyslano(QStringLiteral("AT#FILEPWD=1,***")));
        // On the wire the password is quoted; both buttons send the same `AT#FILEPWD=1` command
        // and load the countdown with 3.
        QVERIFY(pty->waitFor("AT#FILEPWD=1,\"pw\"\r"));
        QCOMPARE(pasek->pozostale, 3);
        break;
    case 83:
        Stanowisko::klik(inne->dawajGuzikUruchom());
        // The script name p.pyc is part of the command, and the countdown is loaded with 2.
        QVERIFY(wyslano(QStringLiteral("AT#ESCRIPT=p.pyc\r")));
        QCOMPARE(pasek->pozostale, 2);
        break;
    case 87:
        // A letter beyond ASCII leaves as the Latin-1 byte a password change
        // ("HASLO:") sends for it, or the transmitter would refuse it ever after.
        dostep->poleHasla()->setText(QStringLiteral("tajn\u00F37"));
        // The unlock signal sends the access command with the password field's content and the
        // fixed "1" flag.
        emit o->zapodajOdblokowanie();
        QVERIFY(pty->waitFor(QByteArray("DOST:1,tajn\xF3"
                                        "7;"),
                             kCzekaj));
        break;
    case 89:
        dostep->poleHasla()->setText(QStringLiteral("tajne7"));
        Stanowisko::klik(dostep->guzikWpiszHaslo());
        // The status message is logged before the command is sent, and the password field is
        // emptied afterwards.
        QVERIFY(st->statusLog().contains(QStringLiteral("Sprawdzanie hasła dostępu...")));
        QVERIFY(wyslano(QStringLiteral("DOST:1,***;")));
        QVERIFY(pty->waitFor("DOST:1,tajne7;"));
        QVERIFY(dostep->poleHasla()->text().isEmpty()); // not remembered
        break;
    case 90:
        dostep->poleHasla()->setText(QStringLiteral("tajne7"));
        dostep->poleNowegoHasla()->setText(QStringLiteral("nowe"));
        Stanowisko::klik(dostep->guzikOdlaczDostep());
        QVERIFY(st->statusLog().contains(QStringLiteral("Sprawdzanie hasła...")));
        QVERIFY(wyslano(QStringLiteral("DOST:0,***;")));
        QVERIFY(pty->waitFor("DOST:0,tajne7;"));
        // Disconnecting access sends `DOST:0`, empties the new-password field and stops the access
        // countdown.
        QVERIFY(dostep->poleNowegoHasla()->text().isEmpty());
        QVERIFY(!w->dawajTimerDostepu()->czyOdlicza());
        break;
    case 91:
        dostep->poleStaregoHasla()->setText(QStringLiteral("stare"));
        dostep->poleNowegoHasla()->setText(QStringLiteral("nowe"));
        Stanowisko::klik(dostep->guzikZmienHaslo());
        QVERIFY(wyslano(QStringLiteral("HASLO:***;")));
        // The old password comes first and the new one second, separated by a comma.
        QVERIFY(pty->waitFor("HASLO:stare,nowe;"));
        break;
    case 94:
        inne->inicjalizujKomboBoxOzorow(3);
        inne->dawajKomboBoxOzorow()->setCurrentIndex(2);
        Stanowisko::klik(inne->dawajGuzikZmienJezyk());
        // The language number sent is the combo's current index, 2 here.
        QVERIFY(wyslano(QStringLiteral("JEZYK:2;")));
        break;
    case 95:
        Stanowisko::klik(inne->dawajGuzikSprawdzJezyki());
        QVERIFY(wyslano(QStringLiteral("JEZYKI")));
        break;
    default:
        // A listed row without a case fails instead of passing without a check.
        QFAIL("row without a check");
    }
}

void TestPolaczenia::silnikIPanele_data()
{
    QTest::addColumn<int>("nr"); // 0 and below: reports after the numbered connections
    for (int nr : {1, 3, 4, 5, 6, 13, 15, 17, 18, 60, 68, 69})
        QTest::addRow("%d", nr) << nr;
    // The named rows use 0 and negative numbers, so they cannot collide with connection numbers.
    QTest::newRow("lost port") << 0;
    QTest::newRow("write failed") << -1;
    QTest::newRow("long queue") << -2;
    QTest::newRow("SMS panel batch") << -3;
    QTest::newRow("panels' refusals") << -4;
}

void TestPolaczenia::silnikIPanele()
{
    QFETCH(int, nr);
    // Every row here starts with the worker's port open and `przed` recorded.
    otworzPortGdaki();
    CPasekZaglady *pasek = w->dawajPasekZaglady();
    CTimerDostepu *odliczanie = w->dawajTimerDostepu();
    auto wyslano = [this](const QString &poczatek) {
        return QTest::qWaitFor([&] { return pierwszeWyslane().startsWith(poczatek); }, kCzekaj);
    };

    switch (nr) {
    case 1:
        // A busy worker holds the signal poll back; an idle one lets it through.
        o->togglujOdpytywanieCSQBoWkurza();
        emit g->spawnujZajetosc(true);
        o->timerCSQtrigger();
        // The 50 ms wait gives the worker time to write if it were going to; the empty record is
        // the check.
        QTest::qWait(50);
        QVERIFY(pierwszeWyslane().isEmpty());
        emit g->spawnujZajetosc(false);
        o->timerCSQtrigger();
        QVERIFY(wyslano(QStringLiteral("AT+CSQ\r")));
        break;
    case 3:
        emit g->rnijWDobryLog(QStringLiteral("Timeout."));
        QCOMPARE(ostatniLog(), QStringLiteral("Timeout."));
        break;
    case 4:
        emit g->popedzTajmerAktywnosci(true);
        // The activity push restarts the label at 14 minutes.
        QCOMPARE(w->dawajEtykieteOdliczania()->text(), QStringLiteral("Pozostało czasu: 14 min"));
        break;
    case 5:
        w->dawajDostep()->poleHasla()->setText(QStringLiteral("tajne7"));
        // On expiry the stored password is sent with `DOST:0`, the configuration panel's read
        // button is disabled and password entry is offered again.
        emit odliczanie->czasMinal();
        QVERIFY(wyslano(QStringLiteral("DOST:0,***;")));
        QVERIFY(pty->waitFor("DOST:0,tajne7;"));
        QVERIFY(!w->dawajOgolneInfo()->dawajGuzikOdczytaj()->isEnabled());
        QVERIFY(w->dawajDostep()->guzikWpiszHaslo()->isEnabled());
        break;
    case 6:
        // Ungreying enables the main button of each of the four panels.
        emit odliczanie->wyszarzSignal(true);
        QVERIFY(w->dawajOgolneInfo()->dawajGuzikOdczytaj()->isEnabled());
        QVERIFY(w->dawajOperacjeSms()->dawajGuzikWysylaj()->isEnabled());
        QVERIFY(w->dawajInne()->dawajGuzikSprawdzSIM()->isEnabled());
        QVERIFY(w->dawajDostep()->guzikOdlaczDostep()->isEnabled());
        break;
    case 13:
        emit g->rnijWLog(WpisRuchu::odebrane("linia z portu", QStringLiteral("linia z portu"), QString()));
        QVERIFY(w->dawajTempLog()->tekst->toPlainText().contains(QStringLiteral("linia z portu")));
        break;
    case 15:
        // A command posted by the controller goes to the worker and is written to the port.
        emit o->rnijWGdakePolecenie(PolecenieWsk(new CPollAT));
        QVERIFY(wyslano(QStringLiteral("AT\r")));
        break;
    case 17:
        emit o->zamknijPortGdaki();
        g->pognaj(PolecenieWsk(new CPollAT));
        QTest::qWait(50);
        // After the port is closed, a command handed straight to the worker writes nothing within
        // 50 ms.
        QVERIFY(pierwszeWyslane().isEmpty());
        break;
    case 18: {
        auto *p = new C_DOST_Haslo(false, QString(), 0);
        p->odpowiedz = QStringLiteral("\r\nOK\r\n");
        // The worker hands a finished access command with an OK reply back, and the status log
        // must show "Konfiguracja niedostępna." for it.
        emit g->przetoczWynik(PolecenieWsk(p));
        QCOMPARE(ostatniLog(), QStringLiteral("Konfiguracja niedostępna."));
        break;
    }
    case 60:
        emit w->dawajOperacjeSms()->rnijPolecenieGdakowe(PolecenieWsk(new CPollAT));
        QVERIFY(wyslano(QStringLiteral("AT\r")));
        break;
    case 68:
        pasek->dopodajTransakcji(2);
        emit g->cpajPasekZaglady(true);
        // The worker's signal counts off one transaction: 2 becomes 1.
        QCOMPARE(pasek->pozostale, 1);
        break;
    case 69:
        // The controller's signal sets the countdown to the number given, not adding to it.
        emit o->cpajPasekZaglady(3);
        QCOMPARE(pasek->pozostale, 3);
        break;
    case 0:
        // State and configuration mode are set first, so the loss visibly returns them to idle and
        // off, resets the port label to "-" and logs the reason.
        o->napedzStan(SPOdpytywanieCSQ, QStringLiteral("Odpytywanie CSQ"));
        emit o->zmienStanCfg(true);
        emit g->utraconoPort(QStringLiteral("Urządzenie zniknęło"));
        QCOMPARE(st->stan(), SPBezczynny);
        QVERIFY(!g->trybKonfiguracji);
        QCOMPARE(dziecko<QLabel>("etykietaPortu")->text(), QStringLiteral("Port: -"));
        QVERIFY(st->statusLog().join('\n').contains(QStringLiteral("Urządzenie zniknęło")));
        break;
    case -1:
        emit g->achtungErrorRS(PolecenieWsk(new C_DOST_Haslo(true, QStringLiteral("tajne7"), 1)));
        // The write error names the command kind but must not reveal the password it carried.
        QVERIFY(ostatniLog().startsWith(QStringLiteral("Błąd zapisu do portu szeregowego")));
        QVERIFY(ostatniLog().contains(QStringLiteral("DOST:")));
        QVERIFY(!ostatniLog().contains(QStringLiteral("tajne7")));
        break;
    case -2:
        // The row's only check is that the long queue of 70 produces exactly this debug message.
        QTest::ignoreMessage(QtDebugMsg, "Długa kolejka poleceń: 70");
        emit g->achtungKolejka(70);
        break;
    case -3:
        // The SMS panel's own signal also sets the shared countdown.
        emit w->dawajOperacjeSms()->cpajPasekZaglady(2);
        QCOMPARE(pasek->pozostale, 2);
        break;
    case -4:
        // Refusals from both the SMS and the configuration panel reach the status log unchanged.
        emit w->dawajOperacjeSms()->cpnijWDobryLog(QStringLiteral("Nie wysłano SMSa."));
        QCOMPARE(ostatniLog(), QStringLiteral("Nie wysłano SMSa."));
        emit w->dawajOgolneInfo()->cpnijWDobryLog(QStringLiteral("Nie zapisano."));
        QCOMPARE(ostatniLog(), QStringLiteral("Nie zapisano."));
        break;
    default:
        // A listed row without a case fails here.
        QFAIL("row without a check");
    }
}
