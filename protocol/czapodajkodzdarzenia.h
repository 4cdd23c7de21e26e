#pragma once

#include "cabspolecenie.h"

#include <QObject>
#include <QStringList>

// "TEL%1,%2,%3;": switch one event of one recipient's filter on or off.
class CZapodajKodZdarzenia : public QObject, public CAbsPolecenie
{
    Q_OBJECT

public:
    // `adresat` 1..5, `indeks` a Zdarzenie value 0..16.
    CZapodajKodZdarzenia(int adresat, int indeks, bool flaga, QObject *parent = nullptr);

    QString flaga;          // "1" or "0", as sent
    int indeksZdarzenia;    // the Zdarzenie written
    QString kodWyslany;     // its wire code, from listaKodow
    QStringList listaKodow; // the event codes in Zdarzenie order

    // [the code the transmitter reports, the flag it reports], or empty.
    QStringList rozbierzOdpowiedz() override;
    QVector<WynikPolecenia> dawajWyniki(const QStringList &lista) override;
};
