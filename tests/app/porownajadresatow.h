#pragma once

// The five recipients of two records, field by field (all but the selected
// input row, which the callers treat differently). After a call, check
// QTest::currentTestFailed() before going on.
#include "danekonfiguracji.h"

#include <QtTest>

inline void porownajAdresatow(const DaneKonfiguracji &jest, const DaneKonfiguracji &oczekiwane)
{
    for (int n = 0; n < DaneKonfiguracji::kLiczbaAdresatow; ++n) {
        const DaneAdresata &a = jest.adresaci[n];
        const DaneAdresata &b = oczekiwane.adresaci[n];
        QCOMPARE(a.tel, b.tel);
        QCOMPARE(a.aktywny, b.aktywny);
        QCOMPARE(a.zdarzenia, b.zdarzenia);
        QCOMPARE(a.czyIOaktywny, b.czyIOaktywny);
        QCOMPARE(a.trescIOsmsa, b.trescIOsmsa);
    }
}
