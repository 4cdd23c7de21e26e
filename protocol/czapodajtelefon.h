#pragma once

#include "cabspolecenie.h"

#include <QObject>

// "TEL%1:+%2,AKT:%3,IO:%4;": one recipient's telephone, activity and input flags.
class CZapodajTelefon : public QObject, public CAbsPolecenie
{
    Q_OBJECT

public:
    // `adresat` 1..5; `tel` digits without "+"; `io` five "0"/"1" characters, input 1 first.
    CZapodajTelefon(int adresat, const QString &tel, bool aktywny, const QString &io,
                    QObject *parent = nullptr);

    QStringList rozbierzOdpowiedz() override;
    QVector<WynikPolecenia> dawajWyniki(const QStringList &lista) override;
};
