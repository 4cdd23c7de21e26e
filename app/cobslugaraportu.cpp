#include "cobslugaraportu.h"

#include "cdawajkodyzdarzen.h"
#include "cdawajkonfig.h"
#include "cdawajnumerseryjny.h"
#include "cgdaka.h"
#include "chistoriasygnalu.h"
#include "cobslugaprofilu.h"
#include "cwydrukraportu.h"
#include "kluczeustawien.h"
#include "trescraportu.h"
#include "znaczeniebledu.h"

#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>

CObslugaRaportu::CObslugaRaportu(const CGdaka *_gdaka, const CObslugaProfilu *_profile,
                                 const CHistoriaSygnalu *_historia, QSettings *_ustawienia,
                                 const QString &_jezyk, Wysylka _wysylka, QWidget *_okno)
    : QObject(_okno), gdaka(_gdaka), profile(_profile), historia(_historia), ustawienia(_ustawienia),
      jezyk(_jezyk), wysylka(std::move(_wysylka)), okno(_okno)
{
    wyborPliku = [this](const QString &propozycja) {
        return QFileDialog::getSaveFileName(okno, tr("Zapisz raport"), propozycja,
                                            tr("Dokumenty PDF (*.pdf);;Wszystkie pliki (*)"));
    };
    drukowanie = [this](const QString &html) { return CWydrukRaportu::drukuj(html, okno); };
}

QString CObslugaRaportu::kluczObiektu()
{
    return KluczUstawien::obiektRaportu();
}

QString CObslugaRaportu::kluczInstalatora()
{
    return KluczUstawien::instalatorRaportu();
}

QString CObslugaRaportu::kluczFolderu()
{
    return KluczUstawien::folderRaportu();
}

void CObslugaRaportu::zacznij()
{
    // One report at a time: a second press while one is being made is ignored.
    if (etap != Bezczynny)
        return;
    if (!gdaka->czyPolaczony()) {
        emit cpnijWDobryLog(tr("Raport wymaga połączenia z transmiterem."));
        emit zakonczono(false);
        return;
    }
    if (profile->znanaKonfiguracjaNadajnika()) {
        zapytajPoNumerze();
        return;
    }
    // The same two reads as the read button, so the panel shows them too.
    etap = Odczyt;
    const quint64 ten = ++odczyt;
    const PolecenieWsk konfig(new CdawajKonfig);
    const PolecenieWsk kody(new CDawajKodyZdarzen);
    konfig->poRozstrzygnieciu(
        this, [this, ten](const PolecenieWsk &p, Rozstrzygniecie jak) { odczytano(ten, false, *p, jak); });
    kody->poRozstrzygnieciu(
        this, [this, ten](const PolecenieWsk &p, Rozstrzygniecie jak) { odczytano(ten, true, *p, jak); });
    emit cpnijWDobryLog(tr("Raport: odczyt konfiguracji z transmitera..."));
    wysylka({konfig, kody});
}

void CObslugaRaportu::odebranoWynik(const WynikPolecenia &wynik)
{
    // The items that describe the transmitter beyond its record.
    switch (wynik.kod) {
    case KRWersja:
    case KRWersjaNaZadanie:
        wersjaAplikacji = wynik.wartosc;
        break;
    case KRBrakWersji:
        wersjaAplikacji.clear();
        break;
    case KRStanSim:
        stanSim = TrescRaportu::stanKartySim(wynik.wartosc);
        break;
    case KRNumerSeryjny:
        numerSeryjny = wynik.wartosc.trimmed();
        break;
    case KRJezykSms: {
        bool ok = false;
        const int indeks = wynik.wartosc.toInt(&ok);
        jezykSms = ok ? indeks : -1;
        break;
    }
    default:
        break;
    }
}

void CObslugaRaportu::odczytano(quint64 ten, bool ostatni, const CAbsPolecenie &p, Rozstrzygniecie jak)
{
    if (etap != Odczyt || ten != odczyt)
        return;
    if (jak == ROdrzucone) {
        porazka(tr("Raport: transmiter odmówił odczytu konfiguracji (%1) - raportu nie utworzono.")
                    .arg(ZnaczenieBledu::slowaUrzadzenia(p.odmowa)));
        return;
    }
    if (jak != RPotwierdzone) {
        // A port closed under the read settles its commands as unanswered or unsent.
        porazka(
            gdaka->czyPolaczony()
                ? tr("Raport: nie odczytano konfiguracji z transmitera - raportu nie utworzono.")
                : tr("Raport: połączenie zakończone przed odczytem konfiguracji - raportu nie utworzono."));
        return;
    }
    if (!ostatni)
        return;
    // The profile handler has seen both replies by now: it holds the
    // configuration only if they were whole and belonged together.
    if (!profile->znanaKonfiguracjaNadajnika()) {
        porazka(tr("Raport: nie odczytano konfiguracji z transmitera - raportu nie utworzono."));
        return;
    }
    zapytajPoNumerze();
}

// The modem's serial number is asked once per connection, after the first
// read; a report made at once would miss it. Asked here when not known yet,
// and the report goes on whatever the modem answers.
void CObslugaRaportu::zapytajPoNumerze()
{
    if (!numerSeryjny.isEmpty()) {
        zapytaj();
        return;
    }
    etap = Odczyt;
    const quint64 ten = ++odczyt;
    const PolecenieWsk numer(new CDawajNumerSeryjny);
    numer->poRozstrzygnieciu(this, [this, ten](const PolecenieWsk &, Rozstrzygniecie) {
        if (etap == Odczyt && ten == odczyt)
            zapytaj();
    });
    wysylka({numer});
}

void CObslugaRaportu::przerwij()
{
    if (etap == Odczyt)
        porazka(tr("Raport: połączenie zakończone przed odczytem konfiguracji - raportu nie utworzono."));
    wersjaAplikacji.clear();
    stanSim.clear();
    numerSeryjny.clear();
    jezykSms = -1;
}

// Everything the report says about the transmitter is taken now, before the
// dialog: what the user types next cannot change it, and a connection that
// ends while the dialog is open has already told what it read.
void CObslugaRaportu::zapytaj()
{
    etap = Pytanie;
    dane = DaneRaportu();
    dane.konfiguracja = *profile->konfiguracjaNadajnika();
    dane.wersjaNarzedzia = TrescRaportu::wersjaNarzedzia();
    dane.wersjaAplikacji = wersjaAplikacji;
    dane.stanSim = stanSim;
    dane.numerSeryjny = numerSeryjny;
    dane.jezykSms = jezykSms;
    for (const PomiarSygnalu &p : historia->pomiary())
        dane.sygnal.append(p.dbm);

    // The site this transmitter was named for on "Inne" is the report's;
    // the one remembered from the last report only when none is named.
    QString obiekt = obiektPolaczenia ? obiektPolaczenia().trimmed() : QString();
    if (obiekt.isEmpty())
        obiekt = ustawienia->value(kluczObiektu()).toString();
    dialog = new CDialogRaportu(obiekt, ustawienia->value(kluczInstalatora()).toString(), okno);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::finished, this, &CObslugaRaportu::odpowiedziano);
    dialog->open();
}

void CObslugaRaportu::odpowiedziano()
{
    const CDialogRaportu::WyborWyjscia wybor = dialog ? dialog->wybor() : CDialogRaportu::WWAnulowano;
    if (wybor == CDialogRaportu::WWAnulowano) {
        zakoncz(false);
        return;
    }
    dane.obiekt = dialog->obiekt();
    dane.instalator = dialog->instalator();
    const bool pdf = wybor == CDialogRaportu::WWPdf;
    const QString sciezka = pdf ? sciezkaPdf() : QString();
    if (pdf && sciezka.isEmpty()) {
        zakoncz(false);
        return;
    }
    dane.kiedy = QDateTime::currentDateTime();
    const QString html = TrescRaportu::html(dane, jezyk);
    if (!wykonaj(html, pdf, sciezka)) {
        zakoncz(false);
        return;
    }
    // Remembered only once a report exists: a cancelled one leaves nothing.
    ustawienia->setValue(kluczObiektu(), dane.obiekt);
    ustawienia->setValue(kluczInstalatora(), dane.instalator);
    if (pdf)
        ustawienia->setValue(kluczFolderu(), QFileInfo(sciezka).absolutePath());
    emit utworzono(sciezka);
    zakoncz(true);
}

// The file the user picks, offered in the last folder used under a name with
// today's date; ".pdf" is added to a name without a suffix.
QString CObslugaRaportu::sciezkaPdf()
{
    const QString folder = ustawienia->value(kluczFolderu(), QDir::homePath()).toString();
    const QString nazwa =
        QStringLiteral("raport-vrm4-%1.pdf").arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    QString sciezka = wyborPliku(QDir(folder).filePath(nazwa));
    if (!sciezka.isEmpty() && QFileInfo(sciezka).suffix().isEmpty())
        sciezka += QStringLiteral(".pdf");
    return sciezka;
}

bool CObslugaRaportu::wykonaj(const QString &html, bool pdf, const QString &sciezka)
{
    if (!pdf) {
        if (!drukowanie(html))
            return false;
        emit cpnijWDobryLog(tr("Raport wysłany do drukarki."));
        return true;
    }
    const QString blad = CWydrukRaportu::zapiszPdf(html, sciezka);
    if (!blad.isEmpty()) {
        emit cpnijWDobryLog(tr("Nie zapisano raportu %1: %2").arg(sciezka, blad));
        return false;
    }
    emit cpnijWDobryLog(tr("Zapisano raport %1.").arg(QFileInfo(sciezka).fileName()));
    return true;
}

void CObslugaRaportu::porazka(const QString &komunikat)
{
    emit cpnijWDobryLog(komunikat);
    zakoncz(false);
}

void CObslugaRaportu::zakoncz(bool wykonano)
{
    etap = Bezczynny;
    dane = DaneRaportu();
    emit zakonczono(wykonano);
}
