// Network port names: what is accepted, how it is spelt back, and what is
// refused with a reason.
#include "adressieciowy.h"

#include <QtTest>

class TestAdresSieciowy : public QObject
{
    Q_OBJECT

private slots:
    void poprawne_data();
    void poprawne();
    void bledne_data();
    void bledne();
};

void TestAdresSieciowy::poprawne_data()
{
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<bool>("rfc2217");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<bool>("tls");
    QTest::addColumn<QString>("kanoniczna");

    // A plain host name and port parse and come back spelt the same.
    QTest::newRow("raw name") << "socket://szafa-1.example.org:4001" << false << "szafa-1.example.org" << 4001
                              << false << "socket://szafa-1.example.org:4001";
    QTest::newRow("rfc2217 IPv4") << "rfc2217://192.168.7.20:2000" << true << "192.168.7.20" << 2000 << false
                                  << "rfc2217://192.168.7.20:2000";
    // The brackets are removed from the host, and the trailing slash is dropped from the canonical
    // name.
    QTest::newRow("IPv6 bracketed") << "rfc2217://[fe80::1]:2000/" << true << "fe80::1" << 2000 << false
                                    << "rfc2217://[fe80::1]:2000";
    // The scheme is accepted in any case but spelt back in lower case, and "ssl" turns TLS on.
    QTest::newRow("ssl") << "RFC2217://host:3000?ssl" << true << "host" << 3000 << true
                         << "rfc2217://host:3000?ssl";
    // A CA file alone turns TLS on; its percent-encoding is kept as written.
    QTest::newRow("cafile") << "socket://host:3000?cafile=/etc/ca%20dir/ca.pem" << false << "host" << 3000
                            << true << "socket://host:3000?cafile=/etc/ca%20dir/ca.pem";
    // The 64-digit fingerprint may carry a colon and mixed case; the canonical name lowercases it,
    // drops the colon, and drops "ssl", since a fingerprint already means TLS.
    QTest::newRow("pinned") << QStringLiteral("rfc2217://10.0.0.1:3000?ssl&sha256=") + QString(32, 'a') +
                                   QStringLiteral(":") + QString(32, 'B')
                            << true << "10.0.0.1" << 3000 << true
                            << QStringLiteral("rfc2217://10.0.0.1:3000?sha256=") + QString(32, 'a') +
                                   QString(32, 'b');
}

void TestAdresSieciowy::poprawne()
{
    QFETCH(QString, nazwa);
    // Whether a name is a network one is decided from the name alone, before parsing it.
    QVERIFY(AdresSieciowy::czySieciowy(nazwa));
    QString blad;
    const AdresSieciowy a = AdresSieciowy::z(nazwa, &blad);
    QVERIFY2(a.poprawny(), qPrintable(blad));
    QTEST(a.rodzaj == AdresSieciowy::Rfc2217, "rfc2217");
    QTEST(a.host, "host");
    QTEST(int(a.port), "port");
    QTEST(a.tls, "tls");
    QTEST(a.nazwa(), "kanoniczna");
    // Parsing the canonical name again gives the same canonical name.
    QCOMPARE(AdresSieciowy::z(a.nazwa()).nazwa(), a.nazwa());
}

void TestAdresSieciowy::bledne_data()
{
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<QString>("powod");

    QTest::newRow("no port") << "socket://host"
                             << "brak numeru portu";
    // Ports 0 and 65536 both fail, so only 1 to 65535 are accepted.
    QTest::newRow("port zero") << "socket://host:0"
                               << "nie jest numerem portu";
    QTest::newRow("port too big") << "socket://host:65536"
                                  << "nie jest numerem portu";
    // Without brackets, the last colon of an IPv6 address could not be told from the port
    // separator, so it is refused.
    QTest::newRow("IPv6 unbracketed") << "rfc2217://fe80::1:2000"
                                      << "nawiasy kwadratowe";
    QTest::newRow("bad IPv6") << "rfc2217://[zz::1]:2000"
                              << "nie jest adresem IPv6";
    QTest::newRow("host with space") << "socket://a b:1"
                                     << "nie jest nazwą hosta";
    QTest::newRow("option misspelt") << "rfc2217://h:1?sll"
                                     << "nieznana opcja";
    // No spelling turns the certificate check off.
    QTest::newRow("verify off") << "rfc2217://h:1?ssl&verify=0"
                                << "nieznana opcja";
    QTest::newRow("short fingerprint") << "rfc2217://h:1?sha256=abcd"
                                       << "64 cyfry";
    // An empty cafile value gets the same reason as an unknown option.
    QTest::newRow("empty cafile") << "rfc2217://h:1?cafile="
                                  << "nieznana opcja";
}

void TestAdresSieciowy::bledne()
{
    QFETCH(QString, nazwa);
    QFETCH(QString, powod);
    QString blad;
    QVERIFY(!AdresSieciowy::z(nazwa, &blad).poprawny());
    // Only part of the reason is compared, so the wording around it may change.
    QVERIFY2(blad.contains(powod), qPrintable(blad));
    // A device path is never taken as a network name.
    QVERIFY(!AdresSieciowy::czySieciowy(QStringLiteral("/dev/ttyUSB0")));
}

QTEST_GUILESS_MAIN(TestAdresSieciowy)
#include "tst_adressieciowy.moc"
