#pragma once

// What the private session of sesja-pekow.sh offers, and a look into the
// keyring that does not go through the code under test.

#include "pekkluczy.h"
#include "zapamietanehasla.h"

#include <QProcess>
#include <QSignalSpy>
#include <QString>
#include <QTest>

// "jest" when an unlocked keyring answers, "brak" when none is on the bus.
inline QByteArray sesjaPeku()
{
    return qgetenv("VRM4_SESJA_PEKU");
}

#define WYMAGA_SESJI(tryb)                                                                                   \
    do {                                                                                                     \
        if (sesjaPeku() != tryb)                                                                             \
            QSKIP("needs a session where the keyring is: " tryb);                                            \
    } while (false)

// The secret of one entry as the keyring's own command-line tool shows it;
// a null array when there is no such entry.
inline QByteArray wpisWPeku(const QString &usluga, const QString &wpis)
{
    QProcess p;
    p.start(QStringLiteral("secret-tool"),
            {QStringLiteral("lookup"), QStringLiteral("server"), usluga, QStringLiteral("user"), wpis});
    if (!p.waitForFinished(10000) || p.exitCode() != 0)
        return QByteArray();
    const QByteArray wynik = p.readAllStandardOutput();
    return wynik.isNull() ? QByteArray("") : wynik;
}

// The session's keyring outlives a case: deletes every entry the window
// keeps, so the next case starts without any. True when the keyring
// confirmed it, or when there is no keyring in this session.
inline bool usunWpisyOkna(int limitMs)
{
    if (sesjaPeku() != "jest")
        return true;
    PekKluczy pek;
    QSignalSpy usunieto(&pek, &PekKluczy::usunieto);
    QStringList wpisy;
    for (int i = 0; i < ZapamietaneHasla::kLiczbaPol; ++i)
        wpisy << ZapamietaneHasla::nazwaWpisu(ZapamietaneHasla::Pole(i));
    pek.usunWszystkie(wpisy);
    return usunieto.wait(limitMs) && usunieto.at(0).at(0).toBool();
}
