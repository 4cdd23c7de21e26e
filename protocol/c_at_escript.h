#pragma once

#include "cabspolecenie.h"

#include <QObject>

// AT#ESCRIPT: name the script the modem starts by itself, or ask which one is named.
class C_AT_ESCRIPT : public QObject, public CAbsPolecenie
{
    Q_OBJECT

public:
    // `pytaj` nonzero asks ("AT#ESCRIPT?") and ignores the name; zero sets the
    // name, sent exactly as given (a caller wanting quotes passes them).
    C_AT_ESCRIPT(const QString &nazwa, int pytaj, QObject *parent = nullptr);

    int pytaj;

    QStringList rozbierzOdpowiedz() override;
    QVector<WynikPolecenia> dawajWyniki(const QStringList &lista) override;
};
