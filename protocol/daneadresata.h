#pragma once

#include <QString>
#include <QVector>

// One recipient of the transmitter's SMS messages, as the recipients panel edits it.
class DaneAdresata
{
public:
    static constexpr int kLiczbaWejsc = 5;

    DaneAdresata();

    QString tel;                  // digits without the leading "+"
    bool aktywny = false;         // the "AKT" flag
    QString zdarzenia;            // one "0"/"1" per Zdarzenie, 17 characters
    QVector<bool> czyIOaktywny;   // input flags, input 1 first
    QVector<QString> trescIOsmsa; // SMS text of each input, input 1 first
    int indeksListyIO = 0;        // selected row of the panel's input list

    // The input flags as the wire's "IO" text: one "0"/"1" per input, input 1 first.
    QString tekstIO() const;
};
