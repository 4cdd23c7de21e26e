#include "ctransportsieciowy.h"

#include <QEventLoop>
#include <QFile>
#include <QHostAddress>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QtEndian>

namespace
{
// A Telnet device server opens the negotiation as soon as the connection is
// up. Ours waits for it rather than speaking first: a raw port would pass our
// offers to the transmitter as garbage.
constexpr int kPierwszeSlowoMs = 2000;
// A raw port that turns out to be a Telnet server shows it at once: every
// raw opening waits this long for that.
constexpr int kSprawdzenieSurowegoMs = 500;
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

bool CTransportSieciowy::otworz(const RSInit &ustawienia)
{
    if (petla)
        return false; // an opening is already under way
    gniazdo.abort();
    etap = Zamkniety;
    init = ustawienia;
    QString blad;
    adres = AdresSieciowy::z(init.nazwaPortu, &blad);
    if (!adres.poprawny()) {
        powod = blad;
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
    udane = false;

    if (adres.tls) {
        if (!QSslSocket::supportsSsl()) {
            powod = tr("Nie można połączyć z %1: ta instalacja nie obsługuje TLS (brak biblioteki OpenSSL).")
                        .arg(adres.hostIPort());
            return false;
        }
        QSslConfiguration konf = QSslConfiguration::defaultConfiguration();
        konf.setPeerVerifyMode(QSslSocket::VerifyPeer);
        if (!adres.plikCA.isEmpty()) {
            QFile plik(adres.plikCA);
            const QList<QSslCertificate> ca = plik.open(QIODevice::ReadOnly)
                                                  ? QSslCertificate::fromData(plik.readAll(), QSsl::Pem)
                                                  : QList<QSslCertificate>();
            if (ca.isEmpty()) {
                powod = tr("Nie można wczytać certyfikatów CA z pliku „%1”%2.")
                            .arg(adres.plikCA, plik.error() != QFile::NoError
                                                   ? QStringLiteral(" (%1)").arg(plik.errorString())
                                                   : QString());
                return false;
            }
            // The user named the authority: only it may vouch for the server.
            konf.setCaCertificates(ca);
        }
        gniazdo.setSslConfiguration(konf);
    }

    emit postep(tr("Łączenie z %1…").arg(adres.hostIPort()));
    etap = Laczenie;
    limit.start(kLimitOtwarciaMs);
    if (adres.tls)
        gniazdo.connectToHostEncrypted(adres.host, adres.port, QIODevice::ReadWrite,
                                       QAbstractSocket::AnyIPProtocol);
    else
        gniazdo.connectToHost(adres.host, adres.port);

    QEventLoop czekanie;
    petla = &czekanie;
    // Clicks and keys wait until the opening has ended: nothing may use or
    // close the worker meanwhile. The status log still repaints.
    if (etap != Zamkniety && !udane)
        czekanie.exec(QEventLoop::ExcludeUserInputEvents);
    petla = nullptr;
    limit.stop();
    krotki.stop();
    if (!udane) {
        etap = Zamkniety;
        gniazdo.abort();
        return false;
    }
    etap = Otwarty;
    if (!bufor.isEmpty())
        emit gotoweDoCzytania();
    return true;
}

void CTransportSieciowy::koniecOtwierania(bool ok, const QString &opis)
{
    if (etap == Zamkniety || etap == Otwarty)
        return;
    udane = ok;
    if (!ok) {
        powod = opis;
        etap = Zamkniety;
    }
    if (petla)
        petla->quit();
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

void CTransportSieciowy::zaszyfrowano()
{
    if (etap != Tls)
        return;
    const QSslCertificate cert = gniazdo.peerCertificate();
    emit postep(tr("TLS ustanowiony; certyfikat: %1, odcisk SHA-256 %2.")
                    .arg(cert.subjectInfo(QSslCertificate::CommonName).join(QStringLiteral(", ")),
                         QString::fromLatin1(cert.digest(QCryptographicHash::Sha256).toHex(':'))));
    gotowyKanal();
}

void CTransportSieciowy::gotowyKanal()
{
    if (adres.rodzaj == AdresSieciowy::Rfc2217) {
        etap = CzekaNaSerwer;
        emit postep(tr("Ustawianie portu serwera (RFC 2217)…"));
    } else {
        etap = SprawdzaRodzaj;
    }
    krotki.start(adres.rodzaj == AdresSieciowy::Rfc2217 ? kPierwszeSlowoMs : kSprawdzenieSurowegoMs);
    if (gniazdo.bytesAvailable() > 0)
        odebrano();
}

void CTransportSieciowy::uplynalKrotki()
{
    if (etap == SprawdzaRodzaj) {
        koniecOtwierania(true);
    } else if (etap == CzekaNaSerwer) {
        koniecOtwierania(false, tr("Serwer %1 nie rozpoczął negocjacji Telnet w ciągu %2 s: to chyba zwykły "
                                   "port TCP, wybierz rodzaj socket://.")
                                    .arg(adres.hostIPort())
                                    .arg(kPierwszeSlowoMs / 1000));
    }
}

void CTransportSieciowy::odebrano()
{
    if (etap == Zamkniety || etap == Laczenie || etap == Tls)
        return;
    const QByteArray surowe = gniazdo.readAll();
    if (surowe.isEmpty())
        return;
    if (adres.rodzaj == AdresSieciowy::Surowy) {
        if (etap == SprawdzaRodzaj && bufor.isEmpty() && surowe.size() >= 2 &&
            quint8(surowe.at(0)) == CTelnet::IAC && quint8(surowe.at(1)) >= CTelnet::WILL) {
            koniecOtwierania(false, tr("Serwer %1 mówi protokołem Telnet: to port RFC 2217, wybierz "
                                       "rodzaj rfc2217://.")
                                        .arg(adres.hostIPort()));
            return;
        }
        przyjmijDane(surowe);
        return;
    }

    const bool wczesniejTelnet = telnet.serwerMowiTelnet();
    const CTelnet::Wynik w = telnet.przyjmij(surowe);
    if (!w.odpowiedz.isEmpty())
        gniazdo.write(w.odpowiedz);
    if (etap == CzekaNaSerwer && !wczesniejTelnet && !telnet.serwerMowiTelnet() && !w.dane.isEmpty()) {
        koniecOtwierania(false, tr("Serwer %1 nie mówi protokołem Telnet: to zwykły port TCP, wybierz "
                                   "rodzaj socket://.")
                                    .arg(adres.hostIPort()));
        return;
    }
    if (etap == CzekaNaSerwer && telnet.serwerMowiTelnet()) {
        etap = Ustawienia;
        krotki.stop();
        gniazdo.write(telnet.powitanie());
    }
    for (const auto &odp : w.komPort)
        przyjmijUstawienie(odp.first, odp.second);
    if (etap == Ustawienia) {
        if (telnet.komPortZgoda() < 0) {
            koniecOtwierania(false, tr("Serwer %1 nie przyjmuje ustawień portu (RFC 2217): ustaw go jako "
                                       "telnet(rfc2217) albo wybierz rodzaj socket://.")
                                        .arg(adres.hostIPort()));
            return;
        }
        if (telnet.komPortZgoda() > 0 && !ustawieniaWyslane)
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

void CTransportSieciowy::wyslijUstawienia()
{
    ustawieniaWyslane = true;
    QByteArray predkosc(4, '\0');
    qToBigEndian<quint32>(quint32(init.baudRate), predkosc.data());
    // QSerialPort's numbering, as the worker's settings carry it, to the COM-PORT-OPTION's.
    const quint8 parzystosc = init.parzystosc == 3   ? 2
                              : init.parzystosc == 2 ? 3
                              : init.parzystosc == 5 ? 4
                              : init.parzystosc == 4 ? 5
                                                     : 1;
    const quint8 stop = init.bityStopu == 2 ? 2 : init.bityStopu == 3 ? 3 : 1;
    const quint8 przeplyw = init.kontrolaPrzeplywu == 1 ? 3 : init.kontrolaPrzeplywu == 2 ? 2 : 1;
    zadane = {{CTelnet::SET_BAUDRATE, predkosc},
              {CTelnet::SET_DATASIZE, QByteArray(1, char(init.bityDanych))},
              {CTelnet::SET_PARITY, QByteArray(1, char(parzystosc))},
              {CTelnet::SET_STOPSIZE, QByteArray(1, char(stop))},
              {CTelnet::SET_CONTROL, QByteArray(1, char(przeplyw))}};
    QByteArray pakiet;
    for (auto it = zadane.cbegin(); it != zadane.cend(); ++it)
        pakiet += CTelnet::polecenieKomPort(it.key(), it.value());
    gniazdo.write(pakiet);
}

void CTransportSieciowy::przyjmijUstawienie(quint8 polecenie, const QByteArray &wartosc)
{
    if (!zadane.contains(polecenie))
        return;
    potwierdzone.insert(polecenie, wartosc);
    if (etap != Ustawienia || potwierdzone.size() < zadane.size())
        return;
    QString linia = tr("Serwer ustawił port: %1.").arg(opisUstawien(potwierdzone));
    if (potwierdzone != zadane)
        linia += QLatin1Char(' ') + tr("Żądano: %1.").arg(opisUstawien(zadane));
    emit postep(linia);
    koniecOtwierania(true);
}

QString CTransportSieciowy::opisUstawien(const QMap<quint8, QByteArray> &u) const
{
    auto bajt = [&](quint8 k) { return u.value(k).isEmpty() ? 0 : quint8(u.value(k).at(0)); };
    const QByteArray p = u.value(CTelnet::SET_BAUDRATE);
    const quint32 predkosc = p.size() == 4 ? qFromBigEndian<quint32>(p.constData()) : 0;
    static const char parzystosci[] = "?NOEMS";
    const quint8 par = bajt(CTelnet::SET_PARITY);
    const quint8 stop = bajt(CTelnet::SET_STOPSIZE);
    const quint8 przeplyw = bajt(CTelnet::SET_CONTROL);
    const QString stopy = stop == 2   ? QStringLiteral("2")
                          : stop == 3 ? QStringLiteral("1.5")
                                      : QStringLiteral("1");
    const QString kontrola = przeplyw == 3   ? tr("sprzętowa kontrola przepływu")
                             : przeplyw == 2 ? tr("programowa kontrola przepływu")
                                             : tr("bez kontroli przepływu");
    return QStringLiteral("%1 %2%3%4, ")
               .arg(predkosc)
               .arg(bajt(CTelnet::SET_DATASIZE))
               .arg(QLatin1Char(parzystosci[par <= 5 ? par : 0]))
               .arg(stopy) +
           kontrola;
}

bool CTransportSieciowy::zapisz(const QByteArray &dane)
{
    if (etap != Otwarty)
        return false;
    const QByteArray bajty = adres.rodzaj == AdresSieciowy::Rfc2217 ? CTelnet::zakoduj(dane) : dane;
    return gniazdo.write(bajty) == bajty.size();
}

QByteArray CTransportSieciowy::czytajWszystko()
{
    QByteArray r;
    r.swap(bufor);
    return r;
}

void CTransportSieciowy::wyczyscWejscie()
{
    bufor.clear();
}

void CTransportSieciowy::zamknij()
{
    if (petla) {
        koniecOtwierania(false, tr("Przerwano łączenie z %1.").arg(adres.hostIPort()));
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
    koniecOtwierania(false, tr("Serwer %1 zamknął połączenie podczas otwierania.").arg(adres.hostIPort()));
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
    koniecOtwierania(false, opisBleduGniazda(blad));
}

void CTransportSieciowy::bledyTls(const QList<QSslError> &bledy)
{
    ostatnieBledyTls = bledy;
    // Only the certificate the user pinned by its fingerprint passes a failed
    // check; the failure is still named in the status log.
    if (zaufany(bledy)) {
        emit postep(tr("Certyfikat nie przeszedł sprawdzenia (%1), ale jego odcisk SHA-256 zgadza się z "
                       "zaufanym w nazwie portu.")
                        .arg(opisBledowTls()));
        gniazdo.ignoreSslErrors(bledy);
    }
}

bool CTransportSieciowy::zaufany(const QList<QSslError> &bledy) const
{
    if (adres.odcisk.isEmpty())
        return false;
    const QSslCertificate cert = gniazdo.peerCertificate();
    if (cert.isNull() || cert.digest(QCryptographicHash::Sha256) != adres.odcisk)
        return false;
    for (const QSslError &e : bledy) {
        if (e.certificate() != cert && !e.certificate().isNull())
            return false; // a fault in another certificate of the chain is not pinned
    }
    return true;
}

QString CTransportSieciowy::opisBledowTls() const
{
    QStringList opisy;
    for (const QSslError &e : ostatnieBledyTls) {
        QString opis;
        switch (e.error()) {
        case QSslError::HostNameMismatch:
            opis = tr("certyfikat nie jest wystawiony na nazwę %1").arg(adres.host);
            break;
        case QSslError::SelfSignedCertificate:
        case QSslError::SelfSignedCertificateInChain:
        case QSslError::UnableToGetLocalIssuerCertificate:
        case QSslError::UnableToGetIssuerCertificate:
        case QSslError::UnableToVerifyFirstCertificate:
            opis = tr("certyfikat wystawił nieznany urząd certyfikacji");
            break;
        case QSslError::CertificateExpired:
            opis = tr("certyfikat wygasł");
            break;
        case QSslError::CertificateNotYetValid:
            opis = tr("certyfikat nie jest jeszcze ważny");
            break;
        default:
            opis = e.errorString();
            break;
        }
        if (!opisy.contains(opis))
            opisy << opis;
    }
    return opisy.join(QStringLiteral("; "));
}

QString CTransportSieciowy::opisBleduGniazda(QAbstractSocket::SocketError blad) const
{
    const QString gdzie = adres.hostIPort();
    switch (blad) {
    case QAbstractSocket::ConnectionRefusedError:
        return tr("Serwer %1 odmówił połączenia (nic nie nasłuchuje na tym porcie).").arg(gdzie);
    case QAbstractSocket::HostNotFoundError:
        return tr("Nie znaleziono hosta „%1” (%2).").arg(adres.host, gniazdo.errorString());
    case QAbstractSocket::RemoteHostClosedError:
        return tr("Serwer %1 zamknął połączenie podczas otwierania.").arg(gdzie);
    case QAbstractSocket::SslHandshakeFailedError: {
        const QSslCertificate cert = gniazdo.peerCertificate();
        if (ostatnieBledyTls.isEmpty())
            return tr("Uzgadnianie TLS z %1 nie powiodło się (%2).").arg(gdzie, gniazdo.errorString());
        QString r = tr("Certyfikat serwera %1 odrzucony: %2.").arg(gdzie, opisBledowTls());
        if (!cert.isNull())
            r += QLatin1Char(' ') +
                 tr("Odcisk SHA-256 certyfikatu: %1.")
                     .arg(QString::fromLatin1(cert.digest(QCryptographicHash::Sha256).toHex(':')));
        return r;
    }
    default:
        return tr("Nie można połączyć z %1 (%2).").arg(gdzie, gniazdo.errorString());
    }
}

void CTransportSieciowy::uplynalLimit()
{
    QString przy;
    switch (etap) {
    case Laczenie:
        przy = gniazdo.state() == QAbstractSocket::HostLookupState ? tr("szukanie adresu hosta")
                                                                   : tr("nawiązywanie połączenia");
        break;
    case Tls:
        przy = tr("uzgadnianie TLS (serwer nie odpowiada: może nie ma warstwy TLS)");
        break;
    case CzekaNaSerwer:
    case Ustawienia:
        przy = tr("ustawianie portu (RFC 2217)");
        break;
    default:
        przy = tr("otwieranie");
        break;
    }
    koniecOtwierania(false, tr("Nie udało się otworzyć %1 w ciągu %2 s: %3.")
                                .arg(adres.hostIPort())
                                .arg(kLimitOtwarciaMs / 1000)
                                .arg(przy));
}
