/*
 * A local TCP server that misbehaves in the way zachowanie selects, for testing a client's
 * network-port handling. Each new connection replaces the previous one and resets the parse state.
 * After opoznienieMs, zacznij() starts the chosen behaviour. czytaj() sends received bytes through
 * a telnet state machine, which answers option requests in polecenie() and COM-PORT
 * subnegotiations in podopcja(). dolej() runs on each bytesWritten to keep any endless stream
 * going.
 */
#include "serwerwrogi.h"

#include <QTcpSocket>
#include <QTimer>

namespace
{
// The telnet command bytes IAC, DO, WILL, SB and SE, and the COM-PORT option 44 that RFC 2217
// uses.
constexpr quint8 kIac = 255, kDo = 253, kWill = 251, kSb = 250, kSe = 240;
constexpr quint8 kKomPort = 44;
constexpr int kKawalek = 64 * 1024;

QByteArray trzy(quint8 a, quint8 b, quint8 c)
{
    QByteArray r;
    r.append(char(a)).append(char(b)).append(char(c));
    return r;
}

QByteArray odpowiedzKomPort(quint8 kod, const QByteArray &wartosc)
{
    QByteArray r = trzy(kIac, kSb, kKomPort);
    // The server's reply code is the request code plus 100, e.g. 5 is answered with 105, framed as
    // IAC SB 44 … IAC SE.
    r.append(char(kod + 100));
    r += wartosc;
    r.append(char(kIac)).append(char(kSe));
    return r;
}
} // namespace

SerwerWrogi::SerwerWrogi(Zachowanie _zachowanie, QObject *parent) : QObject(parent), zachowanie(_zachowanie)
{
    connect(&serwer, &QTcpServer::newConnection, this, &SerwerWrogi::nowe);
}

bool SerwerWrogi::start()
{
    return serwer.listen(QHostAddress::LocalHost, 0);
}

QString SerwerWrogi::url(const QString &schemat) const
{
    return QStringLiteral("%1://127.0.0.1:%2").arg(schemat).arg(port());
}

void SerwerWrogi::nowe()
{
    while (QTcpSocket *s = serwer.nextPendingConnection()) {
        // Only one client at a time: an older connection is aborted, and the parse and flag state
        // below start afresh for the new one.
        if (klient)
            klient->abort();
        klient = s;
        biezacy = s;
        ++ilePolaczen;
        odebraneBajty.clear();
        dane.clear();
        stan = 0;
        purge = ustawiono = gotowy = rozlaczona = false;
        // biezacy marks the latest connection, so a disconnect or timer from a replaced socket
        // leaves the current state alone.
        connect(s, &QTcpSocket::disconnected, this, [this, s] {
            if (static_cast<const QObject *>(s) == biezacy)
                rozlaczona = true;
        });
        // The timer's context is s, so it does not fire for a socket already destroyed. Bytes that
        // arrive during the delay stay buffered until zacznij() reads them.
        QTimer::singleShot(opoznienieMs, s, [this, s] {
            if (static_cast<const QObject *>(s) != biezacy)
                return;
            connect(s, &QTcpSocket::readyRead, this, &SerwerWrogi::czytaj);
            connect(s, &QTcpSocket::bytesWritten, this, &SerwerWrogi::dolej);
            zacznij();
        });
    }
}

void SerwerWrogi::zacznij()
{
    gotowy = true;
    switch (zachowanie) {
    case NiekonczacaPodopcja:
        // An SB with no closing IAC SE, followed by the endless 'A' stream from dolej(); the
        // client's input is never read.
        klient->write(trzy(kIac, kSb, kKomPort));
        dolej();
        return;
    case DaneZamiastNegocjacji:
        klient->write("READY\r\n");
        break;
    case PowtarzaneZadanie:
        dolej();
        break;
    default:
        break;
    }
    czytaj();
}

// Keeps an endless stream going without holding more than one piece at a time.
void SerwerWrogi::dolej()
{
    // A piece is added only while at most kKawalek bytes are queued, so the queue stays bounded
    // however slowly the client reads.
    if (!klient || klient->bytesToWrite() > kKawalek)
        return;
    if (zachowanie == NiekonczacaPodopcja)
        klient->write(QByteArray(kKawalek, 'A'));
    else if (zachowanie == Zalew && ustawiono)
        klient->write(QByteArray(kKawalek, 'x'));
    else if (zachowanie == PowtarzaneZadanie) {
        QByteArray r;
        for (int i = 0; i < 1000; ++i)
            r += trzy(kIac, kDo, 24);
        klient->write(r);
    }
}

void SerwerWrogi::wyslij(const QByteArray &bajty)
{
    // Outside DaneZamiastNegocjacji, data is telnet-escaped: each 0xFF is doubled, e.g. 01 FF
    // becomes 01 FF FF.
    if (klient)
        klient->write(zachowanie == DaneZamiastNegocjacji ? bajty
                                                          : QByteArray(bajty).replace("\xff", "\xff\xff"));
}

void SerwerWrogi::czytaj()
{
    if (!klient || !gotowy)
        return;
    // Once settings are done, NieCzyta stops reading altogether, so its buffers and then the
    // client's writes back up.
    if (zachowanie == NieCzyta && ustawiono)
        return;
    const QByteArray bajty = klient->readAll();
    odebraneBajty += bajty;
    if (zachowanie == DaneZamiastNegocjacji) {
        dane += bajty;
        return;
    }
    if (zachowanie == Milczy || zachowanie == NiekonczacaPodopcja)
        return;
    przetworz(bajty);
}

void SerwerWrogi::przetworz(const QByteArray &bajty)
{
    // 0 data, 1 after IAC, 2 after a negotiation verb, 3 in a subnegotiation, 4 IAC in it
    for (const char z : bajty) {
        const quint8 b = quint8(z);
        switch (stan) {
        case 0:
            if (b == kIac)
                stan = 1;
            else
                dane.append(z);
            break;
        case 1:
            if (b == kIac) {
                dane.append(z);
                stan = 0;
            } else if (b >= kWill) {
                biezace = b;
                stan = 2;
            } else if (b == kSb) {
                sb.clear();
                stan = 3;
            } else {
                stan = 0;
            }
            break;
        case 2:
            polecenie(biezace, b);
            stan = 0;
            break;
        case 3:
            if (b == kIac)
                stan = 4;
            else
                sb.append(z);
            break;
        default:
            // IAC IAC inside a subnegotiation keeps one 0xFF. So FF FA 2C 05 01 FF F0 calls
            // podopcja() with 2C 05 01.
            if (b == kSe) {
                podopcja(sb);
                stan = 0;
            } else {
                sb.append(z);
                stan = 3;
            }
            break;
        }
    }
}

void SerwerWrogi::polecenie(quint8 co, quint8 opcja)
{
    // Agrees once to whatever the client offers or asks, as a server does.
    if (co == kWill)
        klient->write(trzy(kIac, kDo, opcja));
    else if (co == kDo)
        klient->write(trzy(kIac, kWill, opcja));
}

void SerwerWrogi::podopcja(const QByteArray &p)
{
    if (p.size() < 2 || quint8(p.at(0)) != kKomPort)
        return;
    const quint8 kod = quint8(p.at(1));
    QByteArray wartosc = p.mid(2);
    // Code 12 is always echoed unchanged, even for InneUstawienia, and only sets purge.
    if (kod == 12) {
        purge = true;
        klient->write(odpowiedzKomPort(kod, wartosc));
        return;
    }
    if (zachowanie == InneUstawienia) {
        // 115200 7E2 whatever was asked.
        if (kod == 1)
            wartosc = QByteArray("\x00\x01\xc2\x00", 4);
        else if (kod == 2)
            wartosc = QByteArray(1, char(7));
        else if (kod == 3)
            wartosc = QByteArray(1, char(3));
        else if (kod == 4)
            wartosc = QByteArray(1, char(2));
    }
    klient->write(odpowiedzKomPort(kod, wartosc));
    if (kod == 5) {
        // ustawiono starts the Zalew flood through dolej() and stops NieCzyta's reading. A read
        // buffer of 1 keeps the socket from emptying the kernel's buffer.
        ustawiono = true;
        // From now on the kernel's buffers fill and stay full.
        if (zachowanie == NieCzyta)
            klient->setReadBufferSize(1);
        dolej();
    }
}
