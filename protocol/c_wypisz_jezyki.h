#pragma once

#include "cabspolecenie.h"

#include <QObject>

// "JEZYKI": how many languages the transmitter has for its automatic SMS
// messages; the reply's line "EOF<n>" carries the count.
class C_Wypisz_Jezyki : public QObject, public CAbsPolecenie
{
    Q_OBJECT

public:
    explicit C_Wypisz_Jezyki(QObject *parent = nullptr);

    // [matched text, whole reply] on a match, else [whole reply]; never empty.
    QStringList rozbierzOdpowiedz() override;
    QVector<WynikPolecenia> dawajWyniki(const QStringList &lista) override;
};
