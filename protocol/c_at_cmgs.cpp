/*
 * Sends one SMS through two separate command objects: phase 1 sends the number and waits for the
 * "> " prompt, and phase 2 sends the text ended by Ctrl-Z (0x1A) and waits for a "+CMGS: <n>" line
 * followed by OK. The phase chosen at construction decides the command, the accepted reply and the
 * results. Both phases wait up to 12 seconds.
 */
#include "c_at_cmgs.h"

#include "transliteracja.h"
#include "wzorcewyniku.h"

C_AT_CMGS::C_AT_CMGS(const QString &tel, const QString &tresc, int _faza, QObject *parent)
    : QObject(parent), faza(_faza)
{
    if (faza == 1) {
        rozkaz =
            Transliteracja::latin1(QStringLiteral("AT+CMGS=") + numerDoWyslania(tel) + QLatin1Char('\r'));
        kluczAkceptacji = QStringLiteral("\r\n> ");
        zostawiaZachete = true;
    } else {
        rozkaz = Transliteracja::latin1(tresc + QChar(0x1A));
        kluczAkceptacji = WzorceWyniku::liniaIOK(QStringLiteral("\\+CMGS: [0-9]*"));
        odpowiadaNaZachete = true;
    }
    czasOczekiwania = 12000;
    podtrzymujDostep = true;
    kluczBledu = WzorceWyniku::kBlad;
}

QString C_AT_CMGS::numerDoWyslania(const QString &tel)
{
    QString numer = tel;
    // E.g. "+48 600 100 200" becomes "48600100200".
    numer.remove(QLatin1Char(' '));
    numer.remove(QLatin1Char('+'));
    return numer;
}

QStringList C_AT_CMGS::rozbierzOdpowiedz()
{
    if (faza == 1) {
        return WzorceWyniku::werdykt(odpowiedz, kluczAkceptacji, QStringLiteral("Nr adresata SMS OK"),
                                     QStringLiteral("Nr adresata SMS NIEOK"));
    }
    return WzorceWyniku::werdykt(odpowiedz, kluczAkceptacji, QStringLiteral("SMS nadany"),
                                 QStringLiteral("SMS nienadany"));
}

QVector<WynikPolecenia> C_AT_CMGS::dawajWyniki(const QStringList &lista)
{
    QVector<WynikPolecenia> wyniki;
    // Only a two-item verdict list gives this result, coded as the prompt in phase 1 and as sent
    // in phase 2, with the same message text in both phases.
    if (lista.size() == 2) {
        wyniki.append(
            {lista.at(0), faza == 1 ? KRZachetaSms : KRSmsNadany, tr("Wysłanie SMSa część 1/2 OK")});
    }
    // In phase 1 without a two-item list the returned vector is empty; phase 2 always ends with
    // the closing result.
    if (faza != 1) {
        // Whatever the verdict: the send button comes back.
        wyniki.append({QString(), KRSmsZakonczony, tr("Wysłanie SMSa część 2/2 OK")});
    }
    return wyniki;
}
