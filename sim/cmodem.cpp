/*
 * Emulates the modem's AT commands on the shared StanUrzadzenia: SIM PIN and PUK handling,
 * text-mode SMS sending, listing and deleting, and the script-file commands that set, run, list
 * and delete files under the system password. obsluz strips "AT", splits the command name from its
 * arguments and hands both to wykonaj, which dispatches to one handler per command. Each reply is
 * CR LF framed lines followed by a result code. Sending takes two requests: AT+CMGS stores the
 * number and prompts, and the next request is taken as the message body. The handlers pass true to
 * odp on the paths that changed stan.
 */
#include "cmodem.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace
{

using wynikUrzadzenia::blad;
using wynikUrzadzenia::ok;

QByteArray cme(const char *tekst)
{
    return QByteArrayLiteral("\r\n+CME ERROR: ") + tekst + "\r\n";
}

QByteArray cms(int kod)
{
    return QByteArrayLiteral("\r\n+CMS ERROR: ") + QByteArray::number(kod) + "\r\n";
}

// AT arguments: separated by commas outside double quotes; quotes removed.
QStringList argumenty(const QByteArray &tekst)
{
    QStringList wynik;
    QString biezacy;
    bool wCudzyslowie = false;
    for (char c : tekst) {
        if (c == '"')
            wCudzyslowie = !wCudzyslowie;
        else if (c == ',' && !wCudzyslowie) {
            wynik << biezacy;
            biezacy.clear();
        } else
            biezacy += QLatin1Char(c);
    }
    // Each byte becomes one Latin-1 character, and a comma inside quotes stays in the value, so
    // "\"a,b\",1" gives a,b and 1. The last argument is appended even when empty, so "1," gives
    // two arguments and empty text gives one.
    wynik << biezacy;
    return wynik;
}

bool liczba(const QString &t, int *wartosc)
{
    // Surrounding spaces are ignored, so " 4" gives 4; anything that is not a whole number returns
    // false.
    bool dobra = false;
    *wartosc = t.trimmed().toInt(&dobra);
    return dobra;
}

const QStringList statusySms = {QStringLiteral("REC UNREAD"), QStringLiteral("REC READ"),
                                QStringLiteral("STO UNSENT"), QStringLiteral("STO SENT")};

// A made-up size that stays the same for a name on every machine and Qt
// version (unlike qHash, whose seed and method vary).
int rozmiarPliku(const QString &nazwa)
{
    if (nazwa == QLatin1String("p.pyc"))
        return 24113;
    // Other names land in 200..999: for "a", suma is 97, giving 297. The uint arithmetic wraps on
    // long names, which keeps the result defined.
    uint suma = 0;
    for (const QChar znak : nazwa)
        suma = suma * 31 + znak.unicode();
    return 200 + int(suma % 800);
}

} // namespace

Reakcja CModem::obsluz(const QByteArray &zadanie)
{
    if (czekaNaTresc()) {
        Reakcja r = trescSms(zadanie);
        // A pending body is not an AT line: its last byte is the terminator, which is left out of
        // the echo.
        if (echo)
            r.echo = zadanie.left(zadanie.size() - 1);
        return r;
    }
    // The model sends only AT-led requests here, so the first two bytes are the prefix, whatever
    // their case.
    QByteArray cialo = zadanie.mid(2); // after "AT"
    if (cialo.endsWith('\r'))
        cialo.chop(1);
    int i = 0;
    // The name runs to the first '=' or '?': "AT+CMGL=\"ALL\"\r" gives the name +CMGL and the rest
    // =\"ALL\". Only the name is upper-cased; the arguments keep their case.
    while (i < cialo.size() && cialo.at(i) != '=' && cialo.at(i) != '?')
        ++i;
    // Echo comes as the characters arrive, so ATE0 is still echoed itself.
    const bool echoWlaczone = echo;
    Reakcja r = wykonaj(cialo.left(i).toUpper(), cialo.mid(i));
    if (echoWlaczone)
        r.echo = zadanie;
    return r;
}

Reakcja CModem::wykonaj(const QByteArray &polecenie, const QByteArray &reszta)
{
    // '?' reads a setting and '=' with arguments sets one. '=?' asks for the supported range and
    // is answered OK before any name is checked.
    const bool pytanie = reszta == "?";
    const bool ustaw = reszta.startsWith('=') && reszta != "=?";
    const QStringList arg = ustaw ? argumenty(reszta.mid(1)) : QStringList();
    if (reszta == "=?")
        return odp(ok); // every command we know is supported

    // A bare "AT" answers OK.
    if (polecenie.isEmpty() && reszta.isEmpty())
        return odp(ok);
    // ATE0 and ATE1 take no argument; the flag set here applies from the next request.
    if ((polecenie == "E0" || polecenie == "E1") && reszta.isEmpty()) {
        echo = polecenie == "E1";
        return odp(ok);
    }
    // Only text mode is offered: AT+CMGF=1 is accepted, and any other value or form gives ERROR.
    if (polecenie == "+CMGF") {
        if (pytanie)
            return odp(QByteArrayLiteral("\r\n+CMGF: 1\r\n") + ok);
        return odp(ustaw && arg == QStringList{QStringLiteral("1")} ? ok : blad);
    }
    if (polecenie == "+CPIN" && pytanie) {
        switch (stan.karta) {
        case StanKartySim::Gotowa:
            return odp(QByteArrayLiteral("\r\n+CPIN: READY\r\n") + ok);
        case StanKartySim::CzekaNaPin:
            return odp(QByteArrayLiteral("\r\n+CPIN: SIM PIN\r\n") + ok);
        case StanKartySim::CzekaNaPuk:
            return odp(QByteArrayLiteral("\r\n+CPIN: SIM PUK\r\n") + ok);
        case StanKartySim::Brak:
            break;
        }
        return odp(cme("SIM not inserted"));
    }
    if (polecenie == "+CPIN" && ustaw)
        return cpin(arg);
    if (polecenie == "+CSQ" && reszta.isEmpty())
        return odp(QStringLiteral("\r\n+CSQ: %1,%2\r\n").arg(stan.rssi).arg(stan.ber).toLatin1() + ok);
    // An unset IMEI gives ERROR instead of an empty line.
    if (polecenie == "+CGSN" && reszta.isEmpty())
        return odp(imei.isEmpty() ? blad : "\r\n" + imei.toLatin1() + "\r\n" + ok);
    if (polecenie == "+CMGS" && ustaw)
        return cmgs(arg);
    if (polecenie == "+CMGL" && (ustaw || reszta.isEmpty()))
        return cmgl(arg);
    if (polecenie == "+CMGD" && ustaw)
        return cmgd(arg);
    if (polecenie == "#ESCRIPT" && pytanie)
        return odp(QByteArrayLiteral("\r\n#ESCRIPT: \"") + StanUrzadzenia::bajty(stan.skrypt) + "\"\r\n" +
                   ok);
    // Setting needs exactly one argument and does not check that the file exists; AT#EXECSCR does
    // that.
    if (polecenie == "#ESCRIPT" && ustaw) {
        if (arg.size() != 1)
            return odp(blad);
        stan.skrypt = arg.first();
        return odp(ok, true);
    }
    if (polecenie == "#EXECSCR" && reszta.isEmpty())
        return execscr();
    if (polecenie == "#FILEPWD" && ustaw)
        return filepwd(arg);
    if (polecenie == "#DSCRIPT" && ustaw)
        return dscript(arg);
    if (polecenie == "#LSCRIPT" && reszta.isEmpty())
        return lscript();
    return odp(blad);
}

Reakcja CModem::cpin(const QStringList &arg)
{
    static const QRegularExpression pinWzor(QStringLiteral("^[0-9]{4,8}$"));
    if (stan.karta == StanKartySim::Brak)
        return odp(cme("SIM not inserted"));
    // A single argument is a PIN, accepted only while the card waits for one.
    if (arg.size() == 1) {
        if (stan.karta == StanKartySim::CzekaNaPuk)
            return odp(cme("SIM PUK required"));
        if (stan.karta != StanKartySim::CzekaNaPin)
            return odp(cme("operation not allowed"));
        if (arg.first() == stan.pinKarty) {
            stan.karta = StanKartySim::Gotowa;
            stan.probyPin = 3;
            return odp(ok, true);
        }
        // Each wrong PIN uses a try: starting from 3, the third wrong one reaches 0 and the card
        // then wants the PUK. The clamp keeps the count from going negative.
        if (--stan.probyPin <= 0) {
            stan.probyPin = 0;
            stan.karta = StanKartySim::CzekaNaPuk;
        }
        // True is passed because the try count changed, even though the PIN was refused.
        return odp(cme("incorrect password"), true);
    }
    // PUK and a new PIN: unblocks the card and sets its PIN.
    if (arg.size() != 2)
        return odp(blad);
    // A wrong PUK costs no try and changes nothing.
    if (arg.at(0) != stan.pukKarty)
        return odp(cme("incorrect password"));
    // The new PIN must be 4 to 8 digits; the card is then ready with a full 3 tries.
    if (!pinWzor.match(arg.at(1)).hasMatch())
        return odp(cme("incorrect parameters"));
    stan.pinKarty = arg.at(1);
    stan.karta = StanKartySim::Gotowa;
    stan.probyPin = 3;
    return odp(ok, true);
}

QByteArray CModem::bladKarty() const
{
    // Empty while the card is ready; otherwise the SMS commands return this text as their whole
    // reply.
    switch (stan.karta) {
    case StanKartySim::Gotowa:
        return {};
    case StanKartySim::CzekaNaPin:
        return cme("SIM PIN required");
    case StanKartySim::CzekaNaPuk:
        return cme("SIM PUK required");
    case StanKartySim::Brak:
        break;
    }
    return cme("SIM not inserted");
}

Reakcja CModem::cmgs(const QStringList &arg)
{
    static const QRegularExpression numerWzor(QStringLiteral("^\\+?[0-9]{1,20}$"));
    if (!bladKarty().isEmpty())
        return odp(bladKarty());
    // The number may start with '+' and has 1 to 20 digits; a second argument is allowed but not
    // used.
    if (arg.isEmpty() || arg.size() > 2 || !numerWzor.match(arg.first()).hasMatch())
        return odp(blad);
    numerSms = arg.first();
    // The prompt carries no result code; that comes after the body.
    return odp(QByteArrayLiteral("\r\n> "));
}

Reakcja CModem::trescSms(const QByteArray &zadanie)
{
    // The number is taken and cleared first, so it is never left over for a later body, whatever
    // the outcome.
    const QString numer = numerSms;
    numerSms.clear();
    if (zadanie.endsWith(char(0x1b))) // ESC: the message is cancelled
        return odp(ok);
    // The last byte is the terminator and is dropped; the rest is read as Latin-1.
    const QString tekst = QString::fromLatin1(zadanie.left(zadanie.size() - 1));
    if (tekst.size() > StanUrzadzenia::maksDlugoscTekstu)
        return odp(cms(304));
    wyslane.append(qMakePair(numer, tekst));
    // References run 1 to 255 and wrap: 255 % 255 + 1 gives 1 again.
    numerReferencyjny = numerReferencyjny % 255 + 1;
    return odp(QByteArrayLiteral("\r\n+CMGS: ") + QByteArray::number(numerReferencyjny) + "\r\n" + ok);
}

Reakcja CModem::cmgl(const QStringList &arg)
{
    if (!bladKarty().isEmpty())
        return odp(bladKarty());
    // A plain AT+CMGL lists the unread messages.
    QString wybor = arg.isEmpty() ? QStringLiteral("REC UNREAD") : arg.first();
    int numerStatusu = -1;
    // Numeric selectors map to names: 0 to 3 index statusySms and 4 means ALL. A 5 stays "5" and
    // fails the name check below.
    if (liczba(wybor, &numerStatusu) && numerStatusu >= 0 && numerStatusu <= 4)
        wybor = numerStatusu == 4 ? QStringLiteral("ALL") : statusySms.at(numerStatusu);
    if (arg.size() > 1 || (wybor != QLatin1String("ALL") && !statusySms.contains(wybor)))
        return odp(blad);

    // These are pointers into stan.sms, sorted by index, so the read marking below changes the
    // stored messages.
    QVector<SmsUrzadzenia *> lista;
    for (SmsUrzadzenia &s : stan.sms)
        if (wybor == QLatin1String("ALL") || s.status == wybor)
            lista << &s;
    std::sort(lista.begin(), lista.end(),
              [](const SmsUrzadzenia *a, const SmsUrzadzenia *b) { return a->indeks < b->indeks; });
    QByteArray wynik;
    bool zmiana = false;
    for (SmsUrzadzenia *s : qAsConst(lista)) {
        // The status printed is the one before marking, so an unread message shows as REC UNREAD
        // only once.
        wynik += StanUrzadzenia::bajty(QStringLiteral("\r\n+CMGL: %1,\"%2\",\"%3\",\"\",\"%4\"\r\n%5")
                                           .arg(s->indeks)
                                           .arg(s->status, s->nadawca, s->czas, s->tekst));
        if (s->status == QLatin1String("REC UNREAD")) {
            s->status = QStringLiteral("REC READ"); // listing a message marks it read
            zmiana = true;
        }
    }
    // A closing CR LF ends the last text only when something was listed; an empty list is just OK.
    if (!wynik.isEmpty())
        wynik += "\r\n";
    return odp(wynik + ok, zmiana);
}

Reakcja CModem::cmgd(const QStringList &arg)
{
    if (!bladKarty().isEmpty())
        return odp(bladKarty());
    int indeks = 0, flaga = 0;
    // A second argument must be 0 to 4; without one, the flag is 0.
    if (arg.isEmpty() || arg.size() > 2 || !liczba(arg.first(), &indeks) ||
        (arg.size() == 2 && (!liczba(arg.at(1), &flaga) || flaga < 0 || flaga > 4)))
        return odp(blad);
    const int przed = stan.sms.size();
    // Flag 0 deletes the single message with that index, or answers +CMS ERROR 321 when there is
    // none.
    if (flaga == 0) {
        for (int i = 0; i < stan.sms.size(); ++i) {
            if (stan.sms.at(i).indeks == indeks) {
                stan.sms.remove(i);
                return odp(ok, true);
            }
        }
        return odp(cms(321)); // invalid memory index
    }
    // 1: read ones; 2: and sent; 3: and unsent; 4: all.
    QStringList usuwane = {QStringLiteral("REC READ")};
    if (flaga >= 2)
        usuwane << QStringLiteral("STO SENT");
    if (flaga >= 3)
        usuwane << QStringLiteral("STO UNSENT");
    if (flaga == 4)
        usuwane << QStringLiteral("REC UNREAD");
    // With flags 1 to 4 the index must still parse, but it is not used.
    stan.sms.erase(std::remove_if(stan.sms.begin(), stan.sms.end(),
                                  [&](const SmsUrzadzenia &s) { return usuwane.contains(s.status); }),
                   stan.sms.end());
    // A change is reported only when some message was removed.
    return odp(ok, stan.sms.size() != przed);
}

Reakcja CModem::execscr()
{
    // Needs a script name that is among the stored files.
    if (stan.skrypt.isEmpty() || !stan.pliki.contains(stan.skrypt))
        return odp(blad);
    const bool aplikacja = stan.skrypt == QLatin1String("p.pyc");
    if (aplikacja) {
        // The application writes its files afresh when it finds them missing.
        for (const QString &p : {QStringLiteral("config.txt"), QStringLiteral("kody.txt")})
            if (!stan.pliki.contains(p))
                stan.pliki << p;
    }
    // Any script other than p.pyc leaves the application stopped.
    stan.aplikacjaDziala = aplikacja;
    return odp(ok, true);
}

Reakcja CModem::filepwd(const QStringList &arg)
{
    int tryb = 0;
    // Mode 1 gives only the current password; mode 2 gives the current and a new one. So arg.at(1)
    // exists past this check.
    if (arg.isEmpty() || !liczba(arg.first(), &tryb) || (tryb == 1 && arg.size() != 2) ||
        (tryb == 2 && arg.size() != 3) || (tryb != 1 && tryb != 2))
        return odp(blad);
    // With no password set, the files are open and any password is taken.
    if (!stan.hasloSystemowe.isEmpty() && arg.at(1) != stan.hasloSystemowe)
        return odp(cme("incorrect password"));
    // The files unlock as soon as the current password matches, before mode 2's new password is
    // checked.
    plikiOdblokowane = true;
    if (tryb == 1)
        return odp(ok);
    // hasloPoprawne decides which new passwords are taken; a refused one leaves the old password
    // in place.
    if (!StanUrzadzenia::hasloPoprawne(arg.at(2)))
        return odp(blad);
    stan.hasloSystemowe = arg.at(2);
    return odp(ok, true);
}

Reakcja CModem::dscript(const QStringList &arg)
{
    if (arg.size() != 1)
        return odp(blad);
    // While plikiChronione() holds, deleting is refused; listing is refused the same way.
    if (plikiChronione())
        return odp(cme("operation not allowed"));
    const QString nazwa = arg.first();
    // An unknown name gives ERROR.
    if (!stan.pliki.removeOne(nazwa))
        return odp(blad);
    // Deleting config.txt or kody.txt also calls przywrocKonfiguracje or przywrocKody on stan;
    // other names only leave the list.
    if (nazwa == QLatin1String("config.txt"))
        stan.przywrocKonfiguracje();
    else if (nazwa == QLatin1String("kody.txt"))
        stan.przywrocKody();
    return odp(ok, true);
}

Reakcja CModem::lscript()
{
    if (plikiChronione())
        return odp(cme("operation not allowed"));
    QByteArray wynik;
    int zajete = 0;
    // Each line carries its own leading CR LF, and sizes come from rozmiarPliku.
    for (const QString &p : qAsConst(stan.pliki)) {
        wynik += QStringLiteral("\r\n#LSCRIPT: \"%1\",%2").arg(p).arg(rozmiarPliku(p)).toUtf8();
        zajete += rozmiarPliku(p);
    }
    // Free bytes are 2097152 minus the listed sizes: a single file "a" of 297 leaves 2096855.
    wynik += QStringLiteral("\r\n#LSCRIPT: free bytes: %1\r\n").arg(2097152 - zajete).toUtf8();
    return odp(wynik + ok);
}
