#pragma once

// The base of a suite whose every case runs on a fresh workbench: the
// simulator started with `opcje` (as on its command line), the window open on
// it and, where asked, already connected with `haslo`. Both are gone after
// each case.
#include "stanowisko.h"

#include <QObject>
#include <QtTest>

#include <memory>

class ZestawZOknem : public QObject
{
    Q_OBJECT

protected:
    explicit ZestawZOknem(const QString &haslo, const QStringList &opcje = {}, bool polaczony = false)
        : haslo(haslo), opcje(opcje), polaczony(polaczony)
    {
    }

    std::unique_ptr<Stanowisko> st;

private slots:
    void init()
    {
        QString blad;
        st = Stanowisko::zOknem(haslo, &blad, opcje);
        QVERIFY2(st, qPrintable(blad));
        if (polaczony)
            QVERIFY(st->polacz(haslo));
    }

    void cleanup() { st.reset(); }

private:
    const QString haslo;
    const QStringList opcje;
    const bool polaczony;
};
