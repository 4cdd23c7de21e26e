/*
 * Maps each configuration field between its profile path, its JSON form and its place in
 * DaneKonfiguracji. wartosc reads a field out and ustaw writes it back. The comparison helpers
 * decide whether a text read from the transmitter matches the profile's text once the Latin-1 wire
 * rules are applied. wszystkie builds the fixed field list once, and fields are equal when their
 * paths are equal.
 */
#include "poleprofilu.h"

#include "danekonfiguracji.h"
#include "transliteracja.h"
#include "zdarzenie.h"

#include <QJsonArray>
#include <QJsonDocument>

PoleProfilu::PoleProfilu(Rodzaj rodzaj, int adresat, int wejscie)
    : rodzajPola(rodzaj), nrAdresata(adresat), nrWejscia(wejscie)
{
}

QString PoleProfilu::sciezkaAdresata(int adresat)
{
    // Path indexes are 1-based, so adresat 0 gives "recipients[1]".
    return QStringLiteral("recipients[%1]").arg(adresat + 1);
}

QString PoleProfilu::sciezkaWejscia(int adresat, int wejscie)
{
    return sciezkaAdresata(adresat) + QStringLiteral(".inputs[%1]").arg(wejscie + 1);
}

QString PoleProfilu::tekstJson(const QJsonValue &wartosc)
{
    // A document holds only an array or an object: wrap the value and unwrap the text.
    const QByteArray tekst = QJsonDocument(QJsonArray{wartosc}).toJson(QJsonDocument::Compact);
    // The compact array text is "[" + value + "]". Dropping the first and last byte leaves the
    // value's own text: [25] gives 25, and ["abc"] gives "abc" with its quotes.
    return QString::fromUtf8(tekst.mid(1, tekst.size() - 2));
}

QString PoleProfilu::sciezka() const
{
    switch (rodzajPola) {
    case Numer:
        return sciezkaAdresata(nrAdresata) + QStringLiteral(".number");
    case Aktywny:
        return sciezkaAdresata(nrAdresata) + QStringLiteral(".active");
    case Zdarzenia:
        return sciezkaAdresata(nrAdresata) + QStringLiteral(".events");
    case Sms:
        return sciezkaWejscia(nrAdresata, nrWejscia) + QStringLiteral(".sms");
    case Tekst:
        return sciezkaWejscia(nrAdresata, nrWejscia) + QStringLiteral(".text");
    case Ile:
        return QStringLiteral("smsLimit.count");
    case Okno:
        return QStringLiteral("smsLimit.period");
    }
    return {};
}

QJsonValue PoleProfilu::wartosc(const DaneKonfiguracji &dane) const
{
    const DaneAdresata &a = dane.adresaci[static_cast<size_t>(nrAdresata)];
    switch (rodzajPola) {
    case Numer:
        // The record keeps the number without a plus and the JSON form adds one, so "48600100200"
        // becomes "+48600100200". An empty number stays empty rather than becoming a lone plus.
        return a.tel.isEmpty() ? QString() : QLatin1Char('+') + a.tel;
    case Aktywny:
        return a.aktywny;
    case Zdarzenia: {
        QJsonArray kody;
        const QStringList wszystkieKody = kodyZdarzen();
        // Each event whose filter position is anything but "0" is emitted as its code, in the
        // order of the event list; positions past the filter's end count as off.
        for (int i = 0; i < kLiczbaZdarzen; ++i) {
            if (i < a.zdarzenia.size() && a.zdarzenia.at(i) != QLatin1Char('0'))
                kody.append(wszystkieKody.at(i));
        }
        return kody;
    }
    case Sms:
        // For an index outside the input arrays, value() gives a default value (false, or an empty
        // text).
        return a.czyIOaktywny.value(nrWejscia);
    case Tekst:
        return a.trescIOsmsa.value(nrWejscia);
    case Ile:
        return dane.ile;
    case Okno:
        return dane.okno;
    }
    return {};
}

QJsonValue PoleProfilu::wartoscNaDrucie(const DaneKonfiguracji &dane) const
{
    if (rodzajPola != Tekst)
        return wartosc(dane);
    // The transmitter stores the bytes it is sent and returns them as they are.
    return QString::fromLatin1(Transliteracja::latin1(wartosc(dane).toString()));
}

bool PoleProfilu::zgodne(const DaneKonfiguracji &profil, const DaneKonfiguracji &nadajnik) const
{
    // The first comparison applies the wire rules; for every kind except text it is a plain
    // comparison of JSON forms.
    if (wartoscNaDrucie(profil) == wartoscNaDrucie(nadajnik))
        return true;
    if (rodzajPola != Tekst)
        return false;
    // A text that differs still matches when the read value equals what the transmitter would
    // return after the profile's text is written.
    return poZapisie(wartosc(profil)) == wartosc(nadajnik);
}

QJsonValue PoleProfilu::poZapisie(const QJsonValue &zapisana) const
{
    // The transmitter returns the very bytes it was sent.
    return rodzajPola == Tekst ? QJsonValue(Transliteracja::poZapisie(zapisana.toString())) : zapisana;
}

void PoleProfilu::ustaw(DaneKonfiguracji &dane, const QJsonValue &wartosc) const
{
    DaneAdresata &a = dane.adresaci[static_cast<size_t>(nrAdresata)];
    switch (rodzajPola) {
    case Numer: {
        const QString numer = wartosc.toString();
        // A leading plus is stripped so the record holds the number in the form wartosc expects
        // back.
        a.tel = numer.startsWith(QLatin1Char('+')) ? numer.mid(1) : numer;
        break;
    }
    case Aktywny:
        a.aktywny = wartosc.toBool();
        break;
    case Zdarzenia: {
        const QStringList wszystkieKody = kodyZdarzen();
        // The filter starts as all "0" and each known code sets its position to "1". Unknown codes
        // are ignored, and a repeated code sets the same position again, so ["008","008"] marks
        // one event.
        QString filtr(kLiczbaZdarzen, QLatin1Char('0'));
        for (const QJsonValue &kod : wartosc.toArray()) {
            const int i = wszystkieKody.indexOf(kod.toString());
            if (i >= 0)
                filtr[i] = QLatin1Char('1');
        }
        a.zdarzenia = filtr;
        break;
    }
    case Sms:
        a.czyIOaktywny[nrWejscia] = wartosc.toBool();
        break;
    case Tekst:
        a.trescIOsmsa[nrWejscia] = wartosc.toString();
        break;
    case Ile:
        // toInt gives 0 for a non-number, so the value must already have been checked.
        dane.ile = wartosc.toInt();
        break;
    case Okno:
        dane.okno = wartosc.toInt();
        break;
    }
}

const QVector<PoleProfilu> &PoleProfilu::wszystkie()
{
    // Built on first use; each recipient contributes three fields plus two per input, followed by
    // the two limit fields.
    static const QVector<PoleProfilu> pola = [] {
        QVector<PoleProfilu> p;
        for (int a = 0; a < DaneKonfiguracji::kLiczbaAdresatow; ++a) {
            p.append(PoleProfilu(Numer, a));
            p.append(PoleProfilu(Aktywny, a));
            p.append(PoleProfilu(Zdarzenia, a));
            for (int w = 0; w < DaneAdresata::kLiczbaWejsc; ++w) {
                p.append(PoleProfilu(Sms, a, w));
                p.append(PoleProfilu(Tekst, a, w));
            }
        }
        p.append(PoleProfilu(Ile));
        p.append(PoleProfilu(Okno));
        return p;
    }();
    return pola;
}

bool PoleProfilu::operator==(const PoleProfilu &inne) const
{
    // Equality compares paths. The limit fields' paths ignore the recipient and input, so two
    // limit fields of one kind are equal whatever those numbers hold.
    return sciezka() == inne.sciezka();
}
