// The SMS commands of vrm4-cli: send, list, delete one, delete all.
#include "c_at_cmgd.h"
#include "c_at_cmgl.h"
#include "c_at_cmgs.h"
#include "ckomendycli.h"
#include "csesjacli.h"
#include "kodwyjscia.h"
#include "kontrolaramki.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace
{
// What separates the fields of one listed message (C_AT_CMGL's results).
const QChar kKoniecPola(0x15);

// One listed message; status, sender, time and text stay empty when the entry cannot be read at
// all.
struct Wiadomosc {
    int indeks = -1; // -1: the listing could not read the entry
    QString stan;
    QString nadawca;
    QString czas;
    QString tresc;
};

// "+CMGL: 3,"REC UNREAD","+48600100200",,"24/05/01,12:00:00+08"\r\ntext\r\n";
// a header field may be empty and unquoted.
Wiadomosc rozbierzWpis(int indeks, const QString &wpis)
{
    // A header field is either a lazily matched quoted string or nothing. The four fields inserted
    // below are captures 1 to 4, and the text after the first CRLF is capture 5.
    static const QString pole = QStringLiteral("(\".*?\"|)");
    static const QRegularExpression wzor(
        QStringLiteral("^\\+CMGL: [0-9]*,%1,%1,%1,%1\r\n(.*?)\r\n").arg(pole),
        QRegularExpression::DotMatchesEverythingOption);
    // Drops the first and last characters, which are the quotes. An empty field, or one of a
    // single character, is returned as it is; for example "\"REC UNREAD\"" gives REC UNREAD.
    const auto bezCudzyslowow = [](const QString &t) { return t.size() >= 2 ? t.mid(1, t.size() - 2) : t; };
    Wiadomosc w;
    w.indeks = indeks;
    const QRegularExpressionMatch m = wzor.match(wpis);
    if (m.hasMatch()) {
        w.stan = bezCudzyslowow(m.captured(1));
        w.nadawca = bezCudzyslowow(m.captured(2));
        // Capture 3, the third header field, is not kept.
        w.czas = bezCudzyslowow(m.captured(4));
        w.tresc = m.captured(5);
    } else {
        // When the header does not match, the index is still kept and the whole entry, trimmed, is
        // shown as the text.
        w.tresc = wpis.trimmed();
    }
    return w;
}
} // namespace

int CKomendyCli::smsWyslij(CSesjaCli &sesja)
{
    const QString numer = opcje.slowa.at(2);
    const QString tresc = opcje.slowa.at(3);
    // Replaced characters only produce a warning; the message is still sent with them.
    if (const QString zamiany = KontrolaRamki::zamienioneZnaki(tresc, QStringLiteral("TEXT"));
        !zamiany.isEmpty())
        uwaga(zamiany);

    // The second phase is registered before the first goes out because the session sends it from
    // inside the prompt's delivery. Registered later, it would miss that prompt.
    const PolecenieWsk druga(new C_AT_CMGS(numer, tresc, 2));
    sesja.poZachecie(druga);
    int kod = potwierdz(sesja, PolecenieWsk(new C_AT_CMGS(numer, tresc, 1)), KRZachetaSms,
                        QStringLiteral("the modem did not take the number"));
    if (kod != KWGotowe)
        return kod;
    // The second phase was already submitted by the session, so it is only waited for here, never
    // sent again.
    kod = sesja.poczekaj({druga});
    if (kod != KWGotowe)
        return blad(kod, sesja.opisBledu());
    bool wyslany = false;
    // wyslany stays false unless a KRSmsNadany result arrives, so a missing result also counts as
    // not sent.
    wartosc(sesja, KRSmsNadany, &wyslany);
    return wyslany ? KWGotowe : blad(KWOdmowa, QStringLiteral("the modem did not send the message"));
}

int CKomendyCli::smsLista(CSesjaCli &sesja)
{
    // Cleared first so that only this listing's results are read below.
    sesja.wyczyscWyniki();
    const int kod = uruchom(sesja, {PolecenieWsk(new C_AT_CMGL)}, QString());
    if (kod != KWGotowe)
        return kod;
    QVector<Wiadomosc> lista;
    for (const WynikPolecenia &w : sesja.wyniki()) {
        if (w.kod != KRSmsOdebrany)
            continue;
        // A readable entry splits into exactly three non-empty parts, and the third must parse to
        // a nonzero number. Any other shape, such as a lone part, is listed as unreadable with no
        // index.
        const QStringList czesci = w.wartosc.split(kKoniecPola, Qt::SkipEmptyParts);
        if (czesci.size() == 3 && czesci.at(2).toInt() != 0) {
            lista.append(rozbierzWpis(czesci.at(0).toInt(), czesci.at(1)));
        } else {
            // Listed all the same, as the window lists it: a message the
            // user does not see may be the one they are looking for.
            Wiadomosc nieczytelna;
            nieczytelna.stan = QStringLiteral("unreadable");
            lista.append(nieczytelna);
        }
    }
    if (opcje.json) {
        QJsonArray tablica;
        for (const Wiadomosc &w : lista) {
            // An index of -1 becomes JSON null rather than a number.
            tablica.append(QJsonObject{{"index", w.indeks < 0 ? QJsonValue() : QJsonValue(w.indeks)},
                                       {"status", w.stan},
                                       {"sender", w.nadawca},
                                       {"time", w.czas},
                                       {"text", w.tresc}});
        }
        out << QString::fromUtf8(QJsonDocument(tablica).toJson(QJsonDocument::Indented));
        return KWGotowe;
    }
    for (const Wiadomosc &w : lista) {
        // One tab-separated line per message, with "?" in place of a missing index.
        out << (w.indeks < 0 ? QStringLiteral("?") : QString::number(w.indeks)) << '\t' << kolumna(w.stan)
            << '\t' << kolumna(w.nadawca) << '\t' << kolumna(w.czas) << '\t' << kolumna(w.tresc) << '\n';
    }
    return KWGotowe;
}

int CKomendyCli::smsUsun(CSesjaCli &sesja)
{
    const bool wszystkie = opcje.komenda() == QLatin1String("sms delete-all");
    // For delete-all the index is always 1; the second argument of C_AT_CMGD marks the whole-store
    // deletion.
    const int indeks = wszystkie ? 1 : opcje.slowa.at(2).toInt(); // checked by sprawdzArgumenty
    return potwierdz(sesja, PolecenieWsk(new C_AT_CMGD(indeks, wszystkie)), KRZapisano,
                     QStringLiteral("the modem did not delete the message"), QStringLiteral("CMGD OK"));
}
