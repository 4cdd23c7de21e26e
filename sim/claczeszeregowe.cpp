/*
 * Drives a real serial port through QSerialPort as the device's line. Opening sets the given speed
 * with 8N1 and no flow control, and reports the line connected at once. Incoming bytes are passed
 * on as they arrive, and a resource or read error closes the port, which reports the disconnect.
 */
#include "claczeszeregowe.h"

CLaczeSzeregowe::CLaczeSzeregowe(QObject *parent) : CLacze(parent)
{
    // readAll takes everything buffered, so one signal may carry several requests or only part of
    // one.
    connect(&port, &QSerialPort::readyRead, this, [this] { emit odebrano(port.readAll()); });
    connect(&port, &QSerialPort::errorOccurred, this, &CLaczeSzeregowe::bladPortu);
}

bool CLaczeSzeregowe::otworz(const QString &nazwa, int predkosc, QString *blad)
{
    port.setPortName(nazwa);
    if (!port.open(QIODevice::ReadWrite)) {
        *blad = QStringLiteral("cannot open %1: %2").arg(nazwa, port.errorString());
        return false;
    }
    if (!port.setBaudRate(predkosc) || !port.setDataBits(QSerialPort::Data8) ||
        !port.setParity(QSerialPort::NoParity) || !port.setStopBits(QSerialPort::OneStop) ||
        !port.setFlowControl(QSerialPort::NoFlowControl)) {
        *blad =
            QStringLiteral("cannot set %1 to %2 8N1: %3").arg(nazwa).arg(predkosc).arg(port.errorString());
        port.close();
        return false;
    }
    emit polaczono();
    return true;
}

qint64 CLaczeSzeregowe::zapisz(const QByteArray &bajty)
{
    if (!port.isOpen())
        return -1;
    return port.write(bajty);
}

void CLaczeSzeregowe::zamknij()
{
    // Checked first, so a port that an error already closed does not report a second disconnect.
    if (!port.isOpen())
        return;
    port.close();
    emit rozlaczono();
}

void CLaczeSzeregowe::bladPortu(QSerialPort::SerialPortError blad)
{
    // A device that went away keeps reporting errors until it is closed.
    if (blad == QSerialPort::ResourceError || blad == QSerialPort::ReadError)
        zamknij();
}
