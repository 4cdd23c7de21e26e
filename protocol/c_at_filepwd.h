#pragma once

#include "cabspolecenie.h"

#include <QObject>

// AT#FILEPWD: hand the modem's system password over, in one of its two forms.
class C_AT_FILEPWD : public QObject, public CAbsPolecenie
{
    Q_OBJECT

public:
    // true: AT#FILEPWD=1,"<haslo>"; false: AT#FILEPWD=2,"<haslo>","".
    C_AT_FILEPWD(bool flaga, const QString &haslo, QObject *parent = nullptr);

    QStringList rozbierzOdpowiedz() override;
    QVector<WynikPolecenia> dawajWyniki(const QStringList &lista) override;
};
