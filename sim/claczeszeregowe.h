#pragma once

#include "clacze.h"

#include <QSerialPort>

// A real serial port (a USB adapter wired to the tool's port, for example).
class CLaczeSzeregowe : public CLacze
{
    Q_OBJECT
public:
    explicit CLaczeSzeregowe(QObject *parent = nullptr);

    bool otworz(const QString &nazwa, int predkosc, QString *blad);
    QString sciezka() const override { return port.portName(); }
    bool polaczone() const override { return port.isOpen(); }
    qint64 zapisz(const QByteArray &bajty) override;
    void zamknij() override;

private:
    void bladPortu(QSerialPort::SerialPortError blad);

    QSerialPort port;
};
