#pragma once

#include "cabspolecenie.h"

#include <QObject>

// "CONFIG": the transmitter application's whole configuration in one reply.
class CdawajKonfig : public QObject, public CAbsPolecenie
{
    Q_OBJECT

public:
    explicit CdawajKonfig(QObject *parent = nullptr);

    // 45 values: five (telephone, AKT, IO) triples, ILE, OKNO, PIN, JEZYK,
    // HASLO, then the 25 input-text tokens I11 … I55.
    QStringList rozbierzOdpowiedz() override;
    QVector<WynikPolecenia> dawajWyniki(const QStringList &lista) override;
};
