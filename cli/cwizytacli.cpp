#include "cwizytacli.h"

#include "cdawajnumerseryjny.h"
#include "cjakoscsygnalu.h"
#include "csesjacli.h"
#include "cwizytapolaczenia.h"
#include "kanalrodzicacli.h"
#include "kodwyjscia.h"
#include "opcjecli.h"
#include "pomiarsygnalu.h"
#include "rejestratorwizyt.h"
#include "ustawienierejestru.h"
#include "wizyta.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QSettings>
#include <QTimer>

namespace
{
// How long a read waits for the register's drift answer before going on.
constexpr int kCzekanieNaDryfMs = 10000;
// How long the end of a run waits for its visit to be stored: past the
// register's own busy time-out, so a busy register still has its say.
constexpr int kCzekanieNaRejestrMs = 20000;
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
        bladAdresu = true;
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
    const Wizyta w = CWizytaPolaczenia::nowa(
        opcje.obiekt, instalator, port, sesja.wersja(), stanSim,
        dbm == PomiarSygnalu::kBrakPoziomu ? std::nullopt : std::optional<int>(dbm), dane);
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

int CWizytaCli::zakoncz()
{
    if (!wizyta || zakonczona)
        return kodKonca;
    zakonczona = true;
    const bool byla = wizyta->odczytana();
    wizyta->zakoncz();
    // A run that named its site expects its visit in the register: one not
    // stored is its failure. Other runs record by the way, and only say so.
    const bool wymagana = !opcje.obiekt.trimmed().isEmpty() && byla;
    if (bladAdresu && wymagana)
        kodKonca = KWUzycie;
    if (!rejestrator || !byla)
        return kodKonca;
    const bool zdazyl = rejestrator->zaczekaj(kCzekanieNaRejestrMs);
    // The recorder's own line, if it has one still on its way, comes first.
    QCoreApplication::sendPostedEvents(rejestrator.get(), QEvent::MetaCall);
    const PracaRejestratora::Zaleglosci z = rejestrator->zaleglosci();
    if (zdazyl && z.wizyty == 0)
        return kodKonca;
    // The reason once: the recorder's own line may have said it already.
    const QString powod =
        !zdazyl ? QStringLiteral("the register did not answer within %1 s").arg(kCzekanieNaRejestrMs / 1000)
        : zgloszono ? QString()
                    : z.blad;
    err << "vrm4-cli: the visit was not stored in the site register"
        << (powod.isEmpty() ? QString() : QStringLiteral(": ") + powod) << '\n';
    err.flush();
    if (wymagana)
        kodKonca = kodRejestru(zdazyl ? z.rodzaj : RodzajBleduRejestru::Nieosiagalny);
    return kodKonca;
}
