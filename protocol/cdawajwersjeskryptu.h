#pragma once

#include "cabspolecenie.h"

#include <QObject>

// "WERSJA;": the transmitter application's version. `trybWyniku` 33 is the
// connection sequence's read, 49 the "Inne" panel's button.
class CDawajWersjeSkryptu : public QObject, public CAbsPolecenie
{
    Q_OBJECT

public:
    explicit CDawajWersjeSkryptu(int trybWyniku, QObject *parent = nullptr);

    int trybWyniku;

    QStringList rozbierzOdpowiedz() override;
    QVector<WynikPolecenia> dawajWyniki(const QStringList &lista) override;
};
