#include "cdawajnumerseryjny.h"

#include "wzorcewyniku.h"

#include <QRegularExpression>

CDawajNumerSeryjny::CDawajNumerSeryjny(QObject *parent) : QObject(parent)
{
    rozkaz = QByteArrayLiteral("AT+CGSN\r");
    czasOczekiwania = 3000;
    // The closing OK alone: a modem that answers OK without a usable number
    // is judged by the number's line, not left to run into a time-out.
    kluczAkceptacji = WzorceWyniku::kOK;
    kluczBledu = WzorceWyniku::kBlad;
    // Refused or unanswered, the visit is still recorded, without a number.
    przetoczPoBledzie = true;
    brakOdpowiedziToWynik = true;
}

QString CDawajNumerSeryjny::numerZOdpowiedzi(const QString &odpowiedz)
{
    // Only a line that is the number and nothing else: the echo
    // ("AT+CGSN"), unsolicited lines (+CMTI: "SM",3, +CREG: 1) and a number
    // of another length never give a serial number.
    static const QRegularExpression numer(QStringLiteral("^(?:\\+CGSN: ?)?\"?([0-9]{15})\"?$"));
    for (const QString &l : WzorceWyniku::linie(odpowiedz)) {
        const QRegularExpressionMatch m = numer.match(l.trimmed());
        if (m.hasMatch())
            return m.captured(1);
    }
    return {};
}

QStringList CDawajNumerSeryjny::rozbierzOdpowiedz()
{
    // A refused or unanswered command is delivered with nothing received.
    if (WzorceWyniku::dopasowanie(odpowiedz, kluczAkceptacji).isEmpty())
        return {QString()};
    return {numerZOdpowiedzi(odpowiedz)};
}

QVector<WynikPolecenia> CDawajNumerSeryjny::dawajWyniki(const QStringList &lista)
{
    const QString numer = lista.size() == 1 ? lista.first() : QString();
    return {WynikPolecenia(numer, KRNumerSeryjny,
                           numer.isEmpty() ? tr("Brak numeru seryjnego modemu.")
                                           : tr("Numer seryjny modemu: %1.").arg(numer))};
}
