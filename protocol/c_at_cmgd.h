#pragma once

#include "cabspolecenie.h"

#include <QObject>

// AT+CMGD: delete one stored message, or all of them.
class C_AT_CMGD : public QObject, public CAbsPolecenie
{
    Q_OBJECT

public:
    // `wszystkie` sends ",4" (delete all; the index then does not matter), else ",0".
    C_AT_CMGD(int indeks, bool wszystkie, QObject *parent = nullptr);

    // [matched text, "1"] or ["ERROR"].
    QStringList rozbierzOdpowiedz() override;
    QVector<WynikPolecenia> dawajWyniki(const QStringList &lista) override;
};
