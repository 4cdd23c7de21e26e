#include "c_wypisz_jezyki.h"

#include "wzorcewyniku.h"

C_Wypisz_Jezyki::C_Wypisz_Jezyki(QObject *parent) : QObject(parent)
{
    rozkaz = QByteArrayLiteral("JEZYKI");
    czasOczekiwania = 120000;
    kluczAkceptacji = QStringLiteral(".*?\r\n%1[0-9]").arg(QStringLiteral("EOF"));
    kluczBledu = QStringLiteral("ERROR");
}

QStringList C_Wypisz_Jezyki::rozbierzOdpowiedz()
{
    QStringList lista = WzorceWyniku::dopasowanie(odpowiedz, kluczAkceptacji);
    lista.append(odpowiedz);
    return lista;
}

QVector<WynikPolecenia> C_Wypisz_Jezyki::dawajWyniki(const QStringList &lista)
{
    if (lista.isEmpty()) {
        return {{QStringLiteral("1"), 63, tr("Błąd odczytu jezyków SMS")}};
    }
    const QString &tekst = lista.first();
    const int eof = tekst.indexOf(QLatin1String("EOF"));
    const QChar cyfra = eof >= 0 && eof + 3 < tekst.size() ? tekst.at(eof + 3) : QChar();
    int n = cyfra >= QLatin1Char('0') && cyfra <= QLatin1Char('9') ? cyfra.unicode() - '0' : 0;
    if (n < 1 || n > 10) {
        n = 1;
    }
    // Polish has three forms; each template is translated before it is filled.
    QString komunikat;
    if (n == 1) {
        komunikat = tr("Odczytano %1 dostępny język SMS.");
    } else if (n <= 4) {
        komunikat = tr("Odczytano %1 dostępne języki SMS.");
    } else {
        komunikat = tr("Odczytano %1 dostępnych języków SMS.");
    }
    return {{QString::number(n), 62, komunikat.arg(n)}};
}
