// The whole tool with remembered passwords: in a private session with an
// unlocked keyring they live there and auto-connect finds them; in one with
// no keyring they stay scrambled in the settings file, as before.
#include "../app/stanowisko.h"
#include "pekkluczy.h"
#include "sesjatestowa.h"
#include "zapamietanehasla.h"

#include <QtTest>

namespace
{
const QString kHaslo = QStringLiteral("tajne7");
const QString kUsluga = QLatin1String(PekKluczy::kUsluga);
} // namespace

class TestE2EPek : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void zapamietaneWPekuWracajaPoStarcie();
    void odznaczenieUsuwaWpisy();
    void staryPlikPrzenoszonyIAutolaczenie();
    void bezPekuZostajePlik();

private:
    // Opens the window and waits until the remembered passwords are known.
    MainWindow *otworz();
    // Checks "remember", types the access password and closes the window.
    void zapamietajIZamknij();
    void wlaczAutolaczenie();
    int liniiZ(const QString &fragment) const;

    std::unique_ptr<Stanowisko> st;
};

void TestE2EPek::init()
{
    st = std::make_unique<Stanowisko>();
    QString blad;
    QVERIFY2(st->uruchomSymulator(kHaslo, &blad), qPrintable(blad));
}

void TestE2EPek::cleanup()
{
    st.reset();
    QVERIFY(usunWpisyOkna(kCzekaj));
}

MainWindow *TestE2EPek::otworz()
{
    MainWindow *okno = st->otworzOkno();
    if (!QTest::qWaitFor([okno] { return okno->dawajZapamietaneHasla()->czyGotowe(); }, kCzekaj))
        return nullptr;
    return okno;
}

void TestE2EPek::zapamietajIZamknij()
{
    MainWindow *okno = otworz();
    QVERIFY(okno);
    Stanowisko::klik(okno->dawajDostep()->boxZapamietajHaslo());
    QVERIFY(okno->dawajDostep()->boxZapamietajHaslo()->isChecked());
    QTest::keyClicks(okno->dawajDostep()->poleHasla(), kHaslo);
    QVERIFY(okno->close());
}

void TestE2EPek::wlaczAutolaczenie()
{
    QSettings u(st->plikIni(), QSettings::IniFormat);
    u.setValue(QStringLiteral("ustawienia/autokonekt"), true);
}

int TestE2EPek::liniiZ(const QString &fragment) const
{
    return st->statusLog().filter(fragment).size();
}

void TestE2EPek::zapamietaneWPekuWracajaPoStarcie()
{
    WYMAGA_SESJI("jest");
    zapamietajIZamknij();
    QCOMPARE(wpisWPeku(kUsluga, ZapamietaneHasla::nazwaWpisu(ZapamietaneHasla::PoleDostepu)),
             kHaslo.toLatin1());
    {
        QSettings plik(st->plikIni(), QSettings::IniFormat);
        QVERIFY(ZapamietaneHasla::czyZapamietywac(plik));
        for (int i = 0; i < ZapamietaneHasla::kLiczbaPol; ++i)
            QVERIFY(ZapamietaneHasla::zPliku(plik, ZapamietaneHasla::Pole(i)).isEmpty());
        QCOMPARE(plik.value(QStringLiteral("dane/StanOkna4")).toInt(), 0);
    }

    st->okno.reset();
    wlaczAutolaczenie();
    st->otworzOkno();
    QTRY_COMPARE_WITH_TIMEOUT(st->stan(), SPOdpytywanieCSQ, kCzekaj);
    QCOMPARE(st->okno->dawajDostep()->poleHasla()->text(), kHaslo);
    // The record masks the password; the transmitter's configuration mode
    // shows the remembered one was the right one.
    QVERIFY(st->wyslane.contains(QStringLiteral("DOST:1,***;")));
    QVERIFY(st->sim->inConfigMode());
    QCOMPARE(liniiZ(QStringLiteral("niedostępny")), 0);
}

void TestE2EPek::odznaczenieUsuwaWpisy()
{
    WYMAGA_SESJI("jest");
    zapamietajIZamknij();
    st->okno.reset();
    MainWindow *okno = otworz();
    QVERIFY(okno);
    QCOMPARE(okno->dawajDostep()->poleHasla()->text(), kHaslo);

    Stanowisko::klik(okno->dawajDostep()->boxZapamietajHaslo());
    QVERIFY(!okno->dawajDostep()->boxZapamietajHaslo()->isChecked());
    QTRY_VERIFY_WITH_TIMEOUT(
        wpisWPeku(kUsluga, ZapamietaneHasla::nazwaWpisu(ZapamietaneHasla::PoleDostepu)).isNull(), kCzekaj);
}

void TestE2EPek::staryPlikPrzenoszonyIAutolaczenie()
{
    WYMAGA_SESJI("jest");
    {
        QSettings plik(st->plikIni(), QSettings::IniFormat);
        plik.setValue(QStringLiteral("dane/wOgolePytajOHaslo"), true);
        ZapamietaneHasla::doPliku(plik, ZapamietaneHasla::PoleDostepu, kHaslo.toLatin1());
    }
    wlaczAutolaczenie();
    st->otworzOkno();
    QTRY_COMPARE_WITH_TIMEOUT(st->stan(), SPOdpytywanieCSQ, kCzekaj);
    // The record masks the password; the transmitter's configuration mode
    // shows the remembered one was the right one.
    QVERIFY(st->wyslane.contains(QStringLiteral("DOST:1,***;")));
    QVERIFY(st->sim->inConfigMode());
    QCOMPARE(liniiZ(QStringLiteral("przeniesiono")), 1);
    QCOMPARE(wpisWPeku(kUsluga, ZapamietaneHasla::nazwaWpisu(ZapamietaneHasla::PoleDostepu)),
             kHaslo.toLatin1());
    QSettings plik(st->plikIni(), QSettings::IniFormat);
    QVERIFY(ZapamietaneHasla::zPliku(plik, ZapamietaneHasla::PoleDostepu).isEmpty());
}

void TestE2EPek::bezPekuZostajePlik()
{
    WYMAGA_SESJI("brak");
    zapamietajIZamknij();
    QCOMPARE(liniiZ(QStringLiteral("niedostępny")), 1);
    {
        QSettings plik(st->plikIni(), QSettings::IniFormat);
        QCOMPARE(ZapamietaneHasla::zPliku(plik, ZapamietaneHasla::PoleDostepu), kHaslo.toLatin1());
    }

    st->okno.reset();
    wlaczAutolaczenie();
    st->otworzOkno();
    QTRY_COMPARE_WITH_TIMEOUT(st->stan(), SPOdpytywanieCSQ, kCzekaj);
    // The record masks the password; the transmitter's configuration mode
    // shows the remembered one was the right one.
    QVERIFY(st->wyslane.contains(QStringLiteral("DOST:1,***;")));
    QVERIFY(st->sim->inConfigMode());
    QCOMPARE(liniiZ(QStringLiteral("niedostępny")), 1);
}

QTEST_MAIN(TestE2EPek)
#include "tst_e2e_pek.moc"
