/*
 * Renders a configuration report as a standalone HTML page, in Polish or English, independent of
 * the program's own language. A local Teksty object holds an optional English translator, and
 * every helper receives it, so labels, event names and periods all use one language. The page has
 * a header, transmitter and recipient tables, then a SHA-256 fingerprint of the configuration in
 * its on-the-wire form, then a signature line. Texts that come from outside pass through e, which
 * HTML-escapes them before they enter the markup.
 */
#include "trescraportu.h"

#include "c_zmien_jezyk_sms.h"
#include "poleprofilu.h"
#include "profilkonfiguracji.h"
#include "zdarzenie.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTranslator>

#include <algorithm>
#include <memory>

namespace
{
// This is the value the report data uses for an unmeasured poll, and sygnal filters on it.
constexpr int kBrakSygnalu = -999;

// The report's texts go through a translator of their own, so the report's
// language never depends on the one the program happens to have installed.
class Teksty
{
public:
    explicit Teksty(const QString &jezyk)
    {
        // Only "en" loads a translator; any other code leaves none, and the texts stay in their
        // Polish source form.
        if (jezyk == QLatin1String("en")) {
            angielski = std::make_unique<QTranslator>();
            // A translator that failed to load is dropped, so tlumacz() reports none and both the
            // page and the event names fall back to Polish.
            if (!angielski->load(QStringLiteral(":/tlumoczenia/rirerida2_en.qm")))
                angielski.reset();
        }
    }
    QString operator()(const char *tekst) const
    {
        const QString t = angielski ? angielski->translate("TrescRaportu", tekst) : QString();
        // An untranslated text comes back empty, so the UTF-8 Polish source is used instead.
        return t.isEmpty() ? QString::fromUtf8(tekst) : t;
    }
    const QTranslator *tlumacz() const { return angielski.get(); }

private:
    std::unique_ptr<QTranslator> angielski;
};

QString e(const QString &tekst)
{
    return tekst.toHtmlEscaped();
}

QString wiersz(const QString &etykieta, const QString &wartoscHtml)
{
    // The label is escaped here, but the value must arrive already as HTML, since some values
    // carry markup or entities.
    return QStringLiteral("<tr><th>%1</th><td>%2</td></tr>\n").arg(e(etykieta), wartoscHtml);
}

QString albo(const QString &tekst, const Teksty &t)
{
    // A text of only whitespace counts as empty, so a blank field shows the translated unknown
    // marker.
    return tekst.trimmed().isEmpty() ? e(t(QT_TRANSLATE_NOOP("TrescRaportu", "nieznany"))) : e(tekst);
}

// The last level and the lowest, average and highest of this connection's
// polls; a poll the modem could not measure counts in none of them.
QString sygnal(const QVector<int> &pomiary, const Teksty &t)
{
    QVector<int> znane;
    for (int dbm : pomiary) {
        if (dbm != kBrakSygnalu)
            znane.append(dbm);
    }
    if (znane.isEmpty())
        return e(t(QT_TRANSLATE_NOOP("TrescRaportu", "nieznany")));
    // Both extremes are found in one pass; the iterators are valid because znane is not empty at
    // this point.
    const auto [min, max] = std::minmax_element(znane.cbegin(), znane.cend());
    double suma = 0;
    for (int dbm : znane)
        suma += dbm;
    // The last level is taken from all polls, so an unmeasured latest poll shows "?" even though
    // older polls fed the statistics.
    const QString ostatni =
        pomiary.last() == kBrakSygnalu ? QStringLiteral("?") : QString::number(pomiary.last());
    return e(t(QT_TRANSLATE_NOOP("TrescRaportu",
                                 "%1 dBm (najniższy %2, średni %3, najwyższy %4 dBm; pomiarów: %5)"))
                 .arg(ostatni)
                 .arg(*min)
                 .arg(QString::number(suma / znane.size(), 'f', 0))
                 .arg(*max)
                 .arg(znane.size()));
}

QString okres(int okno, const Teksty &t)
{
    static const char *const okresy[] = {
        QT_TRANSLATE_NOOP("TrescRaportu", "1 minuta"),  QT_TRANSLATE_NOOP("TrescRaportu", "10 minut"),
        QT_TRANSLATE_NOOP("TrescRaportu", "30 minut"),  QT_TRANSLATE_NOOP("TrescRaportu", "1 godzina"),
        QT_TRANSLATE_NOOP("TrescRaportu", "4 godziny"), QT_TRANSLATE_NOOP("TrescRaportu", "24 godziny")};
    // okno is 1-based; outside 1..6 the raw number is shown rather than indexing past the array.
    if (okno < 1 || okno > 6)
        return QString::number(okno);
    return t(okresy[okno - 1]);
}

QString adresaci(const DaneKonfiguracji &k, const Teksty &t)
{
    // The event names use the report's translator, not the interface's, and fall back to Polish as
    // a whole.
    const QStringList nazwy = nazwyZdarzen(t.tlumacz());
    const QString tak = t(QT_TRANSLATE_NOOP("TrescRaportu", "tak"));
    const QString nie = t(QT_TRANSLATE_NOOP("TrescRaportu", "nie"));
    QString h = QStringLiteral("<table class=\"adresaci\">\n<tr><th>%1</th><th>%2</th><th>%3</th><th>%4</th>"
                               "<th>%5</th></tr>\n")
                    .arg(e(t(QT_TRANSLATE_NOOP("TrescRaportu", "Nr"))),
                         e(t(QT_TRANSLATE_NOOP("TrescRaportu", "Numer telefonu"))),
                         e(t(QT_TRANSLATE_NOOP("TrescRaportu", "Aktywny"))),
                         e(t(QT_TRANSLATE_NOOP("TrescRaportu", "Zdarzenia"))),
                         e(t(QT_TRANSLATE_NOOP("TrescRaportu", "Wejścia: SMS i jego treść"))));
    for (int a = 0; a < DaneKonfiguracji::kLiczbaAdresatow; ++a) {
        const DaneAdresata &adr = k.adresaci[static_cast<size_t>(a)];
        // The number as a profile writes it, so page and file read alike. An
        // inactive recipient's default number of eleven zeros means none.
        const bool bezNumeru = !adr.aktywny && adr.tel == QLatin1String("00000000000");
        const QString numer =
            bezNumeru ? QString() : PoleProfilu(PoleProfilu::Numer, a).wartosc(k).toString();
        QStringList zdarzenia;
        // Bounded by both the event count and the filter text, so a short filter is read no
        // further than its length. Each '1' selects the event at that position.
        for (int z = 0; z < kLiczbaZdarzen && z < adr.zdarzenia.size(); ++z) {
            if (adr.zdarzenia.at(z) == QLatin1Char('1'))
                zdarzenia.append(e(nazwy.at(z)));
        }
        QStringList wejscia;
        for (int w = 0; w < DaneAdresata::kLiczbaWejsc; ++w) {
            // Missing entries in the input lists count as inactive with no text, so short lists
            // are never read out of range.
            const bool sms = w < adr.czyIOaktywny.size() && adr.czyIOaktywny.at(w);
            const QString tekst = w < adr.trescIOsmsa.size() ? adr.trescIOsmsa.at(w) : QString();
            wejscia.append(
                QStringLiteral("%1: %2%3")
                    .arg(w + 1)
                    .arg(e(sms ? tak : nie),
                         tekst.isEmpty() ? QString() : QStringLiteral(" — &#8222;%1&#8221;").arg(e(tekst))));
        }
        h += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td></tr>\n")
                 .arg(a + 1)
                 .arg(numer.isEmpty() ? QStringLiteral("&#8212;") : e(numer), e(adr.aktywny ? tak : nie),
                      zdarzenia.isEmpty() ? e(t(QT_TRANSLATE_NOOP("TrescRaportu", "brak")))
                                          : zdarzenia.join(QStringLiteral(", ")),
                      wejscia.join(QStringLiteral("<br/>")));
    }
    return h + QStringLiteral("</table>\n");
}
} // namespace

QString TrescRaportu::wersjaNarzedzia()
{
    return QStringLiteral(VRM4_WERSJA);
}

QString TrescRaportu::stanKartySim(const QString &odpowiedz)
{
    // The reply's lines run together (with the echo, on a modem that echoes):
    // the state is what follows "+CPIN: ", less the closing "OK".
    static const QRegularExpression wzorSim(QStringLiteral("\\+CPIN: (.*?)(?:OK)?$"));
    // The lazy capture, followed by an optional OK before the end, keeps the closing OK out; for
    // example, "+CPIN: READYOK" yields READY.
    const QRegularExpressionMatch stan = wzorSim.match(odpowiedz);
    // Without a +CPIN, the whole reply is shown, so an unexpected answer still appears in the
    // report.
    return stan.hasMatch() ? stan.captured(1) : odpowiedz;
}

bool TrescRaportu::znanyJezyk(const QString &jezyk)
{
    return jezyk == QLatin1String("pl") || jezyk == QLatin1String("en");
}

QString TrescRaportu::odcisk(const DaneKonfiguracji &konfiguracja)
{
    // Hashed as the transmitter holds the configuration, the form diff
    // compares: a text typed with "ż" and the "z" read back after writing it
    // are one configuration, whether the report is made from the profile or
    // from the transmitter.
    DaneKonfiguracji naDrucie = konfiguracja;
    for (const PoleProfilu &pole : PoleProfilu::wszystkie())
        pole.ustaw(naDrucie, pole.wartoscNaDrucie(konfiguracja));
    // QJsonObject keeps its keys sorted, so the compact form is one fixed text.
    const QByteArray zwarty =
        QJsonDocument::fromJson(ProfilKonfiguracji::pelny(naDrucie).doJson()).toJson(QJsonDocument::Compact);
    // Whole, as the site register keeps a visit's fingerprint: a printed page
    // and a visit are matched by the same text.
    return QString::fromLatin1(QCryptographicHash::hash(zwarty, QCryptographicHash::Sha256).toHex());
}

QString TrescRaportu::html(const DaneRaportu &d, const QString &jezyk)
{
    const Teksty t(znanyJezyk(jezyk) ? jezyk : QStringLiteral("pl"));
    const DaneKonfiguracji &k = d.konfiguracja;
    const QString tytul = t(QT_TRANSLATE_NOOP("TrescRaportu", "Raport konfiguracji nadajnika VRM-4"));
    // Cell padding in pixels: the page renderer ignores it given in points.
    QString h = QStringLiteral("<!DOCTYPE html>\n<html lang=\"%1\">\n<head>\n<meta charset=\"utf-8\"/>\n"
                               "<title>%2</title>\n<style>\n"
                               "body { font-family: sans-serif; font-size: 10pt; }\n"
                               "table { border-collapse: collapse; margin-bottom: 8pt; }\n"
                               "th, td { border: 1px solid #888; padding: 3px 6px; text-align: left; "
                               "vertical-align: top; }\n"
                               "h1 { font-size: 15pt; } h2 { font-size: 12pt; }\n"
                               "</style>\n</head>\n<body>\n<h1>%2</h1>\n")
                    .arg(t.tlumacz() ? QStringLiteral("en") : QStringLiteral("pl"), e(tytul));

    h += QStringLiteral("<table class=\"naglowek\">\n");
    h += wiersz(t(QT_TRANSLATE_NOOP("TrescRaportu", "Program")),
                e(QStringLiteral("Vudizodudidu VRM-4 v%1").arg(d.wersjaNarzedzia)));
    h += wiersz(t(QT_TRANSLATE_NOOP("TrescRaportu", "Data i godzina")),
                e(d.kiedy.toString(QStringLiteral("yyyy-MM-dd HH:mm"))));
    h += wiersz(t(QT_TRANSLATE_NOOP("TrescRaportu", "Obiekt (nazwa i adres)")), albo(d.obiekt, t));
    h += wiersz(t(QT_TRANSLATE_NOOP("TrescRaportu", "Instalator")), albo(d.instalator, t));
    h += QStringLiteral("</table>\n<h2>%1</h2>\n<table class=\"nadajnik\">\n")
             .arg(e(t(QT_TRANSLATE_NOOP("TrescRaportu", "Nadajnik"))));
    h += wiersz(t(QT_TRANSLATE_NOOP("TrescRaportu", "Numer seryjny modemu")), albo(d.numerSeryjny, t));
    h += wiersz(t(QT_TRANSLATE_NOOP("TrescRaportu", "Wersja aplikacji")), albo(d.wersjaAplikacji, t));
    h += wiersz(t(QT_TRANSLATE_NOOP("TrescRaportu", "Stan karty SIM")), albo(d.stanSim, t));
    h += wiersz(t(QT_TRANSLATE_NOOP("TrescRaportu", "Poziom sygnału")), sygnal(d.sygnal, t));
    h += wiersz(
        t(QT_TRANSLATE_NOOP("TrescRaportu", "Limit SMS")),
        e(t(QT_TRANSLATE_NOOP("TrescRaportu", "%1 SMS na okres %2"))).arg(k.ile).arg(e(okres(k.okno, t))));
    h += wiersz(
        t(QT_TRANSLATE_NOOP("TrescRaportu", "Język SMS")),
        d.jezykSms < 0
            ? albo(QString(), t)
            : e(QStringLiteral("%1 (%2)").arg(C_Zmien_Jezyk_SMS::nazwaJezyka(d.jezykSms)).arg(d.jezykSms)));
    h += QStringLiteral("</table>\n<h2>%1</h2>\n").arg(e(t(QT_TRANSLATE_NOOP("TrescRaportu", "Adresaci"))));
    h += adresaci(k, t);
    h += QStringLiteral("<p class=\"odcisk\">%1: <b>%2</b></p>\n")
             .arg(e(t(QT_TRANSLATE_NOOP("TrescRaportu", "Odcisk konfiguracji"))), odcisk(k));
    h += QStringLiteral("<p class=\"podpis\"><br/><br/>%1: ........................................</p>\n")
             .arg(e(t(QT_TRANSLATE_NOOP("TrescRaportu", "Podpis instalatora"))));
    return h + QStringLiteral("</body>\n</html>\n");
}
