#pragma once

// The few places where Qt 5.15 and Qt 6 differ in what the code has to
// write. Everything else is the same source for both.

#include <QtGlobal>

// The keyring library ships one header folder per Qt version.
#if QT_VERSION_MAJOR >= 6
#define VRM4_NAGLOWEK_PEKU <qt6keychain/keychain.h>
#else
#define VRM4_NAGLOWEK_PEKU <qt5keychain/keychain.h>
#endif

// Qt 5 keeps the chart classes in a namespace of their own; Qt 6 keeps them
// with the rest of Qt. VRM4_WYKRES(QChart) names a chart class in either.
#if QT_VERSION_MAJOR >= 6
#define VRM4_WYKRESY_POCZATEK QT_BEGIN_NAMESPACE
#define VRM4_WYKRESY_KONIEC QT_END_NAMESPACE
#define VRM4_WYKRESY_UZYJ
#define VRM4_WYKRES(klasa) QT_PREPEND_NAMESPACE(klasa)
#else
#define VRM4_WYKRESY_POCZATEK QT_CHARTS_BEGIN_NAMESPACE
#define VRM4_WYKRESY_KONIEC QT_CHARTS_END_NAMESPACE
#define VRM4_WYKRESY_UZYJ QT_CHARTS_USE_NAMESPACE
#define VRM4_WYKRES(klasa) QtCharts::klasa
#endif
