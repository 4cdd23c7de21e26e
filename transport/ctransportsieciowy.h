#pragma once

#include "adressieciowy.h"
#include "ctelnet.h"
#include "ctransport.h"

#include <QElapsedTimer>
#include <QMap>
#include <QSslError>
#include <QSslSocket>
#include <QTimer>

// A network connection to a serial device server: raw bytes (socket://) or
// Telnet with the COM-PORT-OPTION (rfc2217://), either of them inside TLS.
// The opening runs on the event loop, at most kLimitOtwarciaMs, and ends in
// otwarto or nieOtwarto: name lookup, connection, TLS with the certificate
// and host name checked (and the pinned fingerprint, when one is given),
// then for RFC 2217 our offers and the line settings, which the server must
// confirm as asked. Everything the server sends is bounded: a server that
// floods, stops reading or breaks the protocol is a lost line.
class CTransportSieciowy : public CTransport
{
    Q_OBJECT
public:
    static constexpr int kLimitOtwarciaMs = 6000;
    // Unread bytes kept, and bytes waiting to be written, at most.
    static constexpr int kLimitBufora = 256 * 1024;
    static constexpr int kLimitZaleglych = 64 * 1024;

    explicit CTransportSieciowy(QObject *parent = nullptr);
    ~CTransportSieciowy() override;

    bool otworz(const RSInit &init) override;
    void zamknij() override;
    bool czyOtwarty() const override { return etap == Otwarty; }
    bool czyDziala() const override { return etap == Otwarty && !padl; }
    bool zapisz(const QByteArray &dane) override;
    QByteArray czytajWszystko() override;
    void wyczyscWejscie() override { bufor.clear(); }
    void odrzucZalegle() override;
    QString powodBledu() const override { return powod; }
    RodzajBleduPortu rodzajBledu() const override { return rodzaj; }

    // The most bytes a second the server may send: far more than any serial
    // line at `predkosc` carries, so only a flood goes past it.
    static qint64 limitNaSekunde(int predkosc);

private:
    enum Etap { Zamkniety, Laczenie, Tls, Negocjacja, Ustawienia, SprawdzaRodzaj, Otwarty };

    void polaczono();
    void zaszyfrowano();
    void gotowyKanal();
    void odebrano();
    void odebranoTelnet(const QByteArray &surowe, bool zalew);
    void zerwijZalew();
    bool zaDuzoDanych(int ile);
    void bladGniazda(QAbstractSocket::SocketError blad);
    void rozlaczono();
    void bledyTls(const QList<QSslError> &bledy);
    void uplynalLimit();
    void uplynalKrotki();
    void wyslijUstawienia();
    void przyjmijUstawienie(quint8 polecenie, const QByteArray &wartosc);
    void koniecOtwierania(bool ok, const QString &opis = QString(), RodzajBleduPortu jaki = BPInny);
    void zerwij(const QString &opis);
    void przyjmijDane(const QByteArray &dane);
    bool pisz(const QByteArray &bajty);
    bool ustawTls(QString *blad);
    QString opisUstawien(const QMap<quint8, QByteArray> &ustawienia) const;
    QString opisBleduGniazda(QAbstractSocket::SocketError blad) const;
    RodzajBleduPortu rodzajBleduGniazda(QAbstractSocket::SocketError blad) const;
    QString opisBledowTls() const;
    QString odcisk(const QSslCertificate &cert) const;
    bool zaufany(const QList<QSslError> &bledy) const;

    QSslSocket gniazdo;
    CTelnet telnet;
    AdresSieciowy adres;
    RSInit init;
    Etap etap = Zamkniety;
    QByteArray bufor;
    QMap<quint8, QByteArray> zadane;
    QMap<quint8, QByteArray> potwierdzone;
    bool ustawieniaWyslane = false;
    QList<QSslError> ostatnieBledyTls;
    QString powod;
    RodzajBleduPortu rodzaj = BPBrak;
    bool padl = false;
    QTimer limit;  // the whole opening
    QTimer krotki; // how long a raw port is watched for a Telnet server
    // Bytes received in the current second, against limitNaSekunde.
    QElapsedTimer sekunda;
    qint64 wSekundzie = 0;
};
