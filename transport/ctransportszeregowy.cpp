#include "ctransportszeregowy.h"

#include "powodbleduportu.h"

CTransportSzeregowy::CTransportSzeregowy(QObject *parent) : CTransport(parent), port(this)
{
    connect(&port, &QSerialPort::readyRead, this, &CTransport::gotoweDoCzytania);
    connect(&port, &QSerialPort::errorOccurred, this, &CTransportSzeregowy::bladPortu);
}

bool CTransportSzeregowy::otworz(const RSInit &init)
{
    port.setPortName(init.nazwaPortu);
    port.setBaudRate(init.baudRate, QSerialPort::AllDirections);
    port.setDataBits(static_cast<QSerialPort::DataBits>(init.bityDanych));
    port.setParity(static_cast<QSerialPort::Parity>(init.parzystosc));
    port.setStopBits(static_cast<QSerialPort::StopBits>(init.bityStopu));
    port.setFlowControl(static_cast<QSerialPort::FlowControl>(init.kontrolaPrzeplywu));
    if (!port.open(QIODevice::ReadWrite)) {
        bladOtwarcia = port.errorString();
        kodBleduOtwarcia = port.error();
        return false;
    }
    bladOtwarcia.clear();
    kodBleduOtwarcia = QSerialPort::NoError;
    padl = false;
    return true;
}

void CTransportSzeregowy::zamknij()
{
    // Bytes written just before closing (a farewell written without waiting)
    // are still in the port's buffer: push them out first, unless the port
    // has already failed.
    if (czyDziala() && port.bytesToWrite() > 0)
        port.flush();
    port.close();
}

bool CTransportSzeregowy::zapisz(const QByteArray &dane)
{
    return port.write(dane) > 0;
}

QString CTransportSzeregowy::powodBledu() const
{
    return powodBleduPortu(kodBleduOtwarcia, bladOtwarcia);
}

RodzajBleduPortu CTransportSzeregowy::rodzajBledu() const
{
    return rodzajBleduPortu(kodBleduOtwarcia, bladOtwarcia);
}

void CTransportSzeregowy::bladPortu(QSerialPort::SerialPortError blad)
{
    if (blad != QSerialPort::ReadError && blad != QSerialPort::ResourceError)
        return;
    // A hung-up pseudo-terminal reports ReadError in a tight loop until the
    // port is closed: report it once per opening.
    if (padl || !port.isOpen())
        return;
    padl = true;
    emit utracono(powodUtratyPortu(blad, port.errorString()));
}
