/*
 * Tracks one connection's visit record and routes it to a recorder. odczytano fills dane once per
 * connection; rozpocznij hands it to the recorder and keeps the returned token. Writes and reports
 * go into dane before the hand-over and to the recorder under token after it. Once the connection
 * has ended they go under tokenZakonczonej, until the next read. zakoncz sends what is pending and
 * clears the state, and odpowiedz lets through only recorder answers that carry the current token.
 */
#include "cwizytapolaczenia.h"

#include "danekonfiguracji.h"
#include "instalator.h"
#include "profilkonfiguracji.h"
#include "rejestr.h"
#include "rejestratorwizyt.h"
#include "trescraportu.h"

#include <QDateTime>

CWizytaPolaczenia::CWizytaPolaczenia(RejestratorWizyt *_rejestrator, QObject *parent)
    : QObject(parent), rejestrator(_rejestrator)
{
    // Without a recorder no answer can arrive, and rozpocznij and the appends do nothing with it.
    if (rejestrator)
        connect(rejestrator, &RejestratorWizyt::sprawdzono, this, &CWizytaPolaczenia::odpowiedz);
}

Wizyta CWizytaPolaczenia::nowa(const QString &obiekt, const QString &instalator, const QString &port,
                               const QString &wersjaAplikacji, const QString &stanSim,
                               std::optional<int> sygnal, const DaneKonfiguracji &dane)
{
    Wizyta w;
    w.obiekt = obiekt.trimmed();
    w.instalator = Instalator::zUstawien(instalator);
    w.wersjaNarzedzia = TrescRaportu::wersjaNarzedzia();
    w.port = port;
    w.wersjaAplikacji = wersjaAplikacji;
    w.stanSim = stanSim;
    w.sygnal = sygnal;
    w.konfiguracja = konfiguracja(dane);
    return w;
}

void CWizytaPolaczenia::odczytano(const Wizyta &wizyta)
{
    // Only the first read per connection counts, and clearing tokenZakonczonej below stops appends
    // from going to the ended visit.
    if (jestOdczyt)
        return;
    // A new connection's visit: what arrives from now on is its own.
    tokenZakonczonej = 0;
    // Writes, reports and a site gathered before the read survive the overwrite, earlier ones
    // first: one earlier write plus two in wizyta gives three.
    const QVector<ZapisWizyty> wczesniejsze = dane.zapisy;
    const QVector<RaportWizyty> raporty = dane.raporty;
    const QString obiekt = dane.obiekt;
    dane = wizyta;
    if (!dane.czas.isValid())
        dane.czas = QDateTime::currentDateTimeUtc();
    if (dane.obiekt.isEmpty())
        dane.obiekt = obiekt;
    dane.zapisy = wczesniejsze + dane.zapisy;
    dane.raporty = raporty + dane.raporty;
    jestOdczyt = true;
}

void CWizytaPolaczenia::numerSeryjny(const QString &numer)
{
    dane.numerSeryjny = numer;
    jestNumer = true;
}

void CWizytaPolaczenia::ustawObiekt(const QString &obiekt)
{
    // Once handed over, the visit keeps the site it went with.
    if (token == 0)
        dane.obiekt = obiekt.trimmed();
}

void CWizytaPolaczenia::rozpocznij()
{
    // Runs at most once per connection, because a nonzero token marks the visit as handed over.
    if (token != 0 || !jestOdczyt || !rejestrator)
        return;
    token = rejestrator->rozpocznij(dane);
}

void CWizytaPolaczenia::dopiszZapisy(const QVector<ZapisWizyty> &zapisy)
{
    // After zakoncz and before the next read, appends follow the ended visit; before the hand-over
    // they travel inside dane.
    if (token == 0 && tokenZakonczonej != 0) {
        if (rejestrator)
            for (const ZapisWizyty &z : zapisy)
                rejestrator->dopiszZapis(tokenZakonczonej, z);
        return;
    }
    if (token == 0) {
        dane.zapisy += zapisy;
        return;
    }
    if (rejestrator)
        for (const ZapisWizyty &z : zapisy)
            rejestrator->dopiszZapis(token, z);
}

void CWizytaPolaczenia::dopiszRaport(const QString &plik)
{
    RaportWizyty raport;
    raport.plik = plik;
    raport.czas = QDateTime::currentDateTimeUtc();
    if (token == 0 && tokenZakonczonej != 0) {
        if (rejestrator)
            rejestrator->dopiszRaport(tokenZakonczonej, raport);
        return;
    }
    if (token == 0) {
        dane.raporty << raport;
        return;
    }
    if (rejestrator)
        rejestrator->dopiszRaport(token, raport);
}

void CWizytaPolaczenia::zakoncz()
{
    rozpocznij();
    // A connection that never read leaves token at 0, so tokenZakonczonej keeps the earlier
    // visit's value.
    if (token != 0)
        tokenZakonczonej = token;
    dane = Wizyta();
    jestOdczyt = false;
    jestNumer = false;
    token = 0;
}

void CWizytaPolaczenia::odpowiedz(quint64 odToken, const DryfKonfiguracji &dryf)
{
    // After zakoncz token is 0, so late answers for the ended visit are dropped.
    if (odToken == token && token != 0)
        emit sprawdzono(dryf);
}

QByteArray CWizytaPolaczenia::konfiguracja(const DaneKonfiguracji &dane)
{
    return ProfilKonfiguracji::pelny(dane).doJson();
}

QVector<ZapisWizyty> CWizytaPolaczenia::zapisy(const QVector<RoznicaPola> &zamierzone,
                                               const QVector<RoznicaPola> &niezgodne, bool sprawdzony,
                                               const QString &powod)
{
    QVector<ZapisWizyty> wynik;
    for (const RoznicaPola &r : zamierzone) {
        ZapisWizyty z;
        z.sciezka = r.pole.sciezka();
        z.stara = PoleProfilu::tekstJson(r.nadajnik);
        z.nowa = PoleProfilu::tekstJson(r.pole.poZapisie(r.profil));
        // An unverified write fails every field; otherwise a field fails when it is in niezgodne.
        // With A and B intended and B found different, A gets OK and B gets powod.
        bool niezgodny = !sprawdzony;
        for (const RoznicaPola &n : niezgodne)
            niezgodny = niezgodny || n.pole == r.pole;
        z.udany = !niezgodny;
        z.wynik = niezgodny ? powod : QStringLiteral("OK");
        wynik << z;
    }
    return wynik;
}

ZapisWizyty CWizytaPolaczenia::usuniecieKonfiguracji(bool udany, const QString &wynik)
{
    ZapisWizyty z;
    z.sciezka = ZapisWizyty::calaKonfiguracja();
    // The stored new value is the canonical profile of empty configuration data.
    z.nowa = QString::fromUtf8(Rejestr::kanoniczny(konfiguracja(DaneKonfiguracji())));
    z.udany = udany;
    z.wynik = wynik;
    return z;
}

ZapisWizyty CWizytaPolaczenia::ustawienie(Ustawienie co, const QString &wartosc, bool udany,
                                          const QString &wynik)
{
    // Indexed by the enum value, so the order must follow HasloDostepu, Pin, JezykSms.
    static const char *const kSciezki[] = {"password", "pin", "smsLanguage"};
    ZapisWizyty z;
    z.sciezka = QLatin1String(kSciezki[co]);
    z.nowa = PoleProfilu::tekstJson(co == JezykSms ? wartosc : QStringLiteral("***"));
    z.udany = udany;
    z.wynik = wynik;
    return z;
}
