#pragma once

#include "cabspolecenie.h"

#include <QObject>

// "HASLO:%1,%2;": change the access password from the old to the new one.
class C_ZmienHaslo : public QObject, public CAbsPolecenie
{
    Q_OBJECT

public:
    C_ZmienHaslo(const QString &stare, const QString &nowe, QObject *parent = nullptr);

    QStringList rozbierzOdpowiedz() override;
    QVector<WynikPolecenia> dawajWyniki(const QStringList &lista) override;
};
