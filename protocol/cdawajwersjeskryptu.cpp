/*
 * Reads the transmitter application's version, and the result code depends on which caller built
 * the command.
 */
#include "cdawajwersjeskryptu.h"

#include "wzorcewyniku.h"

#include <QRegularExpression>

CDawajWersjeSkryptu::CDawajWersjeSkryptu(KodWyniku _trybWyniku, QObject *parent)
    : QObject(parent), trybWyniku(_trybWyniku)
{
    rozkaz = QByteArrayLiteral("WERSJA;");
    czasOczekiwania = 8000;
    podtrzymujDostep = true;
    przetoczPoTimeoucie = true;
    kluczAkceptacji = QStringLiteral("Wersja aplikacji: [0-9]*\\.[0-9]*\r");
    kluczBledu = WzorceWyniku::kBlad;
}

QStringList CDawajWersjeSkryptu::rozbierzOdpowiedz()
{
    // For example, "Wersja aplikacji: 2.14\r" gives {"2.14", "1"}, while anything else gives the
    // error text with "0", which is the verdict dawajWyniki reads.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Wersja aplikacji: ([0-9]*\\.[0-9]*)\r")).match(odpowiedz);
    if (m.hasMatch()) {
        return {m.captured(1), QStringLiteral("1")};
    }
    return {QStringLiteral("BŁAD WERSJI"), QStringLiteral("0")};
}

QVector<WynikPolecenia> CDawajWersjeSkryptu::dawajWyniki(const QStringList &lista)
{
    if (lista.size() != 2) {
        return {};
    }
    // A version asked for on demand is delivered as its first item, without judging the verdict.
    if (trybWyniku == KRWersjaNaZadanie) {
        return {{lista.at(0), KRWersjaNaZadanie, kBezKomunikatu}};
    }
    return {{lista.at(0), WzorceWyniku::werdyktPozytywny(lista) ? KRWersja : KRBrakWersji, kBezKomunikatu}};
}
