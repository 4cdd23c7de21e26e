#pragma once

#include <QByteArray>
#include <QString>

class QSettings;

// The 20-byte keys that scramble remembered passwords in the settings file.
// They are settings themselves, so an installation can replace them; the keys
// every earlier release used are the defaults, which keeps stored files readable.
// This is the one place that knows them: code asks for a key by its role.
class KluczeSzyfru
{
public:
    enum Klucz {
        KluczHasla = 0,        // DaneKonfiguracji::kluczHasla ("dane/GenialneHaslo")
        KluczDostepu = 1,      // access panel, access password ("dane/GenialneHaslo2")
        KluczNowegoHasla = 2,  // access panel, new password ("dane/GenialneHaslo3")
        KluczStaregoHasla = 3, // access panel, old password ("dane/GenialneHaslo4")
    };

    static constexpr int kDlugoscKlucza = 20;

    // The key used when the settings name none.
    static QByteArray domyslny(Klucz ktory);

    // Settings key under which an installation may set its own value.
    static QString kluczUstawien(Klucz ktory);

    // The key in force: the settings value when it has exactly 20 bytes,
    // otherwise the default. A null settings object gives the default.
    static QByteArray klucz(Klucz ktory, const QSettings *ustawienia);
};
