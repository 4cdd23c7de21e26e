#pragma once

// What the register suites share: configurations to record, visits made of
// them, and a register of either kind made fresh for each case.
#include "adresrejestru.h"
#include "danekonfiguracji.h"
#include "profilkonfiguracji.h"
#include "serwerpostgresql.h"
#include "wizyta.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <QTest>

namespace wspolne
{
// A full configuration: recipient 1's number (digits, no "+") and its
// input 1 text, and the SMS limit.
inline QByteArray konfiguracja(const QString &numer, const QString &tekst = QString(), int ile = 25)
{
    DaneKonfiguracji d;
    d.adresaci[0].tel = numer;
    d.adresaci[0].trescIOsmsa[0] = tekst;
    d.ile = ile;
    return ProfilKonfiguracji::pelny(d).doJson();
}

inline Wizyta wizyta(const QString &obiekt, const QString &numer, const QByteArray &konfig,
                     const QString &instalator = QStringLiteral("Jan Nowak"))
{
    Wizyta w;
    w.obiekt = obiekt;
    w.numerSeryjny = numer;
    w.konfiguracja = konfig;
    w.instalator = instalator;
    w.wersjaNarzedzia = QStringLiteral("1.1");
    w.port = QStringLiteral("/dev/ttyUSB0");
    w.wersjaAplikacji = QStringLiteral("VRM4 2.07");
    w.stanSim = QStringLiteral("READY");
    w.sygnal = 21;
    return w;
}

// Registers made fresh for each case: an SQLite file in a temporary folder,
// or a new database on the suite's own PostgreSQL server (started once).
class Bazy
{
public:
    bool start(QString *blad)
    {
        if (!pg.start()) {
            *blad = pg.blad();
            return false;
        }
        return true;
    }
    SerwerPostgreSQL &serwer() { return pg; }
    QString folder() const { return tmp.path(); }

    AdresRejestru nowy(const QString &rodzaj)
    {
        if (rodzaj == QLatin1String("sqlite"))
            return AdresRejestru::plik(tmp.filePath(QStringLiteral("r%1/rejestr.sqlite").arg(++licznik)));
        AdresRejestru a;
        QString blad;
        const QString uri = pg.nowaBaza();
        if (uri.isEmpty() || !AdresRejestru::zTekstu(uri, &a, &blad))
            qWarning("%s %s", qPrintable(pg.blad()), qPrintable(blad));
        return a;
    }

    static void wiersze()
    {
        QTest::addColumn<QString>("baza");
        QTest::newRow("sqlite") << QStringLiteral("sqlite");
        QTest::newRow("postgresql") << QStringLiteral("postgresql");
    }

private:
    QTemporaryDir tmp;
    SerwerPostgreSQL pg;
    int licznik = 0;
};
} // namespace wspolne
