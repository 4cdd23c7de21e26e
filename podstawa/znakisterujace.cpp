#include "znakisterujace.h"

namespace
{
// The ASCII names of the control characters 0x00 to 0x1F.
const char *const kNazwy[32] = {"NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "HT",  "LF",
                                "VT",  "FF",  "CR",  "SO",  "SI",  "DLE", "DC1", "DC2", "DC3", "DC4", "NAK",
                                "SYN", "ETB", "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};
} // namespace

bool ZnakiSterujace::czySterujacy(QChar c)
{
    const ushort u = c.unicode();
    return c.category() == QChar::Other_Control || (u >= 0x202A && u <= 0x202E) ||
           (u >= 0x2066 && u <= 0x2069);
}

QString ZnakiSterujace::nazwa(QChar c)
{
    const ushort u = c.unicode();
    if (u == '\r' || u == '\n')
        return QString();
    if (u < 32)
        return QLatin1Char('<') + QLatin1String(kNazwy[u]) + QLatin1Char('>');
    if (u == 0x7F)
        return QStringLiteral("<DEL>");
    // C1: a Latin-1 byte 0x80..0x9F from the transmitter, or the same
    // character from UTF-8; U+0085 breaks a line in some viewers. The
    // bidirectional controls by their code point as well.
    if (czySterujacy(c))
        return QStringLiteral("<U+%1>").arg(
            QString::number(u, 16).toUpper().rightJustified(4, QLatin1Char('0')));
    return QString();
}
