#pragma once

#include "cabspolecenie.h"

#include <QObject>

// "KODY": the event filters of all five recipients.
class CDawajKodyZdarzen : public QObject, public CAbsPolecenie
{
    Q_OBJECT

public:
    explicit CDawajKodyZdarzen(QObject *parent = nullptr);

    // Five 17-character "0"/"1" texts in Zdarzenie order, recipient 1 first.
    QStringList rozbierzOdpowiedz() override;
    QVector<WynikPolecenia> dawajWyniki(const QStringList &lista) override;
};
