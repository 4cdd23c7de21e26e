// Profiles in the real window against the transmitter simulator: save what was
// read, load an edited profile (its differences are marked), write only what
// differs, and find it in the device, checked by a fresh read.
#include "../app/stanowisko.h"
#include "cobslugaprofilu.h"
#include "cogolneinfomk2.h"

#include <QAction>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

namespace
{
const QString kHaslo = QStringLiteral("tajne7");

QJsonObject czytajJson(const QString &sciezka)
{
    QFile plik(sciezka);
    plik.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(plik.readAll()).object();
}

void zapiszJson(const QString &sciezka, const QJsonObject &obiekt)
{
    QFile plik(sciezka);
    plik.open(QIODevice::WriteOnly | QIODevice::Truncate);
    plik.write(QJsonDocument(obiekt).toJson());
}
} // namespace

class TstE2EProfil : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void zapisOdczytanego();
    void wczytanieZapisRoznicISprawdzenie();
    void zapisNiezgodnyGdyUrzadzenieZmieniWartosc();
    void profilZBledemNieZmieniaOkna();
    void zapisProfiluPoZapisieAdresata();

private:
    void odczytaj();
    std::unique_ptr<Stanowisko> st;
    CObslugaProfilu *obsluga = nullptr;
    COgolneInfoMk2 *panel = nullptr;
};

void TstE2EProfil::init()
{
    st = std::make_unique<Stanowisko>();
    QString blad;
    QVERIFY2(st->uruchomSymulator(kHaslo, &blad), qPrintable(blad));
    StanUrzadzenia s = st->stanZAdresatem();
    s.adresaci[1].teksty[3] = QStringLiteral("Stary tekst");
    st->sim->setState(s);
    st->otworzOkno();
    obsluga = st->okno->dawajObslugeProfilu();
    panel = st->okno->dawajOgolneInfo();
    QVERIFY(st->polacz(kHaslo));
}

void TstE2EProfil::cleanup()
{
    st.reset();
}

void TstE2EProfil::odczytaj()
{
    QVERIFY(st->odczytajKonfiguracje());
    QVERIFY(obsluga->znanaKonfiguracjaNadajnika());
}

void TstE2EProfil::zapisOdczytanego()
{
    const QString sciezka = st->katalog.filePath(QStringLiteral("obiekt.json"));
    // Nothing read yet: nothing to save.
    QVERIFY(!obsluga->zapisz(sciezka));
    QCOMPARE(st->statusLog().last(), QStringLiteral("Najpierw odczytaj konfigurację z transmitera."));

    odczytaj();
    QVERIFY(obsluga->zapisz(sciezka));
    QCOMPARE(st->statusLog().last(), QStringLiteral("Zapisano profil obiekt.json."));
    const QJsonObject profil = czytajJson(sciezka);
    const QJsonObject drugi = profil.value(QStringLiteral("recipients")).toArray().at(1).toObject();
    QCOMPARE(drugi.value(QStringLiteral("number")).toString(), QStringLiteral("+48600100200"));
    QCOMPARE(drugi.value(QStringLiteral("events")).toArray(), QJsonArray({"008", "010", "215"}));
    QCOMPARE(profil.value(QStringLiteral("smsLimit")).toObject().value(QStringLiteral("period")).toInt(), 3);
    // The access password the window holds stays out of the file.
    QFile plik(sciezka);
    QVERIFY(plik.open(QIODevice::ReadOnly));
    QVERIFY(!plik.readAll().contains(kHaslo.toUtf8()));
    QCOMPARE(st->okno->ustawieniaAplikacji()->value(CObslugaProfilu::kluczFolderu()).toString(),
             st->katalog.path());
}

void TstE2EProfil::wczytanieZapisRoznicISprawdzenie()
{
    odczytaj();
    const QString sciezka = st->katalog.filePath(QStringLiteral("obiekt.json"));
    QVERIFY(obsluga->zapisz(sciezka));

    // Three edits in the file: a number, an input text with letters the wire
    // cannot carry as they are (a Polish letter and a dash), and the period.
    QJsonObject profil = czytajJson(sciezka);
    QJsonArray adresaci = profil.value(QStringLiteral("recipients")).toArray();
    QJsonObject pierwszy = adresaci.at(0).toObject();
    pierwszy.insert(QStringLiteral("number"), QStringLiteral("+48111222333"));
    adresaci.replace(0, pierwszy);
    QJsonObject drugi = adresaci.at(1).toObject();
    QJsonArray wejscia = drugi.value(QStringLiteral("inputs")).toArray();
    QJsonObject czwarte = wejscia.at(3).toObject();
    const QString tekst = QStringLiteral("Pożar w kotłowni – półpiętro");
    const QString wyslanyTekst = QStringLiteral("Pozar w kotlowni  pólpietro");
    czwarte.insert(QStringLiteral("text"), tekst);
    wejscia.replace(3, czwarte);
    drugi.insert(QStringLiteral("inputs"), wejscia);
    adresaci.replace(1, drugi);
    profil.insert(QStringLiteral("recipients"), adresaci);
    profil.insert(QStringLiteral("smsLimit"), QJsonObject{{"count", 30}, {"period", 5}});
    zapiszJson(sciezka, profil);

    QCOMPARE(panel->daneKonfiguracji().dawajHaslo(), kHaslo.toLatin1());
    QVERIFY(obsluga->wczytaj(sciezka));
    // The text is made what the write will send as it is loaded, and the
    // change is named then, before anything is sent.
    QCOMPARE(st->statusLog().mid(st->statusLog().size() - 2),
             QStringList({"Treść SMS z Wejścia 4 dla Adresata 2: znaki spoza Latin-1 zamienione przed "
                          "wysłaniem: ż→z, ł→l, ę→e; pominięte: –.",
                          "Wczytano profil obiekt.json; pól innych niż w transmiterze: 3."}));
    // A profile holds no password: loading one leaves the window's as it was.
    QCOMPARE(panel->daneKonfiguracji().dawajHaslo(), kHaslo.toLatin1());
    QCOMPARE(panel->oznaczonePola(),
             QSet<QString>({"recipients[1].number", "recipients[2].inputs[4].text", "smsLimit.period"}));
    panel->dawajListeAdresatow()->setCurrentRow(1);
    panel->dawajListeIO()->setCurrentRow(3);
    QCOMPARE(panel->dawajTekstIO()->toPlainText(), wyslanyTekst);
    QVERIFY(!panel->dawajTekstIO()->styleSheet().isEmpty());
    QVERIFY(panel->dawajPoleTelefonu()->styleSheet().isEmpty()); // recipient 2's number is unchanged

    const int od = st->wyslane.size();
    QSignalSpy koniec(obsluga, &CObslugaProfilu::zakonczonoZapis);
    panel->dawajAkcjeZapiszRoznice()->trigger();
    QVERIFY(koniec.wait(kCzekaj));
    QCOMPARE(koniec.first().first().toBool(), true);
    QCOMPARE(st->statusLog().last(),
             QStringLiteral("Zapis sprawdzony (poleceń: 3): transmiter zgadza się z oknem."));

    // A fresh read, the three commands of the changed fields alone, a read that
    // checks them. (The traffic shows the text's bytes decoded for display;
    // the device's state below holds what it got.)
    QStringList wyslane = st->wyslaneBezOdpytywania(od);
    QVERIFY(wyslane.value(3).startsWith(QStringLiteral("I42\x1C")));
    wyslane[3] = QStringLiteral("I42");
    QCOMPARE(wyslane, QStringList({"CONFIG", "KODY", "TEL1:+48111222333,AKT:0,IO:00000;", "I42",
                                   "ILE:30,OKNO:5;", "CONFIG", "KODY"}));
    const StanUrzadzenia s = st->sim->state();
    QCOMPARE(s.adresaci[0].tel, QStringLiteral("48111222333"));
    QCOMPARE(s.adresaci[1].teksty[3], wyslanyTekst);
    QCOMPARE(s.adresaci[1].tel, QStringLiteral("48600100200"));
    QCOMPARE(s.okno, 5);
    QVERIFY(panel->oznaczonePola().isEmpty());
    QVERIFY(panel->dawajTekstIO()->styleSheet().isEmpty());
    // The panel shows what was sent, which is what the transmitter holds.
    QCOMPARE(panel->dawajTekstIO()->toPlainText(), wyslanyTekst);
}

void TstE2EProfil::zapisNiezgodnyGdyUrzadzenieZmieniWartosc()
{
    odczytaj();
    panel->dawajListeAdresatow()->setCurrentRow(0);
    QLineEdit *numer = panel->dawajPoleTelefonu();
    numer->clear();
    QTest::keyClicks(numer, QStringLiteral("48700800900"));
    QCOMPARE(panel->oznaczonePola(), QSet<QString>({"recipients[1].number"}));

    // The device changes another value while the write runs: the check after
    // the write finds it and names the field.
    CGdaka *gdaka = st->okno->dawajGdake();
    bool zmieniono = false;
    connect(gdaka, &CGdaka::przetoczWynik, this, [&](PolecenieWsk p) {
        if (!zmieniono && p->rozkaz == "KODY") {
            zmieniono = true;
            StanUrzadzenia s = st->sim->state();
            s.adresaci[4].aktywny = true;
            st->sim->setState(s);
        }
    });
    QSignalSpy koniec(obsluga, &CObslugaProfilu::zakonczonoZapis);
    panel->dawajAkcjeZapiszRoznice()->trigger();
    QVERIFY(koniec.wait(kCzekaj));
    QCOMPARE(koniec.first().first().toBool(), false);
    QCOMPARE(st->statusLog().last(),
             QStringLiteral("Zapis niezgodny (poleceń: 1); transmiter ma inne: recipients[5].active"));
    QCOMPARE(st->sim->state().adresaci[0].tel, QStringLiteral("48700800900"));
    // The panel keeps what it was asked to write, and marks what the device holds otherwise.
    QCOMPARE(panel->oznaczonePola(), QSet<QString>({"recipients[5].active"}));
}

void TstE2EProfil::profilZBledemNieZmieniaOkna()
{
    odczytaj();
    const QString sciezka = st->katalog.filePath(QStringLiteral("zly.json"));
    QFile plik(sciezka);
    QVERIFY(plik.open(QIODevice::WriteOnly));
    plik.write(R"({"format": "vrm4-profile", "version": 1, "smsLimit": {"count": 99, "period": 9}})");
    plik.close();
    const int od = st->wyslane.size();
    QVERIFY(!obsluga->wczytaj(sciezka));
    QCOMPARE(st->statusLog().last(),
             QStringLiteral("Nie wczytano profilu zly.json: smsLimit.period: okres poza zakresem 1–6."));
    QCOMPARE(panel->daneKonfiguracji().ile, 30);
    QVERIFY(panel->oznaczonePola().isEmpty());
    QCOMPARE(st->wyslaneBezOdpytywania(od), QStringList());
}

// "Zapisz profil…" saves what the transmitter holds: after a recipient's
// write that is the written value, not the one read before it.
void TstE2EProfil::zapisProfiluPoZapisieAdresata()
{
    odczytaj();
    panel->dawajListeAdresatow()->setCurrentRow(1);
    QLineEdit *numer = panel->dawajPoleTelefonu();
    numer->clear();
    QTest::keyClicks(numer, QStringLiteral("48700800900"));
    Stanowisko::klik(panel->dawajGuzikZapiszAdresata());
    QTRY_VERIFY_WITH_TIMEOUT(st->statusLog().last().startsWith(QStringLiteral("Zapis adresata 2")), kCzekaj);
    QCOMPARE(st->sim->state().adresaci[1].tel, QStringLiteral("48700800900"));
    QVERIFY(panel->oznaczonePola().isEmpty());

    // The SMS limit's write likewise, once the transmitter confirmed it.
    QLineEdit *ile = panel->dawajLineeditIle();
    ile->clear();
    QTest::keyClicks(ile, QStringLiteral("40"));
    Stanowisko::klik(panel->dawajGuzikZapiszIleOkno());
    QTRY_COMPARE_WITH_TIMEOUT(obsluga->konfiguracjaNadajnika()->ile, 40, kCzekaj);
    QCOMPARE(st->sim->state().ile, 40);

    const QString sciezka = st->katalog.filePath(QStringLiteral("po.json"));
    QVERIFY(obsluga->zapisz(sciezka));
    const QJsonObject zapisany = czytajJson(sciezka);
    const QJsonObject drugi = zapisany.value(QStringLiteral("recipients")).toArray().at(1).toObject();
    QCOMPARE(drugi.value(QStringLiteral("number")).toString(), QStringLiteral("+48700800900"));
    QCOMPARE(zapisany.value(QStringLiteral("smsLimit")).toObject().value(QStringLiteral("count")).toInt(),
             40);
    // And the record the register and the report read is that one too.
    QCOMPARE(obsluga->konfiguracjaNadajnika()->adresaci[1].tel, QStringLiteral("48700800900"));
}

QTEST_MAIN(TstE2EProfil)
#include "tst_e2e_profil.moc"
