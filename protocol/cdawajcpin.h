#pragma once

#include "cabspolecenie.h"

#include <QObject>

// SIM card state and PIN: asks for the state ("AT+CPIN?"), hands the PIN to
// the transmitter application ("PIN:...;") or unblocks the card with the PUK
// ("AT+CPIN=PUK,PIN"), depending on which texts are given.
class CDawajCPIN : public QObject, public CAbsPolecenie
{
    Q_OBJECT
public:
    CDawajCPIN(const QString &pin, const QString &puk, bool _reczne, QObject *parent = nullptr);

    QStringList rozbierzOdpowiedz() override;
    QVector<WynikPolecenia> dawajWyniki(const QStringList &lista) override;

    // True when the user typed the PIN or PUK: the results then leave the
    // connection sequence alone.
    bool reczne = false;
};
