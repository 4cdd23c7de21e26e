#include "cdekoderodbioru.h"

namespace
{
// The length of the UTF-8 sequence that `pierwszy` starts and the allowed
// range of its second byte, which rules out overlong forms, surrogates and
// code points above U+10FFFF. Zero for a byte that starts no sequence.
int dlugoscSekwencji(uchar pierwszy, uchar *od, uchar *doo)
{
    *od = 0x80;
    *doo = 0xBF;
    if (pierwszy >= 0xC2 && pierwszy <= 0xDF)
        return 2;
    if (pierwszy == 0xE0)
        *od = 0xA0;
    else if (pierwszy == 0xED)
        *doo = 0x9F;
    if (pierwszy >= 0xE0 && pierwszy <= 0xEF)
        return 3;
    if (pierwszy == 0xF0)
        *od = 0x90;
    else if (pierwszy == 0xF4)
        *doo = 0x8F;
    if (pierwszy >= 0xF0 && pierwszy <= 0xF4)
        return 4;
    return 0;
}
} // namespace

QString CDekoderOdbioru::dekoduj(const QByteArray &bajty)
{
    const QByteArray b = zalegle + bajty;
    zalegle.clear();
    QString tekst;
    tekst.reserve(b.size());
    int i = 0;
    while (i < b.size()) {
        const uchar c = uchar(b.at(i));
        if (c < 0x80) {
            tekst += QChar(c);
            ++i;
            continue;
        }
        uchar od = 0;
        uchar doo = 0;
        const int dlugosc = dlugoscSekwencji(c, &od, &doo);
        int k = 1;
        for (; dlugosc > 0 && k < dlugosc && i + k < b.size(); ++k) {
            const uchar n = uchar(b.at(i + k));
            if (n < (k == 1 ? od : 0x80) || n > (k == 1 ? doo : 0xBF))
                break;
        }
        if (dlugosc > 0 && k == dlugosc) {
            char32_t znak = c & (0xFF >> (dlugosc + 1));
            for (int j = 1; j < dlugosc; ++j)
                znak = (znak << 6) | (uchar(b.at(i + j)) & 0x3F);
            tekst += QString::fromUcs4(&znak, 1);
            i += dlugosc;
        } else if (dlugosc > 0 && i + k == b.size()) {
            // A sequence that is valid so far but cut off by the end of the read.
            zalegle = b.mid(i);
            break;
        } else {
            tekst += QChar(c); // Latin-1
            ++i;
        }
    }
    return tekst;
}

QString CDekoderOdbioru::dekodujCalosc(const QByteArray &bajty)
{
    CDekoderOdbioru dekoder;
    const QString tekst = dekoder.dekoduj(bajty);
    return tekst + QString::fromLatin1(dekoder.zalegle);
}
