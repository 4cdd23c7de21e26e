/*
 * Runs ser2net as a child process, with a YAML configuration and, for TLS, freshly made
 * certificates, all in a temporary folder. start() picks a free local port and writes the accepter
 * line from the kind and TLS flag. It launches the server, then polls the kernel's TCP table until
 * that port is listening. URLs and the CA path are built from the stored kind, port and folder.
 * The pause, resume and kill calls act on the process directly, and stop() resumes it before
 * terminating. Its merged output builds up in log for failure messages.
 */
#include "ser2netharness.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <csignal>

namespace
{
// sbin folders are searched as a fallback because they are often missing from an unprivileged
// user's PATH.
QString sciezkaProgramu(const QString &nazwa)
{
    const QString w = QStandardPaths::findExecutable(nazwa);
    return w.isEmpty()
               ? QStandardPaths::findExecutable(nazwa, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")})
               : w;
}
} // namespace

Ser2netHarness::Ser2netHarness(QObject *parent) : QObject(parent)
{
    proces.setProcessChannelMode(QProcess::MergedChannels);
}

Ser2netHarness::~Ser2netHarness()
{
    stop();
}

bool Ser2netHarness::openssl(const QStringList &argumenty)
{
    QProcess p;
    // Running in the temporary folder makes the relative key, certificate and CSR names in the
    // arguments land there.
    p.setWorkingDirectory(katalog->path());
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(sciezkaProgramu(QStringLiteral("openssl")), argumenty);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        blad = QStringLiteral("openssl %1: %2").arg(argumenty.join(' '), QString::fromLocal8Bit(p.readAll()));
        return false;
    }
    return true;
}

// A CA of the test's own and a server certificate it signed for "localhost"
// only, so the same server is trusted by name and refused by address.
bool Ser2netHarness::zrobCertyfikaty()
{
    if (sciezkaProgramu(QStringLiteral("openssl")).isEmpty()) {
        blad = QStringLiteral("openssl not found");
        return false;
    }
    QFile rozszerzenia(katalog->filePath(QStringLiteral("ext.cnf")));
    if (!rozszerzenia.open(QIODevice::WriteOnly))
        return false;
    rozszerzenia.write("subjectAltName=DNS:localhost\nbasicConstraints=CA:FALSE\n");
    rozszerzenia.close();
    const QStringList ec{QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                         QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    // Three steps in order: a self-signed CA, then a key and CSR for "localhost", then the CSR
    // signed by the CA with the subjectAltName written to ext.cnf. Each step reads files the one
    // before it wrote.
    if (!openssl(
            QStringList{"req", "-x509"} + ec +
            QStringList{"-keyout", "ca.key", "-out", "ca.crt", "-days", "2", "-subj", "/CN=VRM4 test CA"}) ||
        !openssl(QStringList{"req"} + ec +
                 QStringList{"-keyout", "serwer.key", "-out", "serwer.csr", "-subj", "/CN=localhost"}) ||
        !openssl({"x509", "-req", "-in", "serwer.csr", "-CA", "ca.crt", "-CAkey", "ca.key", "-CAcreateserial",
                  "-out", "serwer.crt", "-days", "2", "-extfile", "ext.cnf"}))
        return false;
    QProcess p;
    p.setWorkingDirectory(katalog->path());
    p.start(sciezkaProgramu(QStringLiteral("openssl")),
            {"x509", "-in", "serwer.crt", "-noout", "-fingerprint", "-sha256"});
    p.waitForFinished(30000);
    // The hex digits after '=' with their colons removed. A SHA-256 digest is 32 bytes, so 64
    // characters; an empty or broken output fails the size check.
    odciskHex =
        QString::fromLatin1(p.readAll()).section(QLatin1Char('='), 1).trimmed().remove(QLatin1Char(':'));
    return odciskHex.size() == 64;
}

bool Ser2netHarness::rodzajZeSrodowiska(Rodzaj *r, bool *zTls)
{
    // Any non-empty value not starting with "socket" counts as RFC 2217: "socket+ssl" gives Surowy
    // with TLS, "rfc2217" gives Rfc2217 without. The outputs are set even when the variable is
    // unset.
    const QString siec = qEnvironmentVariable("VRM4_TEST_SIEC");
    *r = siec.startsWith(QLatin1String("socket")) ? Surowy : Rfc2217;
    *zTls = siec.endsWith(QLatin1String("+ssl"));
    return !siec.isEmpty();
}

bool Ser2netHarness::start(const QString &urzadzenie, Rodzaj r, bool zTls)
{
    // A second start() first ends the previous server. Replacing katalog below then removes the
    // previous folder.
    stop();
    rodzaj = r;
    tls = zTls;
    blad.clear();
    log.clear();
    const QString program = sciezkaProgramu(QStringLiteral("ser2net"));
    if (program.isEmpty()) {
        blad = QStringLiteral("ser2net not found (Debian package ser2net)");
        return false;
    }
    katalog = std::make_unique<QTemporaryDir>();
    if (!katalog->isValid() || (tls && !zrobCertyfikaty())) {
        if (blad.isEmpty())
            blad = QStringLiteral("no temporary folder");
        return false;
    }
    // A port free now; ser2net takes it a moment later.
    {
        // wolny is closed at the end of this block, before ser2net starts, so the port it was
        // given is free for ser2net to bind.
        QTcpServer wolny;
        if (!wolny.listen(QHostAddress::LocalHost, 0)) {
            blad = wolny.errorString();
            return false;
        }
        numer = wolny.serverPort();
    }
    QString warstwy = rodzaj == Rfc2217 ? QStringLiteral("telnet(rfc2217),") : QString();
    if (tls)
        warstwy += QStringLiteral("ssl(key=%1,cert=%2),")
                       .arg(katalog->filePath(QStringLiteral("serwer.key")),
                            katalog->filePath(QStringLiteral("serwer.crt")));
    // As the README's example: nodelay, or each reply in pieces waits for our delayed acknowledgement.
    QFile konfiguracja(katalog->filePath(QStringLiteral("ser2net.yaml")));
    if (!konfiguracja.open(QIODevice::WriteOnly))
        return false;
    QTextStream(&konfiguracja) << "connection: &vrm4\n"
                               << "  accepter: " << warstwy << "tcp(nodelay),127.0.0.1," << numer << "\n"
                               << "  connector: serialdev," << urzadzenie << ",115200n81,local\n"
                               << "  options:\n"
                               << "    kickolduser: true\n";
    konfiguracja.close();
    proces.start(program,
                 {QStringLiteral("-n"), QStringLiteral("-d"), QStringLiteral("-c"), konfiguracja.fileName(),
                  QStringLiteral("-P"), katalog->filePath(QStringLiteral("ser2net.pid"))});
    if (!proces.waitForStarted(10000)) {
        blad = QStringLiteral("ser2net: ") + proces.errorString();
        return false;
    }
    // On timeout the server is stopped, so a half-started process does not outlive a failed
    // start().
    if (!czekajNaNasluch(15000)) {
        blad = QStringLiteral("ser2net did not listen on %1: %2").arg(numer).arg(wyjscie());
        stop();
        return false;
    }
    return true;
}

// Listening shows in the kernel's socket table; a test connection would open
// the device behind the server.
bool Ser2netHarness::czekajNaNasluch(int ms) const
{
    // /proc/net/tcp shows ports as four uppercase hex digits, e.g. port 40000 gives ":9C40 ". The
    // space is trimmed before matching the end of the local address "0100007F:9C40".
    const QString szukane = QStringLiteral(":%1 ").arg(numer, 4, 16, QLatin1Char('0')).toUpper();
    return QTest::qWaitFor(
        [&] {
            if (proces.state() != QProcess::Running)
                return false;
            QFile tabela(QStringLiteral("/proc/net/tcp"));
            if (!tabela.open(QIODevice::ReadOnly))
                return false;
            for (const QByteArray &wiersz : tabela.readAll().split('\n')) {
                const QList<QByteArray> pola = wiersz.simplified().split(' ');
                // After simplified(), the fields are slot, local address, remote address and
                // state; state 0A is the kernel's LISTEN.
                if (pola.size() > 3 && pola.at(1).endsWith(szukane.trimmed().toLatin1()) &&
                    pola.at(3) == "0A")
                    return true;
            }
            return false;
        },
        ms);
}

void Ser2netHarness::stop()
{
    if (proces.state() != QProcess::NotRunning) {
        // A stopped process does not act on SIGTERM, so it is continued first; otherwise
        // terminate() would only ever end in kill().
        wznow();
        proces.terminate();
        if (!proces.waitForFinished(10000)) {
            proces.kill();
            proces.waitForFinished(10000);
        }
    }
}

void Ser2netHarness::zabij()
{
    if (proces.state() != QProcess::NotRunning) {
        proces.kill();
        proces.waitForFinished(10000);
    }
}

void Ser2netHarness::wstrzymaj()
{
    if (proces.state() == QProcess::Running)
        ::kill(pid_t(proces.processId()), SIGSTOP);
}

void Ser2netHarness::wznow()
{
    if (proces.state() == QProcess::Running)
        ::kill(pid_t(proces.processId()), SIGCONT);
}

QString Ser2netHarness::urlBezOpcji(const QString &host) const
{
    return QStringLiteral("%1://%2:%3")
        .arg(rodzaj == Rfc2217 ? QStringLiteral("rfc2217") : QStringLiteral("socket"), host)
        .arg(numer);
}

QString Ser2netHarness::url(const QString &host) const
{
    return tls ? urlBezOpcji(host) + QStringLiteral("?cafile=") + plikCA() : urlBezOpcji(host);
}

QString Ser2netHarness::plikCA() const
{
    return katalog ? katalog->filePath(QStringLiteral("ca.crt")) : QString();
}

QString Ser2netHarness::odcisk() const
{
    return odciskHex;
}

QString Ser2netHarness::wyjscie() const
{
    // readAll() drains the process buffer, so output is kept in the mutable log and each call
    // returns everything seen so far.
    log += const_cast<QProcess &>(proces).readAll();
    return QString::fromLocal8Bit(log);
}
