#include "czytnikprofilu.h"
#include "planzapisu.h"
#include "profilkonfiguracji.h"
#include "roznicapola.h"

#include <QtTest>

namespace
{
// The transmitter as read before the write.
DaneKonfiguracji nadajnik()
{
    DaneKonfiguracji d;
    d.adresaci[1].tel = QStringLiteral("48600100200");
    d.adresaci[1].aktywny = true;
    d.adresaci[1].czyIOaktywny = {true, false, true, false, false};
    d.adresaci[1].trescIOsmsa[3] = QStringLiteral("Stary tekst");
    d.adresaci[2].zdarzenia = QStringLiteral("01000000000000100"); // 009 and 210
    d.ile = 25;
    d.okno = 2;
    return d;
}

ProfilKonfiguracji profilZ(const char *reszta)
{
    ProfilKonfiguracji profil;
    const QStringList bledy = CzytnikProfilu::czytaj(
        QByteArrayLiteral("{\"format\": \"vrm4-profile\", \"version\": 1") + reszta + "}", &profil);
    if (!bledy.isEmpty())
        qFatal("%s", qPrintable(bledy.join(QLatin1Char('\n'))));
    return profil;
}

QList<QByteArray> bajty(const PlanZapisu &plan)
{
    QList<QByteArray> wynik;
    for (const PolecenieWsk &p : plan.polecenia())
        wynik << p->rozkaz;
    return wynik;
}

// What a transmitter that stores the bytes it gets holds after `polecenie`
// wrote input `wejscie` of recipient `adresat` (both from 0).
void zapiszJakNadajnik(DaneKonfiguracji &d, const PolecenieWsk &polecenie, int adresat, int wejscie)
{
    const QByteArray r = polecenie->rozkaz;
    const int od = r.indexOf('\x1C') + 1;
    d.adresaci[adresat].trescIOsmsa[wejscie] = QString::fromLatin1(r.mid(od, r.indexOf('\x1E') - od));
}
} // namespace

class TstPlanZapisu : public QObject
{
    Q_OBJECT

private slots:
    void tylkoRoznice_data();
    void tylkoRoznice();
    void wszystko();
    void tekstNieDoRamki();
    void weryfikacja();
};

void TstPlanZapisu::tylkoRoznice_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QList<QByteArray>>("rozkazy");

    QTest::newRow("nic się nie różni") << QByteArray(R"(, "recipients": [null, {"number": "+48600100200",
        "active": true}, null, null, null], "smsLimit": {"count": 25})")
                                       << QList<QByteArray>();
    // The telephone command carries the activity and input flags: the transmitter's own go with it.
    QTest::newRow("numer") << QByteArray(
                                  R"(, "recipients": [null, {"number": "+48600100300"}, null, null, null])")
                           << QList<QByteArray>{"TEL2:+48600100300,AKT:1,IO:10100;"};
    QTest::newRow("flaga wejścia") << QByteArray(
                                          R"(, "recipients": [null, {"inputs": [null, {"sms": true}, null,
        null, null]}, null, null, null])")
                                   << QList<QByteArray>{"TEL2:+48600100200,AKT:1,IO:11100;"};
    QTest::newRow("numer i aktywność, jedno polecenie")
        << QByteArray(R"(, "recipients": [{"number": "1", "active": true}, null, null, null, null])")
        << QList<QByteArray>{"TEL1:+1,AKT:1,IO:00000;"};
    QTest::newRow("jeden tekst") << QByteArray(R"(, "recipients": [null, {"inputs": [null, null, null,
        {"text": "Nowy"}, {"text": ""}]}, null, null, null])")
                                 << QList<QByteArray>{"I42\x1CNowy\x1E"};
    QTest::newRow("jedno zdarzenie dodane")
        << QByteArray(R"(, "recipients": [null, null, {"events": ["009", "210", "215"]}, null, null])")
        << QList<QByteArray>{"TEL3,215,1;"};
    QTest::newRow("zdarzenia zamienione")
        << QByteArray(R"(, "recipients": [null, null, {"events": ["008", "210"]}, null, null])")
        << QList<QByteArray>{"TEL3,008,1;", "TEL3,009,0;"};
    QTest::newRow("sam limit") << QByteArray(R"(, "smsLimit": {"count": 30})")
                               << QList<QByteArray>{"ILE:30,OKNO:2;"};
    QTest::newRow("sam okres") << QByteArray(R"(, "smsLimit": {"period": 6})")
                               << QList<QByteArray>{"ILE:25,OKNO:6;"};
    QTest::newRow("kolejność: adresaci po kolei, limit na końcu")
        << QByteArray(R"(, "smsLimit": {"period": 1}, "recipients": [null, null, {"events": ["009"],
           "inputs": [{"text": "T"}, null, null, null, null]}, null, {"active": true}])")
        << QList<QByteArray>{"I13\x1CT\x1E", "TEL3,210,0;", "TEL5:+00000000000,AKT:1,IO:00000;",
                             "ILE:25,OKNO:1;"};
}

void TstPlanZapisu::tylkoRoznice()
{
    QFETCH(QByteArray, json);
    QFETCH(QList<QByteArray>, rozkazy);
    PlanZapisu plan;
    QCOMPARE(PlanZapisu::zbuduj(profilZ(json.constData()), nadajnik(), false, &plan), QString());
    QCOMPARE(bajty(plan), rozkazy);
}

void TstPlanZapisu::wszystko()
{
    // With everything, each command of a field the profile holds goes, changed or not;
    // the fields it leaves out still send nothing.
    PlanZapisu plan;
    QCOMPARE(
        PlanZapisu::zbuduj(profilZ(R"(, "recipients": [null, {"number": "+48600100200"}, null, null, null])"),
                           nadajnik(), true, &plan),
        QString());
    QCOMPARE(bajty(plan), QList<QByteArray>{"TEL2:+48600100200,AKT:1,IO:10100;"});

    const ProfilKonfiguracji pelny = ProfilKonfiguracji::pelny(nadajnik());
    QCOMPARE(PlanZapisu::zbuduj(pelny, nadajnik(), false, &plan), QString());
    QVERIFY(plan.kroki.isEmpty());
    QCOMPARE(PlanZapisu::zbuduj(pelny, nadajnik(), true, &plan), QString());
    QCOMPARE(plan.kroki.size(), 5 * 23 + 1);
    for (int a = 1; a <= 5; ++a)
        QCOMPARE(plan.liczbaKrokow(a), 23);
    QCOMPARE(plan.liczbaKrokow(0), 1);
    // Recipient 3 as the window writes it: telephone, five texts, seventeen events.
    const QList<QByteArray> b = bajty(plan);
    QCOMPARE(b.at(46), QByteArray("TEL3:+00000000000,AKT:0,IO:00000;"));
    QCOMPARE(b.at(47), QByteArray("I13\x1C\x1E"));
    QCOMPARE(b.at(52), QByteArray("TEL3,008,0;"));
    QCOMPARE(b.at(53), QByteArray("TEL3,009,1;"));
    QCOMPARE(b.at(68), QByteArray("TEL3,215,0;"));
    QCOMPARE(b.last(), QByteArray("ILE:25,OKNO:2;"));
}

void TstPlanZapisu::tekstNieDoRamki()
{
    // A recipient's command carries what the transmitter holds beside the profile's
    // fields; a text of its that would break a frame stops the whole plan.
    DaneKonfiguracji zly = nadajnik();
    zly.adresaci[1].trescIOsmsa[1] = QStringLiteral("a\x1C");
    PlanZapisu plan;
    plan.kroki.append({PolecenieWsk(), 1});
    QCOMPARE(PlanZapisu::zbuduj(profilZ(R"(, "recipients": [null, {"active": false}, null, null, null])"),
                                zly, false, &plan),
             QStringLiteral(
                 "Nie zapisano danych Adresata 2. Treść SMS z Wejścia 2 dla Adresata 2: niedozwolony znak "
                 "0x1C na pozycji 2."));
    QVERIFY(plan.kroki.isEmpty());
    // Another recipient is not held up by it.
    QCOMPARE(PlanZapisu::zbuduj(profilZ(R"(, "recipients": [{"active": true}, null, null, null, null])"), zly,
                                false, &plan),
             QString());
    QCOMPARE(plan.kroki.size(), 1);
}

void TstPlanZapisu::weryfikacja()
{
    // A text outside Latin-1 reaches the transmitter in its wire form; read back,
    // that form is what was sent, so it verifies. A value the device changed does not.
    const ProfilKonfiguracji profil = profilZ(R"(, "recipients": [null, {"inputs": [null, null, null,
        {"text": "Pożar strefa Ą – 1°"}, null]}, null, null, null])");
    PlanZapisu plan;
    QCOMPARE(PlanZapisu::zbuduj(profil, nadajnik(), false, &plan), QString());
    QCOMPARE(plan.kroki.size(), 1);

    DaneKonfiguracji poZapisie = nadajnik();
    zapiszJakNadajnik(poZapisie, plan.kroki.first().polecenie, 1, 3);
    QVERIFY(poZapisie.adresaci[1].trescIOsmsa[3] != QStringLiteral("Pożar strefa Ą – 1°"));
    QVERIFY(RoznicaPola::porownaj(profil, poZapisie).isEmpty());
    // And a fresh diff after the write sends nothing again.
    QCOMPARE(PlanZapisu::zbuduj(profil, poZapisie, false, &plan), QString());
    QVERIFY(plan.kroki.isEmpty());

    poZapisie.adresaci[1].trescIOsmsa[3] = QStringLiteral("Pożar strefa");
    const QVector<RoznicaPola> roznice = RoznicaPola::porownaj(profil, poZapisie);
    QCOMPARE(roznice.size(), 1);
    QCOMPARE(roznice.first().pole.sciezka(), QStringLiteral("recipients[2].inputs[4].text"));
}

QTEST_GUILESS_MAIN(TstPlanZapisu)
#include "tst_planzapisu.moc"
