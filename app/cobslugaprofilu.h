#pragma once

#include "cabspolecenie.h"
#include "danekonfiguracji.h"
#include "roznicapola.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

class COgolneInfoMk2;
class KonfiguracjaPolaczenia;
class ProfilKonfiguracji;
class QSettings;
class QWidget;

// The window's profile handlers: save what the transmitter holds (the
// connection's one configuration record) to a profile file, load a profile
// into the recipients panel, and write everything in which the panel differs from the transmitter (a fresh
// read, only the commands of the changed fields, then a read that checks them).
class CObslugaProfilu : public QObject
{
    Q_OBJECT

public:
    // How commands go out: announced to the progress bar and queued in order.
    using Wysylka = std::function<void(const QVector<PolecenieWsk> &)>;

    CObslugaProfilu(COgolneInfoMk2 *panel, QSettings *ustawienia, Wysylka wysylka, QObject *parent = nullptr);

    // The buttons: a standard file dialog opened in the last folder used.
    void wybierzIWczytaj(QWidget *okno);
    void wybierzIZapisz(QWidget *okno);
    // The same for a given file; false (with a status-log line) on failure.
    bool wczytaj(const QString &sciezka);
    // A profile document from elsewhere (a visit in the register), loaded
    // the same way as a file; `nazwa` names it in the status log.
    bool wczytajDokument(const QByteArray &json, const QString &nazwa);
    bool zapisz(const QString &sciezka);
    void zapiszRoznice();

    bool znanaKonfiguracjaNadajnika() const;
    // What the transmitter holds, as read in this connection with the writes
    // it confirmed since (no password).
    const std::optional<DaneKonfiguracji> &konfiguracjaNadajnika() const;
    // The connection's one configuration record, which the handler fills
    // from every whole read; the window's writes report their confirmations
    // to it, and the recipients panel marks its fields against it.
    KonfiguracjaPolaczenia *rekord() const { return rekordNadajnika; }

    // Settings key of the folder the dialogs open in.
    static QString kluczFolderu();

public slots:
    // Every delivered command, after the controller has dispatched it: the
    // configuration and event-code reads tell what the transmitter holds.
    void odebranoWynik(PolecenieWsk polecenie);
    // The connection ended: what was read belongs to that transmitter only.
    void przerwij();

signals:
    void cpnijWDobryLog(QString str);
    // The write of the differences ended: checked and equal, or not.
    void zakonczonoZapis(bool zgodny);
    // A whole configuration (with its event codes) was read from the transmitter.
    void odczytanoKonfiguracje(const DaneKonfiguracji &dane);
    // What the write of the differences meant to change (the transmitter's
    // value before, the window's value), what the read after it still found
    // different, whether that read came at all, and the outcome's line.
    void zapisanoRoznice(const QVector<RoznicaPola> &zamierzone, const QVector<RoznicaPola> &niezgodne,
                         bool sprawdzony, const QString &wynik);

private:
    enum Etap { Bezczynny, OdczytPrzedZapisem, OdczytPoZapisie };

    // A fresh "CONFIG" and "KODY", remembered as the ones the write waits for.
    QVector<PolecenieWsk> nowyOdczyt();
    void odczytano(bool pelny);
    void wyslijPlan();
    void sprawdzZapis();
    void zakoncz(const QString &komunikat, bool zgodny);
    // Puts a read profile into the panel, marked against the transmitter.
    void zastosuj(const ProfilKonfiguracji &profil, const QString &nazwa);
    // The outcome of a write that went out, for the register.
    void zglosZapis(const QVector<RoznicaPola> &niezgodne, bool sprawdzony, const QString &wynik);
    // The folder the dialogs open in: the last one used, else the home folder.
    QString folder() const;
    void zapamietajFolder(const QString &sciezka);

    COgolneInfoMk2 *panel;
    QSettings *ustawienia;
    Wysylka wysylka;

    KonfiguracjaPolaczenia *rekordNadajnika = nullptr;
    PolecenieWsk ostatniKonfig; // the last "CONFIG" delivered, until its "KODY"
    QStringList wartosciKonfig;

    Etap etap = Bezczynny;
    DaneKonfiguracji migawka; // the panel's record when the write was asked for
    PolecenieWsk czekanyKonfig;
    PolecenieWsk czekaneKody;
    int wyslanych = 0;
    QVector<RoznicaPola> zamierzone; // the fields the write sent
};
