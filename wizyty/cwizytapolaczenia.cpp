#include "cwizytapolaczenia.h"

#include "danekonfiguracji.h"
#include "profilkonfiguracji.h"
#include "rejestratorwizyt.h"

#include <QDateTime>

CWizytaPolaczenia::CWizytaPolaczenia(RejestratorWizyt *_rejestrator, QObject *parent)
    : QObject(parent), rejestrator(_rejestrator)
{
    if (rejestrator)
        connect(rejestrator, &RejestratorWizyt::sprawdzono, this, &CWizytaPolaczenia::odpowiedz);
}

void CWizytaPolaczenia::odczytano(const Wizyta &wizyta)
{
    if (jestOdczyt)
        return;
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
    if (token != 0 || !jestOdczyt || !rejestrator)
        return;
    token = rejestrator->rozpocznij(dane);
}

void CWizytaPolaczenia::dopiszZapisy(const QVector<ZapisWizyty> &zapisy)
{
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
    dane = Wizyta();
    jestOdczyt = false;
    jestNumer = false;
    token = 0;
}

void CWizytaPolaczenia::odpowiedz(quint64 odToken, const DryfKonfiguracji &dryf)
{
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
        bool niezgodny = !sprawdzony;
        for (const RoznicaPola &n : niezgodne)
            niezgodny = niezgodny || n.pole == r.pole;
        z.udany = !niezgodny;
        z.wynik = niezgodny ? powod : QStringLiteral("OK");
        wynik << z;
    }
    return wynik;
}
