#pragma once

#include <QRegularExpression>
#include <QString>

// Gathers the text received for the current command and judges it against the
// command's two patterns. It knows nothing of ports or timers, so the worker
// and anything that replays received text judge replies the same way.
class SedziaOdpowiedzi
{
public:
    struct Werdykt {
        bool przyjeta = false;  // the acceptance pattern matched
        QString odpowiedz;      // the gathered text it matched in
        bool odrzucona = false; // the refusal pattern matched (after an acceptance: in what was left)
        QString odrzucony;      // the gathered text the refusal matched in
    };

    // The most text kept for one command: the longest real reply (a
    // configuration, a message list) is a few KB. Past it the oldest text
    // goes: a reply still ends with the closing line its patterns look for.
    static constexpr int kLimitZnakow = 64 * 1024;

    void dopisz(const QString &tekst);
    const QString &zebrane() const { return bufor; }
    void wyczysc() { bufor.clear(); }

    // Accepted text and refused text leave the buffer; anything else stays
    // for the next arrival (or the next command, after a time-out).
    Werdykt osadz(const QString &kluczAkceptacji, const QString &kluczBledu);

private:
    bool pasuje(QRegularExpression &wzor, const QString &klucz);

    QString bufor;
    QRegularExpression wzorAkceptacji;
    QRegularExpression wzorBledu;
};
