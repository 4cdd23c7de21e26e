#pragma once

#include "cabspolecenie.h"

#include <QObject>

// ESC written at the modem's "> " prompt: the message is dropped and the
// modem takes commands again. The worker writes it by itself whenever it
// leaves a prompt unanswered; it is never delivered and never counted.
class C_PorzucZachete : public QObject, public CAbsPolecenie
{
    Q_OBJECT
public:
    explicit C_PorzucZachete(QObject *parent = nullptr);

    QStringList rozbierzOdpowiedz() override;
    QVector<WynikPolecenia> dawajWyniki(const QStringList &lista) override;
};
