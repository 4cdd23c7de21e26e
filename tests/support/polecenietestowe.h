#pragma once

#include "cabspolecenie.h"

#include <QObject>

// A command with only the fields the worker looks at: the bytes, the time
// limit and the two patterns, written from the wire contract rather than
// taken from the protocol classes. Its one result item carries the reply.
class PolecenieTestowe : public QObject, public CAbsPolecenie
{
public:
    explicit PolecenieTestowe(const QByteArray &_rozkaz, int _czas = 5000,
                              const QString &akceptacja = QStringLiteral("\r\nOK\r\n"),
                              const QString &odmowa = QStringLiteral("ERROR"), QObject *parent = nullptr)
        : QObject(parent)
    {
        rozkaz = _rozkaz;
        czasOczekiwania = _czas;
        kluczAkceptacji = akceptacja;
        kluczBledu = odmowa;
    }
    QStringList rozbierzOdpowiedz() override { return {odpowiedz}; }
    QVector<WynikPolecenia> dawajWyniki(const QStringList &lista) override
    {
        return {WynikPolecenia(lista.value(0), KRBrak, kBezKomunikatu)};
    }
};
