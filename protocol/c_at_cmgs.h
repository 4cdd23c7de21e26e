#pragma once

#include "cabspolecenie.h"

#include <QObject>

// AT+CMGS: send one SMS in two phases, each its own command. Phase 1 names
// the number and waits for the modem's prompt; phase 2 writes the text and Ctrl-Z.
class C_AT_CMGS : public QObject, public CAbsPolecenie
{
    Q_OBJECT

public:
    // `faza` 1 or 2; any value other than 1 is the second phase.
    C_AT_CMGS(const QString &tel, const QString &tresc, int faza, QObject *parent = nullptr);

    int faza;

    // The number as the modem gets it: every space and "+" removed.
    static QString numerDoWyslania(const QString &tel);

    // Verdict pair.
    QStringList rozbierzOdpowiedz() override;
    QVector<WynikPolecenia> dawajWyniki(const QStringList &lista) override;
};
