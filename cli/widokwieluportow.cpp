/*
 * The view keeps a reference to the caller's results vector and reads each port's current state
 * from it, not from a copy. The caller updates an entry, then calls zmiana, wyjscieCzesc or koniec
 * with that entry's index. In live mode these calls only mark a change, and odswiez repaints every
 * line on standard error. In plain mode, complete output lines are streamed, and the byte offsets
 * in wypisane ensure no byte is written twice. podsumowanie ends the run with a count of successes
 * and the failures.
 */
#include "widokwieluportow.h"

#include "jsonlinia.h"
#include "kodwyjscia.h"
#include "tekstruchu.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

namespace
{
// The command's own output as JSON: one document (info, diff), one object a
// line (signal --watch), or plain text (without --json).
QJsonValue wyjscieJson(const QByteArray &wyjscie)
{
    const QByteArray tresc = wyjscie.trimmed();
    // An empty output gives Null, and json() then leaves out the "output" key.
    if (tresc.isEmpty())
        return QJsonValue::Null;
    QJsonParseError blad{};
    const QJsonDocument jeden = QJsonDocument::fromJson(tresc, &blad);
    if (blad.error == QJsonParseError::NoError)
        return jeden.isArray() ? QJsonValue(jeden.array()) : QJsonValue(jeden.object());
    // When the output is not one document, every line must parse on its own. If any line fails,
    // the whole trimmed text is returned as a string. For example, two object lines give a
    // two-element array, but a single plain text line falls back to text.
    QJsonArray linie;
    for (const QByteArray &l : tresc.split('\n')) {
        const QJsonDocument d = QJsonDocument::fromJson(l, &blad);
        if (blad.error != QJsonParseError::NoError)
            return QString::fromUtf8(tresc);
        linie.append(d.isArray() ? QJsonValue(d.array()) : QJsonValue(d.object()));
    }
    return linie;
}
} // namespace

WidokWieluPortow::WidokWieluPortow(const QString &_komenda, bool json, bool _naZywo, QTextStream &wyjscie,
                                   QTextStream &bledy, const QVector<WynikPortu> &_wyniki)
    : komenda(_komenda), wJson(json), naZywo(_naZywo), out(wyjscie), err(bledy), wyniki(_wyniki),
      wypisane(_wyniki.size(), 0)
{
}

QString WidokWieluPortow::opisKodu(int kod) const
{
    switch (kod) {
    case KWGotowe:
        return QStringLiteral("done");
    case KWOdmowa:
        // For diff, KWOdmowa means differences were found; for other commands it means a refusal.
        return komenda == QLatin1String("diff") ? QStringLiteral("differences") : QStringLiteral("refused");
    case KWUzycie:
        return QStringLiteral("usage or profile error");
    case KWPort:
        return QStringLiteral("port cannot be opened");
    case KWBrakOdpowiedzi:
        return QStringLiteral("no answer or port lost");
    case KWDostepOdmowiony:
        return QStringLiteral("access refused");
    case KWBrakZapamietanego:
        return QStringLiteral("no remembered password");
    case KWWyjscie:
        return QStringLiteral("output not written whole");
    case KWAplikacjaZatrzymana:
        return QStringLiteral("application stopped");
    // Every status not listed above reads as interrupted.
    default:
        return QStringLiteral("interrupted");
    }
}

QString WidokWieluPortow::opisWyniku(const WynikPortu &w) const
{
    return w.bezPracownika ? QStringLiteral("worker failed") : opisKodu(w.kod);
}

QJsonObject WidokWieluPortow::json(const WynikPortu &w) const
{
    // "error" is null on success even when a message was kept, and null when the message is empty.
    QJsonObject o{{"port", w.port},
                  // Filled once the worker reports the serial number it read.
                  {"serial", w.numerSeryjny.isEmpty() ? QJsonValue() : QJsonValue(w.numerSeryjny)},
                  {"result", opisWyniku(w)},
                  {"exit", w.kod},
                  {"error", w.kod == KWGotowe || w.blad.isEmpty() ? QJsonValue() : QJsonValue(w.blad)}};
    if (!w.plik.isEmpty())
        o.insert(QStringLiteral("file"), w.plik);
    if (!w.plikSladu.isEmpty())
        o.insert(QStringLiteral("trace"), w.plikSladu);
    const QJsonValue wyjscie = wyjscieJson(w.wyjscie);
    if (!wyjscie.isNull())
        o.insert(QStringLiteral("output"), wyjscie);
    // Keys from a cut write's record go into the top level and replace any key of the same name
    // set above.
    for (auto it = w.przerwany.constBegin(); it != w.przerwany.constEnd(); ++it)
        o.insert(it.key(), it.value());
    return o;
}

QString WidokWieluPortow::liniaNaZywo(const WynikPortu &w) const
{
    QString stan;
    // A finished port reuses its result line with the leading port and ": " cut off (port length +
    // 2 characters), and the prefix is added back below.
    if (w.stan == WynikPortu::Czeka)
        stan = QStringLiteral("waiting");
    else if (w.stan == WynikPortu::Trwa)
        stan = w.postep.isEmpty() ? QStringLiteral("starting") : w.postep;
    else
        stan = liniaWyniku(w).mid(w.port.size() + 2);
    return TekstRuchu::jednaLinia(w.port + QStringLiteral(": ") + stan);
}

QString WidokWieluPortow::liniaWyniku(const WynikPortu &w) const
{
    QString linia = w.port + QStringLiteral(": ") + opisWyniku(w);
    // A failure shows its status number and message. A written file is named only on success.
    if (w.kod != KWGotowe)
        linia += QStringLiteral(" (exit %1)").arg(w.kod);
    if (!w.plik.isEmpty() && w.kod == KWGotowe)
        linia += QStringLiteral(", ") + w.plik;
    if (w.kod != KWGotowe && !w.blad.isEmpty())
        linia += QStringLiteral(": ") + w.blad;
    return TekstRuchu::jednaLinia(linia);
}

void WidokWieluPortow::wypiszWyjscie(const WynikPortu &w, const QByteArray &linie)
{
    for (const QByteArray &l : linie.split('\n')) {
        if (!l.isEmpty())
            out << TekstRuchu::jednaLinia(w.port + QStringLiteral(": ") + QString::fromUtf8(l)) << '\n';
    }
    out.flush();
}

void WidokWieluPortow::zmiana(int)
{
    zmienione = true;
}

void WidokWieluPortow::wyjscieCzesc(int i, bool calosc)
{
    // Without --json and off a terminal, the output goes out line by line as
    // it comes (signal --watch is a stream); otherwise it waits for the end.
    if (wJson || naZywo)
        return;
    const QByteArray &wyjscie = wyniki.at(i).wyjscie;
    // Before the end, output goes out only up to the last newline. With "a\nb" and nothing written
    // yet, koniec is 2, so "a\n" is written and "b" waits for calosc. Output with no newline gives
    // 0, so nothing is written.
    const int koniec = calosc ? wyjscie.size() : wyjscie.lastIndexOf('\n') + 1;
    if (koniec > wypisane.at(i)) {
        wypiszWyjscie(wyniki.at(i), wyjscie.mid(wypisane.at(i), koniec - wypisane.at(i)));
        wypisane[i] = koniec;
    }
}

void WidokWieluPortow::koniec(int i)
{
    const WynikPortu &w = wyniki.at(i);
    zmienione = true;
    if (wJson) {
        out << jsonLinia(json(w)) << '\n';
        out.flush();
    } else if (!naZywo) {
        // Any partial last line is written first, so a port's output comes before its result line.
        wyjscieCzesc(i, true);
        out << liniaWyniku(w) << '\n';
        out.flush();
    }
}

void WidokWieluPortow::odswiez()
{
    if (!naZywo || !zmienione)
        return;
    zmienione = false;
    // ESC[nA moves the cursor up over the lines drawn last time. Each line is then cleared with
    // ESC[K and rewritten, so the block repaints in place.
    if (narysowane > 0)
        err << "\x1b[" << narysowane << "A";
    for (const WynikPortu &w : wyniki)
        err << "\r\x1b[K" << liniaNaZywo(w) << '\n';
    narysowane = wyniki.size();
    err.flush();
}

void WidokWieluPortow::podsumowanie(int kod)
{
    // This forces a last repaint even when nothing changed, so the live block shows how every port
    // ended.
    zmienione = true;
    odswiez();
    int udane = 0;
    QJsonArray nieudane;
    QStringList opisy;
    for (const WynikPortu &w : wyniki) {
        if (w.kod == KWGotowe) {
            ++udane;
            continue;
        }
        // A failed port's entry here keeps an empty error string instead of null, unlike json().
        nieudane.append(QJsonObject{{"port", w.port}, {"exit", w.kod}, {"error", w.blad}});
        // The text summary uses the worker's message and falls back to the status words when there
        // is none.
        opisy << QStringLiteral("%1 (%2)").arg(w.port, w.blad.isEmpty() ? opisWyniku(w) : w.blad);
    }
    if (wJson) {
        out << jsonLinia(QJsonObject{{"summary", true},
                                     {"ports", wyniki.size()},
                                     {"succeeded", udane},
                                     {"failed", nieudane},
                                     {"exit", kod}})
            << '\n';
        out.flush();
        return;
    }
    if (naZywo) {
        // The live lines said how each ended; the outputs follow, port by port.
        for (const WynikPortu &w : wyniki)
            wypiszWyjscie(w, w.wyjscie);
    }
    out << TekstRuchu::jednaLinia(QStringLiteral("%1 of %2 ports done").arg(udane).arg(wyniki.size()));
    if (!opisy.isEmpty())
        out << TekstRuchu::jednaLinia(QStringLiteral("; failed: ") + opisy.join(QStringLiteral("; ")));
    out << '\n';
    out.flush();
}
