#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <bitset>

// The Telnet layer of an RFC 2217 connection, without any I/O: bytes from the
// server go in, the user data and the answers owed to the server come out.
// 0xFF (IAC) in the data is doubled on the way out and undoubled on the way
// in, so every byte value reaches the device and comes back as itself.
// Only the options the line needs are accepted (binary transmission both
// ways, suppress-go-ahead, the COM-PORT-OPTION); any other is refused, and an
// option agreed or refused again is not answered again, so negotiation can
// neither loop nor, arriving in the middle of a reply, change the reply.
// A subnegotiation longer than any COM-PORT value (a few bytes) is a broken
// or hostile server: it is not gathered further, and bladProtokolu() says so.
class CTelnet
{
public:
    enum : quint8 {
        IAC = 255,
        DONT = 254,
        DO = 253,
        WONT = 252,
        WILL = 251,
        SB = 250,
        SE = 240,
        BINARY = 0,
        SGA = 3,
        COM_PORT = 44,
    };
    // COM-PORT-OPTION commands (the client's; the server answers with +100).
    enum : quint8 {
        SET_BAUDRATE = 1,
        SET_DATASIZE = 2,
        SET_PARITY = 3,
        SET_STOPSIZE = 4,
        SET_CONTROL = 5,
        PURGE_DATA = 12,
    };
    // PURGE-DATA's value: the data the server has received from the device
    // and not yet passed on.
    static constexpr quint8 kCzyscOdebrane = 1;
    // The longest subnegotiation taken: COM-PORT values are a few bytes.
    static constexpr int kLimitPodopcji = 64;

    // The offers a client opens with, before the server says anything:
    // binary both ways, suppress-go-ahead both ways and the COM-PORT-OPTION.
    QByteArray powitanie();
    // Data as written to the socket: IAC doubled.
    static QByteArray zakoduj(const QByteArray &dane);
    // A COM-PORT-OPTION command with its value (IAC in the value doubled).
    static QByteArray polecenieKomPort(quint8 polecenie, const QByteArray &wartosc);

    struct Wynik {
        QByteArray dane;                          // the device's bytes
        QByteArray odpowiedz;                     // to be written to the server now
        QList<QPair<quint8, QByteArray>> komPort; // COM-PORT answers: command code (minus 100), value
    };
    // Bytes as read from the socket, in any split.
    Wynik przyjmij(const QByteArray &bajty);

    // Set once a subnegotiation ran past kLimitPodopcji; nothing more is read.
    bool bladProtokolu() const { return zaDluga; }
    // Whether any Telnet command has come from the server yet.
    bool serwerMowiTelnet() const { return telnet; }
    // Whether the server accepted or refused the COM-PORT-OPTION (0 unknown).
    int komPortZgoda() const { return komPort; }

private:
    void polecenie(quint8 co, quint8 opcja, Wynik &w);
    void podopcja(Wynik &w);
    static bool przyjmujeMy(quint8 opcja);
    static bool przyjmujeSerwer(quint8 opcja);

    enum Stan { Dane, PoIAC, PoPoleceniu, Podopcja, PodopcjaIAC };
    Stan stan = Dane;
    quint8 biezace = 0;
    QByteArray sb;
    bool poCR = false;
    bool telnet = false;
    bool zaDluga = false;
    int komPort = 0;
    std::bitset<256> my;          // options we perform (WILL agreed)
    std::bitset<256> serwer;      // options the server performs (DO agreed)
    std::bitset<256> czekaMy;     // our WILL waits for its answer
    std::bitset<256> czekaSerwer; // our DO waits for its answer
    // Options refused once already: a server asking again gets no answer,
    // so a server repeating its request cannot make us write without end.
    std::bitset<256> odmowioneMy;
    std::bitset<256> odmowioneSerwerowi;
};
