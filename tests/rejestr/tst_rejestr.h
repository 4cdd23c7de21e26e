#pragma once

#include "wspolnerejestru.h"

#include <QObject>

class TestRejestr : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // tst_rejestr.cpp: recording and looking up, on both databases.
    void wizytaIHistoria_data() { wspolne::Bazy::wiersze(); }
    void wizytaIHistoria();
    void konfiguracjaTylkoProfilu();
    void szukanie_data();
    void szukanie();
    void roznica_data();
    void roznica();
    void dryf_data() { wspolne::Bazy::wiersze(); }
    void dryf();
    void eksportCsv_data();
    void eksportCsv();
    void rejestrator_data() { wspolne::Bazy::wiersze(); }
    void rejestrator();
    void rejestratorBezRejestru();
    void zapomnij_data() { wspolne::Bazy::wiersze(); }
    void zapomnij();
    void adres_data();
    void adres();
    void plikWlasny();

    // tst_rejestr_awarie.cpp: two writers, a killed writer, files that are
    // not (or no longer) what they should be.
    void dwochPiszacych_data() { wspolne::Bazy::wiersze(); }
    void dwochPiszacych();
    void zabityWTrakcie_data() { wspolne::Bazy::wiersze(); }
    void zabityWTrakcie();
    void nowszySchemat_data() { wspolne::Bazy::wiersze(); }
    void nowszySchemat();
    void obcyLubUszkodzony_data();
    void obcyLubUszkodzony();
    void obcaBazaPostgreSQL();
    void plikTylkoDoOdczytu();
    void pelnyDysk();

private:
    wspolne::Bazy bazy;
};

// The suite's own program as a child: "--dziecko ROLE ADRES", see tst_rejestr_awarie.cpp.
int dzieckoRejestru(const QString &rola, const QString &adres);
