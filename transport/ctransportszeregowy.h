/*
 * Wraps one QSerialPort: otworz casts the worker's setting numbers straight to QSerialPort's
 * enums, and keeps the failure text and code so powodBledu and rodzajBledu can describe it.
 * czyOtwarty only asks whether the port is open; czyDziala also needs the port's error to be
 * NoError.
 */
#pragma once

#include "ctransport.h"

#include <QSerialPort>

// A local serial port (USB adapter, built-in port, pseudo-terminal).
class CTransportSzeregowy : public CTransport
{
    Q_OBJECT
public:
    explicit CTransportSzeregowy(QObject *parent = nullptr);

    bool otworz(const RSInit &init) override;
    void zamknij() override;
    bool czyOtwarty() const override { return port.isOpen(); }
    bool czyDziala() const override { return port.isOpen() && port.error() == QSerialPort::NoError; }
    bool zapisz(const QByteArray &dane) override;
    QByteArray czytajWszystko() override { return port.readAll(); }
    void wyczyscWejscie() override { port.clear(QSerialPort::Input); }
    QString powodBledu() const override;
    RodzajBleduPortu rodzajBledu() const override;

    QString ostatniBladOtwarcia() const { return bladOtwarcia; }
    QSerialPort::SerialPortError ostatniKodBleduOtwarcia() const { return kodBleduOtwarcia; }

private:
    void bladPortu(QSerialPort::SerialPortError blad);

    QSerialPort port;
    bool padl = false;
    QString bladOtwarcia;
    QSerialPort::SerialPortError kodBleduOtwarcia = QSerialPort::NoError;
};
