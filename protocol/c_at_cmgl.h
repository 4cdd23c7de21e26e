#pragma once

#include "cabspolecenie.h"

#include <QObject>

// AT+CMGL="ALL": list every message in the SIM's store.
class C_AT_CMGL : public QObject, public CAbsPolecenie
{
    Q_OBJECT

public:
    explicit C_AT_CMGL(QObject *parent = nullptr);

    // Three values per listed entry: its index, "+CMGL: " with the whole entry,
    // and "1"; an entry of another shape gives "0", "0", "0".
    QStringList rozbierzOdpowiedz() override;
    // One code-44 record per entry (each field followed by 0x15), then code 48.
    QVector<WynikPolecenia> dawajWyniki(const QStringList &lista) override;
};
