#include "osadzanie.h"

#include "c_at_cmgs.h"
#include "c_at_filepwd.h"
#include "c_dost_haslo.h"
#include "c_wylacz.h"
#include "c_wypisz_jezyki.h"
#include "czapodajiosms.h"
#include "czapodajkodzdarzenia.h"
#include "kontrolaramki.h"
#include "zdarzenie.h"

#include <QTranslator>
#include <QtTest>

// The protocol's texts under the English catalogue, as the program loads it:
// a text whose context or source does not match the code stays Polish.
class TstTlumaczeniaProtokolu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void komunikaty_data();
    void komunikaty();
    void nazwyZdarzenIKontrola();

private:
    QTranslator tlumacz;
};

void TstTlumaczeniaProtokolu::initTestCase()
{
    QVERIFY(tlumacz.load(QStringLiteral("rirerida2_en"), QStringLiteral(":/tlumoczenia")));
    QVERIFY(QCoreApplication::installTranslator(&tlumacz));
}

void TstTlumaczeniaProtokolu::komunikaty_data()
{
    QTest::addColumn<PolecenieWsk>("polecenie");
    QTest::addColumn<QString>("odpowiedz");
    QTest::addColumn<QString>("wartosc");
    QTest::addColumn<QString>("komunikat");
    QTest::newRow("IO SMS błąd") << PolecenieWsk(new CZapodajIOSMS(1, 1, QString())) << QString() << QString()
                                 << QStringLiteral("IO SMS configuration errror.");
    QTest::newRow("kod zdarzenia") << PolecenieWsk(new CZapodajKodZdarzenia(1, 0, true))
                                   << QStringLiteral("Konfiguracja kodu 008 zmieniona na 1\r\n") << QString()
                                   << QStringLiteral("Event code setting OK.");
    QTest::newRow("3 języki") << PolecenieWsk(new C_Wypisz_Jezyki) << QStringLiteral("a\r\nEOF3")
                              << QStringLiteral("3") << QStringLiteral("Read 3 available message languages.");
    QTest::newRow("1 język") << PolecenieWsk(new C_Wypisz_Jezyki) << QStringLiteral("a\r\nEOF1")
                             << QStringLiteral("1") << QStringLiteral("Read 1 available message language.");
    // The controller looks for the Polish value; only the log line is translated.
    QTest::newRow("WYLACZ") << PolecenieWsk(new C_WYLACZ) << QStringLiteral("# restore sys.stderr\n\r")
                            << QStringLiteral("Skrypt wyłączony")
                            << QStringLiteral("Shutdown OK - terminating application.");
    QTest::newRow("FILEPWD zostaje po polsku")
        << PolecenieWsk(new C_AT_FILEPWD(true, QString())) << QStringLiteral("\r\nOK\r\n")
        << QStringLiteral("FILEPWD OK") << QStringLiteral("Hasło systemowe OK.");
    QTest::newRow("CMGS") << PolecenieWsk(new C_AT_CMGS(QString(), QString(), 1)) << QStringLiteral("\r\n> ")
                          << QStringLiteral("Nr adresata SMS OK")
                          << QStringLiteral("Transmitting message part 1/2 OK");
    QTest::newRow("DOST") << PolecenieWsk(new C_DOST_Haslo(true, QStringLiteral("x"), 1))
                          << QStringLiteral("\r\nOK\r\n") << QStringLiteral("Haslo OK")
                          << QStringLiteral("Password accepted.");
}

void TstTlumaczeniaProtokolu::komunikaty()
{
    QFETCH(PolecenieWsk, polecenie);
    QFETCH(QString, odpowiedz);
    QFETCH(QString, wartosc);
    QFETCH(QString, komunikat);
    const QVector<WynikPolecenia> w = wynikiDla(*polecenie, odpowiedz);
    QVERIFY(!w.isEmpty());
    QCOMPARE(w.first().wartosc, wartosc);
    QCOMPARE(w.first().komunikat, komunikat);
}

void TstTlumaczeniaProtokolu::nazwyZdarzenIKontrola()
{
    const QStringList nazwy = nazwyZdarzen();
    QCOMPARE(nazwy.size(), kLiczbaZdarzen);
    QCOMPARE(nazwy.at(ZOdblokowanie), QStringLiteral("Enablament"));
    QCOMPARE(nazwy.at(ZPotwierdzenie), QStringLiteral("Acknowledgement"));
    QCOMPARE(KontrolaRamki::sprawdzTelefon(QStringLiteral("12a"), QStringLiteral("Phone 2")),
             QStringLiteral("Phone 2: the number may contain digits only."));
}

QTEST_GUILESS_MAIN(TstTlumaczeniaProtokolu)
#include "tst_tlumaczeniaprotokolu.moc"
