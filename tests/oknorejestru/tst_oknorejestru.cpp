// The "Rejestr…" window as a widget, offscreen, on a real SQLite register
// reached through the register's thread: the list filters as the user types
// (once the typing stops), two configurations side by side mark exactly the
// fields that differ, named as the panels name them, a visit's found or left
// configuration is handed over to be loaded as a profile (asking first when
// it would erase recipients), and the CSV exports are owner-only and keep
// formula-like cells as text.
#include "coknorejestru.h"
#include "cpotwierdzenie.h"
#include "czytnikprofilu.h"
#include "danekonfiguracji.h"
#include "profilkonfiguracji.h"
#include "rejestr.h"
#include "stanywizyty.h"
#include "watekrejestru.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace
{
QByteArray konfiguracja(const QString &tel, const QString &tekst)
{
    DaneKonfiguracji d;
    d.adresaci[0].tel = tel;
    d.adresaci[0].aktywny = true;
    d.adresaci[0].trescIOsmsa[0] = tekst;
    return ProfilKonfiguracji::pelny(d).doJson();
}

QStringList obiektyWTabeli(const QTableView *t)
{
    QStringList o;
    for (int i = 0; i < t->model()->rowCount(); ++i)
        o << t->model()->index(i, 0).data().toString();
    return o;
}
} // namespace

class TestOknoRejestru : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void szukanieFiltrujePodczasPisania_data();
    void szukanieFiltrujePodczasPisania();
    void szukanieCzekaNaKoniecPisania();
    void porownanieZaznaczaRozniacePola();
    void wczytanieJakoProfil_data();
    void wczytanieJakoProfil();
    void wczytanieUsuwajaceAdresatow();
    void odswiezenieZostawiaWybranyObiekt();
    void eksportCsv();

private:
    void wybierzObiekt(const QString &nazwa);

    std::unique_ptr<QTemporaryDir> katalog;
    std::unique_ptr<Rejestr> rejestr;
    std::unique_ptr<WatekRejestru> watek;
    std::unique_ptr<COknoRejestru> okno;
    QByteArray pierwsza, druga;
    qint64 idPierwszej = 0;
};

void TestOknoRejestru::init()
{
    katalog = std::make_unique<QTemporaryDir>();
    rejestr = std::make_unique<Rejestr>();
    QVERIFY2(rejestr->otworz(AdresRejestru::plik(katalog->filePath(QStringLiteral("rejestr.sqlite")))),
             qPrintable(rejestr->blad()));
    const auto wizyta = [this](const QString &obiekt, const QString &numer, const QByteArray &konf, int dni) {
        Wizyta w;
        w.czas = QDateTime(QDate(2026, 5, 1), QTime(10, 0), Qt::UTC).addDays(dni);
        w.obiekt = obiekt;
        w.numerSeryjny = numer;
        w.instalator = QStringLiteral("Jan Kowalski");
        w.wersjaNarzedzia = w.port = w.wersjaAplikacji = w.stanSim = QStringLiteral("-");
        w.konfiguracja = konf;
        const qint64 id = rejestr->zapiszWizyte(w);
        QVERIFY2(id > 0, qPrintable(rejestr->blad()));
        if (obiekt == QLatin1String("Hala 3") && dni == 1)
            idPierwszej = id;
    };
    wizyta(QStringLiteral("Szkoła nr 5"), QStringLiteral("111111111111116"),
           konfiguracja(QStringLiteral("48600100200"), QStringLiteral("Pożar strefa A")), 0);
    QVERIFY(rejestr->ustawObiekt(QStringLiteral("Szkoła nr 5"), QStringLiteral("ul. Długa 5, Kraków"),
                                 QStringLiteral("")));
    pierwsza = konfiguracja(QStringLiteral("48500600700"), QStringLiteral("Alarm"));
    druga = konfiguracja(QStringLiteral("48500600701"), QStringLiteral("Zalanie"));
    wizyta(QStringLiteral("Hala 3"), QStringLiteral("222222222222222"), pierwsza, 1);
    wizyta(QStringLiteral("Hala 3"), QStringLiteral("222222222222222"), druga, 2);
    wizyta(QStringLiteral("=SUMA(A1)"), QStringLiteral("333333333333333"),
           konfiguracja(QStringLiteral("48100200300"), QString()), 3);

    // The first Hala 3 visit wrote a text: the state it left differs from
    // the one it found.
    QVERIFY(rejestr->dopiszZapis(idPierwszej,
                                 {QStringLiteral("recipients[1].inputs[1].text"), QStringLiteral("\"Alarm\""),
                                  QStringLiteral("\"Alarm hala\""), true, QStringLiteral("OK")}));

    watek = std::make_unique<WatekRejestru>(rejestr->adres());
    okno = std::make_unique<COknoRejestru>(watek.get());
    okno->odswiez();
    okno->show();
    QTRY_VERIFY(!okno->czeka());
}

void TestOknoRejestru::cleanup()
{
    okno.reset();
    watek.reset();
    rejestr.reset();
    katalog.reset();
}

void TestOknoRejestru::wybierzObiekt(const QString &nazwa)
{
    const int wiersz = obiektyWTabeli(okno->dawajTabeleObiektow()).indexOf(nazwa);
    QVERIFY(wiersz >= 0);
    okno->dawajTabeleObiektow()->selectRow(wiersz);
    QTRY_VERIFY(!okno->czeka());
}

void TestOknoRejestru::szukanieFiltrujePodczasPisania_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QStringList>("obiekty");
    QTest::newRow("nic") << "" << QStringList{"=SUMA(A1)", "Hala 3", "Szkoła nr 5"};
    QTest::newRow("nazwa, inna wielkość liter") << "hala" << QStringList{"Hala 3"};
    QTest::newRow("adres") << "ul. D" << QStringList{"Szkoła nr 5"};
    QTest::newRow("numer seryjny") << "2222222" << QStringList{"Hala 3"};
    // Only the transmitter's latest configuration counts.
    QTest::newRow("numer adresata") << "500600701" << QStringList{"Hala 3"};
    QTest::newRow("dawny numer adresata") << "500600700" << QStringList{};
    QTest::newRow("tekst wejścia") << "strefa a" << QStringList{"Szkoła nr 5"};
    // Polish letters are found by their base letters, and the reverse.
    QTest::newRow("nazwa bez polskich liter") << "szkola" << QStringList{"Szkoła nr 5"};
    QTest::newRow("adres bez polskich liter") << "dluga 5, krakow" << QStringList{"Szkoła nr 5"};
    QTest::newRow("tekst wejścia bez polskich liter") << "POZAR" << QStringList{"Szkoła nr 5"};
    QTest::newRow("polska litera zamiast zwykłej") << "Hąla" << QStringList{"Hala 3"};
    QTest::newRow("nic nie pasuje") << "xyz" << QStringList{};
}

void TestOknoRejestru::szukanieFiltrujePodczasPisania()
{
    QFETCH(QString, tekst);
    QFETCH(QStringList, obiekty);
    // The list once the typing stopped is the answer. Typed one character
    // at a time, Polish letters included.
    for (const QChar c : qAsConst(tekst))
        QTest::sendKeyEvent(QTest::Click, okno->dawajPoleSzukania(), Qt::Key_unknown, QString(c),
                            Qt::NoModifier);
    QTRY_VERIFY(!okno->czeka());
    QStringList jest = obiektyWTabeli(okno->dawajTabeleObiektow());
    jest.sort();
    obiekty.sort();
    QCOMPARE(jest, obiekty);
}

// One question for a word typed at once, not one per keystroke; and typing
// never waits for the register.
void TestOknoRejestru::szukanieCzekaNaKoniecPisania()
{
    QSignalSpy odpowiedzi(okno.get(), &COknoRejestru::odebrano);
    QTest::keyClicks(okno->dawajPoleSzukania(), QStringLiteral("hala"));
    QVERIFY(okno->czeka());
    QCOMPARE(okno->dawajTabeleObiektow()->model()->rowCount(), 3);
    QTRY_VERIFY(!okno->czeka());
    QCOMPARE(odpowiedzi.count(), 1);
    QCOMPARE(obiektyWTabeli(okno->dawajTabeleObiektow()), QStringList{"Hala 3"});
    QCOMPARE(okno->dawajLabelStanu()->text(), QStringLiteral("Obiektów: 1"));
}

void TestOknoRejestru::porownanieZaznaczaRozniacePola()
{
    wybierzObiekt(QStringLiteral("Hala 3"));
    QCOMPARE(okno->wizyty().size(), 2);
    okno->dawajTabeleWizyt()->selectAll();
    QTest::mouseClick(okno->dawajGuzikPorownaj(), Qt::LeftButton);
    QTableWidget *t = okno->dawajTabelePorownania();
    QStringList rozne;
    for (int i = 0; i < t->rowCount(); ++i) {
        if (okno->rozniSie(i)) {
            rozne << t->item(i, 0)->text();
            QVERIFY(t->item(i, 1)->background().style() != Qt::NoBrush);
        } else {
            QCOMPARE(t->item(i, 1)->text(), t->item(i, 2)->text());
        }
    }
    QCOMPARE(rozne, (QStringList{"Adresat 1: nr telefonu", "Adresat 1, wejście 1: treść SMSa"}));
    // The older visit on the left.
    const int numer = 0;
    QCOMPARE(t->item(numer, 1)->text(), QStringLiteral("\"+48500600700\""));
    QCOMPARE(t->item(numer, 2)->text(), QStringLiteral("\"+48500600701\""));
}

void TestOknoRejestru::wczytanieJakoProfil_data()
{
    QTest::addColumn<int>("stan");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("nazwa");
    QTest::newRow("zastana") << int(StanyWizyty::Zastany) << "Alarm"
                             << ", zastana";
    QTest::newRow("pozostawiona") << int(StanyWizyty::Pozostawiony) << "Alarm hala"
                                  << ", pozostawiona";
}

// The older visit found "Alarm" and left "Alarm hala": both can be loaded,
// named for which one it is.
void TestOknoRejestru::wczytanieJakoProfil()
{
    QFETCH(int, stan);
    QFETCH(QString, tekst);
    QFETCH(QString, nazwa);
    wybierzObiekt(QStringLiteral("Hala 3"));
    QSignalSpy wczytaj(okno.get(), &COknoRejestru::wczytajJakoProfil);
    okno->dawajWyborStanu()->setCurrentIndex(okno->dawajWyborStanu()->findData(stan));
    okno->dawajTabeleWizyt()->selectRow(1); // newest first: the older visit
    QTest::mouseClick(okno->dawajGuzikWczytaj(), Qt::LeftButton);
    QCOMPARE(wczytaj.count(), 1);
    ProfilKonfiguracji p;
    QVERIFY(CzytnikProfilu::czytaj(wczytaj.at(0).at(0).toByteArray(), &p).isEmpty());
    QCOMPARE(p.dane().adresaci[0].tel, QStringLiteral("48500600700"));
    QCOMPARE(p.dane().adresaci[0].trescIOsmsa[0], tekst);
    QVERIFY2(wczytaj.at(0).at(1).toString().endsWith(nazwa), qPrintable(wczytaj.at(0).at(1).toString()));
}

// A visit that found recipient 1 without a number, while the latest visit
// left one: loading it is asked first, and refused loads nothing.
void TestOknoRejestru::wczytanieUsuwajaceAdresatow()
{
    Wizyta w;
    w.czas = QDateTime(QDate(2026, 4, 1), QTime(9, 0), Qt::UTC);
    w.obiekt = QStringLiteral("Hala 3");
    w.numerSeryjny = QStringLiteral("222222222222222");
    w.konfiguracja = konfiguracja(QStringLiteral("00000000000"), QString());
    QVERIFY(rejestr->zapiszWizyte(w) > 0);
    okno->odswiez();
    wybierzObiekt(QStringLiteral("Hala 3"));
    QCOMPARE(okno->wizyty().size(), 3);
    QStringList pytania;
    bool zgoda = false;
    CPotwierdzenie::odpowiedz = [&](const QString &, const QString &pytanie) {
        pytania << pytanie;
        return zgoda;
    };
    QSignalSpy wczytaj(okno.get(), &COknoRejestru::wczytajJakoProfil);
    okno->dawajTabeleWizyt()->selectRow(2); // the oldest
    QTest::mouseClick(okno->dawajGuzikWczytaj(), Qt::LeftButton);
    QCOMPARE(pytania.size(), 1);
    QVERIFY2(pytania.at(0).contains(QStringLiteral("adresatów 1,")), qPrintable(pytania.at(0)));
    QCOMPARE(wczytaj.count(), 0);
    zgoda = true;
    QTest::mouseClick(okno->dawajGuzikWczytaj(), Qt::LeftButton);
    QCOMPARE(wczytaj.count(), 1);
    // A visit with the numbers the transmitter has is loaded without a question.
    okno->dawajTabeleWizyt()->selectRow(0);
    QTest::mouseClick(okno->dawajGuzikWczytaj(), Qt::LeftButton);
    QCOMPARE(pytania.size(), 2);
    QCOMPARE(wczytaj.count(), 2);
    CPotwierdzenie::odpowiedz = nullptr;
}

// A visit recorded while the window is open: the list is read again and the
// site picked shows its new visit.
void TestOknoRejestru::odswiezenieZostawiaWybranyObiekt()
{
    wybierzObiekt(QStringLiteral("Hala 3"));
    Wizyta w;
    w.czas = QDateTime(QDate(2026, 6, 1), QTime(9, 0), Qt::UTC);
    w.obiekt = QStringLiteral("Hala 3");
    w.numerSeryjny = QStringLiteral("222222222222222");
    w.instalator = w.wersjaNarzedzia = w.port = w.wersjaAplikacji = w.stanSim = QStringLiteral("-");
    w.konfiguracja = druga;
    QVERIFY(rejestr->zapiszWizyte(w) > 0);
    okno->odswiez();
    QTRY_VERIFY(!okno->czeka());
    QCOMPARE(okno->wizyty().size(), 3);
    QCOMPARE(okno->wizyty().first().obiekt, QStringLiteral("Hala 3"));
}

void TestOknoRejestru::eksportCsv()
{
    const QString lista = katalog->filePath(QStringLiteral("lista.csv"));
    okno->wyborPliku = [&](const QString &) { return lista; };
    QTest::mouseClick(okno->dawajGuzikEksportListy(), Qt::LeftButton);
    QFile f(lista);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString tresc = QString::fromUtf8(f.readAll());
    const QStringList linie = tresc.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(linie.size(), 4);
    QVERIFY(linie.at(0).startsWith(QStringLiteral("\"Obiekt\",")));
    // A site named like a formula stays text in a spreadsheet.
    QVERIFY2(tresc.contains(QStringLiteral("'=SUMA(A1)")), qPrintable(tresc));
    QVERIFY(tresc.contains(QStringLiteral("Szkoła nr 5")));
    struct stat st;
    QCOMPARE(stat(QFile::encodeName(lista).constData(), &st), 0);
    QCOMPARE(st.st_mode & 0777, 0600u);

    const QString historia = katalog->filePath(QStringLiteral("historia.csv"));
    okno->wyborPliku = [&](const QString &) { return historia; };
    wybierzObiekt(QStringLiteral("Hala 3"));
    QTest::mouseClick(okno->dawajGuzikEksportHistorii(), Qt::LeftButton);
    QFile h(historia);
    QVERIFY(h.open(QIODevice::ReadOnly));
    const QStringList wiersze =
        QString::fromUtf8(h.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(wiersze.size(), 3);
    QVERIFY(wiersze.at(1).contains(QStringLiteral("222222222222222")));
}

QTEST_MAIN(TestOknoRejestru)
#include "tst_oknorejestru.moc"
