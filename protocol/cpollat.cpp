#include "cpollat.h"

#include "wzorcewyniku.h"

CPollAT::CPollAT(QObject *parent) : QObject(parent)
{
    rozkaz = QByteArrayLiteral("AT\r");
    czasOczekiwania = 1500;
    kluczAkceptacji = WzorceWyniku::kOK;
    kluczBledu = WzorceWyniku::kBlad;
    podtrzymujDostep = true;
    // Reported to the controller even when unanswered: no answer is an
    // answer ("no module").
    brakOdpowiedziToWynik = true;
}

QStringList CPollAT::rozbierzOdpowiedz()
{
    // The worker also delivers this command after a time-out, with nothing
    // received: that is the "no answer" verdict, not a failure of ours.
    return WzorceWyniku::werdykt(odpowiedz, kluczAkceptacji, QStringLiteral("AT OK"),
                                 QStringLiteral("AT ERROR"));
}

QVector<WynikPolecenia> CPollAT::dawajWyniki(const QStringList &lista)
{
    if (lista.size() != 2)
        return {};
    return WzorceWyniku::jedenZ(WzorceWyniku::werdyktPozytywny(lista),
                                {lista.at(0), KRModemOdpowiada, tr("AT OK.")},
                                {lista.at(0), KRModemMilczy, tr("AT ERROR. Wpisanie hasła...")});
}
