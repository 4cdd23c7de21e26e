#pragma once

#include "cabspolecenie.h"

#include <QObject>

// "DOST:%1,%2;": enter (1) or leave (0) configuration mode with the access password.
class C_DOST_Haslo : public QObject, public CAbsPolecenie
{
    Q_OBJECT

public:
    // Callers pass the same value as `wejscie` and as `trybWyniku`.
    C_DOST_Haslo(bool wejscie, const QString &haslo, int trybWyniku, QObject *parent = nullptr);

    int trybWyniku; // nonzero: the entering results, zero: the leaving results

    QStringList rozbierzOdpowiedz() override;
    QVector<WynikPolecenia> dawajWyniki(const QStringList &lista) override;
};
