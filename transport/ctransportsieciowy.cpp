#include "ctransportsieciowy.h"

#include <QHostAddress>

namespace
{
// A raw port that turns out to be a Telnet server shows it at once: every
// raw opening waits this long for that.
constexpr int kSprawdzenieSurowegoMs = 500;

// A TLS record (an alert or a handshake) where Telnet or data was expected:
// the server wants TLS.
bool rekordTls(const QByteArray &b)
{
    return b.size() >= 2 && (quint8(b.at(0)) == 0x15 || quint8(b.at(0)) == 0x16) && quint8(b.at(1)) == 0x03;
}
} // namespace

CTransportSieciowy::CTransportSieciowy(QObject *parent) : CTransport(parent), gniazdo(this)
{
    limit.setSingleShot(true);
    krotki.setSingleShot(true);
    connect(&limit, &QTimer::timeout, this, &CTransportSieciowy::uplynalLimit);
    connect(&krotki, &QTimer::timeout, this, &CTransportSieciowy::uplynalKrotki);
    connect(&gniazdo, &QSslSocket::connected, this, &CTransportSieciowy::polaczono);
    connect(&gniazdo, &QSslSocket::encrypted, this, &CTransportSieciowy::zaszyfrowano);
    connect(&gniazdo, &QSslSocket::readyRead, this, &CTransportSieciowy::odebrano);
    connect(&gniazdo, &QSslSocket::disconnected, this, &CTransportSieciowy::rozlaczono);
    connect(&gniazdo, &QAbstractSocket::errorOccurred, this, &CTransportSieciowy::bladGniazda);
    connect(&gniazdo, qOverload<const QList<QSslError> &>(&QSslSocket::sslErrors), this,
            &CTransportSieciowy::bledyTls);
}

CTransportSieciowy::~CTransportSieciowy()
{
    disconnect(&gniazdo, nullptr, this, nullptr);
    gniazdo.abort();
}

qint64 CTransportSieciowy::limitNaSekunde(int predkosc)
{
    // A serial line carries about predkosc / 10 bytes a second; a server may
    // pass on what it buffered in one burst. Four times the line and 64 KiB
    // more leave a real device far below the limit.
    return 64 * 1024 + qint64(qMax(predkosc, 0)) * 4 / 10;
}

bool CTransportSieciowy::otworz(const RSInit &ustawienia)
{
    gniazdo.abort();
    limit.stop();
    krotki.stop();
    etap = Zamkniety;
    init = ustawienia;
    adres = AdresSieciowy::z(init.nazwaPortu, &powod);
    if (!adres.poprawny()) {
        rodzaj = BPNieIstnieje;
        return false;
    }
    telnet = CTelnet();
    bufor.clear();
    zadane.clear();
    potwierdzone.clear();
    ustawieniaWyslane = false;
    ostatnieBledyTls.clear();
    padl = false;
    powod.clear();
    rodzaj = BPBrak;
    wSekundzie = 0;
    sekunda.start();

    // The limit covers everything the opening does, reading the CA file too.
    limit.start(kLimitOtwarciaMs);
    if (adres.tls && !ustawTls(&powod)) {
        limit.stop();
        rodzaj = BPTls;
        return false;
    }
    emit postep(tr("Łączenie z %1…").arg(adres.hostIPort()));
    etap = Laczenie;
    if (adres.tls)
        gniazdo.connectToHostEncrypted(adres.host, adres.port, QIODevice::ReadWrite,
                                       QAbstractSocket::AnyIPProtocol);
    else
        gniazdo.connectToHost(adres.host, adres.port);
    return true;
}

void CTransportSieciowy::koniecOtwierania(bool ok, const QString &opis, RodzajBleduPortu jaki)
{
    if (etap == Zamkniety || etap == Otwarty)
        return;
    limit.stop();
    krotki.stop();
    if (!ok) {
        powod = opis;
        rodzaj = jaki;
        etap = Zamkniety;
        gniazdo.abort();
        emit nieOtwarto();
        return;
    }
    etap = Otwarty;
    emit otwarto();
    if (etap == Otwarty && !bufor.isEmpty())
        emit gotoweDoCzytania();
}

// The open line is given up: reported once, the socket dropped at once so
// that nothing more of what the server sends is read.
void CTransportSieciowy::zerwij(const QString &opis)
{
    if (etap != Otwarty) {
        koniecOtwierania(false, opis, BPProtokol);
        return;
    }
    if (padl)
        return;
    padl = true;
    bufor.clear();
    gniazdo.abort();
    emit utracono(opis);
}

void CTransportSieciowy::polaczono()
{
    if (etap != Laczenie)
        return;
    emit postep(tr("Połączono z %1 (%2).").arg(adres.hostIPort(), gniazdo.peerAddress().toString()));
    if (adres.tls) {
        etap = Tls;
        emit postep(tr("Uzgadnianie TLS…"));
        return;
    }
    gotowyKanal();
}

void CTransportSieciowy::gotowyKanal()
{
    if (adres.rodzaj == AdresSieciowy::Rfc2217) {
        // The user named the kind: we offer our options first, as clients
        // do, and a server that waits for them is not mistaken for a raw port.
        etap = Negocjacja;
        emit postep(tr("Ustawianie portu serwera (RFC 2217)…"));
        pisz(telnet.powitanie());
    } else {
        etap = SprawdzaRodzaj;
        krotki.start(kSprawdzenieSurowegoMs);
    }
    if (gniazdo.bytesAvailable() > 0)
        odebrano();
}

void CTransportSieciowy::uplynalKrotki()
{
    if (etap == SprawdzaRodzaj)
        koniecOtwierania(true);
}

bool CTransportSieciowy::zaDuzoDanych(int ile)
{
    if (sekunda.elapsed() >= 1000) {
        sekunda.restart();
        wSekundzie = 0;
    }
    wSekundzie += ile;
    return wSekundzie > limitNaSekunde(init.baudRate) || bufor.size() > kLimitBufora;
}

void CTransportSieciowy::odebrano()
{
    if (etap == Zamkniety || etap == Laczenie || etap == Tls || padl)
        return;
    const QByteArray surowe = gniazdo.readAll();
    if (surowe.isEmpty())
        return;
    const bool zalew = zaDuzoDanych(surowe.size());
    if (adres.rodzaj == AdresSieciowy::Rfc2217) {
        odebranoTelnet(surowe, zalew);
        return;
    }
    if (zalew) {
        zerwijZalew();
        return;
    }
    if (etap == SprawdzaRodzaj && bufor.isEmpty() && surowe.size() >= 2 &&
        quint8(surowe.at(0)) == CTelnet::IAC && quint8(surowe.at(1)) >= CTelnet::WILL) {
        koniecOtwierania(false,
                         tr("Serwer %1 mówi protokołem Telnet: to port RFC 2217, wybierz rodzaj rfc2217://.")
                             .arg(adres.hostIPort()),
                         BPProtokol);
        return;
    }
    przyjmijDane(surowe);
}

void CTransportSieciowy::zerwijZalew()
{
    zerwij(tr("Serwer %1 przysyła więcej danych, niż port szeregowy może przenieść (ponad %2 KiB na "
              "sekundę): połączenie zerwane.")
               .arg(adres.hostIPort())
               .arg(limitNaSekunde(init.baudRate) / 1024));
}

void CTransportSieciowy::odebranoTelnet(const QByteArray &surowe, bool zalew)
{
    const bool wczesniejTelnet = telnet.serwerMowiTelnet();
    const CTelnet::Wynik w = telnet.przyjmij(surowe);
    // The more exact reason first: a subnegotiation without end is a flood too.
    if (telnet.bladProtokolu()) {
        zerwij(tr("Serwer %1 przysłał podopcję Telnet dłuższą niż %2 bajty: błąd protokołu, połączenie "
                  "zerwane.")
                   .arg(adres.hostIPort())
                   .arg(CTelnet::kLimitPodopcji));
        return;
    }
    if (zalew) {
        zerwijZalew();
        return;
    }
    if (!w.odpowiedz.isEmpty() && !pisz(w.odpowiedz))
        return;
    // Data before any negotiation: the server passes our offers on as bytes.
    if (etap == Negocjacja && !wczesniejTelnet && !telnet.serwerMowiTelnet() && !w.dane.isEmpty()) {
        koniecOtwierania(false,
                         rekordTls(surowe)
                             ? tr("Serwer %1 odpowiada protokołem TLS: dodaj opcję ssl do nazwy portu.")
                                   .arg(adres.hostIPort())
                             : tr("Serwer %1 nie mówi protokołem Telnet: to zwykły port TCP, wybierz rodzaj "
                                  "socket://.")
                                   .arg(adres.hostIPort()),
                         rekordTls(surowe) ? BPTls : BPProtokol);
        return;
    }
    if (etap == Negocjacja && telnet.komPortZgoda() != 0)
        etap = Ustawienia;
    for (const auto &odp : w.komPort)
        przyjmijUstawienie(odp.first, odp.second);
    if (etap == Ustawienia) {
        if (telnet.komPortZgoda() < 0) {
            koniecOtwierania(false,
                             tr("Serwer %1 nie przyjmuje ustawień portu (RFC 2217): ustaw go jako "
                                "telnet(rfc2217) albo wybierz rodzaj socket://.")
                                 .arg(adres.hostIPort()),
                             BPProtokol);
            return;
        }
        if (!ustawieniaWyslane)
            wyslijUstawienia();
    }
    przyjmijDane(w.dane);
}

void CTransportSieciowy::przyjmijDane(const QByteArray &dane)
{
    if (dane.isEmpty())
        return;
    bufor += dane;
    if (etap == Otwarty)
        emit gotoweDoCzytania();
}

// Everything goes out here, so no write can pile up behind a server that
// has stopped reading.
bool CTransportSieciowy::pisz(const QByteArray &bajty)
{
    if (bajty.isEmpty())
        return true;
    if (gniazdo.bytesToWrite() + bajty.size() > kLimitZaleglych) {
        zerwij(tr("Serwer %1 nie odbiera danych (ponad %2 KiB czeka na wysłanie): połączenie zerwane.")
                   .arg(adres.hostIPort())
                   .arg(kLimitZaleglych / 1024));
        return false;
    }
    return gniazdo.write(bajty) == bajty.size();
}

bool CTransportSieciowy::zapisz(const QByteArray &dane)
{
    if (etap != Otwarty || padl)
        return false;
    return pisz(adres.rodzaj == AdresSieciowy::Rfc2217 ? CTelnet::zakoduj(dane) : dane);
}

QByteArray CTransportSieciowy::czytajWszystko()
{
    QByteArray r;
    r.swap(bufor);
    return r;
}

void CTransportSieciowy::odrzucZalegle()
{
    bufor.clear();
    // What the server holds from the device would come after this: it is
    // dropped there too, or a stale reply could still follow.
    if (etap == Otwarty && !padl && adres.rodzaj == AdresSieciowy::Rfc2217 && telnet.komPortZgoda() > 0)
        pisz(CTelnet::polecenieKomPort(CTelnet::PURGE_DATA, QByteArray(1, char(CTelnet::kCzyscOdebrane))));
}

void CTransportSieciowy::zamknij()
{
    limit.stop();
    krotki.stop();
    if (etap != Otwarty && etap != Zamkniety) {
        etap = Zamkniety;
        powod = tr("Przerwano łączenie z %1.").arg(adres.hostIPort());
        rodzaj = BPPrzerwano;
        gniazdo.abort();
        return;
    }
    etap = Zamkniety;
    bufor.clear();
    // What was written (a farewell) still goes out before the connection ends.
    gniazdo.disconnectFromHost();
}

void CTransportSieciowy::rozlaczono()
{
    if (etap == Otwarty) {
        if (!padl) {
            padl = true;
            emit utracono(tr("Serwer %1 zamknął połączenie.").arg(adres.hostIPort()));
        }
        return;
    }
    koniecOtwierania(false, tr("Serwer %1 zamknął połączenie podczas otwierania.").arg(adres.hostIPort()),
                     BPOdmowa);
}

void CTransportSieciowy::bladGniazda(QAbstractSocket::SocketError blad)
{
    if (etap == Otwarty) {
        if (!padl) {
            padl = true;
            emit utracono(
                blad == QAbstractSocket::RemoteHostClosedError
                    ? tr("Serwer %1 zamknął połączenie.").arg(adres.hostIPort())
                    : tr("Połączenie z %1 zerwane (%2).").arg(adres.hostIPort(), gniazdo.errorString()));
        }
        return;
    }
    koniecOtwierania(false, opisBleduGniazda(blad), rodzajBleduGniazda(blad));
}

void CTransportSieciowy::uplynalLimit()
{
    QString przy;
    RodzajBleduPortu jaki = BPNieosiagalny;
    switch (etap) {
    case Laczenie:
        przy = gniazdo.state() == QAbstractSocket::HostLookupState ? tr("szukanie adresu hosta")
                                                                   : tr("nawiązywanie połączenia");
        break;
    case Tls:
        przy = tr("uzgadnianie TLS (serwer nie odpowiada: może nie ma warstwy TLS)");
        jaki = BPTls;
        break;
    case Negocjacja:
        przy = tr("serwer nie rozpoczął negocjacji Telnet: to chyba zwykły port TCP (rodzaj socket://) albo "
                  "serwer jest zajęty");
        jaki = BPProtokol;
        break;
    case Ustawienia:
        przy = tr("ustawianie portu (RFC 2217)");
        jaki = BPProtokol;
        break;
    default:
        przy = tr("otwieranie");
        break;
    }
    koniecOtwierania(false,
                     tr("Nie udało się otworzyć %1 w ciągu %2 s: %3.")
                         .arg(adres.hostIPort())
                         .arg(kLimitOtwarciaMs / 1000)
                         .arg(przy),
                     jaki);
}
