#include "cpollat.h"

#include <QRegularExpression>

CPollAT::CPollAT(QObject *parent) : QObject(parent)
{
    rozkaz = QByteArrayLiteral("AT\r");
    czasOczekiwania = 1500;
    kluczAkceptacji = QStringLiteral("\r\nOK\r\n");
    kluczBledu = QStringLiteral("ERROR");
    podtrzymujDostep = true;
}

QStringList CPollAT::rozbierzOdpowiedz()
{
    // The worker also delivers this command after a time-out, with nothing
    // received: that is the "no answer" verdict, not a failure of ours.
    if (QRegularExpression(kluczAkceptacji).match(odpowiedz).hasMatch())
        return {QStringLiteral("AT OK"), QStringLiteral("1")};
    return {QStringLiteral("AT ERROR"), QStringLiteral("0")};
}

QVector<WynikPolecenia> CPollAT::dawajWyniki(const QStringList &lista)
{
    if (lista.size() != 2)
        return {};
    if (lista.at(1).toInt() == 1)
        return {WynikPolecenia(lista.at(0), 40, tr("AT OK."))};
    return {WynikPolecenia(lista.at(0), 41, tr("AT ERROR. Wpisanie hasła..."))};
}
