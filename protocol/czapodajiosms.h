#pragma once

#include "cabspolecenie.h"

#include <QObject>

// "I%1%2" 0x1C text 0x1E: the SMS text one input sends to one recipient.
class CZapodajIOSMS : public QObject, public CAbsPolecenie
{
    Q_OBJECT

public:
    // `adresat` and `wejscie` 1..5. The wire names the input first: I<wejscie><adresat>.
    CZapodajIOSMS(int adresat, int wejscie, const QString &tekst, QObject *parent = nullptr);

    QStringList rozbierzOdpowiedz() override;
    QVector<WynikPolecenia> dawajWyniki(const QStringList &lista) override;
};
