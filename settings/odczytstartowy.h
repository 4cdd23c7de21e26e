#pragma once

#include "danekonfiguracji.h"

#include <QPoint>
#include <QRect>
#include <QStringList>

class QSettings;

// Where the windows go after a normal start.
struct DomyslneUlozenie {
    QPoint movMAIN;
    QPoint movLOG;
    QPoint movUST;
    QRect frameMAIN;
    QRect frameLOG;
};

// The start-up read of the settings file. A start with an argument is the
// restart after a language switch: it brings back the configuration the user
// was editing. A normal start begins with the record's defaults and puts the
// windows back to their default places, whatever the file says.
class OdczytStartowy
{
public:
    // argumenty as QCoreApplication::arguments() gives them (program first).
    static bool czyPrzywrocicDane(const QStringList &argumenty) { return argumenty.size() > 1; }

    // ekran: the primary screen; pulpit: the desktop the screen belongs to;
    // okno and ramka: the main window's geometry and frame geometry now.
    static DomyslneUlozenie policzUlozenie(const QRect &ekran, const QRect &pulpit, const QRect &okno,
                                           const QRect &ramka);
    // Writes the placements under "mainokno/", the port dialog closed and the
    // traffic window flagged open.
    static void zapiszUlozenie(QSettings &ustawienia, const DomyslneUlozenie &ulozenie);

    // The whole read: the record (its scrambling key from the settings), and
    // either the stored "dane/" or the default placements, then sync().
    static DaneKonfiguracji wykonaj(QSettings &ustawienia, const QStringList &argumenty, const QRect &ekran,
                                    const QRect &pulpit, const QRect &okno, const QRect &ramka);
};
