#pragma once

#include "cabspolecenie.h"

#include <QObject>

// "WYLACZ": ask the running transmitter application to stop.
class C_WYLACZ : public QObject, public CAbsPolecenie
{
    Q_OBJECT

public:
    explicit C_WYLACZ(QObject *parent = nullptr);

    QStringList rozbierzOdpowiedz() override;
    QVector<WynikPolecenia> dawajWyniki(const QStringList &lista) override;
};
