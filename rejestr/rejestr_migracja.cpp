// Bringing an older register (or an empty database) up to date.
#include "rejestr.h"

#include "schematrejestru.h"
#include "transakcjarejestru.h"

#include <QSqlError>
#include <QSqlQuery>

// Returns false, with blad() and rodzaj() set and the connection closed by odmowa, when the
// transaction cannot start, the lock cannot be taken, the database is neither empty nor a
// register, a migration command fails or the commit fails.
bool Rejestr::migruj()
{
    const bool postgres = !adresRejestru.czySQLite();
    const QString opis = adresRejestru.opis();
    QSqlQuery q(db);
    QString powod;
    // The transaction is begun before the schema is read, so the version checked and the commands
    // run fall under the same lock.
    TransakcjaRejestru t(*this);
    if (!t.rozpoczeta())
        return odmowa(ostatniBlad, rodzajBledu);
    // On PostgreSQL this lock lasts until the transaction ends: a second program opening at once
    // waits here, then reads the version the first one committed and finds nothing left to run.
    if (postgres && !q.exec(QStringLiteral("SELECT pg_advisory_xact_lock(7246813)")))
        return odmowa(tr("rejestr %1: %2").arg(opis, tekstBledu(q.lastError())),
                      rodzajZ(q.lastError(), false));
    const SchematRejestru::Stan stan = SchematRejestru::rozpoznaj(db, &wersja, &powod);
    if (stan != SchematRejestru::Pusty && stan != SchematRejestru::Rejestr)
        return odmowa(tr("%1 nie jest rejestrem obiektów (%2); nie został zmieniony").arg(opis, powod),
                      RodzajBleduRejestru::Obcy);
    // Each version above the one found runs its own commands in order; found 2 with kWersja 4, the
    // commands for 3 then 4 run.
    for (int w = wersja + 1; w <= SchematRejestru::kWersja; ++w) {
        const QStringList polecenia = SchematRejestru::migracja(w, postgres);
        for (const QString &p : polecenia) {
            if (!q.exec(p))
                return odmowa(tr("rejestr %1: nie udało się uaktualnić schematu do wersji %2: %3")
                                  .arg(opis)
                                  .arg(w)
                                  .arg(tekstBledu(q.lastError())),
                              rodzajZ(q.lastError(), !postgres));
        }
    }
    if (!t.zatwierdz())
        return odmowa(ostatniBlad, rodzajBledu);
    // Set only after the commit succeeds.
    wersja = SchematRejestru::kWersja;
    return true;
}
