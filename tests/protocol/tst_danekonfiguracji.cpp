/*
 * Tests the configuration record DaneKonfiguracji, the password scrambling functions szyfrujHaslo
 * and deszyfrujHaslo, the key lookup in KluczeSzyfru and the event code and name lists. The
 * record's ustawHaslo stores a 20-byte scrambled form in genialneHaslo and the plain length in
 * dlugoscHasla, and dawajHaslo rebuilds the plain bytes from those two fields. The tests check
 * this both through the record and through the free functions. The key tests write a temporary INI
 * file through QSettings and show that a stored 20-byte value replaces the built-in key while a
 * 6-byte one does not. Each slot builds its own objects, so no slot depends on another having run.
 */
#include "danekonfiguracji.h"
#include "kluczeszyfru.h"
#include "szyfrowaniehasla.h"
#include "zdarzenie.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// The configuration record, password scrambling, the key settings and the event list.
class TstDaneKonfiguracji : public QObject
{
    Q_OBJECT

private slots:
    void domyslne();
    void tekstIO();
    void hasloTamIZPowrotem_data();
    void hasloTamIZPowrotem();
    void hasloPuste();
    void hasloDluzszeNiz20();
    void szyfrDwudziestuZnakowStaly();
    void deszyfrowanieNieWychodziPozaDane_data();
    void deszyfrowanieNieWychodziPozaDane();
    void kluczeZUstawien();
    void rekordBierzeKluczZUstawien();
    void listaZdarzen();
};

void TstDaneKonfiguracji::domyslne()
{
    // A default record has five recipients, each inactive, with a phone of eleven zeros, seventeen
    // '0' event flags and five empty input texts. It also has no password: empty scrambled bytes
    // and length 0, so dawajHaslo gives nothing.
    const DaneKonfiguracji d;
    QCOMPARE(int(d.adresaci.size()), 5);
    for (const DaneAdresata &a : d.adresaci) {
        QCOMPARE(a.tel, QStringLiteral("00000000000"));
        QVERIFY(!a.aktywny);
        QCOMPARE(a.zdarzenia, QString(17, QLatin1Char('0')));
        QCOMPARE(a.czyIOaktywny, QVector<bool>(5, false));
        QCOMPARE(a.trescIOsmsa, QVector<QString>(5));
        QCOMPARE(a.indeksListyIO, 0);
    }
    QVERIFY(d.genialneHaslo.isEmpty());
    QCOMPARE(d.kluczHasla, QByteArray("T3q9Vb&7Lx2Pz5Kc8Wm!"));
    QCOMPARE(d.dlugoscHasla, 0);
    QVERIFY(!d.zapamietajHasloWPytaniu);
    QVERIFY(!d.wOgolePytajOHaslo);
    QCOMPARE(d.ile, 25);
    QCOMPARE(d.okno, 1);
    QCOMPARE(d.listaNR, 0);
    QVERIFY(d.dawajHaslo().isEmpty());
}

void TstDaneKonfiguracji::tekstIO()
{
    // tekstIO writes one '1' or '0' per input flag, in order, so {true, false, true, false, false}
    // becomes "10100".
    DaneAdresata a;
    QCOMPARE(a.tekstIO(), QStringLiteral("00000"));
    a.czyIOaktywny = {true, false, true, false, false};
    QCOMPARE(a.tekstIO(), QStringLiteral("10100"));
}

void TstDaneKonfiguracji::hasloTamIZPowrotem_data()
{
    QTest::addColumn<QString>("haslo");
    QTest::newRow("5 znaków") << QStringLiteral("abc12");
    QTest::newRow("1 znak") << QStringLiteral("x");
    QTest::newRow("20 znaków") << QStringLiteral("abcdefghij0123456789");
    QTest::newRow("Latin-1") << QStringLiteral("zó!ąb");
}

void TstDaneKonfiguracji::hasloTamIZPowrotem()
{
    QFETCH(QString, haslo);
    DaneKonfiguracji d;
    d.ustawHaslo(haslo);
    // The scrambled form is 20 bytes for every length tested, even one character. The plain length
    // is stored separately so the filler can be cut off on the way back.
    QCOMPARE(d.genialneHaslo.size(), 20);
    QCOMPARE(d.dlugoscHasla, haslo.size());
    QCOMPARE(d.dawajHaslo(), haslo.toLatin1());
    QVERIFY(!d.genialneHaslo.startsWith(haslo.toLatin1()));

    // The panels' own keys go through the same routines.
    const QByteArray klucz = KluczeSzyfru::domyslny(KluczeSzyfru::KluczStaregoHasla);
    const QByteArray s = szyfrujHaslo(haslo.toLatin1(), klucz);
    QCOMPARE(s.size(), 20);
    QCOMPARE(deszyfrujHaslo(s, klucz, haslo.toLatin1().size()), haslo.toLatin1());
}

void TstDaneKonfiguracji::hasloPuste()
{
    DaneKonfiguracji d;
    d.ustawHaslo(QStringLiteral("tajne"));
    // An empty password after a real one clears the scrambled bytes instead of scrambling an empty
    // text, so nothing of "tajne" stays behind.
    d.ustawHaslo(QString());
    QVERIFY(d.genialneHaslo.isEmpty());
    QCOMPARE(d.dlugoscHasla, 0);
    QVERIFY(d.dawajHaslo().isEmpty());
}

void TstDaneKonfiguracji::hasloDluzszeNiz20()
{
    DaneKonfiguracji d;
    // A 23-character password is cut to its first 20, and dlugoscHasla records 20, so "XYZ" is
    // lost.
    d.ustawHaslo(QStringLiteral("abcdefghij0123456789XYZ"));
    QCOMPARE(d.genialneHaslo.size(), 20);
    QCOMPARE(d.dlugoscHasla, 20);
    QCOMPARE(d.dawajHaslo(), QByteArray("abcdefghij0123456789"));
}

void TstDaneKonfiguracji::szyfrDwudziestuZnakowStaly()
{
    // Twenty characters leave no room for the filler: the result is the plain XOR.
    const QByteArray jawne("abcdefghij0123456789");
    const QByteArray klucz = KluczeSzyfru::domyslny(KluczeSzyfru::KluczHasla);
    const QByteArray s = szyfrujHaslo(jawne, klucz);
    // Scrambling the same 20 characters twice must give the same bytes, since with no filler
    // nothing varies.
    QCOMPARE(s, szyfrujHaslo(jawne, klucz));
    for (int i = 0; i < 20; ++i) {
        QCOMPARE(char(s.at(i) ^ klucz.at(i)), jawne.at(i));
    }
    // A short password's filler is printable (32..125) before the XOR.
    const QByteArray krotkie = szyfrujHaslo("ab", klucz);
    for (int i = 2; i < 20; ++i) {
        // XOR with the key again recovers each filler byte. The cast to unsigned char keeps bytes
        // above 127 from turning negative in the range check.
        const int filler = static_cast<unsigned char>(krotkie.at(i) ^ klucz.at(i));
        QVERIFY2(filler >= 32 && filler <= 125, qPrintable(QString::number(filler)));
    }
}

void TstDaneKonfiguracji::deszyfrowanieNieWychodziPozaDane_data()
{
    QTest::addColumn<QByteArray>("zaszyfrowane");
    QTest::addColumn<int>("dlugosc");
    QTest::addColumn<int>("oczekiwane");
    // The decoded length is the smallest of the requested length, the number of scrambled bytes
    // and 20, and a negative length gives 0. For example, 30 bytes with length 40 give 20, and 6
    // bytes with length 15 give 6.
    const QByteArray dwadziescia(20, 'q');
    QTest::newRow("długość w granicach") << dwadziescia << 7 << 7;
    QTest::newRow("długość ponad bajty") << QByteArray(6, 'q') << 15 << 6;
    QTest::newRow("długość ponad 20") << QByteArray(30, 'q') << 40 << 20;
    QTest::newRow("20 bajtów, długość 99") << dwadziescia << 99 << 20;
    QTest::newRow("długość ujemna") << dwadziescia << -3 << 0;
    QTest::newRow("brak bajtów") << QByteArray() << 5 << 0;
}

void TstDaneKonfiguracji::deszyfrowanieNieWychodziPozaDane()
{
    QFETCH(QByteArray, zaszyfrowane);
    QFETCH(int, dlugosc);
    QFETCH(int, oczekiwane);
    const QByteArray klucz = KluczeSzyfru::domyslny(KluczeSzyfru::KluczDostepu);
    QCOMPARE(deszyfrujHaslo(zaszyfrowane, klucz, dlugosc).size(), oczekiwane);

    // Through the record too: an edited settings file can hold any length.
    DaneKonfiguracji d;
    // Setting the fields directly skips ustawHaslo, so dawajHaslo must guard its own bounds.
    d.genialneHaslo = zaszyfrowane;
    d.dlugoscHasla = dlugosc;
    QCOMPARE(d.dawajHaslo().size(), oczekiwane);
}

void TstDaneKonfiguracji::kluczeZUstawien()
{
    // A fresh temporary directory keeps the INI file apart from real settings, and the file is
    // removed when katalog goes out of scope.
    QTemporaryDir katalog;
    QVERIFY(katalog.isValid());
    QSettings ust(katalog.filePath(QStringLiteral("temp.ini")), QSettings::IniFormat);

    // Nothing set: today's keys.
    QCOMPARE(KluczeSzyfru::klucz(KluczeSzyfru::KluczDostepu, &ust), QByteArray("mq4Rt8pz1W#b7Ke3vX2y"));
    QCOMPARE(KluczeSzyfru::klucz(KluczeSzyfru::KluczNowegoHasla, &ust), QByteArray("7#81k4c.90357+6634j2"));
    // A null settings pointer is accepted and gives the built-in key.
    QCOMPARE(KluczeSzyfru::klucz(KluczeSzyfru::KluczStaregoHasla, nullptr),
             QByteArray("h6)8qp,4nt;1%gs9!w,r"));

    // A 20-byte value replaces the key; a value of another length is ignored.
    ust.setValue(KluczeSzyfru::kluczUstawien(KluczeSzyfru::KluczDostepu), QByteArray("ABCDEFGHIJKLMNOPQRST"));
    ust.setValue(KluczeSzyfru::kluczUstawien(KluczeSzyfru::KluczNowegoHasla), QByteArray("krotki"));
    ust.sync();
    // A second QSettings on the same file, opened after sync, reads the values back from disk
    // rather than from the first object.
    QSettings ponownie(katalog.filePath(QStringLiteral("temp.ini")), QSettings::IniFormat);
    QCOMPARE(KluczeSzyfru::klucz(KluczeSzyfru::KluczDostepu, &ponownie), QByteArray("ABCDEFGHIJKLMNOPQRST"));
    QCOMPARE(KluczeSzyfru::klucz(KluczeSzyfru::KluczNowegoHasla, &ponownie),
             QByteArray("7#81k4c.90357+6634j2"));
}

void TstDaneKonfiguracji::rekordBierzeKluczZUstawien()
{
    QTemporaryDir katalog;
    QSettings ust(katalog.filePath(QStringLiteral("temp.ini")), QSettings::IniFormat);
    ust.setValue(KluczeSzyfru::kluczUstawien(KluczeSzyfru::KluczHasla), QByteArray("01234567890123456789"));
    // A record built with a settings object takes its password key from there. The stored password
    // then decodes with that key and length 5 to "haslo".
    DaneKonfiguracji d(&ust);
    QCOMPARE(d.kluczHasla, QByteArray("01234567890123456789"));
    d.ustawHaslo(QStringLiteral("haslo"));
    QCOMPARE(deszyfrujHaslo(d.genialneHaslo, QByteArray("01234567890123456789"), 5), QByteArray("haslo"));
}

void TstDaneKonfiguracji::listaZdarzen()
{
    // Codes and names share one index: index 0 is "008", ZAlarmPozarowyIIStopnia is "210" and the
    // last is "215". An index outside the list, such as 17 or -1, gives an empty string.
    const QStringList kody = kodyZdarzen();
    QCOMPARE(kody.size(), kLiczbaZdarzen);
    QCOMPARE(kody.first(), QStringLiteral("008"));
    QCOMPARE(kody.at(ZAlarmPozarowyIIStopnia), QStringLiteral("210"));
    QCOMPARE(kody.last(), QStringLiteral("215"));
    QCOMPARE(kodZdarzenia(ZBlokowanie), QStringLiteral("015"));
    QCOMPARE(kodZdarzenia(17), QString());
    QCOMPARE(kodZdarzenia(-1), QString());

    const QStringList nazwy = nazwyZdarzen();
    QCOMPARE(nazwy.size(), kLiczbaZdarzen);
    QCOMPARE(nazwy.at(ZBrakAlarmuPozarowego), QStringLiteral("Brak alarmu pożarowego"));
    QCOMPARE(nazwy.at(ZPotwierdzenie), QStringLiteral("Potwierdzenie"));
}

QTEST_GUILESS_MAIN(TstDaneKonfiguracji)
#include "tst_danekonfiguracji.moc"
