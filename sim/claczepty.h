#pragma once

#include "clacze.h"

#include <QTimer>

class QSocketNotifier;

// A new pseudo-terminal pair; the tool opens the slave end by its path. The
// master notices when the slave is opened and closed, so replies meant for a
// program that has gone are thrown away instead of waiting for the next one.
class CLaczePty : public CLacze
{
    Q_OBJECT
public:
    explicit CLaczePty(QObject *parent = nullptr);
    ~CLaczePty() override;

    bool otworz(QString *blad);
    QString sciezka() const override { return sciezkaSlave; }
    bool polaczone() const override { return jestPolaczenie; }
    qint64 zapisz(const QByteArray &bajty) override;
    void zamknij() override;

private:
    void czytaj();
    // Reads what is there; false when the slave has no opener left.
    bool czytajDostepne();
    void sprawdzPolaczenie();
    void rozlaczenie();

    int master = -1;
    QString sciezkaSlave;
    QSocketNotifier *powiadamiacz = nullptr;
    // While nobody holds the slave, reading the master fails at once; it is
    // watched by polling instead, so the loop never spins.
    QTimer sonda;
    bool jestPolaczenie = false;
};
