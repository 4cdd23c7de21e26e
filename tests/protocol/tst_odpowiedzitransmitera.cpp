/*
 * Checks the transmitter application's commands the same way as the modem tests: `osad` rows give
 * a command, a reply and the expected verdict, and `wyniki` rows give the expected result items,
 * each run through a shared check. Standard replies come from `odpowiedzKonfig` and
 * `odpowiedzKody` and are changed per row with `podmien`, one field at a time, to show which
 * change turns the verdict to `Czeka`. The remaining slots read a full configuration into its 45
 * items, check how the window value maps, and confirm that incomplete replies give no items at
 * all.
 */
#include "osadzanie.h"

#include "c_dost_haslo.h"
#include "c_wylacz.h"
#include "c_wypisz_jezyki.h"
#include "c_zmien_jezyk_sms.h"
#include "c_zmienhaslo.h"
#include "cdawajkodyzdarzen.h"
#include "cdawajkonfig.h"
#include "cdawajwersjeskryptu.h"
#include "czapodajileokno.h"
#include "czapodajiosms.h"
#include "czapodajkodzdarzenia.h"
#include "czapodajtelefon.h"
#include "zdarzenie.h"

#include "odpowiedzitransmitera.h"

#include <QtTest>

namespace
{
// `tekst` is taken by value, so the caller's string stays as it was; every occurrence of `co` in
// the copy is replaced and the copy is returned.
QString podmien(QString tekst, const QString &co, const QString &naCo)
{
    return tekst.replace(co, naCo);
}
} // namespace

// Replies of the transmitter application: when each is complete or refused,
// and the result items the controller gets from it.
class TstOdpowiedziTransmitera : public QObject
{
    Q_OBJECT

private slots:
    void osad_data();
    void osad();
    void wyniki_data();
    void wyniki();
    void konfiguracjaPelna();
    void konfiguracjaOkno_data();
    void konfiguracjaOkno();
    void konfiguracjaNiepelnaBezWynikow();
};

void TstOdpowiedziTransmitera::osad_data()
{
    kolumnyOsadu();
    // One configuration command is shared by all the `CONFIG` rows.
    const PolecenieWsk konfig(new CdawajKonfig);
    const QString pelna = odpowiedzKonfig();
    QTest::newRow("CONFIG pełna") << konfig << pelna << Osad::Przyjete;
    QString bezNumerow = pelna;
    // Blanks all five numbers; for `a = 1`, `TEL1:+48600100201,` becomes `TEL1:+,`. The IO field
    // is then emptied too, and the reply is still accepted.
    for (int a = 1; a <= 5; ++a) {
        bezNumerow.replace(QStringLiteral("TEL%1:+4860010020%1,").arg(a), QStringLiteral("TEL%1:+,").arg(a));
    }
    QTest::newRow("CONFIG puste numery i IO")
        << konfig << podmien(bezNumerow, QStringLiteral("IO:10100;"), QStringLiteral("IO:;"))
        << Osad::Przyjete;
    // Three IO characters are accepted, but six wait (515). So do a 13-digit number, OKNO `7`, a
    // missing I55 token and a text containing a line feed.
    QTest::newRow("CONFIG IO trzy znaki")
        << konfig << podmien(pelna, QStringLiteral("IO:10100;"), QStringLiteral("IO:101;")) << Osad::Przyjete;
    QTest::newRow("CONFIG numer 13 cyfr")
        << konfig << podmien(pelna, QStringLiteral("+48600100203,"), QStringLiteral("+4860010020312,"))
        << Osad::Czeka;
    QTest::newRow("CONFIG OKNO 7") << konfig << odpowiedzKonfig(QStringLiteral("7")) << Osad::Czeka;
    QTest::newRow("CONFIG IO sześć znaków")
        << konfig << podmien(pelna, QStringLiteral("IO:10100;"), QStringLiteral("IO:101001;")) << Osad::Czeka;
    QTest::newRow("CONFIG bez I55") << konfig
                                    << podmien(pelna, tokenWejscia(5, 5, QStringLiteral("tekst 55")),
                                               QString())
                                    << Osad::Czeka;
    QTest::newRow("CONFIG tekst z LF")
        << konfig << podmien(pelna, QStringLiteral("tekst 23"), QStringLiteral("te\nkst")) << Osad::Czeka;
    QTest::newRow("CONFIG ERROR") << konfig << QStringLiteral("\r\nERROR\r\n") << Osad::Odrzucone;

    // The version line counts as complete only once a CR ends it.
    const PolecenieWsk wersja(new CDawajWersjeSkryptu(KRWersja));
    QTest::newRow("WERSJA z CR") << wersja << QStringLiteral("Wersja aplikacji: 2.10\r") << Osad::Przyjete;
    QTest::newRow("WERSJA bez CR") << wersja << QStringLiteral("Wersja aplikacji: 2.10") << Osad::Czeka;

    const PolecenieWsk kody(new CDawajKodyZdarzen);
    // The full reply gives five filter items (see 596), so a reply with four groups or with a flag
    // of `2` keeps waiting.
    QTest::newRow("KODY same jedynki") << kody << odpowiedzKody(QStringLiteral("1")) << Osad::Przyjete;
    QTest::newRow("KODY cztery grupy") << kody << odpowiedzKody(QStringLiteral("1"), 4) << Osad::Czeka;
    QTest::newRow("KODY flaga 2") << kody << odpowiedzKody(QStringLiteral("2")) << Osad::Czeka;

    // For this command, a reply naming code `015` with flag `0` and ending in CRLF is accepted. A
    // different flag or a missing line end keeps it waiting, and a `|` in the first digit position
    // is still accepted.
    const PolecenieWsk kodWyl(new CZapodajKodZdarzenia(1, ZBlokowanie, false));
    QTest::newRow("kod: ta sama flaga")
        << kodWyl << QStringLiteral("Konfiguracja kodu 015 zmieniona na 0\r\n") << Osad::Przyjete;
    QTest::newRow("kod: inna flaga") << kodWyl << QStringLiteral("Konfiguracja kodu 015 zmieniona na 1\r\n")
                                     << Osad::Czeka;
    QTest::newRow("kod: bez końca linii")
        << kodWyl << QStringLiteral("Konfiguracja kodu 015 zmieniona na 0") << Osad::Czeka;
    QTest::newRow("kod: [0|2] przyjmuje '|'")
        << kodWyl << QStringLiteral("Konfiguracja kodu |15 zmieniona na 0\r\n") << Osad::Przyjete;
    QTest::newRow("kod: ERROR") << kodWyl << QStringLiteral("\r\nERROR\r\n") << Osad::Odrzucone;
    // A bare `ERROR` not on its own line does not refuse; the command keeps waiting.
    QTest::newRow("kod: ERROR poza własną linią") << kodWyl << QStringLiteral("ERROR") << Osad::Czeka;

    const PolecenieWsk tel(new CZapodajTelefon(1, QStringLiteral("1"), true, QStringLiteral("00000")));
    // `TEL` and `I` confirmations both need CRLF before they are complete.
    QTest::newRow("TEL z CR LF") << tel << QStringLiteral("Konfiguracja TEL zmieniona\r\n") << Osad::Przyjete;
    QTest::newRow("TEL bez CR LF") << tel << QStringLiteral("Konfiguracja TEL zmieniona") << Osad::Czeka;
    QTest::newRow("I bez CR LF") << PolecenieWsk(new CZapodajIOSMS(1, 1, QString()))
                                 << QStringLiteral("Konfiguracja wejscia zmieniona") << Osad::Czeka;
    QTest::newRow("ILE") << PolecenieWsk(new CZapodajIleOkno(25, 1))
                         << QStringLiteral("Konfiguracja ILE/OKNO zmieniona\r\n") << Osad::Przyjete;

    QTest::newRow("JEZYK OK") << PolecenieWsk(new C_Zmien_Jezyk_SMS(2)) << kOK << Osad::Przyjete;
    const PolecenieWsk jezyki(new C_Wypisz_Jezyki);
    // The language list is complete only when `EOF` follows it.
    QTest::newRow("JEZYKI z EOF") << jezyki << QStringLiteral("pl\r\nen\r\nEOF2") << Osad::Przyjete;
    QTest::newRow("JEZYKI bez EOF") << jezyki << QStringLiteral("pl\r\nen\r\n") << Osad::Czeka;

    const PolecenieWsk wylacz(new C_WYLACZ);
    // Accepted only when `\n\r` follows the restore line; the usual CRLF order keeps it waiting.
    QTest::newRow("WYLACZ LF CR") << wylacz << QStringLiteral("Bye\r\n# restore sys.stderr\n\rxx")
                                  << Osad::Przyjete;
    QTest::newRow("WYLACZ CR LF") << wylacz << QStringLiteral("Bye\r\n# restore sys.stderr\r\n")
                                  << Osad::Czeka;
    QTest::newRow("WYLACZ CME") << wylacz << QStringLiteral("\r\n+CME ERROR: 4\r\n") << Osad::Odrzucone;

    QTest::newRow("DOST OK") << PolecenieWsk(new C_DOST_Haslo(true, QStringLiteral("x"), 1)) << kOK
                             << Osad::Przyjete;
    QTest::newRow("HASLO ERROR") << PolecenieWsk(new C_ZmienHaslo(QStringLiteral("a"), QStringLiteral("b")))
                                 << QStringLiteral("\r\nERROR\r\n") << Osad::Odrzucone;
}

void TstOdpowiedziTransmitera::osad()
{
    sprawdzOsad();
}

void TstOdpowiedziTransmitera::wyniki_data()
{
    kolumnyWynikow();
    // Message used by items that carry no text of their own.
    const QString b = kBezKomunikatu;

    QTest::newRow("WERSJA 33") << PolecenieWsk(new CDawajWersjeSkryptu(KRWersja))
                               << QStringLiteral("\r\nWersja aplikacji: 2.10\r\n")
                               << QVector<WynikPolecenia>{{QStringLiteral("2.10"), KRWersja, b}};
    // With no reply, `KRWersja` turns into `KRBrakWersji`, while `KRWersjaNaZadanie` at 591 keeps
    // its own code.
    QTest::newRow("WERSJA 33 po timeoucie")
        << PolecenieWsk(new CDawajWersjeSkryptu(KRWersja)) << QString()
        << QVector<WynikPolecenia>{{QStringLiteral("BŁAD WERSJI"), KRBrakWersji, b}};
    QTest::newRow("WERSJA 49") << PolecenieWsk(new CDawajWersjeSkryptu(KRWersjaNaZadanie))
                               << QStringLiteral("Wersja aplikacji: 1.7\r")
                               << QVector<WynikPolecenia>{{QStringLiteral("1.7"), KRWersjaNaZadanie, b}};
    QTest::newRow("WERSJA 49 po timeoucie")
        << PolecenieWsk(new CDawajWersjeSkryptu(KRWersjaNaZadanie)) << QString()
        << QVector<WynikPolecenia>{{QStringLiteral("BŁAD WERSJI"), KRWersjaNaZadanie, b}};

    // Seventeen ones per group. The five filter items are followed by a sixth that repeats
    // `KRFiltr5` with the completion message.
    const QString jedynki(17, QLatin1Char('1'));
    QTest::newRow("KODY same jedynki")
        << PolecenieWsk(new CDawajKodyZdarzen) << odpowiedzKody(QStringLiteral("1"))
        << QVector<WynikPolecenia>{{jedynki, KRFiltr1, b},
                                   {jedynki, KRFiltr2, b},
                                   {jedynki, KRFiltr3, b},
                                   {jedynki, KRFiltr4, b},
                                   {jedynki, KRFiltr5, b},
                                   {jedynki, KRFiltr5, QStringLiteral("Konfiguracja zdarzeń odczytana.")}};

    const QString ok = QStringLiteral("Kod zdarzenia prawidłowo zmieniony.");
    const QString blad = QStringLiteral("Kod zdarzenia: ERROR.");
    QTest::newRow("kod zdarzenia zgodny") << PolecenieWsk(new CZapodajKodZdarzenia(1, ZBlokowanie, false))
                                          << QStringLiteral("Konfiguracja kodu 015 zmieniona na 0\r\n")
                                          << QVector<WynikPolecenia>{{QString(), KRZapisano, ok}};
    // A reply naming another code (`016`) still gives a `KRZapisano` item, but with the error
    // message.
    QTest::newRow("kod zdarzenia inny kod") << PolecenieWsk(new CZapodajKodZdarzenia(1, ZBlokowanie, false))
                                            << QStringLiteral("Konfiguracja kodu 016 zmieniona na 0\r\n")
                                            << QVector<WynikPolecenia>{{QString(), KRZapisano, blad}};
    // With the third argument `true`, a second `KRKodZdarzeniaZapisany` item follows with the same
    // message, and with no reply both items carry the error message.
    QTest::newRow("kod zdarzenia 16: drugi wynik 45")
        << PolecenieWsk(new CZapodajKodZdarzenia(2, ZPotwierdzenie, true))
        << QStringLiteral("Konfiguracja kodu 215 zmieniona na 1\r\n")
        << QVector<WynikPolecenia>{{QString(), KRZapisano, ok}, {QString(), KRKodZdarzeniaZapisany, ok}};
    QTest::newRow("kod zdarzenia 16 bez odpowiedzi")
        << PolecenieWsk(new CZapodajKodZdarzenia(2, ZPotwierdzenie, true)) << QString()
        << QVector<WynikPolecenia>{{QString(), KRZapisano, blad}, {QString(), KRKodZdarzeniaZapisany, blad}};

    const PolecenieWsk tel(new CZapodajTelefon(1, QStringLiteral("1"), true, QStringLiteral("00000")));
    QTest::newRow("TEL zmieniony") << tel << QStringLiteral("Konfiguracja TEL zmieniona\r\n")
                                   << QVector<WynikPolecenia>{{QString(), KRZapisano,
                                                               QStringLiteral("Profil adresata zmieniony.")}};
    QTest::newRow("TEL bez potwierdzenia")
        << tel << QString()
        << QVector<WynikPolecenia>{
               {QString(), KRZapisano, QStringLiteral("Błąd konfiguracji profilu Adresata.")}};
    const PolecenieWsk io(new CZapodajIOSMS(1, 1, QString()));
    QTest::newRow("I z końcem linii")
        << io << QStringLiteral("Konfiguracja wejscia zmieniona\r\n")
        << QVector<WynikPolecenia>{{QString(), KRZapisano, QStringLiteral("Konfiguracja SMS zmieniona.")}};
    // Without a line end the item carries the error message, matching the `Czeka` verdict for the
    // same text in `osad_data`.
    QTest::newRow("I przyjęte bez końca linii")
        << io << QStringLiteral("Konfiguracja wejscia zmieniona")
        << QVector<WynikPolecenia>{{QString(), KRZapisano, QStringLiteral("Błąd konfiguracji IO SMS.")}};
    // ILE/OKNO gives its success item even when no reply came.
    QTest::newRow("ILE zawsze sukces")
        << PolecenieWsk(new CZapodajIleOkno(25, 1)) << QString()
        << QVector<WynikPolecenia>{
               {QString(), KRIleOknoZapisane, QStringLiteral("Ustawienie SMS ILE/OKNO OK.")}};

    const PolecenieWsk jezyk(new C_Zmien_Jezyk_SMS(2));
    QTest::newRow("JEZYK OK") << jezyk << kOK
                              << QVector<WynikPolecenia>{{QStringLiteral("Jezyk SMSów zmieniony."),
                                                          KRJezykZmieniony,
                                                          QStringLiteral("Jezyk SMSów zmieniony.")}};
    QTest::newRow("JEZYK bez odpowiedzi")
        << jezyk << QString()
        << QVector<WynikPolecenia>{{QStringLiteral("Błąd zmiany języka (brak pliku?)."), KRJezykNiezmieniony,
                                    QStringLiteral("Jezyk SMSów zmieniony - ERROR.")}};
    const PolecenieWsk jezyki(new C_Wypisz_Jezyki);
    // One `KRLiczbaJezykow` item with the count and its Polish plural message. The digit after
    // `EOF` is the count, so `EOF3` gives `3`, while `EOF0`, a non-digit or a bare `EOF` give `1`.
    auto liczba = [](const QString &n, const QString &komunikat) {
        return QVector<WynikPolecenia>{{n, KRLiczbaJezykow, komunikat}};
    };
    QTest::newRow("EOF1") << jezyki << QStringLiteral("pl\r\nEOF1")
                          << liczba(QStringLiteral("1"), QStringLiteral("Odczytano 1 dostępny język SMS."));
    QTest::newRow("EOF3") << jezyki << QStringLiteral("pl\r\nen\r\nde\r\nEOF3")
                          << liczba(QStringLiteral("3"), QStringLiteral("Odczytano 3 dostępne języki SMS."));
    QTest::newRow("EOF7") << jezyki << QStringLiteral("x\r\nEOF7")
                          << liczba(QStringLiteral("7"),
                                    QStringLiteral("Odczytano 7 dostępnych języków SMS."));
    QTest::newRow("EOF0 to jeden") << jezyki << QStringLiteral("x\r\nEOF0")
                                   << liczba(QStringLiteral("1"),
                                             QStringLiteral("Odczytano 1 dostępny język SMS."));
    QTest::newRow("EOF bez cyfry") << jezyki << QStringLiteral("x\r\nEOFx")
                                   << liczba(QStringLiteral("1"),
                                             QStringLiteral("Odczytano 1 dostępny język SMS."));
    QTest::newRow("EOF na końcu") << jezyki << QStringLiteral("EOF")
                                  << liczba(QStringLiteral("1"),
                                            QStringLiteral("Odczytano 1 dostępny język SMS."));

    const PolecenieWsk wylacz(new C_WYLACZ);
    // The restore line with `\n\r` alone is enough for the success item.
    QTest::newRow("WYLACZ OK") << wylacz << QStringLiteral("# restore sys.stderr\n\r")
                               << QVector<WynikPolecenia>{
                                      {QStringLiteral("Skrypt wyłączony"), KRSkryptZatrzymany,
                                       QStringLiteral("WYŁĄCZ OK. Skrypt w trakcie wyłączania.")}};
    QTest::newRow("WYLACZ brak") << wylacz << QString()
                                 << QVector<WynikPolecenia>{{QStringLiteral("BRAK ODPOWIEDZI WYLACZ"),
                                                             KRSkryptZatrzymany,
                                                             QStringLiteral("Brak odpowiedzi na WYŁĄCZ")}};

    // The same failing value appears in both `DOST` directions, but each direction has its own
    // codes and messages.
    const QString nie = QStringLiteral("BRAK ODPOWIEDZI NA HASLO");
    QTest::newRow("DOST wejście OK") << PolecenieWsk(new C_DOST_Haslo(true, QStringLiteral("x"), 1)) << kOK
                                     << QVector<WynikPolecenia>{{QStringLiteral("Haslo OK"), KRHasloPrzyjete,
                                                                 QStringLiteral("Hasło zaakceptowane.")}};
    QTest::newRow("DOST wejście brak")
        << PolecenieWsk(new C_DOST_Haslo(true, QStringLiteral("x"), 1)) << QString()
        << QVector<WynikPolecenia>{{nie, KRHasloOdrzucone, QStringLiteral("Nieprawidłowe hasło.")}};
    // Leaving (`false`) reports `KRHasloZmienione` on `OK`, while entering reports
    // `KRHasloPrzyjete`.
    QTest::newRow("DOST wyjście OK") << PolecenieWsk(new C_DOST_Haslo(false, QStringLiteral("x"), 0)) << kOK
                                     << QVector<WynikPolecenia>{
                                            {QStringLiteral("Haslo zaakceptowane."), KRHasloZmienione,
                                             QStringLiteral("Konfiguracja niedostępna.")}};
    QTest::newRow("DOST wyjście brak")
        << PolecenieWsk(new C_DOST_Haslo(false, QStringLiteral("x"), 0)) << QString()
        << QVector<WynikPolecenia>{
               {nie, KRHasloNiezmienione, QStringLiteral("Brak odpowiedzi na wpisane hasło.")}};
    const PolecenieWsk haslo(new C_ZmienHaslo(QStringLiteral("a"), QStringLiteral("b")));
    QTest::newRow("HASLO OK") << haslo << kOK
                              << QVector<WynikPolecenia>{
                                     {QString(), KRHasloZmienione,
                                      QStringLiteral("Hasło skutecznie zmienione na nowe.")}};
    // Refused (a wrong old password), the command is not delivered: its
    // sender takes this "not changed" item for its status-log line.
    QTest::newRow("HASLO odrzucone")
        << haslo << QString()
        << QVector<WynikPolecenia>{{QString(), KRHasloNiezmienione,
                                    QStringLiteral("Hasło niezmienione: ERROR/Nieprawidłowe stare hasło.")}};
}

void TstOdpowiedziTransmitera::wyniki()
{
    sprawdzWyniki();
}

// Builds the expected 45 items: per recipient the number without `+`, `a % 2` as the active flag
// (1,0,1,0,1) and IO `10100`. Then come ILE, OKNO, language and password, the 25 texts with `w`
// outer and `a` inner, and I55 again with the completion message (15+4+25+1 = 45).
void TstOdpowiedziTransmitera::konfiguracjaPelna()
{
    CdawajKonfig p;
    const QString b = kBezKomunikatu;
    QVector<WynikPolecenia> oczekiwane;
    for (int a = 1; a <= 5; ++a) {
        // `KRNumer1 - 1 + a` picks the code for recipient `a`, which needs the per-recipient codes
        // to be consecutive.
        oczekiwane.append({QStringLiteral("4860010020%1").arg(a), KodWyniku(KRNumer1 - 1 + a), b});
        oczekiwane.append({QString::number(a % 2), KodWyniku(KRAktywny1 - 1 + a), b});
        oczekiwane.append({QStringLiteral("10100"), KodWyniku(KRWejscia1 - 1 + a), b});
    }
    oczekiwane.append({QStringLiteral("25"), KRIle, b});
    oczekiwane.append({QStringLiteral("2"), KROkno, b});
    oczekiwane.append({QStringLiteral("2"), KRJezykSms, b});
    oczekiwane.append({QStringLiteral("tajne"), KRHasloOdczytane, b});
    for (int w = 1; w <= 5; ++w) {
        for (int a = 1; a <= 5; ++a) {
            oczekiwane.append(
                {tokenWejscia(w, a, QStringLiteral("tekst %1%2").arg(w).arg(a)), KRTekstWejscia, b});
        }
    }
    oczekiwane.append({tokenWejscia(5, 5, QStringLiteral("tekst 55")), KRTekstWejscia,
                       QStringLiteral("Konfiguracja telefonów odczytana.")});

    const QString tekst = odpowiedzKonfig();
    // The reply must be accepted before its items are compared.
    QCOMPARE(osadz(p, tekst), Osad::Przyjete);
    QCOMPARE(oczekiwane.size(), 45);
    POROWNAJ_WYNIKI(wynikiDla(p, tekst), oczekiwane);
}

void TstOdpowiedziTransmitera::konfiguracjaOkno_data()
{
    QTest::addColumn<QString>("okno");
    QTest::addColumn<QString>("wartosc");
    // The window value read is one less than the one sent: `1` gives `0` and `6` gives `5`, found
    // at index 16 after the 15 recipient items and ILE.
    QTest::newRow("okno 1") << QStringLiteral("1") << QStringLiteral("0");
    QTest::newRow("okno 6") << QStringLiteral("6") << QStringLiteral("5");
}

void TstOdpowiedziTransmitera::konfiguracjaOkno()
{
    QFETCH(QString, okno);
    QFETCH(QString, wartosc);
    CdawajKonfig p;
    const QVector<WynikPolecenia> w = wynikiDla(p, odpowiedzKonfig(okno));
    QCOMPARE(w.size(), 45);
    QCOMPARE(w.at(16).kod, KROkno);
    QCOMPARE(w.at(16).wartosc, wartosc);
}

void TstOdpowiedziTransmitera::konfiguracjaNiepelnaBezWynikow()
{
    // Delivered with nothing (or a piece missing): no item may carry a value
    // under the wrong code.
    CdawajKonfig p;
    // Neither an empty reply nor one whose `TEL2` label is renamed to `TEL9` yields any item.
    QVERIFY(wynikiDla(p, QString()).isEmpty());
    QVERIFY(
        wynikiDla(p, podmien(odpowiedzKonfig(), QStringLiteral("TEL2:"), QStringLiteral("TEL9:"))).isEmpty());
    CDawajKodyZdarzen k;
    // Event codes with only four groups also give no items.
    QVERIFY(wynikiDla(k, odpowiedzKody(QStringLiteral("1"), 4)).isEmpty());
}

QTEST_GUILESS_MAIN(TstOdpowiedziTransmitera)
#include "tst_odpowiedzitransmitera.moc"
