/*
 * Declares the AT#LSCRIPT command object, whose parse and result steps override the CAbsPolecenie
 * interface like every other command here.
 */
#pragma once

#include "cabspolecenie.h"

#include <QObject>

// AT#LSCRIPT: list the modem's script files.
class C_AT_LSCRIPT : public QObject, public CAbsPolecenie
{
    Q_OBJECT

public:
    explicit C_AT_LSCRIPT(QObject *parent = nullptr);

    QStringList rozbierzOdpowiedz() override;
    QVector<WynikPolecenia> dawajWyniki(const QStringList &lista) override;
};
