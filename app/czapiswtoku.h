#pragma once

#include "cabspolecenie.h"
#include "rozstrzygniecie.h"

#include <QObject>
#include <QString>
#include <QVector>

// The writes to the transmitter that are still running (a recipient, the
// limit, a profile's differences), counted by command: how many were sent,
// how many the transmitter confirmed and how each of the others ended. Asked
// before the program quits, so that a write is never cut without the user
// knowing, and then for what was and was not written.
class CZapisWToku : public QObject
{
    Q_OBJECT
public:
    explicit CZapisWToku(QObject *parent = nullptr);

    // Counts these commands in until each one is settled.
    void sledz(const QVector<PolecenieWsk> &polecenia);

    bool trwa() const { return rozstrzygniete < wszystkie; }
    int ileWszystkich() const { return wszystkie; }
    int ilePotwierdzonych() const { return ile[RPotwierdzone]; }

    // The question before quitting: how far the write got.
    QString pytanie() const;
    // What the cut write left: confirmed, refused, unanswered, not sent.
    QString podsumowanie() const;

private:
    void rozstrzygnieto(Rozstrzygniecie jak);

    int wszystkie = 0;
    int rozstrzygniete = 0;
    int ile[4] = {0, 0, 0, 0};
};
