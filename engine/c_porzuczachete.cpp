#include "c_porzuczachete.h"

#include "wzorcewyniku.h"

C_PorzucZachete::C_PorzucZachete(QObject *parent) : QObject(parent)
{
    rozkaz = QByteArrayLiteral("\x1B");
    // Modems answer the cancel with OK at once, some with nothing at all: the
    // limit only keeps a late OK from being taken for the next command's.
    czasOczekiwania = 2000;
    kluczAkceptacji = WzorceWyniku::kOK;
    kluczBledu = WzorceWyniku::kBlad;
}

QStringList C_PorzucZachete::rozbierzOdpowiedz()
{
    return {};
}

QVector<WynikPolecenia> C_PorzucZachete::dawajWyniki(const QStringList &)
{
    return {};
}
