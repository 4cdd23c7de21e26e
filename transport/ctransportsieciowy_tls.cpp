// The secure channel of a network port: the CA file the user names, the
// certificate check with its pinned fingerprint, and the words for what failed.
#include "ctransportsieciowy.h"

#include "odczytpliku.h"

#include <QSslCertificate>
#include <QSslConfiguration>

namespace
{
// A CA file holds a few certificates: a bundle of every public authority
// is about 200 KiB.
constexpr qint64 kLimitPlikuCA = 1024 * 1024;
} // namespace

bool CTransportSieciowy::ustawTls(QString *blad)
{
    if (!QSslSocket::supportsSsl()) {
        *blad = tr("Nie można połączyć z %1: ta instalacja nie obsługuje TLS (brak biblioteki OpenSSL).")
                    .arg(adres.hostIPort());
        return false;
    }
    QSslConfiguration konf = QSslConfiguration::defaultConfiguration();
    konf.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!adres.plikCA.isEmpty()) {
        // Read like any file the user names: a pipe or a device is refused
        // at once, a huge file is not read.
        QByteArray tresc;
        QString bladOdczytu;
        const QList<QSslCertificate> ca =
            OdczytPliku::czytaj(adres.plikCA, &tresc, &bladOdczytu, kLimitPlikuCA)
                ? QSslCertificate::fromData(tresc, QSsl::Pem)
                : QList<QSslCertificate>();
        if (ca.isEmpty()) {
            *blad = tr("Nie można wczytać certyfikatów CA z pliku „%1”%2.")
                        .arg(adres.plikCA,
                             bladOdczytu.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(bladOdczytu));
            return false;
        }
        // The user named the authority: only it may vouch for the server.
        konf.setCaCertificates(ca);
    }
    gniazdo.setSslConfiguration(konf);
    return true;
}

QString CTransportSieciowy::odcisk(const QSslCertificate &cert) const
{
    return QString::fromLatin1(cert.digest(QCryptographicHash::Sha256).toHex(':'));
}

void CTransportSieciowy::zaszyfrowano()
{
    if (etap != Tls)
        return;
    const QSslCertificate cert = gniazdo.peerCertificate();
    // A pinned fingerprint names the one certificate to trust: another one
    // is refused even when an authority vouches for it.
    if (!adres.odcisk.isEmpty() && cert.digest(QCryptographicHash::Sha256) != adres.odcisk) {
        koniecOtwierania(false,
                         tr("Certyfikat serwera %1 nie jest tym zaufanym w nazwie portu: jego odcisk SHA-256 "
                            "to %2.")
                             .arg(adres.hostIPort(), odcisk(cert)),
                         BPTls);
        return;
    }
    emit postep(
        tr("TLS ustanowiony; certyfikat: %1, odcisk SHA-256 %2.")
            .arg(cert.subjectInfo(QSslCertificate::CommonName).join(QStringLiteral(", ")), odcisk(cert)));
    gotowyKanal();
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

RodzajBleduPortu CTransportSieciowy::rodzajBleduGniazda(QAbstractSocket::SocketError blad) const
{
    switch (blad) {
    case QAbstractSocket::ConnectionRefusedError:
    case QAbstractSocket::RemoteHostClosedError:
        return BPOdmowa;
    case QAbstractSocket::HostNotFoundError:
        return BPNieIstnieje;
    case QAbstractSocket::SslHandshakeFailedError:
    case QAbstractSocket::SslInternalError:
    case QAbstractSocket::SslInvalidUserDataError:
        return BPTls;
    case QAbstractSocket::NetworkError:
    case QAbstractSocket::SocketTimeoutError:
    case QAbstractSocket::ProxyConnectionTimeoutError:
        return BPNieosiagalny;
    case QAbstractSocket::SocketAccessError:
        return BPBrakUprawnien;
    default:
        return BPInny;
    }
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
            r += QLatin1Char(' ') + tr("Odcisk SHA-256 certyfikatu: %1.").arg(odcisk(cert));
        return r;
    }
    default:
        return tr("Nie można połączyć z %1 (%2).").arg(gdzie, gniazdo.errorString());
    }
}
