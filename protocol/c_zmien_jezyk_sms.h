#pragma once

#include "cabspolecenie.h"

#include <QObject>

// "JEZYK:%1;": choose the language of the transmitter's automatic SMS messages.
class C_Zmien_Jezyk_SMS : public QObject, public CAbsPolecenie
{
    Q_OBJECT

public:
    explicit C_Zmien_Jezyk_SMS(int indeks, QObject *parent = nullptr);

    // The name of the language with this number, in that language itself,
    // whatever the tool's language; "Unsupported" for numbers without one.
    static QString nazwaJezyka(int indeks);

    QStringList rozbierzOdpowiedz() override;
    QVector<WynikPolecenia> dawajWyniki(const QStringList &lista) override;
};
