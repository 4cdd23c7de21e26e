#pragma once

#include "dryfkonfiguracji.h"
#include "roznicapola.h"
#include "wizyta.h"
#include "zapiswizyty.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

#include <optional>

class DaneKonfiguracji;
class RejestratorWizyt;

// The visit of one connection, on its way to the register's recorder: the
// first configuration read of the connection makes it, the modem's serial
// number completes it, and it is handed to the recorder when the caller says
// (at once when the site is known, or once the user has named it). Writes and
// reports made before that travel inside it; those made after follow it,
// and so do those that arrive after the connection ended (a write cut by a
// lost port is settled after the end): until the next connection's read,
// they belong to the visit that ended. Nothing here waits for the database:
// the recorder works on its own thread.
class CWizytaPolaczenia : public QObject
{
    Q_OBJECT
public:
    // `rejestrator` may be null (no register): then nothing is recorded.
    explicit CWizytaPolaczenia(RejestratorWizyt *rejestrator, QObject *parent = nullptr);

    // Whether this connection has read its configuration already.
    bool odczytana() const { return jestOdczyt; }
    bool rozpoczeta() const { return token != 0; }
    const Wizyta &wizyta() const { return dane; }

    // The visit a connection's first read makes, as the window and vrm4-cli
    // both build it: `instalator` as set (empty: the system user's name),
    // `sygnal` the level in dBm when one was measured.
    static Wizyta nowa(const QString &obiekt, const QString &instalator, const QString &port,
                       const QString &wersjaAplikacji, const QString &stanSim, std::optional<int> sygnal,
                       const DaneKonfiguracji &dane);

    // The connection's first complete read: `wizyta` holds everything but the
    // serial number, which numerSeryjny() brings. Later reads are ignored.
    void odczytano(const Wizyta &wizyta);
    // AT+CGSN's answer; empty when the modem gave none.
    void numerSeryjny(const QString &numer);
    bool znanyNumer() const { return jestNumer; }
    void ustawObiekt(const QString &obiekt);
    // Hands the visit to the recorder (once, after a read); later writes and
    // reports are appended to it there.
    void rozpocznij();
    void dopiszZapisy(const QVector<ZapisWizyty> &zapisy);
    void dopiszRaport(const QString &plik);
    // The connection ended: a visit not yet handed over goes now; then all
    // is forgotten, ready for the next connection.
    void zakoncz();

    // The profile document kept for a read (never a password, PIN or PUK).
    static QByteArray konfiguracja(const DaneKonfiguracji &dane);
    // Each field a write meant to change, from the value read before to the
    // value asked for as the transmitter holds it once written (a text after
    // the wire's character rule); a field still found different after the write
    // (`niezgodne`), or every field when the write was not verified
    // (`sprawdzony` false), failed with `powod`.
    static QVector<ZapisWizyty> zapisy(const QVector<RoznicaPola> &zamierzone,
                                       const QVector<RoznicaPola> &niezgodne, bool sprawdzony,
                                       const QString &powod);

    // The changes the tool makes outside the profile's fields, recorded as
    // writes so that the next visit does not take them for changes made
    // behind its back. Switching the application off and the factory reset
    // wipe the configuration: the state after them is the factory one.
    static ZapisWizyty usuniecieKonfiguracji(bool udany, const QString &wynik);
    enum Ustawienie { HasloDostepu, Pin, JezykSms };
    // A secret's value (password, PIN) is never recorded: "***" stands for it.
    static ZapisWizyty ustawienie(Ustawienie co, const QString &wartosc, bool udany, const QString &wynik);

signals:
    // The register's answer for this visit: whether the read differs from the
    // state the transmitter's last visit left.
    void sprawdzono(const DryfKonfiguracji &dryf);

private:
    void odpowiedz(quint64 odToken, const DryfKonfiguracji &dryf);

    QPointer<RejestratorWizyt> rejestrator;
    Wizyta dane;
    bool jestOdczyt = false;
    bool jestNumer = false;
    quint64 token = 0;
    quint64 tokenZakonczonej = 0; // the visit of the connection that ended last
};
