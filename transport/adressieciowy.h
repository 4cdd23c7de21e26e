#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

// A network port as the user names it, in the usual serial-URL form:
//   socket://HOST:PORT     raw bytes over TCP
//   rfc2217://HOST:PORT    Telnet with the COM-PORT-OPTION (line settings)
// HOST is a name, an IPv4 address or an IPv6 address in brackets. Options
// follow a "?", joined by "&":
//   ssl             TLS around the connection, the certificate checked
//                   against the system's CA store and the host name
//   cafile=PATH     TLS, checked against the CA certificates in PATH (PEM)
//                   instead of the system's store
//   sha256=HEX      TLS, and this one certificate is trusted whatever its
//                   issuer or names, by its SHA-256 fingerprint (colons allowed)
// Anything else is refused, so a misspelt option never weakens the check.
struct AdresSieciowy {
    Q_DECLARE_TR_FUNCTIONS(AdresSieciowy)

public:
    enum Rodzaj { Surowy, Rfc2217 };
    Rodzaj rodzaj = Surowy;
    QString host; // without brackets
    quint16 port = 0;
    bool tls = false;
    QString plikCA;
    QByteArray odcisk; // SHA-256 of the trusted certificate (32 bytes), or empty

    // Whether `nazwa` names a network port at all (by its scheme), so a
    // malformed one is reported rather than taken for a device path.
    static bool czySieciowy(const QString &nazwa);
    // Parses `nazwa`. When it is not a valid network port, `*blad` (when
    // given) says why, in the interface's language, and the result is empty.
    static AdresSieciowy z(const QString &nazwa, QString *blad = nullptr);
    bool poprawny() const { return port != 0 && !host.isEmpty(); }
    // The canonical spelling, the one remembered and shown.
    QString nazwa() const;
    // HOST:PORT, brackets around an IPv6 address.
    QString hostIPort() const;

private:
    static QString rozbierzHostIPort(const QString &reszta, AdresSieciowy *a);
    static QString rozbierzOpcje(const QString &zapytanie, AdresSieciowy *a);
};
