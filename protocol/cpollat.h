#pragma once

#include "cabspolecenie.h"

#include <QObject>

// "AT\r": does the modem answer at all. The first step of every connection.
class CPollAT : public QObject, public CAbsPolecenie
{
    Q_OBJECT
public:
    explicit CPollAT(QObject *parent = nullptr);

    QStringList rozbierzOdpowiedz() override;
    QVector<WynikPolecenia> dawajWyniki(const QStringList &lista) override;
};
