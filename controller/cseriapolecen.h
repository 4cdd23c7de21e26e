#pragma once

#include "cabspolecenie.h"
#include "rozstrzygniecie.h"

#include <QObject>
#include <QString>
#include <QVector>

class CGdaka;

// One named batch of commands (a recipient's 23 writes) run through the
// worker and settled as a whole: it counts what the device confirmed, refused
// or left unanswered and what was never sent, and ends with one status-log
// line, so a batch cut short by a lost port or a lost reply is never reported
// as done. One object per batch; it can be deleted once it has ended.
class CSeriaPolecen : public QObject
{
    Q_OBJECT
public:
    explicit CSeriaPolecen(CGdaka *gdaka, QObject *parent = nullptr);

    // Submits the commands in order. `nazwa` completes "Zapis %1" in the
    // outcome line ("adresata 2"). Call once; an empty batch ends at once.
    void uruchom(const QString &nazwa, const QVector<PolecenieWsk> &polecenia);

    bool trwa() const { return czekajace > 0; }
    int wszystkie() const { return liczba; }
    int potwierdzone() const { return ile[RPotwierdzone]; }
    int odrzucone() const { return ile[ROdrzucone]; }
    int bezOdpowiedzi() const { return ile[RBezOdpowiedzi]; }
    int niewyslane() const { return ile[RNiewyslane]; }

signals:
    // After each settled command.
    void postep(int potwierdzone, int wszystkie);
    // A command the device confirmed, by its 0-based place in the batch.
    void potwierdzono(int pozycja);
    // Once, after the last command was settled and after every line that
    // settling it wrote: `komplet` when all were confirmed.
    void zakonczono(QString linia, bool komplet);

private:
    void rozstrzygnieto(int pozycja, Rozstrzygniecie jak);
    void zakoncz();

    CGdaka *gdaka;
    QString nazwa;
    int czekajace = 0;
    int liczba = 0;
    int ile[4] = {0, 0, 0, 0};
    bool zakonczona = false;
};
