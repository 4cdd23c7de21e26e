/*
 * Simulates the device's configuration application answering text requests. obsluz is the only
 * entry. While the application is stopped nothing answers. Version, access, password change and
 * the language list work at any time; every other request needs access granted by DOST with the
 * right password. konfiguracja holds that access until DOST:0, WYLACZ or a stopped application.
 * Changes go into the shared device state stan and add config.txt or kody.txt to its file list.
 * They are answered through odp with its second argument true. Requests are matched by anchored
 * regular expressions, and one that does not match gets the error reply.
 */
#include "caplikacja.h"

#include "znakiramki.h"

#include <QRegularExpression>
#include <QStringList>

namespace
{

using wynikUrzadzenia::blad;
using wynikUrzadzenia::ok;
using znakiRamki::koniecTekstu;
using znakiRamki::poczatekTekstu;

// The expression is compiled anew at each call; whole-text matching comes from the ^ and $ in each
// pattern.
QRegularExpressionMatch dopasuj(const char *wzor, const QString &tekst)
{
    return QRegularExpression(QLatin1String(wzor)).match(tekst);
}

} // namespace

const QStringList &CAplikacja::kodyZdarzen()
{
    // A code's index here is its position in each recipient's zdarzenia string, both when writing
    // and when reading; there are 17 codes.
    static const QStringList kody = QStringLiteral("008,009,010,011,012,013,014,015,016,017,018,019,020,021,"
                                                   "210,214,215")
                                        .split(QLatin1Char(','));
    return kody;
}

Reakcja CAplikacja::obsluz(const QByteArray &zadanie)
{
    // A stopped application also drops granted access, so DOST is needed again once it runs.
    if (!stan.aplikacjaDziala) {
        konfiguracja = false;
        return {};
    }
    const QString t = QString::fromLatin1(zadanie);
    if (t == QLatin1String("WERSJA;"))
        return odp("Wersja aplikacji: " + stan.wersja.toLatin1() + '\r');
    if (t.startsWith(QLatin1String("DOST:")))
        return dostep(t);
    if (t.startsWith(QLatin1String("HASLO:")))
        return zmianaHasla(t);
    if (t == QLatin1String("JEZYKI"))
        return listaJezykow();

    // Everything else reads or changes the configuration.
    if (!konfiguracja)
        return odp(blad);
    if (t == QLatin1String("CONFIG"))
        return odczytKonfiguracji();
    if (t == QLatin1String("KODY"))
        return odczytKodow();
    if (t == QLatin1String("WYLACZ"))
        return wylacz();
    if (t.startsWith(QLatin1String("TEL")))
        return t.size() > 4 && t.at(4) == QLatin1Char(',') ? zapisKodu(t) : zapisTelefonu(t);
    if (t.startsWith(QLatin1String("ILE:")))
        return zapisLimitu(t);
    if (t.startsWith(QLatin1String("PIN:")))
        return zapisPinu(t);
    if (t.startsWith(QLatin1String("JEZYK:")))
        return wyborJezyka(t);
    if (t.startsWith(QLatin1Char('I')))
        return zapisTekstu(zadanie);
    return odp(blad);
}

Reakcja CAplikacja::odczytKonfiguracji() const
{
    QString r = QStringLiteral("Aktualna konfiguracja: ");
    for (int a = 0; a < 5; ++a) {
        const AdresatUrzadzenia &ad = stan.adresaci[size_t(a)];
        QString io;
        for (bool w : ad.wejscia)
            io += w ? QLatin1Char('1') : QLatin1Char('0');
        r += QStringLiteral("TEL%1:+%2,AKT:%3,IO:%4;")
                 .arg(a + 1)
                 .arg(ad.tel, ad.aktywny ? QStringLiteral("1") : QStringLiteral("0"), io);
    }
    r += QStringLiteral("ILE:%1,OKNO:%2;PIN:%3;JEZYK:%4;HASLO:%5;\r\n")
             .arg(stan.ile)
             .arg(stan.okno)
             .arg(stan.pin)
             .arg(stan.jezyk)
             .arg(stan.haslo);
    // The texts are listed input by input: I11 to I15 are input 1 for recipients 1 to 5, then I21
    // and so on.
    for (int w = 0; w < 5; ++w)
        for (int a = 0; a < 5; ++a)
            r += QStringLiteral("I%1%2").arg(w + 1).arg(a + 1) + QLatin1Char(poczatekTekstu) +
                 stan.adresaci[size_t(a)].teksty[size_t(w)] + QLatin1Char(koniecTekstu);
    r += QStringLiteral("\r\n");
    return odp(StanUrzadzenia::bajty(r));
}

Reakcja CAplikacja::odczytKodow() const
{
    QString r = QStringLiteral("Aktualna konfiguracja kodow zdarzen: ");
    for (int a = 0; a < 5; ++a) {
        const QString &filtr = stan.adresaci[size_t(a)].zdarzenia;
        QStringList pary;
        for (int z = 0; z < kodyZdarzen().size(); ++z)
            pary << kodyZdarzen().at(z) + QLatin1Char('-') + filtr.mid(z, 1);
        r += QStringLiteral("TEL%1:").arg(a + 1) + pary.join(QLatin1Char(',')) + QLatin1Char(';');
    }
    return odp(r.toUtf8() + "\r\n");
}

void CAplikacja::odtworzPlik(const QString &nazwa)
{
    if (!stan.pliki.contains(nazwa))
        stan.pliki << nazwa;
}

Reakcja CAplikacja::zapisTelefonu(const QString &t)
{
    // The number after the plus has up to 12 digits and may be empty; IO has up to five bits.
    const auto m = dopasuj("^TEL([1-5]):\\+([0-9]{0,12}),AKT:([01]),IO:([01]{0,5});$", t);
    if (!m.hasMatch())
        return odp(blad);
    AdresatUrzadzenia &a = stan.adresaci[size_t(m.captured(1).toInt() - 1)];
    a.tel = m.captured(2);
    a.aktywny = m.captured(3) == QLatin1String("1");
    const QString io = m.captured(4);
    // Missing IO digits read as 0: "IO:1" turns on input 1 only.
    for (int i = 0; i < 5; ++i)
        a.wejscia[size_t(i)] = i < io.size() && io.at(i) == QLatin1Char('1');
    odtworzPlik(QStringLiteral("config.txt"));
    return odp("Konfiguracja TEL zmieniona\r\n", true);
}

Reakcja CAplikacja::zapisKodu(const QString &t)
{
    const auto m = dopasuj("^TEL([1-5]),([0-9]{3}),([01]);$", t);
    // The code must match the pattern and also be in the list; a three-digit code not in the list
    // gets the error reply.
    const int zdarzenie = m.hasMatch() ? kodyZdarzen().indexOf(m.captured(2)) : -1;
    if (zdarzenie < 0)
        return odp(blad);
    QString flaga = m.captured(3);
    // When odwrocFlageKodu is set, the flag stored and reported is the opposite of the one
    // requested.
    if (odwrocFlageKodu)
        flaga = flaga == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1");
    stan.adresaci[size_t(m.captured(1).toInt() - 1)].zdarzenia.replace(zdarzenie, 1, flaga);
    odtworzPlik(QStringLiteral("kody.txt"));
    return odp(
        QStringLiteral("Konfiguracja kodu %1 zmieniona na %2\r\n").arg(m.captured(2), flaga).toLatin1(),
        true);
}

Reakcja CAplikacja::zapisTekstu(const QByteArray &z)
{
    auto numer = [](char c) { return c >= '1' && c <= '5'; };
    // The frame is I, an input digit, a recipient digit, the start marker, the text and the end
    // marker; 5 bytes means an empty text, which is accepted.
    if (z.size() < 5 || !numer(z.at(1)) || !numer(z.at(2)) || z.at(3) != poczatekTekstu ||
        !z.endsWith(koniecTekstu))
        return odp(blad);
    // Drops the four leading bytes and the trailing end marker.
    const QString tekst = QString::fromLatin1(z.mid(4, z.size() - 5));
    // A line break or frame marker inside would make "CONFIG" unreadable.
    if (!StanUrzadzenia::tekstWejsciaPoprawny(tekst))
        return odp(blad);
    // The first digit is the input and the second the recipient, the same order that CONFIG
    // writes.
    const int wejscie = z.at(1) - '1';
    const int adresat = z.at(2) - '1';
    stan.adresaci[size_t(adresat)].teksty[size_t(wejscie)] = tekst;
    odtworzPlik(QStringLiteral("config.txt"));
    return odp("Konfiguracja wejscia zmieniona\r\n", true);
}

Reakcja CAplikacja::zapisLimitu(const QString &t)
{
    // At most nine digits, so ILE always fits in an int; OKNO is 1 to 6.
    const auto m = dopasuj("^ILE:([0-9]{1,9}),OKNO:([1-6]);$", t);
    if (!m.hasMatch())
        return odp(blad);
    stan.ile = m.captured(1).toInt();
    stan.okno = m.captured(2).toInt();
    odtworzPlik(QStringLiteral("config.txt"));
    return odp("Konfiguracja ILE/OKNO zmieniona\r\n", true);
}

Reakcja CAplikacja::zapisPinu(const QString &t)
{
    const auto m = dopasuj("^PIN:([0-9]{0,8});$", t);
    if (!m.hasMatch())
        return odp(blad);
    const QString pin = m.captured(1);
    // A card waiting for its PIN gets it at once; a wrong one is not kept.
    if (stan.karta == StanKartySim::CzekaNaPin) {
        if (pin != stan.pinKarty) {
            // Each wrong PIN uses one try; starting from 3, the third wrong one moves the card to
            // waiting for its PUK.
            if (--stan.probyPin <= 0) {
                stan.probyPin = 0;
                stan.karta = StanKartySim::CzekaNaPuk;
            }
            return odp("\r\n+CME ERROR: incorrect password\r\n", true);
        }
        stan.karta = StanKartySim::Gotowa;
        stan.probyPin = 3;
    }
    stan.pin = pin;
    odtworzPlik(QStringLiteral("config.txt"));
    return odp(ok, true);
}

Reakcja CAplikacja::dostep(const QString &t)
{
    // The password is everything up to the semicolon, which may be empty.
    const auto m = dopasuj("^DOST:([01]),([^;]*);$", t);
    if (!m.hasMatch())
        return odp(blad);
    if (m.captured(1) == QLatin1String("0")) {
        // Leaving needs no password: it only takes rights away.
        konfiguracja = false;
        return odp(ok);
    }
    // A wrong password leaves the current access unchanged.
    if (m.captured(2) != stan.haslo)
        return odp(blad);
    konfiguracja = true;
    return odp(ok);
}

Reakcja CAplikacja::zmianaHasla(const QString &t)
{
    // The old password may hold no comma or semicolon; the new one must pass hasloPoprawne.
    const auto m = dopasuj("^HASLO:([^,;]*),([^;]*);$", t);
    if (!m.hasMatch() || m.captured(1) != stan.haslo || !StanUrzadzenia::hasloPoprawne(m.captured(2)))
        return odp(blad);
    stan.haslo = m.captured(2);
    odtworzPlik(QStringLiteral("config.txt"));
    return odp(ok, true);
}

Reakcja CAplikacja::listaJezykow() const
{
    QByteArray r = "\r\n";
    for (int i = 0; i < stan.jezyki.size(); ++i)
        r += QStringLiteral("%1: %2\r\n").arg(i).arg(stan.jezyki.at(i)).toUtf8();
    // With three languages the reply lists 0 to 2 and ends with EOF3.
    return odp(r + "EOF" + QByteArray::number(stan.jezyki.size()) + "\r\n");
}

Reakcja CAplikacja::wyborJezyka(const QString &t)
{
    const auto m = dopasuj("^JEZYK:([0-9]{1,2});$", t);
    // The index must be below the number of languages: with three, JEZYK:3 gets the error reply.
    if (!m.hasMatch() || m.captured(1).toInt() >= stan.jezyki.size())
        return odp(blad);
    stan.jezyk = m.captured(1).toInt();
    odtworzPlik(QStringLiteral("config.txt"));
    return odp(ok, true);
}

Reakcja CAplikacja::wylacz()
{
    // From here every request goes unanswered, because obsluz returns an empty reaction while the
    // application is stopped.
    stan.aplikacjaDziala = false;
    konfiguracja = false;
    // What the script interpreter prints while it shuts down; the tool waits
    // for the last line, which ends in a line feed and a carriage return.
    return odp("\r\nWYLACZANIE APLIKACJI\r\n# clear sys.path\n\r# restore sys.stdout\n\r"
               "# restore sys.stderr\n\r",
               true);
}
