#pragma once

#include "opcjewidoku.h"
#include "wpisruchu.h"

#include <QString>

// Turns the traffic window's entries into the text it shows, one entry after
// another, for the chosen views. It remembers where the previous entry left
// off (at the start of a line or not, a carriage return still waiting for its
// line feed), so it is fed every entry of the window in order and started
// afresh with the window's text.
class CFormaterRuchu
{
public:
    explicit CFormaterRuchu(const OpcjeWidoku &opcje = OpcjeWidoku());

    const OpcjeWidoku &opcje() const { return o; }
    // For an empty window.
    void zacznijOdNowa();

    // The text the entry adds to the window; line breaks are '\n'. With no
    // view switched on this is the running transcript the window always
    // showed: received text loses its line feeds, a CR LF pair inside one
    // entry is one line break, a waiting time heads a paragraph of its own.
    // The hexadecimal view shows a sent or received entry's own bytes, and
    // starts a line where the direction changes.
    QString sformatuj(const WpisRuchu &wpis);
    // A line of the window's own (a note, not traffic), with its line break.
    QString wiersz(const QString &tekst);

    // How many lines an entry takes in the plain view, at least 1; the
    // window's line limit counts these.
    static int liczbaLinii(const WpisRuchu &wpis);

private:
    enum Tryb { Zwykly, Sterujace, Hex };
    void dopisz(QString &wynik, const QString &tekst, Tryb tryb, const QDateTime &czas, bool ostatni);
    // bajty: a hexadecimal group, set apart from the one before it on its line.
    void znak(QString &wynik, const QString &widoczny, const QDateTime &czas, bool bajty = false);
    void koniecLinii(QString &wynik);

    OpcjeWidoku o;
    bool pusto = true;         // nothing shown yet
    bool poczatekLinii = true; // the next character starts a line
    bool zaleglyCR = false;    // a CR ended the previous entry; its LF may open this one
    RodzajWpisu poprzedni = RWUwaga;
};
