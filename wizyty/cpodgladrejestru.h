#pragma once

#include "adresrejestru.h"
#include "dryfkonfiguracji.h"
#include "rejestratorwizyt.h" // DryfKonfiguracji as a meta-type

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

class WatekRejestru;

// The lookups a connection needs from the site register (the site a serial
// number belongs to, the site names for suggestions, the drift of a read),
// made on a thread of its own: the window's serial worker shares the main
// thread, and a register far away (or gone) must never hold it up. Each
// question is answered with one signal, in the order asked.
class CPodgladRejestru : public QObject
{
    Q_OBJECT
public:
    // `watek` is the register's thread, shared (not owned; it outlives the
    // questions asked here).
    explicit CPodgladRejestru(WatekRejestru *watek, QObject *parent = nullptr);

    // `numer` empty: the site names alone. `konfiguracja` empty: no drift.
    void zapytaj(const QString &numer, const QByteArray &konfiguracja);

signals:
    void odpowiedziano(const QString &numer, const QString &obiekt, const QStringList &nazwy,
                       const DryfKonfiguracji &dryf);
    void blad(const QString &tekst);
    // The register opened read-only (a file or folder that cannot be
    // written, a newer schema): visits are not stored, with the reason.
    void tylkoDoOdczytu(const QString &uwaga);

private:
    WatekRejestru *watek;
};
