// Replies of the transmitter application (and of the modem around it) as a
// real line delivers them: in pieces, with unsolicited modem lines between
// replies and texts of the user's inside them.
#include "odpowiedzitransmitera.h"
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

#include <QtTest>

// Runs one data-driven slot over transmitter replies. sprawdzKawalki judges each row's reply first
// whole, then cut into two pieces at every byte of its UTF-8 form.
class TstKawalkiTransmitera : public QObject
{
    Q_OBJECT

private slots:
    void wKawalkach_data();
    void wKawalkach();
};

void TstKawalkiTransmitera::wKawalkach_data()
{
    // Input texts, passwords and names that look like the device's own lines,
    // and unsolicited modem lines around the reply, the whole cut at every
    // byte: the verdict and the items stay those of the reply in one piece.
    kolumnyKawalkow();
    using W = QVector<WynikPolecenia>;
    // kBezKomunikatu fills the message field of items that carry no message of their own.
    const QString b = kBezKomunikatu;
    // One CdawajKonfig object serves every CONFIG row. This works because wynikiDla assigns
    // odpowiedz afresh before it takes the items.
    const PolecenieWsk konfig(new CdawajKonfig);
    // Each text is placed inside a CONFIG reply with the password "tajne". The texts look like a
    // refusal, a modem error, an OK line or a configuration line, and each reply must still be
    // accepted with the same items as when whole.
    for (const QString &tekst :
         {QStringLiteral("Pożar ERROR strefa 1"), QStringLiteral("+CME ERROR: 3"), QStringLiteral("OK"),
          QStringLiteral("TEL1:+999,AKT:0,IO:00000;ILE:1,OKNO:1;")}) {
        QTest::addRow("CONFIG tekst %s", qPrintable(tekst))
            << konfig << konfigZTekstem(tekst, QStringLiteral("tajne")) << Osad::Przyjete
            << wynikiKonfigZTekstem(tekst, QStringLiteral("tajne"));
    }
    // Here the password itself is "ERROR", with an incoming-message notice before the reply and a
    // ring after it, and the verdict must still be acceptance.
    QTest::newRow("CONFIG hasło ERROR, CMTI przed, RING po")
        << konfig << kCmti + konfigZTekstem(QStringLiteral("x"), QStringLiteral("ERROR")) + kRing
        << Osad::Przyjete << wynikiKonfigZTekstem(QStringLiteral("x"), QStringLiteral("ERROR"));
    // A bare ERROR line after the notice is a real refusal, so no items are expected.
    QTest::newRow("CONFIG ERROR po CMTI")
        << konfig << kCmti + QStringLiteral("\r\nERROR\r\n") << Osad::Odrzucone << W{};

    // Seventeen '1' characters form the event mask that each filter item is expected to carry.
    const QString jedynki(17, QLatin1Char('1'));
    // Six items are expected: one per filter from KRFiltr1 to KRFiltr5, then a sixth that repeats
    // KRFiltr5 with the closing message.
    QTest::newRow("KODY CMTI przed, RING po")
        << PolecenieWsk(new CDawajKodyZdarzen) << kCmti + odpowiedzKody(QStringLiteral("1")) + kRing
        << Osad::Przyjete
        << W{{jedynki, KRFiltr1, b}, {jedynki, KRFiltr2, b},
             {jedynki, KRFiltr3, b}, {jedynki, KRFiltr4, b},
             {jedynki, KRFiltr5, b}, {jedynki, KRFiltr5, QStringLiteral("Konfiguracja zdarzeń odczytana.")}};
    // The version is taken from the line after the ring: "Wersja aplikacji: 2.10" gives the value
    // "2.10".
    QTest::newRow("WERSJA RING przed") << PolecenieWsk(new CDawajWersjeSkryptu(KRWersja))
                                       << kRing + QStringLiteral("Wersja aplikacji: 2.10\r\n")
                                       << Osad::Przyjete << W{{QStringLiteral("2.10"), KRWersja, b}};

    // The command's own text is "ERROR", but that text does not appear in the reply. The item has
    // no value, only KRZapisano and its message.
    QTest::newRow("I wejście zmienione")
        << PolecenieWsk(new CZapodajIOSMS(1, 1, QStringLiteral("ERROR")))
        << kCmti + "Konfiguracja wejscia zmieniona\r\n"
        << Osad::Przyjete << W{{QString(), KRZapisano, QStringLiteral("Konfiguracja SMS zmieniona.")}};
    QTest::newRow("TEL zmieniony, RING przed")
        << PolecenieWsk(new CZapodajTelefon(1, QStringLiteral("1"), true, QStringLiteral("00000")))
        << kRing + "Konfiguracja TEL zmieniona\r\n"
        << Osad::Przyjete << W{{QString(), KRZapisano, QStringLiteral("Profil adresata zmieniony.")}};
    QTest::newRow("ILE zmienione, CMTI przed")
        << PolecenieWsk(new CZapodajIleOkno(25, 1)) << kCmti + "Konfiguracja ILE/OKNO zmieniona\r\n"
        << Osad::Przyjete << W{{QString(), KRIleOknoZapisane, QStringLiteral("Ustawienie SMS ILE/OKNO OK.")}};
    // The reply names 015, the code kodZdarzenia gives for ZBlokowanie, followed by the value 0.
    QTest::newRow("kod zmieniony, RING przed")
        << PolecenieWsk(new CZapodajKodZdarzenia(1, ZBlokowanie, false))
        << kRing + "Konfiguracja kodu 015 zmieniona na 0\r\n"
        << Osad::Przyjete
        << W{{QString(), KRZapisano, QStringLiteral("Kod zdarzenia prawidłowo zmieniony.")}};

    // The application's commands are not echoed today; should a modem echo
    // them, a password holding ERROR still must not refuse the reply.
    QTest::newRow("DOST echo hasła ERROR")
        << PolecenieWsk(new C_DOST_Haslo(true, QStringLiteral("ERROR"), 1)) << "DOST:1,ERROR;" + kOK
        << Osad::Przyjete
        << W{{QStringLiteral("Haslo OK"), KRHasloPrzyjete, QStringLiteral("Hasło zaakceptowane.")}};
    // The echoed line holds "ACME", which contains "CME", and "ERROR", with a ring before the
    // final OK. Neither may turn the reply into a refusal.
    QTest::newRow("HASLO echo haseł z CME")
        << PolecenieWsk(new C_ZmienHaslo(QStringLiteral("ACME"), QStringLiteral("ERROR")))
        << "HASLO:ACME,ERROR;" + kRing + kOK << Osad::Przyjete
        << W{{QString(), KRHasloZmienione, QStringLiteral("Hasło skutecznie zmienione na nowe.")}};
    // Without an echo, a bare ERROR line refuses the access command and yields no items.
    QTest::newRow("DOST błędne hasło") << PolecenieWsk(new C_DOST_Haslo(true, QStringLiteral("ERROR"), 1))
                                       << QStringLiteral("\r\nERROR\r\n") << Osad::Odrzucone << W{};
    QTest::newRow("JEZYK RING przed")
        << PolecenieWsk(new C_Zmien_Jezyk_SMS(2)) << kRing + kOK << Osad::Przyjete
        << W{{QStringLiteral("Jezyk SMSów zmieniony."), KRJezykZmieniony,
              QStringLiteral("Jezyk SMSów zmieniony.")}};
    // The names "ERROR" and "EOF-x" sit inside the list. The closing line EOF3 supplies the count
    // 3.
    QTest::newRow("JEZYKI nazwy ERROR i EOF")
        << PolecenieWsk(new C_Wypisz_Jezyki)
        << QStringLiteral("\r\n0: Polski\r\n1: ERROR\r\n2: EOF-x\r\nEOF3\r\n") << Osad::Przyjete
        << W{{QStringLiteral("3"), KRLiczbaJezykow, QStringLiteral("Odczytano 3 dostępne języki SMS.")}};
    // The shutdown reply ends with a stray script line and "\n\r" in that order, and it must be
    // accepted at every cut.
    QTest::newRow("WYLACZ CMTI przed")
        << PolecenieWsk(new C_WYLACZ) << kCmti + "\r\nWYLACZANIE APLIKACJI\r\n# restore sys.stderr\n\r"
        << Osad::Przyjete
        << W{{QStringLiteral("Skrypt wyłączony"), KRSkryptZatrzymany,
              QStringLiteral("WYŁĄCZ OK. Skrypt w trakcie wyłączania.")}};
}

void TstKawalkiTransmitera::wKawalkach()
{
    // A failure message names the cut byte and the text that was judged, with CR and LF written as
    // escapes.
    sprawdzKawalki();
}

QTEST_GUILESS_MAIN(TstKawalkiTransmitera)
#include "tst_kawalkitransmitera.moc"
