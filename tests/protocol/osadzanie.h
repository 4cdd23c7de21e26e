#pragma once

#include "cabspolecenie.h"

#include <QRegularExpression>
#include <QTest>
#include <QVector>

// Judges a received text against a command's own patterns the way the link
// worker does: acceptance first, then refusal, each searched anywhere in the
// text with a pattern compiled with default options.
enum class Osad { Przyjete, Odrzucone, Czeka };
Q_DECLARE_METATYPE(Osad)

// The modem's closing "OK" line.
inline const QString kOK = QStringLiteral("\r\nOK\r\n");

inline Osad osadz(const CAbsPolecenie &p, const QString &tekst)
{
    if (QRegularExpression(p.kluczAkceptacji).match(tekst).hasMatch()) {
        return Osad::Przyjete;
    }
    if (QRegularExpression(p.kluczBledu).match(tekst).hasMatch()) {
        return Osad::Odrzucone;
    }
    return Osad::Czeka;
}

// The controller's view of a delivered command: its items for `odpowiedz`.
inline QVector<WynikPolecenia> wynikiDla(CAbsPolecenie &p, const QString &odpowiedz)
{
    p.odpowiedz = odpowiedz;
    return p.dawajWyniki(p.rozbierzOdpowiedz());
}

inline char *toString(const Osad &o)
{
    return qstrdup(o == Osad::Przyjete ? "Przyjete" : o == Osad::Odrzucone ? "Odrzucone" : "Czeka");
}

inline char *toString(const WynikPolecenia &w)
{
    return QTest::toString(QStringLiteral("(%1, %2, %3)").arg(w.wartosc).arg(w.kod).arg(w.komunikat));
}

// Item by item, so a failure names the first differing item.
#define POROWNAJ_WYNIKI(rzeczywiste, oczekiwane)                                                             \
    do {                                                                                                     \
        const QVector<WynikPolecenia> r_ = (rzeczywiste);                                                    \
        const QVector<WynikPolecenia> o_ = (oczekiwane);                                                     \
        for (int i_ = 0; i_ < qMin(r_.size(), o_.size()); ++i_) {                                            \
            QCOMPARE(r_.at(i_), o_.at(i_));                                                                  \
        }                                                                                                    \
        QCOMPARE(r_.size(), o_.size());                                                                      \
    } while (0)

// A judging table: a command, a received text and the verdict expected.
inline void kolumnyOsadu()
{
    QTest::addColumn<PolecenieWsk>("polecenie");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<Osad>("oczekiwany");
}

inline void sprawdzOsad()
{
    QFETCH(PolecenieWsk, polecenie);
    QFETCH(QString, tekst);
    QFETCH(Osad, oczekiwany);
    QCOMPARE(osadz(*polecenie, tekst), oczekiwany);
}

// A results table: a command, the reply it was delivered with, the items expected.
inline void kolumnyWynikow()
{
    QTest::addColumn<PolecenieWsk>("polecenie");
    QTest::addColumn<QString>("odpowiedz");
    QTest::addColumn<QVector<WynikPolecenia>>("oczekiwane");
}

inline void sprawdzWyniki()
{
    QFETCH(PolecenieWsk, polecenie);
    QFETCH(QString, odpowiedz);
    QFETCH(QVector<WynikPolecenia>, oczekiwane);
    POROWNAJ_WYNIKI(wynikiDla(*polecenie, odpowiedz), oczekiwane);
}
