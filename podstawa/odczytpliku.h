#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

// A file the user names (a profile, a password file), read whole, but only
// when it is a regular file of bounded size. A device such as /dev/zero, a
// pipe or a huge file would otherwise be read without end, or exhaust the
// memory, or hold the window's thread; none of them can be a valid profile
// or password. Opening never blocks, even on a pipe without a writer.
class OdczytPliku
{
    Q_DECLARE_TR_FUNCTIONS(OdczytPliku)

public:
    static constexpr qint64 kLimitBajtow = 1024 * 1024;

    // The whole file into *tresc; false with the reason in *blad (naming the
    // file) when it cannot be opened, is not a regular file or is larger
    // than `limit` bytes.
    static bool czytaj(const QString &sciezka, QByteArray *tresc, QString *blad, qint64 limit = kLimitBajtow);
};
