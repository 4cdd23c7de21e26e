/*
 * Sends "JEZYKI", waits up to two minutes for the listing to end with "EOF<digit>", and turns that
 * digit into a language count with a Polish plural message.
 */
#include "c_wypisz_jezyki.h"

#include "wzorcewyniku.h"

#include <QRegularExpression>

C_Wypisz_Jezyki::C_Wypisz_Jezyki(QObject *parent) : QObject(parent)
{
    rozkaz = QByteArrayLiteral("JEZYKI");
    czasOczekiwania = 120000;
    kluczAkceptacji = QStringLiteral(".*?\r\n%1[0-9]").arg(QStringLiteral("EOF"));
    kluczBledu = WzorceWyniku::kBlad;
}

QStringList C_Wypisz_Jezyki::rozbierzOdpowiedz()
{
    QStringList lista = WzorceWyniku::dopasowanie(odpowiedz, kluczAkceptacji);
    // The whole reply is appended after any match, so even an unmatched reply leaves a one-item
    // list, and dawajWyniki reads first() either way.
    lista.append(odpowiedz);
    return lista;
}

QVector<WynikPolecenia> C_Wypisz_Jezyki::dawajWyniki(const QStringList &lista)
{
    if (lista.isEmpty()) {
        return {{QStringLiteral("1"), KRBladListyJezykow, tr("Błąd odczytu jezyków SMS")}};
    }
    const QString &tekst = lista.first();
    // The count from the closing EOF line, not from a language name holding "EOF".
    static const QRegularExpression koniec(QStringLiteral("\r\nEOF([0-9])"));
    const QRegularExpressionMatch m = koniec.match(tekst);
    // Only one digit is read. A missing EOF line or "EOF0" gives 0, which is reset to 1, while
    // "EOF3" gives 3.
    int n = m.hasMatch() ? m.captured(1).toInt() : 0;
    if (n < 1 || n > 10) {
        n = 1;
    }
    // Polish has three forms; each template is translated before it is filled.
    QString komunikat;
    // 1 takes the singular form, 2 to 4 the form for a few, and 5 and above the genitive plural;
    // e.g. 3 yields "Odczytano 3 dostępne języki SMS."
    if (n == 1) {
        komunikat = tr("Odczytano %1 dostępny język SMS.");
    } else if (n <= 4) {
        komunikat = tr("Odczytano %1 dostępne języki SMS.");
    } else {
        komunikat = tr("Odczytano %1 dostępnych języków SMS.");
    }
    return {{QString::number(n), KRLiczbaJezykow, komunikat.arg(n)}};
}
