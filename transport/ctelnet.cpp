/*
 * Runs the Telnet layer as a byte-by-byte state machine: przyjmij walks each received byte through
 * stan, passes option commands to polecenie and finished subnegotiations to podopcja, and gathers
 * data, owed replies and COM-PORT answers into one Wynik. Its bitsets, shared with powitanie,
 * record what was agreed, offered and refused, so a reply is written only when a state changes.
 * All of this persists between calls, so a command split across two reads is completed on the
 * next.
 */
#include "ctelnet.h"

namespace
{
QByteArray trzy(quint8 a, quint8 b, quint8 c)
{
    QByteArray r;
    r.append(char(a)).append(char(b)).append(char(c));
    return r;
}
} // namespace

QByteArray CTelnet::powitanie()
{
    QByteArray r;
    // Each offer marks its option as waiting, so the server's DO or WILL answering it is not
    // answered back. A second call sends nothing.
    for (quint8 opcja : {BINARY, SGA, COM_PORT}) {
        if (!my[opcja] && !czekaMy[opcja]) {
            czekaMy[opcja] = true;
            r += trzy(IAC, WILL, opcja);
        }
    }
    // COM_PORT is only offered from our side, never asked of the server.
    for (quint8 opcja : {BINARY, SGA}) {
        if (!serwer[opcja] && !czekaSerwer[opcja]) {
            czekaSerwer[opcja] = true;
            r += trzy(IAC, DO, opcja);
        }
    }
    return r;
}

QByteArray CTelnet::zakoduj(const QByteArray &dane)
{
    QByteArray r = dane;
    // Every 0xFF is doubled: 41 FF 42 goes out as 41 FF FF 42.
    return r.replace(QByteArray(1, char(IAC)), QByteArray(2, char(IAC)));
}

QByteArray CTelnet::polecenieKomPort(quint8 polecenie, const QByteArray &wartosc)
{
    QByteArray r = trzy(IAC, SB, COM_PORT);
    r.append(char(polecenie));
    // With the value encoded, a 0xFF byte in it cannot be taken for the IAC that ends the
    // subnegotiation.
    r += zakoduj(wartosc);
    r.append(char(IAC)).append(char(SE));
    return r;
}

bool CTelnet::przyjmujeMy(quint8 opcja)
{
    return opcja == BINARY || opcja == SGA || opcja == COM_PORT;
}

bool CTelnet::przyjmujeSerwer(quint8 opcja)
{
    return opcja == BINARY || opcja == SGA;
}

CTelnet::Wynik CTelnet::przyjmij(const QByteArray &bajty)
{
    Wynik w;
    // Once the limit has been passed, every later byte is ignored.
    if (zaDluga)
        return w;
    for (const char z : bajty) {
        const quint8 b = quint8(z);
        // Checked before each byte while gathering, so sb holds at most kLimitPodopcji + 1 bytes
        // when the flag is set.
        if ((stan == Podopcja || stan == PodopcjaIAC) && sb.size() > kLimitPodopcji) {
            zaDluga = true;
            return w;
        }
        switch (stan) {
        case Dane:
            if (b == IAC) {
                stan = PoIAC;
                break;
            }
            // Without binary mode a bare carriage return travels as CR NUL.
            if (b == 0 && poCR && !serwer[BINARY]) {
                poCR = false;
                break;
            }
            // poCR is kept between calls, so a CR ending one read and a NUL starting the next
            // still drops the NUL.
            poCR = b == '\r';
            w.dane.append(z);
            break;
        case PoIAC:
            telnet = true;
            // IAC IAC is one literal 0xFF data byte. It clears poCR because it is not a CR.
            if (b == IAC) {
                w.dane.append(z);
                poCR = false;
                stan = Dane;
            } else if (b >= WILL) {
                biezace = b;
                stan = PoPoleceniu;
            } else if (b == SB) {
                sb.clear();
                stan = Podopcja;
            } else {
                stan = Dane; // NOP, GA, AYT and the like carry nothing for us
            }
            break;
        case PoPoleceniu:
            polecenie(biezace, b, w);
            stan = Dane;
            break;
        case Podopcja:
            if (b == IAC)
                stan = PodopcjaIAC;
            else
                sb.append(z);
            break;
        case PodopcjaIAC:
            if (b == IAC) {
                sb.append(z);
                stan = Podopcja;
            } else if (b == SE) {
                podopcja(w);
                stan = Dane;
            } else {
                // A broken subnegotiation: what was gathered is dropped.
                stan = Dane;
            }
            break;
        }
    }
    return w;
}

void CTelnet::polecenie(quint8 co, quint8 opcja, Wynik &w)
{
    switch (co) {
    case DO:
        if (przyjmujeMy(opcja)) {
            if (opcja == COM_PORT)
                komPort = 1;
            // WILL is sent only for a new request. A DO that confirms our own offer or repeats an
            // agreed option gets silence, so the exchange cannot loop.
            if (!my[opcja] && !czekaMy[opcja])
                w.odpowiedz += trzy(IAC, WILL, opcja);
            my[opcja] = true;
        } else if (!czekaMy[opcja] && !odmowioneMy[opcja]) {
            odmowioneMy[opcja] = true;
            w.odpowiedz += trzy(IAC, WONT, opcja);
        }
        czekaMy[opcja] = false;
        break;
    case DONT:
        if (opcja == COM_PORT)
            komPort = -1;
        // WONT is sent only for an option that was agreed. A DONT for an option never agreed
        // changes nothing and goes unanswered.
        if (my[opcja] && !czekaMy[opcja])
            w.odpowiedz += trzy(IAC, WONT, opcja);
        my[opcja] = false;
        czekaMy[opcja] = false;
        break;
    case WILL:
        if (przyjmujeSerwer(opcja)) {
            if (!serwer[opcja] && !czekaSerwer[opcja])
                w.odpowiedz += trzy(IAC, DO, opcja);
            serwer[opcja] = true;
        } else if (!czekaSerwer[opcja] && !odmowioneSerwerowi[opcja]) {
            odmowioneSerwerowi[opcja] = true;
            w.odpowiedz += trzy(IAC, DONT, opcja);
        }
        czekaSerwer[opcja] = false;
        break;
    case WONT:
        if (serwer[opcja] && !czekaSerwer[opcja])
            w.odpowiedz += trzy(IAC, DONT, opcja);
        serwer[opcja] = false;
        czekaSerwer[opcja] = false;
        break;
    default:
        break;
    }
}

void CTelnet::podopcja(Wynik &w)
{
    // COM-PORT answers carry the command code plus 100; notifications of line
    // and modem state (106, 107) and anything else are of no use here.
    if (sb.size() < 2 || quint8(sb.at(0)) != COM_PORT)
        return;
    // After the option byte comes the answer code. For example, 44 101 followed by four baud bytes
    // yields the pair (1, those bytes). Only 101 to 105 pass, so the answer to PURGE_DATA, 112, is
    // dropped.
    const quint8 kod = quint8(sb.at(1));
    if (kod > 100 && kod <= 100 + SET_CONTROL)
        w.komPort.append(qMakePair(quint8(kod - 100), sb.mid(2)));
}
