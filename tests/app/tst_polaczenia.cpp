/*
 * Checks the window's connections from the controller `o` to the widgets, settings and
 * configuration data it drives. Each data row is one connection number: the row emits the
 * controller's signal and checks the receiving end. `init` builds a fresh `Stanowisko` and
 * pseudo-terminal pair for every row and points the application at the pty's slave through the
 * environment and the settings file. It then opens the window and keeps the window, controller and
 * worker pointers until `cleanup` destroys everything. `otworzPortGdaki` opens the worker's port
 * directly and records how many commands were already written, so `pierwszeWyslane` sees only the
 * row's own commands.
 */
#include "tst_polaczenia.h"

#include "c_dost_haslo.h"
#include "c_operatorlogu.h"
#include "cdostep.h"
#include "cinne.h"
#include "ciosmsy.h"
#include "cjakoscsygnalu.h"
#include "cogolneinfomk2.h"
#include "cpasekzaglady.h"
#include "ctemplog.h"
#include "ctimerdostepu.h"
#include "ptypair.h"
#include "stanowisko.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTextEdit>
#include <QtTest>

namespace
{
// Device text shows as it came: its angle brackets are never read as markup.
bool tylkoTekst(const QLabel *etykieta, const QString &tekst)
{
    // Both conditions must hold. Under automatic format a text such as "<b>2.10</b>" would still
    // compare equal but render bold, so the format check is what catches markup being interpreted.
    return etykieta->textFormat() == Qt::PlainText && etykieta->text() == tekst;
}
} // namespace

void TestPolaczenia::init()
{
    // The workstation comes first because the settings file written below is found through its
    // `plikIni`.
    st = std::make_unique<Stanowisko>();
    pty = std::make_unique<PtyPair>();
    // Without an open pair the row stops here; the slave path it supplies is used by the
    // environment, the settings and later port opening.
    QVERIFY(pty->isOpen());
    // Set before the window is opened below, so anything read at start-up already sees the pty's
    // slave path.
    qputenv("VRM4_EXTRA_PORTS", QFile::encodeName(pty->slavePath()));
    {
        // The scoped `QSettings` is destroyed at the closing brace, so both values are in the ini
        // file before the window starts.
        QSettings u(st->plikIni(), QSettings::IniFormat);
        u.setValue(QStringLiteral("ustawienia/pamietajOpcjePortu"), true);
        u.setValue(QStringLiteral("ustawienia/ostatniCOM"), pty->slavePath());
    }
    // `w`, `o` and `g` are raw pointers taken from the workstation; they are valid until `cleanup`
    // resets `st` and are fetched anew for every row.
    w = st->otworzOkno();
    o = w->dawajOverminda();
    g = w->dawajGdake();
    // Rows that never call `otworzPortGdaki` keep `przed` at 0, so `pierwszeWyslane` then returns
    // the first command written since start.
    przed = 0;
}

void TestPolaczenia::cleanup()
{
    // The workstation and its window go first, while the pseudo-terminal they use still exists.
    st.reset();
    pty.reset();
}

// The worker alone, without the controller's connection sequence.
void TestPolaczenia::otworzPortGdaki()
{
    RSInit init;
    init.nazwaPortu = pty->slavePath();
    // Any result other than `RSPortOtwarty` aborts the row, since every later check waits for
    // bytes on this port.
    QCOMPARE(g->probojOtworzycPort(init), RSPortOtwarty);
    // `pierwszeWyslane` reads `wyslane[przed]`: if two commands were already recorded, the row's
    // first command is the one at index 2.
    przed = st->wyslane.size();
}

void TestPolaczenia::kontrolerDoWidzetow_data()
{
    QTest::addColumn<int>("nr");
    // Together with the lists of `przyciskiDoObslugi` and `silnikIPanele`, each connection number
    // from 1 to 96 appears in exactly one list.
    for (int nr : {2,  12, 16, 19, 20, 21, 22, 26, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42,
                   43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 59, 62, 63,
                   64, 65, 66, 67, 71, 72, 77, 78, 79, 80, 85, 86, 88, 92, 93, 96})
        QTest::addRow("%d", nr) << nr;
}

void TestPolaczenia::kontrolerDoWidzetow()
{
    QFETCH(int, nr);
    COgolneInfoMk2 *ogolne = w->dawajOgolneInfo();
    CIOsmsy *sms = w->dawajOperacjeSms();
    CInne *inne = w->dawajInne();
    CDostep *dostep = w->dawajDostep();
    const DaneKonfiguracji &d = ogolne->daneKonfiguracji();
    // Only rows 33 to 52 use it: 33 and 38 give 0, 37 and 42 give 4, and 43 and 48 both give 0, so
    // each family of five maps onto recipients 0 to 4.
    const int k = (nr - 33) % 5; // recipient index of the families 33..52

    switch (nr) {
    case 2:
        emit o->cpnijWDobryLog(QStringLiteral("Z kontrolera"));
        // The status log must hold the text unchanged.
        QCOMPARE(ostatniLog(), QStringLiteral("Z kontrolera"));
        break;
    case 12:
        emit o->rnijLog(WpisRuchu::uwaga(QStringLiteral("linia stanu")));
        // The traffic log is matched by substring, so other lines or decoration around the entry
        // do not matter.
        QVERIFY(w->dawajTempLog()->tekst->toPlainText().contains(QStringLiteral("linia stanu")));
        break;
    case 16:
        emit o->rnijWWidzetString(QStringLiteral("Jakość sygnału: -71 dBm"));
        QCOMPARE(dziecko<QLabel>("etykietaSygnalu")->text(), QStringLiteral("Jakość sygnału: -71 dBm"));
        break;
    case 19:
        emit o->aktywacjaGuzikaGlownego(false);
        QVERIFY(!dziecko<QPushButton>("guzikGlowny")->isEnabled());
        break;
    case 20:
        emit o->aktywacjaGuzikaUstawien(false);
        QVERIFY(!w->dawajUstOkno()->przyciskPolacz->isEnabled());
        break;
    case 21:
        emit o->rnijTekstNaGuzik(QStringLiteral("Rozłącz"));
        QCOMPARE(dziecko<QPushButton>("guzikGlowny")->text(), QStringLiteral("Rozłącz"));
        break;
    case 22:
        emit o->rnijTekstNaGuzikUstawien(QStringLiteral("Rozłącz"));
        QCOMPARE(w->dawajUstOkno()->przyciskPolacz->text(), QStringLiteral("Rozłącz"));
        break;
    case 26:
        emit o->rnijNowyStanWLabelOdEwidentnieStanu(QStringLiteral("Hasło OK"));
        QCOMPARE(dziecko<QLabel>("etykietaStanu")->text(), QStringLiteral("Hasło OK"));
        break;
    case 33:
    case 34:
    case 35:
    case 36:
    case 37: {
        using Sygnal = void (COvermind::*)(QString);
        const Sygnal s[] = {&COvermind::rnijNumer1, &COvermind::rnijNumer2, &COvermind::rnijNumer3,
                            &COvermind::rnijNumer4, &COvermind::rnijNumer5};
        // For example, k 0 gives "48600100200" and k 4 gives "48600100204".
        const QString numer = QStringLiteral("4860010020") + QString::number(k);
        (o->*s[k])(numer);
        // The recipient's number is stored exactly as the controller sent it, without the
        // formatting the field applies.
        QCOMPARE(d.adresaci[k].tel, numer);
        // Shown only when it is the selected recipient (the first, at start).
        QCOMPARE(ogolne->dawajPoleTelefonu()->text() == QStringLiteral("+48 600 100 200"), k == 0);
        break;
    }
    case 38:
    case 39:
    case 40:
    case 41:
    case 42: {
        using Sygnal = void (COvermind::*)(bool);
        const Sygnal s[] = {&COvermind::rnijBoxAktywnosci1, &COvermind::rnijBoxAktywnosci2,
                            &COvermind::rnijBoxAktywnosci3, &COvermind::rnijBoxAktywnosci4,
                            &COvermind::rnijBoxAktywnosci5};
        (o->*s[k])(true);
        QVERIFY(d.adresaci[k].aktywny);
        // The recipient list marks an active recipient by prefixing its item with a check mark
        // (U+2713).
        QVERIFY(ogolne->dawajListeAdresatow()->item(k)->text().startsWith(QChar(0x2713)));
        // The single activity box mirrors only the selected recipient, so it turns checked only
        // for k 0.
        QCOMPARE(ogolne->dawajBoxAktywnosci()->isChecked(), k == 0);
        break;
    }
    case 43:
    case 44:
    case 45:
    case 46:
    case 47:
    case 48:
    case 49:
    case 50:
    case 51:
    case 52: {
        using Sygnal = void (COvermind::*)(QString, int);
        const Sygnal s[] = {&COvermind::rnijMenuFiltraZdarzen1, &COvermind::rnijMenuFiltraZdarzen2,
                            &COvermind::rnijMenuFiltraZdarzen3, &COvermind::rnijMenuFiltraZdarzen4,
                            &COvermind::rnijMenuFiltraZdarzen5};
        // The read button must start disabled, so the later enabled check in rows 48 to 52 shows
        // the effect of the emission.
        QVERIFY(!ogolne->dawajGuzikOdczytaj()->isEnabled());
        (o->*s[k])(QStringLiteral("11000000000000001"), k + 1);
        // Both halves emit the same signal for recipient k: rows 43 to 47 check the stored event
        // mask and rows 48 to 52 check that the read button was enabled.
        if (nr <= 47)
            QCOMPARE(d.adresaci[k].zdarzenia, QStringLiteral("11000000000000001"));
        else
            QVERIFY(ogolne->dawajGuzikOdczytaj()->isEnabled());
        break;
    }
    case 53:
        emit o->rnijKomboBoxOkno(4);
        // The combo shows window value 4 at index 3, one below the value, while the configuration
        // keeps 4 itself.
        QCOMPARE(ogolne->dawajKomboBoxOkno()->currentIndex(), 3);
        QCOMPARE(d.okno, 4);
        break;
    case 54:
        emit o->rnijLineeditIle(QStringLiteral("33"));
        QCOMPARE(ogolne->dawajLineeditIle()->text(), QStringLiteral("33"));
        break;
    case 55:
        emit o->rnijIO_Checkbox(2, QStringLiteral("10101"));
        // Each character of "10101" becomes one flag, with '1' true, for the third recipient
        // (index 2).
        QCOMPARE(d.adresaci[2].czyIOaktywny, (QVector<bool>{true, false, true, false, true}));
        break;
    case 56:
        emit o->zapodajTekstySMS(QStringLiteral("I23\x1C"
                                                "Awaria zasilania\x1E"));
        // Input 2 of recipient 3, as the transmitter writes the token.
        QCOMPARE(d.adresaci[2].trescIOsmsa.at(1), QStringLiteral("Awaria zasilania"));
        break;
    case 57:
        emit o->rnijJakoscPasek(17);
        QCOMPARE(dziecko<QProgressBar>("pasekSygnalu")->value(), 17);
        break;
    case 59:
        emit o->rnijTrescOdebranegoSMSa(QStringLiteral("3\x15+CMGL: 3,\"REC READ\"\r\nTekst\x15"
                                                       "1\x15"));
        // The listing yields exactly one stored message, and its index is 3.
        QCOMPARE(sms->dawajWiadomosci().size(), 1);
        QCOMPARE(sms->dawajWiadomosci().first().indeks, 3);
        break;
    case 62:
        emit o->rnijWersjaLabeLInne(QStringLiteral("Wersja skryptu: <b>2.10</b>"));
        // The version text keeps its tags literally instead of showing bold.
        QVERIFY(tylkoTekst(inne->dawajLabelWersji(), QStringLiteral("Wersja skryptu: <b>2.10</b>")));
        break;
    case 63:
        // The version button starts disabled, and any version report re-enables it.
        QVERIFY(!inne->dawajGuzikOdczytajWersje()->isEnabled());
        emit o->rnijWersjaLabeLInne(QStringLiteral("Wersja skryptu: 2.10"));
        QVERIFY(inne->dawajGuzikOdczytajWersje()->isEnabled());
        break;
    case 64:
        emit o->aktywujGuzikWpiszTenNr(true);
        QVERIFY(ogolne->dawajGuzikZapiszAdresata()->isEnabled());
        break;
    case 65:
        emit o->aktywujGuzikILEOKNO(true);
        QVERIFY(ogolne->dawajGuzikZapiszIleOkno()->isEnabled());
        break;
    case 66:
        emit o->aktualiozujGuzikZapodawaniaSMS(true);
        QVERIFY(sms->dawajGuzikWysylaj()->isEnabled());
        break;
    case 67:
        emit o->aktualiozujGuzikSprawdzneniaSMS(true);
        QVERIFY(sms->dawajGuzikOdczytaj()->isEnabled());
        break;
    case 71:
        emit o->zapodajRawCPIN(QStringLiteral("+CPIN: <b>READY</b>"));
        QVERIFY(tylkoTekst(inne->dawajLabelStanuSIM(), QStringLiteral("+CPIN: <b>READY</b>")));
        break;
    case 72:
        // The controller says which shade; the window's look: a grey frame, a green chunk.
        emit o->zapodajZmienionyKolorPaskaCSQ(true);
        // Only the chunk colour depends on the flag: true gives #008800, false gives #006600, and
        // the frame and background stay the same.
        QCOMPARE(
            dziecko<QProgressBar>("pasekSygnalu")->styleSheet(),
            QStringLiteral("QProgressBar {border: 0.5px solid #4d4d4d; border-radius: 3px;background-color: "
                           "#cccccc;}QProgressBar::chunk {background-color: #008800; border-radius: 2px;}"));
        emit o->zapodajZmienionyKolorPaskaCSQ(false);
        QCOMPARE(
            dziecko<QProgressBar>("pasekSygnalu")->styleSheet(),
            QStringLiteral("QProgressBar {border: 0.5px solid #4d4d4d; border-radius: 3px;background-color: "
                           "#cccccc;}QProgressBar::chunk {background-color: #006600; border-radius: 2px;}"));
        break;
    case 77:
        // Rows 77 to 80 emit the same signal, and each checks a different panel's button.
        emit o->aktivovatOgolneInfo(true);
        QVERIFY(ogolne->dawajGuzikOdczytaj()->isEnabled());
        break;
    case 78:
        emit o->aktivovatOgolneInfo(true);
        QVERIFY(sms->dawajGuzikWysylaj()->isEnabled());
        break;
    case 79:
        emit o->aktivovatOgolneInfo(true);
        QVERIFY(inne->dawajGuzikSprawdzSIM()->isEnabled());
        break;
    case 80:
        emit o->aktivovatOgolneInfo(true);
        QVERIFY(dostep->guzikZmienHaslo()->isEnabled());
        break;
    case 85:
        emit o->zapodajOperujSkryptem(QStringLiteral("Skrypt <i>uruchomiony"));
        QVERIFY(tylkoTekst(inne->dawajLabelOperujSkryptem(), QStringLiteral("Skrypt <i>uruchomiony")));
        break;
    case 86:
        emit o->zapodajExecscr(QStringLiteral("<a href=\"x\">Start</a> OK"));
        QVERIFY(tylkoTekst(inne->dawajLabelExecscr(), QStringLiteral("<a href=\"x\">Start</a> OK")));
        break;
    case 88:
        Stanowisko::klik(dostep->boxZapamietajHaslo());
        // The first click sets the flag, so it starts false; the second click clears it again.
        QVERIFY(d.wOgolePytajOHaslo);
        Stanowisko::klik(dostep->boxZapamietajHaslo());
        QVERIFY(!d.wOgolePytajOHaslo);
        break;
    case 92:
        emit o->zmienStanCfg(true);
        // Entering configuration mode sets the window's and the worker's flags; leaving clears the
        // worker's.
        QVERIFY(w->czyTrybKonfiguracji());
        QVERIFY(g->trybKonfiguracji);
        emit o->zmienStanCfg(false);
        QVERIFY(!g->trybKonfiguracji);
        break;
    case 93:
        // The combo is filled with three entries first, so that index 2 exists.
        inne->inicjalizujKomboBoxOzorow(3);
        emit o->zmienJezykSMSRKV(2);
        QCOMPARE(inne->dawajKomboBoxOzorow()->currentIndex(), 2);
        break;
    case 96:
        emit o->zapodawajKomboBoxSMS(4);
        // The count sent becomes the number of combo entries.
        QCOMPARE(inne->dawajKomboBoxOzorow()->count(), 4);
        break;
    default:
        // A row listed in the data but missing a case fails instead of passing without a check.
        QFAIL("row without a check");
    }
}

// Generates `main`, which creates the application object and runs every private slot of
// `TestPolaczenia`, with `init` and `cleanup` around each data row.
QTEST_MAIN(TestPolaczenia)
