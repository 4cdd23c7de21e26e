/*
 * Validates, converts and edits the simulated device state. doJson writes it out, and zJson reads
 * it into a fresh factory-default object through a Czytnik, so keys missing from the file keep
 * their defaults and the first bad key is reported. czytajAdresata and czytajSms read recipients
 * and stored messages with their own format checks. Helpers check input texts and passwords, map
 * the SIM card state to and from its JSON name, put a new SMS in the lowest free slot, and reset
 * the configuration or the event codes to factory values.
 */
#include "stanurzadzenia.h"

#include <QJsonArray>
#include <QRegularExpression>

#include <cmath>

namespace
{

// Only ASCII digits, with a length within min..max; an empty text passes when min is 0.
bool cyfry(const QString &t, int min, int max)
{
    static const QRegularExpression wzor(QStringLiteral("^[0-9]*$"));
    return t.size() >= min && t.size() <= max && wzor.match(t).hasMatch();
}

// Reads one JSON file section by section; the first problem is kept with the
// key that caused it, so a hand-edited file says where it went wrong.
class Czytnik
{
public:
    // Keeps the first failure only; later failures return false without replacing it.
    QString blad;

    // Each reader returns true and leaves *cel unchanged when the key is absent, so defaults
    // survive. A wrong type goes through zle.
    bool tekst(const QJsonObject &o, const char *klucz, QString *cel)
    {
        const QJsonValue v = o.value(QLatin1String(klucz));
        if (v.isUndefined())
            return true;
        if (!v.isString())
            return zle(klucz, "a text");
        *cel = v.toString();
        return true;
    }
    bool liczba(const QJsonObject &o, const char *klucz, int *cel, int min, int max)
    {
        const QJsonValue v = o.value(QLatin1String(klucz));
        if (v.isUndefined())
            return true;
        // The number is used only when isDouble holds. Example for okno (1..6): 3.5 fails as not
        // whole and 7 fails as out of range.
        const double d = v.toDouble();
        if (!v.isDouble() || d < min || d > max || d != std::floor(d))
            return zle(klucz, QStringLiteral("a whole number from %1 to %2").arg(min).arg(max).toUtf8());
        *cel = int(d);
        return true;
    }
    bool flaga(const QJsonObject &o, const char *klucz, bool *cel)
    {
        const QJsonValue v = o.value(QLatin1String(klucz));
        if (v.isUndefined())
            return true;
        if (!v.isBool())
            return zle(klucz, "true or false");
        *cel = v.toBool();
        return true;
    }
    // The list is built in full before *cel is set, so a bad element leaves the target unchanged.
    bool teksty(const QJsonObject &o, const char *klucz, QStringList *cel)
    {
        const QJsonValue v = o.value(QLatin1String(klucz));
        if (v.isUndefined())
            return true;
        if (!v.isArray())
            return zle(klucz, "a list of texts");
        QStringList wynik;
        for (const QJsonValue &e : v.toArray()) {
            if (!e.isString())
                return zle(klucz, "a list of texts");
            wynik << e.toString();
        }
        *cel = wynik;
        return true;
    }
    bool obiekt(const QJsonObject &o, const char *klucz, QJsonObject *cel)
    {
        const QJsonValue v = o.value(QLatin1String(klucz));
        if (v.isUndefined())
            return true;
        if (!v.isObject())
            return zle(klucz, "an object");
        *cel = v.toObject();
        return true;
    }
    // Always returns false, so callers can return its result directly.
    bool zle(const char *klucz, const QByteArray &czego)
    {
        if (blad.isEmpty())
            blad = QStringLiteral("\"%1\" must be %2").arg(QLatin1String(klucz), QString::fromUtf8(czego));
        return false;
    }
};

// Fills *a in place field by field, so a failure can leave it partly changed; zJson then discards
// its whole copy.
bool czytajAdresata(Czytnik &cz, const QJsonObject &o, AdresatUrzadzenia *a)
{
    QStringList wejscia, teksty;
    QVector<bool> flagi;
    if (!cz.tekst(o, "tel", &a->tel) || !cz.flaga(o, "aktywny", &a->aktywny) ||
        !cz.tekst(o, "zdarzenia", &a->zdarzenia) || !cz.teksty(o, "teksty", &teksty))
        return false;
    // These checks apply to the value after reading, whether it came from the file or from the
    // default.
    if (!cyfry(a->tel, 0, 12))
        return cz.zle("tel", "0 to 12 digits");
    static const QRegularExpression filtr(QStringLiteral("^[01]{17}$"));
    if (!filtr.match(a->zdarzenia).hasMatch())
        return cz.zle("zdarzenia", "17 characters 0 or 1");
    // Read by hand because it must be exactly five booleans. toArray of a non-array is empty, and
    // isArray is checked in the same condition.
    const QJsonValue w = o.value(QLatin1String("wejscia"));
    if (!w.isUndefined()) {
        const QJsonArray tab = w.toArray();
        if (!w.isArray() || tab.size() != 5)
            return cz.zle("wejscia", "a list of five true/false flags");
        for (int i = 0; i < 5; ++i) {
            if (!tab.at(i).isBool())
                return cz.zle("wejscia", "a list of five true/false flags");
            a->wejscia[size_t(i)] = tab.at(i).toBool();
        }
    }
    // The texts were read into a local list above; only when the key is present are their count
    // and content checked before copying.
    if (o.contains(QLatin1String("teksty"))) {
        if (teksty.size() != 5)
            return cz.zle("teksty", "a list of five texts");
        for (int i = 0; i < 5; ++i) {
            if (!StanUrzadzenia::tekstWejsciaPoprawny(teksty.at(i)))
                return cz.zle("teksty", "texts of at most 160 characters without line breaks or 0x1C/0x1E");
            a->teksty[size_t(i)] = teksty.at(i);
        }
    }
    return true;
}

// Replaces *cel only after every message has passed, so the target is unchanged on failure.
bool czytajSms(Czytnik &cz, const QJsonValue &v, QVector<SmsUrzadzenia> *cel)
{
    if (!v.isArray())
        return cz.zle("sms", "a list of messages");
    QVector<SmsUrzadzenia> wynik;
    static const QStringList statusy = {QStringLiteral("REC UNREAD"), QStringLiteral("REC READ"),
                                        QStringLiteral("STO UNSENT"), QStringLiteral("STO SENT")};
    for (const QJsonValue &e : v.toArray()) {
        if (!e.isObject())
            return cz.zle("sms", "a list of messages");
        const QJsonObject o = e.toObject();
        SmsUrzadzenia s;
        // indeks must lie within 1..pojemnoscSms. Errors from these reads name the inner key, such
        // as "status", not "sms".
        if (!cz.liczba(o, "indeks", &s.indeks, 1, StanUrzadzenia::pojemnoscSms) ||
            !cz.tekst(o, "status", &s.status) || !cz.tekst(o, "nadawca", &s.nadawca) ||
            !cz.tekst(o, "czas", &s.czas) || !cz.tekst(o, "tekst", &s.tekst))
            return false;
        if (!statusy.contains(s.status))
            return cz.zle("status", "REC UNREAD, REC READ, STO UNSENT or STO SENT");
        if (s.tekst.contains(QLatin1Char('\n')) || s.tekst.contains(QLatin1Char('\r')) ||
            s.nadawca.contains(QLatin1Char('"')) || s.czas.contains(QLatin1Char('"')))
            return cz.zle("sms", "messages of one line without quotation marks in the header");
        // Each index is compared with every message read before it, so a repeated index fails.
        for (const SmsUrzadzenia &inny : qAsConst(wynik))
            if (inny.indeks == s.indeks)
                return cz.zle("indeks", "unique in the message store");
        wynik << s;
    }
    *cel = wynik;
    return true;
}

} // namespace

// Code points below 256 become one byte each, and others become their UTF-8 bytes. Example: "é"
// (U+00E9) gives the byte 0xE9, while "ł" (U+0142) gives 0xC5 0x82.
QByteArray StanUrzadzenia::bajty(const QString &tekst)
{
    QByteArray wynik;
    wynik.reserve(tekst.size());
    for (const char32_t znak : tekst.toUcs4()) {
        if (znak < 256)
            wynik += char(znak);
        else
            wynik += QString::fromUcs4(&znak, 1).toUtf8();
    }
    return wynik;
}

bool StanUrzadzenia::tekstWejsciaPoprawny(const QString &tekst)
{
    // The length counts UTF-16 units against maksDlugoscTekstu.
    static const QRegularExpression zakazane(QStringLiteral("[\\x00\\r\\n\\x1c\\x1e]"));
    return tekst.size() <= maksDlugoscTekstu && !zakazane.match(tekst).hasMatch();
}

bool StanUrzadzenia::hasloPoprawne(const QString &haslo)
{
    // The password travels inside "DOST:%1,%2;", "HASLO:%1,%2;" and a quoted
    // AT#FILEPWD argument, so none of those separators may be part of it.
    static const QRegularExpression zakazane(QStringLiteral("[:;,\"\\x00-\\x1f\\x7f]"));
    return haslo.size() <= maksDlugoscHasla && !zakazane.match(haslo).hasMatch();
}

// Brak and any value outside the four listed states give "absent".
QString StanUrzadzenia::nazwaStanuKarty(StanKartySim stan)
{
    switch (stan) {
    case StanKartySim::Gotowa:
        return QStringLiteral("ready");
    case StanKartySim::CzekaNaPin:
        return QStringLiteral("pin");
    case StanKartySim::CzekaNaPuk:
        return QStringLiteral("puk");
    case StanKartySim::Brak:
        break;
    }
    return QStringLiteral("absent");
}

// The inverse of nazwaStanuKarty, found by trying each of the four states. An unknown name returns
// false and leaves *stan unchanged.
bool StanUrzadzenia::stanKartyZNazwy(const QString &nazwa, StanKartySim *stan)
{
    for (StanKartySim s :
         {StanKartySim::Gotowa, StanKartySim::CzekaNaPin, StanKartySim::CzekaNaPuk, StanKartySim::Brak}) {
        if (nazwaStanuKarty(s) == nazwa) {
            *stan = s;
            return true;
        }
    }
    return false;
}

// Takes the lowest index from 1 to pojemnoscSms that no stored message uses, or returns -1 when
// all are taken. Example: with messages at 1 and 3, the new one gets 2.
int StanUrzadzenia::dodajSms(const QString &nadawca, const QString &tekst, const QDateTime &kiedy)
{
    for (int indeks = 1; indeks <= pojemnoscSms; ++indeks) {
        bool zajety = false;
        for (const SmsUrzadzenia &m : qAsConst(sms))
            zajety = zajety || m.indeks == indeks;
        if (zajety)
            continue;
        SmsUrzadzenia m;
        m.indeks = indeks;
        m.nadawca = nadawca;
        m.tekst = tekst;
        // Example: UTC+2 is 7200 s / 900 = 8, written "+08"; UTC-3:30 is -12600 / 900 = -14,
        // written "-14".
        const int strefa = kiedy.offsetFromUtc() / 900; // quarter hours, as the network sends it
        m.czas = kiedy.toString(QStringLiteral("yy/MM/dd,hh:mm:ss")) +
                 (strefa < 0 ? QLatin1Char('-') : QLatin1Char('+')) +
                 QStringLiteral("%1").arg(qAbs(strefa), 2, 10, QLatin1Char('0'));
        sms.append(m);
        return indeks;
    }
    return -1;
}

// Resets recipients, ile, okno, pin, jezyk and haslo. Languages, the system password, SIM card,
// signal, messages and script stay as they are.
void StanUrzadzenia::przywrocKonfiguracje()
{
    const StanUrzadzenia fabryczny;
    for (size_t i = 0; i < adresaci.size(); ++i) {
        const QString zdarzeniaAdresata = adresaci[i].zdarzenia;
        adresaci[i] = fabryczny.adresaci[i];
        adresaci[i].zdarzenia = zdarzeniaAdresata; // kept in the other file
    }
    ile = fabryczny.ile;
    okno = fabryczny.okno;
    pin = fabryczny.pin;
    jezyk = fabryczny.jezyk;
    haslo = fabryczny.haslo;
}

// Only each recipient's zdarzenia goes back to the AdresatUrzadzenia default.
void StanUrzadzenia::przywrocKody()
{
    for (AdresatUrzadzenia &a : adresaci)
        a.zdarzenia = AdresatUrzadzenia().zdarzenia;
}

// The key names here must match those read by zJson, czytajAdresata and czytajSms, or a saved
// state will not load again.
QJsonObject StanUrzadzenia::doJson() const
{
    QJsonArray tabAdresatow;
    for (const AdresatUrzadzenia &a : adresaci) {
        QJsonArray wej, tek;
        for (bool w : a.wejscia)
            wej.append(w);
        for (const QString &t : a.teksty)
            tek.append(t);
        tabAdresatow.append(QJsonObject{{QStringLiteral("tel"), a.tel},
                                        {QStringLiteral("aktywny"), a.aktywny},
                                        {QStringLiteral("zdarzenia"), a.zdarzenia},
                                        {QStringLiteral("wejscia"), wej},
                                        {QStringLiteral("teksty"), tek}});
    }
    QJsonArray tabSms;
    for (const SmsUrzadzenia &s : sms)
        tabSms.append(QJsonObject{{QStringLiteral("indeks"), s.indeks},
                                  {QStringLiteral("status"), s.status},
                                  {QStringLiteral("nadawca"), s.nadawca},
                                  {QStringLiteral("czas"), s.czas},
                                  {QStringLiteral("tekst"), s.tekst}});
    return QJsonObject{
        {QStringLiteral("adresaci"), tabAdresatow},
        {QStringLiteral("ile"), ile},
        {QStringLiteral("okno"), okno},
        {QStringLiteral("pin"), pin},
        {QStringLiteral("jezyk"), jezyk},
        {QStringLiteral("jezyki"), QJsonArray::fromStringList(jezyki)},
        {QStringLiteral("haslo"), haslo},
        {QStringLiteral("hasloSystemowe"), hasloSystemowe},
        {QStringLiteral("kartaSim"), QJsonObject{{QStringLiteral("stan"), nazwaStanuKarty(karta)},
                                                 {QStringLiteral("pin"), pinKarty},
                                                 {QStringLiteral("puk"), pukKarty},
                                                 {QStringLiteral("probyPin"), probyPin}}},
        {QStringLiteral("sygnal"), QJsonObject{{QStringLiteral("rssi"), rssi}, {QStringLiteral("ber"), ber}}},
        {QStringLiteral("sms"), tabSms},
        {QStringLiteral("skrypt"), QJsonObject{{QStringLiteral("nazwa"), skrypt},
                                               {QStringLiteral("dziala"), aplikacjaDziala},
                                               {QStringLiteral("pliki"), QJsonArray::fromStringList(pliki)}}},
        {QStringLiteral("wersjaAplikacji"), wersja},
    };
}

// Starts from a default StanUrzadzenia, so each absent key keeps its factory value. *wynik is
// written only when every check passed, and blad may be null.
bool StanUrzadzenia::zJson(const QJsonObject &o, StanUrzadzenia *wynik, QString *blad)
{
    StanUrzadzenia s;
    Czytnik cz;
    QJsonObject karta, sygnal, skrypt;
    // Starts as the default card's name, so an absent "stan" maps back to the default state.
    QString nazwaKarty = nazwaStanuKarty(s.karta);
    // The && chain stops at the first failed read, so the error names the earliest bad key in this
    // order.
    bool ok = cz.liczba(o, "ile", &s.ile, 0, 999999999) && cz.liczba(o, "okno", &s.okno, 1, 6) &&
              cz.tekst(o, "pin", &s.pin) && cz.teksty(o, "jezyki", &s.jezyki) &&
              cz.liczba(o, "jezyk", &s.jezyk, 0, 9) && cz.tekst(o, "haslo", &s.haslo) &&
              cz.tekst(o, "hasloSystemowe", &s.hasloSystemowe) && cz.obiekt(o, "kartaSim", &karta) &&
              cz.obiekt(o, "sygnal", &sygnal) && cz.obiekt(o, "skrypt", &skrypt) &&
              cz.tekst(o, "wersjaAplikacji", &s.wersja) && cz.tekst(karta, "stan", &nazwaKarty) &&
              cz.tekst(karta, "pin", &s.pinKarty) && cz.tekst(karta, "puk", &s.pukKarty) &&
              cz.liczba(karta, "probyPin", &s.probyPin, 0, 3) && cz.liczba(sygnal, "rssi", &s.rssi, 0, 99) &&
              cz.liczba(sygnal, "ber", &s.ber, 0, 99) && cz.tekst(skrypt, "nazwa", &s.skrypt) &&
              cz.flaga(skrypt, "dziala", &s.aplikacjaDziala) && cz.teksty(skrypt, "pliki", &s.pliki);
    // The cross-field checks below run on the final values, each only if nothing has failed yet.
    if (ok && !cyfry(s.pin, 0, 8))
        ok = cz.zle("pin", "0 to 8 digits");
    if (ok && (!cyfry(s.pinKarty, 4, 8) || !cyfry(s.pukKarty, 8, 8)))
        ok = cz.zle("kartaSim", "a PIN of 4 to 8 digits and a PUK of 8 digits");
    if (ok && !stanKartyZNazwy(nazwaKarty, &s.karta))
        ok = cz.zle("stan", "ready, pin, puk or absent");
    // jezyk must index into jezyki: with 3 languages, jezyk 2 passes and 3 fails.
    if (ok && (s.jezyki.isEmpty() || s.jezyki.size() > 9 || s.jezyk >= s.jezyki.size()))
        ok = cz.zle("jezyki", "1 to 9 languages, with \"jezyk\" one of their indexes");
    if (ok && (!hasloPoprawne(s.haslo) || !hasloPoprawne(s.hasloSystemowe)))
        ok = cz.zle("haslo", "at most 20 characters without : ; , \" or control characters");
    // The reads above allow 0..99, so values such as rssi 32..98 are caught only here.
    if (ok && !((s.rssi <= 31 || s.rssi == 99) && (s.ber <= 7 || s.ber == 99)))
        ok = cz.zle("sygnal", "rssi 0 to 31 or 99 and ber 0 to 7 or 99");
    static const QRegularExpression wersjaWzor(QStringLiteral("^[0-9]+\\.[0-9]+$"));
    if (ok && !wersjaWzor.match(s.wersja).hasMatch())
        ok = cz.zle("wersjaAplikacji", "a version such as 2.10");
    const QJsonValue adresaci = o.value(QLatin1String("adresaci"));
    if (ok && !adresaci.isUndefined()) {
        // A non-array or a list of another length sets ok false, so the loop does not run.
        if (!adresaci.isArray() || adresaci.toArray().size() != 5)
            ok = cz.zle("adresaci", "a list of five recipients");
        for (int i = 0; ok && i < 5; ++i) {
            if (!adresaci.toArray().at(i).isObject())
                ok = cz.zle("adresaci", "a list of five recipients");
            else
                ok = czytajAdresata(cz, adresaci.toArray().at(i).toObject(), &s.adresaci[size_t(i)]);
        }
    }
    // A present "sms" key replaces the whole default message store.
    if (ok && o.contains(QLatin1String("sms")))
        ok = czytajSms(cz, o.value(QLatin1String("sms")), &s.sms);
    if (!ok) {
        if (blad)
            *blad = cz.blad;
        return false;
    }
    *wynik = s;
    return true;
}
