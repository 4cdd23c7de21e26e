#pragma once

#include "cabspolecenie.h"

#include <QObject>

// AT#DSCRIPT: delete one script file from the modem.
class C_AT_DSCRIPT : public QObject, public CAbsPolecenie
{
    Q_OBJECT

public:
    // The file name is sent inside double quotes.
    explicit C_AT_DSCRIPT(const QString &plik, QObject *parent = nullptr);

    // Verdict pair: ["DSCRIPT OK", "1"] or ["DSCRIPT ERROR", "0"].
    QStringList rozbierzOdpowiedz() override;
    QVector<WynikPolecenia> dawajWyniki(const QStringList &lista) override;
};
