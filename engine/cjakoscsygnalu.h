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

    // The +CSQ rssi as a level in dBm: 0 is -113 or less, 31 is -51 or more,
    // 2 dB per step between; kNieznanyPoziom for 99 (not known) and anything
    // outside 0..31.
    static int poziomDbm(int rssi);
    static constexpr int kNieznanyPoziom = -999;
};
