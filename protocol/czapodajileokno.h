#pragma once

#include "cabspolecenie.h"

#include <QObject>

// "ILE:%1,OKNO:%2;": how many SMS messages the transmitter may send per time window.
class CZapodajIleOkno : public QObject, public CAbsPolecenie
{
    Q_OBJECT

public:
    CZapodajIleOkno(int ile, int okno, QObject *parent = nullptr);

    QStringList rozbierzOdpowiedz() override;
    QVector<WynikPolecenia> dawajWyniki(const QStringList &lista) override;
};
