// The SMS commands of vrm4-cli: send, list, delete one, delete all.
#include "c_at_cmgd.h"
#include "c_at_cmgl.h"
#include "c_at_cmgs.h"
#include "ckomendycli.h"
#include "csesjacli.h"
#include "kodwyjscia.h"
#include "kontrolaramki.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace
{
// What separates the fields of one listed message (C_AT_CMGL's results).
const QChar kKoniecPola(0x15);

struct Wiadomosc {
    int indeks = 0;
    QString stan;
    QString nadawca;
    QString czas;
    QString tresc;
};

// "+CMGL: 3,"REC UNREAD","+48600100200",,"24/05/01,12:00:00+08"\r\ntext\r\n"
Wiadomosc rozbierzWpis(int indeks, const QString &wpis)
{
    static const QRegularExpression wzor(
        QStringLiteral("^\\+CMGL: [0-9]*,\"(.*?)\",\"(.*?)\",\"?(.*?)\"?,\"(.*?)\"\r\n(.*?)\r\n"),
        QRegularExpression::DotMatchesEverythingOption);
    Wiadomosc w;
    w.indeks = indeks;
    const QRegularExpressionMatch m = wzor.match(wpis);
    if (m.hasMatch()) {
        w.stan = m.captured(1);
        w.nadawca = m.captured(2);
        w.czas = m.captured(4);
        w.tresc = m.captured(5);
    } else {
        w.tresc = wpis.trimmed();
    }
    return w;
}
} // namespace

int CKomendyCli::smsWyslij(CSesjaCli &sesja)
{
    if (opcje.slowa.size() != 4)
        return blad(KWUzycie, QStringLiteral("usage: sms send NUMBER TEXT"));
    const QString numer = opcje.slowa.at(2);
    const QString tresc = opcje.slowa.at(3);
    // Checked before the first phase, so a message that cannot be finished is never started.
    QString powod = KontrolaRamki::sprawdzNumerSms(numer, QStringLiteral("NUMBER"));
    if (powod.isEmpty())
        powod = KontrolaRamki::sprawdzTrescSms(tresc, QStringLiteral("TEXT"));
    if (!powod.isEmpty())
        return blad(KWUzycie, powod);
    if (const QString zamiany = KontrolaRamki::zamienioneZnaki(tresc, QStringLiteral("TEXT"));
        !zamiany.isEmpty())
        uwaga(zamiany);

    const PolecenieWsk druga(new C_AT_CMGS(numer, tresc, 2));
    sesja.poZachecie(druga);
    int kod = potwierdz(sesja, PolecenieWsk(new C_AT_CMGS(numer, tresc, 1)), 42,
                        QStringLiteral("the modem did not take the number"));
    if (kod != KWGotowe)
        return kod;
    kod = sesja.poczekaj({druga});
    if (kod != KWGotowe)
        return blad(kod, sesja.opisBledu());
    bool wyslany = false;
    wartosc(sesja, 43, &wyslany);
    return wyslany ? KWGotowe : blad(KWOdmowa, QStringLiteral("the modem did not send the message"));
}

int CKomendyCli::smsLista(CSesjaCli &sesja)
{
    if (opcje.slowa.size() != 2)
        return blad(KWUzycie, QStringLiteral("usage: sms list"));
    sesja.wyczyscWyniki();
    const int kod = uruchom(sesja, {PolecenieWsk(new C_AT_CMGL)}, QString());
    if (kod != KWGotowe)
        return kod;
    QVector<Wiadomosc> lista;
    for (const WynikPolecenia &w : sesja.wyniki()) {
        if (w.kod != 44)
            continue;
        const QStringList czesci = w.wartosc.split(kKoniecPola, Qt::SkipEmptyParts);
        if (czesci.size() == 3 && czesci.at(2).toInt() != 0)
            lista.append(rozbierzWpis(czesci.at(0).toInt(), czesci.at(1)));
    }
    if (opcje.json) {
        QJsonArray tablica;
        for (const Wiadomosc &w : lista) {
            tablica.append(QJsonObject{{"index", w.indeks},
                                       {"status", w.stan},
                                       {"sender", w.nadawca},
                                       {"time", w.czas},
                                       {"text", w.tresc}});
        }
        out << QString::fromUtf8(QJsonDocument(tablica).toJson(QJsonDocument::Indented));
        return KWGotowe;
    }
    for (const Wiadomosc &w : lista)
        out << w.indeks << '\t' << w.stan << '\t' << w.nadawca << '\t' << w.czas << '\t' << w.tresc << '\n';
    return KWGotowe;
}

int CKomendyCli::smsUsun(CSesjaCli &sesja)
{
    const bool wszystkie = opcje.komenda() == QLatin1String("sms delete-all");
    int indeks = 1;
    if (wszystkie) {
        if (opcje.slowa.size() != 2)
            return blad(KWUzycie, QStringLiteral("usage: sms delete-all"));
    } else {
        bool ok = false;
        indeks = opcje.slowa.value(2).toInt(&ok);
        if (opcje.slowa.size() != 3 || !ok || indeks < 0)
            return blad(KWUzycie, QStringLiteral("usage: sms delete INDEX (a storage index from sms list)"));
    }
    return potwierdz(sesja, PolecenieWsk(new C_AT_CMGD(indeks, wszystkie)), 67,
                     QStringLiteral("the modem did not delete the message"), QStringLiteral("CMGD OK"));
}
