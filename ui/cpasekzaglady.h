#pragma once

#include <QProgressBar>
#include <QString>
#include <QTimer>

// Counts one batch of exchanges with the device: whoever starts work
// announces how many commands it submits, the worker reports each one done.
// Shows "done/announced", turns red after a failure, and empties itself one
// second after the last one; announcements during that second start the next batch.
class CPasekZaglady : public QProgressBar
{
    Q_OBJECT
public:
    explicit CPasekZaglady(QWidget *parent = nullptr);

    QTimer tajmer;
    int pozostale = 0; // announced, not yet reported done
    int odlozone = 0;  // announced during the pause after a batch
    int suma = 1;      // one more than announced in this batch

    static const QString kStylBledu;

public slots:
    void pasekIdle();
    void dopodajTransakcji(int ile);
    void dekrementuj(bool czy);
    void tajmaut();

private:
    void pokazLicznik(int zrobione);
};
