#pragma once

#include "adressieciowy.h"
#include "ctelnet.h"
#include "ctransport.h"

#include <QMap>
#include <QSslError>
#include <QSslSocket>
#include <QTimer>

class QEventLoop;

// A network connection to a serial device server: raw bytes (socket://) or
// Telnet with the COM-PORT-OPTION (rfc2217://), either of them inside TLS.
// The opening runs the event loop (user input held back) until the
// connection is ready or fails, at most kLimitOtwarciaMs: name lookup,
// connection, TLS with the certificate and host name checked, then for
// RFC 2217 the line settings, which the server must confirm.
class CTransportSieciowy : public CTransport
{
    Q_OBJECT
public:
    static constexpr int kLimitOtwarciaMs = 6000;

    explicit CTransportSieciowy(QObject *parent = nullptr);
    ~CTransportSieciowy() override;

    bool otworz(const RSInit &init) override;
    void zamknij() override;
    bool czyOtwarty() const override { return etap == Otwarty; }
    bool czyDziala() const override { return etap == Otwarty && !padl; }
    bool zapisz(const QByteArray &dane) override;
    QByteArray czytajWszystko() override;
    void wyczyscWejscie() override;
    QString powodBledu() const override { return powod; }

private:
    enum Etap { Zamkniety, Laczenie, Tls, CzekaNaSerwer, Ustawienia, SprawdzaRodzaj, Otwarty };

    void polaczono();
    void zaszyfrowano();
    void gotowyKanal();
    void odebrano();
    void bladGniazda(QAbstractSocket::SocketError blad);
    void rozlaczono();
    void bledyTls(const QList<QSslError> &bledy);
    void uplynalLimit();
    void uplynalKrotki();
    void wyslijUstawienia();
    void przyjmijUstawienie(quint8 polecenie, const QByteArray &wartosc);
    void koniecOtwierania(bool ok, const QString &opis = QString());
    void przyjmijDane(const QByteArray &dane);
    QString opisUstawien(const QMap<quint8, QByteArray> &ustawienia) const;
    QString opisBleduGniazda(QAbstractSocket::SocketError blad) const;
    QString opisBledowTls() const;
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
    QEventLoop *petla = nullptr;
    bool udane = false;
    QString powod;
    bool padl = false;
    QTimer limit;  // the whole opening
    QTimer krotki; // how long the server may take to speak first
};
