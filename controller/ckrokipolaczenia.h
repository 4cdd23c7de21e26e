#pragma once

#include "cabspolecenie.h"
#include "rodzajbleduportu.h"
#include "rsinit.h"

#include <QObject>
#include <QPointer>
#include <QString>

class CGdaka;
class COvermind;

// The connection steps the controller asks for but cannot take itself:
// opening the port when it emits laczGdake, and the access-password command
// that enters configuration mode when it emits zapodajOdblokowanie. The window
// and the command-line tool both take them here, so a connection runs the
// same way with or without a screen.
class CKrokiPolaczenia : public QObject
{
    Q_OBJECT
public:
    CKrokiPolaczenia(CGdaka *gdaka, COvermind *overmind, QObject *parent = nullptr);

    // Opens the port. On success portOtwarty comes first, then the controller
    // goes on with "AT"; otherwise the controller goes idle with a text that
    // follows the failure's kind (tekstPorazki where the port is probably in
    // use) and the status log gets the reason (with the serial-group hint
    // where it applies). A network port opens on the event loop: true then
    // means under way, and the outcome follows later the same way; the
    // controller stays in its opening state meanwhile, and leaving it
    // (disconnect) calls the opening off. logujSukces: the status log also
    // says "Port otwarty..." once it is open.
    bool otworzPort(const RSInit &init, const QString &tekstPorazki, bool logujSukces = false);

    // The command that enters (wejscie) or leaves configuration mode with
    // `haslo`; trybWyniku as C_DOST_Haslo takes it. Null when the password
    // would break its frame: the status log then says why and nothing is sent.
    // Sent while the controller waits for access, its refusal is delivered.
    PolecenieWsk polecenieHasla(bool wejscie, const QString &haslo, int trybWyniku);

signals:
    void portOtwarty(RSInit init);
    void cpnijWDobryLog(QString str);

private:
    void zakonczonoOtwieranie(RSStanPortu stan);
    bool wynikOtwarcia(RSStanPortu stan);
    QString tekstStanu(RodzajBleduPortu rodzaj) const;

    QPointer<CGdaka> gdaka;
    RSInit otwierany;
    QString tekstPorazki;
    bool logujSukces = false;
    bool wchodziDoOtwierania = false;
    QPointer<COvermind> overmind;
};
