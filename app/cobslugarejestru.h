#pragma once

#include "cabspolecenie.h"
#include "dryfkonfiguracji.h"
#include "roznicapola.h"
#include "rozstrzygniecie.h"
#include "wynikpolecenia.h"
#include "zapiswizyty.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>

class CHistoriaSygnalu;
class CInne;
class CObslugaRaportu;
class CPodgladRejestru;
class CWizytaPolaczenia;
class DaneKonfiguracji;
class QCompleter;
class QSettings;
class QStringListModel;
class QWidget;
class RejestratorWizyt;
class WatekRejestru;

// The window's side of the site register: after the connection's first
// configuration read it asks the modem's serial number (AT+CGSN), fills the
// "Obiekt" field from the register (or waits for the user to name a new
// transmitter's site, without holding anything up), records the visit through
// the register's recorder with every write and report that follows, and says
// at once when the configuration changed since the transmitter's last visit.
class CObslugaRejestru : public QObject
{
    Q_OBJECT

public:
    using Wysylka = std::function<void(const QVector<PolecenieWsk> &)>;

    // The report handler and the signal history tell what the connection
    // said about the transmitter (version, SIM state, signal level).
    CObslugaRejestru(CInne *panel, const CObslugaRaportu *raport, const CHistoriaSygnalu *historia,
                     QSettings *ustawienia, Wysylka wysylka, QObject *parent = nullptr);
    ~CObslugaRejestru() override;

    // The register's thread, shared by the recorder, the connection's
    // lookups and the "Rejestr…" window; null when the register setting
    // cannot be used (bladUstawienia() says why).
    WatekRejestru *watekRejestru() const { return watek.get(); }
    QString bladUstawienia() const { return bladAdresu; }
    // The recorder (null when the register cannot be opened).
    RejestratorWizyt *rejestrator() const { return rejestratorWizyt.get(); }
    // The drift found for this connection's visit.
    const DryfKonfiguracji &dryf() const { return ostatniDryf; }

    // The fields that differ, as the dialog lists them, named as the panels
    // name them: "Adresat 1: nr telefonu: zapisane → teraz".
    static QStringList linieDryfu(const DryfKonfiguracji &dryf);
    // Recipient `adresat`'s (0-based) fields in which the window differs from
    // the transmitter: what its write changes.
    static QVector<RoznicaPola> polaAdresata(const DaneKonfiguracji &okno, const DaneKonfiguracji &nadajnik,
                                             int adresat);
    // The SMS limit's fields (count and period) in which they differ.
    static QVector<RoznicaPola> polaLimitu(const DaneKonfiguracji &okno, const DaneKonfiguracji &nadajnik);
    // A single write command whose fields are recorded once the worker
    // settles it: confirmed, or failed with how.
    void sledzZapis(const PolecenieWsk &polecenie, const QVector<RoznicaPola> &zamierzone);
    // A change outside the profile's fields (the configuration wiped, the
    // password, PIN or SMS language), recorded likewise once settled.
    void sledzUstawienie(const PolecenieWsk &polecenie, const ZapisWizyty &zapis);

public slots:
    // A connection opened on `port`.
    void otwartoPort(const QString &port);
    void odczytano(const DaneKonfiguracji &dane);
    // The controller's result items: the serial number among them.
    void odebranoWynik(const WynikPolecenia &wynik);
    void zapisanoRoznice(const QVector<RoznicaPola> &zamierzone, const QVector<RoznicaPola> &niezgodne,
                         bool sprawdzony, const QString &wynik);
    // A recipient's write (the "Zapisz" button): its fields and whether the
    // transmitter confirmed every command.
    void zapisanoAdresata(const QVector<RoznicaPola> &zamierzone, bool komplet, const QString &linia);
    void utworzonoRaport(const QString &plik);
    // How each command ended, for the writes followed with sledzZapis().
    void rozstrzygnieto(PolecenieWsk polecenie, Rozstrzygniecie jak);
    // The connection ended.
    void przerwij();
    // The small dialog listing what changed since the last visit.
    void pokazDryf(QWidget *okno);

signals:
    void cpnijWDobryLog(QString str);

private:
    void numerSeryjny(const QString &numer);
    void odpowiedziano(const QString &numer, const QString &obiekt, const QStringList &nazwy,
                       const DryfKonfiguracji &dryf);
    void nazwanoObiekt();
    void pokaz(const DryfKonfiguracji &dryf);
    void odswiezPodpowiedzi();
    // A register that cannot be used is said once, however many of its
    // users (the recorder, the lookups) find out.
    void zglosBlad(const QString &tekst);

    CInne *panel;
    const CObslugaRaportu *raport;
    const CHistoriaSygnalu *historia;
    QSettings *ustawienia;
    Wysylka wysylka;
    QString nazwaPortu;

    // Declared before its users, so it goes after them: closing waits a few
    // seconds at most for what they queued.
    std::unique_ptr<WatekRejestru> watek;
    QString bladAdresu;            // the register setting could not be used
    QString zgloszony;             // the last register problem said
    bool rejestrDoOdczytu = false; // visits are not stored: no site is asked for
    std::unique_ptr<RejestratorWizyt> rejestratorWizyt;
    std::unique_ptr<CPodgladRejestru> podglad;
    CWizytaPolaczenia *wizyta = nullptr;
    QStringListModel *podpowiedzi = nullptr;
    QCompleter *uzupelnianie = nullptr;

    DryfKonfiguracji ostatniDryf;
    QHash<CAbsPolecenie *, QVector<RoznicaPola>> sledzone;  // writes waiting for their outcome
    QHash<CAbsPolecenie *, ZapisWizyty> sledzoneUstawienia; // likewise, outside the profile
};
