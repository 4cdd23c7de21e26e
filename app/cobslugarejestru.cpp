/*
 * Ties each connection to one register visit. After the first whole configuration read, it builds
 * the visit from the panel, the settings and what the report handler learned, then asks the modem
 * for its serial number. It looks that number up in the register through the preview to fill the
 * site field, and starts the visit once a site is named. Writes, tracked commands and reports made
 * during the connection are appended to the visit. Tracked commands are settled in rozstrzygnieto,
 * or as unconfirmed in przerwij, which also closes the visit and clears the panel for the next
 * transmitter. When the settings give no register address, the visit runs with a null recorder and
 * the address error is logged at the first read.
 */
#include "cobslugarejestru.h"

#include "cdawajnumerseryjny.h"
#include "chistoriasygnalu.h"
#include "cinne.h"
#include "cobslugaraportu.h"
#include "cpodgladrejestru.h"
#include "cwizytapolaczenia.h"
#include "czaswizyty.h"
#include "instalator.h"
#include "nazwapola.h"
#include "profilkonfiguracji.h"
#include "rejestr.h"
#include "rejestratorwizyt.h"
#include "ustawienierejestru.h"
#include "watekrejestru.h"
#include "wizyta.h"

#include <QCompleter>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStringListModel>
#include <QStyle>
#include <QVBoxLayout>

CObslugaRejestru::CObslugaRejestru(CInne *_panel, const CObslugaRaportu *_raport,
                                   const CHistoriaSygnalu *_historia, QSettings *_ustawienia,
                                   Wysylka _wysylka, QObject *parent)
    : QObject(parent), panel(_panel), raport(_raport), historia(_historia), ustawienia(_ustawienia),
      wysylka(std::move(_wysylka))
{
    AdresRejestru adres;
    QString blad;
    // Without a valid address, watek, rejestratorWizyt and podglad stay null, and every later use
    // of podglad checks for that.
    if (UstawienieRejestru::adres(*ustawienia, &adres, &blad)) {
        watek = std::make_unique<WatekRejestru>(adres);
        rejestratorWizyt = std::make_unique<RejestratorWizyt>(adres);
        // A register that cannot be written costs one line; the work goes on.
        connect(rejestratorWizyt.get(), &RejestratorWizyt::blad, this, &CObslugaRejestru::zglosBlad);
        // The preview is given the register thread object, so it can only be made after watek.
        podglad = std::make_unique<CPodgladRejestru>(watek.get());
        connect(podglad.get(), &CPodgladRejestru::odpowiedziano, this, &CObslugaRejestru::odpowiedziano);
        connect(podglad.get(), &CPodgladRejestru::blad, this, &CObslugaRejestru::zglosBlad);
        // Nothing is stored: the note says so once, and no site is asked for.
        connect(podglad.get(), &CPodgladRejestru::tylkoDoOdczytu, this, [this](const QString &uwaga) {
            // The flag is set before the note is logged, so later prompts to name a site are
            // suppressed.
            rejestrDoOdczytu = true;
            zglosBlad(uwaga);
        });
    } else {
        // Said when the first visit would be recorded: nobody listens yet.
        bladAdresu = blad;
    }
    // With no register, rejestratorWizyt.get() is null, but the visit is still created so the rest
    // of the code can use it unchecked.
    wizyta = new CWizytaPolaczenia(rejestratorWizyt.get(), this);
    // A visit checked against the register reports its configuration drift through pokaz.
    connect(wizyta, &CWizytaPolaczenia::sprawdzono, this, &CObslugaRejestru::pokaz);

    podpowiedzi = new QStringListModel(this);
    uzupelnianie = new QCompleter(podpowiedzi, this);
    uzupelnianie->setCaseSensitivity(Qt::CaseInsensitive);
    // Suggestions match anywhere in a name, ignoring case: "ul" finds "Szkoła Ulica".
    uzupelnianie->setFilterMode(Qt::MatchContains);
    QLineEdit *pole = panel->dawajPoleObiektu();
    pole->setCompleter(uzupelnianie);
    // Both leaving the field and picking a suggestion try to start the visit. nazwanoObiekt
    // ignores calls while the visit cannot start yet.
    connect(pole, &QLineEdit::editingFinished, this, &CObslugaRejestru::nazwanoObiekt);
    connect(uzupelnianie, qOverload<const QString &>(&QCompleter::activated), this,
            &CObslugaRejestru::nazwanoObiekt);
    odswiezPodpowiedzi();
}

CObslugaRejestru::~CObslugaRejestru()
{
    // A visit still waiting for its site is kept, under what is known.
    if (wizyta)
        wizyta->zakoncz();
}

void CObslugaRejestru::zglosBlad(const QString &tekst)
{
    // Only a repeat of the last reported text is dropped: A, A logs once, but A, B, A logs three
    // lines.
    if (tekst == zgloszony)
        return;
    zgloszony = tekst;
    emit cpnijWDobryLog(tekst);
}

void CObslugaRejestru::odswiezPodpowiedzi()
{
    // An empty number and configuration ask only for site names. The answer reaches odpowiedziano,
    // which sets the suggestions before any other check.
    if (podglad)
        podglad->zapytaj(QString(), QByteArray());
}

void CObslugaRejestru::otwartoPort(const QString &port)
{
    // Kept for the visit that the next read builds.
    nazwaPortu = port;
}

void CObslugaRejestru::odczytano(const DaneKonfiguracji &dane)
{
    // One visit per connection: the reads of a write or a report belong to it.
    if (wizyta->odczytana())
        return;
    // Logged through zglosBlad, so repeated reads do not repeat the line unless another error came
    // in between.
    if (!bladAdresu.isEmpty())
        zglosBlad(bladAdresu);
    // The last poll's level; the first poll may not have been answered yet.
    std::optional<int> sygnal;
    // A level is taken only when the last measurement has one. An empty history, or a last poll
    // with no level, leaves the visit without a signal.
    if (!historia->pomiary().empty() && historia->pomiary().back().maPoziom())
        sygnal = historia->pomiary().back().dbm;
    // The site is whatever the field holds now. The installer is the one remembered from the last
    // report.
    const Wizyta w = CWizytaPolaczenia::nowa(
        panel->dawajPoleObiektu()->text(), ustawienia->value(CObslugaRaportu::kluczInstalatora()).toString(),
        nazwaPortu, raport->wersjaAplikacjiPolaczenia(), raport->stanSimPolaczenia(), sygnal, dane);
    wizyta->odczytano(w);
    // The answer comes back as a result item through odebranoWynik.
    wysylka({PolecenieWsk(new CDawajNumerSeryjny)});
}

void CObslugaRejestru::odebranoWynik(const WynikPolecenia &wynik)
{
    // Only the first serial number after the visit is read is taken. Later replies, such as one to
    // the report's own query, are ignored.
    if (wynik.kod == KRNumerSeryjny && wizyta->odczytana() && !wizyta->znanyNumer())
        numerSeryjny(wynik.wartosc);
}

void CObslugaRejestru::numerSeryjny(const QString &numer)
{
    wizyta->numerSeryjny(numer);
    // An empty number is shown as a label saying there is none, and the visit still goes on.
    panel->dawajLabelNumeruSeryjnego()->setText(numer.isEmpty() ? tr("brak numeru seryjnego")
                                                                : tr("IMEI: %1").arg(numer));
    // A site typed before the number arrived starts the visit at once, without asking the
    // register.
    if (!panel->dawajPoleObiektu()->text().trimmed().isEmpty()) {
        nazwanoObiekt();
        return;
    }
    // Whether the register knows the transmitter's site is asked off this
    // thread; the answer comes to odpowiedziano().
    if (podglad && !numer.isEmpty()) {
        podglad->zapytaj(numer, wizyta->wizyta().konfiguracja);
        return;
    }
    // With a read-only register, no prompt to name a site is logged.
    if (rejestrDoOdczytu)
        return;
    emit cpnijWDobryLog(numer.isEmpty()
                            ? tr("Modem nie podał numeru seryjnego: wpisz nazwę obiektu w polu „Obiekt”.")
                            : tr("Nowy transmiter w rejestrze: wpisz nazwę obiektu w polu „Obiekt”."));
}

void CObslugaRejestru::odpowiedziano(const QString &numer, const QString &obiekt, const QStringList &nazwy,
                                     const DryfKonfiguracji &dryf)
{
    // Every answer refreshes the suggestions, including the one asked with an empty number.
    podpowiedzi->setStringList(nazwy);
    // An answer for this connection's transmitter, while its visit waits.
    if (numer.isEmpty() || !wizyta->znanyNumer() || wizyta->rozpoczeta() ||
        wizyta->wizyta().numerSeryjny != numer)
        return;
    QLineEdit *pole = panel->dawajPoleObiektu();
    // The register's site fills the field only when the field is empty, so a site the user typed
    // wins.
    if (pole->text().trimmed().isEmpty() && !obiekt.isEmpty())
        pole->setText(obiekt);
    if (!pole->text().trimmed().isEmpty()) {
        nazwanoObiekt();
        return;
    }
    // A transmitter the register has never placed: the visit waits for its
    // site's name (or for the end of the connection) while work goes on.
    if (!rejestrDoOdczytu)
        emit cpnijWDobryLog(tr("Nowy transmiter w rejestrze: wpisz nazwę obiektu w polu „Obiekt”."));
    // The drift is shown here while the visit is still waiting for its site.
    pokaz(dryf);
}

void CObslugaRejestru::nazwanoObiekt()
{
    const QString obiekt = panel->dawajPoleObiektu()->text().trimmed();
    // The visit starts at most once, and only with a non-empty site, a read configuration and a
    // known serial number.
    if (obiekt.isEmpty() || !wizyta->odczytana() || !wizyta->znanyNumer() || wizyta->rozpoczeta())
        return;
    wizyta->ustawObiekt(obiekt);
    wizyta->rozpocznij();
}

void CObslugaRejestru::zapisanoRoznice(const QVector<RoznicaPola> &zamierzone,
                                       const QVector<RoznicaPola> &niezgodne, bool sprawdzony,
                                       const QString &wynik)
{
    wizyta->dopiszZapisy(CWizytaPolaczenia::zapisy(zamierzone, niezgodne, sprawdzony, wynik));
}

void CObslugaRejestru::zapisanoAdresata(const QVector<RoznicaPola> &zamierzone, bool komplet,
                                        const QString &linia)
{
    // komplet goes where zapisanoRoznice passes sprawdzony. There is no list of fields still
    // different after the write.
    wizyta->dopiszZapisy(CWizytaPolaczenia::zapisy(zamierzone, {}, komplet, linia));
}

void CObslugaRejestru::utworzonoRaport(const QString &plik)
{
    // An empty path means the report was printed, and the visit records it as "(wydruk)".
    wizyta->dopiszRaport(plik.isEmpty() ? tr("(wydruk)") : plik);
}

void CObslugaRejestru::przerwij()
{
    // The field's text is taken as the site, untrimmed, even if it was never used to start the
    // visit.
    wizyta->ustawObiekt(panel->dawajPoleObiektu()->text());
    // A write still waiting for its answer when the connection ended was not confirmed.
    for (auto i = sledzone.cbegin(); i != sledzone.cend(); ++i)
        wizyta->dopiszZapisy(CWizytaPolaczenia::zapisy(i.value(), {}, false, tr("połączenie zakończone")));
    sledzone.clear();
    // Each entry is copied so that its result can be replaced before it is appended.
    for (ZapisWizyty z : qAsConst(sledzoneUstawienia)) {
        z.wynik = tr("połączenie zakończone");
        wizyta->dopiszZapisy({z});
    }
    sledzoneUstawienia.clear();
    // The visit ends only after every pending write has been appended to it.
    wizyta->zakoncz();
    // Clearing the drift keeps the dialog from showing the previous transmitter's changes.
    ostatniDryf = DryfKonfiguracji();
    panel->dawajLabelNumeruSeryjnego()->clear();
    // The next connection may be another transmitter: its site comes from
    // the register or from the user again.
    panel->dawajPoleObiektu()->clear();
    panel->dawajGuzikDryfu()->setVisible(false);
    // The site just named is a suggestion next time.
    odswiezPodpowiedzi();
}

void CObslugaRejestru::pokaz(const DryfKonfiguracji &dryf)
{
    ostatniDryf = dryf;
    // The drift button is visible only when something changed, and is hidden again otherwise.
    panel->dawajGuzikDryfu()->setVisible(dryf.zmieniona);
    if (!dryf.zmieniona)
        return;
    emit cpnijWDobryLog(tr("Konfiguracja zmieniona od ostatniej wizyty %1 (pól: %2).")
                            .arg(czasWizyty(dryf.odKiedy))
                            .arg(dryf.roznice.size()));
}

QStringList CObslugaRejestru::linieDryfu(const DryfKonfiguracji &dryf)
{
    QStringList linie;
    // Each line gives the field's name, then the nadajnik value, then the profil value, both as
    // JSON text.
    for (const RoznicaPola &r : dryf.roznice)
        linie << QStringLiteral("%1: %2 → %3")
                     .arg(NazwaPola::nazwa(r.pole), PoleProfilu::tekstJson(r.nadajnik),
                          PoleProfilu::tekstJson(r.profil));
    return linie;
}

// Keeps only the Ile and Okno fields of the comparison. polaAdresata keeps the rest for one
// recipient, so the two split the differences without overlap.
QVector<RoznicaPola> CObslugaRejestru::polaLimitu(const DaneKonfiguracji &okno,
                                                  const DaneKonfiguracji &nadajnik)
{
    QVector<RoznicaPola> pola;
    for (const RoznicaPola &r : RoznicaPola::porownaj(ProfilKonfiguracji::pelny(okno), nadajnik))
        if (r.pole.rodzaj() == PoleProfilu::Ile || r.pole.rodzaj() == PoleProfilu::Okno)
            pola << r;
    return pola;
}

void CObslugaRejestru::sledzZapis(const PolecenieWsk &polecenie, const QVector<RoznicaPola> &zamierzone)
{
    // A write with no intended fields is not tracked, so its outcome is never recorded.
    if (!zamierzone.isEmpty())
        sledzone.insert(polecenie.data(), zamierzone);
}

void CObslugaRejestru::sledzUstawienie(const PolecenieWsk &polecenie, const ZapisWizyty &zapis)
{
    // Keyed by the command's address, which rozstrzygnieto looks up when the command is settled.
    sledzoneUstawienia.insert(polecenie.data(), zapis);
}

void CObslugaRejestru::rozstrzygnieto(PolecenieWsk polecenie, Rozstrzygniecie jak)
{
    // Indexed by jak, so the four entries must keep the order of Rozstrzygniecie. QT_TR_NOOP only
    // marks them, and tr translates them when used.
    static const char *const kJak[] = {QT_TR_NOOP("potwierdzony"), QT_TR_NOOP("odrzucony"),
                                       QT_TR_NOOP("bez odpowiedzi"), QT_TR_NOOP("niewysłany")};
    // A command can sit in both maps, and each entry is settled on its own.
    const auto u = sledzoneUstawienia.find(polecenie.data());
    if (u != sledzoneUstawienia.end()) {
        ZapisWizyty z = u.value();
        sledzoneUstawienia.erase(u);
        z.udany = jak == RPotwierdzone;
        // Success is logged as "OK", and any other outcome as its translated word.
        z.wynik = z.udany ? QStringLiteral("OK") : tr(kJak[jak]);
        wizyta->dopiszZapisy({z});
    }
    const auto i = sledzone.find(polecenie.data());
    if (i == sledzone.end())
        return;
    const QVector<RoznicaPola> zamierzone = i.value();
    sledzone.erase(i);
    // Every field the command carried gets the same outcome.
    wizyta->dopiszZapisy(CWizytaPolaczenia::zapisy(zamierzone, {}, jak == RPotwierdzone, tr(kJak[jak])));
}

QVector<RoznicaPola> CObslugaRejestru::polaAdresata(const DaneKonfiguracji &okno,
                                                    const DaneKonfiguracji &nadajnik, int adresat)
{
    QVector<RoznicaPola> pola;
    for (const RoznicaPola &r : RoznicaPola::porownaj(ProfilKonfiguracji::pelny(okno), nadajnik)) {
        // Limit fields are left out even when their recipient matches.
        const bool limit = r.pole.rodzaj() == PoleProfilu::Ile || r.pole.rodzaj() == PoleProfilu::Okno;
        if (!limit && r.pole.adresat() == adresat)
            pola << r;
    }
    return pola;
}

void CObslugaRejestru::pokazDryf(QWidget *okno)
{
    auto *dialog = new QDialog(okno);
    dialog->setObjectName(QStringLiteral("dialogDryfu"));
    // The dialog deletes itself when closed, and open() returns at once.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(tr("Zmiany od ostatniej wizyty"));
    auto *uklad = new QVBoxLayout(dialog);
    auto *opis =
        new QLabel(tr("Zapisane %1 → odczytane teraz:").arg(czasWizyty(ostatniDryf.odKiedy)), dialog);
    opis->setTextFormat(Qt::PlainText);
    auto *lista = new QListWidget(dialog);
    lista->addItems(linieDryfu(ostatniDryf));
    auto *guziki = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    connect(guziki, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    uklad->addWidget(opis);
    uklad->addWidget(lista);
    uklad->addWidget(guziki);
    // Wide enough for the longest line, so no value is cut off (within the screen).
    const int szerokosc = lista->sizeHintForColumn(0) + 2 * lista->frameWidth() +
                          lista->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                          uklad->contentsMargins().left() + uklad->contentsMargins().right();
    // The width is capped at 90% of the screen, or at 1600 pixels when there is no window or
    // screen.
    const int ekran = okno && okno->screen() ? okno->screen()->availableGeometry().width() * 9 / 10 : 1600;
    // qBound(low, wanted, high) with a screen of 1728: a hint of 300 and a need of 900 gives 900,
    // a need of 2000 gives 1728, and a need of 200 gives 300. qMax keeps high at or above low.
    dialog->resize(qBound(dialog->sizeHint().width(), szerokosc, qMax(ekran, dialog->sizeHint().width())),
                   dialog->sizeHint().height());
    dialog->open();
}
