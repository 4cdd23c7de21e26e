// The report command of vrm4-cli: the configuration report as HTML, from the
// transmitter or from a profile file. The content is the window's; only the
// output differs.
#include "cdawajnumerseryjny.h"
#include "cjakoscsygnalu.h"
#include "ckomendycli.h"
#include "csesjacli.h"
#include "cwizytacli.h"
#include "kluczeustawien.h"
#include "kodwyjscia.h"
#include "plikprofilu.h"
#include "poleprofilu.h"
#include "pomiarsygnalu.h"
#include "trescraportu.h"
#include "zapiswlasny.h"

#include <QFileInfo>
#include <QSettings>

int CKomendyCli::raport(CSesjaCli &sesja)
{
    DaneRaportu dane;
    int kod = odczytaj(sesja, &dane.konfiguracja, &dane.jezykSms);
    if (kod != KWGotowe)
        return kod;
    // One poll: the only one of this connection.
    int rssi = 0;
    kod = sygnalTeraz(sesja, &rssi);
    if (kod != KWGotowe)
        return kod;
    dane.sygnal = {PomiarSygnalu::poziomDbm(rssi)};
    dane.wersjaAplikacji = sesja.wersja();
    dane.stanSim = stanSim(sesja);
    dane.numerSeryjny = numerSeryjny(sesja);
    koniecPostepu();
    return wypiszRaport(dane);
}

QString CKomendyCli::numerSeryjny(CSesjaCli &sesja)
{
    // A run that records its visit has asked the modem already.
    if (wizytaCli && !wizytaCli->numerSeryjny().isEmpty())
        return wizytaCli->numerSeryjny();
    // Refused or unanswered, the report says the number is not known.
    const PolecenieWsk polecenie(new CDawajNumerSeryjny);
    sesja.wykonaj({polecenie});
    return CDawajNumerSeryjny::numerZOdpowiedzi(polecenie->odpowiedz);
}

int CKomendyCli::raportZProfilu()
{
    ProfilKonfiguracji zPliku;
    const QStringList bledy = PlikProfilu::czytaj(opcje.plikProfilu, &zPliku);
    if (!bledy.isEmpty())
        return blad(KWUzycie, QStringLiteral("profile %1 refused:\n  %2")
                                  .arg(opcje.plikProfilu, bledy.join(QStringLiteral("\n  "))));
    // A partial profile would show the defaults of the fields it leaves out
    // as if the transmitter held them.
    if (zPliku.pola().size() != PoleProfilu::wszystkie().size())
        return blad(KWUzycie, QStringLiteral("profile %1 holds %2 of the %3 fields; a report needs a full "
                                             "profile (as vrm4-cli read writes it)")
                                  .arg(opcje.plikProfilu)
                                  .arg(zPliku.pola().size())
                                  .arg(PoleProfilu::wszystkie().size()));
    DaneRaportu dane;
    dane.konfiguracja = zPliku.dane();
    return wypiszRaport(dane);
}

int CKomendyCli::wypiszRaport(DaneRaportu dane)
{
    // What the command line leaves open comes from the window's settings.
    const QSettings okno(plikUstawienOkna(), QSettings::IniFormat);
    QString jezyk = opcje.jezyk;
    if (jezyk.isEmpty())
        jezyk = okno.value(KluczUstawien::jezyk()).toInt() == 1 ? QStringLiteral("en") : QStringLiteral("pl");
    dane.obiekt = opcje.podane.contains(QStringLiteral("site"))
                      ? opcje.obiekt
                      : okno.value(KluczUstawien::obiektRaportu()).toString();
    dane.instalator = opcje.podane.contains(QStringLiteral("installer"))
                          ? opcje.instalator
                          : okno.value(KluczUstawien::instalatorRaportu()).toString();
    dane.wersjaNarzedzia = TrescRaportu::wersjaNarzedzia();
    dane.kiedy = QDateTime::currentDateTime();
    const QByteArray html = TrescRaportu::html(dane, jezyk).toUtf8();
    if (opcje.plikWyjscia.isEmpty()) {
        out << QString::fromUtf8(html);
        if (wizytaCli)
            wizytaCli->raport(QStringLiteral("-"));
        return KWGotowe;
    }
    // Through a temporary file: a failed write leaves an older report whole.
    if (const QString powod = ZapisWlasny::zapisz(opcje.plikWyjscia, html); !powod.isEmpty())
        return blad(KWUzycie, QStringLiteral("cannot write %1: %2").arg(opcje.plikWyjscia, powod));
    if (wizytaCli)
        wizytaCli->raport(QFileInfo(opcje.plikWyjscia).absoluteFilePath());
    return KWGotowe;
}
