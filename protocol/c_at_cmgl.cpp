#include "c_at_cmgl.h"

#include <QRegularExpression>

namespace
{
const QString kNaglowek = QStringLiteral("+CMGL: ");
const QChar kKoniecPola(0x15);
} // namespace

C_AT_CMGL::C_AT_CMGL(QObject *parent) : QObject(parent)
{
    rozkaz = QByteArrayLiteral("AT+CMGL=\"ALL\"\r");
    czasOczekiwania = 8000;
    podtrzymujDostep = true;
    // A listing with at least one entry, ending in an empty line and OK; or a bare OK.
    kluczAkceptacji = QStringLiteral("(\\+CMGL: [0-9]*,\".*?\n.*?\r\n\r\nOK\r\n)|(\r\nOK\r\n)");
    kluczBledu = QStringLiteral("ERROR|CME");
}

QStringList C_AT_CMGL::rozbierzOdpowiedz()
{
    // An index, four quoted header fields, the line end, one line of text and its line end.
    const QRegularExpression wpis(QStringLiteral("(([0-9]*),\".*?\",\".*?\",\".*?\",\".*?\"\r\n.*?\r\n)"));
    // Piece 0 is what comes before the first entry (the echo or an empty line).
    // It is skipped even when empty, so a reply that starts with the first
    // entry does not lose it.
    const QStringList czesci = odpowiedz.split(kNaglowek);
    QStringList lista;
    for (int i = 1; i < czesci.size(); ++i) {
        if (czesci.at(i).isEmpty()) {
            continue;
        }
        const QRegularExpressionMatch m = wpis.match(czesci.at(i));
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
            wyniki.append({rekord, 44, QString()});
            rekord.clear();
        }
    }
    wyniki.append({QString(), 48, tr("CMGL OK.")});
    return wyniki;
}
