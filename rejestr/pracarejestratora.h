#pragma once

#include "adresrejestru.h"
#include "dryfkonfiguracji.h"
#include "raportwizyty.h"
#include "rodzajbledurejestru.h"
#include "wizyta.h"
#include "zapiswizyty.h"

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QVector>

#include <memory>

class QTimer;
class Rejestr;

// The recorder's work, on the recorder's thread: it owns the register's
// connection and every visit not yet stored. A visit (or a write or report
// added to it) that the register refused for any reason stays here, in
// order, and is tried again later and before anything newer, so nothing is
// dropped and a visit's writes never land before the visit itself. It talks
// to its owner by signals alone, so it may outlive an owner that stopped
// waiting for a register that hangs.
class PracaRejestratora : public QObject
{
    Q_OBJECT
public:
    explicit PracaRejestratora(const AdresRejestru &adres);
    ~PracaRejestratora() override;

    // What is still not stored, and why (safe from any thread).
    struct Zaleglosci {
        int wizyty = 0; // visits with anything not yet stored
        QString blad;
        RodzajBleduRejestru rodzaj = RodzajBleduRejestru::Brak;
    };
    Zaleglosci zaleglosci() const;

    // How often what could not be stored is tried again.
    static constexpr int kPonowienieMs = 30000;

    void rozpocznij(quint64 token, const Wizyta &wizyta);
    void dopiszZapis(quint64 token, const ZapisWizyty &zapis);
    void dopiszRaport(quint64 token, const RaportWizyty &raport);
    // Tries again what is kept.
    void ponow();
    // A last try, then the connection is closed.
    void zakoncz();

signals:
    void sprawdzono(quint64 token, const DryfKonfiguracji &dryf);
    void zapisano(quint64 token, qint64 wizyta);
    void blad(const QString &tekst);

private:
    struct Oczekujace {
        quint64 token = 0;
        qint64 id = 0;                 // 0: the visit itself is not stored yet
        Wizyta wizyta;                 // with its writes and reports, while id is 0
        QVector<ZapisWizyty> zapisy;   // to add once id is known
        QVector<RaportWizyty> raporty; // likewise
    };
    bool gotowy();
    Oczekujace *oczekujace(quint64 token);
    bool zapiszJedno(Oczekujace &o);
    bool usunietaWizyta(Oczekujace &o);
    void zapiszKolejke();
    void zglos(bool udane);

    AdresRejestru adresRejestru;
    std::unique_ptr<Rejestr> rejestr;
    QVector<Oczekujace> kolejka;
    QHash<quint64, qint64> zapisane; // token -> the stored visit's id
    QTimer *ponowienie;
    bool zgloszono = false; // the current failure was said already
    QString bladRejestru;
    RodzajBleduRejestru rodzajBledu = RodzajBleduRejestru::Brak;
    mutable QMutex mutex; // guards stan
    Zaleglosci stan;
};
