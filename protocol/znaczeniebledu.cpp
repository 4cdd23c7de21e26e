#include "znaczeniebledu.h"

#include "wzorcewyniku.h"

#include <QRegularExpression>

QString ZnaczenieBledu::linia(const QString &odpowiedz)
{
    static const QRegularExpression bledy(QStringLiteral("(?:^|\\r\\n)(") + WzorceWyniku::kTrescBledu +
                                          QStringLiteral(")(?=\\r\\n|$)"));
    QString ostatnia;
    QRegularExpressionMatchIterator it = bledy.globalMatch(odpowiedz);
    while (it.hasNext())
        ostatnia = it.next().captured(1);
    return ostatnia.trimmed();
}

QString ZnaczenieBledu::opis(const QString &liniaBledu)
{
    static const QRegularExpression numer(QStringLiteral("^\\+(CM[ES]) ERROR: *(\\d+)$"));
    const QRegularExpressionMatch m = numer.match(liniaBledu.trimmed());
    if (!m.hasMatch())
        return liniaBledu.trimmed();
    bool ok = false;
    const int n = m.captured(2).toInt(&ok);
    const QString tekst = ok ? znaczenie(m.captured(1), n) : QString();
    return tekst.isEmpty() ? liniaBledu.trimmed()
                           : QStringLiteral("%1 (%2)").arg(liniaBledu.trimmed(), tekst);
}

QString ZnaczenieBledu::slowaUrzadzenia(const QString &odpowiedz)
{
    const QString l = linia(odpowiedz);
    if (!l.isEmpty())
        return opis(l);
    return odpowiedz.simplified();
}

QString ZnaczenieBledu::liniaAkcji(const QString &akcja, const CAbsPolecenie &p, Rozstrzygniecie jak)
{
    if (jak == ROdrzucone && !p.przetoczPoBledzie)
        return tr("%1: transmiter odmówił (%2).").arg(akcja, slowaUrzadzenia(p.odmowa));
    if (jak == RBezOdpowiedzi && !p.przetoczPoTimeoucie && !p.brakOdpowiedziToWynik)
        return tr("%1: brak odpowiedzi transmitera.").arg(akcja);
    return QString();
}

QString ZnaczenieBledu::znaczenie(const QString &rodzaj, int n)
{
    if (rodzaj == QLatin1String("CME")) {
        switch (n) {
        case 0:
            return tr("awaria telefonu");
        case 3:
            return tr("operacja niedozwolona");
        case 4:
            return tr("operacja nieobsługiwana");
        case 10:
            return tr("brak karty SIM");
        case 11:
            return tr("wymagany PIN karty SIM");
        case 12:
            return tr("wymagany PUK karty SIM");
        case 13:
            return tr("awaria karty SIM");
        case 14:
            return tr("karta SIM zajęta");
        case 15:
            return tr("nieprawidłowa karta SIM");
        case 16:
            return tr("nieprawidłowe hasło");
        case 17:
            return tr("wymagany PIN2 karty SIM");
        case 18:
            return tr("wymagany PUK2 karty SIM");
        case 20:
            return tr("pamięć pełna");
        case 21:
            return tr("nieprawidłowy indeks");
        case 22:
            return tr("nie znaleziono");
        case 23:
            return tr("awaria pamięci");
        case 24:
            return tr("tekst za długi");
        case 25:
            return tr("niedozwolone znaki w tekście");
        case 30:
            return tr("brak usługi sieci");
        case 31:
            return tr("przekroczony czas sieci");
        case 32:
            return tr("sieć niedostępna, tylko połączenia alarmowe");
        case 100:
            return tr("nieznany błąd");
        default:
            return QString();
        }
    }
    if (rodzaj == QLatin1String("CMS")) {
        switch (n) {
        case 300:
            return tr("awaria modemu");
        case 301:
            return tr("usługa SMS modemu zarezerwowana");
        case 302:
            return tr("operacja niedozwolona");
        case 303:
            return tr("operacja nieobsługiwana");
        case 304:
            return tr("nieprawidłowy parametr trybu PDU");
        case 305:
            return tr("nieprawidłowy parametr trybu tekstowego");
        case 310:
            return tr("brak karty SIM");
        case 311:
            return tr("wymagany PIN karty SIM");
        case 313:
            return tr("awaria karty SIM");
        case 314:
            return tr("karta SIM zajęta");
        case 315:
            return tr("nieprawidłowa karta SIM");
        case 316:
            return tr("wymagany PUK karty SIM");
        case 320:
            return tr("awaria pamięci");
        case 321:
            return tr("nieprawidłowy indeks pamięci");
        case 322:
            return tr("pamięć pełna");
        case 330:
            return tr("nieznany adres centrum SMS");
        case 331:
            return tr("brak usługi sieci");
        case 332:
            return tr("przekroczony czas sieci");
        case 500:
            return tr("nieznany błąd");
        default:
            return QString();
        }
    }
    return QString();
}
