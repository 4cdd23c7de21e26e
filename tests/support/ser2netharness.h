#pragma once

#include <QObject>
#include <QProcess>
#include <QString>

#include <memory>

class QTemporaryDir;

// A real serial device server (Debian's ser2net) in front of a serial device
// path, for tests of network ports: started on 127.0.0.1 at a free TCP port,
// in one of its usual set-ups, with a certificate of its own made here by the
// openssl tool when TLS is asked for. Stopped (and its files removed) when
// destroyed.
//
//   Ser2netHarness serwer;
//   QVERIFY2(serwer.start(sim.slavePath(), Ser2netHarness::Rfc2217), qPrintable(serwer.errorText()));
//   RSInit init = parametryPortu(serwer.url());
class Ser2netHarness : public QObject
{
    Q_OBJECT
public:
    enum Rodzaj { Surowy, Rfc2217 };

    explicit Ser2netHarness(QObject *parent = nullptr);
    ~Ser2netHarness() override;

    // False when ser2net (or, for TLS, openssl) is missing or would not start: errorText() says why.
    bool start(const QString &urzadzenie, Rodzaj rodzaj, bool tls = false);
    // The kind VRM4_TEST_SIEC names ("rfc2217", "socket", either with "+ssl"),
    // with which a suite runs its flows through the server; false when unset.
    static bool rodzajZeSrodowiska(Rodzaj *rodzaj, bool *tls);
    void stop();
    // The server dies at once, as a device server losing power.
    void zabij();
    // The server stops (SIGSTOP) or goes on (SIGCONT): a stalled network.
    void wstrzymaj();
    void wznow();

    quint16 port() const { return numer; }
    // The port's name for the tool: the kind and TLS as started, checked
    // against the test CA, on `host`.
    QString url(const QString &host = QStringLiteral("localhost")) const;
    // The same without any TLS option, and the test CA's file.
    QString urlBezOpcji(const QString &host = QStringLiteral("localhost")) const;
    QString plikCA() const;
    // The server certificate's SHA-256 fingerprint, hexadecimal.
    QString odcisk() const;
    QString errorText() const { return blad; }
    // ser2net's own output so far, for a failure's message.
    QString wyjscie() const;

private:
    bool zrobCertyfikaty();
    bool openssl(const QStringList &argumenty);
    bool czekajNaNasluch(int ms) const;

    std::unique_ptr<QTemporaryDir> katalog;
    QProcess proces;
    Rodzaj rodzaj = Rfc2217;
    bool tls = false;
    quint16 numer = 0;
    QString blad;
    QString odciskHex;
    mutable QByteArray log;
};
