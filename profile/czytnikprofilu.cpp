/*
 * Checks a JSON profile and copies the fields that pass into a ProfilKonfiguracji, collecting
 * every fault as a translated line that names its JSON path. czytaj parses the document, notes
 * repeated keys found in the raw bytes, then walks the root, the recipients, their inputs and the
 * SMS limit. Each leaf value goes through czytajPole, which either hands it to wynik->ustaw or
 * appends the reason. The caller's profile is replaced only when no fault was found, so a faulty
 * file never leaves a half-read profile behind.
 */
#include "czytnikprofilu.h"

#include "kontrolaramki.h"
#include "podsciezka.h"
#include "powtorzoneklucze.h"
#include "zdarzenie.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <cmath>
#include <limits>

namespace
{
// A JSON number that is a whole number within int; the value through `liczba`.
bool calkowita(const QJsonValue &wartosc, int *liczba)
{
    // For example, 3.0 gives 3, while "3", 2.5 and 3e9 fail: the first is not a number, the second
    // is not whole, and the third lies above the largest int.
    if (!wartosc.isDouble())
        return false;
    const double d = wartosc.toDouble();
    if (std::floor(d) != d || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
        return false;
    *liczba = static_cast<int>(d);
    return true;
}
} // namespace

QStringList CzytnikProfilu::czytaj(const QByteArray &json, ProfilKonfiguracji *profil)
{
    QJsonParseError blad;
    const QJsonDocument dokument = QJsonDocument::fromJson(json, &blad);
    // blad.offset is the position in the input where parsing stopped, shown to the user as "znak".
    if (blad.error != QJsonParseError::NoError)
        return {tr("Plik nie jest poprawnym JSON: %1 (znak %2).").arg(blad.errorString()).arg(blad.offset)};
    if (!dokument.isObject())
        return {tr("Profil musi być obiektem JSON.")};

    ProfilKonfiguracji nowy;
    CzytnikProfilu czytnik(&nowy);
    // Repeated keys are looked for in the raw bytes because a parsed QJsonObject keeps only one
    // value per key.
    for (const QString &sciezka : PowtorzoneKlucze::znajdz(json))
        czytnik.bledy.append(tr("%1: powtórzony klucz.").arg(sciezka));
    czytnik.czytajKorzen(dokument.object());
    // With a null profil, czytaj only checks the file and reports its faults.
    if (czytnik.bledy.isEmpty() && profil != nullptr)
        *profil = nowy;
    // A file of thousands of faults is told by its first few: the list goes
    // to one status-log line or one terminal screen.
    if (czytnik.bledy.size() > kLimitOdmow) {
        // With N faults, where N is above kLimitOdmow, the first kLimitOdmow are kept and one last
        // line counts the N - kLimitOdmow dropped ones, so the list holds kLimitOdmow + 1 lines.
        const int reszta = czytnik.bledy.size() - kLimitOdmow;
        czytnik.bledy.erase(czytnik.bledy.begin() + kLimitOdmow, czytnik.bledy.end());
        czytnik.bledy.append(tr("…oraz %1 innych.").arg(reszta));
    }
    return czytnik.bledy;
}

std::optional<ProfilKonfiguracji> CzytnikProfilu::dokument(const QByteArray &json)
{
    ProfilKonfiguracji profil;
    // Empty input or any fault at all gives nullopt; otherwise the result is the profile as czytaj
    // filled it.
    if (json.isEmpty() || !czytaj(json, &profil).isEmpty())
        return std::nullopt;
    return profil;
}

void CzytnikProfilu::czytajKorzen(const QJsonObject &korzen)
{
    // format and version are both checked before returning, so a file with both wrong gets both
    // faults in one list.
    const QJsonValue format = korzen.value(QStringLiteral("format"));
    if (format.isUndefined())
        bledy.append(tr("%1: brak wymaganego klucza.").arg(QStringLiteral("format")));
    else if (format.toString() != ProfilKonfiguracji::format())
        bledy.append(
            tr("%1: oczekiwano \"%2\".").arg(QStringLiteral("format"), ProfilKonfiguracji::format()));

    const QJsonValue wersja = korzen.value(QStringLiteral("version"));
    int numer = 0;
    if (wersja.isUndefined())
        bledy.append(tr("%1: brak wymaganego klucza.").arg(QStringLiteral("version")));
    else if (!calkowita(wersja, &numer) || numer != ProfilKonfiguracji::kWersja)
        bledy.append(tr("%1: nieobsługiwana wersja %2 (obsługiwana: %3).")
                         .arg(QStringLiteral("version"), PoleProfilu::tekstJson(wersja))
                         .arg(ProfilKonfiguracji::kWersja));
    if (!bledy.isEmpty())
        return; // a file of another kind or version: its fields mean something else
    // Unknown keys are reported but do not stop the known ones from being read, so one pass lists
    // every fault.
    tylkoZnaneKlucze(korzen, QString(),
                     {QStringLiteral("format"), QStringLiteral("version"), QStringLiteral("recipients"),
                      QStringLiteral("smsLimit")});

    const QJsonValue adresaci = korzen.value(QStringLiteral("recipients"));
    // recipients must be an array of exactly kLiczbaAdresatow entries; otherwise one fault is
    // recorded and no recipient is read, which keeps lista.at(a) below within range.
    if (!adresaci.isUndefined() &&
        tablica(adresaci, QStringLiteral("recipients"), DaneKonfiguracji::kLiczbaAdresatow)) {
        const QJsonArray lista = adresaci.toArray();
        for (int a = 0; a < DaneKonfiguracji::kLiczbaAdresatow; ++a)
            czytajAdresata(lista.at(a), a);
    }
    const QJsonValue limit = korzen.value(QStringLiteral("smsLimit"));
    if (!limit.isUndefined())
        czytajLimit(limit);
}

void CzytnikProfilu::czytajAdresata(const QJsonValue &wartosc, int a)
{
    const QString sciezka = PoleProfilu::sciezkaAdresata(a);
    // null marks an empty slot: nothing is read or reported for it.
    if (wartosc.isNull())
        return;
    if (!wartosc.isObject()) {
        bledy.append(tr("%1: oczekiwano obiektu albo null.").arg(sciezka));
        return;
    }
    const QJsonObject adresat = wartosc.toObject();
    tylkoZnaneKlucze(adresat, sciezka,
                     {QStringLiteral("number"), QStringLiteral("active"), QStringLiteral("events"),
                      QStringLiteral("inputs")});
    for (const PoleProfilu &pole : {PoleProfilu(PoleProfilu::Numer, a), PoleProfilu(PoleProfilu::Aktywny, a),
                                    PoleProfilu(PoleProfilu::Zdarzenia, a)}) {
        const QString sciezkaPola = pole.sciezka();
        // The JSON key is whatever follows the last "." in the field's path, so a path ending in
        // ".active" looks up "active".
        const QJsonValue v = adresat.value(sciezkaPola.mid(sciezkaPola.lastIndexOf(QLatin1Char('.')) + 1));
        if (!v.isUndefined())
            czytajPole(pole, v);
    }
    const QJsonValue wejscia = adresat.value(QStringLiteral("inputs"));
    // As with recipients, the inputs array must have exactly kLiczbaWejsc entries before any of
    // them is read.
    if (!wejscia.isUndefined() &&
        tablica(wejscia, sciezka + QStringLiteral(".inputs"), DaneAdresata::kLiczbaWejsc)) {
        const QJsonArray lista = wejscia.toArray();
        for (int w = 0; w < DaneAdresata::kLiczbaWejsc; ++w)
            czytajWejscie(lista.at(w), a, w);
    }
}

void CzytnikProfilu::czytajWejscie(const QJsonValue &wartosc, int a, int w)
{
    const QString sciezka = PoleProfilu::sciezkaWejscia(a, w);
    if (wartosc.isNull())
        return;
    if (!wartosc.isObject()) {
        bledy.append(tr("%1: oczekiwano obiektu albo null.").arg(sciezka));
        return;
    }
    const QJsonObject wejscie = wartosc.toObject();
    tylkoZnaneKlucze(wejscie, sciezka, {QStringLiteral("sms"), QStringLiteral("text")});
    const QJsonValue sms = wejscie.value(QStringLiteral("sms"));
    if (!sms.isUndefined())
        czytajPole(PoleProfilu(PoleProfilu::Sms, a, w), sms);
    const QJsonValue tekst = wejscie.value(QStringLiteral("text"));
    if (!tekst.isUndefined())
        czytajPole(PoleProfilu(PoleProfilu::Tekst, a, w), tekst);
}

void CzytnikProfilu::czytajLimit(const QJsonValue &wartosc)
{
    const QString sciezka = QStringLiteral("smsLimit");
    // Unlike a recipient or an input, smsLimit may not be null.
    if (!wartosc.isObject()) {
        bledy.append(tr("%1: oczekiwano obiektu.").arg(sciezka));
        return;
    }
    const QJsonObject limit = wartosc.toObject();
    tylkoZnaneKlucze(limit, sciezka, {QStringLiteral("count"), QStringLiteral("period")});
    const QJsonValue ile = limit.value(QStringLiteral("count"));
    if (!ile.isUndefined())
        czytajPole(PoleProfilu(PoleProfilu::Ile), ile);
    const QJsonValue okno = limit.value(QStringLiteral("period"));
    if (!okno.isUndefined())
        czytajPole(PoleProfilu(PoleProfilu::Okno), okno);
}

void CzytnikProfilu::czytajPole(const PoleProfilu &pole, const QJsonValue &wartosc)
{
    // Only a value that passes its check reaches wynik, so the profile never holds a rejected
    // field.
    const QString powod = sprawdzPole(pole, wartosc);
    if (powod.isEmpty())
        wynik->ustaw(pole, wartosc);
    else
        bledy.append(powod);
}

QString CzytnikProfilu::sprawdzPole(const PoleProfilu &pole, const QJsonValue &wartosc) const
{
    const QString sciezka = pole.sciezka();
    int liczba = 0;
    switch (pole.rodzaj()) {
    case PoleProfilu::Numer: {
        if (!wartosc.isString())
            return tr("%1: oczekiwano tekstu.").arg(sciezka);
        // The wire adds its own "+": one in the profile is allowed and dropped.
        QString numer = wartosc.toString();
        if (numer.startsWith(QLatin1Char('+')))
            numer.remove(0, 1);
        // Only one leading "+" is removed; a second one stays and is left for sprawdzTelefon to
        // judge.
        return KontrolaRamki::sprawdzTelefon(numer, sciezka);
    }
    case PoleProfilu::Aktywny:
    case PoleProfilu::Sms:
        return wartosc.isBool() ? QString() : tr("%1: oczekiwano true albo false.").arg(sciezka);
    case PoleProfilu::Zdarzenia:
        return sprawdzZdarzenia(sciezka, wartosc);
    case PoleProfilu::Tekst:
        if (!wartosc.isString())
            return tr("%1: oczekiwano tekstu.").arg(sciezka);
        return KontrolaRamki::sprawdzTekstWejscia(wartosc.toString(), sciezka);
    case PoleProfilu::Ile:
        if (!calkowita(wartosc, &liczba))
            return tr("%1: oczekiwano liczby całkowitej.").arg(sciezka);
        // A count of 0 is accepted; only negative numbers are refused.
        return liczba < 0 ? tr("%1: liczba nie może być ujemna.").arg(sciezka) : QString();
    case PoleProfilu::Okno:
        if (!calkowita(wartosc, &liczba))
            return tr("%1: oczekiwano liczby całkowitej.").arg(sciezka);
        // For example, a period of 0 or 7 is refused, while 1 through 6 pass.
        return liczba < 1 || liczba > 6 ? tr("%1: okres poza zakresem 1–6.").arg(sciezka) : QString();
    }
    // Reached only for a rodzaj not covered by the cases above, and such a value is then taken as
    // valid.
    return {};
}

QString CzytnikProfilu::sprawdzZdarzenia(const QString &sciezka, const QJsonValue &wartosc) const
{
    if (!wartosc.isArray())
        return tr("%1: oczekiwano tablicy kodów zdarzeń.").arg(sciezka);
    // Only the first bad entry is reported, and entries are numbered from 1, so the third one is
    // shown as sciezka followed by "[3]".
    const QStringList kody = kodyZdarzen();
    const QJsonArray lista = wartosc.toArray();
    for (int i = 0; i < lista.size(); ++i) {
        const QString sciezkaKodu = sciezka + QStringLiteral("[%1]").arg(i + 1);
        if (!lista.at(i).isString())
            return tr("%1: oczekiwano tekstu.").arg(sciezkaKodu);
        if (!kody.contains(lista.at(i).toString()))
            return tr("%1: nieznany kod zdarzenia \"%2\".").arg(sciezkaKodu, lista.at(i).toString());
    }
    return {};
}

void CzytnikProfilu::tylkoZnaneKlucze(const QJsonObject &obiekt, const QString &sciezka,
                                      const QStringList &dozwolone)
{
    for (auto it = obiekt.begin(); it != obiekt.end(); ++it) {
        // Each unknown key is a fault of its own, named by its full path through podSciezka.
        if (!dozwolone.contains(it.key()))
            bledy.append(tr("%1: nieznany klucz.").arg(podSciezka(sciezka, it.key())));
    }
}

bool CzytnikProfilu::tablica(const QJsonValue &wartosc, const QString &sciezka, int dlugosc)
{
    // A wrong type and a wrong length get the same message; for example, an array one entry short
    // is refused as a whole.
    if (!wartosc.isArray() || wartosc.toArray().size() != dlugosc) {
        bledy.append(tr("%1: oczekiwano tablicy %2 elementów.").arg(sciezka).arg(dlugosc));
        return false;
    }
    return true;
}
