#pragma once

#include "cabspolecenie.h"

#include <QObject>

// "JEZYK:%1;": choose the language of the transmitter's automatic SMS messages.
class C_Zmien_Jezyk_SMS : public QObject, public CAbsPolecenie
{
    Q_OBJECT

public:
    explicit C_Zmien_Jezyk_SMS(int indeks, QObject *parent = nullptr);

    QStringList rozbierzOdpowiedz() override;
    QVector<WynikPolecenia> dawajWyniki(const QStringList &lista) override;
};
