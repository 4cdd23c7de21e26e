// The Telnet layer of a network port, fed whatever a server sends, cut into
// the pieces the socket might deliver. Byte 0 seeds the cuts; byte 1 picks
// the mode: odd builds the stream from tokens (data bytes, negotiations,
// subnegotiations, other commands), so the data that must come out is known;
// even takes the rest as raw server bytes. Checked in both: the cuts change
// nothing, every answer is a negotiation the options allow and answers a
// request of the server's (never more bytes than it sent), COM-PORT answers
// carry a known command; in the built mode, the data handed upwards is
// exactly the data bytes sent (no negotiation or subnegotiation byte among
// them, a doubled 0xFF as one), unless a subnegotiation overran the limit.

#include "ctelnet.h"
#include "kawalki.h"

namespace
{

struct Strumien {
    QByteArray bajty;     // as the server sends them
    QByteArray dane;      // the data bytes among them
    bool zaDluga = false; // a subnegotiation past the limit
};

// One token per step: its kind from one byte, its content from the next.
Strumien zbuduj(const QByteArray &wejscie)
{
    Strumien s;
    int i = 0;
    const auto nastepny = [&]() -> quint8 { return i < wejscie.size() ? quint8(wejscie.at(i++)) : 0; };
    const auto dana = [&](quint8 d) {
        // A NUL after a carriage return may be the line end's filler, which
        // the layer drops outside binary mode: the data never holds it.
        if (d == 0 && !s.dane.isEmpty() && s.dane.endsWith('\r'))
            d = 1;
        s.dane.append(char(d));
        s.bajty += CTelnet::zakoduj(QByteArray(1, char(d)));
    };
    while (i < wejscie.size()) {
        switch (nastepny() % 5) {
        case 0:
            dana(nastepny());
            break;
        case 1: {
            const quint8 polecenie = quint8(CTelnet::WILL + nastepny() % 4);
            s.bajty.append(char(CTelnet::IAC)).append(char(polecenie)).append(char(nastepny()));
            break;
        }
        case 2: {
            const int dlugosc = nastepny() % 80;
            QByteArray tresc;
            for (int k = 0; k < dlugosc; ++k)
                tresc.append(char(nastepny()));
            s.zaDluga = s.zaDluga || dlugosc > CTelnet::kLimitPodopcji;
            s.bajty.append(char(CTelnet::IAC)).append(char(CTelnet::SB));
            s.bajty += CTelnet::zakoduj(tresc);
            s.bajty.append(char(CTelnet::IAC)).append(char(CTelnet::SE));
            break;
        }
        case 3: // NOP, data mark, break, AYT, ... GA: commands that carry nothing
            s.bajty.append(char(CTelnet::IAC)).append(char(241 + nastepny() % 9));
            break;
        default: {
            const int ile = nastepny() % 8;
            for (int k = 0; k < ile; ++k)
                dana(nastepny());
            break;
        }
        }
    }
    return s;
}

bool dozwolonaOdpowiedz(const QByteArray &odpowiedz)
{
    if (odpowiedz.size() % 3 != 0)
        return false;
    for (int i = 0; i < odpowiedz.size(); i += 3) {
        const quint8 iac = quint8(odpowiedz.at(i));
        const quint8 co = quint8(odpowiedz.at(i + 1));
        const quint8 opcja = quint8(odpowiedz.at(i + 2));
        if (iac != CTelnet::IAC || co < CTelnet::WILL)
            return false;
        // Agreed only to what the line needs; anything else is refused.
        if (co == CTelnet::WILL && opcja != CTelnet::BINARY && opcja != CTelnet::SGA &&
            opcja != CTelnet::COM_PORT)
            return false;
        if (co == CTelnet::DO && opcja != CTelnet::BINARY && opcja != CTelnet::SGA)
            return false;
    }
    return true;
}

CTelnet::Wynik przyjmijWszystko(CTelnet &t, const QList<QByteArray> &kawalki)
{
    CTelnet::Wynik razem;
    for (const QByteArray &k : kawalki) {
        const CTelnet::Wynik w = t.przyjmij(k);
        razem.dane += w.dane;
        razem.odpowiedz += w.odpowiedz;
        razem.komPort += w.komPort;
    }
    return razem;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dane, size_t rozmiar)
{
    if (rozmiar < 2)
        return 0;
    const QByteArray reszta = resztaWejscia(dane, rozmiar, 2);
    const bool budowany = (dane[1] & 1) != 0;
    const Strumien s = budowany ? zbuduj(reszta) : Strumien{reszta, QByteArray(), false};

    CTelnet wKawalkach;
    const CTelnet::Wynik w = przyjmijWszystko(wKawalkach, pokrojNaKawalki(s.bajty, dane[0], 32));
    CTelnet wCalosci;
    const CTelnet::Wynik c = wCalosci.przyjmij(s.bajty);

    wymagaj(w.dane == c.dane && w.odpowiedz == c.odpowiedz && w.komPort == c.komPort);
    wymagaj(wKawalkach.bladProtokolu() == wCalosci.bladProtokolu());
    wymagaj(dozwolonaOdpowiedz(w.odpowiedz));
    wymagaj(w.odpowiedz.size() <= s.bajty.size());
    for (const auto &odpowiedzKomPort : w.komPort)
        wymagaj(odpowiedzKomPort.first >= CTelnet::SET_BAUDRATE && odpowiedzKomPort.first <= CTelnet::SET_CONTROL);
    if (budowany && !s.zaDluga)
        wymagaj(w.dane == s.dane && !wKawalkach.bladProtokolu());
    return 0;
}
