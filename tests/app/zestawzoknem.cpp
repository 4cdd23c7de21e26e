/*
 * Builds a fresh workbench before each case, failing the case with the reported error if it cannot
 * be made and connecting it first where asked; cleanup destroys it.
 */
#include "zestawzoknem.h"

#include <QtTest>

ZestawZOknem::ZestawZOknem(const QString &haslo, const QStringList &opcje, bool polaczony)
    : haslo(haslo), opcje(opcje), polaczony(polaczony)
{
}

void ZestawZOknem::init()
{
    QString blad;
    st = Stanowisko::zOknem(haslo, &blad, opcje);
    QVERIFY2(st, qPrintable(blad));
    if (polaczony)
        QVERIFY(st->polacz(haslo));
}

void ZestawZOknem::cleanup()
{
    st.reset();
}
