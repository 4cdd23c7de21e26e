#pragma once

#include "cabspolecenie.h"

#include <QObject>

// "AT+CGSN\r": the modem's serial number (its IMEI, 15 digits), which names
// the transmitter in the site register. Asked once per connection after a
// configuration read, never in the connection sequence. A modem that refuses
// it, stays silent or gives no 15-digit number is still delivered: the result
// then carries an empty number.
class CDawajNumerSeryjny : public QObject, public CAbsPolecenie
{
    Q_OBJECT
public:
    explicit CDawajNumerSeryjny(QObject *parent = nullptr);

    QStringList rozbierzOdpowiedz() override;
    QVector<WynikPolecenia> dawajWyniki(const QStringList &lista) override;

    // The result code of the one item: the number, or empty when there is none.

    // The 15-digit number standing on a line of its own in `odpowiedz`
    // ("+CGSN: " before it is allowed), or an empty string.
    static QString numerZOdpowiedzi(const QString &odpowiedz);
};
