#pragma once

#include "cabspolecenie.h"

#include <QObject>

// "WERSJA;": the transmitter application's version. `trybWyniku` KRWersja is
// the connection sequence's read, KRWersjaNaZadanie the "Inne" panel's button.
class CDawajWersjeSkryptu : public QObject, public CAbsPolecenie
{
    Q_OBJECT

public:
    explicit CDawajWersjeSkryptu(KodWyniku trybWyniku, QObject *parent = nullptr);

    KodWyniku trybWyniku;

    QStringList rozbierzOdpowiedz() override;
    QVector<WynikPolecenia> dawajWyniki(const QStringList &lista) override;
};
