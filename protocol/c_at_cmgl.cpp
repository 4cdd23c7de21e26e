#include "c_at_cmgl.h"

#include "wzorcewyniku.h"

#include <QRegularExpression>

namespace
{
const QString kNaglowek = QStringLiteral("+CMGL: ");
const QString kWzorNaglowka = QStringLiteral("\\+CMGL: ");
const QChar kKoniecPola(0x15);
} // namespace

C_AT_CMGL::C_AT_CMGL(QObject *parent) : QObject(parent)
{
    rozkaz = QByteArrayLiteral("AT+CMGL=\"ALL\"\r");
    czasOczekiwania = 8000;
    podtrzymujDostep = true;
    // The line after each +CMGL header is the message text: a message reading
    // "OK" or "ERROR" must neither end the listing nor refuse it.
    kluczAkceptacji = WzorceWyniku::liniaPozaTekstami(kWzorNaglowka, QStringLiteral("OK"));
    kluczBledu = WzorceWyniku::liniaPozaTekstami(kWzorNaglowka, WzorceWyniku::kTrescBledu);
}

QStringList C_AT_CMGL::rozbierzOdpowiedz()
{
    // An index, four header fields, the line end, one line of text and its
    // line end. A field is quoted, or empty where the modem has nothing to
    // give (no phonebook name: "+CMGL: 3,"REC READ","+48600100200",,"...").
    static const QRegularExpression wpis(QRegularExpression::anchoredPattern(
        QStringLiteral("(([0-9]*),%1,%1,%1,%1\r\n.*?\r\n)").arg(QStringLiteral("(?:\".*?\"|)"))));
    // Line by line, as the modem sent them: a header line and the text line
    // after it make one entry. Whatever else comes (the echo, unsolicited
    // lines) is no entry, and a message text is never read as a header.
    const QStringList linie = odpowiedz.split(QLatin1Char('\n'));
    QStringList lista;
    for (int i = 0; i < linie.size(); ++i) {
        if (!linie.at(i).startsWith(kNaglowek))
            continue;
        QString tresc = linie.at(i).mid(kNaglowek.size()) + QLatin1Char('\n');
        if (i + 1 < linie.size())
            tresc += linie.at(++i) + QLatin1Char('\n');
        const QRegularExpressionMatch m = wpis.match(tresc);
        if (m.hasMatch()) {
            lista << m.captured(2) << kNaglowek + m.captured(1) << QStringLiteral("1");
        } else {
            lista << QStringLiteral("0") << QStringLiteral("0") << QStringLiteral("0");
        }
    }
    return lista;
}

QVector<WynikPolecenia> C_AT_CMGL::dawajWyniki(const QStringList &lista)
{
    QVector<WynikPolecenia> wyniki;
    QString rekord;
    for (int i = 0; i < lista.size(); ++i) {
        rekord += lista.at(i) + kKoniecPola;
        if (i % 3 == 2) {
            wyniki.append({rekord, KRSmsOdebrany, QString()});
            rekord.clear();
        }
    }
    wyniki.append({QString(), KRListaSmsZakonczona, tr("CMGL OK.")});
    return wyniki;
}
