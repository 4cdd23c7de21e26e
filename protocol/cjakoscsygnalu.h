#pragma once

#include "cabspolecenie.h"

#include <QObject>

// "AT+CSQ\r": the modem's received signal strength, polled every few seconds
// while connected. It does not prolong configuration access.
class CjakoscSygnalu : public QObject, public CAbsPolecenie
{
    Q_OBJECT
public:
    explicit CjakoscSygnalu(QObject *parent = nullptr);

    QStringList rozbierzOdpowiedz() override;
    QVector<WynikPolecenia> dawajWyniki(const QStringList &lista) override;
};
