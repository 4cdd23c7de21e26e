#include "powtorzoneklucze.h"

#include "podsciezka.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QVector>

namespace
{
struct Poziom {
    bool obiekt = false;
    QString sciezka;
    QSet<QString> klucze;
    int element = 0;         // arrays: entries begun so far
    bool czekaKlucz = false; // objects: the next string is a key
    QString ostatniKlucz;
};

// A JSON string's text: escapes are rare in keys, so they alone go through
// the JSON reader.
QString tekst(const QByteArray &surowy)
{
    if (!surowy.contains('\\'))
        return QString::fromUtf8(surowy);
    return QJsonDocument::fromJson("[\"" + surowy + "\"]").array().at(0).toString();
}
} // namespace

QStringList PowtorzoneKlucze::znajdz(const QByteArray &json)
{
    QStringList powtorzone;
    QVector<Poziom> stos;
    // Where a value now beginning belongs: the key just read, or the next array entry.
    const auto sciezkaWartosci = [&stos]() -> QString {
        if (stos.isEmpty())
            return QString();
        Poziom &p = stos.last();
        if (p.obiekt)
            return podSciezka(p.sciezka, p.ostatniKlucz);
        return p.sciezka + QStringLiteral("[%1]").arg(++p.element);
    };
    for (int i = 0; i < json.size(); ++i) {
        const char z = json.at(i);
        if (z == '"') {
            int koniec = i + 1;
            while (koniec < json.size() && json.at(koniec) != '"')
                koniec += json.at(koniec) == '\\' ? 2 : 1;
            const QByteArray surowy = json.mid(i + 1, koniec - i - 1);
            i = koniec;
            if (!stos.isEmpty() && stos.last().obiekt && stos.last().czekaKlucz) {
                Poziom &p = stos.last();
                p.czekaKlucz = false;
                p.ostatniKlucz = tekst(surowy);
                if (p.klucze.contains(p.ostatniKlucz))
                    powtorzone.append(podSciezka(p.sciezka, p.ostatniKlucz));
                p.klucze.insert(p.ostatniKlucz);
            } else if (!stos.isEmpty() && !stos.last().obiekt) {
                ++stos.last().element;
            }
        } else if (z == '{' || z == '[') {
            Poziom nowy;
            nowy.sciezka = sciezkaWartosci();
            nowy.obiekt = z == '{';
            nowy.czekaKlucz = nowy.obiekt;
            stos.append(nowy);
        } else if (z == '}' || z == ']') {
            if (!stos.isEmpty())
                stos.removeLast();
        } else if (z == ',') {
            if (!stos.isEmpty() && stos.last().obiekt)
                stos.last().czekaKlucz = true;
        } else if (!stos.isEmpty() && !stos.last().obiekt && z != ' ' && z != '\t' && z != '\n' &&
                   z != '\r') {
            // A number, true, false or null begins an array entry; skip the rest of it.
            ++stos.last().element;
            while (i + 1 < json.size() && !QByteArrayLiteral(",]} \t\r\n").contains(json.at(i + 1)))
                ++i;
        }
    }
    return powtorzone;
}
