#pragma once

#include "cabspolecenie.h"

#include <QObject>

// "CONFIG": the transmitter application's whole configuration in one reply.
class CdawajKonfig : public QObject, public CAbsPolecenie
{
    Q_OBJECT

public:
    explicit CdawajKonfig(QObject *parent = nullptr);

    // Where each value stands in rozbierzOdpowiedz's list, for every reader.
    static constexpr int kLiczbaWartosci = 45;
    static constexpr int kPozycjaIle = 15;
    static constexpr int kPozycjaOkna = 16;
    static constexpr int kPozycjaPinu = 17;
    static constexpr int kPozycjaJezyka = 18;
    static constexpr int kPozycjaHasla = 19;
    static constexpr int kPierwszyTekst = 20;

    // 45 values: five (telephone, AKT, IO) triples, ILE, OKNO, PIN, JEZYK,
    // HASLO, then the 25 input-text tokens I11 … I55.
    QStringList rozbierzOdpowiedz() override;
    QVector<WynikPolecenia> dawajWyniki(const QStringList &lista) override;
};
