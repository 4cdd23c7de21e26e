#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QTimer>

class CLacze;

// The device's outgoing side of the line: pieces of replies waiting for their
// moment, written in order, optionally a few bytes at a time (--chunk) and
// paced at a wire speed (--wire-baud: ten bits per byte, as 8N1 takes).
class CNadawanie : public QObject
{
    Q_OBJECT
public:
    explicit CNadawanie(QObject *parent = nullptr);

    void ustawLacze(CLacze *l) { lacze = l; }
    void ustawPorcje(int bajtow, int przerwaMs);
    void ustawPredkosc(int baud) { predkosc = baud; }

    // Milliseconds since the start, the clock of every deadline.
    qint64 teraz() const { return zegar.elapsed(); }
    // When the last queued piece is due (now, when nothing waits).
    qint64 koniecKolejki() const;
    // Queues `bajty` to go out not before `termin`; false when they were
    // dropped because nobody reads what was sent before.
    bool dodaj(const QByteArray &bajty, qint64 termin);
    void wyczysc();
    bool pusta() const { return kolejka.isEmpty(); }

private:
    void pompuj();

    struct DoWyslania {
        QByteArray bajty;
        qint64 termin; // ms of `zegar`, not before
    };

    CLacze *lacze = nullptr;
    int porcja = 0;
    int przerwaPorcjiMs = 2;
    int predkosc = 0;
    qint64 liniaWolnaOdNs = 0; // when the wire has sent the last byte written
    QTimer zegarPompy;
    QList<DoWyslania> kolejka;
    qint64 bajtowWKolejce = 0;
    QElapsedTimer zegar;
};
