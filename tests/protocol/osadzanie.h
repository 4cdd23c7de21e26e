#pragma once

#include "cabspolecenie.h"
#include "cdekoderodbioru.h"
#include "sedziaodpowiedzi.h"

#include <QTest>
#include <QVector>

// A received text judged by the link worker's own judge: acceptance first,
// then refusal, each searched anywhere in the text gathered so far.
enum class Osad { Przyjete, Odrzucone, Czeka };
Q_DECLARE_METATYPE(Osad)

// The modem's closing "OK" line.
inline const QString kOK = QStringLiteral("\r\nOK\r\n");

inline Osad osadWerdyktu(const SedziaOdpowiedzi::Werdykt &w)
{
    return w.przyjeta ? Osad::Przyjete : w.odrzucona ? Osad::Odrzucone : Osad::Czeka;
}

inline Osad osadz(const CAbsPolecenie &p, const QString &tekst)
{
    SedziaOdpowiedzi sedzia;
    sedzia.dopisz(tekst);
    return osadWerdyktu(sedzia.osadz(p.kluczAkceptacji, p.kluczBledu));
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

// A reply on a real line arrives in pieces, and the worker judges the text
// gathered so far after every piece: the first verdict ends the reply, and
// on acceptance everything gathered so far becomes `odpowiedz`. This runs the
// worker's own decoder and judge on the reply cut in two after byte
// `podzial`. Without a port it tries every cut of replies hundreds of bytes
// long in well under a second.
class OsadKawalkow
{
public:
    explicit OsadKawalkow(const CAbsPolecenie &p) : akceptacja(p.kluczAkceptacji), odmowa(p.kluczBledu) {}

    Osad osad = Osad::Czeka;
    QString odpowiedz;

    void osadz(const QByteArray &bajty, int podzial)
    {
        CDekoderOdbioru dekoder;
        SedziaOdpowiedzi sedzia;
        osad = Osad::Czeka;
        odpowiedz.clear();
        for (const QByteArray &kawalek : {bajty.left(podzial), bajty.mid(podzial)}) {
            if (kawalek.isEmpty())
                continue;
            sedzia.dopisz(dekoder.dekoduj(kawalek));
            const SedziaOdpowiedzi::Werdykt w = sedzia.osadz(akceptacja, odmowa);
            osad = osadWerdyktu(w);
            odpowiedz = w.przyjeta ? w.odpowiedz : w.odrzucona ? w.odrzucony : sedzia.zebrane();
            if (osad != Osad::Czeka)
                return;
        }
    }

private:
    const QString akceptacja;
    const QString odmowa;
};

// A table of replies that must give the same verdict and the same items
// whether they arrive whole or cut at any byte: a command, the reply, the
// verdict and, for an accepted reply, the items expected.
inline void kolumnyKawalkow()
{
    QTest::addColumn<PolecenieWsk>("polecenie");
    QTest::addColumn<QString>("odpowiedz");
    QTest::addColumn<Osad>("oczekiwany");
    QTest::addColumn<QVector<WynikPolecenia>>("oczekiwane");
}

inline void sprawdzKawalki()
{
    QFETCH(PolecenieWsk, polecenie);
    QFETCH(QString, odpowiedz);
    QFETCH(Osad, oczekiwany);
    QFETCH(QVector<WynikPolecenia>, oczekiwane);
    // Whole first, so a wrong item shows side by side with the expected one.
    QCOMPARE(osadz(*polecenie, odpowiedz), oczekiwany);
    if (oczekiwany == Osad::Przyjete)
        POROWNAJ_WYNIKI(wynikiDla(*polecenie, odpowiedz), oczekiwane);

    OsadKawalkow o(*polecenie);
    const QByteArray bajty = odpowiedz.toUtf8();
    for (int podzial = 0; podzial <= bajty.size(); ++podzial) {
        o.osadz(bajty, podzial);
        QByteArray gdzie =
            "cut after byte " + QByteArray::number(podzial) + ", judged: " + o.odpowiedz.toUtf8();
        gdzie.replace('\r', "\\r").replace('\n', "\\n");
        QVERIFY2(o.osad == oczekiwany, gdzie.constData());
        if (oczekiwany == Osad::Przyjete)
            QVERIFY2(wynikiDla(*polecenie, o.odpowiedz) == oczekiwane, gdzie.constData());
    }
}
