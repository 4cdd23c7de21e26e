#include "cwizytacli.h"

#include "cdawajnumerseryjny.h"
#include "cjakoscsygnalu.h"
#include "csesjacli.h"
#include "cwizytapolaczenia.h"
#include "instalator.h"
#include "kanalrodzicacli.h"
#include "kodwyjscia.h"
#include "opcjecli.h"
#include "pomiarsygnalu.h"
#include "rejestratorwizyt.h"
#include "trescraportu.h"
#include "ustawienierejestru.h"
#include "wizyta.h"

#include <QEventLoop>
#include <QSettings>
#include <QTimer>

namespace
{
// How long a read waits for the register's drift answer before going on.
constexpr int kCzekanieNaDryfMs = 10000;
} // namespace

CWizytaCli::CWizytaCli(const OpcjeCli &_opcje, const QString &_port, const QString &_instalator,
                       const QString &ustawieniaOkna, QTextStream &bledy)
    : opcje(_opcje), port(_port), instalator(_instalator), err(bledy)
{
    AdresRejestru adres;
    QString powod;
    if (!UstawienieRejestru::adres(opcje.rejestr, QSettings(ustawieniaOkna, QSettings::IniFormat), &adres,
                                   &powod)) {
        err << "vrm4-cli: register: " << powod << '\n';
        err.flush();
    } else {
        rejestrator = std::make_unique<RejestratorWizyt>(adres);
        QObject::connect(rejestrator.get(), &RejestratorWizyt::blad, rejestrator.get(),
                         [this](const QString &t) {
                             if (zgloszono)
                                 return;
                             zgloszono = true;
                             err << "vrm4-cli: " << t << '\n';
                             err.flush();
                         });
    }
    wizyta = std::make_unique<CWizytaPolaczenia>(rejestrator.get());
}

CWizytaCli::~CWizytaCli()
{
    zakoncz();
}

void CWizytaCli::poOdczycie(CSesjaCli &sesja, const DaneKonfiguracji &dane, const QString &stanSim)
{
    if (odczytana)
        return;
    odczytana = true;
    Wizyta w;
    w.obiekt = opcje.obiekt.trimmed();
    w.instalator = Instalator::zUstawien(instalator);
    w.wersjaNarzedzia = TrescRaportu::wersjaNarzedzia();
    w.port = port;
    w.wersjaAplikacji = sesja.wersja();
    w.stanSim = stanSim;
    w.konfiguracja = CWizytaPolaczenia::konfiguracja(dane);

    // The signal level, then the serial number: refused or unanswered, the
    // visit still goes in, without a number.
    const PolecenieWsk sygnal(new CjakoscSygnalu);
    const PolecenieWsk numerSeryjny(new CDawajNumerSeryjny);
    sesja.wykonaj({sygnal, numerSeryjny});
    // Each read from its own reply, as the commands parse it; a refused or
    // unanswered command has none.
    const QStringList csq = sygnal->rozbierzOdpowiedz();
    const int dbm =
        csq.size() == 2 ? PomiarSygnalu::poziomDbm(csq.first().toInt()) : PomiarSygnalu::kBrakPoziomu;
    w.sygnal = dbm == PomiarSygnalu::kBrakPoziomu ? -1 : dbm;
    numer = CDawajNumerSeryjny::numerZOdpowiedzi(numerSeryjny->odpowiedz);
    wizyta->odczytano(w);
    wizyta->numerSeryjny(numer);
    // A worker of a several-port run tells its parent which transmitter it serves.
    if (opcje.dlaRodzica && !numer.isEmpty())
        err << KanalRodzicaCli::numerSeryjny(numer) << Qt::endl;
    if (!rejestrator)
        return;

    QEventLoop petla;
    bool jest = false;
    QObject::connect(wizyta.get(), &CWizytaPolaczenia::sprawdzono, &petla, [&](const DryfKonfiguracji &d) {
        ostatniDryf = d;
        jest = true;
        petla.quit();
    });
    QObject::connect(rejestrator.get(), &RejestratorWizyt::blad, &petla, &QEventLoop::quit);
    QTimer::singleShot(kCzekanieNaDryfMs, &petla, &QEventLoop::quit);
    wizyta->rozpocznij();
    if (!jest)
        petla.exec();
}

void CWizytaCli::zapisano(const QVector<ZapisWizyty> &zapisy)
{
    wizyta->dopiszZapisy(zapisy);
}

void CWizytaCli::raport(const QString &plik)
{
    wizyta->dopiszRaport(plik);
}

void CWizytaCli::zakoncz()
{
    if (!wizyta)
        return;
    wizyta->zakoncz();
    if (rejestrator)
        rejestrator->zaczekaj();
}
