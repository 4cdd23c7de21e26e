#include "cjakoscsygnalu.h"

#include "pomiarsygnalu.h"
#include "wzorcewyniku.h"

#include <QRegularExpression>

namespace
{
// Shown instead of a level when the reply held no two-number +CSQ line.
const QString kBrakPoziomu = QStringLiteral("????");
} // namespace

CjakoscSygnalu::CjakoscSygnalu(QObject *parent) : QObject(parent)
{
    rozkaz = QByteArrayLiteral("AT+CSQ\r");
    czasOczekiwania = 3000;
    // An unsolicited line may come between the +CSQ line and the OK.
    kluczAkceptacji = WzorceWyniku::liniaIOK(QStringLiteral("\\+CSQ: [0-9]*,?[0-9]+"));
    kluczBledu = WzorceWyniku::kBlad;
}

QStringList CjakoscSygnalu::rozbierzOdpowiedz()
{
    // Only the +CSQ line: a "+CMTI: \"SM\",3" before it also holds a number pair.
    static const QRegularExpression para(QStringLiteral("^\\+CSQ: ([0-9]*),([0-9]+)$"));
    const QRegularExpressionMatch m = para.match(WzorceWyniku::linia(odpowiedz, QStringLiteral("+CSQ: ")));
    if (!m.hasMatch())
        return {};
    return {m.captured(1), m.captured(2)};
}

QVector<WynikPolecenia> CjakoscSygnalu::dawajWyniki(const QStringList &lista)
{
    if (lista.size() != 2) {
        // Nothing to show; the bar gets 0 rather than an undefined value.
        return {WynikPolecenia(kBrakPoziomu, KRPoziomSygnalu, kBezKomunikatu),
                WynikPolecenia(QStringLiteral("0"), KRJakoscSurowa, kBezKomunikatu)};
    }
    // An empty rssi field counts as 0; 99 ("not known") and anything outside
    // 0..31 give the -999 marker level.
    const int rssi = lista.at(0).toInt();
    const QString poziom = QString::number(PomiarSygnalu::poziomDbm(rssi)) + QStringLiteral(" dBm  ");
    return {WynikPolecenia(poziom, KRPoziomSygnalu, kBezKomunikatu),
            WynikPolecenia(lista.at(0), KRJakoscSurowa, kBezKomunikatu)};
}
