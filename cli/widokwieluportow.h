#pragma once

#include "wynikportu.h"

#include <QJsonObject>
#include <QString>
#include <QTextStream>
#include <QVector>

// What a run over several ports shows: on a terminal (standard error, not
// --quiet) one live line per port, redrawn in place; otherwise one result
// line per port on standard output as each finishes, its output prefixed
// with the port; with --json one object per port (JSON Lines) and a summary.
class WidokWieluPortow
{
public:
    WidokWieluPortow(const QString &komenda, bool json, bool naZywo, QTextStream &wyjscie, QTextStream &bledy,
                     const QVector<WynikPortu> &wyniki);

    // A port's progress changed, or it started.
    void zmiana(int i);
    // More of the command's own output of a port arrived (in its wyjscie);
    // with `calosc` the port has ended and a last line without its end goes too.
    void wyjscieCzesc(int i, bool calosc = false);
    // A port ended.
    void koniec(int i);
    // Every port ended; `kod` is the run's exit status.
    void podsumowanie(int kod);
    // Redraws the live lines when something changed since the last time.
    void odswiez();

    // One port's result object of --json.
    QJsonObject json(const WynikPortu &w) const;
    // "done", "differences", "refused", "port lost or no answer", ...
    QString opisKodu(int kod) const;
    // The port's result in words: its status, or that its worker failed.
    QString opisWyniku(const WynikPortu &w) const;

private:
    QString liniaNaZywo(const WynikPortu &w) const;
    QString liniaWyniku(const WynikPortu &w) const;
    void wypiszWyjscie(const WynikPortu &w, const QByteArray &linie);

    const QString komenda;
    const bool wJson;
    const bool naZywo;
    QTextStream &out;
    QTextStream &err;
    const QVector<WynikPortu> &wyniki;
    QVector<int> wypisane; // bytes of each port's output already written
    int narysowane = 0;    // live lines on the screen
    bool zmienione = false;
};
