#pragma once

#include "danekonfiguracji.h"

#include <QObject>

#include <optional>

// What the transmitter of this connection holds, as far as the tool knows:
// the last whole read, with every write the transmitter has confirmed since
// applied to it. One record per connection; saving a profile, the marks of
// the recipients panel, the register and the report all read this one, so
// none of them goes on showing a value the tool itself has since replaced.
class KonfiguracjaPolaczenia : public QObject
{
    Q_OBJECT
public:
    explicit KonfiguracjaPolaczenia(QObject *parent = nullptr);

    bool znana() const { return dane.has_value(); }
    // Never a password: the record is made without one.
    const std::optional<DaneKonfiguracji> &konfiguracja() const { return dane; }

    // A whole read (configuration and event codes).
    void odczytano(const DaneKonfiguracji &odczyt);
    // Command `pozycja` of recipient k's (0-based) write, as CZapisAdresata
    // builds it from `zapisany`, was confirmed.
    void potwierdzonoAdresata(int k, const DaneAdresata &zapisany, int pozycja);
    // The SMS limit's write was confirmed.
    void potwierdzonoLimit(int ile, int okno);
    // Nothing is known any more: the connection ended, or the transmitter's
    // configuration was deleted and not yet read again.
    void zapomnij();

signals:
    void zmieniono();

private:
    std::optional<DaneKonfiguracji> dane;
};
