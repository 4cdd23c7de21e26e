/*
 * Builds the signal bar's style sheet from one shared frame rule and one of two chunk rules, the
 * lighter green when jasny is true.
 */
#include "stylpaskasygnalu.h"

QString StylPaskaSygnalu::arkusz(bool jasny)
{
    static const QString ramka = QStringLiteral(
        "QProgressBar {border: 0.5px solid #4d4d4d; border-radius: 3px;background-color: #cccccc;}");
    static const QString ciemny =
        QStringLiteral("QProgressBar::chunk {background-color: #006600; border-radius: 2px;}");
    static const QString jasnyKawalek =
        QStringLiteral("QProgressBar::chunk {background-color: #008800; border-radius: 2px;}");
    return ramka + (jasny ? jasnyKawalek : ciemny);
}
