#pragma once

#include <QByteArray>
#include <QRandomGenerator>
#include <QVector>

// How a modem behind a USB-serial adapter hands its output to the line: the
// echo of an AT command first and on its own, every reply cut at random places
// into pieces with short pauses, unsolicited lines ("+CREG: 1", "RING")
// between replies and between the lines of a modem reply. Also the line noise
// a test can ask for: NUL and garbage bytes before and inside a reply. One
// seed gives one exact run.
class CLiniaRzeczywista
{
public:
    struct Kawalek {
        QByteArray bajty;
        int przerwaMs = 0; // pause before this piece
    };

    // The idle line's unsolicited lines come at moments that depend on the
    // clock: they draw from a generator of their own, so the pieces of every
    // reply stay the same for one seed however the exchanges are timed.
    explicit CLiniaRzeczywista(quint32 ziarno) : los(ziarno), losBezczynnosci(ziarno ^ 0x9e3779b9u) {}

    // A reply cut into pieces of 1 to 64 bytes with 0 to 20 ms before each.
    // `modemowa`: the modem's own reply, which an unsolicited line may also
    // interrupt between its lines (never between a listed message's header
    // and its text, which the modem sends as one record).
    QVector<Kawalek> potnij(const QByteArray &odpowiedz, bool modemowa);
    // A reply with NUL-led garbage before it and inside it, each run of noise
    // a piece of its own; the reply's own bytes stay in order and complete.
    QVector<Kawalek> zaszum(const QByteArray &odpowiedz);
    // The pieces of one reply: cut as potnij() does on a real line (`pociete`),
    // with noise as zaszum() adds it (`zaszumiona`), whole otherwise.
    QVector<Kawalek> kawalki(const QByteArray &odpowiedz, bool modemowa, bool pociete, bool zaszumiona);
    // The pause between an echo and the reply that follows it.
    int przerwaPoEchu() { return 1 + int(los.bounded(5)); }
    // An unsolicited line on the idle line, and the milliseconds until the next one.
    QByteArray niezamawianaBezczynna() { return niezamawiana(losBezczynnosci); }
    int doNastepnejNiezamawianej() { return 300 + int(losBezczynnosci.bounded(2700)); }

    static QByteArray liniaCmti(int indeks);

private:
    QByteArray smiec();
    static QByteArray niezamawiana(QRandomGenerator &g);

    QRandomGenerator los;
    QRandomGenerator losBezczynnosci;
};
