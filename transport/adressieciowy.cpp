/*
 * Parses and rebuilds the user's network-port names. z checks the scheme, splits off the query at
 * the first '?', and fills an AdresSieciowy through rozbierzHostIPort and rozbierzOpcje. Each
 * helper returns an empty string on success or the reason on failure, and z wraps a reason in one
 * message and returns a default address, whose port 0 makes it invalid. nazwa goes the other way,
 * spelling a valid address in its canonical form.
 */
#include "adressieciowy.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QRegularExpression>
#include <QUrl>

namespace
{
const QString kSurowy = QStringLiteral("socket");
const QString kRfc2217 = QStringLiteral("rfc2217");
} // namespace

bool AdresSieciowy::czySieciowy(const QString &nazwa)
{
    const QString n = nazwa.trimmed();
    return n.startsWith(kSurowy + QStringLiteral("://"), Qt::CaseInsensitive) ||
           n.startsWith(kRfc2217 + QStringLiteral("://"), Qt::CaseInsensitive);
}

// HOST:PORT or [IPv6]:PORT into the address; the reason when it is not one.
QString AdresSieciowy::rozbierzHostIPort(const QString &reszta, AdresSieciowy *a)
{
    QString host;
    QString port;
    if (reszta.startsWith(QLatin1Char('['))) {
        // The first "]:" closes the bracket: "[::1]:8080" gives host ::1 and port 8080. A bracket
        // not followed by a colon is refused.
        const int koniec = reszta.indexOf(QStringLiteral("]:"));
        if (koniec < 0)
            return tr("adres IPv6 w nawiasach kwadratowych, potem dwukropek i numer portu");
        host = reszta.mid(1, koniec - 1);
        port = reszta.mid(koniec + 2);
        QHostAddress ip;
        if (!ip.setAddress(host) || ip.protocol() != QAbstractSocket::IPv6Protocol)
            return tr("„%1” nie jest adresem IPv6").arg(host);
    } else {
        // Splitting at the last colon leaves any other colon in the host: "::1:80" gives host
        // "::1", refused below as unbracketed IPv6.
        const int dwukropek = reszta.lastIndexOf(QLatin1Char(':'));
        if (dwukropek < 0)
            return tr("brak numeru portu TCP");
        host = reszta.left(dwukropek);
        port = reszta.mid(dwukropek + 1);
        if (host.contains(QLatin1Char(':')))
            return tr("adres IPv6 trzeba ująć w nawiasy kwadratowe");
        static const QRegularExpression nazwaHosta(
            QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?$"));
        if (!nazwaHosta.match(host).hasMatch())
            return tr("„%1” nie jest nazwą hosta ani adresem").arg(host);
    }
    bool liczba = false;
    const uint numer = port.toUInt(&liczba);
    // An empty port fails the conversion, 0 and anything above 65535 are refused, and the explicit
    // '+' test refuses "+80".
    if (!liczba || numer == 0 || numer > 65535 || port.startsWith(QLatin1Char('+')))
        return tr("„%1” nie jest numerem portu TCP (1–65535)").arg(port);
    a->host = host;
    a->port = quint16(numer);
    return QString();
}

// The options after "?", joined by "&"; the reason for the first one refused.
QString AdresSieciowy::rozbierzOpcje(const QString &zapytanie, AdresSieciowy *a)
{
    // SkipEmptyParts lets stray separators pass, as in "ssl&&sha256=…". Keys are lowercased and
    // values percent-decoded.
    const QStringList opcje = zapytanie.split(QLatin1Char('&'), Qt::SkipEmptyParts);
    for (const QString &opcja : opcje) {
        const int rowna = opcja.indexOf(QLatin1Char('='));
        const QString klucz = (rowna < 0 ? opcja : opcja.left(rowna)).toLower();
        const QString wartosc =
            rowna < 0 ? QString() : QUrl::fromPercentEncoding(opcja.mid(rowna + 1).toUtf8());
        // ssl must stand bare: "ssl=1" falls through to the unknown-option branch, as does cafile
        // with an empty value.
        if (klucz == QLatin1String("ssl") && rowna < 0) {
            a->tls = true;
        } else if (klucz == QLatin1String("cafile") && !wartosc.isEmpty()) {
            a->tls = true;
            a->plikCA = wartosc;
        } else if (klucz == QLatin1String("sha256")) {
            // Colons are removed first. fromHex skips invalid characters instead of failing, so
            // comparing its round trip through toHex with the lowercased input catches any non-hex
            // digit among the 64.
            QString hex = wartosc;
            hex.remove(QLatin1Char(':'));
            const QByteArray bajty = QByteArray::fromHex(hex.toLatin1());
            if (hex.size() != 64 || bajty.size() != 32 || bajty.toHex() != hex.toLower().toLatin1())
                return tr("odcisk sha256 musi mieć 64 cyfry szesnastkowe");
            a->tls = true;
            a->odcisk = bajty;
        } else {
            return tr("nieznana opcja „%1” (dozwolone: ssl, cafile=PLIK, sha256=ODCISK)").arg(opcja);
        }
    }
    return QString();
}

AdresSieciowy AdresSieciowy::z(const QString &nazwa, QString *blad)
{
    auto zle = [&](const QString &powod) {
        if (blad)
            *blad = tr("Niepoprawny adres portu sieciowego „%1”: %2").arg(nazwa, powod);
        return AdresSieciowy();
    };
    const QString n = nazwa.trimmed();
    const int schemat = n.indexOf(QStringLiteral("://"));
    if (schemat < 0 || !czySieciowy(n))
        return zle(tr("oczekiwano socket://HOST:PORT lub rfc2217://HOST:PORT"));
    AdresSieciowy a;
    a.rodzaj = n.left(schemat).compare(kRfc2217, Qt::CaseInsensitive) == 0 ? Rfc2217 : Surowy;
    QString reszta = n.mid(schemat + 3);
    QString zapytanie;
    const int pytajnik = reszta.indexOf(QLatin1Char('?'));
    if (pytajnik >= 0) {
        zapytanie = reszta.mid(pytajnik + 1);
        reszta.truncate(pytajnik);
    }
    if (reszta.endsWith(QLatin1Char('/')))
        reszta.chop(1);
    // Options are parsed only after host and port pass, so the first reason found is the one
    // reported.
    QString powod = rozbierzHostIPort(reszta, &a);
    if (powod.isEmpty())
        powod = rozbierzOpcje(zapytanie, &a);
    if (!powod.isEmpty())
        return zle(powod);
    return a;
}

QString AdresSieciowy::hostIPort() const
{
    // After parsing, a colon in the host can only be an IPv6 address, so it gets its brackets
    // back.
    const bool v6 = host.contains(QLatin1Char(':'));
    return (v6 ? QStringLiteral("[%1]").arg(host) : host) + QLatin1Char(':') + QString::number(port);
}

QString AdresSieciowy::nazwa() const
{
    if (!poprawny())
        return QString();
    QString n = (rodzaj == Rfc2217 ? kRfc2217 : kSurowy) + QStringLiteral("://") + hostIPort();
    QStringList opcje;
    // Bare ssl is written only when neither cafile nor sha256 is present, since either one already
    // implies TLS.
    if (tls && plikCA.isEmpty() && odcisk.isEmpty())
        opcje << QStringLiteral("ssl");
    if (!plikCA.isEmpty())
        opcje << QStringLiteral("cafile=") + QString::fromUtf8(QUrl::toPercentEncoding(plikCA, "/"));
    if (!odcisk.isEmpty())
        opcje << QStringLiteral("sha256=") + QString::fromLatin1(odcisk.toHex());
    if (!opcje.isEmpty())
        n += QLatin1Char('?') + opcje.join(QLatin1Char('&'));
    return n;
}
