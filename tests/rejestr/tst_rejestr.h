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

    // tst_rejestr_rodzaje.cpp: failures by their kind.
    void uszkodzonyDalej();
    void folderTylkoDoOdczytu();
    void pelnyDyskPrzyOtwarciu();
    void rodzajePostgreSQL_data();
    void rodzajePostgreSQL();

    // tst_rejestr_wizyty.cpp: a visit's level, forgetting, the tool's own
    // changes, and the recorder that keeps what the register refused.
    void sygnal_data() { wspolne::Bazy::wiersze(); }
    void sygnal();
    void migracjaSygnalu_data() { wspolne::Bazy::wiersze(); }
    void migracjaSygnalu();
    void zapomnijBezObiektu_data() { wspolne::Bazy::wiersze(); }
    void zapomnijBezObiektu();
    void zapomnijZCzytelnikiem();
    void wlasneZmianyToNieDryf_data() { wspolne::Bazy::wiersze(); }
    void wlasneZmianyToNieDryf();
    void rejestratorPonawia_data() { wspolne::Bazy::wiersze(); }
    void rejestratorPonawia();

private:
    wspolne::Bazy bazy;
};

// The suite's own program as a child: "--dziecko ROLE ADRES", see tst_rejestr_awarie.cpp.
int dzieckoRejestru(const QString &rola, const QString &adres);
// Starts that child; as another user (`jakoUzytkownik`), a copy of it in
// `folder` runs, since the build tree may be closed to that user.
class QProcess;
QProcess *dziecko(const QString &rola, const QString &adres, const QString &jakoUzytkownik = QString(),
                  const QString &folder = QString());
