#pragma once

#include "cabspolecenie.h"

#include <QObject>

// AT#EXECSCR: start the script the modem has named.
class C_AT_EXECSCR : public QObject, public CAbsPolecenie
{
    Q_OBJECT

public:
    explicit C_AT_EXECSCR(QObject *parent = nullptr);

    QStringList rozbierzOdpowiedz() override;
    QVector<WynikPolecenia> dawajWyniki(const QStringList &lista) override;
};
