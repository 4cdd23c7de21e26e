#pragma once

#include "reakcja.h"
#include "stanurzadzenia.h"

#include <QPair>
#include <QString>
#include <QVector>

// The GSM modem's AT command interpreter: SIM card and PIN, signal quality,
// text-mode SMS, and the script-management commands that start and stop the
// transmitter application.
class CModem
{
public:
    explicit CModem(StanUrzadzenia &stan) : stan(stan) {}

    // One request: an "AT…\r" line or, after the "> " prompt, the message text
    // ended by Ctrl-Z (send) or ESC (cancel).
    Reakcja obsluz(const QByteArray &zadanie);

    bool czekaNaTresc() const { return !numerSms.isEmpty(); }
    // The line went down or the sender fell silent at the prompt.
    void przerwijTresc() { numerSms.clear(); }
    bool echo = false;
    // Given to AT+CGSN; empty: the modem refuses it, as one without a serial
    // number does.
    QString imei;
    // Messages sent with AT+CMGS: number and text.
    QVector<QPair<QString, QString>> wyslane;

private:
    Reakcja wykonaj(const QByteArray &polecenie, const QByteArray &argumenty);
    Reakcja cpin(const QStringList &arg);
    Reakcja cmgs(const QStringList &arg);
    Reakcja trescSms(const QByteArray &zadanie);
    Reakcja cmgl(const QStringList &arg);
    Reakcja cmgd(const QStringList &arg);
    Reakcja filepwd(const QStringList &arg);
    Reakcja dscript(const QStringList &arg);
    Reakcja lscript();
    Reakcja execscr();
    // An error text when the SIM card cannot serve SMS commands now.
    QByteArray bladKarty() const;
    bool plikiChronione() const { return !stan.hasloSystemowe.isEmpty() && !plikiOdblokowane; }

    StanUrzadzenia &stan;
    QString numerSms; // set between the "> " prompt and the message text
    int numerReferencyjny = 0;
    bool plikiOdblokowane = false;
};
