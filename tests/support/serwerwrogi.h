#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>

class QTcpSocket;

// A TCP server of the test's own on 127.0.0.1, playing a serial device
// server that behaves as the test asks: a polite RFC 2217 server that says
// nothing until the client has spoken (optionally only after a delay, or
// confirming other line settings than asked), or a hostile one (an endless
// subnegotiation, a data flood, an option requested for ever, a server that
// stops reading, data where negotiation was expected). What each connection
// sent is kept, for the test to look at.
//
//   SerwerWrogi serwer(SerwerWrogi::Rfc2217);
//   QVERIFY(serwer.start());
//   RSInit init = parametryPortu(serwer.url());
class SerwerWrogi : public QObject
{
    Q_OBJECT
public:
    enum Zachowanie {
        Rfc2217,               // answers our offers and confirms the settings asked
        InneUstawienia,        // confirms 115200 7E2 whatever was asked
        NiekonczacaPodopcja,   // IAC SB COM-PORT followed by bytes without end
        Zalew,                 // agrees to everything, then sends data without end
        PowtarzaneZadanie,     // asks for an option we refuse, again and again
        NieCzyta,              // agrees to everything, then reads nothing more
        DaneZamiastNegocjacji, // a raw port: sends a banner and passes bytes on
        Milczy,                // accepts and never says anything
    };

    explicit SerwerWrogi(Zachowanie zachowanie, QObject *parent = nullptr);

    // Listens on 127.0.0.1 at a free port.
    bool start();
    // How long a new connection waits before the server reads or says anything
    // (a server whose previous connection is still winding down).
    void ustawOpoznienie(int ms) { opoznienieMs = ms; }
    QString url(const QString &schemat = QStringLiteral("rfc2217")) const;
    quint16 port() const { return serwer.serverPort(); }

    // Everything the current (last) connection received, Telnet included.
    QByteArray odebrane() const { return odebraneBajty; }
    // The data bytes the device behind it would have got (Telnet stripped).
    QByteArray daneUrzadzenia() const { return dane; }
    // Whether the client asked for the server's received data to be dropped.
    bool czyszczono() const { return purge; }
    int polaczen() const { return ilePolaczen; }
    // Whether the last connection has been closed by the client.
    bool zamknieta() const { return rozlaczona; }
    // Sends bytes to the client as the device's data.
    void wyslij(const QByteArray &bajty);

private:
    void nowe();
    void zacznij();
    void czytaj();
    void przetworz(const QByteArray &bajty);
    void polecenie(quint8 co, quint8 opcja);
    void podopcja(const QByteArray &sb);
    void dolej();

    QTcpServer serwer;
    QPointer<QTcpSocket> klient;
    // The same connection as a plain address, for comparisons made while a
    // socket is being destroyed (its disconnected() comes from its
    // destructor, when it is no longer a QTcpSocket to look at).
    const QObject *biezacy = nullptr;
    Zachowanie zachowanie;
    int opoznienieMs = 0;
    bool gotowy = false; // the delay has passed
    QByteArray odebraneBajty;
    QByteArray dane;
    QByteArray sb;
    int stan = 0;
    quint8 biezace = 0;
    bool purge = false;
    bool ustawiono = false;
    bool rozlaczona = false;
    int ilePolaczen = 0;
};
