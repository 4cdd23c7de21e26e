/*
 * Loads and saves configuration profiles for the recipients panel, and writes to the transmitter
 * every field in which the panel differs from it. A file or document goes through zastosuj into
 * the panel, while saving writes the connection's record as a full profile. The difference write
 * is driven by etap. zapiszRoznice takes a snapshot and sends a read. odebranoWynik pairs each
 * "CONFIG" reply with the next "KODY" reply and fills the record. odczytano then either sends the
 * plan with a checking read, or compares what that read found. zakoncz or przerwij return the
 * handler to Bezczynny. czekanyKonfig and czekaneKody tell the write's own reads apart from any
 * other reads that pass through odebranoWynik.
 */
#include "cobslugaprofilu.h"

#include "cdawajkodyzdarzen.h"
#include "cdawajkonfig.h"
#include "cogolneinfomk2.h"
#include "czapisadresata.h"
#include "czytnikprofilu.h"
#include "kluczeustawien.h"
#include "konfiguracjapolaczenia.h"
#include "odczytnadajnika.h"
#include "planzapisu.h"
#include "plikprofilu.h"
#include "profilkonfiguracji.h"
#include "roznicapola.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>

// rekordNadajnika is created with this handler as its parent, so it exists from construction on
// and no member function has to check it for null.
CObslugaProfilu::CObslugaProfilu(COgolneInfoMk2 *_panel, QSettings *_ustawienia, Wysylka _wysylka,
                                 QObject *parent)
    : QObject(parent), panel(_panel), ustawienia(_ustawienia), wysylka(std::move(_wysylka)),
      rekordNadajnika(new KonfiguracjaPolaczenia(this))
{
    // The panel's marks follow the record, whatever changed it.
    connect(rekordNadajnika, &KonfiguracjaPolaczenia::zmieniono, this, [this] {
        // An empty optional clears the panel's marks instead of leaving them against values that
        // no longer count.
        if (const auto &nadajnik = rekordNadajnika->konfiguracja())
            panel->ustawKonfiguracjeNadajnika(*nadajnik);
        else
            panel->zapomnijKonfiguracjeNadajnika();
    });
}

bool CObslugaProfilu::znanaKonfiguracjaNadajnika() const
{
    return rekordNadajnika->znana();
}

const std::optional<DaneKonfiguracji> &CObslugaProfilu::konfiguracjaNadajnika() const
{
    return rekordNadajnika->konfiguracja();
}

QString CObslugaProfilu::kluczFolderu()
{
    return KluczUstawien::folderProfili();
}

QString CObslugaProfilu::folder() const
{
    // With no folder remembered yet, the dialogs open in the home folder.
    return ustawienia->value(kluczFolderu(), QDir::homePath()).toString();
}

void CObslugaProfilu::zapamietajFolder(const QString &sciezka)
{
    // Stores the file's directory, not the file: "/home/a/profile/x.json" stores
    // "/home/a/profile".
    ustawienia->setValue(kluczFolderu(), QFileInfo(sciezka).absolutePath());
}

void CObslugaProfilu::wybierzIWczytaj(QWidget *okno)
{
    const QString sciezka = QFileDialog::getOpenFileName(okno, tr("Wczytaj profil"), folder(),
                                                         tr("Profile (*.json);;Wszystkie pliki (*)"));
    // An empty path means the dialog was cancelled: nothing is loaded and nothing is logged.
    if (!sciezka.isEmpty())
        wczytaj(sciezka);
}

void CObslugaProfilu::wybierzIZapisz(QWidget *okno)
{
    // The saved profile is built from the record, not the panel, so without a whole read of this
    // connection there is nothing to save.
    if (!znanaKonfiguracjaNadajnika()) {
        emit cpnijWDobryLog(tr("Najpierw odczytaj konfigurację z transmitera."));
        return;
    }
    QString sciezka = QFileDialog::getSaveFileName(okno, tr("Zapisz profil"),
                                                   QDir(folder()).filePath(QStringLiteral("profil.json")),
                                                   tr("Profile (*.json);;Wszystkie pliki (*)"));
    if (sciezka.isEmpty())
        return;
    // Only a name with no suffix gets ".json": "profil" becomes "profil.json", while "profil.txt"
    // is kept as typed.
    if (QFileInfo(sciezka).suffix().isEmpty())
        sciezka += QStringLiteral(".json");
    zapisz(sciezka);
}

bool CObslugaProfilu::wczytaj(const QString &sciezka)
{
    ProfilKonfiguracji profil;
    // A non-empty error list means the profile was not taken. The errors are joined with "; " into
    // one log line.
    const QStringList bledy = PlikProfilu::czytaj(sciezka, &profil);
    const QString nazwa = QFileInfo(sciezka).fileName();
    if (!bledy.isEmpty()) {
        emit cpnijWDobryLog(tr("Nie wczytano profilu %1: %2").arg(nazwa, bledy.join(QStringLiteral("; "))));
        return false;
    }
    // The folder is remembered only after a successful read, so a failed file leaves the dialogs'
    // folder unchanged.
    zapamietajFolder(sciezka);
    zastosuj(profil, nazwa);
    return true;
}

// Works like wczytaj but from bytes, so no folder is remembered.
bool CObslugaProfilu::wczytajDokument(const QByteArray &json, const QString &nazwa)
{
    ProfilKonfiguracji profil;
    const QStringList bledy = CzytnikProfilu::czytaj(json, &profil);
    if (!bledy.isEmpty()) {
        emit cpnijWDobryLog(tr("Nie wczytano profilu %1: %2").arg(nazwa, bledy.join(QStringLiteral("; "))));
        return false;
    }
    zastosuj(profil, nazwa);
    return true;
}

void CObslugaProfilu::zastosuj(const ProfilKonfiguracji &profil, const QString &nazwa)
{
    // The panel shows what a write will send, each change named first.
    DaneKonfiguracji dane = profil.nalozNa(panel->daneKonfiguracji());
    // Recipients are numbered from 1 for the log lines: index 0 is recipient 1.
    for (int a = 0; a < DaneKonfiguracji::kLiczbaAdresatow; ++a) {
        for (const QString &linia :
             CZapisAdresata::dostosujTeksty(dane.adresaci[static_cast<size_t>(a)], a + 1))
            emit cpnijWDobryLog(linia);
    }
    panel->ustawDane(dane);
    // The count of differing fields is logged only when a record exists for the panel to be marked
    // against.
    if (znanaKonfiguracjaNadajnika()) {
        emit cpnijWDobryLog(tr("Wczytano profil %1; pól innych niż w transmiterze: %2.")
                                .arg(nazwa)
                                .arg(panel->oznaczonePola().size()));
    } else {
        emit cpnijWDobryLog(tr("Wczytano profil %1.").arg(nazwa));
    }
}

// The file gets the transmitter's record, not the panel, so edits in the panel that were never
// written are not saved.
bool CObslugaProfilu::zapisz(const QString &sciezka)
{
    const auto &nadajnik = konfiguracjaNadajnika();
    if (!nadajnik) {
        emit cpnijWDobryLog(tr("Najpierw odczytaj konfigurację z transmitera."));
        return false;
    }
    const QString blad = PlikProfilu::zapisz(sciezka, ProfilKonfiguracji::pelny(*nadajnik));
    if (!blad.isEmpty()) {
        emit cpnijWDobryLog(blad);
        return false;
    }
    zapamietajFolder(sciezka);
    emit cpnijWDobryLog(tr("Zapisano profil %1.").arg(QFileInfo(sciezka).fileName()));
    return true;
}

// Each call replaces the awaited pair, so replies to an earlier pair no longer count as the
// write's own. CONFIG goes before KODY, which is the order odebranoWynik pairs them in.
QVector<PolecenieWsk> CObslugaProfilu::nowyOdczyt()
{
    czekanyKonfig = PolecenieWsk(new CdawajKonfig);
    czekaneKody = PolecenieWsk(new CDawajKodyZdarzen);
    return {czekanyKonfig, czekaneKody};
}

void CObslugaProfilu::zapiszRoznice()
{
    // What the panel shows is what the transmitter should hold; the read that
    // comes first refills the panel, so it is taken now.
    migawka = panel->daneKonfiguracji();
    // The stage is set before sending, so that the read's KODY reply finds the write in progress.
    etap = OdczytPrzedZapisem;
    wysylka(nowyOdczyt());
}

void CObslugaProfilu::odebranoWynik(PolecenieWsk polecenie)
{
    // qobject_cast needs a QObject pointer, so the command is reached through dynamic_cast first.
    // A command that is not a QObject yields null and counts as neither kind.
    if (qobject_cast<CdawajKonfig *>(dynamic_cast<QObject *>(polecenie.data())) != nullptr) {
        // A newer CONFIG replaces an older one still waiting for its KODY.
        ostatniKonfig = polecenie;
        wartosciKonfig = polecenie->rozbierzOdpowiedz();
        return;
    }
    if (qobject_cast<CDawajKodyZdarzen *>(dynamic_cast<QObject *>(polecenie.data())) == nullptr)
        return;

    // A configuration is whole only when "KODY" follows its own "CONFIG".
    DaneKonfiguracji odczyt;
    // Suppose the write sent CONFIG A and KODY B, and a CONFIG C arrived between them. Then
    // ostatniKonfig is C while B is awaited, so the read is not whole. A KODY that is not awaited
    // pairs with whichever CONFIG came before it.
    const bool pelny =
        !ostatniKonfig.isNull() &&
        OdczytNadajnika::zOdpowiedzi(wartosciKonfig, polecenie->rozbierzOdpowiedz(), &odczyt) &&
        (polecenie != czekaneKody || ostatniKonfig == czekanyKonfig);
    // The pair is dropped whether or not it was whole, so a CONFIG never serves two KODY replies.
    ostatniKonfig.clear();
    wartosciKonfig.clear();
    if (pelny) {
        // Only a whole read reaches the record, and the panel's marks follow it.
        rekordNadajnika->odczytano(odczyt);
        emit odczytanoKonfiguracje(odczyt);
    }
    // Only the write's own KODY advances the write. Other reads made during it pass through
    // without moving the stage.
    if (etap != Bezczynny && polecenie == czekaneKody)
        odczytano(pelny);
}

void CObslugaProfilu::odczytano(bool pelny)
{
    // The controller has just shown what was read: the panel goes back to
    // what the write is about, marked against the transmitter.
    panel->ustawDane(migawka);
    // A failed read before the write ends everything with no command sent.
    if (etap == OdczytPrzedZapisem) {
        if (!pelny) {
            zakoncz(tr("Nie odczytano konfiguracji z transmitera: nic nie zapisano."), false);
            return;
        }
        wyslijPlan();
        return;
    }
    // After the write, commands went out but their effect is unknown. The register gets them as
    // unchecked before the write ends.
    if (!pelny) {
        const QString linia = tr("Nie odczytano konfiguracji po zapisie: zapisu nie sprawdzono.");
        zglosZapis({}, false, linia);
        zakoncz(linia, false);
        return;
    }
    sprawdzZapis();
}

void CObslugaProfilu::wyslijPlan()
{
    // The whole snapshot is compared, not only the fields the profile changed.
    const ProfilKonfiguracji profil = ProfilKonfiguracji::pelny(migawka);
    PlanZapisu plan;
    // Reached only from odczytano after a whole read has been passed to the record.
    const DaneKonfiguracji &nadajnik = *konfiguracjaNadajnika();
    // A non-empty reason means no plan could be built: the write ends with nothing sent.
    const QString powod = PlanZapisu::zbuduj(profil, nadajnik, false, &plan);
    if (!powod.isEmpty()) {
        zakoncz(powod, false);
        return;
    }
    // An empty plan ends as agreeing: nothing is sent and no checking read follows.
    if (plan.kroki.isEmpty()) {
        zakoncz(tr("Transmiter zgadza się z oknem: nie było czego zapisać."), true);
        return;
    }
    wyslanych = plan.kroki.size();
    // Holds the transmitter's values before the write next to the window's values, until
    // zglosZapis reports them.
    zamierzone = RoznicaPola::porownaj(profil, nadajnik);
    etap = OdczytPoZapisie;
    // The plan's commands and the fresh read go out in one batch, so the read follows the writes.
    wysylka(plan.polecenia() + nowyOdczyt());
}

void CObslugaProfilu::sprawdzZapis()
{
    // Compares the snapshot with the record as refilled by the read after the write. With 3
    // commands sent and one field still different, the log line gives 3 and that field's path.
    const QVector<RoznicaPola> roznice =
        RoznicaPola::porownaj(ProfilKonfiguracji::pelny(migawka), *konfiguracjaNadajnika());
    if (roznice.isEmpty()) {
        const QString linia =
            tr("Zapis sprawdzony (poleceń: %1): transmiter zgadza się z oknem.").arg(wyslanych);
        zglosZapis({}, true, linia);
        zakoncz(linia, true);
        return;
    }
    QStringList sciezki;
    for (const RoznicaPola &r : roznice)
        sciezki << r.pole.sciezka();
    const QString linia = tr("Zapis niezgodny (poleceń: %1); transmiter ma inne: %2")
                              .arg(wyslanych)
                              .arg(sciezki.join(QStringLiteral(", ")));
    zglosZapis(roznice, true, linia);
    zakoncz(linia, false);
}

void CObslugaProfilu::zakoncz(const QString &komunikat, bool zgodny)
{
    // Clearing the awaited pair means later reads no longer count as this write's.
    etap = Bezczynny;
    czekanyKonfig.clear();
    czekaneKody.clear();
    emit cpnijWDobryLog(komunikat);
    emit zakonczonoZapis(zgodny);
}

void CObslugaProfilu::zglosZapis(const QVector<RoznicaPola> &niezgodne, bool sprawdzony, const QString &wynik)
{
    // Taking and clearing the intended fields reports each write at most once. A write that ended
    // before sending has none and reports nothing.
    const QVector<RoznicaPola> wyslane = zamierzone;
    zamierzone.clear();
    if (!wyslane.isEmpty())
        emit zapisanoRoznice(wyslane, niezgodne, sprawdzony, wynik);
}

void CObslugaProfilu::przerwij()
{
    if (etap != Bezczynny) {
        // A read cut short may have left the transmitter's values in the
        // panel: it goes back to what the write was about.
        panel->ustawDane(migawka);
        const QString linia = tr("Zapis różnic przerwany: połączenie zakończone.");
        // Sent but never checked: the register keeps it as not confirmed.
        if (etap == OdczytPoZapisie)
            zglosZapis({}, false, linia);
        emit cpnijWDobryLog(linia);
    }
    // All write and pairing state is cleared at any stage, including a CONFIG still waiting for
    // its KODY.
    zamierzone.clear();
    etap = Bezczynny;
    czekanyKonfig.clear();
    czekaneKody.clear();
    ostatniKonfig.clear();
    wartosciKonfig.clear();
    // The panel keeps its marks against the transmitter as last known: a
    // field stays marked "not yet written" until the transmitter confirmed
    // it, so a cut write shows what may be missing. The record itself ends
    // with the connection.
    const QSignalBlocker panelBezZmian(rekordNadajnika);
    // The QSignalBlocker lasts to the end of the function, so the constructor's slot does not call
    // zapomnijKonfiguracjeNadajnika on the panel.
    rekordNadajnika->zapomnij();
}
